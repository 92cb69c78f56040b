// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The simulation state shared by every routine of the main window. Names and types follow
// the program's own vocabulary; lengths are in cm, times in s unless the name ends in Ms.

#include "sim/Reglages.h"

#include <array>
#include <cstdint>

namespace sim {

class HistoriqueVibreur;

inline constexpr int PointsParCm = 12;
inline constexpr int DernierPointCalcule = 184; // points 0..184 are computed and drawn
inline constexpr int NombrePoints = 201;        // arrays are indexed 0..200
inline constexpr double OrdonneeRepos = 3.5;    // view ordinate of the string at rest

// EtatSimulation::FormeSoliton: what drives the string when it is not periodic.
enum FormeImpulsion : int16_t {
    SansImpulsion = 0, // none launched yet
    ImpulsionEtroite = 1,
    ImpulsionMoyenne = 2,
    ImpulsionLarge = 3,
    FormeMain = 4, // the vibrator moved by hand: the string carries EtatSimulation::Main
};
// EtatSimulation::Extremite: the string's far end.
enum TypeExtremite : int16_t { SansFin = 0, ExtremiteFixe = 1, ExtremiteLibre = 2 };

struct EtatSimulation {
    int32_t TempsMs = 0;                           // simulation clock, ms
    double Temps = 0;                              // s, frozen at the last pause or step
    float TempsBalayage = 0;                       // s, sweep position of the previous clock value
    double OrigineTemps = 0;                       // wall-clock reading (s) for simulation time 0
    std::array<double, 3> AbscisseCapteur{};       // cm, indexed by sensor number 1 or 2
    std::array<double, 3> OrdonneeCapteur{};       // view units
    double Celerite = 0;                           // cm/s
    std::array<double, NombrePoints> Elongation{}; // cm, positive upwards
    std::array<double, NombrePoints> ElongationPrecedente{}; // cm, before the last periodic update
    std::array<double, 3> DerniereValeurCapteur{}; // screen ordinate of the last trace point
    double Frequence = 0;                          // Hz
    double DureeBalayage = 0;                      // s, ten divisions
    double BaseDeTemps = 0;                        // ms per division
    float CoefDeformation = 0;                     // fraction of the period spent rising
    float CoefAmortissement = 0;                   // per 10 cm
    float AmplitudeCm = 0;                         // cm
    float AmplitudeSolitonCm = 0;                  // cm
    double DebutSoliton = 0;    // s of simulation time at which the pulse peak leaves
    int16_t FormeSoliton = 0;   // a sim::FormeImpulsion
    int16_t Extremite = 0;      // a sim::TypeExtremite
    double DebutReflexions = 0; // s of simulation time from which the end reflects
    double DebutSimulation = 0; // s of simulation time the times people read count from
    uint8_t Caches = 0;         // a bit per sim::Reglage a lesson hides
    double Jonction = 0;        // cm from the vibrator to where a second string starts; 0: none
    double Celerite2 = 0;       // cm/s, on the second string
    double DebutJonction = 0;   // s of simulation time from which the junction reflects
    const HistoriqueVibreur* Main = nullptr; // the block's motion while moved by hand
};

// Whether a lesson hides setting r: its value is for the students to measure, and nothing
// the program shows, says or writes tells it.
inline bool EstCache(const EtatSimulation& etat, Reglage r) {
    return (etat.Caches >> static_cast<int>(r)) & 1;
}

} // namespace sim
