// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/Excitation.h"
#include "sim/Main.h"
#include "sim/ModeleOnde.h"
#include "sim/Parametres.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace {

sim::EtatSimulation EtatCharge(sim::PositionsBarres barres = {}) {
    sim::EtatSimulation etat;
    etat.BaseDeTemps = 500;
    sim::LitParametres(etat, barres);
    return etat;
}

TEST(ModelePeriodique, VibratorRisesAndFallsOnItsOwnBranch) {
    struct Cas {
        int deformation; // bar position: the rise takes 1 - position/100 of the period
        int32_t tempsMs;
        double attendu; // in units of AmplitudeCm
    };
    // f = 1 Hz. Symmetric: -cos(2 pi t), with the literal's error below 1e-6. Rising during
    // 0.3 s: cos(pi (t - 0.3) / 0.3) before the top, cos(pi (t - 0.3) / 0.7) after it, so a
    // branch taken on the wrong side of the top, or with the other's length, shows.
    for (const Cas& c : {Cas{50, 0, -1}, Cas{50, 250, 0}, Cas{50, 500, 1}, Cas{50, 750, 0},
                         Cas{50, 1000, -1}, Cas{70, 0, -1}, Cas{70, 200, 0.5}, Cas{70, 300, 1},
                         Cas{70, 650, 0}, Cas{70, 800, std::cos(std::numbers::pi * 0.5 / 0.7)}}) {
        sim::PositionsBarres barres;
        barres.Deformation = c.deformation;
        auto etat = EtatCharge(barres);
        etat.TempsMs = c.tempsMs;
        sim::CalculePeriodique(etat);
        EXPECT_NEAR(etat.Elongation[0], c.attendu * 0.5, 1e-6) << c.deformation << " " << c.tempsMs;
    }
}

TEST(ModelePeriodique, EachPointShowsTheVibratorDelayedByTheTravelTime) {
    // c = 5 cm/s: point 12 (1 cm) shows the vibrator 0.2 s earlier, one period (1 s) later
    // for the vibrator itself. At t = 0 that is -0.2 s, where the floor (not truncation)
    // finds the period; the uneven rise tells a delay from an advance.
    sim::PositionsBarres barres;
    barres.Deformation = 70;
    for (int32_t ms : {0, 100, 150, 350, 500, 1900}) {
        auto etat = EtatCharge(barres);
        etat.TempsMs = ms + 800;
        sim::CalculePeriodique(etat);
        const double vibreurPlusTot = etat.Elongation[0];
        etat.TempsMs = ms;
        sim::CalculePeriodique(etat);
        EXPECT_NEAR(etat.Elongation[12], vibreurPlusTot, 1e-9) << ms;
    }
}

TEST(ModelePeriodique, UnequalRiseIsContinuousAtTopAndBottom) {
    sim::PositionsBarres barres;
    barres.Deformation = 90; // rises during 10 % of the period
    auto etat = EtatCharge(barres);
    double precedent = NAN;
    double plusGrandSaut = 0;
    // 1 ms steps over two periods: no jump larger than the steepest slope allows.
    for (int32_t ms = 0; ms <= 2000; ++ms) {
        etat.TempsMs = ms;
        sim::CalculePeriodique(etat);
        if (!std::isnan(precedent))
            plusGrandSaut = std::max(plusGrandSaut, std::abs(etat.Elongation[0] - precedent));
        precedent = etat.Elongation[0];
    }
    // Peak slope of the 0.1 s rise is A*pi/0.1 = 15.7 cm/s, i.e. 0.0157 cm per ms.
    EXPECT_LT(plusGrandSaut, 0.016);
    etat.TempsMs = 100; // top of the first period
    sim::CalculePeriodique(etat);
    EXPECT_NEAR(etat.Elongation[0], 0.5, 1e-6);
    etat.TempsMs = 1000; // bottom
    sim::CalculePeriodique(etat);
    EXPECT_NEAR(etat.Elongation[0], -0.5, 1e-6);
}

TEST(ModelePeriodique, DampingScalesTheFarEnd) {
    struct Cas {
        int amortissement;
        double rapport;
    };
    for (const Cas& c :
         {Cas{10, std::exp(-184.0 / 120)}, Cas{0, 1.0}, Cas{5, std::exp(-92.0 / 120)}}) {
        sim::PositionsBarres barres;
        barres.Amortissement = c.amortissement;
        barres.CeleriteOnde = 200; // nearly in phase along the string
        auto etat = EtatCharge(barres);
        double maxLoin = 0;
        double maxVibreur = 0;
        for (int32_t ms = 0; ms < 1000; ms += 5) {
            etat.TempsMs = ms;
            sim::CalculePeriodique(etat);
            maxLoin = std::max(maxLoin, std::abs(etat.Elongation[184]));
            maxVibreur = std::max(maxVibreur, std::abs(etat.Elongation[0]));
        }
        EXPECT_NEAR(maxLoin / maxVibreur, c.rapport, 1e-3) << c.amortissement;
    }
    EXPECT_NEAR(std::exp(-184.0 / 120), 0.216, 1e-3);
}

TEST(ModelePeriodique, PreviousValuesAreKeptAndTailNeverWritten) {
    auto etat = EtatCharge();
    etat.TempsMs = 130;
    sim::CalculePeriodique(etat);
    const auto avant = etat.Elongation;
    etat.TempsMs = 140;
    sim::CalculePeriodique(etat);
    for (int i = 0; i <= sim::DernierPointCalcule; ++i)
        EXPECT_EQ(etat.ElongationPrecedente[i], avant[i]) << i;
    for (int i = sim::DernierPointCalcule + 1; i < sim::NombrePoints; ++i) {
        EXPECT_EQ(etat.Elongation[i], 0);
        EXPECT_EQ(etat.ElongationPrecedente[i], 0);
    }
}

TEST(SecanteHyperbolique, ValuesAndLimits) {
    struct Cas {
        double x;
        double attendu;
        double tolerance;
    };
    for (const Cas& c :
         {Cas{0, 1, 0}, Cas{50, 0, 0}, Cas{1e9, 0, 0}, Cas{49.9, 2 * std::exp(-49.9), 1e-35},
          Cas{-49.9, 2 * std::exp(-49.9), 1e-35}, Cas{1.317, 0.5, 1e-3},
          Cas{-710, 2 * std::exp(-710.0), 1e-310}, Cas{-1e6, 0, 0},
          Cas{-std::numeric_limits<double>::infinity(), 0, 0}}) {
        const double s = sim::SecanteHyperbolique(c.x);
        EXPECT_TRUE(std::isfinite(s)) << c.x;
        EXPECT_NEAR(s, c.attendu, c.tolerance) << c.x;
    }
    EXPECT_NEAR(sim::SecanteHyperbolique(49.9), 4.3e-22, 0.05e-22);
    EXPECT_GT(sim::SecanteHyperbolique(49.9), 0);
}

TEST(ModeleSolitaire, NothingComputedBeforeTheFirstPulse) {
    auto etat = EtatCharge();
    etat.TempsMs = 123456;
    sim::AplatitCorde(etat);
    sim::CalculeModele(etat, false);
    for (double e : etat.Elongation)
        EXPECT_EQ(e, 0);
}

TEST(ModeleSolitaire, PeakLeavesAtTheStartTimeAndTravelsAtTheWaveSpeed) {
    struct Cas {
        int16_t forme;
        double aLancement; // fraction of the peak at the click, 0.25 s before
        int amortissement; // bar position
    };
    for (const Cas& c : {Cas{1, 0.047, 0}, Cas{2, 0.163, 5}, Cas{3, 0.5295, 10}}) {
        sim::PositionsBarres barres;
        barres.Amortissement = c.amortissement;
        auto etat = EtatCharge(barres);
        etat.FormeSoliton = c.forme;
        etat.DebutSoliton = 10.25;
        etat.TempsMs = 10000;
        sim::CalculeSolitaire(etat);
        EXPECT_NEAR(etat.Elongation[0] / 1.5, c.aLancement, 2e-3) << c.forme;
        etat.TempsMs = 10250;
        sim::CalculeSolitaire(etat);
        EXPECT_DOUBLE_EQ(etat.Elongation[0], 1.5);
        etat.TempsMs = 12250; // 2 s later the peak is 10 cm away (point 120), damped there
        sim::CalculeSolitaire(etat);
        EXPECT_DOUBLE_EQ(etat.Elongation[120], 1.5 * std::exp(-c.amortissement / 10.0));
        EXPECT_EQ(etat.ElongationPrecedente[0], 0) << "solitary mode keeps no previous values";
    }
}

TEST(Modele, EveryBarCombinationStaysFiniteAndWithinThreeCentimetres) {
    const int32_t instants[] = {0, 1, 499, 86'399'999, 1'999'999'999, -5000};
    const double delais[] = {-1000, -0.25, 0, 0.25, 200, 1e6};
    long verifications = 0;
    for (int freq : {1, 7, 40})
        for (int celerite : {1, 3, 50, 200})
            for (int deformation : {10, 37, 50, 90})
                for (int amortissement : {0, 10})
                    for (int amplitude : {0, 30})
                        for (int32_t ms : instants) {
                            sim::PositionsBarres barres{freq,          celerite,  deformation,
                                                        amortissement, amplitude, amplitude};
                            auto etat = EtatCharge(barres);
                            etat.TempsMs = ms;
                            sim::CalculeModele(etat, true);
                            for (double e : etat.Elongation) {
                                ASSERT_TRUE(std::isfinite(e));
                                ASSERT_LE(std::abs(e), 3.0);
                            }
                            for (int16_t forme : {1, 2, 3})
                                for (double delai : delais) {
                                    etat.FormeSoliton = forme;
                                    etat.DebutSoliton = ms / 1000.0 + delai;
                                    sim::CalculeModele(etat, false);
                                    for (double e : etat.Elongation) {
                                        ASSERT_TRUE(std::isfinite(e));
                                        ASSERT_LE(std::abs(e), 3.0);
                                        ++verifications;
                                    }
                                }
                        }
    EXPECT_GT(verifications, 1'000'000);
}

} // namespace

namespace {

sim::EtatSimulation AvecExtremite(int16_t extremite, sim::PositionsBarres barres = {}) {
    auto etat = EtatCharge(barres);
    etat.Extremite = extremite;
    return etat;
}

TEST(Extremite, ANarrowPulseComesBackAtTheRightPlaceTimeAndSign) {
    struct Cas {
        int16_t extremite;
        int amortissement;           // bar position: alpha = position / 100 per cm
        double debutReflexions;      // s
        double retour, retourRetour; // peak after the end (x = 10, 18 cm travelled), then
                                     // after the vibrator too (x = 4, 32 cm), in cm
    };
    const double e18 = std::exp(-0.05 * 18), e32 = std::exp(-0.05 * 32);
    for (const Cas& c :
         {Cas{sim::ExtremiteFixe, 0, 0, -1.5, 1.5}, Cas{sim::ExtremiteLibre, 0, 0, 1.5, -1.5},
          Cas{sim::ExtremiteFixe, 5, 0, -1.5 * e18, 1.5 * e32},
          Cas{sim::ExtremiteLibre, 5, 0, 1.5 * e18, -1.5 * e32}, Cas{sim::SansFin, 0, 0, 0, 0},
          // Chosen after the peak reached the end: that peak went on its way.
          Cas{sim::ExtremiteFixe, 0, 3.2, 0, 0}}) {
        sim::PositionsBarres barres;
        barres.Amortissement = c.amortissement;
        auto etat = AvecExtremite(c.extremite, barres);
        etat.DebutReflexions = c.debutReflexions;
        etat.FormeSoliton = 1; // narrow; c = 5 cm/s; the peak leaves at 0.25 s
        etat.DebutSoliton = 0.25;
        const auto crete = [&](int32_t ms) {
            etat.TempsMs = ms;
            sim::CalculeModele(etat, false);
            int plusGrand = 0;
            for (int i = 0; i <= sim::DernierPointCalcule; ++i)
                if (std::abs(etat.Elongation[i]) > std::abs(etat.Elongation[plusGrand]))
                    plusGrand = i;
            return plusGrand;
        };
        const int aller = crete(3850); // 0.25 s + 18 cm / 5 cm/s
        EXPECT_NEAR(etat.Elongation[120], c.retour, 1e-6) << c.extremite << " " << c.amortissement;
        if (c.retour != 0) {
            EXPECT_EQ(aller, 120) << c.extremite;
        }
        const int retour = crete(6650); // 0.25 s + 32 cm / 5 cm/s
        EXPECT_NEAR(etat.Elongation[48], c.retourRetour, 1e-6) << c.extremite;
        if (c.retourRetour != 0) {
            EXPECT_EQ(retour, 48) << c.extremite;
        }
        for (int i = sim::PointExtremite + 1; c.extremite != sim::SansFin && i <= 184; ++i)
            ASSERT_EQ(etat.Elongation[i], etat.Elongation[sim::PointExtremite]) << i;
    }
}

TEST(Extremite, AFixedEndSettlesIntoNodesEveryHalfWavelengthFromTheEnd) {
    // 1 Hz at 7 cm/s: lambda = 7 cm, 14 cm is four half-wavelengths.
    sim::PositionsBarres barres;
    barres.CeleriteOnde = 70;
    barres.Amortissement = 1;
    auto etat = AvecExtremite(sim::ExtremiteFixe, barres);
    std::array<double, sim::PointExtremite + 1> amplitude{};
    for (int32_t ms = 80000; ms < 81000; ms += 5) {
        etat.TempsMs = ms;
        sim::CalculeModele(etat, true);
        for (int i = 0; i <= sim::PointExtremite; ++i)
            amplitude[i] = std::max(amplitude[i], std::abs(etat.Elongation[i]));
    }
    const double ventre = *std::max_element(amplitude.begin(), amplitude.end());
    EXPECT_GT(ventre, 1.5) << "a standing wave, not the drive alone";
    for (int noeud : {168, 126, 84, 42}) { // 14, 10.5, 7, 3.5 cm
        for (int voisin = noeud - 6; voisin <= std::min(noeud + 6, 168); ++voisin)
            EXPECT_LE(amplitude[noeud], amplitude[voisin]) << noeud << " " << voisin;
        // Damping leaves the two waves a little unequal, more so near the vibrator.
        EXPECT_LT(amplitude[noeud], (noeud >= 84 ? 0.08 : 0.12) * ventre) << noeud;
    }
    // Settled, an antinode is the drive summed over every round trip, each damped along its
    // whole path: A (e^-ax + e^-a(2L-x)) / (1 - e^-2aL), some 3.5 cm at this smallest
    // damping. The model's images stop below 1 %, which leaves it about 1 % under.
    const double a = 0.01, L = 14; // per cm, cm
    for (int ventreI : {147, 105, 63, 21}) {
        const double x = ventreI / 12.0;
        const double attendu =
            0.5 * (std::exp(-a * x) + std::exp(-a * (2 * L - x))) / (1 - std::exp(-2 * a * L));
        EXPECT_NEAR(amplitude[ventreI], attendu, 0.02 * attendu) << ventreI;
    }
}

TEST(Extremite, BackToTheEndlessStringItIsTheDirectWaveBitForBit) {
    auto etat = AvecExtremite(sim::ExtremiteLibre);
    etat.TempsMs = 12345;
    sim::CalculeModele(etat, true);
    etat.Extremite = sim::SansFin;
    sim::CalculeModele(etat, true);
    auto sansFin = EtatCharge();
    sansFin.TempsMs = 12345;
    sim::CalculeModele(sansFin, true);
    EXPECT_EQ(etat.Elongation, sansFin.Elongation);
}

TEST(Extremite, ADayAtResonanceWithoutDampingStaysFiniteAndCheap) {
    // 0.5 Hz at 14 cm/s is the fundamental of a fixed end; no damping at all.
    sim::PositionsBarres barres;
    barres.freq = 5;
    barres.CeleriteOnde = 140;
    for (int16_t extremite : {sim::ExtremiteFixe, sim::ExtremiteLibre}) {
        auto etat = AvecExtremite(extremite, barres);
        const auto debut = std::chrono::steady_clock::now();
        int evaluations = 0;
        for (int32_t ms = 86'400'000; ms < 86'401'000; ms += 10, ++evaluations) {
            etat.TempsMs = ms;
            sim::CalculeModele(etat, true);
            for (double e : etat.Elongation) {
                ASSERT_TRUE(std::isfinite(e));
                // The growth stops with the round trips counted: 2 x 16 images of 0.5 cm.
                ASSERT_LE(std::abs(e), (2 * sim::AllersRetoursMax + 1) * 0.5 + 1e-9);
            }
        }
        const double parTick =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count() /
            evaluations;
#if defined(NDEBUG) && !defined(__SANITIZE_ADDRESS__)
        EXPECT_LT(parTick, 1e-3) << "the benchmark holds it to 0.1 ms; this only catches a blow-up";
#else
        (void)parTick;
#endif
    }
}

} // namespace

namespace {

// Two hours of a hand moving the block, a tick every 10 ms: the history keeps the same ring
// all along, reads back what the slowest wave still needs, and has forgotten the rest; a
// clock moved back as a whole moves the motion with it.
// A string of 5 cm/s joined at 7 cm to one of c2 cm/s, set long before, no damping, no end;
// the narrow pulse (1.5 cm) leaves the vibrator at 0.5 s.
sim::EtatSimulation AvecJonction(double c2, int16_t extremite = sim::SansFin) {
    auto etat = EtatCharge();
    etat.Jonction = 7;
    etat.Celerite2 = c2;
    etat.DebutJonction = -100;
    etat.Extremite = extremite;
    etat.DebutReflexions = -100;
    etat.FormeSoliton = 1;
    etat.DebutSoliton = 0.5;
    return etat;
}

// The point of largest displacement between two abscissas (cm), and its displacement.
std::pair<int, double> Crete(const sim::EtatSimulation& etat, double de, double a) {
    int meilleur = static_cast<int>(std::ceil(de * 12));
    for (int i = meilleur; i <= static_cast<int>(a * 12); ++i)
        if (std::abs(etat.Elongation[i]) > std::abs(etat.Elongation[meilleur]))
            meilleur = i;
    return {meilleur, etat.Elongation[meilleur]};
}

// Width at half height (cm) of the pulse peaking at point i, between grid points.
double LargeurAMiHauteur(const sim::EtatSimulation& etat, int i) {
    const double moitie = etat.Elongation[i] / 2;
    const auto bord = [&](int pas) {
        int j = i;
        while (std::abs(etat.Elongation[j + pas]) > std::abs(moitie))
            j += pas;
        const double a = etat.Elongation[j], b = etat.Elongation[j + pas];
        return (j + pas * (a - moitie) / (a - b)) / 12.0;
    };
    return bord(1) - bord(-1);
}

// Reflected r = (c2 - c1) / (c2 + c1) and transmitted t = 2 c2 / (c1 + c2), the transmitted
// pulse narrower by c2 / c1 and travelling at c2; a very slow second string nearly a fixed
// point.
TEST(Jonction, APulseIsReflectedAndTransmittedAsTheImpedancesSay) {
    auto etat = AvecJonction(2.5);
    etat.TempsMs = 1100; // the incident peak at 3 cm
    sim::CalculeModele(etat, false);
    const auto [incidente, hauteur] = Crete(etat, 0, 6.9);
    ASSERT_EQ(incidente, 36);
    ASSERT_NEAR(hauteur, 1.5, 1e-9);
    const double largeur = LargeurAMiHauteur(etat, incidente);
    etat.TempsMs = 2500; // 0.6 s after the junction: 4 cm back, 1.5 cm on
    sim::CalculeModele(etat, false);
    const auto [reflechie, r] = Crete(etat, 0, 6.9);
    const auto [transmise, t] = Crete(etat, 7, 15);
    EXPECT_EQ(reflechie, 48);
    EXPECT_EQ(transmise, 102);
    EXPECT_NEAR(r / hauteur, -1.0 / 3, 0.02 / 3);
    EXPECT_NEAR(t / hauteur, 2.0 / 3, 0.02 * 2 / 3);
    EXPECT_NEAR(LargeurAMiHauteur(etat, transmise) / largeur, 0.5, 0.02);
    // A sensor at 10 cm, on string 2, sees the peak 7 / 5 + 3 / 2.5 s after it left.
    std::pair<int32_t, double> passage{0, 0};
    for (int32_t ms = 2500; ms <= 4000; ms += 10) {
        etat.TempsMs = ms;
        sim::CalculeModele(etat, false);
        if (etat.Elongation[120] > passage.second)
            passage = {ms, etat.Elongation[120]};
    }
    EXPECT_EQ(passage.first, 500 + 1400 + 1200);

    auto lente = AvecJonction(0.1);
    lente.TempsMs = 2500;
    sim::CalculeModele(lente, false);
    EXPECT_NEAR(Crete(lente, 0, 6.9).second / 1.5, -0.961, 0.02 * 0.961);
}

// A second string of the same speed is no junction: the sum over paths is the string
// without one, for every drive and end, damped or not (a periodic wave with an end to the
// cut of its series, each cut at the same fraction but not at the same terms), and the
// model takes it as the string without one, to the bit.
TEST(Jonction, TheSameWaveSpeedIsTheStringWithoutAJunction) {
    for (const bool periodique : {true, false})
        for (const int16_t fin : {sim::SansFin, sim::ExtremiteFixe, sim::ExtremiteLibre}) {
            auto jointe = AvecJonction(5, fin);
            jointe.CoefAmortissement = 0.3f;
            jointe.TempsMs = 7735;
            auto seule = jointe;
            sim::CalculeModele(seule, periodique);
            periodique ? sim::CalculePeriodique(jointe) : sim::CalculeSolitaire(jointe);
            sim::AjouteJonction(jointe, periodique);
            const double ecart =
                periodique && fin != sim::SansFin ? sim::FractionNegligeable : 1e-9;
            for (int i = 0; i <= sim::DernierPointCalcule; ++i)
                ASSERT_NEAR(jointe.Elongation[i], seule.Elongation[i], ecart)
                    << i << (periodique ? " periodic " : " pulse ") << fin;
            auto modele = seule;
            modele.Jonction = 0;
            sim::CalculeModele(modele, periodique);
            ASSERT_EQ(modele.Elongation, seule.Elongation);
        }
}

// Driven periodically, the second string takes the vibrator's period and its own speed: its
// wavelength is c2 / f, read between the crests of a snapshot.
TEST(Jonction, BeyondTheJunctionTheWavelengthIsTheSecondSpeedOverTheFrequency) {
    auto etat = AvecJonction(2.5);
    etat.TempsMs = 600'000;
    sim::CalculeModele(etat, true);
    std::vector<double> cretes;
    for (int i = 7 * 12 + 1; i < sim::DernierPointCalcule; ++i)
        if (etat.Elongation[i] > etat.Elongation[i - 1] &&
            etat.Elongation[i] >= etat.Elongation[i + 1])
            cretes.push_back(i / 12.0);
    ASSERT_GE(cretes.size(), 3u);
    EXPECT_NEAR((cretes.back() - cretes.front()) / static_cast<double>(cretes.size() - 1),
                2.5 / etat.Frequence, 0.1);
}

TEST(HistoriqueVibreur, StaysBoundedAndReadsBackWhatTheSlowestWaveNeeds) {
    sim::HistoriqueVibreur main;
    const auto mouvement = [](double t) { return std::sin(t) + 0.5 * std::sin(3.1 * t); };
    main.Note(0, mouvement(0));
    const size_t octets = main.OctetsGardes();
    EXPECT_LT(octets, 4u << 20) << "a few MB at most";
    const double garde =
        sim::HistoriqueVibreur::CheminMaximal / sim::HistoriqueVibreur::CeleriteMinimale;
    for (int tick = 1; tick <= 720'000; ++tick)
        main.Note(tick * 0.01, mouvement(tick * 0.01));
    EXPECT_EQ(main.OctetsGardes(), octets);
    const double maintenant = 7200;
    for (double recul : {0.0, 0.0125, 1.0, 600.0, garde - 1}) {
        const double t = maintenant - recul;
        EXPECT_NEAR(main.Elongation(t), mouvement(t), 2e-4) << recul;
    }
    EXPECT_EQ(main.Elongation(maintenant - garde - 1), 0) << "forgotten: at rest";
    EXPECT_EQ(main.Elongation(maintenant + 5), mouvement(maintenant)) << "held where let go";

    main.Note(maintenant - 1000, 0.25); // the clock rebased 1000 s back
    EXPECT_EQ(main.Elongation(maintenant - 1000), 0.25);
    EXPECT_NEAR(main.Elongation(maintenant - 1000 - 1), mouvement(maintenant - 1), 2e-4);
}

} // namespace
