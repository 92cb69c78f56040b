// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/Lecon.h"
#include "sim/Parametres.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>

namespace {

const std::string Exemple = "vibraLIGNE-lecon 1\n"
                            "titre = Deux capteurs\n"
                            "commentaire = Mesurer le retard entre les capteurs.\n"
                            "# prepared at home\n"
                            "excitation = periodique   # or solitaire\n"
                            "impulsion = moyenne\n"
                            "frequence = 2 Hz\n"
                            "amplitude = 0,5 cm\n"
                            "amplitude-impulsion = 1.5\n"
                            "montee = 50 %\n"
                            "celerite = 10 cm/s\n"
                            "amortissement = 0\n"
                            "extremite = fixe\n"
                            "capteur1 = 3 cm\n"
                            "capteur2 = 8\n"
                            "oscilloscope = visible\n"
                            "base-de-temps = 0.2 s/div\n"
                            "etat = marche\n";

// Replaces only the first occurrence of avant. It must be present: otherwise find gives npos, and
// std::string::replace throws std::out_of_range.
std::string Remplace(std::string texte, const std::string& avant, const std::string& apres) {
    texte.replace(texte.find(avant), avant.size(), apres);
    return texte;
}

// Checks the values read, then that the written form is a fixed point: writing the reread lesson
// gives the same text again. The comparison is not against Exemple itself, which has comments and
// a comma decimal.
TEST(Lecon, AnExampleReadsAsWrittenAndComesBackTheSame) {
    const auto lue = sim::LitLecon(Exemple);
    ASSERT_TRUE(std::holds_alternative<sim::Lecon>(lue));
    const sim::Lecon& l = std::get<sim::Lecon>(lue);
    EXPECT_EQ(l.titre, "Deux capteurs");
    EXPECT_DOUBLE_EQ(l.frequenceHz, 2);
    EXPECT_DOUBLE_EQ(l.amplitudeCm, 0.5);
    EXPECT_DOUBLE_EQ(l.celeriteCmS, 10);
    EXPECT_EQ(l.extremite, 1);
    EXPECT_NEAR(*l.capteur1Cm, 3, 1e-12);
    EXPECT_NEAR(*l.capteur2Cm, 8, 1e-12);
    EXPECT_TRUE(l.oscilloscope);
    EXPECT_DOUBLE_EQ(l.baseDeTempsS, 0.2);
    // The written lesson is the reference from here on; "celerite2" and "ligne-de-reference" are
    // checked absent from it below.
    const std::string ecrite = sim::EcritLecon(l);
    const auto relue = sim::LitLecon(ecrite);
    ASSERT_TRUE(std::holds_alternative<sim::Lecon>(relue)) << ecrite;
    EXPECT_EQ(sim::EcritLecon(std::get<sim::Lecon>(relue)), ecrite);
    // A value is held as its scroll bar holds it, in whole steps, so it is the bar's to the
    // bit (0.3 Hz is 3 / 10.0, not 3 * 0.1); one between two steps goes to the nearer.
    for (const auto& [ecrit, position] : {std::pair{"0.3 Hz", 3}, {"2.04 Hz", 20}, {"0,7", 7}}) {
        // Each text swaps "2 Hz" on the frequency line. The check is exact, not near, so the value
        // read must be the bar's own value to the bit. For example, 2.04 Hz lies between steps 20
        // and 21 and is held as step 20.
        const auto lue = sim::LitLecon(Remplace(Exemple, "2 Hz", ecrit));
        EXPECT_EQ(std::get<sim::Lecon>(lue).frequenceHz, sim::FrequenceDepuisBarre(position))
            << ecrit;
    }
    // A second string, and its speed, are written only when there is one, for the same.
    EXPECT_EQ(ecrite.find("celerite2"), std::string::npos);
    // Appends the two junction lines, the speed with a comma decimal; the lesson writes it back
    // with a dot, as "2.5 cm/s".
    const auto jointe = sim::LitLecon(Exemple + "jonction = 7 cm\ncelerite2 = 2,5 cm/s\n");
    ASSERT_TRUE(std::holds_alternative<sim::Lecon>(jointe));
    EXPECT_EQ(*std::get<sim::Lecon>(jointe).jonctionCm, 7);
    EXPECT_EQ(std::get<sim::Lecon>(jointe).celerite2CmS, 2.5);
    EXPECT_NE(sim::EcritLecon(std::get<sim::Lecon>(jointe)).find("celerite2 = 2.5 cm/s\n"),
              std::string::npos);
    // The reference line is written only when shown, for the versions before it.
    EXPECT_FALSE(l.ligneDeReferenceCm.has_value());
    EXPECT_EQ(ecrite.find("ligne-de-reference"), std::string::npos);
    // -1,234 is read to two decimals, -1.23, and written back so. The leading newline in the
    // search below makes sure the key starts its own line.
    const auto reference = sim::LitLecon(Exemple + "ligne-de-reference = -1,234 cm\n");
    ASSERT_TRUE(std::holds_alternative<sim::Lecon>(reference));
    EXPECT_NEAR(*std::get<sim::Lecon>(reference).ligneDeReferenceCm, -1.23, 1e-12);
    EXPECT_NE(
        sim::EcritLecon(std::get<sim::Lecon>(reference)).find("\nligne-de-reference = -1.23 cm\n"),
        std::string::npos);
}

// A teacher writes only the lines that matter; the others are the program's as it opens.
TEST(Lecon, ALessonOfAFewLinesTakesTheOpeningValuesForTheRest) {
    // Only the header, excitation and speed are given. The expected lesson is a default Lecon with
    // the speed alone set, so the periodic excitation must already be the default. The two are
    // compared through their written text.
    const auto lue = sim::LitLecon("vibraLIGNE-lecon 1\nexcitation = periodique\n"
                                   "celerite = 10 cm/s\n");
    ASSERT_TRUE(std::holds_alternative<sim::Lecon>(lue));
    sim::Lecon attendue;
    attendue.celeriteCmS = 10;
    EXPECT_EQ(sim::EcritLecon(std::get<sim::Lecon>(lue)), sim::EcritLecon(attendue));
}

// What a lesson hides leaves no digit of it in the lesson saved: a drawn value is written as
// its range and the draw's number, a set one sealed; both read back to the same value.
TEST(Lecon, AHiddenValueIsSavedWithoutItsDigits) {
    const std::string cachee = Exemple + "cacher = celerite, amplitude\ntolerance = 10 %\n";
    // Two cases: the speed given as the range 4 .. 12 cm/s and then drawn, and the speed given as
    // a fixed 10 cm/s. Both are hidden along with the amplitude of 0.5 cm.
    for (const auto& [texte, tiree] :
         {std::pair{Remplace(cachee, "10 cm/s", "4 .. 12 cm/s"), true}, {cachee, false}}) {
        auto lue = sim::LitLecon(texte);
        ASSERT_TRUE(std::holds_alternative<sim::Lecon>(lue)) << texte;
        sim::Lecon& l = std::get<sim::Lecon>(lue);
        EXPECT_EQ(l.caches, (std::set{sim::Reglage::Celerite, sim::Reglage::Amplitude}));
        EXPECT_DOUBLE_EQ(l.tolerancePourcent, 10);
        if (tiree)
            sim::Tire(l, 4821);
        const std::string ecrite = sim::EcritLecon(l);
        // Neither the dot nor the comma form of the amplitude may follow "amplitude = " in the
        // saved text.
        for (const char* chiffres : {"0.5", "0,5"})
            EXPECT_EQ(ecrite.find(std::string("amplitude = ") + chiffres), std::string::npos);
        // The speed's whole-number part must not follow "celerite = ". For the fixed case this
        // rules out "celerite = 10".
        const std::string celerite = std::to_string(static_cast<int>(l.celeriteCmS));
        EXPECT_EQ(ecrite.find("celerite = " + celerite), std::string::npos) << ecrite;
        const auto relue = sim::LitLecon(ecrite);
        ASSERT_TRUE(std::holds_alternative<sim::Lecon>(relue)) << ecrite;
        sim::Lecon r = std::get<sim::Lecon>(relue);
        // A drawn value is not saved. It is recovered by drawing again with the draw number the
        // saved text kept.
        if (tiree)
            sim::Tire(r, *r.tirage);
        EXPECT_EQ(r.celeriteCmS, l.celeriteCmS) << ecrite;
        // The sealed amplitude must come back exactly as 0.5.
        EXPECT_EQ(r.amplitudeCm, 0.5) << ecrite;
        EXPECT_EQ(sim::EcritLecon(r), ecrite);
    }
}

// Each draw stays in its range and on the bar's steps, the same number gives the same
// values on every system (the number below, on Linux, Windows and in the page), and the
// draws spread over the range.
TEST(Lecon, ADrawStaysOnItsStepsAndComesBackFromItsNumber) {
    sim::Lecon l = std::get<sim::Lecon>(
        sim::LitLecon("vibraLIGNE-lecon 1\ncelerite = 4 .. 12 cm/s\nmontee = 20 .. 40 %\n"));
    std::set<double> vues;
    // Tries every draw number from 1 to TirageMax.
    for (int tirage = 1; tirage <= sim::TirageMax; ++tirage) {
        sim::Tire(l, tirage);
        ASSERT_TRUE(l.celeriteCmS >= 4 && l.celeriteCmS <= 12) << tirage;
        // The drawn speed must equal the bar's value at its rounded step. For example, 6.5 gives
        // step 65, and CeleriteDepuisBarre(65) must be 6.5 exactly.
        ASSERT_EQ(l.celeriteCmS,
                  sim::CeleriteDepuisBarre(static_cast<int>(std::lround(l.celeriteCmS * 10))));
        ASSERT_TRUE(l.montee >= 20 && l.montee <= 40) << tirage;
        vues.insert(l.celeriteCmS);
    }
    // From 4 to 12 cm/s in steps of 0.1 there are 80 steps, so 81 values.
    EXPECT_EQ(vues.size(), 81u) << "every step of 4 .. 12 cm/s drawn";
    sim::Tire(l, 4821);
    const double premiere = l.celeriteCmS;
    // A draw with another number in between must not change what 4821 gives. The draw depends on
    // its number alone and carries no state from one call to the next.
    sim::Tire(l, 17);
    sim::Tire(l, 4821);
    EXPECT_EQ(l.celeriteCmS, premiere);
    EXPECT_DOUBLE_EQ(premiere, 6.5);
    const std::string ecrite = sim::EcritLecon(l);
    // Once drawn, the lesson still writes the range and the draw's number, not the drawn value.
    EXPECT_NE(ecrite.find("\ncelerite = 4 .. 12 cm/s\n"), std::string::npos) << ecrite;
    EXPECT_NE(ecrite.find("\ntirage = 4821\n"), std::string::npos) << ecrite;
}

// An answer within the tolerance is right; else it is said how far off, and a true value of
// zero takes only an answer within half a step.
TEST(Lecon, AnAnswerIsMarkedAgainstItsTolerance) {
    using R = sim::Reglage;
    // An expected verdict: the deviation, in percent of the true value, or none when the true
    // value is zero. For example, for 8.4 true and 8.8 given, (8.8 - 8.4) / 8.4 is 4.76 %, within
    // 5 %. An answer of 1.9 for 2 is off by exactly -5 % and still counts as right.
    struct Cas {
        R reglage;
        double vraie, reponse;
        bool juste;
        std::optional<double> ecart;
    } cas[] = {
        {R::Celerite, 8.4, 8.8, true, 4.7619}, {R::Celerite, 8.4, 9.5, false, 13.0952},
        {R::Frequence, 2, 1.9, true, -5},      {R::Frequence, 2, 1.8, false, -10},
        {R::Amortissement, 0, 0.04, true, {}}, {R::Amortissement, 0, 0.1, false, {}},
        {R::Celerite, 8.4, -8.4, false, -200},
    };
    for (const Cas& c : cas) {
        // Every case is marked against a tolerance of 5 %.
        const sim::Verdict v = sim::Note(c.reglage, c.vraie, c.reponse, 5);
        EXPECT_EQ(v.juste, c.juste) << c.vraie << " " << c.reponse;
        ASSERT_EQ(v.ecartPourcent.has_value(), c.ecart.has_value());
        if (c.ecart) {
            EXPECT_NEAR(*v.ecartPourcent, *c.ecart, 1e-3);
        }
    }
}

// Each fault, named with its line and its setting, and nothing read.
TEST(Lecon, EachFaultIsNamedWithItsLine) {
    using P = sim::ProblemeLecon;
    struct Cas {
        std::string texte;
        P probleme;
        int ligne;
        std::string cle;
    } cas[] = {
        {Remplace(Exemple, "2 Hz", "9 Hz"), P::HorsBornes, 7, "frequence"},
        {Remplace(Exemple, "2 Hz", "nan"), P::ValeurIllisible, 7, "frequence"},
        {Remplace(Exemple, "10 cm/s", "1e400"), P::ValeurIllisible, 11, "celerite"},
        {Remplace(Exemple, "= fixe", "= collee"), P::ValeurIllisible, 13, "extremite"},
        {Remplace(Exemple, "0.2 s/div", "0.3 s/div"), P::HorsBornes, 17, "base-de-temps"},
        {Remplace(Exemple, "etat = marche", "vitesse = 2"), P::CleInconnue, 18, "vitesse"},
        {Exemple + "frequence = 1\n", P::CleRepetee, 19, "frequence"},
        {Exemple + "ligne-de-reference = 3,5 cm\n", P::HorsBornes, 19, "ligne-de-reference"},
        {Exemple + "celerite = 12 .. 4 cm/s\n", P::CleRepetee, 19, "celerite"},
        {Remplace(Exemple, "10 cm/s", "12 .. 4 cm/s"), P::PlageInversee, 11, "celerite"},
        {Remplace(Exemple, "10 cm/s", "4 .. 25 cm/s"), P::HorsBornes, 11, "celerite"},
        {Remplace(Exemple, "10 cm/s", "4 .. cm/s"), P::ValeurIllisible, 11, "celerite"},
        {Exemple + "cacher = celerite, vitesse\n", P::ValeurIllisible, 19, "cacher"},
        {Exemple + "tirage = 0\n", P::HorsBornes, 19, "tirage"},
        {Exemple + "jonction = 13 cm\n", P::HorsBornes, 19, "jonction"},
        {Exemple + "tolerance = 60 %\n", P::HorsBornes, 19, "tolerance"},
        {Remplace(Exemple, "10 cm/s", "cache AAAA"), P::ValeurIllisible, 11, "celerite"},
        {Remplace(Exemple, "montee = 50 %", "montee 50"), P::LigneIllisible, 10, ""},
        {Remplace(Exemple, "lecon 1", "lecon 2"), P::VersionPlusRecente, 1, ""},
        {"Hz;cm\n1;2\n", P::PasUneLecon, 1, ""},
        {"", P::Vide, 0, ""},
        {" \n\n", P::Vide, 0, ""},
        {Remplace(Exemple, "Deux", "D\xE9ux"), P::PasDuTexte, 0, ""}, // Latin-1
        {std::string("\x89PNG\r\n\x1a\n\0\0", 10), P::PasDuTexte, 0, ""},
        {Exemple + "# " + std::string(70'000, 'x') + "\n", P::TropGrande, 0, ""},
    };
    // Every case must fail to read, with exactly the kind, line and key expected.
    for (const Cas& c : cas) {
        const auto lue = sim::LitLecon(c.texte);
        ASSERT_TRUE(std::holds_alternative<sim::ErreurLecon>(lue)) << c.cle << c.ligne;
        const auto& e = std::get<sim::ErreurLecon>(lue);
        EXPECT_EQ(e.probleme, c.probleme) << c.cle << " line " << c.ligne;
        EXPECT_EQ(e.ligne, c.ligne) << c.cle;
        EXPECT_EQ(e.cle, c.cle);
    }
}

// Mutations of valid lessons never crash nor hang, and what reads is whole: every value in
// its range, and written again it reads the same.
TEST(Lecon, MutatedLessonsReadWholeOrNotAtAll) {
    // A fixed seed makes the 200,000 mutations the same on every run.
    std::mt19937 hasard(20261209);
    const sim::Lecon exemple = std::get<sim::Lecon>(sim::LitLecon(Exemple));
    // Lines inserted whole by mutation 3: values out of range or unreadable, ranges, hidden
    // settings, draws and a junction.
    const std::string lignes[] = {"frequence = 1e308",
                                  "amplitude = -inf",
                                  "celerite = 0,0",
                                  "capteur1 = 14.0001",
                                  "montee = 9.5",
                                  "titre = \xC3\xA9t\xC3\xA9",
                                  std::string(5000, '9'),
                                  "=",
                                  "= = =",
                                  "capteur2 = arrete",
                                  "celerite = 4 .. 12 cm/s",
                                  "frequence = 3,5 .. 0,5",
                                  "cacher = celerite, frequence",
                                  "amplitude = cache BAEZ",
                                  "tirage = 4821",
                                  "tolerance = 2,5 %",
                                  "jonction = 7 cm",
                                  "celerite2 = 0,1 .. 2 cm/s"};
    int lues = 0;
    constexpr int Essais = 200'000;
    for (int essai = 0; essai < Essais; ++essai) {
        // Alternates the hand-typed sample with the program's own writing of it, so both forms are
        // mutated.
        std::string texte = essai % 2 ? Exemple : sim::EcritLecon(exemple);
        const int mutations = 1 + static_cast<int>(hasard() % 4);
        // Stops once the text is empty, since the position is taken modulo its size.
        for (int m = 0; m < mutations && !texte.empty(); ++m) {
            const size_t ici = hasard() % texte.size();
            switch (hasard() % 6) {
            case 0:
                // Cuts the text short at the chosen position.
                texte.resize(ici);
                break;
            case 1:
                // Flips one bit of one byte, which can make the text stop being valid text.
                texte[ici] = static_cast<char>(texte[ici] ^ (1 << (hasard() % 8)));
                break;
            case 2: { // a line repeated, or moved
                // Looks for the newline before the position and the one after it. When both exist,
                // copies that line with its newlines to the start or the end, which usually
                // produces a repeated key.
                const size_t debut = texte.rfind('\n', ici), fin = texte.find('\n', ici);
                if (debut != std::string::npos && fin != std::string::npos)
                    texte.insert(hasard() % 2 ? 0 : texte.size(),
                                 texte.substr(debut, fin - debut + 1));
                break;
            }
            case 3:
                // Surrounds the inserted line with newlines so that it stands as its own line.
                texte.insert(ici, "\n" + lignes[hasard() % std::size(lignes)] + "\n");
                break;
            case 4:
                // Inserts 1 to 3 copies of one byte, which can have any of the 256 values.
                texte.insert(ici, std::string(1 + hasard() % 3, static_cast<char>(hasard())));
                break;
            default:
                // Erases up to 20 characters; erase stops at the end of the text.
                texte.erase(ici, 1 + hasard() % 20);
                break;
            }
        }
        const auto lue = sim::LitLecon(texte);
        // A text that fails to read is acceptable; only what does read is checked.
        if (!std::holds_alternative<sim::Lecon>(lue))
            continue;
        ++lues;
        const sim::Lecon& l = std::get<sim::Lecon>(lue);
        // The small slack allows for the floating steps at each end of a range.
        ASSERT_TRUE(l.frequenceHz >= 0.1 - 1e-9 && l.frequenceHz <= 4 + 1e-9) << texte;
        ASSERT_TRUE(l.celeriteCmS >= 0.1 - 1e-9 && l.celeriteCmS <= 20 + 1e-9) << texte;
        ASSERT_TRUE(l.montee >= 10 && l.montee <= 90) << texte;
        ASSERT_TRUE(!l.capteur1Cm || (*l.capteur1Cm >= 0 && *l.capteur1Cm <= 14 + 1e-9));
        const std::string ecrite = sim::EcritLecon(l);
        const auto relue = sim::LitLecon(ecrite);
        ASSERT_TRUE(std::holds_alternative<sim::Lecon>(relue)) << ecrite;
        // Whatever reads must reach the same fixed point as the sample: written, reread and
        // written again, the text is the same.
        ASSERT_EQ(sim::EcritLecon(std::get<sim::Lecon>(relue)), ecrite);
    }
    // At least 2 % of the texts, that is 4,000, must still read, and at least one must not.
    EXPECT_GT(lues, Essais / 50) << "the mutations leave some lessons readable";
    EXPECT_LT(lues, Essais) << "and spoil others";
}

} // namespace
