// SPDX-License-Identifier: GPL-3.0-or-later
#include "fenetre/Actions.h"

#include <QCoreApplication>

#include <array>

namespace fenetre {
namespace {

// Keeps one row per command in a single table, in the menus' order, and derives from it what the
// rest of the window needs: the span Actions over the rows, the slow-motion divisor of a speed
// command, the key map of a screen's cursor, and the keys' names as the help prints them. The
// strings in the rows are only marked for translation here. They are translated later in the
// context each row names ("Actions" for menu entries, "fenetre::FenetreAide" for help text), so
// any lookup must use that same context. TouchesDesEcrans relies on the cursor commands being the
// last members of Commande.
constexpr QKeyCombination Ctrl(Qt::Key touche) {
    return QKeyCombination(Qt::ControlModifier, touche);
}
// Shortcut with Ctrl and Shift held; CtrlMaj(Qt::Key_S), used to save the image, is printed by the
// help as "Ctrl+Maj+S".
constexpr QKeyCombination CtrlMaj(Qt::Key touche) {
    return QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, touche);
}
// The empty combination: it is a row's touches when the command has no shortcut
// (EnregistreProfil), and its touches2 when there is no second key. TouchesDesEcrans tests
// touches2 against it to tell one-key rows from two-key rows.
constexpr QKeyCombination Aucune{};

// One row per Commande, in the menus' order. Section numbers only rise down the table, so a change
// of number between two entries marks the line between sections. A row whose aide is nullptr joins
// the help line of the row above: Ralenti2, Ralenti4 and Ralenti10 share VitesseReelle's line.
// Some keys appear twice, Left for DeplaceCapteur and CurseurPas, Escape for QuittePleinEcran and
// MesureEfface. The help names each context, and only the cursor rows feed TouchesDesEcrans.
const auto TableDesActions = std::to_array<Action>({
    {Commande::Lecture, Menus::Aucun, 0, nullptr, Qt::Key_Space, Aucune,
     QT_TRANSLATE_NOOP("fenetre::FenetreAide", "Espace"),
     QT_TRANSLATE_NOOP("fenetre::FenetreAide", "pause, ou reprise")},
    {Commande::PasAPas, Menus::Aucun, 0, nullptr, Qt::Key_P, Aucune, nullptr,
     QT_TRANSLATE_NOOP("fenetre::FenetreAide", "pause, puis avance de 50 ms")},
    {Commande::DeplaceCapteur, Menus::Aucun, 0, nullptr, Qt::Key_Left, Qt::Key_Right,
     QT_TRANSLATE_NOOP("fenetre::FenetreAide", "Gauche / Droite"),
     QT_TRANSLATE_NOOP("fenetre::FenetreAide",
                       "sur la barre d'un capteur : le déplace de 0,1 cm (avec Maj, de 1 cm)")},
    {Commande::DeplaceBloc, Menus::Aucun, 0, nullptr, Qt::Key_Up, Qt::Key_Down,
     QT_TRANSLATE_NOOP("fenetre::FenetreAide", "Haut / Bas"),
     QT_TRANSLATE_NOOP(
         "fenetre::FenetreAide",
         "sur le bloc du vibreur, en vibration solitaire : le déplace de 0,1 cm (avec Maj, de "
         "0,5 cm) ; Début le remet au repos")},
    {Commande::PleinEcran, Menus::Aucun, 0, nullptr, Qt::Key_F11, Aucune, nullptr,
     QT_TRANSLATE_NOOP("fenetre::FenetreAide", "plein écran, ou retour à la fenêtre")},
    {Commande::QuittePleinEcran, Menus::Aucun, 0, nullptr, Qt::Key_Escape, Aucune,
     QT_TRANSLATE_NOOP("fenetre::FenetreAide", "Échap"), nullptr},
    {Commande::EnregistreMesures, Menus::LesDeux, 0,
     QT_TRANSLATE_NOOP("Actions", "Enregistrer les mesures…"), Ctrl(Qt::Key_S), Aucune, nullptr,
     QT_TRANSLATE_NOOP("fenetre::FenetreAide", "enregistrer les mesures de l'oscilloscope")},
    {Commande::EnregistreProfil, Menus::LesDeux, 0,
     QT_TRANSLATE_NOOP("Actions", "Enregistrer le profil de la corde…"), Aucune, Aucune, nullptr,
     nullptr},
    {Commande::CopieImage, Menus::LesDeux, 0, QT_TRANSLATE_NOOP("Actions", "Copier l'image"),
     Ctrl(Qt::Key_C), Aucune, nullptr,
     QT_TRANSLATE_NOOP("fenetre::FenetreAide", "copier l'image de la fenêtre")},
    {Commande::EnregistreImage, Menus::LesDeux, 0,
     QT_TRANSLATE_NOOP("Actions", "Enregistrer l'image…"), CtrlMaj(Qt::Key_S), Aucune, nullptr,
     QT_TRANSLATE_NOOP("fenetre::FenetreAide", "enregistrer l'image de la fenêtre")},
    {Commande::VitesseReelle, Menus::LesDeux, 1,
     QT_TRANSLATE_NOOP("Actions", "Vitesse réelle (× 1)"), Ctrl(Qt::Key_1), Aucune, nullptr,
     QT_TRANSLATE_NOOP(
         "fenetre::FenetreAide",
         "vitesse réelle, ou ralenti × 1/2, × 1/4, × 1/10 (l'axe de l'oscilloscope reste le "
         "temps simulé)")},
    {Commande::Ralenti2, Menus::LesDeux, 1, QT_TRANSLATE_NOOP("Actions", "Ralenti × 1/2"),
     Ctrl(Qt::Key_2), Aucune, nullptr, nullptr},
    {Commande::Ralenti4, Menus::LesDeux, 1, QT_TRANSLATE_NOOP("Actions", "Ralenti × 1/4"),
     Ctrl(Qt::Key_4), Aucune, nullptr, nullptr},
    {Commande::Ralenti10, Menus::LesDeux, 1, QT_TRANSLATE_NOOP("Actions", "Ralenti × 1/10"),
     Ctrl(Qt::Key_0), Aucune, nullptr, nullptr},
    {Commande::OuvreLecon, Menus::LesDeux, 2, QT_TRANSLATE_NOOP("Actions", "Ouvrir une leçon…"),
     Ctrl(Qt::Key_O), Aucune, nullptr,
     QT_TRANSLATE_NOOP("fenetre::FenetreAide",
                       "ouvrir une leçon, enregistrer la leçon (fichier .vibraligne)")},
    {Commande::EnregistreLecon, Menus::LesDeux, 2,
     QT_TRANSLATE_NOOP("Actions", "Enregistrer la leçon…"), Ctrl(Qt::Key_L), Aucune, nullptr,
     nullptr},
    {Commande::Reinitialise, Menus::LesDeux, 2, QT_TRANSLATE_NOOP("Actions", "Réinitialiser"),
     Ctrl(Qt::Key_R), Aucune, nullptr,
     QT_TRANSLATE_NOOP("fenetre::FenetreAide", "réinitialiser : tout comme au démarrage")},
    {Commande::Repondre, Menus::LesDeux, 2, QT_TRANSLATE_NOOP("Actions", "Répondre…"),
     Ctrl(Qt::Key_E), Aucune, nullptr,
     QT_TRANSLATE_NOOP("fenetre::FenetreAide",
                       "répondre aux valeurs qu'une leçon cache (dans les menus quand elle en "
                       "cache)")},
    {Commande::FigeAspect, Menus::Corde, 3,
     QT_TRANSLATE_NOOP("Actions", "Figer l'aspect de la corde"), Ctrl(Qt::Key_F), Aucune, nullptr,
     QT_TRANSLATE_NOOP(
         "fenetre::FenetreAide",
         "figer l'aspect de la corde (trois au plus, chacun avec son temps), effacer les "
         "aspects figés")},
    {Commande::EffaceAspects, Menus::Corde, 3,
     QT_TRANSLATE_NOOP("Actions", "Effacer les aspects figés"), CtrlMaj(Qt::Key_F), Aucune, nullptr,
     nullptr},
    {Commande::LigneDeReference, Menus::Corde, 3,
     QT_TRANSLATE_NOOP("Actions", "Ligne de référence"), Aucune, Aucune, nullptr, nullptr},
    {Commande::DeuxiemeCorde, Menus::Corde, 3, QT_TRANSLATE_NOOP("Actions", "Deuxième corde…"),
     Aucune, Aucune, nullptr, nullptr},
    {Commande::GardeTraces, Menus::Oscillo, 4, QT_TRANSLATE_NOOP("Actions", "Garder les traces"),
     Ctrl(Qt::Key_G), Aucune, nullptr,
     QT_TRANSLATE_NOOP(
         "fenetre::FenetreAide",
         "garder les traces de l'oscilloscope (estompées, sous les suivantes, avec leurs "
         "réglages dans les mesures), effacer les traces gardées")},
    {Commande::EffaceTraces, Menus::Oscillo, 4,
     QT_TRANSLATE_NOOP("Actions", "Effacer les traces gardées"), CtrlMaj(Qt::Key_G), Aucune,
     nullptr, nullptr},
    {Commande::Aide, Menus::Aucun, 5, nullptr, Qt::Key_F1, Aucune, nullptr,
     QT_TRANSLATE_NOOP("fenetre::FenetreAide", "cette aide")},
    {Commande::Tabulation, Menus::Aucun, 5, nullptr, Qt::Key_Tab, Aucune,
     QT_TRANSLATE_NOOP("fenetre::FenetreAide", "Tab"),
     QT_TRANSLATE_NOOP("fenetre::FenetreAide",
                       "passer d'une commande à l'autre ; la vue de la corde et l'oscilloscope "
                       "en sont")},
    {Commande::DitEtat, Menus::LesDeux, 6, QT_TRANSLATE_NOOP("Actions", "Dire l'état"),
     Ctrl(Qt::Key_I), Aucune, nullptr,
     QT_TRANSLATE_NOOP("fenetre::FenetreAide",
                       "dire l'état de la simulation en une phrase, les valeurs cachées dites "
                       "cachées")},
    {Commande::CurseurPas, Menus::Aucun, 6, nullptr, Qt::Key_Left, Qt::Key_Right,
     QT_TRANSLATE_NOOP("fenetre::FenetreAide", "Gauche / Droite"),
     QT_TRANSLATE_NOOP("fenetre::FenetreAide",
                       "sur un écran : déplace son curseur, sur l'oscilloscope d'un cinquantième "
                       "de division (avec Maj, d'une division), sur la corde de 0,1 cm (avec "
                       "Maj, de 1 cm) ; le curseur lit les courbes où il est")},
    {Commande::CurseurBord, Menus::Aucun, 6, nullptr, Qt::Key_Home, Qt::Key_End,
     QT_TRANSLATE_NOOP("fenetre::FenetreAide", "Début / Fin"),
     QT_TRANSLATE_NOOP("fenetre::FenetreAide",
                       "sur un écran : le curseur au bord gauche ou droit")},
    {Commande::CurseurMaximum, Menus::Aucun, 6, nullptr, Qt::Key_M, Aucune, nullptr,
     QT_TRANSLATE_NOOP("fenetre::FenetreAide",
                       "sur un écran : le curseur au maximum suivant de la courbe suivie (avec "
                       "Maj, au précédent)")},
    {Commande::CurseurMinimum, Menus::Aucun, 6, nullptr, Qt::Key_N, Aucune, nullptr,
     QT_TRANSLATE_NOOP("fenetre::FenetreAide",
                       "sur un écran : au minimum suivant (avec Maj, au précédent)")},
    {Commande::CurseurPassage, Menus::Aucun, 6, nullptr, Qt::Key_Z, Aucune, nullptr,
     QT_TRANSLATE_NOOP("fenetre::FenetreAide",
                       "sur un écran : au passage suivant par la ligne de repos, en montant sur "
                       "l'oscilloscope (avec Maj, au précédent)")},
    {Commande::CurseurCourbe, Menus::Aucun, 6, nullptr, Qt::Key_T, Aucune, nullptr,
     QT_TRANSLATE_NOOP("fenetre::FenetreAide",
                       "sur un écran : suivre une autre courbe (capteur 1, capteur 2, traces "
                       "gardées ; la corde, ses aspects figés)")},
    {Commande::MesureDepart, Menus::Aucun, 6, nullptr, Qt::Key_Return, Qt::Key_Enter,
     QT_TRANSLATE_NOOP("fenetre::FenetreAide", "Entrée"),
     QT_TRANSLATE_NOOP("fenetre::FenetreAide",
                       "sur un écran : la mesure part du curseur ; ses déplacements lisent alors "
                       "Δt, Δy et 1/Δt (Δx et Δy sur la corde)")},
    {Commande::MesureEfface, Menus::Aucun, 6, nullptr, Qt::Key_Escape, Aucune,
     QT_TRANSLATE_NOOP("fenetre::FenetreAide", "Échap"),
     QT_TRANSLATE_NOOP("fenetre::FenetreAide", "sur un écran : efface la mesure")},
});

} // namespace

// A read-only view of the whole table, so other files can walk the rows through the header's
// extern declaration without the array's length in its type.
const std::span<const Action> Actions(TableDesActions);

// Maps the four speed rows to the number that real speed is divided by; for example Ralenti4 gives
// 4, matching its entry "× 1/4". Any other command gives 0, which no speed row uses, so a nonzero
// result tells a speed command apart.
int DiviseurRalenti(Commande commande) {
    switch (commande) {
    case Commande::VitesseReelle:
        return 1;
    case Commande::Ralenti2:
        return 2;
    case Commande::Ralenti4:
        return 4;
    case Commande::Ralenti10:
        return 10;
    default:
        return 0;
    }
}

// Builds a screen cursor's key map from the table's cursor rows, so the keys a screen reacts to
// come from the same rows the help prints.
mesure::Touches TouchesDesEcrans() {
    mesure::Touches touches;
    // MesureEfface is the only cursor command without a case of its own, so it reaches the default
    // Efface.
    const auto geste = [](Commande c) {
        switch (c) {
        case Commande::CurseurPas:
            return mesure::Geste::Pas;
        case Commande::CurseurBord:
            return mesure::Geste::Bord;
        case Commande::CurseurMaximum:
            return mesure::Geste::Maximum;
        case Commande::CurseurMinimum:
            return mesure::Geste::Minimum;
        case Commande::CurseurPassage:
            return mesure::Geste::Passage;
        case Commande::CurseurCourbe:
            return mesure::Geste::Courbe;
        case Commande::MesureDepart:
            return mesure::Geste::Depart;
        default:
            return mesure::Geste::Efface;
        }
    };
    for (const Action& a : Actions) {
        // Every command declared from CurseurPas on is a cursor command, so this enum comparison
        // drops the window's own keys, such as Left for DeplaceCapteur and Escape for
        // QuittePleinEcran. A non-cursor command added after CurseurPas would wrongly enter the
        // map.
        if (a.commande < Commande::CurseurPas)
            continue;
        // Where a line has two keys, the first goes the other way (Left, Home).
        touches[a.touches.key()] = {geste(a.commande), a.touches2 != Aucune ? -1 : 1};
        // The second key steps forward. CurseurPas gives Left {Pas, -1} and Right {Pas, 1},
        // CurseurBord gives Home -1 and End 1, and MesureDepart gives Return -1 and Enter 1. A
        // one-key row such as CurseurMaximum gives only M {Maximum, 1}.
        if (a.touches2 != Aucune)
            touches[a.touches2.key()] = {geste(a.commande), 1};
    }
    return touches;
}

// The help's own name wins when the row has one, translated in the help's context. Otherwise only
// the first key is printed, which is enough because every row with a second key also carries a
// nomTouches. For example, CtrlMaj(Qt::Key_S) gives the portable text "Ctrl+Shift+S", which
// becomes "Ctrl+Maj+S" in French.
QString NomDesTouches(const Action& action) {
    if (action.nomTouches)
        return QCoreApplication::translate("fenetre::FenetreAide", action.nomTouches);
    // The Shift key as its language names it on a keyboard (Maj in French).
    return QKeySequence(action.touches)
        .toString(QKeySequence::PortableText)
        .replace(QStringLiteral("Shift"),
                 QCoreApplication::translate("fenetre::FenetreAide", "Maj"));
}

} // namespace fenetre
