// SPDX-License-Identifier: GPL-3.0-or-later
#include "commun/AideQt.h"
#include "kit/Langue.h"
#include "kit/Zoom.h"
#include "mesure/Fichiers.h"
#include "sim/Excitation.h"
#include "sim/ModeleOnde.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#ifndef _WIN32
#include <sys/resource.h>
#endif

namespace {

// banc is declared before outils, so the window exists when the reference to its tools is bound.
struct OutilsTest : ::testing::Test {
    aide::Banc banc;
    QTemporaryDir dossier;
    mesure::OutilsLecon& outils = banc.fenetre->Outils();
    QStringList erreurs;

    void SetUp() override {
        // Errors are collected instead of shown, so each test can count them and read their text.
        outils.signaleErreur = [this](const QString& message) { erreurs << message; };
    }
    QString Chemin(const char* nom) const { return dossier.filePath(QString::fromUtf8(nom)); }
    // Returns an empty array when the file cannot be opened, so a missing file compares as empty
    // content.
    static QByteArray Contenu(const QString& chemin) {
        QFile fichier(chemin);
        return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray();
    }
    // The numbers of a readout, in the order they appear.
    static std::vector<double> Nombres(const QString& texte) {
        std::vector<double> nombres;
        // Matches decimals written with a comma only. Integers are skipped. Example: "x = 3,00 cm
        // ; y = -0,12 cm" gives {3.0, -0.12}.
        static const QRegularExpression nombre(QStringLiteral("-?\\d+,\\d+"));
        for (const auto& m : nombre.globalMatch(texte))
            nombres.push_back(m.captured().replace(',', '.').toDouble());
        return nombres;
    }
#ifdef VIBRA_LIT_TABLEUR
    // What a spreadsheet reads in a file, as lit_tableur.py prints it.
    static QJsonObject Tableur(const char* mode, const QString& chemin) {
        // Runs the script named by the macro with a mode and a file, waits up to 180 s, and parses
        // its standard output as one JSON object. Failures are reported but do not stop the test.
        QProcess lecteur;
        lecteur.start("/usr/bin/python3", {VIBRA_LIT_TABLEUR, mode, chemin});
        EXPECT_TRUE(lecteur.waitForFinished(180000));
        EXPECT_EQ(lecteur.exitCode(), 0) << lecteur.readAllStandardError().toStdString();
        return QJsonDocument::fromJson(lecteur.readAllStandardOutput()).object();
    }
#endif
    // Converts view units to widget pixels. A non-empty boutons makes the move a drag.
    void Survole(kit::SurfaceDessin& s, double x, double y, Qt::MouseButtons boutons = {}) {
        QMouseEvent evenement(QEvent::MouseMove, s.VersWidget(x, y),
                              s.mapToGlobal(s.VersWidget(x, y)), Qt::NoButton, boutons, {});
        QCoreApplication::sendEvent(&s, &evenement);
    }
};

TEST_F(OutilsTest, TheCsvHoldsTheModelsValuesAtEachTick) {
    // The clock is set to 36005 s before the first tick. The model check below rebuilds each
    // sample's time as 36005000 ms plus the sample time.
    banc.horloge.secondes = 36005;
    banc.Tick(0);
    banc.Clique("Label21");        // the screen is cleared: the samples start from here
    banc.Clique("ActiveCapteur1"); // at 3.32 cm: point 40
    banc.Clique("ActiveCapteur2");
    // Sensor 2 at point 52: one cm, 0.2 s at 5 cm/s, further on.
    emit banc.Surface("Animation").survolGlisser(banc("Capteur2"), 52 / 12.0f, 0);
    for (int tick = 0; tick < 300; ++tick)
        banc.Tick();
    // An empty string is success. Any text is the reason the save failed.
    ASSERT_TRUE(outils.EnregistreMesures(Chemin("mesures.csv")).isEmpty());
    const QByteArray texte = Contenu(Chemin("mesures.csv"));
    // French format: semicolons, decimal commas, quoted values. The first sample is at 0,010 s,
    // one tick after the clear.
    EXPECT_TRUE(texte.startsWith("t (s);y1 (cm);y2 (cm)\n\"0,010\";\"")) << texte.left(40).data();
    const auto lignes = sim::LitCsvMesures(texte.toStdString(), sim::CsvFrancais);
    ASSERT_TRUE(lignes.has_value());
    ASSERT_EQ(lignes->size(), 300u);
    sim::EtatSimulation modele = banc.Etat();
    double plusGrand = 0;
    std::vector<double> sommets;
    // Each row is rebuilt from the model at its own time. Example: row 0 has tempsS 0.01, so
    // TempsMs is 36005010, and both sensors must match the model within 5e-5.
    for (size_t i = 0; i < lignes->size(); ++i) {
        const sim::Echantillon& e = (*lignes)[i];
        EXPECT_NEAR(e.tempsS, 0.01 * static_cast<double>(i + 1), 1e-9);
        modele.TempsMs = static_cast<int32_t>(36005000 + std::lround(e.tempsS * 1000));
        sim::CalculeModele(modele, true);
        ASSERT_TRUE(e.capteur1 && e.capteur2);
        EXPECT_NEAR(*e.capteur1, modele.Elongation[40], 5e-5) << i;
        EXPECT_NEAR(*e.capteur2, modele.Elongation[52], 5e-5) << i;
        if (i >= 20) { // sensor 2 shows what sensor 1 showed 0.2 s before
            EXPECT_NEAR(*e.capteur2, *(*lignes)[i - 20].capteur1, 1e-4) << i;
        }
        plusGrand = std::max(plusGrand, *e.capteur1);
        // A peak is a sample strictly above the one before and not below the one after. The first
        // and last rows have no neighbour on one side and are skipped.
        if (i > 0 && i + 1 < lignes->size() && *e.capteur1 > *(*lignes)[i - 1].capteur1 &&
            *e.capteur1 >= *(*lignes)[i + 1].capteur1)
            sommets.push_back(e.tempsS);
    }
    EXPECT_NEAR(plusGrand, 0.5, 1e-3) << "the amplitude";
    ASSERT_GE(sommets.size(), 2u);
    // The 0.011 tolerance is one 0.01 s sample plus a margin.
    EXPECT_NEAR(sommets[1] - sommets[0], 1.0, 0.011) << "the period";

    // In English, a point and commas, the same numbers.
    kit::InstalleLangue(kit::Langue::Anglais);
    const QString raison = outils.EnregistreMesures(Chemin("measurements.csv"));
    kit::InstalleLangue(kit::Langue::Francais);
    ASSERT_TRUE(raison.isEmpty());
    const QByteArray anglais = Contenu(Chemin("measurements.csv"));
    EXPECT_TRUE(anglais.startsWith("t (s),y1 (cm),y2 (cm)\n\"0.010\",\""));
    const auto relues = sim::LitCsvMesures(anglais.toStdString(), sim::CsvAnglais);
    ASSERT_TRUE(relues.has_value());
    EXPECT_EQ(relues->size(), lignes->size());
    // The optionals are compared whole, so the last sensor-2 value must be equal, not just close.
    EXPECT_EQ(relues->back().capteur2, lignes->back().capteur2);

#ifdef VIBRA_LIT_TABLEUR
    // As a spreadsheet reads them: numbers in their cells, the model's values at the times.
    const auto lignesDe = [](const QJsonObject& lu, const char* feuille) {
        // Returns the rows of one named sheet from the script's "feuilles" object.
        return lu["feuilles"].toObject()[feuille].toArray();
    };
    // LibreOffice's import dialog as it opens, in French: tab, comma and semicolon.
    const QJsonArray calc = lignesDe(Tableur("csv", Chemin("mesures.csv")), "mesures");
    // 301 rows: the header and the 300 samples.
    ASSERT_EQ(calc.size(), 301);
    for (qsizetype i = 1; i < calc.size(); ++i) {
        const QJsonArray ligne = calc[i].toArray();
        ASSERT_EQ(ligne.size(), 3) << i;
        EXPECT_NEAR(ligne[0].toDouble(), (*lignes)[size_t(i - 1)].tempsS, 1e-12) << i;
        // The default of -99 makes a cell that is not a number fail instead of reading as 0.
        EXPECT_NEAR(ligne[1].toDouble(-99), *(*lignes)[size_t(i - 1)].capteur1, 1e-12) << i;
        EXPECT_NEAR(ligne[2].toDouble(-99), *(*lignes)[size_t(i - 1)].capteur2, 1e-12) << i;
    }
    // A name without an extension is saved as a workbook, read back as mesures.xlsx.
    ASSERT_TRUE(outils.EnregistreMesures(Chemin("mesures")).isEmpty()) << "a workbook first";
    const QJsonObject classeur = Tableur("classeur", Chemin("mesures.xlsx"));
    const QJsonArray cellules = lignesDe(classeur, "Mesures");
    ASSERT_EQ(cellules.size(), 301);
    EXPECT_EQ(cellules[0].toArray(), QJsonArray({"t (s)", "y1 (cm)", "y2 (cm)"}));
    for (qsizetype i = 1; i < cellules.size(); ++i) {
        const QJsonArray ligne = cellules[i].toArray();
        // Row i stands at 0.01·i s, so the model is set to 36005000 + 10·i ms.
        modele.TempsMs = static_cast<int32_t>(36005000 + 10 * i);
        sim::CalculeModele(modele, true);
        EXPECT_DOUBLE_EQ(ligne[0].toDouble(), 0.01 * static_cast<double>(i)) << i;
        EXPECT_NEAR(ligne[1].toDouble(-99), modele.Elongation[40], 1e-12) << i;
        EXPECT_NEAR(ligne[2].toDouble(-99), modele.Elongation[52], 1e-12) << i;
    }
    // The workbook holds one chart with two series.
    EXPECT_EQ(classeur["graphiques"].toInt(), 1);
    EXPECT_EQ(classeur["series"].toInt(), 2);
    const QJsonArray reglages = lignesDe(classeur, "Réglages");
    // The settings sheet lists the frequency, 1 Hz, first and sensor 2's position, 52/12 cm, at
    // row 8.
    EXPECT_EQ(reglages[0].toArray(), QJsonArray({"Fréquence (Hz)", 1}));
    EXPECT_EQ(reglages[8].toArray(), QJsonArray({"Capteur 2 (cm)", 52 / 12.0}));
#endif

    // The string's profile: the drawn points of the current frame.
    ASSERT_TRUE(outils.EnregistreProfil(Chemin("profil.csv")).isEmpty());
    const QList<QByteArray> profil = Contenu(Chemin("profil.csv")).split('\n');
    EXPECT_EQ(profil.first(), "x (cm);y (cm)");
    // The header, 185 drawn points, and the empty piece after the final newline.
    EXPECT_EQ(profil.size(), 1 + 185 + 1);
    // Row 13 is point 12, at 1 cm, written with four decimals.
    EXPECT_TRUE(profil[13].startsWith("\"1,0000\";\""));
}

// Two shapes frozen by their key, a few steps apart: the readout gives a shape's own y where
// the pointer stands on it, the profile carries each as a column named by its time, and a
// screen reader hears each with its time.
TEST_F(OutilsTest, FrozenShapesAreReadSavedAndHeard) {
    auto& vue = banc.Surface("Animation");
    QAccessibleInterface* lue = QAccessible::queryAccessibleInterface(&vue);
    // The view's own description is kept, to check it comes back once the shapes are cleared.
    const QString description = lue->text(QAccessible::Description);
    banc.Tick(2.0);
    // Each pass steps once, freezes with Ctrl+F, then steps five more times, so the two frozen
    // shapes come from different moments. The first is frozen at 2.05 s.
    for (int pas = 0; pas < 2; ++pas) {
        banc.Clique("Command3");
        QTest::keyClick(banc.fenetre.get(), Qt::Key_F, Qt::ControlModifier);
        for (int n = 0; n < 5; ++n)
            banc.Clique("Command3");
    }
    const auto& aspects = banc.fenetre->Vue().Aspects();
    ASSERT_EQ(aspects.size(), 2u);
    EXPECT_NEAR(aspects[0].secondes, 2.05, 1e-9) << "since the window opened, not midnight";
    for (const auto& aspect : aspects) {
        // Point 36 is used. Each frozen y must be more than 0.2 from the live string, so a pointer
        // at that height reads the frozen shape and not the live one.
        const double y = aspect.elongations[36];
        ASSERT_GT(std::abs(y - banc.Etat().Elongation[36]), 0.2) << "apart from the live string";
        // View y is measured from OrdonneeRepos, so elongation y sits at OrdonneeRepos − y.
        Survole(vue, 3.0, sim::OrdonneeRepos - y);
        const QString texte = outils.SurLaCorde().Texte();
        EXPECT_TRUE(texte.contains(QLocale().toString(aspect.secondes, 'f', 2)))
            << texte.toStdString();
        // The readout's last number is the shape's y, to 0.005: its two-decimal rounding.
        EXPECT_NEAR(Nombres(texte).back(), y, 0.005) << texte.toStdString();
    }

    ASSERT_TRUE(outils.EnregistreProfil(Chemin("profil.csv")).isEmpty());
    const QList<QByteArray> profil = Contenu(Chemin("profil.csv")).split('\n');
    const auto temps = [&](size_t n) {
        return QLocale().toString(aspects[n].secondes, 'f', 3).toStdString();
    };
    // The profile gets one extra column per frozen shape, titled with its time to three decimals.
    EXPECT_EQ(profil.first().toStdString(),
              "x (cm);y (cm);y à t = " + temps(0) + " s (cm);y à t = " + temps(1) + " s (cm)");
    // Row 1 + 36 is point 36 after the header. Columns 2 and 3 are the two frozen shapes.
    const QList<QByteArray> ligne = profil[1 + 36].split(';');
    ASSERT_EQ(ligne.size(), 4);
    for (size_t n = 0; n < 2; ++n)
        EXPECT_EQ(ligne[2 + static_cast<int>(n)].toStdString(),
                  '"' + sim::NombreCsv(aspects[n].elongations[36], 4, sim::CsvFrancais) + '"');

    // While shapes are frozen, the view's accessible description lists each one with its time to
    // two decimals.
    EXPECT_EQ(
        lue->text(QAccessible::Description).toStdString(),
        "Aspect figé 1 : t = " + QLocale().toString(aspects[0].secondes, 'f', 2).toStdString() +
            " s ; Aspect figé 2 : t = " +
            QLocale().toString(aspects[1].secondes, 'f', 2).toStdString() + " s");
    // Ctrl+Shift+F clears them all. aspects is a reference, so it sees the clear.
    QTest::keyClick(banc.fenetre.get(), Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(aspects.empty());
    EXPECT_EQ(lue->text(QAccessible::Description), description) << "the view's own again";
}

// Everything a lesson's hidden value could leak through, as a student would look: the
// window's texts, its tooltips and the accessibility tree (names, descriptions, values).
QString CeQuiSeLitEtSEntend() {
    QStringList textes;
    std::function<void(QAccessibleInterface*, int)> parcourt = [&](QAccessibleInterface* i,
                                                                   int profondeur) {
        if (!i || profondeur > 40)
            return;
        for (auto t :
             {QAccessible::Name, QAccessible::Description, QAccessible::Value, QAccessible::Help})
            textes << i->text(t);
        // Current and maximum values are added too, since a slider can carry a number in its range
        // that no text shows.
        if (QAccessibleValueInterface* v = i->valueInterface())
            textes << v->currentValue().toString() << v->maximumValue().toString();
        for (int n = 0; n < i->childCount(); ++n)
            parcourt(i->child(n), profondeur + 1);
    };
    // Every visible top-level window is searched, including dialogs. The tooltips of all child
    // widgets are collected, whether shown or not.
    for (QWidget* fenetre : QApplication::topLevelWidgets()) {
        if (!fenetre->isVisible())
            continue;
        parcourt(QAccessible::queryAccessibleInterface(fenetre), 0);
        for (QWidget* w : fenetre->findChildren<QWidget*>())
            textes << w->toolTip();
    }
    // Joined with '|' so one contains() call searches everything.
    return textes.join('|');
}

// A lesson draws the wave speed and hides it. Nothing tells it, on screen, to a screen reader
// or in any file; the string and the sensors go on as with it shown. The student measures
// the delay between the sensors 4 cm apart, answers 4 cm over it and is marked right; a
// first answer 20 % off was marked so; the workbook handed in holds both.
TEST_F(OutilsTest, AHiddenValueIsNowhereAndAMeasuredAnswerIsMarkedRight) {
    QFile lecon(Chemin("mesure.vibraligne"));
    ASSERT_TRUE(lecon.open(QIODevice::WriteOnly));
    // The lesson draws the speed from 16 .. 20 cm/s and hides it. Its sensors sit 4 cm apart, and
    // the oscilloscope is visible.
    lecon.write("vibraLIGNE-lecon 1\ncelerite = 16 .. 20 cm/s\ncacher = celerite\n"
                "capteur1 = 2 cm\ncapteur2 = 6 cm\noscilloscope = visible\n");
    lecon.close();
    // 19.3 cm/s: past the string's end, no abscissa in a file starts with it.
    banc.fenetre->DemandeTirage(18);
    ASSERT_TRUE(banc.fenetre->OuvreLecon(Chemin("mesure.vibraligne")).isEmpty());
    ASSERT_DOUBLE_EQ(banc.Etat().Celerite, 19.3);
    EXPECT_EQ(banc("ValeurCelerite")->property("text").toString(), " ?");
    EXPECT_EQ(banc.fenetre->Ralenti().Texte(), "Tirage 18");
    auto* barre = banc.operator()<QScrollBar>("CeleriteOnde");
    // The bar is collapsed to a single value and disabled, so its position gives nothing away.
    EXPECT_TRUE(barre->minimum() == barre->maximum() && !barre->isEnabled());
    for (int tick = 0; tick < 300; ++tick)
        banc.Tick();
    // Ctrl+E opens the answers dialog. It must be visible so its texts are searched too.
    QTest::keyClick(banc.fenetre.get(), Qt::Key_E, Qt::ControlModifier);
    auto& reponses = banc.fenetre->LesReponses();
    ASSERT_TRUE(reponses.isVisible());
    const QString partout = CeQuiSeLitEtSEntend();
    // Three spellings: decimal comma, decimal point, and digits alone, as a scroll bar in tenths
    // would hold it (100 is 10 cm/s below).
    const QStringList valeur{"19,3", "19.3", "193"};
    for (const QString& v : valeur)
        EXPECT_FALSE(partout.contains(v)) << v.toStdString() << " in " << partout.toStdString();
    // Every export kind. A name starting with "profil" is saved as a profile, the others as
    // measurements.
    const auto fichiers = {"mesures.xlsx", "mesures.csv", "profil.xlsx", "profil.csv"};
    for (const char* nom : fichiers) {
        const QString chemin = Chemin(nom);
        ASSERT_TRUE((QString(nom).startsWith("profil") ? outils.EnregistreProfil(chemin)
                                                       : outils.EnregistreMesures(chemin))
                        .isEmpty());
    }
    ASSERT_TRUE(banc.fenetre->EnregistreLecon(Chemin("eleve.vibraligne")).isEmpty());
    // Workbooks are read as text through the script when it is available. Otherwise, and for the
    // other files, the raw bytes are searched.
    const auto octets = [this](const char* nom) {
        const QString chemin = Chemin(nom);
#ifdef VIBRA_LIT_TABLEUR
        if (chemin.endsWith(".xlsx"))
            return Tableur("texte", chemin)["texte"].toString().toUtf8();
#endif
        return Contenu(chemin);
    };
    // Only the comma and point spellings are searched in the files.
    for (const char* nom :
         {"mesures.xlsx", "mesures.csv", "profil.xlsx", "profil.csv", "eleve.vibraligne"})
        for (const QString& v : valeur.mid(0, 2))
            EXPECT_FALSE(octets(nom).contains(v.toUtf8())) << v.toStdString() << " in " << nom;

    // The delay, from the samples the oscilloscope drew: each sensor's first rise through
    // zero after the wave reached sensor 2.
    const std::vector<sim::Echantillon>& releve = banc.fenetre->Traces().Releve();
    // Finds the first rise through zero after apres and interpolates inside that 0.01 s step.
    // Example: a = −0.1 at 1.20 s and b = 0.3 give 1.20 + 0.01·0.1/0.4 = 1.2025 s. It returns −1
    // when there is none, which makes the ASSERT below fail.
    const auto montee = [&](auto capteur, double apres) {
        for (size_t i = 1; i < releve.size(); ++i) {
            const double a = *(releve[i - 1].*capteur), b = *(releve[i].*capteur);
            if (releve[i].tempsS > apres && a < 0 && b >= 0)
                return releve[i - 1].tempsS + 0.01 * a / (a - b);
        }
        return -1.0;
    };
    // Searching from 1.0 s lets the wave reach both sensors before the crossing is taken.
    const double t1 = montee(&sim::Echantillon::capteur1, 1.0);
    const double retard = montee(&sim::Echantillon::capteur2, t1) - t1;
    ASSERT_GT(retard, 0);
    // Speed is distance over delay: 4 cm over the measured delay.
    const double mesuree = 4 / retard;
    using R = sim::Reglage;
    // An answer 1.2 times the measured value is marked "trop grand de 20 %".
    EXPECT_EQ(reponses.Repond(R::Celerite, QLocale().toString(mesuree * 1.2, 'f', 2)),
              "trop grand de 20 %");
    // The right one typed as a student does, Enter to check it: the dialog stays.
    auto* saisie = reponses.findChild<QLineEdit*>("Reponse4");
    saisie->clear();
    QTest::keyClicks(saisie, QLocale().toString(mesuree, 'f', 2));
    QTest::keyClick(saisie, Qt::Key_Return);
    EXPECT_TRUE(reponses.isVisible());
    EXPECT_EQ(outils.Confirmation().text(), "Célérité (cm/s) : Juste");
#ifdef VIBRA_LIT_TABLEUR
    ASSERT_TRUE(outils.EnregistreMesures(Chemin("rendu.xlsx")).isEmpty());
    const QJsonArray reglages =
        Tableur("classeur", Chemin("rendu.xlsx"))["feuilles"].toObject()["Réglages"].toArray();
    // Each settings row becomes "name = value". The workbook must hold the draw number, "?" in
    // place of the speed, and both answers with their marks.
    QStringList lignes;
    for (const auto& ligne : reglages)
        lignes << ligne.toArray()[0].toString() + " = " + ligne.toArray()[1].toVariant().toString();
    EXPECT_TRUE(lignes.contains("Tirage = 18")) << lignes.join('\n').toStdString();
    EXPECT_TRUE(lignes.contains("Célérité (cm/s) = ?"));
    EXPECT_EQ(lignes
                  .filter(QRegularExpression("^Célérité \\(cm/s\\), réponse [12] = .*: "
                                             "(trop grand de 20 %|Juste)$"))
                  .size(),
              2)
        << lignes.join('\n').toStdString();
#endif
}

// The lesson of a new medium: a pulse's traces kept, the wave speed doubled, a pulse again.
// The kept traces stay through the sweeps after; the file carries both, and the delay between
// the sensors read from it halves.
TEST_F(OutilsTest, KeptTracesOutliveANewWaveSpeedAndHalveTheirDelayInTheFile) {
    auto& ecran = banc.Surface("Oscillo");
    // Counts pixels of exactly one kit colour in the oscilloscope's picture.
    const auto pixels = [&ecran](kit::Rgb couleur) {
        const QImage image = ecran.Image();
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixel(x, y) == kit::Couleur(couleur).rgb();
        return n;
    };
    banc.Clique("Label21");
    banc.Clique("ActiveCapteur1"); // at point 40
    banc.Clique("ActiveCapteur2");
    emit banc.Surface("Animation").survolGlisser(banc("Capteur2"), 76 / 12.0f, 0); // 3 cm on
    banc.Clique("Label17");
    // One pulse: Command5, then 200 ticks for it to travel past both sensors.
    const auto impulsion = [this] {
        banc.Clique("Command5");
        for (int tick = 0; tick < 200; ++tick)
            banc.Tick();
    };
    impulsion();
    // Ctrl+G keeps the traces. They switch to the kept colours at once, so no live sensor-1 colour
    // is left on screen.
    QTest::keyClick(banc.fenetre.get(), Qt::Key_G, Qt::ControlModifier);
    ASSERT_TRUE(banc.fenetre->Traces().Gardees().has_value());
    EXPECT_GT(pixels(kit::TraceGardee1), 100) << "the traces on screen, faded at once";
    EXPECT_EQ(pixels(kit::TraceCapteur1), 0);
    // The speed doubles, from 5 to 10 cm/s.
    banc.operator()<QScrollBar>("CeleriteOnde")->setValue(100); // 10 cm/s
    for (int tick = 0; tick < 400; ++tick)                      // past the end of the sweep
        banc.Tick();
    impulsion();
    EXPECT_GT(pixels(kit::TraceGardee2), 100) << "kept through a new sweep";
    EXPECT_GT(pixels(kit::TraceCapteur2), 100);

    ASSERT_TRUE(outils.EnregistreMesures(Chemin("mesures.csv")).isEmpty());
    std::vector<sim::Echantillon> gardees;
    // The third argument receives the kept samples. The return value holds the live ones.
    const auto vivantes = sim::LitCsvMesures(Contenu(Chemin("mesures.csv")).toStdString(),
                                             sim::CsvFrancais, &gardees);
    ASSERT_TRUE(vivantes.has_value());
    // The delay between the peaks at the two sensors.
    const auto retard = [](const std::vector<sim::Echantillon>& releve) {
        std::array<double, 2> sommet{}, temps{};
        for (const sim::Echantillon& e : releve)
            for (size_t n = 0; n < 2; ++n)
                if (const auto y = n == 0 ? e.capteur1 : e.capteur2; y && *y > sommet[n]) {
                    sommet[n] = *y;
                    temps[n] = e.tempsS;
                }
        return temps[1] - temps[0];
    };
    // 3 cm at 5 cm/s is 0.6 s. At 10 cm/s the live delay is half of that, 0.3 s.
    EXPECT_NEAR(retard(gardees), 0.6, 0.011) << "3 cm at 5 cm/s";
    EXPECT_NEAR(retard(*vivantes), retard(gardees) / 2, 0.011);

#ifdef VIBRA_LIT_TABLEUR
    ASSERT_TRUE(outils.EnregistreMesures(Chemin("mesures.xlsx")).isEmpty());
    const QJsonObject classeur = Tableur("classeur", Chemin("mesures.xlsx"));
    const QJsonObject feuilles = classeur["feuilles"].toObject();
    // One header row, then one row per kept sample. Row 3 also records the speed they were made
    // at, 5, while the settings sheet shows the current 10. There are four series: two kept, two
    // live.
    const QJsonArray annexe = feuilles["Traces gardées"].toArray();
    ASSERT_EQ(annexe.size(), static_cast<qsizetype>(gardees.size()) + 1);
    EXPECT_EQ(annexe[0].toArray().toVariantList().mid(0, 3),
              QVariantList({"t gardé (s)", "y1 gardé (cm)", "y2 gardé (cm)"}));
    EXPECT_EQ(annexe[3].toArray()[4], "Célérité (cm/s)");
    EXPECT_EQ(annexe[3].toArray()[5], 5) << "the speed they were made at";
    EXPECT_EQ(feuilles["Réglages"].toArray()[3].toArray(), QJsonArray({"Célérité (cm/s)", 10}));
    EXPECT_EQ(classeur["series"].toInt(), 4);
#endif

    // The scale changes, and the kept traces must be drawn again on it.
    banc.Choisit("Sens(0)"); // 0.2 s per division: the kept ones drawn again on its scale
    for (int tick = 0; tick < 250; ++tick) // into the next sweep, begun at a tick
        banc.Tick();
    EXPECT_GT(pixels(kit::TraceGardee1), 100);
    // The live counts are saved, so clearing the kept traces can be shown to leave the live ones
    // untouched.
    const auto vivants = std::pair(pixels(kit::TraceCapteur1), pixels(kit::TraceCapteur2));
    EXPECT_GT(vivants.second, 50);
    QTest::keyClick(banc.fenetre.get(), Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(pixels(kit::TraceGardee1) + pixels(kit::TraceGardee2), 0);
    EXPECT_EQ(std::pair(pixels(kit::TraceCapteur1), pixels(kit::TraceCapteur2)), vivants)
        << "the live traces as they were";
    EXPECT_TRUE(aide::CommeRedessine(&ecran));
}

TEST_F(OutilsTest, AFailedWriteTellsWhyAndKeepsWhatWasThere) {
    banc.Clique("Label21");
    banc.Clique("ActiveCapteur1");
    for (int tick = 0; tick < 200; ++tick)
        banc.Tick();
    // The oscilloscope picture is saved, to check that no failure below erases it.
    const QImage trace = banc.Surface("Oscillo").Image();

    // Through the keys and the dialog, into a folder that is not there.
    outils.demandeChemin = [this](const QString& titre, const QString&, const QStringList&,
                                  const QString& filtre, mesure::SuiteEnregistrement suite) {
        EXPECT_EQ(titre, "Enregistrer les mesures…");
        suite(Chemin("absent/mesures.csv"), filtre);
    };
    QTest::keyClick(banc.fenetre.get(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(erreurs.size(), 1);
    // The folder is shown with native separators in the message.
    EXPECT_EQ(erreurs[0], "Impossible d'enregistrer « mesures.csv » : le dossier « " +
                              QDir::toNativeSeparators(Chemin("absent")) + " » n'existe pas.");
    // Each cause named as it is.
    ASSERT_TRUE(QDir(dossier.path()).mkdir("classe.csv"));
    // A directory bearing the file's name gets its own reason.
    EXPECT_EQ(outils.EnregistreMesures(Chemin("classe.csv")), "c'est le nom d'un dossier");
#ifndef _WIN32
    // Even root cannot create a file there.
    EXPECT_EQ(outils.EnregistreMesures("/proc/mesures.csv"), "le dossier est protégé en écriture");
#endif

    // A write that fails (Linux: half way, the file size limit standing for a full disk;
    // Windows: the old file read-only, refused before writing): the existing file is
    // untouched and no temporary file is left.
    QFile existant(Chemin("mesures.csv"));
    ASSERT_TRUE(existant.open(QIODevice::WriteOnly));
    existant.write("ancien");
    existant.close();
#ifdef _WIN32
    // Windows: the existing file is made read-only, so the replacement is refused before any
    // writing.
    ASSERT_TRUE(existant.setPermissions(QFileDevice::ReadOwner));
    const QString raison = outils.EnregistreMesures(Chemin("mesures.csv"));
    ASSERT_TRUE(existant.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
#else
    // Linux: files are limited to 64 bytes, and SIGXFSZ is ignored, so the write fails with an
    // error instead of killing the process. Both are restored right after the one call, before any
    // assertion.
    rlimit limite{}, avant{};
    getrlimit(RLIMIT_FSIZE, &avant);
    limite = avant;
    limite.rlim_cur = 64;
    const auto signalAvant = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &limite);
    const QString raison = outils.EnregistreMesures(Chemin("mesures.csv"));
    setrlimit(RLIMIT_FSIZE, &avant);
    std::signal(SIGXFSZ, signalAvant);
#endif
#ifdef _WIN32
    EXPECT_EQ(raison, "le fichier existant est protégé en écriture");
#else
    EXPECT_EQ(raison, "l'écriture a échoué (disque plein ou fichier trop grand)");
#endif
    // The old content survives, and the directory holds only that one file: no temporary file is
    // left behind.
    EXPECT_EQ(Contenu(Chemin("mesures.csv")), "ancien");
    EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files), QStringList{"mesures.csv"});
    EXPECT_TRUE(outils.Confirmation().isHidden()) << "no word of a save that failed";
    // Written again, it replaces the old file whole (a rename over an existing file, which
    // Windows refuses unless asked to replace).
    EXPECT_EQ(outils.EnregistreMesures(Chemin("mesures.csv")), "");
    EXPECT_TRUE(Contenu(Chemin("mesures.csv")).startsWith("t (s);y1 (cm);y2 (cm)"));
    EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files), QStringList{"mesures.csv"});

    // A path ending in "/" has no file name.
    EXPECT_EQ(mesure::EcritFichier(dossier.path() + "/", "x"), "aucun nom de fichier");
    // Nothing on screen was lost, and the lesson goes on.
    EXPECT_EQ(banc.Surface("Oscillo").Image(), trace);
    // The timer still runs after all the failed saves.
    EXPECT_TRUE(banc.fenetre->Timer1().isActive());
}

TEST_F(OutilsTest, TheCopiedPictureIsTheWindowsPixelsWithoutThePointersReadout) {
    banc.Clique("Label21");
    auto& vue = banc.Surface("Animation");
    // Hovering puts a readout on the string view.
    Survole(vue, 3.0, 2.0);
    ASSERT_FALSE(outils.SurLaCorde().Texte().isEmpty());
    const QImage avecLecture = banc.fenetre->grab().toImage();
    QTest::keyClick(banc.fenetre.get(), Qt::Key_C, Qt::ControlModifier);
    const QImage copie = QGuiApplication::clipboard()->image();
    // The copy is 1280 × 720.
    EXPECT_EQ(copie.size(), QSize(1280, 720));
    // The pointer leaves, so the readout disappears. The window's picture changes, and the copy
    // equals this picture without the readout. Both are converted to RGB32, so only pixels are
    // compared.
    QEvent depart(QEvent::Leave);
    QCoreApplication::sendEvent(&vue, &depart);
    EXPECT_NE(avecLecture, banc.fenetre->grab().toImage());
    EXPECT_EQ(copie.convertToFormat(QImage::Format_RGB32),
              banc.fenetre->grab().toImage().convertToFormat(QImage::Format_RGB32));
    // The saved PNG holds the same pixels as the copy.
    ASSERT_TRUE(outils.EnregistreImage(Chemin("fenetre.png")).isEmpty());
    EXPECT_EQ(QImage(Chemin("fenetre.png")).convertToFormat(QImage::Format_RGB32),
              copie.convertToFormat(QImage::Format_RGB32));
}

TEST_F(OutilsTest, ReadoutsAndMeasurementsReadTheSameUnitsAtEveryZoom) {
    banc.Clique("Label21");
    auto& vue = banc.Surface("Animation");
    auto& ecran = banc.Surface("Oscillo");
    for (double zoom : {1.0, 0.8, 1.5}) {
        kit::ZoomDe(banc.fenetre.get())->ChoisitZoomNormal(zoom);
        banc.Tick();
        // Half a pixel, in cm, is all a readout may be off by.
        const double demiPixel = 0.5 / vue.echelle().PixelX(1) + 0.005 + 1e-9;
        Survole(vue, 3.0, 2.0);
        auto nombres = Nombres(outils.SurLaCorde().Texte());
        ASSERT_EQ(nombres.size(), 2u) << outils.SurLaCorde().Texte().toStdString();
        EXPECT_NEAR(nombres[0], 3.0, demiPixel) << zoom;
        // At x = 3 cm the readout's y is point 36's elongation.
        EXPECT_NEAR(nombres[1], banc.Etat().Elongation[36], 0.005) << zoom;
        EXPECT_TRUE(outils.SurLaCorde().Texte().startsWith("x = ")) << zoom;
        // The string moves on under a still pointer, far above it: the readout follows.
        Survole(vue, 3.0, 0.5);
        QCoreApplication::processEvents();
        for (int tick = 0; tick < 37; ++tick)
            banc.Tick();
        EXPECT_TRUE(aide::CommeRedessine(&vue)) << "the readout after ticks, " << zoom;
        QEvent depart(QEvent::Leave);
        QCoreApplication::sendEvent(&vue, &depart);
        EXPECT_TRUE(outils.SurLaCorde().Texte().isEmpty()) << "gone when the pointer leaves";
        QCoreApplication::processEvents();
        EXPECT_TRUE(aide::CommeRedessine(&vue)) << zoom;

        // A slanted drag: Δx is the horizontal distance; a click leaves nothing.
        QTest::mousePress(&vue, Qt::LeftButton, {}, vue.VersWidget(3, 1).toPoint());
        Survole(vue, 5, 6, Qt::LeftButton);
        QTest::mouseRelease(&vue, Qt::LeftButton, {}, vue.VersWidget(5, 6).toPoint());
        nombres = Nombres(outils.SurLaCorde().TexteEcart());
        ASSERT_EQ(nombres.size(), 2u) << outils.SurLaCorde().TexteEcart().toStdString();
        EXPECT_NEAR(nombres[0], 2.0, 2 * demiPixel) << "dx";
        EXPECT_NEAR(nombres[1], -5.0, 0.05) << "dy, up is positive";
        // A click without movement clears the measurement.
        QTest::mouseClick(&vue, Qt::LeftButton, {}, vue.VersWidget(7, 2).toPoint());
        EXPECT_TRUE(outils.SurLaCorde().TexteEcart().isEmpty()) << "a click measures nothing";
        // A finger held still: its press opens the menu, whose popup takes the release.
        const QPoint tenu = vue.VersWidget(7, 2).toPoint();
        // A press followed by a context-menu event imitates a long press. The popup is closed
        // afterwards, so later events reach the view.
        QTest::mousePress(&vue, Qt::LeftButton, {}, tenu);
        QContextMenuEvent menu(QContextMenuEvent::Mouse, tenu, vue.mapToGlobal(tenu));
        QCoreApplication::sendEvent(&vue, &menu);
        EXPECT_TRUE(outils.SurLaCorde().TexteEcart().isEmpty()) << "a long press measures nothing";
        if (auto* ouvert = QApplication::activePopupWidget())
            ouvert->close();

        // On the screen: a 5 s sweep over ten divisions; up is positive.
        Survole(ecran, 4.0, 2.5);
        nombres = Nombres(outils.SurLEcran().Texte());
        ASSERT_EQ(nombres.size(), 2u);
        // A 5 s sweep over ten divisions is 0.5 s per division, so x = 4 reads 2.0 s.
        EXPECT_NEAR(nombres[0], 2.0, 0.02) << zoom;
        EXPECT_NEAR(nombres[1], 1.0, 0.02) << zoom;
        const QImage avant = ecran.Image();
        // A drag from (2, 3) to (4, 1) gives dt = 1 s, dy = 2 and 1/dt = 1. The picture must not
        // change: the measurement is drawn over it.
        QTest::mousePress(&ecran, Qt::LeftButton, {}, ecran.VersWidget(2, 3).toPoint());
        Survole(ecran, 4, 1, Qt::LeftButton);
        QTest::mouseRelease(&ecran, Qt::LeftButton, {}, ecran.VersWidget(4, 1).toPoint());
        nombres = Nombres(outils.SurLEcran().TexteEcart());
        ASSERT_EQ(nombres.size(), 3u) << outils.SurLEcran().TexteEcart().toStdString();
        EXPECT_NEAR(nombres[0], 1.0, 0.02) << "dt";
        EXPECT_NEAR(nombres[1], 2.0, 0.05) << "dy";
        EXPECT_NEAR(nombres[2], 1.0, 0.02) << "1/dt";
        EXPECT_EQ(ecran.Image(), avant) << "drawn over the picture, never into it";
        // Sens(2) clears the screen and its measurement. Sens(1) puts the setting back for the
        // next zoom.
        banc.Choisit("Sens(2)");
        EXPECT_TRUE(outils.SurLEcran().TexteEcart().isEmpty()) << "gone with a clear";
        banc.Choisit("Sens(1)");
    }
}

// The reference line, shown from the view's menu, moved by its keys and dragged by its grip:
// at every zoom, the height where it is drawn on screen is the height written beside it.
TEST_F(OutilsTest, TheReferenceLineStandsOnScreenAtTheHeightItReads) {
    auto& vue = banc.Surface("Animation");
    auto& ligne = banc.fenetre->Reference();
    const QList<QAction*> actions = vue.actions();
    // The entry is found by its menu text. The ASSERT stops the test if it is missing.
    const auto entree = std::find_if(actions.begin(), actions.end(),
                                     [](QAction* a) { return a->text() == "Ligne de référence"; });
    ASSERT_NE(entree, actions.end());
    const QImage image = vue.Image();
    (*entree)->trigger();
    EXPECT_EQ(ligne.Texte(), "y = 0,50 cm") << "first at the vibrator's amplitude";
    EXPECT_EQ(vue.Image(), image) << "drawn over the picture, never into it";
    // The row with most of the line's dashes, read back as a height in cm.
    int tirets = 0;
    // Takes a screenshot of the window and scans the view's left half, one pixel in from each
    // edge, for exactly (64, 64, 64). The row with the most such pixels is the line; ties keep the
    // earlier row. That row is turned into cm through VersUnites and OrdonneeRepos, and its count
    // is stored in tirets.
    const auto hauteurALEcran = [&] {
        const QImage ecran = aide::Ecran(banc.fenetre.get());
        const QPoint coin = vue.mapTo(banc.fenetre.get(), QPoint());
        int meilleure = -1, plus = 0;
        for (int y = 1; y < vue.height() - 1; ++y) {
            int n = 0;
            for (int x = 1; x < vue.width() / 2; ++x)
                n += ecran.pixel(coin + QPoint(x, y)) == qRgb(64, 64, 64);
            if (n > plus)
                std::tie(meilleure, plus) = std::pair(y, n);
        }
        tirets = plus;
        return sim::OrdonneeRepos - vue.VersUnites(QPointF(1, meilleure)).y();
    };
    for (double zoom : {1.0, 1.5}) {
        kit::ZoomDe(banc.fenetre.get())->ChoisitZoomNormal(zoom);
        // One vertical pixel in cm at this zoom, used as the tolerance.
        const double pixel = 1 / vue.echelle().PixelY(1);
        ligne.setFocus();
        // Home first, so the keys start from the same place at each zoom, whatever the previous
        // drag left. The sequence must end at 0,60 cm.
        QTest::keyClick(&ligne, Qt::Key_Home);
        QTest::keyClick(&ligne, Qt::Key_Up, Qt::ShiftModifier);
        QTest::keyClick(&ligne, Qt::Key_Up);
        EXPECT_EQ(ligne.Texte(), "y = 0,60 cm");
        QAccessibleInterface* lue = QAccessible::queryAccessibleInterface(&ligne);
        EXPECT_EQ(lue->role(), QAccessible::Slider);
        EXPECT_EQ(lue->text(QAccessible::Value), "0,60 centimètres") << "as it reads on screen";
        EXPECT_NEAR(hauteurALEcran(), Nombres(ligne.Texte()).front(), pixel + 0.005) << zoom;
        const QPoint prise = ligne.rect().center();
        QTest::mousePress(&ligne, Qt::LeftButton, {}, prise);
        // The drag ends at view point (12, 5.9), which must read −2.4 cm.
        const QPoint arrivee = ligne.mapFrom(&vue, vue.VersWidget(12, 5.9).toPoint());
        QMouseEvent glisse(QEvent::MouseMove, arrivee, ligne.mapToGlobal(arrivee), Qt::NoButton,
                           Qt::LeftButton, {});
        QCoreApplication::sendEvent(&ligne, &glisse);
        QTest::mouseRelease(&ligne, Qt::LeftButton, {}, arrivee);
        EXPECT_NEAR(ligne.Position(), -2.4, pixel) << "dragged down, by a finger or the mouse";
        EXPECT_NEAR(hauteurALEcran(), Nombres(ligne.Texte()).front(), pixel + 0.005) << zoom;
        EXPECT_TRUE(aide::CommeRedessine(&vue)) << zoom;
    }
    // At the last zoom, the line's dashes covered more than a sixth of the view's width.
    ASSERT_GT(tirets, vue.width() / 6);
    (*entree)->trigger();
    // The second trigger hides the line. hauteurALEcran is called only to refresh tirets, which
    // must then be 0.
    hauteurALEcran();
    EXPECT_EQ(tirets, 0) << "hidden again";
    EXPECT_TRUE(aide::CommeRedessine(&vue));
}

} // namespace

namespace {

// A dialog that keeps the request waiting while the lesson goes on behind it.
TEST_F(OutilsTest, WhatIsSavedIsWhatWasAskedForUnderTheRulesOfTheDialog) {
    QTemporaryDir maison;
    // HOME points to an empty temporary folder, so the proposed folder is known. It is set back
    // before the last check.
    const QByteArray ancienneMaison = qgetenv("HOME");
    qputenv("HOME", maison.path().toLocal8Bit());
    struct Question {
        QString chemin;
        QStringList filtres;
    } question;
    QString reponse;
    QString filtreRepondu;
    // The fake dialog records the proposed path and filters, then runs 600 ticks while it is
    // "open". It answers only when reponse is set, with the chosen filter or the one it was
    // offered; an empty reponse acts as a cancel.
    outils.demandeChemin = [&](const QString&, const QString& chemin, const QStringList& filtres,
                               const QString& filtre, mesure::SuiteEnregistrement suite) {
        question = {chemin, filtres};
        for (int tick = 0; tick < 600; ++tick) // six seconds: the 5 s sweep clears the screen
            banc.Tick();
        if (!reponse.isEmpty())
            suite(reponse, filtreRepondu.isEmpty() ? filtre : filtreRepondu);
    };
    // Sets the answer (an empty name cancels), then presses the keys that open the dialog.
    const auto enregistre = [&](QKeySequence touches, const QString& nom,
                                const QString& filtre = {}) {
        reponse = nom.isEmpty() ? QString() : maison.filePath(nom);
        filtreRepondu = filtre;
        QTest::keySequence(banc.fenetre.get(), touches);
    };
    const QKeySequence mesures(Qt::CTRL | Qt::Key_S), image(Qt::CTRL | Qt::SHIFT | Qt::Key_S);

    banc.Clique("Label21");
    // With no sensor running since the clear there is nothing to save: an error, no dialog, no
    // file.
    enregistre(mesures, "rien");
    EXPECT_EQ(erreurs.value(0), "Rien à enregistrer : aucun capteur n'était en marche depuis que "
                                "l'écran a été effacé : il n'y a pas de mesures à enregistrer.");
    EXPECT_TRUE(question.chemin.isEmpty()) << "no dialog for nothing";
    EXPECT_FALSE(QFileInfo::exists(maison.filePath("rien.xlsx")));

    banc.Clique("ActiveCapteur1");
    for (int tick = 0; tick < 150; ++tick)
        banc.Tick();
    // The expected CSV is taken before the request. The dialog's six seconds clear the screen, yet
    // the file must equal this text, so the samples are fixed when the save is asked for.
    const std::string attendu = sim::CsvMesures(banc.fenetre->Traces().Releve(), sim::CsvFrancais);
    enregistre(mesures, "vide", "Fichiers CSV (*.csv)");
#ifdef _WIN32
    // Wine's profile has its Documents folder (and Windows reads no HOME).
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    ASSERT_TRUE(QFileInfo(documents).isDir());
    EXPECT_EQ(question.chemin, documents + "/mesures.xlsx") << "Documents, where there is one";
#else
    EXPECT_EQ(question.chemin, maison.filePath("mesures.xlsx")) << "no Documents: the home";
#endif
    // Workbook first, then CSV.
    EXPECT_EQ(question.filtres, QStringList({"Classeurs Excel (*.xlsx)", "Fichiers CSV (*.csv)"}));
    EXPECT_EQ(Contenu(maison.filePath("vide.csv")).toStdString(), attendu)
        << "the samples of the request, not those of the dialog's end";
    EXPECT_TRUE(outils.Confirmation().isVisible());
    EXPECT_EQ(outils.Confirmation().text(), "Enregistré : vide.csv");
    // The confirmation is a Notification, so screen readers announce it.
    QAccessibleInterface* annonce =
        QAccessible::queryAccessibleInterface(const_cast<QLabel*>(&outils.Confirmation()));
    EXPECT_EQ(annonce->role(), QAccessible::Notification);
    EXPECT_EQ(annonce->text(QAccessible::Name), "Enregistré : vide.csv");
    // The window's photo differs from a grab while the confirmation shows, so the confirmation is
    // left out of the photo.
    EXPECT_FALSE(outils.PhotoFenetre() == banc.fenetre->grab().toImage()) << "never in pictures";

    // The last folder is kept, for every kind of file; a name of another kind gets its own.
    ASSERT_TRUE(QDir(maison.path()).mkpath("Images/classe"));
    // An image save answered with a .csv name gets ".png" appended, giving mesure10.csv.png. The
    // proposal was the home folder, where the last save went.
    enregistre(image, "Images/classe/mesure10.csv");
    EXPECT_EQ(question.chemin, maison.filePath("vibraligne.png")) << "the last folder";
    EXPECT_FALSE(QFileInfo::exists(maison.filePath("Images/classe/mesure10.csv")));
    EXPECT_TRUE(Contenu(maison.filePath("Images/classe/mesure10.csv.png")).startsWith("\x89PNG"));
    // Cancelled at once. The proposal is now the folder of the image, with the measurements' own
    // default name.
    enregistre(mesures, {});
    EXPECT_EQ(question.chemin, maison.filePath("Images/classe/mesures.xlsx"));
    qputenv("HOME", ancienneMaison);
    // Only the "nothing to save" error was reported.
    EXPECT_EQ(erreurs.size(), 1);
}

} // namespace
