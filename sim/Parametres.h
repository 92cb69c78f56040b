// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sim/Etat.h"
#include "sim/Reglages.h"

#include <string>

namespace sim {

// Integer positions of the parameter scroll bars.
struct PositionsBarres {
    int freq = Definition(Reglage::Frequence).defaut;
    int CeleriteOnde = Definition(Reglage::Celerite).defaut;
    int Deformation = Definition(Reglage::Montee).defaut;
    int Amortissement = Definition(Reglage::Amortissement).defaut;
    int Amplitude = Definition(Reglage::Amplitude).defaut;
    int AmplitudeSoliton = Definition(Reglage::AmplitudeImpulsion).defaut;
    int Celerite2 = Definition(Reglage::Celerite2).defaut;

    int& operator[](Reglage r);
    int operator[](Reglage r) const { return (*const_cast<PositionsBarres*>(this))[r]; }
};

// Conversions from a bar position to its parameter; the single-precision parameters take
// the double quotient rounded once on storing.
double FrequenceDepuisBarre(int v);
double CeleriteDepuisBarre(int v);
float CoefDeformationDepuisBarre(int v);
float CoefAmortissementDepuisBarre(int v);
float AmplitudeDepuisBarre(int v);

// Reads every bar into the state; DureeBalayage follows the current BaseDeTemps.
void LitParametres(EtatSimulation& etat, const PositionsBarres& barres);

std::string LibelleFrequence(double frequenceHz);
std::string LibelleCelerite(double celeriteCmS);
std::string LibelleAmplitude(float amplitudeCm);

} // namespace sim
