// SPDX-License-Identifier: GPL-3.0-or-later
#include "commun/AideQt.h"
#include "kit/Controles.h"
#include "sim/ModeleOnde.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <tuple>

namespace {

// What both windows show, and their settings.
struct Photo {
    // The string view's picture, the oscilloscope's picture, and the lesson text written by
    // sim::EcritLecon, taken together so that two windows can be compared in one assertion.
    QImage corde, ecran;
    std::string reglages;
};
// Which part differs, said.
::testing::AssertionResult Pareilles(const Photo& a, const Photo& b) {
    // The settings are compared first, as whole texts. On a mismatch both texts are printed with
    // "---" between them, so the line that differs can be found by eye.
    if (a.reglages != b.reglages)
        return ::testing::AssertionFailure() << a.reglages << "\n---\n" << b.reglages;
    // Each pair of pictures is compared over their common area only. A size mismatch still fails
    // through the check below, even when no pixel in the overlap differs.
    for (auto [x, y, nom] : {std::tuple{&a.corde, &b.corde, "string view"},
                             std::tuple{&a.ecran, &b.ecran, "oscilloscope"}}) {
        int differents = 0;
        for (int j = 0; j < std::min(x->height(), y->height()); ++j)
            for (int i = 0; i < std::min(x->width(), y->width()); ++i)
                differents += x->pixel(i, j) != y->pixel(i, j);
        // Example: 3 differing pixels in the string view give "string view: 3 pixels differ". Same
        // pixels but different sizes give "0 pixels differ".
        if (differents > 0 || x->size() != y->size())
            return ::testing::AssertionFailure() << nom << ": " << differents << " pixels differ";
    }
    return ::testing::AssertionSuccess();
}
// Both pictures and the lesson text come from the same bench, so a Photo describes one window at
// one moment.
Photo Photographie(aide::Banc& banc) {
    return {banc.Surface("Animation").Image(), banc.Surface("Oscillo").Image(),
            sim::EcritLecon(banc.fenetre->Lecon())};
}

// Each test gets its own temporary directory, which is removed with the fixture. Chemin names
// files inside it.
struct LeconsTest : ::testing::Test {
    QTemporaryDir dossier;
    QString Chemin(const char* nom) const { return dossier.filePath(QString::fromUtf8(nom)); }
    // Drives the window through its own controls into a state far from the defaults, so a saved
    // lesson has something to carry. The first test reads these values back from the file: freq 20
    // as "frequence = 2 Hz", the second string's speed 25 as "celerite2 = 2.5 cm/s".
    static void Prepare(aide::Banc& banc) {
        banc.operator()<QScrollBar>("freq")->setValue(20);
        banc.operator()<QScrollBar>("CeleriteOnde")->setValue(100);
        banc.Choisit("Extremite(1)");
        banc.Clique("Label21");
        banc.Clique("ActiveCapteur1");
        banc.Clique("ActiveCapteur2");
        // Written to the file as "capteur2 = 8 cm".
        banc.operator()<kit::Marqueur>("Capteur2")->Deplace(8);
        banc.Choisit("Sens(0)");
        // A second string, from its panel.
        fenetre::DeuxiemeCorde& deuxieme = banc.fenetre->PanneauDeuxiemeCorde();
        deuxieme.active->setChecked(true);
        // The marker is placed at 9 minus the junction's half width, and the file then reads
        // "jonction = 9 cm". The marker's position is therefore offset from the junction it stands
        // for.
        banc.operator()<kit::Marqueur>("Jonction")->Deplace(9 - fenetre::DemiLargeurJonction);
        deuxieme.celerite2->setValue(25);
        // Runs the simulation so the screens hold a moving picture, not the opening one, before
        // anything is saved.
        for (int tick = 0; tick < 77; ++tick)
            banc.Tick();
        // What a lesson saves and what a new one lets go: the reference line, kept traces.
        // (The menus' entries: of two windows, only the active one has its keys.)
        const auto entree = [&banc](const char* surface, const QString& texte) {
            // Triggers every action on that surface whose text matches. If none matches, nothing
            // happens and nothing is reported. For the traces, the has_value check below catches
            // that case.
            for (QAction* action : banc.Surface(surface).actions())
                if (action->text() == texte)
                    action->trigger();
        };
        entree("Animation", "Ligne de référence");
        // Saved as "ligne-de-reference = 1.25 cm".
        banc.fenetre->Reference().Place(1.25);
        entree("Oscillo", "Garder les traces");
        EXPECT_TRUE(banc.fenetre->Traces().Gardees().has_value());
        banc.Tick();
    }
};

// Saved, opened again here and in a window just opened: the same settings, and pixel for
// pixel the same screens after the same ticks, the clock from zero in both.
TEST_F(LeconsTest, ASavedLessonOpensAsTheSameWindow) {
    // ici is prepared and saved; ailleurs stays fresh. Both then open the same file.
    aide::Banc ici, ailleurs;
    Prepare(ici);
    // An empty string means success. The name is given without an extension, and the file is then
    // found with ".vibraligne" added.
    ASSERT_EQ(ici.fenetre->EnregistreLecon(Chemin("deux-capteurs")), "");
    QFile fichier(Chemin("deux-capteurs.vibraligne"));
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly)) << "the extension added";
    const QByteArray texte = fichier.readAll();
    EXPECT_TRUE(texte.startsWith("vibraLIGNE-lecon 1\n")) << texte.constData();
    EXPECT_EQ(ici.fenetre->Outils().Confirmation().text(), "Enregistré : deux-capteurs.vibraligne")
        << "a saved lesson is confirmed as every other file";
    EXPECT_TRUE(texte.contains("frequence = 2 Hz\n")) << texte.constData();
    EXPECT_TRUE(texte.contains("capteur2 = 8 cm")) << texte.constData();
    EXPECT_TRUE(texte.contains("\nligne-de-reference = 1.25 cm\n")) << texte.constData();
    EXPECT_TRUE(texte.contains("\ncelerite2 = 2.5 cm/s\n") && texte.contains("\njonction = 9 cm\n"))
        << texte.constData();
    // ici reopens its own save as well. Both windows then start from the loaded lesson with the
    // clock at zero, and not from Prepare's state after 78 ticks.
    for (aide::Banc* banc : {&ici, &ailleurs}) {
        ASSERT_EQ(banc->fenetre->OuvreLecon(Chemin("deux-capteurs.vibraligne")), "");
        EXPECT_EQ(banc->Etat().TempsMs, 0) << "the clock from zero";
    }
    // The two windows tick in lockstep, so equal pictures mean equal simulations.
    for (int tick = 0; tick < 150; ++tick) {
        ici.Tick();
        ailleurs.Tick();
    }
    EXPECT_TRUE(Pareilles(Photographie(ici), Photographie(ailleurs)));
    const QImage corde = ici.Surface("Animation").Image();
    // Only pixels of exactly (70, 70, 70) are counted. More than 200 of them shows that the second
    // string is drawn.
    int sombres = 0; // the second string's, beyond 9 cm
    for (int y = 0; y < corde.height(); ++y)
        for (int x = 0; x < corde.width(); ++x)
            sombres += corde.pixelColor(x, y) == QColor(70, 70, 70);
    EXPECT_GT(sombres, 200);
    EXPECT_TRUE(ailleurs.fenetre->PanneauDeuxiemeCorde().active->isChecked());
    // The accessible value of the junction slider is the junction's position, 9 cm, not the
    // marker's offset position.
    QAccessibleInterface* jonction = QAccessible::queryAccessibleInterface(ailleurs("Jonction"));
    EXPECT_EQ(jonction->role(), QAccessible::Slider);
    EXPECT_NEAR(jonction->valueInterface()->currentValue().toDouble(), 9, 1e-6);
    EXPECT_EQ(ici.Etat().Frequence, 2.0);
    EXPECT_EQ(ailleurs.Etat().Extremite, sim::ExtremiteFixe);
}

// A bad file: its name, its line and what is wrong, and the lesson in progress untouched;
// Ctrl+O and Ctrl+L go through the dialogs; Ctrl+R is the window as it opened.
TEST_F(LeconsTest, ABadLessonChangesNothingAndResetIsTheWindowAsItOpened) {
    aide::Banc banc, neuve;
    Prepare(banc);
    QStringList messages;
    // Messages are collected instead of shown, so the test can count them and read their text.
    banc.fenetre->signaleLecon = [&](const QString& m) { messages << m; };
    // Stands in for the open dialog: Ctrl+O goes straight to the bad file. The bool argument is
    // ignored.
    banc.fenetre->demandeLecon = [this](bool, mesure::SuiteOuverture suite) {
        suite(Chemin("faute.vibraligne"));
    };
    QFile faute(Chemin("faute.vibraligne"));
    ASSERT_TRUE(faute.open(QIODevice::WriteOnly));
    // The bad file is the default lesson with one value out of range: 50 against the allowed 0.1
    // .. 20. The message below names its line, 8.
    faute.write(QByteArray::fromStdString(sim::EcritLecon(sim::Lecon{}))
                    .replace("celerite = 5 cm/s", "celerite = 50 cm/s"));
    faute.close();
    // Waits for activation, because key sequences sent before the window is active may reach no
    // window.
    banc.fenetre->activateWindow(); // the keys go to the active window
    ASSERT_TRUE(QTest::qWaitForWindowActive(banc.fenetre.get()));
    // The pictures and the clock are taken before the failed open, to show it changed neither.
    const Photo avant = Photographie(banc);
    const int32_t temps = banc.Etat().TempsMs;
    QTest::keySequence(banc.fenetre.get(), QKeySequence(Qt::CTRL | Qt::Key_O));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], "La leçon « faute.vibraligne » n'a pas été ouverte : ligne 8 : "
                           "valeur hors limites pour « celerite » (permis : 0.1 .. 20 cm/s).");
    EXPECT_TRUE(Pareilles(Photographie(banc), avant));
    EXPECT_EQ(banc.Etat().TempsMs, temps);

    // The answer has no extension: Ctrl+L saves the lesson, and ".vibraligne" is added.
    banc.fenetre->demandeLecon = [this](bool, mesure::SuiteOuverture suite) {
        suite(Chemin("par-touches"));
    };
    QTest::keySequence(banc.fenetre.get(), QKeySequence(Qt::CTRL | Qt::Key_L));
    EXPECT_TRUE(QFile::exists(Chemin("par-touches.vibraligne")));

    // One window is reset through its key, the other through Reinitialise directly. The lesson
    // must equal a default sim::Lecon, and the two must stay identical through 50 ticks.
    QTest::keySequence(banc.fenetre.get(), QKeySequence(Qt::CTRL | Qt::Key_R));
    neuve.fenetre->Reinitialise();
    EXPECT_EQ(sim::EcritLecon(banc.fenetre->Lecon()), sim::EcritLecon(sim::Lecon{}));
    for (int tick = 0; tick < 50; ++tick) {
        banc.Tick();
        neuve.Tick();
    }
    EXPECT_TRUE(Pareilles(Photographie(banc), Photographie(neuve)));
    // The save and the reset add no message.
    EXPECT_EQ(messages.size(), 1);
}

} // namespace
