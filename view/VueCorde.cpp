// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/VueCorde.h"

#include "sim/Horloge.h"
#include "sim/ModeleOnde.h"
#include "view/Quadrillage.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

namespace view {
namespace {

const QColor CouleurCorde(127, 127, 127);
const QColor CouleurBloc(200, 200, 200);
// A second string, heavier and slower, looks it: darker and thicker; its knot black.
const QColor CouleurCorde2(70, 70, 70);
constexpr float DerniereAbscisseQuadrillage = 16;

} // namespace

VueCorde::VueCorde(kit::SurfaceDessin& animation, const sim::EtatSimulation& etat)
    : animation_(animation), etat_(etat), marque_(animation) {}

void VueCorde::QuadrilleAnimation() {
    DessineQuadrillage(animation_, 16, DerniereAbscisseQuadrillage);
}

void VueCorde::AfficheVibreur(int16_t drapeau) {
    animation_.LargeurTrait(1);
    // Flag 0 paints a white filled box over the span the block had on the previous frame, 3.4 − p
    // to 3.6 − p cm: with p = −2 that is 5.4 to 5.6. Any other flag draws the block at the current
    // elongation.
    if (drapeau == 0) {
        const double p = etat_.ElongationPrecedente[0];
        animation_.Boite(-1, static_cast<float>(3.4 - p), 0, static_cast<float>(3.6 - p), Qt::white,
                         true);
        return;
    }
    animation_.CouleurAvantPlan(Qt::black);
    animation_.CouleurRemplissage(CouleurBloc);
    const double e = etat_.Elongation[0];
    const float haut = static_cast<float>(3.4 - e);
    const float bas = static_cast<float>(3.6 - e);
    animation_.Boite(-1, haut, 0, bas, Qt::black, true);
    // The same box is drawn twice, filled and then not; the view shows a grey fill inside a black
    // outline.
    animation_.Boite(-1, haut, 0, bas, Qt::black, false);
}

int VueCorde::CalculeSegments() {
    // With an end, the string stops there.
    const int segments =
        etat_.Extremite == sim::SansFin ? sim::DernierPointCalcule : sim::PointExtremite;
    // Segment i joins point i to point i + 1, so Elongation must hold segments + 1 values. Points
    // are 1/12 cm apart and heights are measured down from the rest ordinate.
    for (int i = 0; i < segments; ++i) {
        const double x = i / 12.0;
        segments_[i] = QLineF(static_cast<float>(x),
                              static_cast<float>(sim::OrdonneeRepos - etat_.Elongation[i]),
                              static_cast<float>(x + 1 / 12.0),
                              static_cast<float>(sim::OrdonneeRepos - etat_.Elongation[i + 1]));
    }
    return segments;
}

void VueCorde::DessineCorde(bool enUnePasse) {
    animation_.LargeurTrait(2);
    const int segments = CalculeSegments();
    // Only a positive Jonction splits the string: its point index, rounded and clamped to
    // 0..segments, divides the first part from the darker second one. Otherwise the whole string
    // takes the first colour.
    const int jonction =
        etat_.Jonction > 0
            ? std::clamp(static_cast<int>(std::lround(etat_.Jonction * sim::PointsParCm)), 0,
                         segments)
            : segments;
    // Call by call, each segment is drawn on its own at width 2, coloured by its side of the
    // junction.
    for (int i = 0; i < segments; ++i) {
        if (!enUnePasse)
            animation_.Ligne(segments_[i].x1(), segments_[i].y1(), segments_[i].x2(),
                             segments_[i].y2(), i < jonction ? CouleurCorde : CouleurCorde2);
    }
    const std::span<const QLineF> tous(segments_);
    if (enUnePasse)
        animation_.Lignes(tous.first(static_cast<size_t>(jonction)), CouleurCorde);
    // In one pass, the second part is drawn at width 3 and a black square 0.14 cm wide marks the
    // junction point; the width returns to 2 afterwards.
    if (enUnePasse && jonction < segments) {
        animation_.LargeurTrait(3);
        animation_.Lignes(
            tous.subspan(static_cast<size_t>(jonction), static_cast<size_t>(segments - jonction)),
            CouleurCorde2);
        const auto x = static_cast<float>(jonction) / sim::PointsParCm;
        const auto y = static_cast<float>(sim::OrdonneeRepos - etat_.Elongation[jonction]);
        animation_.Boite(x - 0.07f, y - 0.07f, x + 0.07f, y + 0.07f, Qt::black, true);
        animation_.LargeurTrait(2);
    }
    marque_.Suit(etat_);
}

void VueCorde::AfficheCorde() {
    // The cached background holds the grid and the frozen aspects; it is kept only while it
    // matches the surface's size and pixel ratio, otherwise everything is composed again and
    // saved.
    bool fondValable = false;
    {
        const QImage actuelle = animation_.Image();
        fondValable = fond_.size() == actuelle.size() &&
                      fond_.devicePixelRatio() == actuelle.devicePixelRatio();
    }
    if (!fondValable) {
        animation_.Efface();
        QuadrilleAnimation();
        DessineAspects();
        fond_ = animation_.Image();
    } else if (animation_.Generation() != generationPrecedente_) {
        animation_.Restaure(fond_);
    } else {
        animation_.RestaureZone(fond_, zonePrecedente_);
    }
    // Tracking brackets all this frame draws, the erase box, the string and the block, so the next
    // frame restores just that zone. The erase box comes before the string so a string crossing
    // the block's old place is not wiped out.
    animation_.DebutSuivi();
    AfficheVibreur(0);
    DessineCorde(true);
    AfficheVibreur(1);
    zonePrecedente_ = animation_.FinSuivi();
    generationPrecedente_ = animation_.Generation();
}

void VueCorde::AfficheCordeSansCache() {
    // The same layers in the same order as AfficheCorde, but from a cleared surface each time and
    // with the string drawn segment by segment.
    animation_.Efface();
    QuadrilleAnimation();
    DessineAspects();
    AfficheVibreur(0);
    DessineCorde(false);
    AfficheVibreur(1);
}

void VueCorde::Fige() {
    const int segments = CalculeSegments();
    // Keeps segments + 1 elongations and the segments just computed, with the colour of the slot
    // it fills. Once AspectsMax are kept, prochainAspect_ cycles, so each new one overwrites the
    // oldest.
    AspectFige aspect{sim::TempsLu(etat_),
                      {etat_.Elongation.begin(), etat_.Elongation.begin() + segments + 1},
                      {segments_.begin(), segments_.begin() + segments},
                      kit::AspectsFiges[prochainAspect_]};
    if (aspects_.size() < AspectsMax)
        aspects_.push_back(std::move(aspect));
    else
        aspects_[prochainAspect_] = std::move(aspect);
    prochainAspect_ = (prochainAspect_ + 1) % AspectsMax;
    fond_ = QImage(); // composed again, with it
    DecritAspects();
    // Redrawing rebuilds the background, which now includes the new aspect.
    AfficheCorde();
}

void VueCorde::EffaceAspects() {
    // With nothing to clear, the background and the picture are left as they are.
    if (aspects_.empty())
        return;
    aspects_.clear();
    prochainAspect_ = 0;
    fond_ = QImage();
    DecritAspects();
    AfficheCorde();
}

// What a screen reader says of the view: "Aspect figé 1 : t = 2,35 s", one after the other.
void VueCorde::DecritAspects() {
    QStringList aspects;
    for (size_t n = 0; n < aspects_.size(); ++n)
        aspects << QCoreApplication::translate("VueCorde", "Aspect figé %1 : t = %2 s")
                       .arg(n + 1)
                       .arg(QLocale().toString(aspects_[n].secondes, 'f', 2));
    // Each aspect gives one phrase, joined with " ; "; with none, the description becomes empty.
    animation_.setAccessibleDescription(aspects.join(QStringLiteral(" ; ")));
}

// Over the grid, under the erase box, the string and the block; each labelled with its time
// in the top left corner, in its own colour made darker to be read.
void VueCorde::DessineAspects() {
    animation_.LargeurTrait(2);
    for (size_t n = 0; n < aspects_.size(); ++n) {
        animation_.Lignes(aspects_[n].segments, kit::Couleur(aspects_[n].couleur));
        animation_.CouleurAvantPlan(kit::Couleur(aspects_[n].couleur).darker(150));
        // Each label sits 0.45 units below the one before, the first at 0.1 from the top.
        animation_.PlaceCourant(0.15f, 0.1f + 0.45f * static_cast<float>(n));
        animation_.Imprime(
            QStringLiteral("t = %1 s").arg(QLocale().toString(aspects_[n].secondes, 'f', 2)));
    }
}

} // namespace view
