// SPDX-License-Identifier: GPL-3.0-or-later
#include "fenetre/FenetreCorde.h"

#include "fenetre/FenetreAide.h"

#include "fenetre/Accessibilite.h"
#include "fenetre/Actions.h"
#include "fenetre/Construction.h"
#include "fenetre/Tables.h"
#include "kit/Controles.h"
#include "kit/Couverture.h"
#include "kit/Images.h"
#include "kit/SurfaceDessin.h"
#include "kit/Zoom.h"
#include "sim/Excitation.h"
#include "sim/ModeleOnde.h"
#include "sim/Parametres.h"
#include "view/Regle.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <map>

namespace fenetre {
using namespace kit;
namespace {

// The tick period: 10 ms asks for about a hundred ticks a second. PreciseTimer keeps Qt from
// coarsening that interval.
constexpr int PeriodeTimer1Ms = 10;

} // namespace

FenetreCorde::FenetreCorde(sim::HorlogeMurale horloge, QWidget* parent)
    : QWidget(parent), simulation_(std::move(horloge)), etat_(simulation_.Etat()), timer1_(this) {
    // The widgets are built from DispositionCorde first. Every Trouve call below looks them up by
    // object name, so it would find nothing without this step.
    ConstruitFenetre(this, DispositionCorde);
    setWindowIcon(QIcon(Logo(32)));
    timer1_.setObjectName(QStringLiteral("Timer1"));
    timer1_.setTimerType(Qt::PreciseTimer);
    timer1_.setInterval(PeriodeTimer1Ms);

    animation_ = Trouve<SurfaceDessin>(this, "Animation");
    vue_ = std::make_unique<view::VueCorde>(*animation_, etat_);

    // Index 0 is left empty, so that sensors 1 and 2 index the array directly, as they do
    // everywhere else in this class.
    std::array<view::ControlesCapteur, 3> capteurs{};
    for (int n : {1, 2}) {
        const std::string suffixe = std::to_string(n);
        capteurs[n] = {Trouve<Marqueur>(this, ("Capteur" + suffixe).c_str()),
                       Trouve<Marqueur>(this, ("TemoinCapteur(" + suffixe + ")").c_str()),
                       Trouve<QWidget>(this, ("ActiveCapteur" + suffixe).c_str())};
    }
    // The sensors' callback redraws through vue_, so vue_ must already exist when a sensor moves.
    capteurs_ =
        std::make_unique<view::Capteurs>(simulation_, capteurs, [this] { vue_->AfficheCorde(); });
    // Two callbacks go to the screen. The first passes a new time-base index to the simulation.
    // The second, run when the screen is covered, switches both sensors off.
    ecran_ = std::make_unique<scope::EcranOscillo>(
        *Trouve<SurfaceDessin>(this, "Oscillo"), *Trouve<QWidget>(this, "CacheOscillo"),
        [this](int index) { simulation_.ChoisitBaseDeTemps(index); },
        [this] {
            capteurs_->Desactive(1);
            capteurs_->Desactive(2);
        });
    // traces_ needs both ecran_ and capteurs_, and outils_ below needs traces_. The construction
    // order follows those needs.
    traces_ = std::make_unique<scope::Traces>(*ecran_, etat_, *capteurs_);
    // Clearing the screen restarts the traces from the current simulation time, so a new sweep
    // begins at the left edge.
    connect(&ecran_->Surface(), &SurfaceDessin::efface, this,
            [this] { traces_->RepartDeZero(etat_.TempsMs); });
    // Under the pointer's readout, which the lesson tools lay over the view after it.
    reference_ = new LigneReference(*animation_);
    outils_ =
        new mesure::OutilsLecon(this, *animation_, ecran_->Surface(), etat_, *traces_, *capteurs_);
    outils_->SuitLesAspects(*vue_);
    outils_->ParcourtLesEcrans(TouchesDesEcrans());
    reponses_ =
        new Reponses(this, simulation_, [this](const QString& mots) { outils_->Annonce(mots); });
    // The workbook export asks for the answers through this callback, when it runs rather than
    // now.
    outils_->reponses = [this] { return reponses_->PourLeClasseur(); };
    deuxieme_ = new DeuxiemeCorde(this);
    recit_ = new Recit(
        simulation_, ecran_->Surface(), [this](const QString& mots) { outils_->Annonce(mots); },
        this);

    ralenti_ = std::make_unique<view::IndicateurRalenti>(*animation_);
    // The handle reads the elongation of the string's first point to place the block. Grabbing the
    // handle calls PrendLeVibreur. The handle is shown only outside periodic mode.
    poignee_ = new view::PoigneeVibreur(
        *animation_, [this] { return etat_.Elongation[0]; }, [this] { PrendLeVibreur(); });
    poignee_->setVisible(!simulation_.Periodique());
    // ConnecteActions and Connecte use outils_, reponses_, deuxieme_ and recit_, so both must run
    // after those exist. RendAccessible runs after them, once every widget is in place.
    ConnecteActions();
    ConnecteLecons();
    AjouteAide(this);
    Connecte();
    RendAccessible(this);
    // The screen too, now that the keyboard reaches it.
    MetSousCouverture(Trouve<QWidget>(this, "CacheOscillo"),
                      {Trouve<QWidget>(this, "Picture6"), Trouve<QWidget>(this, "Picture15"),
                       &ecran_->Surface()});
    // The string view covers its invitation.
    MetSousCouverture(animation_, {Trouve<QWidget>(this, "AnimationCache")});
    // Charge comes last: it starts the timer, whose ticks use every member built above.
    Charge();
}

void FenetreCorde::keyPressEvent(QKeyEvent* evenement) {
    switch (evenement->key()) {
    case Qt::Key_Space:
        // Space runs whichever of Pause and Lecture the current state calls for, each of which
        // also swaps the two buttons.
        simulation_.EnMarche() ? Pause() : Lecture();
        break;
    case Qt::Key_P:
        PasAPas();
        break;
    case Qt::Key_F11:
        // XOR flips only the full-screen bit and keeps the window's other state bits.
        setWindowState(windowState() ^ Qt::WindowFullScreen);
        break;
    case Qt::Key_F10: {
        // Shift+F10 is the Menu key of a keyboard without one; Qt maps only the Menu key.
        if (evenement->modifiers() != Qt::ShiftModifier) {
            QWidget::keyPressEvent(evenement);
            return;
        }
        QWidget* cible = focusWidget() ? focusWidget() : this;
        // The event is sent at once to the focused widget, at the pointer's global position. If
        // that widget does not take it, Qt passes it up to its parents, and in the end to this
        // window's contextMenuEvent.
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, QPoint(), QCursor::pos());
        QCoreApplication::sendEvent(cible, &menu);
        break;
    }
    // Escape leaves full screen only. Otherwise it goes to QWidget, so it keeps its ordinary
    // meaning.
    case Qt::Key_Escape:
        if (!isFullScreen()) {
            QWidget::keyPressEvent(evenement);
            return;
        }
        setWindowState(windowState() & ~Qt::WindowFullScreen);
        break;
    default:
        QWidget::keyPressEvent(evenement);
        return;
    }
    // Only keys handled above reach here and are accepted. Every other path returns after handing
    // the key to QWidget.
    evenement->accept();
}

// Opens a surface's own menu for a menu asked from the keyboard. A pointer's request is passed on
// unchanged.
void FenetreCorde::contextMenuEvent(QContextMenuEvent* evenement) {
    if (evenement->reason() != QContextMenuEvent::Keyboard) {
        QWidget::contextMenuEvent(evenement);
        return;
    }
    QWidget* oscillo = &ecran_->Surface();
    const QWidget* focus = focusWidget();
    // The oscilloscope is chosen when the focused widget's left edge is at or to the right of the
    // oscilloscope's left edge, or when the string view is hidden, and only if the oscilloscope is
    // visible. Otherwise the string view is used if visible, and if neither is shown nothing
    // opens. The menu opens a quarter of the way into the chosen surface.
    const bool aDroite =
        focus && focus->mapTo(this, QPoint()).x() >= oscillo->mapTo(this, QPoint()).x();
    QWidget* surface = (aDroite || animation_->isHidden()) && oscillo->isVisible() ? oscillo
                       : animation_->isVisible()                                   ? animation_
                                                                                   : nullptr;
    if (!surface)
        return;
    emit surface->customContextMenuRequested(QPoint(surface->width() / 4, surface->height() / 4));
    evenement->accept();
}

// The lesson tools go first: until they are gone they read the state and the views, and the
// widgets' own end (hiding the surfaces under a pointer's readout) comes after the members'.
FenetreCorde::~FenetreCorde() {
    delete outils_;
}

void FenetreCorde::Charge() {
    // The loaded colours of the two sensor bars.
    Trouve<Marqueur>(this, "Capteur1")->CouleurFond(Couleur(BarreCapteur1Chargee));
    Trouve<Marqueur>(this, "Capteur2")->CouleurFond(Couleur(BarreCapteur2Chargee));
    view::GradueRegle(*Trouve<SurfaceDessin>(this, "Regle"));
    // The other values keep their captions until their bar moves.
    MontreValeur(sim::Reglage::Frequence);
    MontreValeur(sim::Reglage::Celerite2);
    MontreJonction();
    DecritExtremites();
    // The timer starts here whatever the run state. MontreMarche stops or starts it later so that
    // it matches EnMarche.
    timer1_.start();
}

// valueChanged comes from a click on an arrow or the track, the keyboard, and every position
// of a dragged thumb: one handler for all of them.
void FenetreCorde::ConnecteBarres() {
    // One handler is connected for each entry of sim::Reglages, on the bar named by its barre
    // field. The lambda captures the setting by value, so each bar drives only its own setting.
    for (const sim::DefinitionReglage& d : sim::Reglages) {
        const std::string nom(d.barre);
        connect(Trouve<QScrollBar>(this, nom.c_str()), &QScrollBar::valueChanged, this,
                [this, r = d.reglage](int position) {
                    simulation_.Regle(r, position);
                    MontreValeur(r);
                    // The speed of the second string changes the string that is drawn.
                    // PlaceJonction therefore re-applies the junction and redraws even while
                    // paused.
                    if (r == sim::Reglage::Celerite2)
                        PlaceJonction(); // the string drawn again, even paused
                });
    }
}

void FenetreCorde::Connecte() {
    // Connects a click, whatever kind of control answers to the name: an Etiquette through its
    // clique signal, any other button through clicked.
    const auto clic = [this](const char* nom, auto gestionnaire) {
        QWidget* controle = Trouve<QWidget>(this, nom);
        if (auto* etiquette = qobject_cast<Etiquette*>(controle))
            connect(etiquette, &Etiquette::clique, this, gestionnaire);
        else
            connect(qobject_cast<QAbstractButton*>(controle), &QAbstractButton::clicked, this,
                    gestionnaire);
    };
    connect(&timer1_, &QTimer::timeout, this, &FenetreCorde::Timer1_Timer);
    ConnecteBarres();
    // Both the check box and the bar lead to PlaceJonction. MontreJonction blocks their signals
    // while it writes them back, so no loop forms.
    connect(deuxieme_->active, &QCheckBox::toggled, this, &FenetreCorde::PlaceJonction);
    connect(deuxieme_->jonction, &QScrollBar::valueChanged, this, &FenetreCorde::PlaceJonction);
    clic("Command1", [this] { Pause(); });
    clic("Command2", [this] { Lecture(); });
    clic("Command3", [this] { PasAPas(); });
    clic("Command5", [this] { LanceImpulsion(sim::ImpulsionEtroite); });
    clic("Command4", [this] { LanceImpulsion(sim::ImpulsionMoyenne); });
    clic("Command6", [this] { LanceImpulsion(sim::ImpulsionLarge); });
    clic("Label16", [this] { ChoisitMode(sim::Mode::Periodique); });
    clic("Label17", [this] { ChoisitMode(sim::Mode::Solitaire); });
    clic("Image2", [this] { CacheAnimation(); });
    clic("Label4", [this] { MontreAnimation(); });
    for (int n : {1, 2}) {
        const std::string suffixe = std::to_string(n);
        clic(("ActiveCapteur" + suffixe).c_str(), [this, n] { capteurs_->Active(n); });
        clic(("DesactiveCapteur" + suffixe).c_str(), [this, n] { capteurs_->Desactive(n); });
        clic(n == 1 ? "Label9" : "Label10", [this, n] { capteurs_->Bascule(n); });
    }
    // toggled fires for the button losing its check as well as the one gaining it. Acting only
    // when choisi is true runs ChoisitExtremite once per choice.
    for (sim::TypeExtremite extremite : {sim::SansFin, sim::ExtremiteFixe, sim::ExtremiteLibre}) {
        const std::string nom = "Extremite(" + std::to_string(extremite) + ")";
        connect(Trouve<QRadioButton>(this, nom.c_str()), &QRadioButton::toggled, this,
                [this, extremite](bool choisi) {
                    if (choisi)
                        ChoisitExtremite(extremite);
                });
    }
    clic("Image3", [this] {
        // The simulation's flag changes first. MontreOscilloscope then covers or reveals the
        // screen to match it.
        simulation_.MontreOscilloscope(false);
        MontreOscilloscope();
    });
    clic("Label21", [this] {
        simulation_.MontreOscilloscope(true);
        MontreOscilloscope();
    });
    // Time bases are the six radio buttons Sens(0) to Sens(5), and the index goes straight to the
    // screen.
    for (int index = 0; index < 6; ++index) {
        const std::string nom = "Sens(" + std::to_string(index) + ")";
        connect(Trouve<QRadioButton>(this, nom.c_str()), &QRadioButton::toggled, this,
                [this, index](bool choisi) {
                    if (choisi)
                        ecran_->ChoisitBase(index);
                });
    }
    // The ruler is drawn once; on a screen of another ratio it is simply drawn again there.
    auto* regle = Trouve<SurfaceDessin>(this, "Regle");
    connect(regle, &SurfaceDessin::resolutionModifiee, this, [regle] {
        regle->Efface();
        view::GradueRegle(*regle);
    });
    // At a new zoom the string view and the sensors' squares are drawn again at once, even
    // while paused; the ruler follows its surface's own signal.
    connect(ZoomDe(this), &ZoomFenetre::zoomModifie, this, [this] {
        if (!animation_->isHidden())
            vue_->AfficheCorde();
        for (int16_t n : {int16_t{1}, int16_t{2}})
            if (capteurs_->EstActif(n))
                AfficheCapteur(n);
    });
    connect(animation_, &SurfaceDessin::survolGlisser, this,
            [this](QWidget* controle, float x, float y) {
                // Dragging the junction's bar writes the panel's bar, and its valueChanged then
                // runs PlaceJonction. The bar's left edge x plus the half-width gives the knot in
                // cm, times PointsParCm. For example, x = 5.95 gives 6.0 cm, and 6.0 × 12 = 72.
                // QScrollBar clamps the value into its 24 to 144 range.
                if (controle == Trouve<QWidget>(this, "Jonction")) // its panel's bar rules
                    return deuxieme_->jonction->setValue(static_cast<int>(
                        std::lround((x + DemiLargeurJonction) * sim::PointsParCm)));
                capteurs_->SurvolAnimation(controle, x, y);
            });
}

// One tick advances the simulation with the handle's current position. It redraws the string if it
// is shown, then for each active sensor adds to its trace and draws its marker. It then notes a
// sample, lets the narration report new events, and repaints the handle's focus frame.
void FenetreCorde::Timer1_Timer() {
    simulation_.Avance(poignee_->Position());
    if (!animation_->isHidden())
        vue_->AfficheCorde();
    for (int16_t n : {int16_t{1}, int16_t{2}}) {
        if (capteurs_->EstActif(n)) {
            traces_->TraceCapteur(n);
            AfficheCapteur(n);
        }
    }
    traces_->NoteEchantillon();
    recit_->Suit();
    if (poignee_->hasFocus())
        poignee_->update(); // its frame follows the block
}

void FenetreCorde::AfficheCapteur(int16_t n) {
    capteurs_->AfficheCapteur(n);
}

void FenetreCorde::Pause() {
    simulation_.Pause();
    MontreMarche();
}

void FenetreCorde::Lecture() {
    simulation_.Lecture();
    MontreMarche();
}

// The timer runs while the simulation does; the keyboard stays on the button at the same
// place, so Space toggles back and forth.
void FenetreCorde::MontreMarche() {
    // The timer follows the simulation's run state, and this is the only place where both are kept
    // in step.
    const bool enMarche = simulation_.EnMarche();
    if (enMarche != timer1_.isActive())
        enMarche ? timer1_.start() : timer1_.stop();
    QWidget* aCacher = Trouve<QWidget>(this, enMarche ? "Command2" : "Command1");
    QWidget* aMontrer = Trouve<QWidget>(this, enMarche ? "Command1" : "Command2");
    // If the button to hide is already hidden, the buttons already show this state and nothing
    // more is done. For example, after Lecture, Command2 is hidden and Command1 shown.
    if (aCacher->isHidden())
        return;
    const bool avaitLeFocus = aCacher->hasFocus();
    aCacher->hide();
    aMontrer->show();
    if (avaitLeFocus)
        aMontrer->setFocus(Qt::TabFocusReason);
}

// A single step also runs one tick by hand. This draws the string, traces and sensors even though
// the timer is stopped.
void FenetreCorde::PasAPas() {
    simulation_.AvanceUnPas();
    MontreMarche();
    Timer1_Timer();
}

void FenetreCorde::ChoisitMode(sim::Mode mode) {
    simulation_.ChoisitMode(mode);
    MontreMode();
}

void FenetreCorde::MontreMode() {
    const bool periodique = simulation_.Periodique();
    // The handle goes back to rest before it is hidden or shown, so no grabbed position carries
    // over into the other mode.
    poignee_->Repos();
    poignee_->setVisible(!periodique);
    Trouve<QWidget>(this, "OngletPeriodique")->setVisible(periodique);
    Trouve<QWidget>(this, "VibrationPeriodique")->setVisible(periodique);
    Trouve<QWidget>(this, "OngletSolitaire")->setVisible(!periodique);
    Trouve<QWidget>(this, "VibrationSolitaire")->setVisible(!periodique);
}

void FenetreCorde::PrendLeVibreur() {
    simulation_.PrendLeVibreur();
    // The hand is read at each tick, as the clock stands then; paused, the string follows it
    // at once.
    if (!simulation_.EnMarche())
        Timer1_Timer();
}

// Releasing returns the handle to rest once the simulation has let go of it.
void FenetreCorde::LacheLeVibreur() {
    simulation_.LacheLeVibreur();
    poignee_->Repos();
}

void FenetreCorde::LanceImpulsion(sim::FormeImpulsion forme) {
    // The handle rests before the pulse starts, so a pulse always leaves from a block at rest.
    poignee_->Repos();
    simulation_.LanceImpulsion(forme);
}

void FenetreCorde::ChoisitExtremite(sim::TypeExtremite extremite) {
    simulation_.ChoisitExtremite(extremite);
    // The sensors are adjusted to the new end. While paused, the view is redrawn here, because no
    // tick will do it.
    capteurs_->RespecteExtremite();
    if (!simulation_.EnMarche() && !animation_->isHidden())
        vue_->AfficheCorde();
}

void FenetreCorde::PlaceJonction() {
    // The junction in cm is the bar's value over PointsParCm, for example 72 / 12 = 6.0 cm. With
    // the box unchecked, nullopt takes the second string off. MontreJonction then shows what the
    // simulation kept.
    simulation_.PlaceJonction(
        deuxieme_->active->isChecked()
            ? std::optional<double>(deuxieme_->jonction->value() / double{sim::PointsParCm})
            : std::nullopt);
    MontreJonction();
    if (!simulation_.EnMarche() && !animation_->isHidden())
        vue_->AfficheCorde();
}

// Writes the panel and the marker from the simulation's junction. With no junction, the bar keeps
// its last value: it is shown disabled, and the label still reads that value.
void FenetreCorde::MontreJonction() {
    const std::optional<double> jonction = simulation_.Jonction();
    {
        const QSignalBlocker sansGestionnaire(deuxieme_->active);
        const QSignalBlocker nonPlus(deuxieme_->jonction);
        deuxieme_->active->setChecked(jonction.has_value());
        if (jonction)
            deuxieme_->jonction->setValue(
                static_cast<int>(std::lround(*jonction * sim::PointsParCm)));
    }
    const double x = deuxieme_->jonction->value() / double{sim::PointsParCm};
    deuxieme_->valeurJonction->setText(tr("Jonction : %1 cm").arg(QLocale().toString(x, 'f', 2)));
    deuxieme_->jonction->setAccessibleDescription(DescriptionPosition(static_cast<float>(x)));
    deuxieme_->jonction->setEnabled(jonction.has_value());
    // Its bar on the string view, centred on the knot.
    auto* marque = Trouve<Marqueur>(this, "Jonction");
    marque->setVisible(jonction.has_value());
    // The left edge sits half the bar's width before the knot: 6.0 cm gives 5.95.
    marque->PlaceGauche(static_cast<float>(x) - DemiLargeurJonction);
    // The second speed can be moved only with a second string tied on and its value not hidden.
    deuxieme_->celerite2->setEnabled(jonction.has_value() &&
                                     !simulation_.Cache(sim::Reglage::Celerite2));
}

void FenetreCorde::MontreExtremite() {
    const std::string nom = "Extremite(" + std::to_string(simulation_.Extremite()) + ")";
    auto* option = Trouve<QRadioButton>(this, nom.c_str());
    // Without the blocker, setChecked would fire toggled and run ChoisitExtremite again.
    const QSignalBlocker sansGestionnaire(option);
    option->setChecked(true);
    capteurs_->RespecteExtremite();
}

// A hidden setting's bar holds a single position, its thumb the whole track: it shows
// nothing of the value, to the eye or to a screen reader, and cannot be moved.
void FenetreCorde::MontreReglages() {
    // Skips bars already at the right range and value. Bars that change are written with signals
    // blocked, so the simulation is not set back from its own value.
    for (const sim::DefinitionReglage& d : sim::Reglages) {
        const std::string nom(d.barre);
        auto* barre = Trouve<QScrollBar>(this, nom.c_str());
        const bool cache = simulation_.Cache(d.reglage);
        const int min = cache ? 0 : d.minimum, max = cache ? 0 : d.maximum;
        const int position = cache ? 0 : simulation_.Position(d.reglage);
        if (barre->value() == position && barre->minimum() == min && barre->maximum() == max)
            continue;
        {
            const QSignalBlocker sansGestionnaire(barre);
            barre->setRange(min, max);
            barre->setValue(position);
        }
        barre->setEnabled(!cache);
        barre->setAccessibleDescription(cache ? tr("valeur cachée")
                                              : ValeurAccessible(barre->objectName(), position));
        MontreValeur(d.reglage);
    }
}

// Writes a setting's value into its caption, or " ?" when the setting is hidden. Montee and
// Amortissement have no caption here.
void FenetreCorde::MontreValeur(sim::Reglage r) {
    const auto libelle = [this, r](const char* nom, const std::string& texte) {
        Trouve<QLabel>(this, nom)->setText(simulation_.Cache(r) ? QStringLiteral(" ?")
                                                                : QString::fromStdString(texte));
    };
    switch (r) {
    case sim::Reglage::Frequence:
        libelle("ValeurFrequence", sim::LibelleFrequence(etat_.Frequence));
        break;
    case sim::Reglage::Celerite:
        libelle("ValeurCelerite", sim::LibelleCelerite(etat_.Celerite));
        // The standing-wave frequencies depend on the speed, so the end options' descriptions are
        // rewritten along with it.
        DecritExtremites();
        break;
    case sim::Reglage::Amplitude:
        libelle("ValeurAmplitude", sim::LibelleAmplitude(etat_.AmplitudeCm));
        break;
    case sim::Reglage::AmplitudeImpulsion:
        libelle("ValeurAmplitudeSoliton", sim::LibelleAmplitude(etat_.AmplitudeSolitonCm));
        break;
    case sim::Reglage::Celerite2: {
        const bool cache = simulation_.Cache(r);
        deuxieme_->valeurCelerite2->setText(
            tr("Célérité : %1 cm/s")
                .arg(cache ? QStringLiteral("?")
                           : QLocale().toString(simulation_.Valeur(r), 'f', 1)));
        // A hidden speed keeps its old description. The "valeur cachée" text written by
        // MontreReglages stays as it is.
        if (!cache)
            deuxieme_->celerite2->setAccessibleDescription(
                ValeurAccessible(deuxieme_->celerite2->objectName(), simulation_.Position(r)));
        break;
    }
    case sim::Reglage::Montee:
    case sim::Reglage::Amortissement:
        break;
    }
}

// Covered, the screen has switched the sensors off.
void FenetreCorde::MontreOscilloscope() {
    // A shown screen has its cover hidden. When the two already agree, nothing is done, so Revele
    // and Couvre run only on a change.
    const bool montre = simulation_.OscilloscopeMontre();
    if (montre == Trouve<QWidget>(this, "CacheOscillo")->isHidden())
        return;
    montre ? ecran_->Revele() : ecran_->Couvre();
}

void FenetreCorde::MontreBaseDeTemps() {
    const std::string nom = "Sens(" + std::to_string(simulation_.IndexBaseDeTemps()) + ")";
    auto* option = Trouve<QRadioButton>(this, nom.c_str());
    // The blocker keeps toggled from calling ChoisitBase a second time. The screen is then cleared
    // for the new base.
    const QSignalBlocker sansGestionnaire(option);
    option->setChecked(true);
    ecran_->Vide();
}

// Which frequencies give a standing wave, for the current wave speed.
void FenetreCorde::DecritExtremites() {
    // For the fixed and the free end, each frequency from sim::FrequencesPropres is written with
    // two decimals, joined by " ; ". The result goes into that option's tooltip and accessible
    // description.
    for (int16_t extremite : {sim::ExtremiteFixe, sim::ExtremiteLibre}) {
        QStringList frequences;
        for (double f : sim::FrequencesPropres(extremite, etat_.Celerite))
            frequences << QLocale().toString(f, 'f', 2);
        if (simulation_.Cache(sim::Reglage::Celerite)) // they would tell it
            frequences = QStringList{QStringLiteral("?")};
        const QString texte =
            tr("Fréquences propres : %1 Hz").arg(frequences.join(QStringLiteral(" ; ")));
        QWidget* option =
            Trouve<QWidget>(this, ("Extremite(" + std::to_string(extremite) + ")").c_str());
        option->setToolTip(texte);
        option->setAccessibleDescription(texte);
    }
}

void FenetreCorde::ChoisitRalenti(int diviseur) {
    simulation_.ChoisitRalenti(diviseur);
    ralenti_->Montre(diviseur);
}

// Maps each menu command to what it does. Any command not listed falls to default, which treats it
// as a slow-motion choice and uses the divisor from DiviseurRalenti.
std::function<void()> FenetreCorde::Gestionnaire(Commande commande) {
    switch (commande) {
    case Commande::EnregistreMesures:
        return [this] { outils_->Propose(outils_->Mesures()); };
    case Commande::EnregistreProfil:
        return [this] { outils_->Propose(outils_->Profil()); };
    case Commande::CopieImage:
        return [this] { outils_->CopieImage(); };
    case Commande::EnregistreImage:
        return [this] { outils_->Propose(outils_->Image()); };
    case Commande::OuvreLecon:
        return [this] {
            // demandeLecon asks for a path, true for opening and false for saving. A non-empty
            // reason returned by OuvreLecon or EnregistreLecon is reported through signaleLecon.
            demandeLecon(true, [this](const QString& chemin) {
                if (const QString raison = OuvreLecon(chemin); !raison.isEmpty())
                    signaleLecon(raison);
            });
        };
    case Commande::EnregistreLecon:
        return [this] {
            demandeLecon(false, [this](const QString& chemin) {
                if (const QString raison = EnregistreLecon(chemin); !raison.isEmpty())
                    signaleLecon(raison);
            });
        };
    case Commande::Reinitialise:
        return [this] { Reinitialise(); };
    case Commande::DeuxiemeCorde:
        return [this] {
            deuxieme_->show();
            deuxieme_->raise();
            deuxieme_->activateWindow();
        };
    case Commande::Repondre:
        return [this] {
            // Answers open only when simulation_.ACacher() is true.
            if (!simulation_.ACacher())
                return;
            reponses_->show();
            reponses_->raise();
            reponses_->activateWindow();
            reponses_->setFocus(); // its first answer's
        };
    case Commande::FigeAspect:
        return [this] { vue_->Fige(); };
    case Commande::EffaceAspects:
        return [this] { vue_->EffaceAspects(); };
    case Commande::GardeTraces:
        return [this] { traces_->Garde(); };
    case Commande::EffaceTraces:
        return [this] { traces_->EffaceGardees(); };
    case Commande::DitEtat:
        return [this] { outils_->Annonce(recit_->Etat()); };
    default:
        return [this, diviseur = DiviseurRalenti(commande)] { ChoisitRalenti(diviseur); };
    }
}

// The reference line, first shown at the vibrator's amplitude, the height a class reads
// first, then where it was left.
void FenetreCorde::MontreReference(bool montree) {
    // Only the first showing places the line: at the vibrator's amplitude in periodic mode, at the
    // pulse's otherwise. Later showings leave it where it was put.
    if (montree && !referencePlacee_) {
        referencePlacee_ = true;
        reference_->Place(simulation_.Periodique() ? etat_.AmplitudeCm : etat_.AmplitudeSolitonCm);
    }
    reference_->Montre(montree);
}

// The context menus' entries, a line between two sections, their keys working anywhere in
// the window.
void FenetreCorde::ConnecteActions() {
    auto* ralentis = new QActionGroup(this);
    std::map<QWidget*, int> sections;
    for (const Action& a : Actions) {
        if (!a.entree)
            continue;
        // Entries without menu text are skipped. A shortcut is added to the window too, so it
        // works whatever widget has focus.
        auto* action = new QAction(QCoreApplication::translate("Actions", a.entree), this);
        if (a.touches != QKeyCombination()) {
            action->setShortcut(a.touches);
            addAction(action);
        }
        if (a.commande == Commande::LigneDeReference) {
            action->setCheckable(true);
            connect(action, &QAction::toggled, this, &FenetreCorde::MontreReference);
            montreReference_ = action;
        } else {
            // Slow-motion entries share a QActionGroup, which is exclusive by default, so exactly
            // one stays checked. Real speed is checked at start.
            if (DiviseurRalenti(a.commande) > 0) {
                action->setCheckable(true);
                action->setChecked(a.commande == Commande::VitesseReelle);
                ralentis->addAction(action);
            }
            connect(action, &QAction::triggered, this, Gestionnaire(a.commande));
        }
        if (a.commande == Commande::VitesseReelle)
            vitesseReelle_ = action;
        if (a.commande == Commande::Repondre) {
            repondre_ = action;
            // Answers stays hidden here, and repondre_ is kept so that it can be shown later.
            action->setVisible(false);
        }
        for (kit::SurfaceDessin* surface : {animation_, &ecran_->Surface()}) {
            const bool corde = surface == animation_;
            if (a.menus != Menus::LesDeux && a.menus != (corde ? Menus::Corde : Menus::Oscillo))
                continue;
            // A separator goes in only when an entry's section differs from the previous entry on
            // the same surface. The first entry has none. For example, sections 1, 1, 2 put one
            // separator before the third entry.
            if (sections.count(surface) && sections[surface] != a.section) {
                auto* separation = new QAction(this);
                separation->setSeparator(true);
                surface->addAction(separation);
            }
            sections[surface] = a.section;
            surface->addAction(action);
        }
    }
}

void FenetreCorde::CacheAnimation() {
    animation_->hide();
}

void FenetreCorde::MontreAnimation() {
    animation_->show();
    // The surface is cleared after it is shown, so no old drawing shows before the next tick
    // redraws the string.
    animation_->Efface();
}

} // namespace fenetre
