// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The settings a teacher sets on a scroll bar, each written once: its key in a lesson, its
// bar, its unit, its range, its steps and where it starts. A bar holds a whole number of
// steps; the value a person reads is that number over the steps per unit (3 on the
// frequency's bar is 3 / 10.0 Hz), so that a value read from a lesson, held as the bar
// holds it, is the bar's to the bit.

#include <array>
#include <cmath>
#include <string_view>

namespace sim {

enum class Reglage {
    Frequence,
    Amplitude,
    Montee,
    AmplitudeImpulsion,
    Celerite,
    Amortissement,
    Celerite2, // beyond a junction
};

struct DefinitionReglage {
    Reglage reglage;
    std::string_view cle;         // in a lesson
    std::string_view barre;       // the scroll bar's name
    std::string_view unite;       // as a lesson writes it; empty for a plain number
    int minimum, maximum, defaut; // the bar's positions
    int pasPage;                  // the bar's large step
    int parUnite;                 // positions per unit of the value
    // The rise's bar holds the fall: its value is 100 - the position, in %.
    bool inverse = false;

    constexpr double Valeur(int position) const {
        return (inverse ? 100 - position : position) / static_cast<double>(parUnite);
    }
    // The nearest whole step, halves away from zero as the bars' readers always rounded.
    int Position(double valeur) const {
        const long pas = std::lround(valeur * parUnite);
        return static_cast<int>(inverse ? 100 - pas : pas);
    }
    constexpr double ValeurMin() const { return Valeur(inverse ? maximum : minimum); }
    constexpr double ValeurMax() const { return Valeur(inverse ? minimum : maximum); }
    constexpr double ValeurDefaut() const { return Valeur(defaut); }
};

// In the order of the lesson file. The second string's speed has no bar in the main window:
// its bar is the second string's panel's, with the same range and steps as the first's.
inline constexpr std::array<DefinitionReglage, 7> Reglages{{
    {Reglage::Frequence, "frequence", "freq", "Hz", 1, 40, 10, 1, 10},
    {Reglage::Amplitude, "amplitude", "Amplitude", "cm", 0, 30, 5, 10, 10},
    {Reglage::AmplitudeImpulsion, "amplitude-impulsion", "AmplitudeSoliton", "cm", 0, 30, 15, 10,
     10},
    {Reglage::Montee, "montee", "Deformation", "%", 10, 90, 50, 10, 1, true},
    {Reglage::Celerite, "celerite", "CeleriteOnde", "cm/s", 1, 200, 50, 10, 10},
    {Reglage::Amortissement, "amortissement", "Amortissement", "", 0, 10, 0, 1, 10},
    {Reglage::Celerite2, "celerite2", "Celerite2", "cm/s", 1, 200, 50, 10, 10},
}};

constexpr const DefinitionReglage& Definition(Reglage r) {
    for (const DefinitionReglage& d : Reglages)
        if (d.reglage == r)
            return d;
    return Reglages[0]; // every Reglage has its line: not reached
}

// The oscilloscope's time bases, ms per division, of the options Sens(0) .. Sens(5).
inline constexpr std::array<int, 6> BasesDeTempsMs{200, 500, 1000, 1500, 2000, 100};

} // namespace sim
