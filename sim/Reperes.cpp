// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/Reperes.h"

#include <algorithm>
#include <cmath>

namespace sim {
namespace {

// Beyond a plateau of equal values starting at i, in that direction: the first different
// sample, if any.
std::optional<size_t> Voisin(std::span<const PointSerie> serie, size_t i, int pas) {
    for (auto j = static_cast<std::ptrdiff_t>(i) + pas;
         j >= 0 && j < static_cast<std::ptrdiff_t>(serie.size()); j += pas)
        if (serie[static_cast<size_t>(j)].y != serie[i].y)
            return static_cast<size_t>(j);
    return std::nullopt;
}

bool EstExtremum(std::span<const PointSerie> serie, size_t i, double signe) {
    // The first sample of a plateau: the one before differs.
    if (i == 0 || serie[i - 1].y == serie[i].y)
        return false;
    const auto apres = Voisin(serie, i, 1);
    return apres && signe * (serie[i].y - serie[i - 1].y) > 0 &&
           signe * (serie[i].y - serie[*apres].y) > 0;
}

// Where the rest line is crossed between i - 1 and i, the sample nearer it.
std::optional<size_t> Traversee(std::span<const PointSerie> serie, size_t i, bool montante) {
    if (i == 0)
        return std::nullopt;
    const double a = serie[i - 1].y, b = serie[i].y;
    const bool monte = a < 0 && b >= 0, descend = a > 0 && b <= 0;
    if (!(monte || (descend && !montante)))
        return std::nullopt;
    return std::abs(a) < std::abs(b) ? i - 1 : i;
}

std::optional<size_t> Repere_(std::span<const PointSerie> serie, size_t i, Repere repere) {
    switch (repere) {
    case Repere::Maximum:
        return EstExtremum(serie, i, 1) ? std::optional(i) : std::nullopt;
    case Repere::Minimum:
        return EstExtremum(serie, i, -1) ? std::optional(i) : std::nullopt;
    case Repere::Montee:
        return Traversee(serie, i, true);
    case Repere::Passage:
        break;
    }
    return Traversee(serie, i, false);
}

} // namespace

std::optional<size_t> ProchainRepere(std::span<const PointSerie> serie, double depuis, int sens,
                                     Repere repere) {
    const auto auDela = [&](size_t i) {
        return sens > 0 ? serie[i].x > depuis : serie[i].x < depuis;
    };
    const auto n = static_cast<std::ptrdiff_t>(serie.size());
    for (std::ptrdiff_t k = 0; k < n; ++k) {
        const auto i = static_cast<size_t>(sens > 0 ? k : n - 1 - k);
        // A crossing may land on the sample before i: it must still lie beyond.
        if (const auto trouve = Repere_(serie, i, repere); trouve && auDela(*trouve))
            return trouve;
    }
    return std::nullopt;
}

std::optional<size_t> EchantillonProche(std::span<const PointSerie> serie, double x,
                                        double portee) {
    const auto apres = std::lower_bound(serie.begin(), serie.end(), x,
                                        [](const PointSerie& p, double v) { return p.x < v; });
    std::optional<size_t> proche;
    double ecart = portee;
    for (auto it : {apres - (apres != serie.begin() ? 1 : 0), apres}) {
        if (it == serie.end())
            continue;
        if (const double e = std::abs(it->x - x); e <= ecart) {
            ecart = e;
            proche = static_cast<size_t>(it - serie.begin());
        }
    }
    return proche;
}

} // namespace sim
