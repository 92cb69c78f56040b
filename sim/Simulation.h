// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sim/Etat.h"
#include "sim/Horloge.h"
#include "sim/Lecon.h"
#include "sim/Main.h"
#include "sim/Parametres.h"

#include <array>
#include <map>
#include <optional>

namespace sim {

enum class Mode { Periodique, Solitaire };

// Slow motion: the simulation clock at 1/1, 1/2, 1/4 or 1/10 of the wall clock.
inline constexpr int DiviseursRalenti[] = {1, 2, 4, 10};

// The program's state apart from its pictures: the settings as their bars hold them, the
// mode, the pulse, the end, the sensors, the oscilloscope and its time base, the clock
// running or paused and at what rate, and the hand's motion. The window binds its controls
// to it and shows what it holds; a lesson or a test drives it without a window. Each
// change leaves the state as the window's handler for it always has, to the bit.
class Simulation {
public:
    explicit Simulation(HorlogeMurale horloge);
    Simulation(const Simulation&) = delete; // the state points at its own hand's history
    Simulation& operator=(const Simulation&) = delete;

    const EtatSimulation& Etat() const { return etat_; }
    // The views write into it what they draw from it: the sensors' ordinates and the
    // traces' last points.
    EtatSimulation& Etat() { return etat_; }
    const HistoriqueVibreur& Main() const { return main_; }

    int Position(Reglage r) const { return barres_[r]; }
    double Valeur(Reglage r) const { return Definition(r).Valeur(Position(r)); }
    void Regle(Reglage r, int position); // kept within the bar's range

    Mode ModeExcitation() const { return mode_; }
    bool Periodique() const { return mode_ == Mode::Periodique; }
    void ChoisitMode(Mode mode);
    // A pulse leaves the vibrator a quarter second from now, the hand let go.
    void LanceImpulsion(FormeImpulsion forme);
    FormeImpulsion Impulsion() const { return static_cast<FormeImpulsion>(etat_.FormeSoliton); }
    // The reflections start now: the class sees the first reflected front come back.
    void ChoisitExtremite(TypeExtremite extremite);
    TypeExtremite Extremite() const { return static_cast<TypeExtremite>(etat_.Extremite); }

    bool EnMarche() const { return enMarche_; }
    void Pause();
    void Lecture();
    void AvanceUnPas(); // paused, 50 ms on
    // Slow motion: the simulation at 1/diviseur of the wall clock.
    void ChoisitRalenti(int diviseur);
    int Ralenti() const { return ralenti_; }

    bool MainTenue() const { return etat_.FormeSoliton == FormeMain; }
    void PrendLeVibreur();
    void LacheLeVibreur(); // the motion forgotten

    // Sensors 1 and 2: on or off, and where the left edge of their bar stands (cm); with
    // an end, none stands beyond it.
    bool CapteurActif(int n) const { return capteurs_[n].actif; }
    double PositionCapteur(int n) const { return capteurs_[n].gaucheCm; }
    void ActiveCapteur(int n, bool actif) { capteurs_[n].actif = actif; }
    void PlaceCapteur(int n, double gaucheCm);
    // What sensor n reads: the ordinate of the point under the centre of its bar.
    double ValeurCapteur(int n) const;

    // A second string from `cm` (kept within JonctionMin .. JonctionMax) to the end, of wave
    // speed Valeur(Reglage::Celerite2); nothing: one string. Set or taken away, its
    // reflections start now, as an end's; moved, the string follows at once.
    void PlaceJonction(std::optional<double> cm);
    std::optional<double> Jonction() const;

    bool OscilloscopeMontre() const { return oscilloscope_; }
    void MontreOscilloscope(bool montre); // covered, it switches the sensors off
    // The option Sens(index); the sweep goes on where it stood.
    void ChoisitBaseDeTemps(int index);
    int IndexBaseDeTemps() const;

    // One tick: the clock steps while running, the hand (cm) is noted while held, and the
    // string is evaluated.
    void Avance(double mainCm = 0);

    // The clock from zero at rate 1, the hand let go, no pulse, the string at rest, as the
    // program opens; the settings stay.
    void RepartDeZero();
    // A lesson's settings, in any order of its fields, from the clock's zero; and the
    // settings as a lesson (its title, comment and reference line are the window's). Its
    // drawn settings are drawn beforehand; one moved since is no longer the draw's.
    void Applique(const Lecon& lecon);
    Lecon VersLecon() const;

    // The task a lesson sets: settings hidden for the students to measure, and how close
    // an answer counts.
    bool Cache(Reglage r) const { return EstCache(etat_, r); }
    bool ACacher() const { return etat_.Caches != 0; }
    Verdict NoteReponse(Reglage r, double reponse) const {
        return Note(r, Valeur(r), reponse, tolerance_);
    }
    std::optional<int> Tirage() const { return tirage_; }

private:
    struct Capteur {
        bool actif = false;
        double gaucheCm = 0;
    };

    void LitParametres() { sim::LitParametres(etat_, barres_); }

    HorlogeRalentie horloge_;
    HistoriqueVibreur main_;
    EtatSimulation etat_;
    PositionsBarres barres_;
    Mode mode_ = Mode::Periodique;
    bool enMarche_ = true;
    int ralenti_ = 1;
    bool oscilloscope_ = false;
    std::array<Capteur, 3> capteurs_{}; // indexed by sensor number; 0 unused
    std::map<Reglage, Plage> plages_;   // the drawn settings still at their draw
    std::optional<int> tirage_;
    double tolerance_ = ToleranceParDefaut;
};

// The sensor reads the string point under the centre of its bar, this far (cm) right of
// the bar's left edge.
inline constexpr double DecalageCapteur = 0.105;

} // namespace sim
