// SPDX-License-Identifier: GPL-3.0-or-later
// The model's numbers, pinned: every computed point of the string and both sensors'
// ordinates, in some fifty states that cover every drive, pulse, end, damping, slow motion
// and several times. Whatever moves in the code around the model, these stay to the bit.
// Each state is pinned by a hash of its values' bits (exact, where the C library's
// exponential and cosine are glibc's, as they were when the hashes were taken) and by two
// sums of them (within 1e-9 cm, on every platform, whose libraries may round their last
// bit otherwise).
//   VIBRA_MODELE_OR_ECRIT=1 test_sim --gtest_filter='ModeleOr.*'   prints the table anew
#include "sim/Excitation.h"
#include "sim/Horloge.h"
#include "sim/Main.h"
#include "sim/ModeleOnde.h"
#include "sim/Parametres.h"
#include "sim/Simulation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Valeurs {
    uint64_t empreinte = 1469598103934665603ULL; // FNV-1a over the bits
    double somme = 0;
    double sommePonderee = 0; // the n-th value weighs 1 + n/64: a value moved along shows
    int compte = 0;

    void Ajoute(double v) {
        uint64_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        for (int octet = 0; octet < 8; ++octet) {
            empreinte ^= (bits >> (8 * octet)) & 0xff;
            empreinte *= 1099511628211ULL;
        }
        sommePonderee += v * (1 + compte++ / 64.0);
        somme += v;
    }
};

// The two sensors stand where a lesson puts them: one on each side of the string's middle.
constexpr double Capteur1Cm = 3.25, Capteur2Cm = 9.5;

Valeurs Lit(const sim::EtatSimulation& etat) {
    Valeurs v;
    for (int i = 0; i <= sim::DernierPointCalcule; ++i)
        v.Ajoute(etat.Elongation[static_cast<size_t>(i)]);
    v.Ajoute(sim::OrdonneePoint(etat, sim::IndicePoint(Capteur1Cm)));
    v.Ajoute(sim::OrdonneePoint(etat, sim::IndicePoint(Capteur2Cm)));
    return v;
}

enum class Entrainement { Periodique, Impulsion1, Impulsion2, Impulsion3, Main };

struct Cas {
    Entrainement entrainement;
    int16_t extremite;
    int amortissement, deformation; // bar positions
    int32_t tempsMs;
    double ralenti; // the clock's rate; below 1, tempsMs is the wall clock's
};

std::string Nom(const Cas& c) {
    static const char* const entrainements[] = {"periodique", "impulsion1", "impulsion2",
                                                "impulsion3", "main"};
    static const char* const extremites[] = {"sans-fin", "fixe", "libre"};
    char nom[160];
    std::snprintf(nom, sizeof nom, "%s %s amort=%d deform=%d t=%dms ralenti=%g",
                  entrainements[static_cast<int>(c.entrainement)], extremites[c.extremite],
                  c.amortissement, c.deformation, c.tempsMs, c.ralenti);
    return nom;
}

std::vector<Cas> Etats() {
    std::vector<Cas> cas;
    for (int16_t fin : {sim::SansFin, sim::ExtremiteFixe, sim::ExtremiteLibre})
        for (int amortissement : {0, 8})
            for (int deformation : {50, 80})
                for (int32_t ms : {1370, 7735})
                    cas.push_back(
                        {Entrainement::Periodique, fin, amortissement, deformation, ms, 1});
    for (Entrainement e :
         {Entrainement::Impulsion1, Entrainement::Impulsion2, Entrainement::Impulsion3})
        for (int16_t fin : {sim::SansFin, sim::ExtremiteFixe, sim::ExtremiteLibre})
            for (int32_t ms : {1900, 4615})
                cas.push_back({e, fin, fin == sim::ExtremiteLibre ? 20 : 0, 50, ms, 1});
    for (int16_t fin : {sim::SansFin, sim::ExtremiteFixe, sim::ExtremiteLibre})
        for (int32_t ms : {4200, 7010})
            cas.push_back({Entrainement::Main, fin, 10, 50, ms, 1});
    cas.push_back({Entrainement::Periodique, sim::ExtremiteFixe, 15, 65, 9000, 0.25});
    cas.push_back({Entrainement::Impulsion2, sim::SansFin, 0, 50, 6000, 0.1});
    return cas;
}

// The state a window reaches: the bars read, the clock stepped as a running tick steps it
// (through the slow-motion clock when slowed), a pulse launched at 1 s or the block moved
// by hand from 0.5 s, the end there from the start, then one evaluation of the model.
sim::EtatSimulation Calcule(const Cas& c, sim::HistoriqueVibreur& main) {
    sim::PositionsBarres barres;
    barres.Amortissement = c.amortissement;
    barres.Deformation = c.deformation;
    barres.CeleriteOnde = 45;
    sim::EtatSimulation etat;
    etat.BaseDeTemps = 500;
    sim::LitParametres(etat, barres);
    etat.Extremite = c.extremite;
    double mur = 0;
    sim::HorlogeRalentie horloge([&] { return mur; });
    mur = 0.4; // slowed from 0.4 s of wall clock on
    horloge.ChoisitFacteur(c.ralenti);
    mur = c.tempsMs / 1000.0;
    sim::PasHorloge(etat, horloge());
    const bool periodique = c.entrainement == Entrainement::Periodique;
    if (c.entrainement == Entrainement::Main) {
        etat.FormeSoliton = sim::FormeMain;
        for (double t = 0.5; t <= etat.TempsMs / 1000.0; t += 0.01)
            main.Note(t, 1.2 * std::sin(3 * (t - 0.5)) * std::exp(-(t - 0.5) / 2));
        etat.Main = &main;
    } else if (!periodique) {
        etat.FormeSoliton = static_cast<int16_t>(static_cast<int>(c.entrainement));
        etat.DebutSoliton = 1;
    }
    sim::CalculeModele(etat, periodique);
    return etat;
}

struct Or {
    uint64_t empreinte;
    double somme, sommePonderee;
};

// Taken on the model as it stood before its state moved into sim/ (Debian 12, GCC 12,
// glibc 2.36).
const Or Attendus[] = {
#include "modele_or.inc"
};

void AttendLOr(const Valeurs& v, const Cas& c) {
    const std::vector<Cas> etats = Etats();
    for (size_t n = 0; n < etats.size(); ++n)
        if (Nom(etats[n]) == Nom(c)) {
            EXPECT_NEAR(v.somme, Attendus[n].somme, 1e-9) << Nom(c);
            EXPECT_NEAR(v.sommePonderee, Attendus[n].sommePonderee, 1e-9) << Nom(c);
#ifdef __GLIBC__
            EXPECT_EQ(v.empreinte, Attendus[n].empreinte) << Nom(c);
#endif
            return;
        }
    ADD_FAILURE() << "no golden state " << Nom(c);
}

// The string and what the sensors read, as the simulation holds them.
Valeurs Lit(const sim::Simulation& s) {
    Valeurs v;
    for (int i = 0; i <= sim::DernierPointCalcule; ++i)
        v.Ajoute(s.Etat().Elongation[static_cast<size_t>(i)]);
    v.Ajoute(s.ValeurCapteur(1));
    v.Ajoute(s.ValeurCapteur(2));
    return v;
}

// A whole lesson driven through the simulation alone, no window: its settings, mode, end,
// sensors and pause, then a pulse launched by hand, reach the golden states.
TEST(ModeleOr, ALessonWithoutAWindowReachesTheGoldenStates) {
    double mur = 0;
    sim::Simulation s([&] { return mur; });
    sim::Lecon l;
    l.celeriteCmS = 4.5;
    l.amortissement = 0.8;
    l.montee = 20;
    l.extremite = sim::ExtremiteFixe;
    l.oscilloscope = true;
    // The bars' left edges that put the sensors over the golden states' points.
    l.capteur1Cm = Capteur1Cm - 0.1;
    l.capteur2Cm = Capteur2Cm - 0.1;
    s.Applique(l);
    mur = 7.735;
    s.Avance();
    AttendLOr(Lit(s), {Entrainement::Periodique, sim::ExtremiteFixe, 8, 80, 7735, 1});

    l.periodique = false;
    l.amortissement = 0;
    l.montee = 50;
    l.enPause = true;
    s.Applique(l);
    mur = 5; // paused: the wall clock runs on, the simulation does not
    s.Avance();
    EXPECT_EQ(s.Etat().TempsMs, 0);
    s.Lecture();
    mur = 5.75;
    s.LanceImpulsion(sim::ImpulsionMoyenne); // leaves at 1 s
    mur = 5 + 4.615;
    s.Avance();
    AttendLOr(Lit(s), {Entrainement::Impulsion2, sim::ExtremiteFixe, 0, 50, 4615, 1});
}

TEST(ModeleOr, EveryStateKeepsItsNumbersToTheBit) {
    const std::vector<Cas> etats = Etats();
    const bool ecrit = std::getenv("VIBRA_MODELE_OR_ECRIT") != nullptr;
    if (!ecrit) {
        ASSERT_EQ(std::size(Attendus), etats.size());
    }
    for (size_t n = 0; n < etats.size(); ++n) {
        sim::HistoriqueVibreur main;
        const Valeurs v = Lit(Calcule(etats[n], main));
        if (ecrit) {
            std::printf("    {0x%016llxULL, %.17g, %.17g}, // %s\n",
                        static_cast<unsigned long long>(v.empreinte), v.somme, v.sommePonderee,
                        Nom(etats[n]).c_str());
            continue;
        }
        const Or& o = Attendus[n];
        EXPECT_NEAR(v.somme, o.somme, 1e-9) << Nom(etats[n]);
        EXPECT_NEAR(v.sommePonderee, o.sommePonderee, 1e-9) << Nom(etats[n]);
#ifdef __GLIBC__
        EXPECT_EQ(v.empreinte, o.empreinte) << Nom(etats[n]) << ": a value moved by some ulps";
#endif
    }
}

} // namespace
