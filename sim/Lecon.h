// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A lesson: every setting of the main window in physical units, as a UTF-8 text file a
// teacher can read and edit ("nom = valeur", one a line, after a first line naming the
// format and its version). Read whole or not at all: every value is checked before anything
// is applied.

#include "sim/Reglages.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace sim {

inline constexpr std::string_view EnTeteLecon = "vibraLIGNE-lecon";
inline constexpr int VersionLecon = 1;
inline constexpr size_t TailleMaxLecon = 64 * 1024;

struct Lecon {
    bool periodique = true;
    int impulsion = 2; // 1, 2, 3: narrow to wide
    // The bars' settings, in their units (ranges and steps in sim/Reglages.h).
    double frequenceHz = Definition(Reglage::Frequence).ValeurDefaut();
    double amplitudeCm = Definition(Reglage::Amplitude).ValeurDefaut();
    double amplitudeImpulsionCm = Definition(Reglage::AmplitudeImpulsion).ValeurDefaut();
    int montee = static_cast<int>(Definition(Reglage::Montee).ValeurDefaut()); // % rising
    double celeriteCmS = Definition(Reglage::Celerite).ValeurDefaut();
    double amortissement = Definition(Reglage::Amortissement).ValeurDefaut(); // per 10 cm
    int extremite = 0;                            // 0 endless, 1 fixed, 2 free
    std::optional<double> capteur1Cm, capteur2Cm; // nothing: switched off
    bool oscilloscope = false;                    // shown
    double baseDeTempsS = 0.5;                    // per division: 0.1, 0.2, 0.5, 1, 1.5, 2
    bool enPause = false;
    std::optional<double> ligneDeReferenceCm; // nothing: not shown
    std::string titre, commentaire;

    // A bar's setting, in its unit.
    double Valeur(Reglage r) const;
    void Regle(Reglage r, double valeur);
};

enum class ProblemeLecon {
    PasDuTexte, // bytes that are not UTF-8 text
    TropGrande, // over TailleMaxLecon
    Vide,
    PasUneLecon, // the first line is not the format's
    VersionPlusRecente,
    LigneIllisible, // no "nom = valeur"
    CleInconnue,
    CleRepetee,
    ValeurIllisible,
    HorsBornes,
    LigneManquante,
};

struct ErreurLecon {
    ProblemeLecon probleme;
    int ligne = 0;      // 1-based; 0 for the file as a whole
    std::string cle;    // the setting concerned, if any
    std::string bornes; // what would be accepted, for HorsBornes and ValeurIllisible
};

std::variant<Lecon, ErreurLecon> LitLecon(std::string_view texte);
std::string EcritLecon(const Lecon& lecon);

} // namespace sim
