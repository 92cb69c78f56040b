// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/Poignee.h"

#include "sim/Etat.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace view {
namespace {

// SuitLaVue and ZonePrise both use this column, so the widget and its grip line up with the block
// the view draws.
constexpr double GaucheBloc = -1, DroiteBloc = 0; // cm, as the view draws it
constexpr double DemiHauteurBloc = 0.1;           // view units
// Scaled by the zoom and rounded: 4 pixels at zoom 1, 6 at zoom 1.5.
constexpr int Tolerance = 4;                      // pixels around the block, at zoom 1

} // namespace

PoigneeVerticale::PoigneeVerticale(kit::SurfaceDessin& vue, std::function<void()> deplace)
    : QWidget(&vue), vue_(vue), deplace_(std::move(deplace)) {
    // Tab reaches it; a press away from its grip is the view's, focus included.
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_NoSystemBackground);
    // Hover moves it does not use go on to the view's readout.
    setMouseTracking(true);
    // Filtering the view's events lets the handle place itself again on each resize; the filter
    // returns false, so the view still receives every event.
    vue_.installEventFilter(this);
}

bool PoigneeVerticale::eventFilter(QObject* objet, QEvent* evenement) {
    if (objet == &vue_ && evenement->type() == QEvent::Resize)
        SuitLaVue();
    return false;
}

PoigneeVibreur::PoigneeVibreur(kit::SurfaceDessin& vue, std::function<double()> elongationAffichee,
                               std::function<void()> deplace)
    : PoigneeVerticale(vue, std::move(deplace)),
      elongationAffichee_(std::move(elongationAffichee)) {
    setObjectName(QStringLiteral("Vibreur"));
    setAccessibleName(tr("Vibreur"));
    SuitLaVue();
}

void PoigneeVibreur::SuitLaVue() {
    // The widget covers the block's whole column, from the top of the view to twice the rest
    // ordinate, clipped to the view inset by one pixel on each side.
    const QPointF haut = vue_.VersWidget(GaucheBloc, 0);
    const QPointF bas = vue_.VersWidget(DroiteBloc, 2 * sim::OrdonneeRepos);
    setGeometry(QRectF(haut, bas).toAlignedRect() & vue_.rect().adjusted(1, 1, -1, -1));
}

QRect PoigneeVibreur::ZonePrise() const {
    // The grip follows the block as drawn: its span of OrdonneeRepos ± DemiHauteurBloc, raised by
    // the displayed elongation, is turned into widget coordinates, shifted by −pos() into this
    // widget's own, then widened by the zoom-scaled margin.
    const double e = elongationAffichee_();
    const QPointF a = vue_.VersWidget(GaucheBloc, sim::OrdonneeRepos - DemiHauteurBloc - e);
    const QPointF b = vue_.VersWidget(DroiteBloc, sim::OrdonneeRepos + DemiHauteurBloc - e);
    const int marge = static_cast<int>(std::lround(Tolerance * vue_.echelle().zoom));
    return QRectF(a, b).toAlignedRect().translated(-pos()).adjusted(-marge, -marge, marge, marge);
}

double PoigneeVerticale::HauteurSous(QPointF position) const {
    // View y grows downward, so a point above the rest ordinate gives a positive height in cm.
    return sim::OrdonneeRepos - vue_.VersUnites(mapTo(&vue_, position)).y();
}

void PoigneeVerticale::Place(double cm) {
    // Clamped before the callback, so deplace_ and the screen reader only see values within
    // ±Limite; Up from 3.35 by 0.1 gives 3.4.
    position_ = std::clamp(cm, -Limite, Limite);
    deplace_();
    update();
    QAccessibleValueChangeEvent changement(this, position_);
    QAccessible::updateAccessibility(&changement);
}

QString PoigneeVerticale::TexteValeur() const {
    return QCoreApplication::translate("Accessibilite", "%1 centimètres")
        .arg(QLocale().toString(position_, 'f', 1));
}

void PoigneeVerticale::mousePressEvent(QMouseEvent* evenement) {
    // Anywhere else in the column, the press belongs to the view beneath.
    if (evenement->button() != Qt::LeftButton ||
        !ZonePrise().contains(evenement->position().toPoint())) {
        // An ignored press goes on to the parent, the string view, which then handles it as its
        // own.
        evenement->ignore();
        return;
    }
    // tenu_ records a drag that began on the grip; moves and releases without it are ignored and
    // go on to the view.
    tenu_ = true;
    setFocus(Qt::MouseFocusReason);
    setCursor(Qt::ClosedHandCursor);
    Place(HauteurSous(evenement->position()));
}

void PoigneeVerticale::mouseMoveEvent(QMouseEvent* evenement) {
    if (!tenu_) {
        evenement->ignore();
        return;
    }
    Place(HauteurSous(evenement->position()));
}

void PoigneeVerticale::mouseReleaseEvent(QMouseEvent* evenement) {
    if (!tenu_) {
        evenement->ignore();
        return;
    }
    tenu_ = false;
    unsetCursor();
}

void PoigneeVerticale::keyPressEvent(QKeyEvent* evenement) {
    const double pas = evenement->modifiers() & Qt::ShiftModifier ? GrandPasClavier : PasClavier;
    switch (evenement->key()) {
    case Qt::Key_Up:
        Place(position_ + pas);
        break;
    case Qt::Key_Down:
        Place(position_ - pas);
        break;
    case Qt::Key_Home:
        Place(0);
        break;
    default:
        // Other keys go to the base handler and return without the accept below; only Up, Down and
        // Home are accepted here.
        QWidget::keyPressEvent(evenement);
        return;
    }
    evenement->accept();
}

// Nothing of its own but the keyboard's frame around its grip.
void PoigneeVerticale::paintEvent(QPaintEvent*) {
    if (!hasFocus())
        return;
    QPainter p(this);
    p.setPen(QPen(Qt::black, 1, Qt::DotLine));
    // The frame is clipped to the widget, since the grip with its margin can reach past the
    // column's edges.
    p.drawRect(ZonePrise().adjusted(0, 0, -1, -1) & rect().adjusted(0, 0, -1, -1));
}

void PoigneeVerticale::focusInEvent(QFocusEvent* evenement) {
    // Repainting on each focus change shows or hides the dotted frame.
    update();
    QWidget::focusInEvent(evenement);
}

void PoigneeVerticale::focusOutEvent(QFocusEvent* evenement) {
    update();
    QWidget::focusOutEvent(evenement);
}

} // namespace view
