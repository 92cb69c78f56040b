// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/Doigt.h"

#include "kit/Controles.h"

#include <QAccessible>
#include <QApplication>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <limits>

namespace kit {
namespace {

// What a finger acts on: what a screen reader calls a control, and the pictures that take a
// click (a sensor's box, which a screen reader hears with its name).
bool EstUnControle(QWidget* w) {
    if (!w->isVisible() || !w->isEnabled())
        return false;
    if (auto* etiquette = qobject_cast<Etiquette*>(w); etiquette && etiquette->EstCliquable())
        return true;
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(w);
    if (interface == nullptr || interface->state().invisible)
        return false;
    switch (interface->role()) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ScrollBar:
    case QAccessible::Slider:
        return true;
    default:
        return false;
    }
}

double Distance(const QRectF& r, QPointF p) {
    const double dx = std::max({r.left() - p.x(), 0.0, p.x() - r.right()});
    const double dy = std::max({r.top() - p.y(), 0.0, p.y() - r.bottom()});
    return std::hypot(dx, dy);
}

// The drawn rectangle grown all round, as a finger is round, by what its narrower side
// lacks of TailleDip: a scroll bar's arrows at its ends are as easy to reach as its sides.
QRectF Zone(const QRectF& r) {
    const double marge =
        std::max(0.0, (CiblesDuDoigt::TailleDip - std::min(r.width(), r.height())) / 2);
    return r.adjusted(-marge, -marge, marge, marge);
}

bool DuDoigt(const QMouseEvent& e) {
    return e.pointingDevice() &&
           e.pointingDevice()->type() == QInputDevice::DeviceType::TouchScreen;
}

} // namespace

QPointF CiblesDuDoigt::Cible(QWidget* fenetre, QPointF point) {
    QWidget* touche = fenetre->childAt(point.toPoint());
    if (touche != nullptr && EstUnControle(touche))
        return point;
    QWidget* plusProche = nullptr;
    double meilleure = std::numeric_limits<double>::max();
    QRectF rectangle;
    for (QWidget* w : fenetre->findChildren<QWidget*>()) {
        if (w->window() != fenetre || !EstUnControle(w))
            continue;
        const QRectF r(w->mapTo(fenetre, QPointF(0, 0)), QSizeF(w->size()));
        const double d = Distance(r, point);
        if (Zone(r).contains(point) && d < meilleure) {
            meilleure = d;
            plusProche = w;
            rectangle = r;
        }
    }
    if (plusProche == nullptr)
        return point;
    // Its nearest pixel, which the control itself takes.
    const QRect pixels = rectangle.toRect();
    return QPointF(
        std::clamp(std::floor(point.x()), double(pixels.left()), double(pixels.right())),
        std::clamp(std::floor(point.y()), double(pixels.top()), double(pixels.bottom())));
}

// Qt gives a finger to the widget under it, as mouse events made from the touch; those
// are the ones taken here, from the press to the release.
bool CiblesDuDoigt::eventFilter(QObject* objet, QEvent* evenement) {
    const QEvent::Type type = evenement->type();
    if (renvoi_ || !objet->isWidgetType() ||
        (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick &&
         type != QEvent::MouseMove && type != QEvent::MouseButtonRelease))
        return false;
    const auto& souris = static_cast<const QMouseEvent&>(*evenement);
    if (!DuDoigt(souris))
        return false;
    auto* touche = static_cast<QWidget*>(objet);
    QWidget* fenetre = touche->window();
    const QPointF point = touche->mapTo(fenetre, souris.position());
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
        const QPointF cible = Cible(fenetre, point);
        cible_ = cible == point ? nullptr : fenetre->childAt(cible.toPoint());
        decalage_ = cible - point;
    }
    if (cible_ == nullptr || cible_->window() != fenetre)
        return false;
    QWidget* cible = cible_;
    if (type == QEvent::MouseButtonRelease)
        cible_ = nullptr;
    const QPointF ici = cible->mapFrom(fenetre, point + decalage_);
    QMouseEvent deplace(type, ici, ici, souris.globalPosition() + decalage_, souris.button(),
                        souris.buttons(), souris.modifiers(), souris.pointingDevice());
    deplace.setTimestamp(souris.timestamp());
    renvoi_ = true;
    QCoreApplication::sendEvent(cible, &deplace);
    renvoi_ = false;
    return true;
}

void ActiveCiblesDuDoigt() {
    qApp->installEventFilter(new CiblesDuDoigt(qApp));
}

} // namespace kit
