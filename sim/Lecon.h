// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A lesson: every setting of the main window in physical units, as a UTF-8 text file a
// teacher can read and edit ("nom = valeur", one a line, after a first line naming the
// format and its version). A line left out keeps the value the program opens with, so a
// teacher writes only what matters. Read whole or not at all: every value is checked before
// anything is applied.
//
// A lesson may hide settings, for the students to measure, and draw some at each opening
// between two values, so that each student has their own; the draw's number gives the same
// values again, for the teacher to look at any student's wave.

#include "sim/Reglages.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace sim {

inline constexpr std::string_view EnTeteLecon = "vibraLIGNE-lecon";
inline constexpr int VersionLecon = 1;
inline constexpr size_t TailleMaxLecon = 64 * 1024;
inline constexpr int TirageMax = 9999;          // draws are numbered 1 .. TirageMax
inline constexpr double ToleranceParDefaut = 5; // %

// A drawn setting's bounds, in its unit, on its bar's steps.
struct Plage {
    double min, max;
};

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
    double celerite2CmS = Definition(Reglage::Celerite2).ValeurDefaut();
    std::optional<double> jonctionCm;             // where the second string starts; nothing: none
    int extremite = 0;                            // 0 endless, 1 fixed, 2 free
    std::optional<double> capteur1Cm, capteur2Cm; // nothing: switched off
    bool oscilloscope = false;                    // shown
    double baseDeTempsS = 0.5;                    // per division: 0.1, 0.2, 0.5, 1, 1.5, 2
    bool enPause = false;
    std::optional<double> ligneDeReferenceCm; // nothing: not shown
    std::string titre, commentaire;
    std::set<Reglage> caches;
    std::map<Reglage, Plage> plages; // drawn at each opening
    std::optional<int> tirage;       // the draw that gave the drawn settings, once drawn
    double tolerancePourcent = ToleranceParDefaut; // how close an answer counts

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
    PlageInversee, // a range whose first value is above its second
};

struct ErreurLecon {
    ProblemeLecon probleme;
    int ligne = 0;      // 1-based; 0 for the file as a whole
    std::string cle;    // the setting concerned, if any
    std::string bornes; // what would be accepted, for HorsBornes and ValeurIllisible
};

std::variant<Lecon, ErreurLecon> LitLecon(std::string_view texte);
// A hidden setting is never written: drawn, its range and the draw's number are; set, a
// sealed word that gives it back but shows no digit of it.
std::string EcritLecon(const Lecon& lecon);

// The drawn settings of draw number `tirage`, each on its bar's steps within its range: the
// same number gives the same values on every system.
void Tire(Lecon& lecon, int tirage);

// An answer to a hidden setting: right within the tolerance (a % of the true value), else by
// how much it is off. A true value of zero takes only an answer within half a bar's step.
struct Verdict {
    bool juste;
    std::optional<double> ecartPourcent; // signed: above zero, too large
};
Verdict Note(Reglage r, double vraie, double reponse, double tolerancePourcent);

} // namespace sim
