// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/Capteurs.h"

#include "sim/Excitation.h"
#include "sim/ModeleOnde.h"

#include <algorithm>
#include <limits>

namespace view {
namespace {

// The square is centred on the bar, and sits on the string point under its centre.
constexpr double DemiLargeurTemoin = 0.16;
// The square's top sits this far above the string point it rides on, as its half width centres it
// on the sensor's abscissa; AfficheCapteur subtracts both before moving it.
constexpr double DemiHauteurTemoin = 0.1;

} // namespace

Capteurs::Capteurs(sim::Simulation& simulation, std::array<ControlesCapteur, 3> controles,
                   std::function<void()> afficheCorde)
    : simulation_(simulation), etat_(simulation.Etat()), controles_(controles),
      afficheCorde_(std::move(afficheCorde)) {
    // Only sensors 1 and 2 exist, so entry 0 of controles_ is never read. Each starts in the
    // simulation at its bar's current left edge, so the two agree before anything is shown.
    for (int n : {1, 2})
        simulation_.PlaceCapteur(n, controles_[n].barre->Gauche());
}

void Capteurs::Active(int n) {
    // The simulation is told first because Montre reads CapteurActif to choose what is visible;
    // the other order would hide the bar just activated.
    simulation_.ActiveCapteur(n, true);
    Montre(n);
    // The first trace segment starts from where the point is now.
    etat_.DerniereValeurCapteur[n] =
        sim::OrdonneePoint(etat_, sim::IndicePoint(controles_[n].barre->Gauche()));
}

void Capteurs::Desactive(int n) {
    simulation_.ActiveCapteur(n, false);
    Montre(n);
}

void Capteurs::Montre(int n) {
    const ControlesCapteur& c = controles_[n];
    const bool actif = simulation_.CapteurActif(n);
    c.barre->setVisible(actif);
    c.temoin->setVisible(actif);
    c.active->setVisible(!actif);
    if (!actif)
        return;
    const auto place = static_cast<float>(simulation_.PositionCapteur(n));
    // The bar moves only when the simulation's place differs from its own; the square then follows
    // the bar's left edge.
    if (c.barre->Gauche() != place)
        c.barre->Deplace(place); // as the hand moves it
    c.temoin->PlaceGauche(c.barre->Gauche());
}

void Capteurs::Bascule(int n) {
    if (EstActif(n))
        Desactive(n);
    else
        Active(n);
}

void Capteurs::SurvolAnimation(QWidget* controle, float x, float /*y*/) {
    auto* marqueur = qobject_cast<kit::Marqueur*>(controle);
    // Negative abscissae and widgets that are not markers are ignored. x is capped at AbscisseMax,
    // so with an end no marker passes the string's length.
    if (x < 0 || marqueur == nullptr)
        return;
    marqueur->Place(std::min(x, AbscisseMax()), 0);
    // Only a sensor's own bar updates the simulation's place; another marker is moved but not
    // recorded. The string is redrawn for every accepted move.
    for (int n : {1, 2})
        if (marqueur == controles_[n].barre)
            simulation_.PlaceCapteur(n, marqueur->Gauche());
    afficheCorde_();
}

float Capteurs::AbscisseMax() const {
    // SansFin has no end, so float's maximum makes every min and Borne against it leave the value
    // unchanged.
    return etat_.Extremite == sim::SansFin ? std::numeric_limits<float>::max()
                                           : static_cast<float>(sim::LongueurCorde);
}

void Capteurs::RespecteExtremite() {
    for (int n : {1, 2}) {
        controles_[n].barre->Borne(AbscisseMax());
        if (controles_[n].barre->Gauche() > AbscisseMax())
            controles_[n].barre->PlaceGauche(AbscisseMax()); // where the simulation put it
    }
}

// The reading point is the bar's left edge shifted by sim::DecalageCapteur; its abscissa and the
// ordinate of the point IndicePoint maps it to are stored in the shared state before the square
// follows them.
void Capteurs::AfficheCapteur(int16_t n) {
    const ControlesCapteur& c = controles_[n];
    etat_.AbscisseCapteur[n] = c.barre->Gauche() + sim::DecalageCapteur;
    const int j = sim::IndicePoint(etat_.AbscisseCapteur[n]);
    etat_.OrdonneeCapteur[n] = sim::OrdonneePoint(etat_, j);
    c.temoin->Suit(static_cast<float>(etat_.AbscisseCapteur[n] - DemiLargeurTemoin),
                   static_cast<float>(etat_.OrdonneeCapteur[n] - DemiHauteurTemoin));
}

} // namespace view
