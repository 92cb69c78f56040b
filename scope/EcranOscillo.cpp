// SPDX-License-Identifier: GPL-3.0-or-later
#include "scope/EcranOscillo.h"

#include "view/Quadrillage.h"

namespace scope {

EcranOscillo::EcranOscillo(kit::SurfaceDessin& oscillo, QWidget& cache,
                           std::function<void(int)> regleBase,
                           std::function<void()> desactiveCapteurs)
    : oscillo_(oscillo), cache_(cache), regleBase_(std::move(regleBase)),
      desactiveCapteurs_(std::move(desactiveCapteurs)) {}

void EcranOscillo::QuadrilleOscillo() {
    view::DessineQuadrillage(oscillo_, 10, 10);
    // The hook is empty until DessineSurQuadrillage sets it, and calling an empty std::function
    // would throw bad_function_call.
    if (surQuadrillage_)
        surQuadrillage_();
}

void EcranOscillo::Vide() {
    oscillo_.Efface();
    QuadrilleOscillo();
}

void EcranOscillo::ChoisitBase(int index) {
    regleBase_(index);
    // The base is set before clearing, so no segment drawn at the former base stays on the screen.
    Vide();
}

void EcranOscillo::Revele() {
    cache_.hide();
    Vide();
}

void EcranOscillo::Couvre() {
    cache_.show();
    // Covering leaves the screen as drawn; only uncovering clears it.
    desactiveCapteurs_();
}

} // namespace scope
