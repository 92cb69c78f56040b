// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QWidget>

namespace kit {

// A finger covers more than a scroll bar's arrow or a radio button drawn on a phone: each
// control takes a touch within a finger's reach of it (a touch area of at least
// TailleDip x TailleDip around what is drawn), the nearest one where two reach, and keeps
// the finger to its release, so that a drag begun beside a thumb moves the thumb. A mouse
// is left as it is.
class CiblesDuDoigt : public QObject {
public:
    static constexpr double TailleDip = 44; // Apple's and Google's guidance, in CSS pixels

    using QObject::QObject;

    // The point where a touch at `point` (in the window's coordinates) goes: the nearest
    // point of the nearest control that reaches it, or `point` itself.
    static QPointF Cible(QWidget* fenetre, QPointF point);

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    QPointer<QWidget> cible_; // while a finger is down beside it
    QPointF decalage_;        // from the finger to where the control takes it
    bool renvoi_ = false;
};

// Once the application exists: touches reach their controls everywhere in it.
void ActiveCiblesDuDoigt();

} // namespace kit
