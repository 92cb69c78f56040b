// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "kit/SurfaceDessin.h"
#include <QWidget>

#include <functional>

namespace scope {

// The oscilloscope screen, its graticule, its time base and its cover.
class EcranOscillo {
public:
    // regleBase sets the simulation's time base of an option; desactiveCapteurs switches
    // the sensors off when the screen is covered.
    EcranOscillo(kit::SurfaceDessin& oscillo, QWidget& cache, std::function<void(int)> regleBase,
                 std::function<void()> desactiveCapteurs);

    void QuadrilleOscillo();
    // Cleared to its graticule, and what is drawn on it (the kept traces) drawn again.
    void Vide();
    void DessineSurQuadrillage(std::function<void()> dessin) {
        surQuadrillage_ = std::move(dessin);
    }
    void ChoisitBase(int index); // the screen cleared
    void Revele();
    void Couvre();

    kit::SurfaceDessin& Surface() { return oscillo_; }

private:
    kit::SurfaceDessin& oscillo_;
    QWidget& cache_;
    std::function<void(int)> regleBase_;
    std::function<void()> desactiveCapteurs_;
    std::function<void()> surQuadrillage_;
};

} // namespace scope
