// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "mesure/Mesureur.h"

#include <QKeySequence>

#include <span>

namespace fenetre {

// What a key or a menu's entry does.
enum class Commande {
    Lecture,
    PasAPas,
    DeplaceCapteur,
    DeplaceBloc,
    PleinEcran,
    QuittePleinEcran,
    EnregistreMesures,
    EnregistreProfil,
    CopieImage,
    EnregistreImage,
    VitesseReelle,
    Ralenti2,
    Ralenti4,
    Ralenti10,
    OuvreLecon,
    EnregistreLecon,
    Reinitialise,
    Repondre,
    FigeAspect,
    EffaceAspects,
    LigneDeReference,
    DeuxiemeCorde,
    GardeTraces,
    EffaceTraces,
    Aide,
    Tabulation,
    DitEtat,
    // On a screen that has the keyboard: its cursor.
    CurseurPas,
    CurseurBord,
    CurseurMaximum,
    CurseurMinimum,
    CurseurPassage,
    CurseurCourbe,
    MesureDepart,
    MesureEfface,
};

// The context menus an entry is in: the string view's, the oscilloscope's, both, or none
// (a key of the window or of a focused control).
enum class Menus { Aucun, LesDeux, Corde, Oscillo };

// The program's commands, each written once, in the menus' order: its menus and their
// section (a line between two sections), its entry (context "Actions"), its keys, and what
// the help says of it. A command with no help text of its own is listed with the one
// before it, on one line of the help.
struct Action {
    Commande commande;
    Menus menus;
    int section;
    const char* entree;       // the menu's words; nullptr: no entry
    QKeyCombination touches;  // the window's shortcut, or the key the help names
    QKeyCombination touches2; // a second key on the same line (Left / Right, Up / Down)
    const char* nomTouches;   // the help's own name of the keys; nullptr: the shortcut's
    const char* aide;         // context "fenetre::FenetreAide"; nullptr: with the one before
};

// Where the help's section for a student who does not see the screen starts: the actions
// from this one on.
inline constexpr Commande DebutSansVoir = Commande::DitEtat;

extern const std::span<const Action> Actions;

// The slow motion's divisor of a command, 0 for another command.
int DiviseurRalenti(Commande commande);

// The keys of a screen's cursor, as the table gives them.
mesure::Touches TouchesDesEcrans();

// The keys as the help writes them: "Ctrl+Maj+S", "Gauche / Droite".
QString NomDesTouches(const Action& action);

} // namespace fenetre
