// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/Simulation.h"

#include "sim/Excitation.h"
#include "sim/ModeleOnde.h"

#include <algorithm>
#include <cmath>

namespace sim {

// The state keeps a pointer to this object's own hand history, which is why copying is deleted.
// The sweep starts at the second time base, and the simulation's start is read from the wall
// clock. The bar positions are then read into the state.
Simulation::Simulation(HorlogeMurale horloge) : horloge_(std::move(horloge)) {
    etat_.Main = &main_;
    etat_.BaseDeTemps = BasesDeTempsMs[1];
    etat_.DebutSimulation = horloge_();
    LitParametres();
}

// The position is clamped to the bar's range. A draw is dropped only when the position really
// changes, so setting a bar to where it already stands keeps the setting among the drawn ones.
void Simulation::Regle(Reglage r, int position) {
    const DefinitionReglage& d = Definition(r);
    position = std::clamp(position, d.minimum, d.maximum);
    if (position != barres_[r])
        plages_.erase(r);
    barres_[r] = position;
    LitParametres();
}

// Switching to the solitary mode flattens the string at once. In both modes the hand lets go of
// the vibrator.
void Simulation::ChoisitMode(Mode mode) {
    mode_ = mode;
    if (mode == Mode::Solitaire)
        AplatitCorde(etat_);
    LacheLeVibreur();
}

// The hand is released first, because releasing would otherwise reset the form this call sets. The
// pulse's start is computed from the current wall clock and from whether the clock runs.
void Simulation::LanceImpulsion(FormeImpulsion forme) {
    LacheLeVibreur();
    etat_.FormeSoliton = forme;
    LitParametres();
    etat_.DebutSoliton = DebutImpulsion(etat_, horloge_(), enMarche_);
}

void Simulation::ChoisitExtremite(TypeExtremite extremite) {
    etat_.Extremite = extremite;
    // Reflections count from the current simulation time, in seconds. Each sensor is placed again
    // at its own position so that the clamp of the new end applies to it.
    etat_.DebutReflexions = etat_.TempsMs / 1000.0;
    for (int n : {1, 2})
        PlaceCapteur(n, capteurs_[n].gaucheCm);
    // The string as it stands with its new end, shown at once even while paused.
    CalculeModele(etat_, Periodique());
}

void Simulation::PlaceJonction(std::optional<double> cm) {
    const double avant = etat_.Jonction;
    // Zero stands for no junction. Its reflections restart only when a junction appears or
    // disappears: going from 0 to 8 cm resets DebutJonction, going from 8 to 9 cm does not.
    etat_.Jonction = cm ? std::clamp(*cm, JonctionMin, JonctionMax) : 0;
    if ((avant > 0) != (etat_.Jonction > 0))
        etat_.DebutJonction = etat_.TempsMs / 1000.0;
    CalculeModele(etat_, Periodique());
}

std::optional<double> Simulation::Jonction() const {
    return etat_.Jonction > 0 ? std::optional<double>(etat_.Jonction) : std::nullopt;
}

void Simulation::Pause() {
    enMarche_ = false;
    FigeTemps(etat_);
}

void Simulation::Lecture() {
    // The clock resumes from the current wall time, so the paused span is not counted.
    RepartDe(etat_, horloge_());
    enMarche_ = true;
}

void Simulation::AvanceUnPas() {
    // Pausing first means the 50 ms step starts from frozen time rather than from a running clock.
    if (enMarche_)
        Pause();
    sim::AvanceUnPas(etat_);
}

void Simulation::ChoisitRalenti(int diviseur) {
    ralenti_ = diviseur;
    // The clock rate is the inverse of the divisor: 4 gives 0.25.
    horloge_.ChoisitFacteur(1.0 / diviseur);
}

void Simulation::PrendLeVibreur() {
    // Taking the vibrator while already holding it keeps the recorded motion; only a fresh grip
    // clears it.
    if (!MainTenue()) {
        main_.Efface();
        etat_.FormeSoliton = FormeMain;
    }
}

void Simulation::LacheLeVibreur() {
    // The history is always cleared, but the pulse form is reset only if the hand held it, so a
    // pulse already launched keeps its form.
    main_.Efface();
    if (MainTenue())
        etat_.FormeSoliton = SansImpulsion;
}

// In single precision, as its bar holds it.
void Simulation::PlaceCapteur(int n, double gaucheCm) {
    // With no end there is no upper bound; otherwise the position is capped at the string's
    // length. No lower bound is applied here.
    const double borne = etat_.Extremite == SansFin ? gaucheCm : std::min(gaucheCm, LongueurCorde);
    capteurs_[n].gaucheCm = static_cast<float>(borne);
}

double Simulation::ValeurCapteur(int n) const {
    // The sensor reads the point under DecalageCapteur cm right of the bar's left edge, as an
    // index into the string's points.
    return OrdonneePoint(etat_, IndicePoint(capteurs_[n].gaucheCm + DecalageCapteur));
}

void Simulation::MontreOscilloscope(bool montre) {
    oscilloscope_ = montre;
    // Covering the oscilloscope switches off both sensors; showing it turns neither back on.
    if (!montre)
        capteurs_[1].actif = capteurs_[2].actif = false;
}

void Simulation::ChoisitBaseDeTemps(int index) {
    // An index out of range leaves the time base unchanged.
    if (index < 0 || index >= static_cast<int>(BasesDeTempsMs.size()))
        return;
    etat_.BaseDeTemps = BasesDeTempsMs[static_cast<size_t>(index)];
    LitParametres();
    // The sweep position, re-expressed in a sweep of the new length: the value the next
    // clock step gives it anyway, so the trace goes on exactly as before, but the state
    // never holds a position beyond the end of its sweep in between.
    etat_.TempsBalayage = static_cast<float>(PositionBalayage(etat_.TempsMs, etat_.DureeBalayage));
}

int Simulation::IndexBaseDeTemps() const {
    const auto base = std::find(BasesDeTempsMs.begin(), BasesDeTempsMs.end(), etat_.BaseDeTemps);
    // When the current base is not among the options, the result is the option count.
    return static_cast<int>(base - BasesDeTempsMs.begin());
}

void Simulation::Avance(double mainCm) {
    // The clock steps first, so the hand is recorded at the new time before the string is
    // evaluated with it.
    if (enMarche_)
        PasHorloge(etat_, horloge_());
    if (MainTenue())
        main_.Note(etat_.TempsMs / 1000.0, mainCm);
    CalculeModele(etat_, Periodique());
}

void Simulation::RepartDeZero() {
    ChoisitRalenti(1);
    LacheLeVibreur();
    etat_.TempsMs = 0;
    etat_.Temps = 0;
    etat_.TempsBalayage = 0;
    // The simulation origin becomes the current wall time, while every start offset goes back to
    // zero.
    etat_.OrigineTemps = horloge_();
    etat_.DebutReflexions = 0;
    etat_.DebutJonction = 0;
    etat_.DebutSimulation = 0;
    etat_.FormeSoliton = SansImpulsion;
    AplatitCorde(etat_);
}

void Simulation::Applique(const Lecon& l) {
    // The order matters. The reset comes first, and the mode before the settings. Every Regle can
    // erase a draw, so the lesson's draws are set only after all the bars.
    RepartDeZero();
    ChoisitMode(l.periodique ? Mode::Periodique : Mode::Solitaire);
    for (const DefinitionReglage& d : Reglages)
        Regle(d.reglage, d.Position(l.Valeur(d.reglage)));
    plages_ = l.plages;
    tirage_ = l.tirage;
    tolerance_ = l.tolerancePourcent;
    etat_.Caches = 0;
    for (Reglage r : l.caches)
        etat_.Caches = static_cast<uint8_t>(etat_.Caches | 1 << static_cast<int>(r));
    // The end is chosen before the sensors are placed, so their positions are clamped to that end.
    ChoisitExtremite(static_cast<TypeExtremite>(l.extremite));
    PlaceJonction(l.jonctionCm);
    MontreOscilloscope(l.oscilloscope);
    for (int n : {1, 2}) {
        const std::optional<double>& position = n == 1 ? l.capteur1Cm : l.capteur2Cm;
        if (position)
            PlaceCapteur(n, *position);
        ActiveCapteur(n, position && l.oscilloscope);
    }
    // A time base is picked only if it matches the lesson's seconds to within 1e-9, so 0.1 s picks
    // the 100 ms option. With no match, the current base stays.
    for (size_t index = 0; index < BasesDeTempsMs.size(); ++index)
        if (std::abs(BasesDeTempsMs[index] / 1000.0 - l.baseDeTempsS) < 1e-9)
            ChoisitBaseDeTemps(static_cast<int>(index));
    if (!l.periodique)
        LanceImpulsion(static_cast<FormeImpulsion>(l.impulsion));
    if (l.enPause && enMarche_)
        Pause();
    else if (!l.enPause && !enMarche_)
        Lecture();
    // The first trace segments start where the points under the bars' edges stand at time
    // zero.
    CalculeModele(etat_, Periodique());
    // The sensors' last values are seeded from the evaluated string, so the first trace segments
    // start where the string stands.
    for (int n : {1, 2})
        if (CapteurActif(n))
            etat_.DerniereValeurCapteur[n] = OrdonneePoint(etat_, IndicePoint(PositionCapteur(n)));
}

Lecon Simulation::VersLecon() const {
    Lecon l;
    l.periodique = Periodique();
    const int16_t forme = etat_.FormeSoliton;
    // Any form outside the narrow-to-wide range, such as no pulse or the hand, is saved as the
    // medium pulse.
    l.impulsion =
        forme >= ImpulsionEtroite && forme <= ImpulsionLarge ? forme : int16_t{ImpulsionMoyenne};
    for (const DefinitionReglage& d : Reglages)
        l.Regle(d.reglage, Valeur(d.reglage));
    l.extremite = etat_.Extremite;
    l.jonctionCm = Jonction();
    // Only active sensors are saved, and their positions snap to a string point: the index divided
    // by PointsParCm.
    for (int n : {1, 2})
        if (CapteurActif(n))
            (n == 1 ? l.capteur1Cm : l.capteur2Cm) =
                IndicePoint(capteurs_[n].gaucheCm) / double{PointsParCm};
    l.oscilloscope = oscilloscope_;
    l.baseDeTempsS = etat_.BaseDeTemps / 1000;
    l.enPause = !enMarche_;
    for (const DefinitionReglage& d : Reglages)
        if (Cache(d.reglage))
            l.caches.insert(d.reglage);
    l.plages = plages_;
    // The draw seed is saved only while some setting is still at its draw.
    if (!plages_.empty())
        l.tirage = tirage_;
    l.tolerancePourcent = tolerance_;
    return l;
}

} // namespace sim
