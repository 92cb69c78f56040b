// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/Parametres.h"

#include "sim/FormatNombre.h"

namespace sim {

// Frequence has 10 positions per Hz, so the default position 10 reads 1 Hz and the bar's range
// 1..40 reads 0.1..4 Hz.
double FrequenceDepuisBarre(int v) {
    return Definition(Reglage::Frequence).Valeur(v);
}
double CeleriteDepuisBarre(int v) {
    return Definition(Reglage::Celerite).Valeur(v);
}
// The share of the period spent rising, as it has always been worked out (1 - fall), which
// is not (100 - v) / 100 to the last bit.
float CoefDeformationDepuisBarre(int v) {
    // The bar holds the fall in %: position 30 gives a rising share of 0.7, worked out in double
    // and then rounded to float.
    return static_cast<float>(1.0 - v / 100.0);
}
float CoefAmortissementDepuisBarre(int v) {
    return static_cast<float>(Definition(Reglage::Amortissement).Valeur(v));
}
// Both amplitudes' bars have the same steps.
float AmplitudeDepuisBarre(int v) {
    return static_cast<float>(Definition(Reglage::Amplitude).Valeur(v));
}

// The final return makes every path yield a field, including Amortissement and any value outside
// the enum.
int& PositionsBarres::operator[](Reglage r) {
    switch (r) {
    case Reglage::Frequence:
        return freq;
    case Reglage::Amplitude:
        return Amplitude;
    case Reglage::Montee:
        return Deformation;
    case Reglage::AmplitudeImpulsion:
        return AmplitudeSoliton;
    case Reglage::Celerite:
        return CeleriteOnde;
    case Reglage::Celerite2:
        return Celerite2;
    case Reglage::Amortissement:
        break;
    }
    return Amortissement;
}

void LitParametres(EtatSimulation& etat, const PositionsBarres& barres) {
    etat.Frequence = FrequenceDepuisBarre(barres.freq);
    etat.Celerite = CeleriteDepuisBarre(barres.CeleriteOnde);
    etat.Celerite2 = CeleriteDepuisBarre(barres.Celerite2);
    // BaseDeTemps must already be set, in ms per division, over ten divisions: 500 ms gives a
    // sweep of 5 s.
    etat.DureeBalayage = etat.BaseDeTemps * 10 / 1000;
    etat.CoefDeformation = CoefDeformationDepuisBarre(barres.Deformation);
    etat.CoefAmortissement = CoefAmortissementDepuisBarre(barres.Amortissement);
    etat.AmplitudeCm = AmplitudeDepuisBarre(barres.Amplitude);
    etat.AmplitudeSolitonCm = AmplitudeDepuisBarre(barres.AmplitudeSoliton);
}

std::string LibelleFrequence(double frequenceHz) {
    return FormatDouble(frequenceHz) + " Hz";
}
std::string LibelleCelerite(double celeriteCmS) {
    return FormatDouble(celeriteCmS) + " cm/s";
}
// The unit follows the number with no space, unlike the two labels above.
std::string LibelleAmplitude(float amplitudeCm) {
    return FormatSimple(amplitudeCm) + "cm";
}

} // namespace sim
