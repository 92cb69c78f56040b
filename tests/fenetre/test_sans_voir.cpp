// SPDX-License-Identifier: GPL-3.0-or-later
// Both screens read and measured from the keyboard, as a student who cannot see the screen
// or cannot use a mouse does: the cursor's jumps, its measurement against the drag's, what
// it shows and to whom, and the events the program says.
#include "commun/AideQt.h"
#include "sim/Excitation.h"

#include <QAccessible>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

struct SansVoirTest : ::testing::Test {
    aide::Banc banc;
    mesure::OutilsLecon& outils = banc.fenetre->Outils();
    kit::SurfaceDessin& ecran = banc.Surface("Oscillo");
    kit::SurfaceDessin& vue = banc.Surface("Animation");

    void SetUp() override {
        banc.fenetre->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(banc.fenetre.get()));
    }
    // Sensors at 3 and 9 cm, 8 cm/s: run for three seconds, then paused from the keyboard
    // (a click would leave the pointer over the play button).
    void LanceEtPause(double secondes = 3) {
        sim::Lecon lecon;
        lecon.celeriteCmS = 8;
        lecon.capteur1Cm = 3;
        lecon.capteur2Cm = 9;
        lecon.oscilloscope = true;
        banc.fenetre->AppliqueLecon(lecon);
        for (int tick = 0; tick < secondes * 100; ++tick)
            banc.Tick();
        QTest::keyClick(banc.fenetre.get(), Qt::Key_Space);
    }
    static void Touches(QWidget* cible, std::initializer_list<Qt::Key> touches,
                        Qt::KeyboardModifiers modificateurs = {}) {
        for (Qt::Key t : touches)
            QTest::keyClick(cible, t, modificateurs);
    }
    static double Premier(const QString& texte, const char* nom) {
        const QRegularExpression motif(QString::fromUtf8(nom) + QStringLiteral(" = (-?\\d+,\\d+)"));
        const auto trouve = motif.match(texte);
        return trouve.hasMatch() ? trouve.captured(1).replace(',', '.').toDouble() : qQNaN();
    }
};

TEST_F(SansVoirTest, AJumpLandsOnTheCrestAndTheKeyboardMeasuresAsTheDragDoes) {
    LanceEtPause();
    ecran.setFocus(Qt::TabFocusReason);
    const mesure::Mesureur& curseur = outils.SurLEcran();
    Touches(&ecran, {Qt::Key_Home, Qt::Key_M});
    // On the sample the trace holds where it is greatest over a period around it, at the
    // model's amplitude (undamped).
    const auto serie = banc.fenetre->Traces().Serie(1, false);
    const auto ici = std::find_if(serie.begin(), serie.end(), [&](const sim::PointSerie& p) {
        return p.x == curseur.Position();
    });
    ASSERT_NE(ici, serie.end()) << curseur.Position();
    const double divisionsParSeconde = 10 / banc.Etat().DureeBalayage;
    EXPECT_NEAR(ici->y, 0.5, 1e-3);
    for (const sim::PointSerie& p : serie)
        EXPECT_TRUE(std::abs(p.x - ici->x) >= 0.5 * divisionsParSeconde || p.y <= ici->y) << p.x;
    EXPECT_NEAR(Premier(curseur.TexteCurseur(), "t"), ici->x / divisionsParSeconde, 0.005 + 1e-9);

    // From there to the same crest on sensor 2: 6 cm at 8 cm/s.
    Touches(&ecran, {Qt::Key_Return, Qt::Key_T, Qt::Key_M});
    EXPECT_EQ(curseur.Courbe(), 1);
    const double ecartPoints = sim::IndicePoint(9) - sim::IndicePoint(3);
    EXPECT_NEAR(Premier(curseur.TexteEcart(), "Δt"), ecartPoints / sim::PointsParCm / 8, 0.015)
        << curseur.TexteEcart().toStdString();
    EXPECT_TRUE(curseur.TexteCurseur().contains(curseur.TexteEcart().section('\n', 0, 0)));
    Touches(&ecran, {Qt::Key_Escape});
    EXPECT_TRUE(curseur.TexteEcart().isEmpty());
    EXPECT_FALSE(banc.fenetre->isFullScreen());

    // The same two points by a drag and by the keyboard, placed as a screen reader places
    // it: the same Δt and 1/Δt.
    const QPoint a = ecran.VersWidget(2, 3).toPoint(), b = ecran.VersWidget(5.3, 2).toPoint();
    QTest::mousePress(&ecran, Qt::LeftButton, {}, a);
    QMouseEvent glisse(QEvent::MouseMove, b, ecran.mapToGlobal(b), Qt::NoButton, Qt::LeftButton,
                       {});
    QCoreApplication::sendEvent(&ecran, &glisse);
    QTest::mouseRelease(&ecran, Qt::LeftButton, {}, b);
    const QStringList parGlisser = curseur.TexteEcart().split('\n');
    QAccessibleValueInterface* valeur =
        QAccessible::queryAccessibleInterface(&ecran)->valueInterface();
    ASSERT_NE(valeur, nullptr);
    valeur->setCurrentValue(ecran.VersUnites(a).x());
    Touches(&ecran, {Qt::Key_Return});
    valeur->setCurrentValue(ecran.VersUnites(b).x());
    const QStringList auClavier = curseur.TexteEcart().split('\n');
    ASSERT_EQ(auClavier.size(), 3);
    EXPECT_EQ(auClavier[0], parGlisser[0]);
    EXPECT_EQ(auClavier[2], parGlisser[2]);
}

// Drawn for the eye while the screen has the keyboard, over the picture, never in it, and
// never in a copy of the window; the same on the string view, whose jumps follow the string.
TEST_F(SansVoirTest, TheCursorIsSeenOnlyWithTheKeyboardAndNeverCopied) {
    LanceEtPause();
    for (kit::SurfaceDessin* surface : {&ecran, &vue}) {
        const QImage image = surface->Image();
        surface->setFocus(Qt::TabFocusReason);
        Touches(surface, {Qt::Key_Home, Qt::Key_M, Qt::Key_Right});
        Touches(surface, {Qt::Key_Right}, Qt::ShiftModifier);
        EXPECT_TRUE(aide::CommeRedessine(surface)) << surface->objectName().toStdString();
        const QImage photo = outils.PhotoFenetre();
        EXPECT_NE(banc.fenetre->grab().toImage(), photo) << "seen while focused";
        EXPECT_EQ(surface->Image(), image) << "never in the picture";
        surface->clearFocus();
        EXPECT_TRUE(aide::CommeRedessine(surface)) << "gone with the focus";
        EXPECT_EQ(banc.fenetre->grab().toImage(), photo) << "never in a copy";
        surface->setFocus(Qt::TabFocusReason);
        QTest::keyClick(banc.fenetre.get(), Qt::Key_Space);
        for (int tick = 0; tick < 40; ++tick)
            banc.Tick();
        EXPECT_TRUE(aide::CommeRedessine(surface)) << "running";
        QTest::keyClick(banc.fenetre.get(), Qt::Key_Space);
    }
    // On the string, a crest is where it stands above both neighbours.
    vue.setFocus(Qt::TabFocusReason);
    Touches(&vue, {Qt::Key_Home, Qt::Key_M, Qt::Key_M});
    const auto i = static_cast<size_t>(sim::PointLePlusProche(outils.SurLaCorde().Position()));
    const auto& y = banc.Etat().Elongation;
    EXPECT_GT(y[i], y[i - 1]);
    EXPECT_GE(y[i], y[i + 1]);
    EXPECT_NEAR(Premier(outils.SurLaCorde().TexteCurseur(), "y"), y[i], 0.005 + 1e-9);
}

} // namespace

namespace {

// What a screen reader is told as the lesson runs, tick after tick: the events, once each,
// and nothing while a periodic wave just goes on.
TEST_F(SansVoirTest, EventsAreSaidOnceAndTheMotionIsNotCommented) {
    fenetre::Recit& recit = banc.fenetre->LeRecit();
    QStringList dits;
    recit.lecteurActif = [] { return true; };
    recit.annonce = [&dits](const QString& mots) { dits << mots; };
    const auto ecoute = [&](int ticks) {
        dits.clear();
        for (int tick = 0; tick < ticks; ++tick)
            banc.Tick();
        return dits;
    };
    sim::Lecon lecon;
    lecon.celeriteCmS = 8;
    lecon.capteur1Cm = 3;
    lecon.capteur2Cm = 9;
    lecon.oscilloscope = true;
    banc.fenetre->AppliqueLecon(lecon);
    EXPECT_EQ(ecoute(300), QStringList()) << "a periodic wave has no front to announce";
    lecon.periodique = false;
    banc.fenetre->AppliqueLecon(lecon);
    // The pulse's front reaches 3 cm after about 0.3 s, 9 cm after 1 s; it has left the
    // 15 cm string after 2.5 s.
    EXPECT_EQ(ecoute(300),
              QStringList({"L'onde atteint le capteur 1", "L'onde atteint le capteur 2",
                           "L'impulsion a quitté la corde"}));
    EXPECT_TRUE(recit.Etat().startsWith(
        "Vibration solitaire, amplitude de l'impulsion 1,5 cm, célérité 8 cm/s, extrémité sans "
        "fin, capteurs à 3 et 9 cm, oscilloscope à 0,5 s par division, en marche"));
}

} // namespace
