// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/Reperes.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using sim::Repere;

// y at x = 0, 1, 2, …
std::vector<sim::PointSerie> Serie(std::initializer_list<double> ys) {
    std::vector<sim::PointSerie> serie;
    // Each sample's x is the number of samples already pushed, so x equals its index: Serie({5, 6,
    // 7}) gives (0, 5), (1, 6), (2, 7).
    for (double y : ys)
        serie.push_back({static_cast<double>(serie.size()), y});
    return serie;
}

TEST(Reperes, EachJumpLandsOnTheSampleThatHasTheLandmark) {
    struct Cas {
        const char* quoi;
        std::vector<sim::PointSerie> serie;
        double depuis;
        int sens;
        // depuis is an x position and sens is +1 to search forward or -1 backward; the sample at
        // depuis itself is skipped, so from the crest at 3 the next is 9.
        Repere repere;
        std::optional<size_t> attendu;
    };
    // Crests at x = 3 and 9, a trough at 6; the wave falls through rest between 4 (0.3) and 5
    // (-0.2) and rises between 7 (-0.4) and 8 (0.1).
    const auto onde = Serie({0, 0, 0.3, 0.5, 0.3, -0.2, -0.5, -0.4, 0.1, 0.5, 0.4});
    // attendu is an index into serie, or nullopt when no sample further along has the landmark.
    const std::vector<Cas> cas = {
        {"the first crest", onde, -1, 1, Repere::Maximum, 3},
        {"from a crest, the next", onde, 3, 1, Repere::Maximum, 9},
        {"back from the end", onde, 11, -1, Repere::Maximum, 9},
        {"back from a crest, the one before", onde, 9, -1, Repere::Maximum, 3},
        {"none beyond the last", onde, 9, 1, Repere::Maximum, std::nullopt},
        {"a trough", onde, 3, 1, Repere::Minimum, 6},
        {"rising: the sample nearer the rest line", onde, 0, 1, Repere::Montee, 8},
        {"either way: falling first", onde, 0, 1, Repere::Passage, 5},
        {"rest before the wave is no crossing", Serie({0, 0, 0.2, 0.4, 0.2}), -1, 1, Repere::Montee,
         std::nullopt},
        {"a flat crest is its first sample", Serie({0, 1, 1, 1, 0}), -1, 1, Repere::Maximum, 1},
        {"a shelf on the way up is no crest", Serie({0, 1, 1, 2, 0}), -1, 1, Repere::Maximum, 3},
        {"an end is no crest", Serie({2, 1, 0, 1, 3}), -1, 1, Repere::Maximum, std::nullopt},
        {"no samples", {}, 0, 1, Repere::Minimum, std::nullopt},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(sim::ProchainRepere(c.serie, c.depuis, c.sens, c.repere), c.attendu) << c.quoi;
}

TEST(Reperes, ASampleIsReadOnlyNearEnough) {
    const auto serie = Serie({5, 6, 7});
    // The nearest sample is taken only within 0.5 of its x: 1.3 reads sample 1 and 1.6 reads
    // sample 2, while 2.6 lies 0.6 past the last sample and reads none.
    EXPECT_EQ(sim::EchantillonProche(serie, 1.3, 0.5), 1u);
    EXPECT_EQ(sim::EchantillonProche(serie, 1.6, 0.5), 2u);
    EXPECT_EQ(sim::EchantillonProche(serie, -0.4, 0.5), 0u);
    EXPECT_EQ(sim::EchantillonProche(serie, 2.6, 0.5), std::nullopt);
    EXPECT_EQ(sim::EchantillonProche({}, 0, 0.5), std::nullopt);
}

} // namespace
