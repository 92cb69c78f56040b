// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a measurement looks for on a curve that a screen holds as samples (a sensor's trace,
// the string's profile): its crests, its troughs and where it crosses the rest line, found
// on the samples themselves, so that a cursor taken there reads a value the screen holds.

#include <cstddef>
#include <optional>
#include <span>

namespace sim {

// A sample in the screen's own abscissa (divisions, cm) and its displacement (cm).
struct PointSerie {
    double x = 0, y = 0;
};

enum class Repere {
    Maximum,
    Minimum,
    Montee,  // crosses the rest line upwards
    Passage, // crosses it either way
};

// The first sample beyond `depuis` (sens > 0: to the right, else to the left) where the
// curve has that landmark; nothing where it has none. Samples go by increasing x. A crest
// or a trough held over several equal samples is its first; the ends of the series are
// neither (the curve goes on beyond them); a crossing is the sample nearer the rest line.
std::optional<size_t> ProchainRepere(std::span<const PointSerie> serie, double depuis, int sens,
                                     Repere repere);

// The sample nearest x, if one lies within `portee` of it.
std::optional<size_t> EchantillonProche(std::span<const PointSerie> serie, double x, double portee);

} // namespace sim
