// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/Simulation.h"

#include <gtest/gtest.h>

namespace {

TEST(Simulation, TheTimeBaseOptionsMapToTheirMillisecondsPerDivision) {
    sim::Simulation s([] { return 0.0; });
    // Option i maps to attendues[i], with 100 out of order at index 5; the sweep duration is a
    // hundredth of it, so option 1 gives 500 ms and a sweep of 5.
    const double attendues[] = {200, 500, 1000, 1500, 2000, 100};
    for (int i = 0; i < 6; ++i) {
        s.ChoisitBaseDeTemps(i);
        EXPECT_EQ(s.Etat().BaseDeTemps, attendues[i]);
        EXPECT_EQ(s.Etat().DureeBalayage, attendues[i] / 100);
        EXPECT_EQ(s.IndexBaseDeTemps(), i);
    }
    // The loop leaves option 5 (100 ms) chosen, so an out-of-range option must leave that value in
    // place.
    for (int dehors : {6, -1}) {
        s.ChoisitBaseDeTemps(dehors);
        EXPECT_EQ(s.Etat().BaseDeTemps, 100) << "an option outside the array changes nothing";
    }
}

// Whatever a lesson sets, in any combination, the simulation gives back as a lesson.
TEST(Simulation, ALessonAppliedIsTheLessonItGivesBack) {
    // Lessons are compared through EcritLecon's text, so every written field must come back. The
    // four lessons are the default, a paused pulse on a free end, an oscilloscope lesson, and a
    // copy of that one with changes.
    std::vector<sim::Lecon> lecons(4);
    lecons[1].periodique = false;
    lecons[1].impulsion = sim::ImpulsionLarge;
    lecons[1].frequenceHz = 0.3;
    lecons[1].montee = 90;
    lecons[1].extremite = sim::ExtremiteLibre;
    lecons[1].enPause = true;
    lecons[2].oscilloscope = true;
    // A position that is no round number must still write back as it was set.
    lecons[2].capteur1Cm = 40 / 12.0;
    lecons[2].capteur2Cm = 13.5;
    lecons[2].baseDeTempsS = 1.5;
    lecons[2].celeriteCmS = 0.1;
    lecons[2].amortissement = 1;
    lecons[3] = lecons[2];
    lecons[3].extremite = sim::ExtremiteFixe;
    // An unset second sensor must come back unset.
    lecons[3].capteur2Cm.reset();
    lecons[3].amplitudeCm = 3;
    lecons[3].amplitudeImpulsionCm = 0;
    sim::Simulation s([] { return 12.5; });
    for (const sim::Lecon& l : lecons) {
        s.Applique(l);
        EXPECT_EQ(sim::EcritLecon(s.VersLecon()), sim::EcritLecon(l));
    }
    // With the oscilloscope off, sensor 1 reads as inactive even though its position is still set.
    sim::Lecon cache = lecons[2];
    cache.oscilloscope = false;
    s.Applique(cache);
    EXPECT_FALSE(s.CapteurActif(1)) << "no sensor on a covered screen";
}

// A bar holds a whole number of steps within its range, as the scroll bar does.
TEST(Simulation, ASettingStaysWithinItsBar) {
    sim::Simulation s([] { return 0.0; });
    for (const sim::DefinitionReglage& d : sim::Reglages) {
        // A value 7 past either end lands on that bar's bound.
        s.Regle(d.reglage, d.maximum + 7);
        EXPECT_EQ(s.Position(d.reglage), d.maximum) << d.cle;
        s.Regle(d.reglage, d.minimum - 7);
        EXPECT_EQ(s.Position(d.reglage), d.minimum) << d.cle;
    }
}

} // namespace
