// SPDX-License-Identifier: GPL-3.0-or-later
#include "mesure/Mesureur.h"

#include "sim/Etat.h"

#include <QAccessible>
#include <QEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace mesure {
namespace {

// The same three colours, with the background's alpha of 235 letting the picture show faintly
// through, are the ones OutilsLecon's confirmation style sheet uses.
const QColor FondTexte(255, 255, 255, 235);
const QColor Bord(160, 160, 200);
const QColor Trait(60, 60, 60);
constexpr int Ecartement = 14; // pixels between the pointer and its readout, at zoom 1
const QColor Curseur(230, 120, 0);
// A reading takes a screen reader a second or two to say; moved faster, the cursor is said
// where it has come to, at most this often (ms), its last place always.
constexpr int IntervalleParole = 500;

// The reading's parts one under the other, however the language separates them.
QString EnLignes(QString lecture) {
    // Static, so the pattern is compiled once. It matches "; " with or without a space before it,
    // so "t = 1 s ; y = 2 cm" becomes "t = 1 s" over "y = 2 cm".
    static const QRegularExpression separateur(QStringLiteral(" ?; "));
    return lecture.replace(separateur, QStringLiteral("\n"));
}

} // namespace

QString Nombre(double valeur, int decimales) {
    // A rounded negative zero is shown as a zero.
    const double arrondi = std::round(valeur * std::pow(10, decimales)) / std::pow(10, decimales);
    return QLocale().toString(arrondi == 0 ? 0.0 : arrondi, 'f', decimales);
}

// Mouse tracking makes moves arrive with no button held. The filter sees the surface's events
// before the surface does. Clearing the surface drops the measuring line, and the single-shot
// timer carries a delayed announcement.
Mesureur::Mesureur(kit::SurfaceDessin& surface, Lecture lecture, Ecart ecart)
    : surface_(surface), vivante_(&surface), lecture_(std::move(lecture)),
      ecart_(std::move(ecart)) {
    surface_.setMouseTracking(true);
    surface_.installEventFilter(this);
    surface_.AjouteSurcouche(this);
    connect(&surface_, &kit::SurfaceDessin::efface, this, &Mesureur::Oublie);
    aDire_.setSingleShot(true);
    connect(&aDire_, &QTimer::timeout, this, &Mesureur::Annonce);
}

// vivante_ turns null if the surface is destroyed first. The overlay is then left alone instead of
// being removed through a dangling reference.
Mesureur::~Mesureur() {
    if (vivante_)
        vivante_->RetireSurcouche(this);
}

// Zone is taken before and after the change, so the surface repaints both what the overlay covered
// and what it covers now. The change must run between the two calls.
template <typename F> void Mesureur::Change(F&& changement) {
    const QRect avant = Zone();
    changement();
    surface_.SurcoucheModifiee(avant, Zone());
}

QString Mesureur::Texte() const {
    return pointeur_ ? lecture_(surface_.VersUnites(*pointeur_)) : QString();
}

QString Mesureur::TexteEcart() const {
    return depart_ && arrivee_ ? ecart_(*depart_, *arrivee_) : QString();
}

// Does nothing when there is no line. It also ends a keyboard measurement, so later cursor moves
// no longer stretch anything.
void Mesureur::Oublie() {
    if (depart_)
        Change([this] {
            depart_.reset(), arrivee_.reset(), enCours_ = false;
            mesureClavier_ = false;
        });
}

// Returns false for every event except a key this object handled. The surface therefore still gets
// its mouse, focus and hide events, and unhandled keys reach the window.
bool Mesureur::eventFilter(QObject* objet, QEvent* evenement) {
    if (objet != &surface_)
        return false;
    const auto souris = [evenement] { return static_cast<QMouseEvent*>(evenement); };
    switch (evenement->type()) {
    case QEvent::MouseMove:
        // The pointer is kept in widget pixels. During a drag the far end follows it in surface
        // units.
        Change([&] {
            pointeur_ = souris()->position();
            if (enCours_)
                arrivee_ = surface_.VersUnites(souris()->position());
        });
        break;
    case QEvent::MouseButtonPress:
        if (souris()->button() == Qt::LeftButton)
            Change([&] {
                // Both ends start at the same point. A release without a move leaves them equal,
                // and the release case then forgets them.
                depart_ = arrivee_ = surface_.VersUnites(souris()->position());
                enCours_ = true;
                mesureClavier_ = false;
            });
        break;
    case QEvent::KeyPress:
        return parcours_ && Touche(*static_cast<QKeyEvent*>(evenement));
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        if (!parcours_)
            break;
        Change([&] {
            focus_ = evenement->type() == QEvent::FocusIn;
            // The cursor is clamped again on focus, because the bounds come from a function whose
            // result may have changed while the surface had no focus.
            curseur_ = std::clamp(curseur_, Bornes().first, Bornes().second);
        });
        // The screen's words are its cursor's while it has the keyboard, its own otherwise.
        Dit();
        break;
    case QEvent::MouseButtonRelease:
        if (souris()->button() == Qt::LeftButton) {
            enCours_ = false;
            // A click is not a measurement: it leaves nothing behind.
            if (depart_ == arrivee_)
                Oublie();
        }
        break;
    case QEvent::ContextMenu:
        // A finger held still opens the menu, which takes the release: that press was the
        // menu's, not the start of a measurement.
        if (enCours_)
            Oublie();
        break;
    case QEvent::Leave:
    case QEvent::Hide:
        Change([this] { pointeur_.reset(); });
        break;
    default:
        break;
    }
    return false;
}

// Beside the anchor, turned back inside the surface where it would leave it.
QRect Mesureur::BoiteTexte(const QString& texte, QPointF ancre) const {
    // size(0, texte) honours newlines, so a reading split by EnLignes gets a taller box. At zoom 1
    // the gap is 14 and the margin 3. An 80×30 text at anchor (100, 50) gives an 86×36 box at
    // (114, 64). On a 180-pixel-wide surface 114+86 exceeds 179, so x becomes 100−14−86 = 0, then
    // 1.
    const QFontMetrics mesures(surface_.font());
    const double zoom = surface_.echelle().zoom;
    const int marge = static_cast<int>(std::lround(3 * zoom));
    QRect boite(QPoint(), mesures.size(0, texte) + QSize(2 * marge, 2 * marge));
    const int ecart = static_cast<int>(std::lround(Ecartement * zoom));
    QPoint coin = ancre.toPoint() + QPoint(ecart, ecart);
    if (coin.x() + boite.width() > surface_.width() - 1)
        coin.setX(ancre.toPoint().x() - ecart - boite.width());
    if (coin.y() + boite.height() > surface_.height() - 1)
        coin.setY(ancre.toPoint().y() - ecart - boite.height());
    boite.moveTopLeft(QPoint(std::max(1, coin.x()), std::max(1, coin.y())));
    return boite;
}

QRect Mesureur::ZoneLigne() const {
    if (!depart_ || !arrivee_)
        return {};
    const QPointF a = surface_.VersWidget(depart_->x(), depart_->y());
    const QPointF b = surface_.VersWidget(arrivee_->x(), arrivee_->y());
    // The margin around the line takes in the crosses drawn at its ends, whose arms are 4 × zoom,
    // with a little room for the pen.
    const int rayon = static_cast<int>(std::lround(5 * surface_.echelle().zoom)) + 2;
    return QRectF(a, b).normalized().toAlignedRect().adjusted(-rayon, -rayon, rayon, rayon) |
           BoiteTexte(TexteEcart(), a);
}

QRect Mesureur::Zone() const {
    QRect zone = ZoneLigne() | ZoneCurseur();
    if (const QString texte = Texte(); !texte.isEmpty())
        zone |= BoiteTexte(texte, *pointeur_);
    // The extra pixel on each side takes in strokes that fall on the edges of the computed
    // rectangles.
    return zone.adjusted(-1, -1, 1, 1);
}

// The line and its measurement are painted first, then the keyboard's cursor, then the pointer's
// readout, so the readout stays on top. Where each readout lands is recorded for ZoneQuiLitLImage.
void Mesureur::Peint(QPainter& p) const {
    p.setFont(surface_.font());
    const double zoom = surface_.echelle().zoom;
    const auto boite = [&](const QString& texte, QPointF ancre) {
        const QRect r = BoiteTexte(texte, ancre);
        p.setPen(QPen(Bord, 1));
        p.setBrush(FondTexte);
        p.drawRect(r.adjusted(0, 0, -1, -1));
        p.setPen(Trait);
        p.drawText(r, Qt::AlignCenter, texte);
    };
    if (depart_ && arrivee_) {
        const QPointF a = surface_.VersWidget(depart_->x(), depart_->y());
        const QPointF b = surface_.VersWidget(arrivee_->x(), arrivee_->y());
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Trait, zoom, Qt::DashLine));
        p.drawLine(a, b);
        p.setPen(QPen(Trait, zoom));
        const double rayon = 4 * zoom;
        for (const QPointF& bout : {a, b}) {
            p.drawLine(bout - QPointF(rayon, 0), bout + QPointF(rayon, 0));
            p.drawLine(bout - QPointF(0, rayon), bout + QPointF(0, rayon));
        }
        p.setRenderHint(QPainter::Antialiasing, false);
        // At the press: the pointer's own readout stands at the other end.
        boite(TexteEcart(), a);
    }
    // Reset on every paint, so a cursor not drawn this time leaves no stale rectangle behind.
    curseurPeint_ = {};
    if (CurseurMontre() && !lectureMasquee_) {
        const QPointF point = surface_.VersWidget(PointCurseur().x(), PointCurseur().y());
        p.setPen(QPen(Curseur, std::max(1.0, zoom)));
        p.drawLine(QPointF(point.x(), 1), QPointF(point.x(), surface_.height() - 2));
        if (ValeurSuivie()) {
            p.setRenderHint(QPainter::Antialiasing);
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(point, 4 * zoom, 4 * zoom);
            p.setRenderHint(QPainter::Antialiasing, false);
        }
        // The cursor's reading hangs from the top edge of the surface, at the cursor's x.
        boite(EnLignes(parcours_->lecture(curseur_)), QPointF(point.x(), 0));
        curseurPeint_ = ZoneCurseur();
    }
    lecturePeinte_ = {};
    if (const QString texte = Texte(); !texte.isEmpty() && !lectureMasquee_) {
        boite(texte, *pointeur_);
        lecturePeinte_ = BoiteTexte(texte, *pointeur_);
    }
}

// The readout reads the picture's values under a pointer that may stay still while they
// change: repainted with them, where it was (its width follows its digits) and where it is.
QRect Mesureur::ZoneQuiLitLImage() const {
    // While masked, nothing new is asked for. The rectangles painted last time are still included,
    // so what they showed gets painted over.
    const QString texte = lectureMasquee_ ? QString() : Texte();
    const QRect maintenant = texte.isEmpty() ? QRect() : BoiteTexte(texte, *pointeur_);
    const QRect curseur = lectureMasquee_ ? QRect() : ZoneCurseur();
    const QRect zone = lecturePeinte_ | maintenant | curseurPeint_ | curseur;
    return zone.isEmpty() ? QRect() : zone.adjusted(-1, -1, 1, 1);
}

// The cursor starts at the left bound. MetCurseur hands this object to the surface as its keyboard
// cursor.
void Mesureur::Parcourt(Parcours parcours, Touches touches) {
    parcours_ = std::move(parcours);
    touches_ = std::move(touches);
    curseur_ = Bornes().first;
    surface_.MetCurseur(this);
}

std::pair<double, double> Mesureur::Bornes() const {
    return parcours_ ? parcours_->bornes() : std::pair(0.0, 0.0);
}

bool Mesureur::Touche(const QKeyEvent& touche) {
    const auto trouvee = touches_.find(touche.key());
    // Shift and the keypad flag are ignored here, so keypad arrows work and Shift keeps its
    // meaning. Any other modifier, such as Ctrl or Alt, leaves the key to the window.
    const Qt::KeyboardModifiers autres =
        touche.modifiers() & ~Qt::ShiftModifier & ~Qt::KeypadModifier;
    if (trouvee == touches_.end() || autres != Qt::NoModifier)
        return false;
    const bool maj = touche.modifiers() & Qt::ShiftModifier;
    const int sens = trouvee->second.sens;
    switch (trouvee->second.geste) {
    case Geste::Pas:
        // With pas 0.1 and grandPas 1, Shift+Right at 2.0 asks for 3.0. Bouge clamps it to the
        // bounds.
        Bouge(curseur_ + sens * (maj ? parcours_->grandPas : parcours_->pas));
        break;
    case Geste::Bord:
        Bouge(sens < 0 ? Bornes().first : Bornes().second);
        break;
    case Geste::Maximum:
        // Shift turns the jump the other way.
        Saute(sim::Repere::Maximum, maj ? -sens : sens);
        break;
    case Geste::Minimum:
        Saute(sim::Repere::Minimum, maj ? -sens : sens);
        break;
    case Geste::Passage:
        Saute(parcours_->passage, maj ? -sens : sens);
        break;
    case Geste::Courbe:
        ChangeDeCourbe();
        break;
    case Geste::Depart:
        Change([this] {
            // Both ends are put at the cursor's point on the followed curve. mesureClavier_ then
            // makes Bouge move arrivee_ with the cursor.
            depart_ = arrivee_ = PointCurseur();
            enCours_ = false;
            mesureClavier_ = true;
        });
        Dit(tr("Début de la mesure"));
        break;
    case Geste::Efface:
        // Nothing to clear: the key is the window's (Escape leaves full screen).
        if (!depart_)
            return false;
        Oublie();
        Dit(tr("Mesure effacée"));
        break;
    }
    return true;
}

void Mesureur::Place(double position) {
    Bouge(position);
}

// Dit is called with no message, so a message left by a jump or a gesture is dropped once the
// cursor moves.
void Mesureur::Bouge(double x) {
    Change([&] {
        curseur_ = std::clamp(x, Bornes().first, Bornes().second);
        if (mesureClavier_)
            arrivee_ = PointCurseur();
    });
    Dit();
}

// Jumps to the next sample of the chosen kind in the given direction. If there is none, only says
// so and leaves the cursor where it is.
void Mesureur::Saute(sim::Repere repere, int sens) {
    const std::vector<sim::PointSerie> echantillons = parcours_->echantillons(courbe_);
    if (const auto i = sim::ProchainRepere(echantillons, curseur_, sens, repere)) {
        Bouge(echantillons[*i].x);
        return;
    }
    Dit(sens > 0 ? tr("Rien de tel plus loin") : tr("Rien de tel avant"));
}

// Tries the following curves in turn, wrapping round, with the last try being the current curve
// itself. Curves with no samples are skipped. With three curves, the current one 0 and curve 1
// empty, the cursor goes to 2. If none has samples, courbe_ stays as it was.
void Mesureur::ChangeDeCourbe() {
    const QStringList noms = parcours_->courbes();
    for (int pas = 1; pas <= noms.size(); ++pas) {
        const int courbe = static_cast<int>((courbe_ + pas) % noms.size());
        if (!parcours_->echantillons(courbe).empty()) {
            Change([&] { courbe_ = courbe; });
            Dit(tr("Courbe suivie : %1").arg(noms[courbe]));
            return;
        }
    }
    Dit(tr("Aucune courbe à suivre"));
}

// Gives the followed curve's value only when a sample lies within the route's reach of the cursor.
std::optional<double> Mesureur::ValeurSuivie() const {
    if (!parcours_)
        return std::nullopt;
    const std::vector<sim::PointSerie> echantillons = parcours_->echantillons(courbe_);
    if (const auto i = sim::EchantillonProche(echantillons, curseur_, parcours_->portee()))
        return echantillons[*i].y;
    return std::nullopt;
}

// Up the screen is a positive displacement, as on both screens; off the curve, the rest line.
QPointF Mesureur::PointCurseur() const {
    // A value of 1.5 stands 1.5 units above the rest line, because surface y grows downward.
    return {curseur_, sim::OrdonneeRepos - ValeurSuivie().value_or(0)};
}

QRect Mesureur::ZoneCurseur() const {
    if (!CurseurMontre())
        return {};
    const QPointF point = surface_.VersWidget(PointCurseur().x(), PointCurseur().y());
    const int rayon = static_cast<int>(std::lround(5 * surface_.echelle().zoom)) + 2;
    // A column the surface's full height, wide enough for the ring drawn at the cursor, joined
    // with the reading's box at the top.
    return QRect(static_cast<int>(point.x()) - rayon, 0, 2 * rayon + 1, surface_.height()) |
           BoiteTexte(EnLignes(parcours_->lecture(curseur_)), QPointF(point.x(), 0));
}

// The reading, followed by the measurement when the keyboard made it. The measurement's newlines
// become " ; " so it is spoken as one line. A pending message comes first.
QString Mesureur::TexteCurseur() const {
    if (!parcours_)
        return {};
    QString texte = parcours_->lecture(curseur_);
    if (const QString ecart = TexteEcart(); mesureClavier_ && !ecart.isEmpty())
        texte += QStringLiteral(" ; ") + QString(ecart).replace('\n', QStringLiteral(" ; "));
    return message_.isEmpty() ? texte : message_ + QStringLiteral(". ") + texte;
}

// Throttles speech. With no announcement yet, or the last one 500 ms old, it speaks now. Otherwise
// it waits out the rest. For example: spoken at 0, a move at 200 starts a 300 ms wait, and a move
// at 350 adds nothing. At 500 the latest state and message are spoken, because Annonce reads them
// only then.
void Mesureur::Dit(const QString& message) {
    message_ = message;
    if (!dit_.isValid() || dit_.elapsed() >= IntervalleParole)
        Annonce();
    else if (!aDire_.isActive())
        aDire_.start(static_cast<int>(IntervalleParole - dit_.elapsed()));
}

// What the cursor reads is the surface's value to assistive technology: said as it changes.
void Mesureur::Annonce() {
    // The clock restarts first, so Dit measures from this announcement. Both the value and the
    // description are signalled as changed.
    dit_.start();
    QAccessibleValueChangeEvent valeur(&surface_, curseur_);
    QAccessible::updateAccessibility(&valeur);
    QAccessibleEvent description(&surface_, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&description);
}

} // namespace mesure
