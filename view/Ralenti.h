// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "kit/SurfaceDessin.h"

#include <QPointer>
#include <QString>

#include <optional>

namespace view {

// "× 1/4" in the top right corner of the string view while the simulation runs slower than
// the wall clock, and "Tirage 4821" before it while a lesson's values are drawn: drawn over
// the surface, never into its picture (but into the window's, where a teacher reads it).
class IndicateurRalenti : public kit::Surcouche {
public:
    explicit IndicateurRalenti(kit::SurfaceDessin& surface);
    ~IndicateurRalenti() override;
    IndicateurRalenti(const IndicateurRalenti&) = delete;
    IndicateurRalenti& operator=(const IndicateurRalenti&) = delete;

    void Montre(int diviseur); // 1: nothing shown
    void MontreTirage(std::optional<int> tirage);
    QString Texte() const; // empty at 1 without a draw
    QRect Zone() const override;
    void Peint(QPainter& p) const override;

private:
    kit::SurfaceDessin& surface_;
    QPointer<kit::SurfaceDessin> vivante_; // the surface may go first, with the window
    int diviseur_ = 1;
    std::optional<int> tirage_;
};

} // namespace view
