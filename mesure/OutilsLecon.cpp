// SPDX-License-Identifier: GPL-3.0-or-later
#include "mesure/OutilsLecon.h"

#include "kit/MenuContextuel.h"
#include "mesure/Classeur.h"
#include "mesure/Fichiers.h"
#include "mesure/PressePapiers.h"
#include "sim/Excitation.h"
#include "sim/Horloge.h"
#include "sim/ModeleOnde.h"
#include "sim/Releve.h"

#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QPointer>

#include <cmath>
#include <limits>
#include <utility>

namespace mesure {
namespace {

// How near a frozen shape the pointer reads it, in cm: about a line's width and a hand's.
constexpr double ProcheDUnAspect = 0.1;

// A locale whose decimal point is a comma gets the French CSV layout, and every other locale the
// English one.
sim::FormatCsv FormatDeLaLangue() {
    return QLocale().decimalPoint() == QLatin1String(",") ? sim::CsvFrancais : sim::CsvAnglais;
}

// An endless string is drawn up to the last computed point, and otherwise up to its end.
int DernierPointDessine(const sim::EtatSimulation& etat) {
    return etat.Extremite == sim::SansFin ? sim::DernierPointCalcule : sim::PointExtremite;
}

// As the oscilloscope's screen: ten divisions of the sweep, the view's 7 cm of height.
Axe AxeOrdonnees() {
    // A range symmetric about zero, one unit a step.
    return {QObject::tr("y (cm)"), -sim::OrdonneeRepos, sim::OrdonneeRepos, 1};
}

// The text is moved into the lambda, so the request carries its content ready made. raison is
// never set here.
Format FormatCsv(std::string texte) {
    return {QObject::tr("Fichiers CSV (*.csv)"), QStringLiteral("csv"),
            [texte = std::move(texte)](QString&) { return QByteArray::fromStdString(texte); }};
}

// The workbook is built only when this format is saved. If Classeur gives nothing, raison is meant
// to say why, and the empty array is not written, since Enregistre checks raison first.
Format FormatXlsx(Tableau tableau) {
    return {QObject::tr("Classeurs Excel (*.xlsx)"), QStringLiteral("xlsx"),
            [tableau = std::move(tableau)](QString& raison) {
                return Classeur(tableau, raison).value_or(QByteArray());
            }};
}

} // namespace

// Sets up a measurer on each surface. It stores the path chooser and the error report as
// replaceable functions that default to the window's dialogs. Both surfaces get the context menu
// and the hint.
OutilsLecon::OutilsLecon(QWidget* fenetre, kit::SurfaceDessin& animation,
                         kit::SurfaceDessin& oscillo, const sim::EtatSimulation& etat,
                         const scope::Traces& traces, const view::Capteurs& capteurs)
    : QObject(fenetre), fenetre_(fenetre), animation_(animation), oscillo_(oscillo), etat_(etat),
      traces_(traces), capteurs_(capteurs), confirmation_(NouvelleConfirmation(fenetre)) {
    // The surface's y grows downward, so it is turned into a displacement by subtracting it from
    // the rest line. A frozen shape is read when within 0.1 cm of it.
    corde_ = std::make_unique<Mesureur>(
        animation,
        [this](QPointF u) {
            // On a frozen shape, its own y, which the live string no longer has.
            return LectureCorde(u.x(), sim::OrdonneeRepos - u.y(), ProcheDUnAspect);
        },
        [](QPointF a, QPointF b) {
            // Δy is a.y − b.y for the same reason: dragging from 3 to 1 in surface units reads +2
            // cm.
            return tr("Δx = %1 cm (horizontal)\nΔy = %2 cm (vertical)")
                .arg(Nombre(b.x() - a.x()), Nombre(a.y() - b.y()));
        });
    // Ten divisions hold one sweep; up the screen is a positive displacement.
    const auto secondes = [this](double divisions) { return divisions * etat_.DureeBalayage / 10; };
    ecran_ = std::make_unique<Mesureur>(
        oscillo,
        [secondes](QPointF u) {
            return tr("t = %1 s ; y = %2 cm")
                .arg(Nombre(secondes(u.x())), Nombre(sim::OrdonneeRepos - u.y()));
        },
        [secondes](QPointF a, QPointF b) {
            const double dt = secondes(b.x() - a.x());
            // Below 5 ms the frequency is shown as a dash. This keeps a zero Δt from a division
            // and skips values above 200 Hz. A Δt of 0.02 s reads "50,00 Hz" in French.
            const QString frequence =
                std::abs(dt) >= 0.005 ? tr("%1 Hz").arg(Nombre(1 / dt)) : QStringLiteral("—");
            return tr("Δt = %1 s (horizontal)\nΔy = %2 cm (vertical)\n1/Δt = %3")
                .arg(Nombre(dt), Nombre(a.y() - b.y()), frequence);
        });

    // The chooser gets the window as its parent and passes the answer on to suite.
    demandeChemin = [this](const QString& titre, const QString& chemin, const QStringList& filtres,
                           const QString& filtre, SuiteEnregistrement suite) {
        DemandeEnregistrement(fenetre_, titre, chemin, filtres, filtre, std::move(suite));
    };
    signaleErreur = [this](const QString& message) {
        Avertit(fenetre_, tr("Enregistrement impossible"), message);
    };

    // The confirmation goes 4 s after it was last shown, because Annonce restarts this timer on
    // each save.
    finConfirmation_.setSingleShot(true);
    finConfirmation_.setInterval(4000);
    connect(&finConfirmation_, &QTimer::timeout, this, [this] { confirmation_->hide(); });

    for (kit::SurfaceDessin* s : {&animation_, &oscillo_}) {
        kit::MetUnMenu(s);
        s->setToolTip(tr("Survoler : lire les valeurs · Glisser : mesurer · Clic droit : "
                         "enregistrer, copier"));
    }
}

// Reads x, then the live string's y at the nearest point if that point is drawn, then each frozen
// shape whose y at that point lies within proche of y. An index of −1 is skipped by both checks.
QString OutilsLecon::LectureCorde(double x, double y, double proche) const {
    QString texte = tr("x = %1 cm").arg(Nombre(x));
    const int32_t i = sim::PointLePlusProche(x);
    // Past the last drawn point the live string is not shown, so its y is not read there.
    if (i >= 0 && i <= DernierPointDessine(etat_))
        texte += tr(" ; y = %1 cm").arg(Nombre(etat_.Elongation[static_cast<size_t>(i)]));
    for (const auto& aspect : Aspects()) {
        if (i >= 0 && static_cast<size_t>(i) < aspect.elongations.size() &&
            std::abs(aspect.elongations[static_cast<size_t>(i)] - y) < proche)
            texte += tr(" ; à t = %1 s : y = %2 cm")
                         .arg(Nombre(aspect.secondes),
                              Nombre(aspect.elongations[static_cast<size_t>(i)]));
    }
    return texte;
}

namespace {

QString NomTrace(int n, bool gardee) {
    return gardee ? OutilsLecon::tr("capteur %1 gardé").arg(n)
                  : OutilsLecon::tr("capteur %1").arg(n);
}

// A tick apart at most, or two on a machine that let one slip: nearer, a sample is the
// trace there.
constexpr double PorteeEchantillonS = 0.03;

} // namespace

// What the pointer's readout reads of the time, and each trace's value there, the kept ones
// too.
QString OutilsLecon::LectureEcran(double divisions) const {
    QString texte = tr("t = %1 s").arg(Nombre(divisions * etat_.DureeBalayage / 10));
    // The reach is converted from seconds into divisions. With a 0.5 s sweep, 0.03 × 10 / 0.5
    // gives 0.6 of a division.
    const double portee = PorteeEchantillonS * 10 / etat_.DureeBalayage;
    // The live sensors 1 and 2 come first, then the kept ones, matching the curve order in
    // ParcourtLesEcrans.
    for (bool gardee : {false, true})
        for (int n : {1, 2}) {
            const std::vector<sim::PointSerie> serie = traces_.Serie(n, gardee);
            if (const auto i = sim::EchantillonProche(serie, divisions, portee))
                texte += tr(" ; %1 : %2 cm").arg(NomTrace(n, gardee), Nombre(serie[*i].y));
        }
    return texte;
}

void OutilsLecon::ParcourtLesEcrans(const Touches& touches) {
    Parcours corde;
    corde.pas = 0.1;
    corde.grandPas = 1;
    corde.bornes = [this] {
        // Measured in cm, from the first point to the last drawn one.
        return std::pair(0.0, DernierPointDessine(etat_) / double{sim::PointsParCm});
    };
    corde.passage = sim::Repere::Passage;
    corde.courbes = [this] {
        QStringList noms{tr("corde")};
        for (const auto& aspect : Aspects())
            noms << tr("aspect à t = %1 s").arg(Nombre(aspect.secondes));
        return noms;
    };
    // Curve 0 is the live string up to its last drawn point, and curve n is the nth frozen shape.
    // An index past them gives no samples, which ChangeDeCourbe skips.
    corde.echantillons = [this](int courbe) {
        std::vector<sim::PointSerie> points;
        const auto ajoute = [&](std::span<const double> y) {
            for (size_t i = 0; i < y.size(); ++i)
                points.push_back({static_cast<double>(i) / sim::PointsParCm, y[i]});
        };
        if (courbe == 0)
            ajoute({etat_.Elongation.data(), static_cast<size_t>(DernierPointDessine(etat_)) + 1});
        else if (static_cast<size_t>(courbe) <= Aspects().size())
            ajoute(Aspects()[static_cast<size_t>(courbe) - 1].elongations);
        return points;
    };
    // Half the spacing between points, so only the point nearest the cursor is read.
    corde.portee = [] { return 0.5 / sim::PointsParCm; };
    // Every frozen shape read, wherever it stands: the cursor has no height of its own.
    corde.lecture = [this](double x) {
        return LectureCorde(x, 0, std::numeric_limits<double>::infinity());
    };
    corde_->Parcourt(std::move(corde), touches);

    // A fiftieth of a division an arrow, a division with Shift, over the ten of a sweep.
    Parcours ecran;
    ecran.pas = 0.02;
    ecran.grandPas = 1;
    ecran.bornes = [] { return std::pair(0.0, 10.0); };
    ecran.passage = sim::Repere::Montee;
    ecran.courbes = [] {
        return QStringList{NomTrace(1, false), NomTrace(2, false), NomTrace(1, true),
                           NomTrace(2, true)};
    };
    // The indices 0, 1, 2, 3 map to sensor 1, sensor 2, kept 1 and kept 2, in the order the
    // courbes list names them.
    ecran.echantillons = [this](int courbe) { return traces_.Serie(courbe % 2 + 1, courbe >= 2); };
    ecran.portee = [this] { return PorteeEchantillonS * 10 / etat_.DureeBalayage; };
    ecran.lecture = [this](double x) { return LectureEcran(x); };
    ecran_->Parcourt(std::move(ecran), touches);
}

// Amortissement, and any value outside the listed ones, reach the return after the switch.
QString NomReglage(sim::Reglage r) {
    switch (r) {
    case sim::Reglage::Frequence:
        return OutilsLecon::tr("Fréquence (Hz)");
    case sim::Reglage::Amplitude:
        return OutilsLecon::tr("Amplitude (cm)");
    case sim::Reglage::AmplitudeImpulsion:
        return OutilsLecon::tr("Amplitude de l'impulsion (cm)");
    case sim::Reglage::Montee:
        return OutilsLecon::tr("Déformation (%)");
    case sim::Reglage::Celerite:
        return OutilsLecon::tr("Célérité (cm/s)");
    case sim::Reglage::Celerite2:
        return OutilsLecon::tr("Célérité de la deuxième corde (cm/s)");
    case sim::Reglage::Amortissement:
        break;
    }
    return OutilsLecon::tr("Amortissement (pour 10 cm)");
}

namespace {

// A setting as the workbook shows it: "?" when the lesson hides it.
QVariant Valeur(const sim::EtatSimulation& etat, sim::Reglage r, double valeur) {
    return sim::EstCache(etat, r) ? QVariant(QStringLiteral("?")) : QVariant(valeur);
}

// What a run of the traces was made with.
Reglages ReglagesDesTraces(const sim::EtatSimulation& etat,
                           const std::array<std::optional<double>, 3>& capteursCm) {
    using R = sim::Reglage;
    // Extremite is clamped to 0–2, so any value names one of the three.
    const QString extremites[] = {OutilsLecon::tr("sans fin"), OutilsLecon::tr("fixe"),
                                  OutilsLecon::tr("libre")};
    Reglages reglages = {
        {NomReglage(R::Frequence), Valeur(etat, R::Frequence, etat.Frequence)},
        {NomReglage(R::Amplitude), Valeur(etat, R::Amplitude, etat.AmplitudeCm)},
        {NomReglage(R::Montee),
         Valeur(etat, R::Montee, std::round(double{etat.CoefDeformation} * 100))},
        {NomReglage(R::Celerite), Valeur(etat, R::Celerite, etat.Celerite)},
        {NomReglage(R::Amortissement), Valeur(etat, R::Amortissement, etat.CoefAmortissement)},
        {OutilsLecon::tr("Extrémité de la corde"),
         extremites[std::clamp<int>(etat.Extremite, 0, 2)]},
        {OutilsLecon::tr("Base de temps (s/div)"), etat.DureeBalayage / 10},
    };
    // The junction rows are added only when the junction is greater than zero.
    if (etat.Jonction > 0) {
        reglages.emplace_back(OutilsLecon::tr("Jonction (cm)"), etat.Jonction);
        reglages.emplace_back(NomReglage(R::Celerite2), Valeur(etat, R::Celerite2, etat.Celerite2));
    }
    // The positions are indexed by the sensor's number, 1 and 2, so slot 0 is not read here. A
    // sensor with no position is listed as stopped.
    for (int n : {1, 2}) {
        const QString nom = OutilsLecon::tr("Capteur %1 (cm)").arg(n);
        if (const auto& position = capteursCm[static_cast<size_t>(n)])
            reglages.emplace_back(nom, *position);
        else
            reglages.emplace_back(nom, OutilsLecon::tr("arrêté"));
    }
    return reglages;
}

// t, y1 and y2 under their headers, the sensors' curves in their colours.
std::vector<Colonne> ColonnesMesures(std::span<const sim::Echantillon> echantillons,
                                     const std::array<QString, 3>& entetes,
                                     const kit::Rgb (&couleurs)[2]) {
    // Three decimals for time and four for displacements. Only the sensor columns carry a colour.
    Colonne t{entetes[0], {}, 3, {}};
    Colonne y1{entetes[1], {}, 4, couleurs[0]};
    Colonne y2{entetes[2], {}, 4, couleurs[1]};
    for (const sim::Echantillon& e : echantillons) {
        t.valeurs.emplace_back(e.tempsS);
        y1.valeurs.push_back(e.capteur1);
        y2.valeurs.push_back(e.capteur2);
    }
    return {std::move(t), std::move(y1), std::move(y2)};
}

} // namespace

// Refuses when there is neither a live recording nor kept traces. Otherwise it offers a workbook
// first and a CSV second. The kept traces go into an annex sheet and into the CSV's extra columns.
Demande OutilsLecon::Mesures() const {
    Demande demande{
        tr("Enregistrer les mesures…"), tr("mesures"), QStandardPaths::DocumentsLocation, {}, {}};
    const std::vector<sim::Echantillon>& releve = traces_.Releve();
    const std::optional<scope::TracesGardees>& gardees = traces_.Gardees();
    if (releve.empty() && !gardees) {
        demande.refus = tr("aucun capteur n'était en marche depuis que l'écran a été effacé : "
                           "il n'y a pas de mesures à enregistrer");
        return demande;
    }
    Tableau tableau;
    tableau.feuille = tr("Mesures");
    tableau.titre = tr("Élongations aux capteurs");
    tableau.colonnes = ColonnesMesures(releve, {tr("t (s)"), tr("y1 (cm)"), tr("y2 (cm)")},
                                       {kit::TraceCapteur1, kit::TraceCapteur2});
    // From 0 to the sweep's duration, one division a step.
    tableau.x = {tr("t (s)"), 0, etat_.DureeBalayage, etat_.DureeBalayage / 10};
    tableau.y = AxeOrdonnees();
    const std::array<QString, 3> entetesGardees{tr("t gardé (s)"), tr("y1 gardé (cm)"),
                                                tr("y2 gardé (cm)")};
    sim::MesuresGardees csvGardees;
    if (gardees) {
        tableau.annexes.push_back({tr("Traces gardées"),
                                   ColonnesMesures(gardees->echantillons, entetesGardees,
                                                   {kit::TraceGardee1, kit::TraceGardee2}),
                                   ReglagesDesTraces(gardees->etat, gardees->capteursCm)});
        csvGardees.echantillons = gardees->echantillons;
        for (size_t c = 0; c < entetesGardees.size(); ++c)
            csvGardees.entetes[c] = entetesGardees[c].toStdString();
    }
    tableau.feuilleReglages = tr("Réglages");
    tableau.reglages = ReglagesDesTraces(etat_, traces_.PositionsCapteurs());
    // When the answers hook is set, its rows follow the settings.
    if (reponses)
        for (auto& ligne : reponses())
            tableau.reglages.push_back(std::move(ligne));
    demande.formats = {FormatXlsx(std::move(tableau)),
                       FormatCsv(sim::CsvMesures(releve, FormatDeLaLangue(), csvGardees))};
    return demande;
}

// The static empty vector keeps the returned reference valid when no view is set.
const std::vector<view::VueCorde::AspectFige>& OutilsLecon::Aspects() const {
    static const std::vector<view::VueCorde::AspectFige> aucun;
    return vue_ ? vue_->Aspects() : aucun;
}

// The live string's profile, with a column for each frozen shape. The x column runs as far as the
// longest of them.
Demande OutilsLecon::Profil() const {
    Demande demande{tr("Enregistrer le profil de la corde…"),
                    tr("profil-corde"),
                    QStandardPaths::DocumentsLocation,
                    {},
                    {}};
    const std::span<const double> points(etat_.Elongation.data(),
                                         static_cast<size_t>(DernierPointDessine(etat_)) + 1);
    Tableau tableau;
    tableau.feuille = tr("Profil");
    tableau.titre = tr("Profil de la corde à t = %1 s").arg(Nombre(sim::TempsLu(etat_), 3));
    Colonne x{tr("x (cm)"), {}, 4, {}};
    Colonne y{tr("y (cm)"), {}, 4, kit::TraceCapteur1};
    for (size_t i = 0; i < points.size(); ++i) {
        x.valeurs.emplace_back(static_cast<double>(i) / sim::PointsParCm);
        y.valeurs.emplace_back(points[i]);
    }
    tableau.colonnes = {std::move(x), std::move(y)};
    std::vector<sim::ProfilFige> figes;
    size_t lignes = points.size();
    for (const auto& aspect : Aspects()) {
        const QString entete = tr("y à t = %1 s (cm)").arg(Nombre(aspect.secondes, 3));
        Colonne colonne{entete, {}, 4, aspect.couleur};
        colonne.valeurs.assign(aspect.elongations.begin(), aspect.elongations.end());
        tableau.colonnes.push_back(std::move(colonne));
        figes.push_back({entete.toStdString(), aspect.elongations});
        lignes = std::max(lignes, aspect.elongations.size());
    }
    // The live string may be shorter than a frozen shape. Extending x gives every frozen value its
    // abscissa, while the live y column stays shorter.
    for (size_t i = points.size(); i < lignes; ++i) // the abscissas of the longest
        tableau.colonnes[0].valeurs.emplace_back(static_cast<double>(i) / sim::PointsParCm);
    // The axis ends at the last row's x rounded up to a whole cm. At 4 points per cm and 203 rows,
    // 202/4 = 50.5 gives 51.
    tableau.x = {tr("x (cm)"), 0, std::ceil(static_cast<double>(lignes - 1) / sim::PointsParCm), 1};
    tableau.y = AxeOrdonnees();
    tableau.feuilleReglages = tr("Réglages");
    tableau.reglages = {
        {tr("Temps (s)"), sim::TempsLu(etat_)},
        {NomReglage(sim::Reglage::Celerite), Valeur(etat_, sim::Reglage::Celerite, etat_.Celerite)},
        {NomReglage(sim::Reglage::Frequence),
         Valeur(etat_, sim::Reglage::Frequence, etat_.Frequence)}};
    demande.formats = {FormatXlsx(std::move(tableau)),
                       FormatCsv(sim::CsvProfil(points, FormatDeLaLangue(), figes))};
    return demande;
}

// The picture is taken when the request is made, before any dialog shows, and the PNG bytes travel
// with the request.
Demande OutilsLecon::Image() const {
    QByteArray png;
    QBuffer tampon(&png);
    tampon.open(QIODevice::WriteOnly);
    PhotoFenetre().save(&tampon, "PNG");
    return {tr("Enregistrer l'image…"),
            tr("vibraligne"),
            QStandardPaths::PicturesLocation,
            {{tr("Images PNG (*.png)"), QStringLiteral("png"), [png](QString&) { return png; }}},
            {}};
}

// Hides the confirmation and both readouts for the grab, then puts the confirmation back as it
// was. The measuring lines stay in the picture.
QImage OutilsLecon::PhotoFenetre() const {
    const bool confirmation = confirmation_->isVisible();
    confirmation_->hide();
    corde_->MasqueLecture(true);
    ecran_->MasqueLecture(true);
    const QImage photo = fenetre_->grab().toImage();
    corde_->MasqueLecture(false);
    ecran_->MasqueLecture(false);
    confirmation_->setVisible(confirmation);
    return photo;
}

// The last folder used wins only if it still exists as a folder.
QString OutilsLecon::DossierDeDepart(QStandardPaths::StandardLocation lieu) const {
    if (!dernierDossier_.isEmpty() && QFileInfo(dernierDossier_).isDir())
        return dernierDossier_;
    // Qt names the Documents folder even where there is none.
    const QString dossier = QStandardPaths::writableLocation(lieu);
    return QFileInfo(dossier).isDir() ? dossier : QDir::homePath();
}

// A refusal is reported at once. Otherwise the proposed path is the starting folder, the proposed
// name and the first format's extension, with the first filter preselected. Files are written only
// from the callback, once a path is chosen.
void OutilsLecon::Propose(const Demande& demande) {
    if (!demande.refus.isEmpty()) {
        signaleErreur(tr("Rien à enregistrer : %1.").arg(demande.refus));
        return;
    }
    QStringList filtres;
    for (const Format& f : demande.formats)
        filtres << f.filtre;
    const QString propose = DossierDeDepart(demande.dossier) + '/' + demande.nomPropose + '.' +
                            demande.formats.front().extension;
    // The request, with what it froze, waits for the answer as long as the person takes.
    demandeChemin(demande.titre, propose, filtres, filtres.constFirst(),
                  [this, demande, filtres](const QString& chemin, const QString& filtre) {
                      // An empty path means the person cancelled, and nothing is said.
                      if (chemin.isEmpty())
                          return;
                      dernierDossier_ = QFileInfo(chemin).absolutePath();
                      // A filter not in the list gives −1 from indexOf, which becomes the first
                      // format.
                      const auto format =
                          static_cast<size_t>(std::max<qsizetype>(0, filtres.indexOf(filtre)));
                      if (const QString raison = Enregistre(demande, chemin, format);
                          !raison.isEmpty())
                          signaleErreur(tr("Impossible d'enregistrer « %1 » : %2.")
                                            .arg(QFileInfo(chemin).fileName(), raison));
                  });
}

// An extension typed into the name wins over the chosen filter. "mesures.CSV" is saved as CSV
// whatever the filter, and "mesures" with the workbook chosen becomes "mesures.xlsx". A path with
// no file name gets no extension.
QString OutilsLecon::Enregistre(const Demande& demande, const QString& chemin, size_t format) {
    if (!demande.refus.isEmpty())
        return demande.refus;
    QString cible = chemin;
    const QString extension = QFileInfo(chemin).suffix().toLower();
    const auto nomme = std::find_if(demande.formats.begin(), demande.formats.end(),
                                    [&](const Format& f) { return f.extension == extension; });
    if (nomme != demande.formats.end())
        format = static_cast<size_t>(nomme - demande.formats.begin());
    else if (!QFileInfo(chemin).fileName().isEmpty())
        cible += '.' + demande.formats.at(format).extension;
    QString raison;
    const QByteArray contenu = demande.formats.at(format).contenu(raison);
    if (!raison.isEmpty())
        return raison;
    // An empty reason from EcritFichier means the file was written, and only then is it confirmed.
    raison = EcritFichier(cible, contenu);
    if (raison.isEmpty())
        Confirme(cible);
    return raison;
}

// The label never takes the focus, so showing it leaves the keyboard on the surfaces. Its colours
// are the readouts' own.
QLabel* OutilsLecon::NouvelleConfirmation(QWidget* fenetre) {
    auto* confirmation = new QLabel(fenetre);
    confirmation->hide();
    confirmation->setObjectName(QStringLiteral("Confirmation"));
    confirmation->setStyleSheet(
        QStringLiteral("background: rgba(255, 255, 255, 235); color: rgb(60, 60, 60); "
                       "border: 1px solid rgb(160, 160, 200); padding: 2px 6px;"));
    confirmation->setFocusPolicy(Qt::NoFocus);
    return confirmation;
}

void OutilsLecon::Confirme(const QString& chemin) {
    Annonce(tr("Enregistré : %1").arg(QFileInfo(chemin).fileName()),
            QDir::toNativeSeparators(chemin));
}

void OutilsLecon::Annonce(const QString& texte, const QString& detail) {
    // A screen reader speaks a notification as it comes to show, by the name it keeps of the
    // object: each word is a new one, so that a save soon after another is heard, and heard
    // with its own name.
    delete std::exchange(confirmation_, NouvelleConfirmation(fenetre_));
    confirmation_->setFont(animation_.font());
    confirmation_->setText(texte);
    confirmation_->setAccessibleName(texte);
    confirmation_->setToolTip(detail);
    confirmation_->adjustSize();
    // The margin scales with the zoom: 8 pixels at zoom 1.
    const int marge = static_cast<int>(std::lround(8 * animation_.echelle().zoom));
    // A long sentence (the state in words) wraps within the string view.
    if (const int largeur = animation_.width() - 2 * marge; confirmation_->width() > largeur) {
        confirmation_->setWordWrap(true);
        confirmation_->setFixedWidth(largeur);
        confirmation_->setFixedHeight(confirmation_->heightForWidth(largeur));
    }
    // Placed at the bottom left of the string view, mapped into the window's coordinates, since
    // the label is the window's child.
    confirmation_->move(animation_.mapTo(
        fenetre_, QPoint(marge, animation_.height() - marge - confirmation_->height())));
    confirmation_->show();
    // Raised above the surfaces so they cannot cover it.
    confirmation_->raise();
    finConfirmation_.start();
}

void OutilsLecon::CopieImage() const {
    // The window is held through a QPointer, so a window gone before the failure is reported is
    // not used.
    CopieDansLePressePapiers(PhotoFenetre(), [fenetre = QPointer<QWidget>(fenetre_)] {
        if (fenetre)
            Avertit(fenetre, tr("Copie impossible"),
                    tr("Ce navigateur ne laisse pas la page copier l'image. Enregistrez-la "
                       "plutôt (Ctrl+Maj+S), puis insérez le fichier."));
    });
}

} // namespace mesure
