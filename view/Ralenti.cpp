// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/Ralenti.h"

#include <QCoreApplication>
#include <QPainter>
#include <QStringList>

#include <cmath>

namespace view {

IndicateurRalenti::IndicateurRalenti(kit::SurfaceDessin& surface)
    : surface_(surface), vivante_(&surface) {
    // Registered as an overlay on construction; the destructor removes it only while vivante_
    // still points at the surface.
    surface_.AjouteSurcouche(this);
}

IndicateurRalenti::~IndicateurRalenti() {
    if (vivante_)
        vivante_->RetireSurcouche(this);
}

void IndicateurRalenti::Montre(int diviseur) {
    // Both the old and the new zone are passed, since the text's width changes with it and the
    // surface must repaint where the box was as well as where it is.
    const QRect avant = Zone();
    diviseur_ = diviseur;
    surface_.SurcoucheModifiee(avant, Zone());
}

void IndicateurRalenti::MontreTirage(std::optional<int> tirage) {
    const QRect avant = Zone();
    tirage_ = tirage;
    surface_.SurcoucheModifiee(avant, Zone());
}

QString IndicateurRalenti::Texte() const {
    QStringList mots;
    if (tirage_)
        mots << QCoreApplication::translate("view::IndicateurRalenti", "Tirage %1").arg(*tirage_);
    if (diviseur_ != 1)
        mots << QStringLiteral("× 1/%1").arg(diviseur_);
    return mots.join(QStringLiteral(" · "));
}

QRect IndicateurRalenti::Zone() const {
    const QString texte = Texte();
    if (texte.isEmpty())
        return {};
    const double zoom = surface_.echelle().zoom;
    // The margin, 6 pixels at zoom 1, pads the text inside the box and also separates the box from
    // the surface's top and right edges, one pixel further in.
    const int marge = static_cast<int>(std::lround(6 * zoom));
    const QSize taille = QFontMetrics(surface_.font()).size(0, texte) + QSize(2, 1) * marge;
    return {QPoint(surface_.width() - 1 - marge - taille.width(), 1 + marge), taille};
}

void IndicateurRalenti::Peint(QPainter& p) const {
    const QRect zone = Zone();
    if (zone.isEmpty())
        return;
    p.setPen(QColor(60, 60, 60));
    p.setBrush(QColor(255, 255, 255, 235));
    p.drawRect(zone.adjusted(0, 0, -1, -1));
    p.setFont(surface_.font());
    p.drawText(zone, Qt::AlignCenter, Texte());
}

} // namespace view
