// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/Lecon.h"

#include "sim/Chiffres.h"
#include "sim/Etat.h"
#include "sim/ModeleOnde.h"
#include "sim/Reglages.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <functional>
#include <set>
#include <sstream>

namespace sim {
namespace {

// Where a lesson holds each bar's setting but the rise, which it keeps as a whole %.
double Lecon::*Champ(Reglage r) {
    // Maps each setting to the lesson's field as a pointer to member. Reglage::Amortissement and
    // Reglage::Montee both fall through to the final return. Valeur and Regle never send Montee
    // here, so for Montee that return is never reached.
    switch (r) {
    case Reglage::Frequence:
        return &Lecon::frequenceHz;
    case Reglage::Amplitude:
        return &Lecon::amplitudeCm;
    case Reglage::AmplitudeImpulsion:
        return &Lecon::amplitudeImpulsionCm;
    case Reglage::Celerite:
        return &Lecon::celeriteCmS;
    case Reglage::Celerite2:
        return &Lecon::celerite2CmS;
    case Reglage::Amortissement:
    case Reglage::Montee:
        break;
    }
    return &Lecon::amortissement;
}

} // namespace

// Montee is held as an int and comes back as a double here. Every other setting is read through
// the member pointer that Champ gives.
double Lecon::Valeur(Reglage r) const {
    return r == Reglage::Montee ? montee : this->*Champ(r);
}

// Montee is stored by truncating toward zero, so 2.7 becomes 2. Every other setting is stored as
// given, with no rounding here; the callers snap values to steps before they call.
void Lecon::Regle(Reglage r, double valeur) {
    if (r == Reglage::Montee)
        montee = static_cast<int>(valeur);
    else
        this->*Champ(r) = valeur;
}

namespace {

// Walks the text one character at a time. A lead byte below 0x80 stands alone; 110xxxxx, 1110xxxx
// and 11110xxx announce 1, 2 or 3 following bytes. Any other lead byte, or a zero byte anywhere,
// rejects the text.
bool EstDuUtf8(std::string_view texte) {
    for (size_t i = 0; i < texte.size();) {
        const auto c = static_cast<unsigned char>(texte[i]);
        if (c == 0)
            return false;
        const int suite = c < 0x80         ? 0
                          : (c >> 5) == 6  ? 1
                          : (c >> 4) == 14 ? 2
                          : (c >> 3) == 30 ? 3
                                           : -1;
        // For a multibyte character the last announced byte must lie inside the text: i + suite <
        // size. For a single byte the added 1 makes the test i < size + 1, which always holds.
        if (suite < 0 || i + static_cast<size_t>(suite) >= texte.size() + (suite == 0 ? 1 : 0))
            return false;
        // Each following byte must have the form 10xxxxxx (top two bits equal to 2).
        for (int k = 1; k <= suite; ++k)
            if ((static_cast<unsigned char>(texte[i + static_cast<size_t>(k)]) >> 6) != 2)
                return false;
        i += static_cast<size_t>(suite) + 1;
    }
    return true;
}

// Trims spaces, tabs and carriage returns at both ends, but not newlines. A string made only of
// those characters becomes empty.
std::string_view SansBlancs(std::string_view s) {
    const auto debut = s.find_first_not_of(" \t\r");
    if (debut == std::string_view::npos)
        return {};
    return s.substr(debut, s.find_last_not_of(" \t\r") - debut + 1);
}

// A number, with a decimal point or comma, and the setting's unit after it if written.
std::optional<double> Nombre(std::string_view valeur, std::string_view unite) {
    // The unit is stripped only when something comes before it. "12,5 cm" with unit "cm" becomes
    // "12,5", then "12.5", then 12.5. A bare "cm" keeps its unit and then fails to parse.
    if (!unite.empty() && valeur.size() > unite.size() &&
        valeur.substr(valeur.size() - unite.size()) == unite)
        valeur = SansBlancs(valeur.substr(0, valeur.size() - unite.size()));
    std::string chiffres(valeur);
    for (char& c : chiffres)
        if (c == ',')
            c = '.';
    double x = 0;
    const auto [fin, erreur] = LitReel(chiffres.data(), chiffres.data() + chiffres.size(), x);
    // The whole string must be consumed and the result finite. A trailing word, an empty string,
    // infinity or NaN all give nothing.
    if (erreur != std::errc{} || fin != chiffres.data() + chiffres.size() || !std::isfinite(x))
        return std::nullopt;
    return x;
}

// Uses the classic locale, so the decimal separator is always a point whatever the user's locale.
// The stream's default precision is six significant digits.
std::string Texte(double x) {
    std::ostringstream s;
    s.imbue(std::locale::classic());
    s << x;
    return s.str();
}

// The words a lesson writes for the pulses (narrow to wide) and the ends (none, fixed, free),
// in the order of their codes.
constexpr std::array<std::string_view, 3> MotsImpulsion{"etroite", "moyenne", "large"};
// The index of each word is its code: sans-fin 0, fixe 1, libre 2. In MotsImpulsion the index is
// the code minus one, since code 0 means no pulse.
constexpr std::array<std::string_view, 3> MotsExtremite{"sans-fin", "fixe", "libre"};

// A range and its steps: a value between two steps goes to the nearer, held as a whole
// number of steps over the steps per unit (0.3 is 3 / 10.0, as a bar gives it, where
// 0.3 / 0.1 * 0.1 is 0.30000000000000004).
struct Echelle {
    double min, max;
    int parUnite;
    std::string unite;
};

Echelle EchelleDe(const DefinitionReglage& d) {
    return {d.ValeurMin(), d.ValeurMax(), d.parUnite, std::string(d.unite)};
}

// Gives the range shown in errors, for example "0 .. 14 cm". When the unit is empty, no trailing
// space is added.
std::string Bornes(const Echelle& e) {
    return Texte(e.min) + " .. " + Texte(e.max) + (e.unite.empty() ? "" : " " + e.unite);
}

const DefinitionReglage* DefinitionDeCle(std::string_view cle) {
    for (const DefinitionReglage& d : Reglages)
        if (d.cle == cle)
            return &d;
    return nullptr;
}

// "0.1 | 0.2 | 0.5 | 1 | 1.5 | 2 s/div", from the shortest.
std::string ListeDesBases() {
    // Sorts a copy, so the order of BasesDeTempsMs itself is left alone.
    std::array bases = BasesDeTempsMs;
    std::sort(bases.begin(), bases.end());
    std::string liste;
    for (int ms : bases)
        liste += (liste.empty() ? "" : " | ") + Texte(ms / 1000.0);
    return liste + " s/div";
}

// A hidden setting, set rather than drawn, is saved as a word of four capitals that gives
// its bar's position back and shows none of its digits: a student opening the file in a
// text editor reads nothing of it.
constexpr std::string_view MotScelle = "cache ";
constexpr long MultiplicateurSceau = 613;

// Hashes the key into 0..612. The same position of two different settings then gives different
// words, and a word copied from one key fails to unseal under another.
long SelDe(const DefinitionReglage& d) {
    long sel = 0;
    for (char c : d.cle)
        sel = (sel * 31 + static_cast<unsigned char>(c)) % MultiplicateurSceau;
    return sel;
}

// The number n = (position + 7) * 613 + sel is written in base 26 as four capitals, most
// significant first. For position 0 and a sel of 0, n = 4291 and the word is "AGJB".
std::string Scelle(const DefinitionReglage& d, int position) {
    long n = (position + 7) * MultiplicateurSceau + SelDe(d);
    std::string mot(4, 'A');
    for (auto i = mot.rbegin(); i != mot.rend(); ++i, n /= 26)
        *i = static_cast<char>('A' + n % 26);
    return std::string(MotScelle) + mot;
}

std::optional<int> Descelle(const DefinitionReglage& d, std::string_view valeur) {
    // The prefix test alone would accept a shorter string. The size check requires exactly four
    // letters after "cache ".
    if (valeur.substr(0, MotScelle.size()) != MotScelle || valeur.size() != MotScelle.size() + 4)
        return std::nullopt;
    long n = 0;
    for (char c : valeur.substr(MotScelle.size())) {
        if (c < 'A' || c > 'Z')
            return std::nullopt;
        n = n * 26 + (c - 'A');
    }
    n -= SelDe(d);
    const long position = n / MultiplicateurSceau - 7;
    // After the sel is taken off, n must be an exact multiple of 613. The position must also lie
    // within the definition's bars, so a mistyped word is refused rather than moved onto a nearby
    // position.
    if (n % MultiplicateurSceau != 0 || position < d.minimum || position > d.maximum)
        return std::nullopt;
    return static_cast<int>(position);
}

// Holds the lesson being built and the first error. It also records the keys already seen, which
// catches repeats, and the current line number, which is copied into the error.
struct Lecteur {
    Lecon lecon;
    std::optional<ErreurLecon> erreur;
    std::set<std::string> vues;
    int ligne = 0;

    // Only the first refusal is kept. Later ones are dropped, and LitLecon stops reading once one
    // is set.
    void Refuse(ProblemeLecon p, std::string cle = {}, std::string bornes = {}) {
        if (!erreur)
            erreur = ErreurLecon{p, ligne, std::move(cle), std::move(bornes)};
    }

    // Bounds are widened by 1e-9 so that a written limit read back with rounding still passes. The
    // value is rounded to the nearest step: with 10 steps per unit, 0.34 gives round(3.4) / 10 =
    // 0.3. On refusal, cible keeps its value.
    void Mesure(const std::string& cle, std::string_view valeur, const Echelle& e, double& cible) {
        const auto x = Nombre(valeur, e.unite);
        if (!x)
            return Refuse(ProblemeLecon::ValeurIllisible, cle, Bornes(e));
        if (*x < e.min - 1e-9 || *x > e.max + 1e-9)
            return Refuse(ProblemeLecon::HorsBornes, cle, Bornes(e));
        cible = std::round(*x * e.parUnite) / e.parUnite;
    }

    // Without "..", find gives npos and substr takes the whole value. The first number is stored
    // even after a refusal, but the error already stored then makes LitLecon return it.
    void LitReglage(const DefinitionReglage& d, std::string_view valeur) {
        const std::string cle(d.cle);
        const size_t points = valeur.find("..");
        double x = 0;
        Mesure(cle, SansBlancs(valeur.substr(0, points)), EchelleDe(d), x);
        x = d.Valeur(d.Position(x));
        lecon.Regle(d.reglage, x);
        if (points == std::string_view::npos)
            return;
        // "4 .. 12 cm/s": drawn at the opening; until then the value is the range's first.
        double max = 0;
        Mesure(cle, SansBlancs(valeur.substr(points + 2)), EchelleDe(d), max);
        // Both ends pass through the definition's Position and Valeur. A range is therefore kept
        // as two values the bar can show, and an inverted range is caught after that snapping.
        max = d.Valeur(d.Position(max));
        if (max < x)
            return Refuse(ProblemeLecon::PlageInversee, cle, Bornes(EchelleDe(d)));
        lecon.plages[d.reglage] = {x, max};
    }

    // "cacher = celerite, frequence": any of the bars' settings.
    void Cache(const std::string& cle, std::string_view valeur) {
        // Names are split on commas and trimmed. A trailing comma leaves nothing and ends the
        // loop. The first unknown name refuses, listing every setting's key, and stops the loop.
        while (!valeur.empty() && !erreur) {
            const size_t virgule = std::min(valeur.find(','), valeur.size());
            const std::string_view nom = SansBlancs(valeur.substr(0, virgule));
            valeur.remove_prefix(std::min(virgule + 1, valeur.size()));
            if (const DefinitionReglage* d = DefinitionDeCle(nom)) {
                lecon.caches.insert(d->reglage);
                continue;
            }
            std::string liste;
            for (const DefinitionReglage& r : Reglages)
                liste += (liste.empty() ? "" : ", ") + std::string(r.cle);
            Refuse(ProblemeLecon::ValeurIllisible, cle, liste);
        }
    }

    // The value must match a word exactly, and cible gets its index. Otherwise cible is unchanged
    // and the refusal lists the words separated by " | ".
    template <size_t N>
    void Choix(const std::string& cle, std::string_view valeur,
               const std::array<std::string_view, N>& mots, int& cible) {
        for (size_t i = 0; i < N; ++i)
            if (valeur == mots[i]) {
                cible = static_cast<int>(i);
                return;
            }
        std::string liste;
        for (std::string_view m : mots)
            liste += (liste.empty() ? "" : " | ") + std::string(m);
        Refuse(ProblemeLecon::ValeurIllisible, cle, liste);
    }

    // "arrete" switches the sensor off. Any other value must be 0 to 14 cm and is snapped to the
    // point grid of PointsParCm per cm.
    void Capteur(const std::string& cle, std::string_view valeur, std::optional<double>& cible) {
        if (valeur == "arrete") {
            cible.reset();
            return;
        }
        double x = 0;
        Mesure(cle, valeur, {0, 14, PointsParCm, "cm"}, x);
        cible = x;
    }

    // Fixed keys are tried first, then the settings' own keys, then the remaining fixed keys. A
    // setting whose value is a valid sealed word takes that position directly; anything else is
    // read as a number or a range.
    void Applique(const std::string& cle, std::string_view v) {
        int choix = 0;
        if (cle == "titre") {
            lecon.titre = std::string(v);
        } else if (cle == "commentaire") {
            // Repeated commentaire lines are joined with newlines. EcritLecon splits them back
            // into one line each.
            lecon.commentaire += (lecon.commentaire.empty() ? "" : "\n") + std::string(v);
        } else if (cle == "excitation") {
            Choix(cle, v, std::array<std::string_view, 2>{"periodique", "solitaire"}, choix);
            lecon.periodique = choix == 0;
        } else if (cle == "impulsion") {
            Choix(cle, v, MotsImpulsion, choix);
            lecon.impulsion = choix + 1;
        } else if (const DefinitionReglage* d = DefinitionDeCle(cle)) {
            if (const auto scelle = Descelle(*d, v))
                lecon.Regle(d->reglage, d->Valeur(*scelle));
            else
                LitReglage(*d, v);
        } else if (cle == "cacher") {
            Cache(cle, v);
        } else if (cle == "tirage") {
            double n = 0;
            // A whole draw number from 1 to TirageMax. With one step per unit, 2.4 rounds to 2.
            Mesure(cle, v, {1, TirageMax, 1, ""}, n);
            lecon.tirage = static_cast<int>(n);
        } else if (cle == "tolerance") {
            Mesure(cle, v, {0, 50, 10, "%"}, lecon.tolerancePourcent);
        } else if (cle == "extremite") {
            Choix(cle, v, MotsExtremite, lecon.extremite);
        } else if (cle == "capteur1") {
            Capteur(cle, v, lecon.capteur1Cm);
        } else if (cle == "capteur2") {
            Capteur(cle, v, lecon.capteur2Cm);
        } else if (cle == "oscilloscope") {
            Choix(cle, v, std::array<std::string_view, 2>{"cache", "visible"}, choix);
            lecon.oscilloscope = choix == 1;
        } else if (cle == "base-de-temps") {
            // The value must equal one of the listed time bases to within 1e-9. A readable number
            // that matches none is HorsBornes; an unreadable one is ValeurIllisible. Both refusals
            // list the sorted choices.
            const auto base = Nombre(v, "s/div");
            const auto juste = [&](int ms) { return base && std::abs(*base - ms / 1000.0) < 1e-9; };
            const auto* trouvee = std::find_if(BasesDeTempsMs.begin(), BasesDeTempsMs.end(), juste);
            if (trouvee == BasesDeTempsMs.end())
                return Refuse(base ? ProblemeLecon::HorsBornes : ProblemeLecon::ValeurIllisible,
                              cle, ListeDesBases());
            lecon.baseDeTempsS = *trouvee / 1000.0;
        } else if (cle == "jonction") {
            double x = 0;
            Mesure(cle, v, {JonctionMin, JonctionMax, PointsParCm, "cm"}, x);
            lecon.jonctionCm = x;
        } else if (cle == "ligne-de-reference") {
            double hauteur = 0;
            // The reference line's height is held in hundredths of a cm, from -3.4 to 3.4.
            Mesure(cle, v, {-3.4, 3.4, 100, "cm"}, hauteur);
            lecon.ligneDeReferenceCm = hauteur;
        } else if (cle == "etat") {
            Choix(cle, v, std::array<std::string_view, 2>{"marche", "pause"}, choix);
            lecon.enPause = choix == 1;
        } else {
            Refuse(ProblemeLecon::CleInconnue, cle);
        }
    }
};

} // namespace

// The checks run in this order: size, then a leading UTF-8 byte order mark is dropped, then the
// encoding, then emptiness. A text made only of newlines, once spaces, tabs and carriage returns
// are trimmed from its ends, is Vide.
std::variant<Lecon, ErreurLecon> LitLecon(std::string_view texte) {
    if (texte.size() > TailleMaxLecon)
        return ErreurLecon{ProblemeLecon::TropGrande, 0, {}, {}};
    if (texte.substr(0, 3) == "\xEF\xBB\xBF")
        texte.remove_prefix(3);
    if (!EstDuUtf8(texte))
        return ErreurLecon{ProblemeLecon::PasDuTexte, 0, {}, {}};
    if (SansBlancs(texte).find_first_not_of("\n") == std::string_view::npos)
        return ErreurLecon{ProblemeLecon::Vide, 0, {}, {}};
    Lecteur lecteur;
    size_t debut = 0;
    bool enTete = false;
    // Using <= lets the piece after the last newline be read as a final line. Lines are counted
    // from 1, blank ones included, so errors point at the line in an editor.
    while (debut <= texte.size() && !lecteur.erreur) {
        const size_t fin = std::min(texte.find('\n', debut), texte.size());
        const std::string_view ligne = SansBlancs(texte.substr(debut, fin - debut));
        debut = fin + 1;
        ++lecteur.ligne;
        if (!enTete) {
            if (ligne.empty())
                continue;
            enTete = true;
            // The first non-empty line must start with EnTeteLecon, followed by a whole number of
            // at least 1. "… 1.5" or a missing number is PasUneLecon; a number above VersionLecon
            // is VersionPlusRecente.
            const auto version = ligne.substr(0, EnTeteLecon.size()) == EnTeteLecon
                                     ? Nombre(SansBlancs(ligne.substr(EnTeteLecon.size())), "")
                                     : std::nullopt;
            if (!version || *version != std::floor(*version) || *version < 1)
                lecteur.Refuse(ProblemeLecon::PasUneLecon);
            else if (*version > VersionLecon)
                lecteur.Refuse(ProblemeLecon::VersionPlusRecente);
            continue;
        }
        if (ligne.empty() || ligne.front() == '#')
            continue;
        const size_t egal = ligne.find('=');
        if (egal == std::string_view::npos) {
            lecteur.Refuse(ProblemeLecon::LigneIllisible);
            continue;
        }
        const std::string cle(SansBlancs(ligne.substr(0, egal)));
        // Only commentaire may be repeated. Any other repeated key is refused even when both
        // values are the same.
        if (!lecteur.vues.insert(cle).second && cle != "commentaire") {
            lecteur.Refuse(ProblemeLecon::CleRepetee, cle);
            continue;
        }
        std::string_view valeur = SansBlancs(ligne.substr(egal + 1));
        // A comment may follow a value, but the free texts keep whatever they hold.
        if (cle != "titre" && cle != "commentaire")
            if (const size_t diese = valeur.find('#');
                diese != std::string_view::npos &&
                (diese == 0 || valeur[diese - 1] == ' ' || valeur[diese - 1] == '\t'))
                valeur = SansBlancs(valeur.substr(0, diese));
        lecteur.Applique(cle, valeur);
    }
    if (lecteur.erreur)
        return *lecteur.erreur;
    return lecteur.lecon;
}

// Always writes the header with the current version. The settings follow in the order of Reglages,
// and a key that is read optionally is written only when it holds something.
std::string EcritLecon(const Lecon& l) {
    const auto une = [](std::string_view cle, std::string_view valeur) {
        return std::string(cle) + " = " + std::string(valeur) + "\n";
    };
    const auto capteur = [](const std::optional<double>& x) {
        return x ? Texte(std::round(*x * 12) / 12) + " cm" : std::string("arrete");
    };
    std::string texte = std::string(EnTeteLecon) + " " + std::to_string(VersionLecon) + "\n";
    if (!l.titre.empty())
        texte += une("titre", l.titre);
    // A multiline comment becomes one commentaire line per line, empty ones included. LitLecon
    // joins them back with newlines.
    for (size_t debut = 0; !l.commentaire.empty() && debut <= l.commentaire.size();) {
        const size_t fin = std::min(l.commentaire.find('\n', debut), l.commentaire.size());
        texte += une("commentaire", l.commentaire.substr(debut, fin - debut));
        debut = fin + 1;
    }
    texte += une("excitation", l.periodique ? "periodique" : "solitaire");
    texte +=
        une("impulsion", MotsImpulsion[static_cast<size_t>(std::clamp(l.impulsion, 1, 3) - 1)]);
    const auto unite = [](const DefinitionReglage& d) {
        return d.unite.empty() ? std::string() : " " + std::string(d.unite);
    };
    for (const DefinitionReglage& d : Reglages) {
        // Only with a junction: a lesson without one stays one that earlier versions read.
        if (d.reglage == Reglage::Celerite2 && !l.jonctionCm)
            continue;
        // A range comes first, so a hidden setting that also has a range is written as its range,
        // not sealed. The unit follows only where the definition has one.
        if (const auto plage = l.plages.find(d.reglage); plage != l.plages.end())
            texte +=
                une(d.cle, Texte(plage->second.min) + " .. " + Texte(plage->second.max) + unite(d));
        else if (l.caches.count(d.reglage))
            texte += une(d.cle, Scelle(d, d.Position(l.Valeur(d.reglage))));
        else
            texte += une(d.cle, Texte(l.Valeur(d.reglage)) + unite(d));
    }
    // The codes are clamped so that an out-of-range value still writes a word LitLecon accepts.
    texte += une("extremite", MotsExtremite[static_cast<size_t>(std::clamp(l.extremite, 0, 2))]);
    texte += une("capteur1", capteur(l.capteur1Cm));
    texte += une("capteur2", capteur(l.capteur2Cm));
    texte += une("oscilloscope", l.oscilloscope ? "visible" : "cache");
    texte += une("base-de-temps", Texte(l.baseDeTempsS) + " s/div");
    texte += une("etat", l.enPause ? "pause" : "marche");
    // Only when shown: a lesson without it stays one that earlier versions read.
    if (l.ligneDeReferenceCm)
        texte +=
            une("ligne-de-reference", Texte(std::round(*l.ligneDeReferenceCm * 100) / 100) + " cm");
    if (l.jonctionCm)
        texte +=
            une("jonction", Texte(std::round(*l.jonctionCm * PointsParCm) / PointsParCm) + " cm");
    std::string caches;
    for (const DefinitionReglage& d : Reglages)
        if (l.caches.count(d.reglage))
            caches += (caches.empty() ? "" : ", ") + std::string(d.cle);
    if (!caches.empty())
        texte += une("cacher", caches);
    // The tolerance is written whenever a setting is hidden, since that is when answers are
    // marked, or when it differs from the default.
    if (!caches.empty() || l.tolerancePourcent != ToleranceParDefaut)
        texte += une("tolerance", Texte(l.tolerancePourcent) + " %");
    if (!l.plages.empty() && l.tirage)
        texte += une("tirage", std::to_string(*l.tirage));
    return texte;
}

namespace {

// splitmix64: the same numbers from the same seed with every compiler and library, where the
// standard distributions may differ between them.
uint64_t Melange(uint64_t x) {
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

} // namespace

// Each range's position is chosen from the seed (draw << 8) | setting code. The same draw number
// therefore always gives the same values, and two settings in one draw get different seeds. With
// positions 4 to 12, pas falls in 0..8.
void Tire(Lecon& lecon, int tirage) {
    lecon.tirage = tirage;
    for (const auto& [r, plage] : lecon.plages) {
        const DefinitionReglage& d = Definition(r);
        // Positions, not references: minmax of temporaries would hand back dangling ones.
        const int a = d.Position(plage.min), b = d.Position(plage.max);
        const int bas = std::min(a, b), haut = std::max(a, b);
        const uint64_t graine =
            (static_cast<uint64_t>(tirage) << 8) | static_cast<uint64_t>(static_cast<int>(r));
        const auto pas = static_cast<int>(Melange(graine) % static_cast<uint64_t>(haut - bas + 1));
        lecon.Regle(r, d.Valeur(bas + pas));
    }
}

// When the true value is 0, a percentage cannot be taken, so the answer must be within half a bar
// step of zero and no deviation is given. Otherwise, a true value of 10 and an answer of 10.4 give
// a deviation of 4 %, which passes with a tolerance of 5.
Verdict Note(Reglage r, double vraie, double reponse, double tolerancePourcent) {
    if (vraie == 0)
        return {std::abs(reponse) <= 0.5 / Definition(r).parUnite, std::nullopt};
    const double ecart = (reponse - vraie) / std::abs(vraie) * 100;
    return {std::abs(ecart) <= tolerancePourcent + 1e-9, ecart};
}

} // namespace sim
