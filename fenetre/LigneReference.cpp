// SPDX-License-Identifier: GPL-3.0-or-later
#include "fenetre/LigneReference.h"

#include "mesure/Mesureur.h"
#include "sim/Etat.h"

#include <QCoreApplication>
#include <QPainter>

#include <cmath>
#include <utility>

namespace fenetre {
namespace {

constexpr int CoteGrip = 12;  // pixels at zoom 1
constexpr int MargeTexte = 4; // between the text and the grip, and above the line
const QColor Trait(64, 64, 64);

} // namespace

// The base is handed SuitLaVue as its callback. The line starts hidden and registers itself as an
// overlay of the view, so the view asks it for Zone and Peint instead of the line being drawn into
// the view's picture.
LigneReference::LigneReference(kit::SurfaceDessin& vue)
    : view::PoigneeVerticale(vue, [this] { SuitLaVue(); }) {
    setObjectName(QStringLiteral("LigneReference"));
    setAccessibleName(tr("Ligne de référence"));
    setCursor(Qt::SizeVerCursor);
    hide();
    vue_.AjouteSurcouche(this);
}

// SuitLaVue must run after the visibility changes: Zone is empty once hidden, so hiding declares
// an empty zone and the view repaints where the line was.
void LigneReference::Montre(bool montree) {
    setVisible(montree);
    SuitLaVue();
}

QString LigneReference::Texte() const {
    return tr("y = %1 cm").arg(mesure::Nombre(position_));
}

QString LigneReference::TexteValeur() const {
    return QCoreApplication::translate("Accessibilite", "%1 centimètres")
        .arg(mesure::Nombre(position_));
}

// The model ordinate is OrdonneeRepos minus position_, the same offset the readout shows; x is
// irrelevant and only the rounded y is used.
int LigneReference::LigneY() const {
    return static_cast<int>(std::lround(vue_.VersWidget(0, sim::OrdonneeRepos - position_).y()));
}

// A square of side CoteGrip times zoom, flush with the view's right edge and centred on the line.
// At width 800 and zoom 1 it is x 787, y LigneY − 6, 12 by 12.
QRect LigneReference::Poignee() const {
    const int cote = static_cast<int>(std::lround(CoteGrip * vue_.echelle().zoom));
    return {vue_.width() - 1 - cote, LigneY() - cote / 2, cote, cote};
}

QRect LigneReference::Cadre() const {
    const double zoom = vue_.echelle().zoom;
    const int marge = static_cast<int>(std::lround(MargeTexte * zoom));
    const QSize taille = QFontMetrics(vue_.font()).size(0, Texte()) + QSize(2 * marge, 0);
    // Above the line, or below it near the top of the view.
    const int haut = LigneY() - marge - taille.height() < 1 ? LigneY() + marge
                                                            : LigneY() - marge - taille.height();
    return {Poignee().left() - marge - taille.width(), haut, taille.width(), taille.height()};
}

// The union of a 3-pixel band around the line, the grip and the text box, clipped to the view less
// its 1-pixel border.
QRect LigneReference::Zone() const {
    if (isHidden())
        return {};
    const QRect trait(1, LigneY() - 1, vue_.width() - 2, 3);
    return (trait | Poignee() | Cadre()) & vue_.rect().adjusted(1, 1, -1, -1);
}

void LigneReference::SuitLaVue() {
    setGeometry(Poignee());
    // The old and new zones both go to the view, so it repaints where the line left as well as
    // where it now is.
    const QRect avant = std::exchange(zone_, Zone());
    vue_.SurcoucheModifiee(avant, zone_);
}

void LigneReference::Peint(QPainter& p) const {
    if (isHidden())
        return;
    const int y = LigneY();
    const QRect grip = Poignee();
    // Never thinner than one pixel: at zoom 0.4, lround gives 0 and max brings it back to 1.
    const int epaisseur = std::max(1, static_cast<int>(std::lround(vue_.echelle().zoom)));
    p.setPen(QPen(Trait, epaisseur, Qt::DashLine, Qt::FlatCap));
    p.drawLine(1, y, grip.left() - 1, y);
    // The grip: a triangle pointing at the line from the view's right edge.
    p.setPen(Qt::NoPen);
    p.setBrush(Trait);
    const QPoint pointe(grip.left(), y);
    // The tip sits at the grip's left at the line's height, and the base is the grip's right side.
    p.drawPolygon(QPolygon({pointe, grip.topRight(), grip.bottomRight()}));
    const QRect cadre = Cadre();
    // The text box is filled with translucent white (alpha 200) so the text stays readable over
    // the wave.
    p.fillRect(cadre, QColor(255, 255, 255, 200));
    p.setPen(Trait);
    p.setFont(vue_.font());
    p.drawText(cadre, Qt::AlignCenter, Texte());
}

} // namespace fenetre
