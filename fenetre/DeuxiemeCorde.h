// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QScrollBar;

namespace fenetre {

// The junction's bar on the string view, 57 twips wide as a sensor's, stands centred on the
// knot: its left edge this far (cm) before it.
inline constexpr float DemiLargeurJonction = 0.05f;

// The second string's panel, from the string view's menu: whether a second string is tied
// on, where (its bar in twelfths of a cm, as the string's points), and its wave speed, on a
// bar of the same range and steps as the first's ("Celerite2", bound by the main window as
// every setting's bar). It covers nothing of the main window until asked for.
class DeuxiemeCorde : public QDialog {
    Q_OBJECT
public:
    explicit DeuxiemeCorde(QWidget* parent);

    QCheckBox* active;
    QScrollBar* jonction; // 24 .. 144: 2 .. 12 cm
    QLabel* valeurJonction;
    QScrollBar* celerite2;
    QLabel* valeurCelerite2;
};

} // namespace fenetre
