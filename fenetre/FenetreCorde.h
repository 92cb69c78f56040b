// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fenetre/Actions.h"
#include "fenetre/DeuxiemeCorde.h"
#include "fenetre/LigneReference.h"
#include "fenetre/Recit.h"
#include "fenetre/Reponses.h"
#include "mesure/OutilsLecon.h"
#include "scope/EcranOscillo.h"
#include "scope/Traces.h"
#include "sim/Simulation.h"
#include "view/Capteurs.h"
#include "view/Poignee.h"
#include "view/Ralenti.h"
#include "view/VueCorde.h"

#include <QAction>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QLabel;
class QScrollBar;
namespace kit {
class SurfaceDessin;
}

namespace fenetre {

// The main window: builds its controls from the layout, owns the simulation and the timer,
// binds every control to the simulation, shows what it holds and runs the tick in its fixed
// order.
class FenetreCorde : public QWidget {
    Q_OBJECT
public:
    explicit FenetreCorde(sim::HorlogeMurale horloge, QWidget* parent = nullptr);
    ~FenetreCorde() override;

    // One tick: clock step (while the timer runs), model, frame, then each active sensor.
    void Timer1_Timer();
    void AfficheCapteur(int16_t n);

    const sim::EtatSimulation& Etat() const { return simulation_.Etat(); }
    const sim::Simulation& Simulation() const { return simulation_; }
    QTimer& Timer1() { return timer1_; }
    view::VueCorde& Vue() { return *vue_; }
    scope::Traces& Traces() { return *traces_; }
    mesure::OutilsLecon& Outils() { return *outils_; }
    const view::IndicateurRalenti& Ralenti() const { return *ralenti_; }
    view::PoigneeVibreur& Poignee() { return *poignee_; }
    LigneReference& Reference() { return *reference_; }
    Recit& LeRecit() { return *recit_; }

    // The window's settings as a lesson, and a lesson applied as if each control had been
    // moved by hand, the clock from zero. An opened lesson keeps its title and comment.
    sim::Lecon Lecon() const;
    void AppliqueLecon(const sim::Lecon& lecon);
    void Reinitialise() { AppliqueLecon(sim::Lecon{}); }
    // The draw the next lesson with ranges takes, rather than one of its own or a new one:
    // the teacher looks at a student's wave.
    void DemandeTirage(int tirage) { tirageDemande_ = tirage; }
    Reponses& LesReponses() { return *reponses_; }
    DeuxiemeCorde& PanneauDeuxiemeCorde() { return *deuxieme_; }
    // Reads, checks and applies the file, or says why not and leaves the lesson as it is;
    // an empty string is a success.
    QString OuvreLecon(const QString& chemin);
    QString EnregistreLecon(const QString& chemin);
    // Where the lesson dialogs would ask a person (the answer continues in `suite`), and
    // where a refusal is told.
    std::function<void(bool ouvrir, mesure::SuiteOuverture suite)> demandeLecon;
    std::function<void(const QString& message)> signaleLecon;
    const sim::HistoriqueVibreur& Main() const { return simulation_.Main(); }

protected:
    // Space plays or pauses, P steps; a focused control that uses the key keeps it. F11
    // goes to full screen and back; Escape leaves it.
    void keyPressEvent(QKeyEvent* evenement) override;
    // The Menu key or Shift+F10 on a control without a menu of its own: the menu of the
    // screen beside it (the oscilloscope's for the right column, else the string view's).
    void contextMenuEvent(QContextMenuEvent* evenement) override;

private:
    void Charge();
    void Connecte();
    void ConnecteBarres();

    void Pause();
    void Lecture();
    void PasAPas();
    void ChoisitMode(sim::Mode mode);
    void LanceImpulsion(sim::FormeImpulsion forme);
    void ChoisitExtremite(sim::TypeExtremite extremite);
    void DecritExtremites();

    // What the simulation holds, shown by the controls, without their handlers.
    void MontreMarche();
    void MontreMode();
    void MontreReglages();
    void MontreValeur(sim::Reglage r); // its label, if it has one
    void MontreExtremite();
    void MontreJonction();
    void PlaceJonction(); // as the second string's panel holds it
    void MontreOscilloscope();
    void MontreBaseDeTemps();
    void CacheAnimation();
    void MontreAnimation();

    // Slow motion: the simulation runs at 1/diviseur of the wall clock.
    void ChoisitRalenti(int diviseur);
    void ConnecteLecons();
    void ConnecteActions();
    std::function<void()> Gestionnaire(Commande commande);
    void MontreReference(bool montree);

    // The block moved by hand: the string carries the motion from now on.
    void PrendLeVibreur();
    void LacheLeVibreur(); // back to rest at once, the motion forgotten

    sim::Simulation simulation_;
    sim::EtatSimulation& etat_; // the simulation's, which the views draw
    QTimer timer1_;             // a child, so that it is found by its name like every other control

    kit::SurfaceDessin* animation_ = nullptr;
    QWidget* vibrationPeriodique_ = nullptr;
    std::unique_ptr<view::VueCorde> vue_;
    std::unique_ptr<view::Capteurs> capteurs_;
    std::unique_ptr<scope::EcranOscillo> ecran_;
    std::unique_ptr<scope::Traces> traces_;
    mesure::OutilsLecon* outils_ = nullptr; // a child
    std::unique_ptr<view::IndicateurRalenti> ralenti_;
    view::PoigneeVibreur* poignee_ = nullptr; // a child of the string view
    LigneReference* reference_ = nullptr;     // a child of the string view
    QAction* montreReference_ = nullptr;
    bool referencePlacee_ = false;
    std::string titre_, commentaire_;   // of the lesson opened last
    Reponses* reponses_ = nullptr;      // a child
    DeuxiemeCorde* deuxieme_ = nullptr; // a child
    Recit* recit_ = nullptr;            // a child
    QAction* repondre_ = nullptr;       // in the menus while a lesson hides values
    std::optional<int> tirageDemande_;
    QAction* vitesseReelle_ = nullptr; // × 1 among the slow motion's entries
};

} // namespace fenetre
