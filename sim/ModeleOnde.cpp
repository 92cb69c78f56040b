// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/ModeleOnde.h"

#include "sim/Main.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace sim {
namespace {

// The program has always used this literal rather than 2*pi; keeping it keeps the phases
// bit-for-bit what teachers have seen.
constexpr double ConstanteAngulaire = 6.2831853;

double Amortissement(double coef, int i) {
    // Undamped, as the string starts, the factor is exactly e^-0 = 1: 201 exponentials a
    // tick spared, the values unchanged to the bit.
    if (coef == 0)
        return 1;
    return std::exp(-coef * i / 120);
}

} // namespace

double SecanteHyperbolique(double x) {
    if (x >= 50)
        return 0;
    // Below about -709.78, e^-x leaves the double range; 2e^x is then the exact value
    // (e^2x vanishes beside 1), so the pulse tail ahead of the vibrator stays finite.
    if (x < -700)
        return 2 * std::exp(x);
    return 2 / (std::exp(x) + std::exp(-x));
}

int FacteurTempsSoliton(int16_t forme) {
    switch (forme) {
    case 1:
        return 15;
    case 2:
        return 10;
    case 3:
        return 5;
    default:
        return 0;
    }
}

double VibreurPeriodique(const EtatSimulation& etat, double u) {
    const double f = etat.Frequence;
    const double deformation = etat.CoefDeformation;
    const double n = std::floor(f * u);
    const double sommet = (n + deformation) / f;
    const double omega = u <= sommet ? ConstanteAngulaire * f / (2 * deformation)
                                     : ConstanteAngulaire * f / (2 * (1 - deformation));
    const double phase = omega * (u - sommet);
    return etat.AmplitudeCm * std::cos(phase);
}

void CalculePeriodique(EtatSimulation& etat) {
    const double t = etat.TempsMs / 1000.0;
    for (int i = 0; i <= DernierPointCalcule; ++i) {
        const double tempsRetarde = t - i / (etat.Celerite * 12);
        etat.ElongationPrecedente[i] = etat.Elongation[i];
        etat.Elongation[i] =
            VibreurPeriodique(etat, tempsRetarde) * Amortissement(etat.CoefAmortissement, i);
    }
}

double VibreurSolitaire(const EtatSimulation& etat, double u) {
    if (etat.FormeSoliton == FormeMain)
        return etat.Main != nullptr ? etat.Main->Elongation(u) : 0;
    const double x = FacteurTempsSoliton(etat.FormeSoliton) * (u - etat.DebutSoliton);
    // Beyond 50 the pulse is below 1e-21 of its peak: not worth two exponentials.
    if (std::abs(x) >= 50)
        return 0;
    return etat.AmplitudeSolitonCm * SecanteHyperbolique(x);
}

void CalculeSolitaire(EtatSimulation& etat) {
    if (etat.FormeSoliton == FormeMain) {
        // Each point shows the block's recorded motion at the retarded time, damped with
        // distance, as the other drives.
        const double t = etat.TempsMs / 1000.0;
        for (int i = 0; i <= DernierPointCalcule; ++i)
            etat.Elongation[i] = VibreurSolitaire(etat, t - i / (12 * etat.Celerite)) *
                                 Amortissement(etat.CoefAmortissement, i);
        return;
    }
    const int k = FacteurTempsSoliton(etat.FormeSoliton);
    if (k == 0)
        return;
    const double t = etat.TempsMs / 1000.0;
    for (int i = 0; i <= DernierPointCalcule; ++i) {
        const double u = k * ((t - etat.DebutSoliton) - i / (12 * etat.Celerite));
        etat.Elongation[i] = etat.AmplitudeSolitonCm * SecanteHyperbolique(u) *
                             Amortissement(etat.CoefAmortissement, i);
    }
}

namespace {

// The images cost most of a tick with an end or a junction: the periodic drive's constants
// are worked out once rather than in each of them, to the same bits as VibreurPeriodique.
class Vibreur {
public:
    Vibreur(const EtatSimulation& etat, bool periodique)
        : etat_(etat), periodique_(periodique), f_(etat.Frequence), montee_(etat.CoefDeformation),
          omegaMontee_(ConstanteAngulaire * f_ / (2 * montee_)),
          omegaDescente_(ConstanteAngulaire * f_ / (2 * (1 - montee_))),
          amplitude_(etat.AmplitudeCm) {}

    double operator()(double u) const {
        if (!periodique_)
            return VibreurSolitaire(etat_, u);
        const double sommet = (std::floor(f_ * u) + montee_) / f_;
        return amplitude_ * std::cos((u <= sommet ? omegaMontee_ : omegaDescente_) * (u - sommet));
    }

private:
    const EtatSimulation& etat_;
    bool periodique_;
    double f_, montee_, omegaMontee_, omegaDescente_, amplitude_;
};

} // namespace

// The string is the direct wave plus its images: after the end, a wave that left the
// vibrator at time e has travelled 2(k+1)L - x back towards it, or 2(k+1)L + x after
// reflecting on the vibrator too, k round trips later. Each reflection at the end multiplies
// it by r (-1 fixed, +1 free), each on the vibrator by -1, since the vibrator imposes its
// own displacement; at x = 0 the two images of each round trip cancel, as they must.
void AjouteReflexions(EtatSimulation& etat, bool periodique, double derniereEmission) {
    if (!periodique && FacteurTempsSoliton(etat.FormeSoliton) == 0 &&
        etat.FormeSoliton != FormeMain)
        return;
    const double t = etat.TempsMs / 1000.0;
    const double c = etat.Celerite;
    const double r = etat.Extremite == ExtremiteFixe ? -1 : 1;
    const double alpha = etat.CoefAmortissement / 10.0; // per cm, as Amortissement
    const double L = LongueurCorde;
    // Waves that reached the end before it was there went on their way.
    const double premiereEmission = etat.DebutReflexions - L / c;
    const Vibreur vibreur(etat, periodique);
    const double lenteur = 1 / c; // s per cm
    // Damping over 2(k+1)L -+ x, as the round trips' factor times the point's own: two
    // exponentials a point rather than two an image.
    std::array<double, AllersRetoursMax> allersRetours{};
    for (int k = 0; k < AllersRetoursMax; ++k)
        allersRetours[k] = std::exp(-alpha * 2 * (k + 1) * L);
    for (int i = 0; i <= PointExtremite; ++i) {
        const double x = static_cast<double>(i) / PointsParCm;
        const double versLeVibreur = std::exp(alpha * x);
        const double versLExtremite = std::exp(-alpha * x);
        double somme = 0;
        double signe = r; // r (-r)^k, then (-r)^(k+1)
        for (int k = 0; k < AllersRetoursMax; ++k) {
            const double retour = 2 * (k + 1) * L - x;
            const double amortiRetour = allersRetours[k] * versLeVibreur;
            if (t - retour * lenteur < premiereEmission || amortiRetour < FractionNegligeable)
                break;
            if (t - retour * lenteur < derniereEmission)
                somme += signe * amortiRetour * vibreur(t - retour * lenteur);
            signe *= -1;
            const double aller = 2 * (k + 1) * L + x;
            const double amortiAller = allersRetours[k] * versLExtremite;
            if (t - aller * lenteur >= premiereEmission && amortiAller >= FractionNegligeable &&
                t - aller * lenteur < derniereEmission)
                somme += signe * amortiAller * vibreur(t - aller * lenteur);
            signe *= r;
        }
        etat.Elongation[i] += somme;
    }
    // Not drawn; a sensor's square standing at the end reads the point just past it.
    for (int i = PointExtremite + 1; i <= DernierPointCalcule; ++i)
        etat.Elongation[i] = etat.Elongation[PointExtremite];
}

CoefficientsJonction Coefficients(double c1, double c2) {
    const double somme = c1 + c2;
    return {(c2 - c1) / somme, 2 * c2 / somme, (c1 - c2) / somme, 2 * c1 / somme};
}

namespace {

// A wave leaving a boundary (the vibrator, the junction or the end), as the vibrator's
// motion delayed by `retard` and scaled by `amplitude`; emitted before `emissionMin`, it
// would have met a boundary that was not there yet.
struct Onde {
    double retard, amplitude, emissionMin;
};

// The four families of waves: rightwards on string 1 (from the vibrator), leftwards on it
// (from the junction), rightwards on string 2 (from the junction), leftwards on it (from
// the end). Each wave met at a boundary spawns the next ones, until they are negligible,
// too late to have been emitted, or too many.
struct Chemins {
    std::vector<Onde> droite1, gauche1, droite2, gauche2;
};

Chemins ParcourtLesChemins(const EtatSimulation& etat, double t) {
    const double c1 = etat.Celerite, c2 = etat.Celerite2, xj = etat.Jonction;
    const double alpha = etat.CoefAmortissement / 10.0;
    const CoefficientsJonction k = Coefficients(c1, c2);
    const double duree1 = xj / c1, duree2 = (LongueurCorde - xj) / c2;
    const double amorti1 = std::exp(-alpha * xj), amorti2 = std::exp(-alpha * (LongueurCorde - xj));
    const double rFin = etat.Extremite == ExtremiteFixe ? -1 : 1;
    Chemins c;
    const auto ajoute = [t](std::vector<Onde>& famille, Onde o) {
        if (std::abs(o.amplitude) >= FractionNegligeable && t - o.retard >= o.emissionMin &&
            famille.size() < static_cast<size_t>(OndesJonctionMax))
            famille.push_back(o);
    };
    // The direct wave leads; it is the string's own and already drawn.
    c.droite1.push_back({0, 1, -std::numeric_limits<double>::infinity()});
    const auto aLaJonction = [&](const Onde& o, double duree, double amorti) {
        const double retard = o.retard + duree;
        return Onde{retard, o.amplitude * amorti,
                    std::max(o.emissionMin, etat.DebutJonction - retard)};
    };
    size_t d1 = 0, g1 = 0, d2 = 0, g2 = 0;
    for (bool encore = true; encore;) {
        encore = false;
        for (; d1 < c.droite1.size(); ++d1, encore = true) {
            const Onde a = aLaJonction(c.droite1[d1], duree1, amorti1);
            ajoute(c.gauche1, {a.retard, a.amplitude * k.reflechi, a.emissionMin});
            ajoute(c.droite2, {a.retard, a.amplitude * k.transmis, a.emissionMin});
        }
        for (; g1 < c.gauche1.size(); ++g1, encore = true) {
            const Onde& o = c.gauche1[g1]; // the vibrator reflects it upside down
            ajoute(c.droite1, {o.retard + duree1, -o.amplitude * amorti1, o.emissionMin});
        }
        for (; d2 < c.droite2.size(); ++d2, encore = true) {
            if (etat.Extremite == SansFin)
                continue;
            const Onde& o = c.droite2[d2];
            const double retard = o.retard + duree2;
            ajoute(c.gauche2, {retard, o.amplitude * amorti2 * rFin,
                               std::max(o.emissionMin, etat.DebutReflexions - retard)});
        }
        for (; g2 < c.gauche2.size(); ++g2, encore = true) {
            const Onde a = aLaJonction(c.gauche2[g2], duree2, amorti2);
            ajoute(c.droite2, {a.retard, a.amplitude * k.reflechiRetour, a.emissionMin});
            ajoute(c.gauche1, {a.retard, a.amplitude * k.transmisRetour, a.emissionMin});
        }
    }
    c.droite1.erase(c.droite1.begin());
    return c;
}

} // namespace

void AjouteJonction(EtatSimulation& etat, bool periodique) {
    if (!periodique && FacteurTempsSoliton(etat.FormeSoliton) == 0 &&
        etat.FormeSoliton != FormeMain)
        return; // no pulse yet: the string lies flat
    const double t = etat.TempsMs / 1000.0;
    const double c1 = etat.Celerite, c2 = etat.Celerite2, xj = etat.Jonction;
    const double alpha = etat.CoefAmortissement / 10.0;
    const int dernier = etat.Extremite == SansFin ? DernierPointCalcule : PointExtremite;
    const Vibreur vibreur(etat, periodique);
    // The waves emitted since then met the junction; the earlier ones, one string.
    const double derniereEmission = etat.DebutJonction - xj / c1;
    if (etat.Extremite != SansFin)
        AjouteReflexions(etat, periodique, derniereEmission);
    const Chemins chemins = ParcourtLesChemins(etat, t);
    const auto somme = [&](const std::vector<Onde>& famille, double distance, double c) {
        double y = 0;
        const double amorti = std::exp(-alpha * distance);
        for (const Onde& o : famille) {
            const double u = t - o.retard - distance / c;
            if (u >= o.emissionMin)
                y += o.amplitude * amorti * vibreur(u);
        }
        return y;
    };
    for (int i = 0; i <= dernier; ++i) {
        const double x = static_cast<double>(i) / PointsParCm;
        if (x < xj) {
            etat.Elongation[i] +=
                somme(chemins.droite1, x, c1) + somme(chemins.gauche1, xj - x, c1);
            continue;
        }
        // Beyond the junction, the direct wave of one string only where it left before.
        if (t - x / c1 >= derniereEmission)
            etat.Elongation[i] -= vibreur(t - x / c1) * std::exp(-alpha * x);
        etat.Elongation[i] +=
            somme(chemins.droite2, x - xj, c2) + somme(chemins.gauche2, LongueurCorde - x, c2);
    }
    for (int i = dernier + 1; i <= DernierPointCalcule; ++i)
        etat.Elongation[i] = etat.Elongation[dernier];
}

void CalculeModele(EtatSimulation& etat, bool periodique) {
    if (periodique)
        CalculePeriodique(etat);
    else
        CalculeSolitaire(etat);
    // The same speed on both sides is no junction: the string of one, to the bit.
    if (etat.Jonction > 0 && etat.Celerite2 != etat.Celerite)
        AjouteJonction(etat, periodique);
    else if (etat.Extremite != SansFin)
        AjouteReflexions(etat, periodique);
}

std::array<double, 3> FrequencesPropres(int16_t extremite, double celeriteCmS) {
    std::array<double, 3> frequences{};
    for (int n = 1; n <= 3; ++n)
        frequences[n - 1] = extremite == ExtremiteLibre
                                ? (2 * n - 1) * celeriteCmS / (4 * LongueurCorde)
                                : n * celeriteCmS / (2 * LongueurCorde);
    return frequences;
}

} // namespace sim
