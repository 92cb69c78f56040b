// SPDX-License-Identifier: GPL-3.0-or-later
#include "fenetre/Recit.h"

#include "sim/ModeleOnde.h"

#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace fenetre {
namespace {

// Below a tenth of a millimetre the string is at rest, to the eye as to the ear.
constexpr double Repos = 0.01;

// Values are rounded to hundredths, then written with at most 4 significant digits in the user's
// locale. For example, 1.23456 becomes 1.23, and 123.456 becomes 123.46 and then "123.5".
QString Nombre(double valeur) {
    return QLocale().toString(std::round(valeur * 100) / 100, 'g', 4);
}

} // namespace

// lecteurActif starts as QAccessible::isActive; `dit` becomes annonce. Both are public so tests
// can replace them.
Recit::Recit(const sim::Simulation& simulation, const QWidget& oscillo,
             std::function<void(const QString&)> dit, QObject* parent)
    : QObject(parent), lecteurActif(&QAccessible::isActive), annonce(std::move(dit)),
      simulation_(simulation), oscillo_(oscillo) {}

// A hidden setting gives only its "hidden" words, so the value never appears in the sentence.
QString Recit::Reglage(sim::Reglage r, const QString& valeur, const QString& cache) const {
    return simulation_.Cache(r) ? cache : valeur.arg(Nombre(simulation_.Valeur(r)));
}

QString Recit::Capteurs() const {
    const bool un = simulation_.CapteurActif(1), deux = simulation_.CapteurActif(2);
    if (un && deux)
        return tr("capteurs à %1 et %2 cm")
            .arg(Nombre(simulation_.PositionCapteur(1)), Nombre(simulation_.PositionCapteur(2)));
    if (un || deux)
        return tr("capteur %1 à %2 cm")
            .arg(un ? 1 : 2)
            .arg(Nombre(simulation_.PositionCapteur(un ? 1 : 2)));
    return tr("capteurs arrêtés");
}

// Builds the sentence as comma-separated parts. The rise is named only if hidden or moved from its
// default, and damping only if hidden or above zero. A hidden one is always named, so leaving it
// out would not betray its default value.
QString Recit::Etat() const {
    using R = sim::Reglage;
    const sim::EtatSimulation& etat = simulation_.Etat();
    QStringList parties;
    if (simulation_.Periodique()) {
        parties << tr("Vibration périodique");
        parties << Reglage(R::Frequence, tr("%1 Hz"), tr("fréquence cachée"));
        parties << Reglage(R::Amplitude, tr("amplitude %1 cm"), tr("amplitude cachée"));
        if (simulation_.Cache(R::Montee) ||
            simulation_.Position(R::Montee) != sim::Definition(R::Montee).defaut)
            parties << Reglage(R::Montee, tr("montée pendant %1 % de la période"),
                               tr("montée cachée"));
    } else {
        parties << tr("Vibration solitaire")
                << Reglage(R::AmplitudeImpulsion, tr("amplitude de l'impulsion %1 cm"),
                           tr("amplitude de l'impulsion cachée"));
    }
    parties << Reglage(R::Celerite, tr("célérité %1 cm/s"), tr("célérité cachée"));
    if (simulation_.Cache(R::Amortissement) || etat.CoefAmortissement > 0)
        parties << Reglage(R::Amortissement, tr("amortissement %1 pour 10 cm"),
                           tr("amortissement caché"));
    const QString extremites[] = {tr("extrémité sans fin"), tr("extrémité fixe"),
                                  tr("extrémité libre")};
    // The enum value indexes the three wordings; a value out of range is clamped to the nearest
    // entry instead of reading past the array.
    parties << extremites[std::clamp<int>(simulation_.Extremite(), 0, 2)];
    if (const auto jonction = simulation_.Jonction())
        parties << tr("deuxième corde à partir de %1 cm").arg(Nombre(*jonction))
                << Reglage(R::Celerite2, tr("célérité de la deuxième corde %1 cm/s"),
                           tr("célérité de la deuxième corde cachée"));
    parties << Capteurs();
    // The sweep duration divided by 10 is said per division: a 2 s sweep gives "0.2 s par
    // division".
    parties << (simulation_.OscilloscopeMontre()
                    ? tr("oscilloscope à %1 s par division").arg(Nombre(etat.DureeBalayage / 10))
                    : tr("oscilloscope masqué"));
    parties << (simulation_.EnMarche() ? tr("en marche") : tr("en pause"));
    // Full speed, at 1, goes unsaid.
    if (simulation_.Ralenti() > 1)
        parties << tr("ralenti × 1/%1").arg(simulation_.Ralenti());
    return parties.join(QStringLiteral(", "));
}

void Recit::Suit() {
    const sim::EtatSimulation& etat = simulation_.Etat();
    // The rest test covers points 0 to `dernier` inclusive. That is up to DernierPointCalcule for
    // an endless string, else up to PointExtremite.
    const int dernier =
        etat.Extremite == sim::SansFin ? sim::DernierPointCalcule : sim::PointExtremite;
    const auto debut = etat.Elongation.begin();
    const bool auRepos =
        std::all_of(debut, debut + dernier + 1, [](double y) { return std::abs(y) < Repos; });
    QStringList mots;
    // A clock gone back, or a string come to rest: whatever comes next reaches the sensors anew.
    if (etat.TempsMs < tempsMs_ || auRepos)
        atteint_ = {};
    // A periodic wave stands on the whole string from the start: only a pulse or the hand
    // has a front that reaches a sensor.
    for (int n : {1, 2}) {
        // An inactive sensor or a periodic wave clears the flag, so a pulse after the sensor is
        // turned back on is announced again.
        if (!simulation_.CapteurActif(n) || simulation_.Periodique()) {
            atteint_[n] = false;
            continue;
        }
        // The sensor's displacement from rest. The first time it reaches a tenth of a millimetre,
        // it is announced once, and not again until the flag is reset.
        const double y = sim::OrdonneeRepos - simulation_.ValeurCapteur(n);
        if (!atteint_[n] && std::abs(y) >= Repos) {
            atteint_[n] = true;
            mots << tr("L'onde atteint le capteur %1").arg(n);
        }
    }
    // Said only on the tick where the string goes from moving to rest, for a pulse and with the
    // hand not holding the block.
    if (enMouvement_ && auRepos && !simulation_.Periodique() && !simulation_.MainTenue())
        mots << tr("L'impulsion a quitté la corde");
    // A sweep restart shows as TempsBalayage dropping since the last tick. It is announced only
    // while the oscilloscope has the keyboard focus.
    if (etat.TempsBalayage < balayage_ && oscillo_.hasFocus())
        mots << tr("Nouveau balayage");
    // The stored values are updated after every comparison above, so each tick is compared with
    // the one before it.
    enMouvement_ = !auRepos;
    balayage_ = etat.TempsBalayage;
    tempsMs_ = etat.TempsMs;
    // Nothing is said when there is no event or no screen reader; several events in one tick are
    // joined by " ; ".
    if (!mots.isEmpty() && lecteurActif())
        annonce(mots.join(QStringLiteral(" ; ")));
}

} // namespace fenetre
