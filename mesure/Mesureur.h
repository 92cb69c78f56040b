// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "kit/SurfaceDessin.h"
#include "sim/Reperes.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace mesure {

// What a key does on a screen that has the keyboard, and which way: Shift makes a step
// larger and sends a jump back.
enum class Geste { Pas, Bord, Maximum, Minimum, Passage, Courbe, Depart, Efface };
struct Touche {
    Geste geste;
    int sens = 1;
};
using Touches = std::map<int, Touche>; // by Qt::Key

// The curves a keyboard's cursor follows over a screen, and what it reads there.
struct Parcours {
    double pas = 0.1, grandPas = 1; // the surface's units an arrow moves it, and with Shift
    std::function<std::pair<double, double>()> bornes; // Home and End
    sim::Repere passage = sim::Repere::Passage;        // what a crossing is on this screen
    // The curves it may follow, by name (the first at first), and their samples; one with
    // none is passed over.
    std::function<QStringList()> courbes;
    std::function<std::vector<sim::PointSerie>(int courbe)> echantillons;
    std::function<double()> portee; // how near a sample must stand to be read
    // What a person reads at x, in parts joined by " ; ".
    std::function<QString(double x)> lecture;
};

// A readout that follows the pointer over a surface, and a measuring line drawn by a
// press-and-drag from the press to the pointer. Both are drawn over the picture, never
// into it; the line stays until the next press or until the surface is cleared.
//
// With a route (Parcourt), the keyboard does the same: while the surface has the focus a
// cursor stands over it, moved by the arrows, taken to a curve's crests, troughs and
// crossings, reading the curves where it stands; Enter starts a measurement there, which
// the cursor's moves then stretch, drawn and kept as a drag's. Assistive technology reads
// and moves it (kit::CurseurClavier) and hears it as it moves, never faster than it speaks.
class Mesureur : public QObject, public kit::Surcouche, public kit::CurseurClavier {
    Q_OBJECT
public:
    // What to read at a place, in the surface's units (empty: nothing there), and between
    // two places.
    using Lecture = std::function<QString(QPointF unites)>;
    using Ecart = std::function<QString(QPointF depart, QPointF arrivee)>;

    Mesureur(kit::SurfaceDessin& surface, Lecture lecture, Ecart ecart);
    ~Mesureur() override;

    QString Texte() const;      // the readout under the pointer, or empty
    QString TexteEcart() const; // the measurement, or empty
    void Oublie();              // the measuring line goes
    // For a picture of the window: the readout and the keyboard's cursor left out, the
    // measuring line kept.
    void MasqueLecture(bool masque) { lectureMasquee_ = masque; }

    void Parcourt(Parcours parcours, Touches touches);
    bool CurseurMontre() const override { return focus_ && parcours_.has_value(); }
    int Courbe() const { return courbe_; }
    // kit::CurseurClavier: the position in the surface's units.
    QString TexteCurseur() const override;
    double Position() const override { return curseur_; }
    double Minimum() const override { return Bornes().first; }
    double Maximum() const override { return Bornes().second; }
    double Pas() const override { return parcours_ ? parcours_->pas : 0; }
    void Place(double position) override;

    QRect Zone() const override;
    void Peint(QPainter& p) const override;
    QRect ZoneQuiLitLImage() const override;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    // Changes what is shown, and repaints what it covered and covers now.
    template <typename F> void Change(F&& changement);
    QRect BoiteTexte(const QString& texte, QPointF ancre) const;
    QRect ZoneLigne() const;

    bool Touche(const QKeyEvent& touche);
    std::pair<double, double> Bornes() const;
    void Bouge(double x); // the cursor, and the measurement it stretches
    void Saute(sim::Repere repere, int sens);
    void ChangeDeCourbe();
    std::optional<double> ValeurSuivie() const; // the followed curve's, at the cursor (cm)
    QPointF PointCurseur() const;               // in the surface's units
    QRect ZoneCurseur() const;
    void Dit(const QString& message = {});
    void Annonce();

    kit::SurfaceDessin& surface_;
    QPointer<kit::SurfaceDessin> vivante_; // the surface may go first, with the window
    Lecture lecture_;
    Ecart ecart_;
    std::optional<QPointF> pointeur_;         // widget pixels
    std::optional<QPointF> depart_, arrivee_; // surface units
    bool enCours_ = false;
    bool lectureMasquee_ = false;
    mutable QRect lecturePeinte_; // where the readout was last painted

    std::optional<Parcours> parcours_;
    Touches touches_;
    double curseur_ = 0;
    int courbe_ = 0;
    bool focus_ = false;
    bool mesureClavier_ = false; // the cursor stretches the measurement
    QString message_;            // said before the reading, until the cursor moves
    QElapsedTimer dit_;
    QTimer aDire_;
    mutable QRect curseurPeint_;
};

// A number for a person, in the language of the interface ("0,25" in French).
QString Nombre(double valeur, int decimales = 2);

} // namespace mesure
