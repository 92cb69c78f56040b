// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sim/Simulation.h"

#include <QAccessible>
#include <QObject>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>

namespace fenetre {

// The simulation told in words, for a student who does not see the screen: its whole state
// in one sentence, asked for, and the few events that student must not miss, said as they
// happen and never more: the wave reaching a sensor, a pulse leaving the string, the sweep
// starting again on the oscilloscope the keyboard is on. No commentary of the motion.
class Recit : public QObject {
    Q_OBJECT
public:
    Recit(const sim::Simulation& simulation, const QWidget& oscillo,
          std::function<void(const QString&)> dit, QObject* parent);

    QString Etat() const;
    // After each tick; heard only by whoever has a screen reader on.
    void Suit();
    // Whether one is, and how it is told (tests replace them).
    std::function<bool()> lecteurActif;
    std::function<void(const QString&)> annonce;

private:
    // The setting's words, its value in %1, or those that say it hidden.
    QString Reglage(sim::Reglage r, const QString& valeur, const QString& cache) const;
    QString Capteurs() const;

    const sim::Simulation& simulation_;
    const QWidget& oscillo_;
    std::array<bool, 3> atteint_{}; // by sensor number: the wave has reached it
    bool enMouvement_ = false;
    float balayage_ = 0;
    int32_t tempsMs_ = 0;
};

} // namespace fenetre
