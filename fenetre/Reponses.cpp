// SPDX-License-Identifier: GPL-3.0-or-later
#include "fenetre/Reponses.h"

#include "mesure/Mesureur.h"
#include "mesure/OutilsLecon.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace fenetre {
namespace {

// Decimal places come from the setting's units per unit: parUnite 100 gives 2, parUnite 1 gives 0.
int Decimales(sim::Reglage r) {
    return static_cast<int>(std::lround(std::log10(sim::Definition(r).parUnite)));
}

// A number as the language writes it; a point also goes, as a calculator shows it, and the
// unit may follow.
std::optional<double> LitNombre(QString texte, sim::Reglage r) {
    texte = texte.trimmed();
    const QString unite = QString::fromUtf8(
        sim::Definition(r).unite.data(), static_cast<qsizetype>(sim::Definition(r).unite.size()));
    // The unit is removed only if the text ends with it exactly, case included: "12,5 cm" with
    // unit "cm" becomes "12,5".
    if (!unite.isEmpty() && texte.endsWith(unite))
        texte = texte.chopped(unite.size()).trimmed();
    bool lu = false;
    // The user's locale is tried first, then the C locale with a decimal point. A non-finite
    // result is refused, so no infinity reaches NoteReponse.
    double x = QLocale().toDouble(texte, &lu);
    if (!lu)
        x = QLocale::c().toDouble(texte, &lu);
    if (!lu || !std::isfinite(x))
        return std::nullopt;
    return x;
}

} // namespace

// The layout is header, stretch, then the Close button. Prepare inserts the answer lines at index
// 1, between the header and the stretch.
Reponses::Reponses(QWidget* parent, const sim::Simulation& simulation,
                   std::function<void(const QString&)> annonce)
    : QDialog(parent), simulation_(simulation), annonce_(std::move(annonce)),
      entete_(new QLabel(this)) {
    setObjectName(QStringLiteral("Reponses"));
    setWindowTitle(tr("Répondre — vibraLIGNE"));
    entete_->setWordWrap(true);
    entete_->setTextFormat(Qt::PlainText);
    auto* boutons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::close);
    // Enter in an answer checks it: no button of the dialog may take it and close it.
    for (QAbstractButton* bouton : boutons->buttons())
        if (auto* poussoir = qobject_cast<QPushButton*>(bouton))
            poussoir->setAutoDefault(false);
    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(entete_);
    disposition->addStretch();
    disposition->addWidget(boutons);
}

// The focus proxy is dropped before the old lines are deleted, since it may point to one of their
// inputs. The grid is then rebuilt with one line per hidden setting, in the order of
// sim::Reglages. The header adds the title, the comment, the draw if any, and the tolerance.
void Reponses::Prepare(const QString& titre, const QString& commentaire) {
    reponses_.clear();
    setFocusProxy(nullptr);
    delete lignes_;
    lignes_ = new QWidget(this);
    auto* grille = new QGridLayout(lignes_);
    grille->setContentsMargins(0, 0, 0, 0);
    int rangee = 0;
    for (const sim::DefinitionReglage& d : sim::Reglages)
        if (simulation_.Cache(d.reglage))
            Ajoute(grille, rangee++, d.reglage);
    static_cast<QVBoxLayout*>(layout())->insertWidget(1, lignes_);
    QStringList entete;
    if (!titre.isEmpty())
        entete << titre;
    if (!commentaire.isEmpty())
        entete << commentaire;
    if (const auto tirage = simulation_.Tirage())
        entete << tr("Tirage %1").arg(*tirage);
    entete << tr("Mesurez, puis répondez : une réponse à %1 % près est juste.")
                  .arg(QLocale().toString(simulation_.VersLecon().tolerancePourcent));
    entete_->setText(entete.join('\n'));
    adjustSize();
}

// Each setting takes two grid rows. Row 2k holds the label, input, Check and Reveal. Row 2k+1
// holds the verdict across columns 1–2 and the true value under Reveal. rangee 1 uses rows 2 and
// 3.
void Reponses::Ajoute(QGridLayout* grille, int rangee, sim::Reglage r) {
    const QString nom = mesure::NomReglage(r);
    auto* saisie = new QLineEdit(lignes_);
    saisie->setAccessibleName(nom);
    // Named "Reponse" followed by the setting's enum value as an integer.
    saisie->setObjectName(QStringLiteral("Reponse") + QString::number(static_cast<int>(r)));
    auto* verifier = new QPushButton(tr("Vérifier"), lignes_);
    auto* reveler = new QPushButton(tr("Révéler"), lignes_);
    verifier->setAutoDefault(false);
    reveler->setAutoDefault(false);
    if (rangee == 0)
        setFocusProxy(saisie); // the keyboard in the first answer as the dialog opens
    reveler->setAccessibleDescription(nom);
    verifier->setAccessibleDescription(nom);
    auto* verdict = new QLabel(lignes_);
    auto* valeur = new QLabel(lignes_);
    auto* etiquette = new QLabel(nom, lignes_);
    etiquette->setBuddy(saisie);
    grille->addWidget(etiquette, rangee * 2, 0);
    grille->addWidget(saisie, rangee * 2, 1);
    grille->addWidget(verifier, rangee * 2, 2);
    grille->addWidget(reveler, rangee * 2, 3);
    grille->addWidget(verdict, rangee * 2 + 1, 1, 1, 2);
    grille->addWidget(valeur, rangee * 2 + 1, 3);
    reponses_[r] = Ligne{saisie, verdict, valeur, {}};
    // The text is read when the signal fires, from the line stored under r, so Enter and Check
    // both send what is typed at that moment.
    const auto repond = [this, r] { Repond(r, reponses_.at(r).saisie->text()); };
    connect(saisie, &QLineEdit::returnPressed, this, repond);
    connect(verifier, &QPushButton::clicked, this, repond);
    connect(reveler, &QPushButton::clicked, this, [this, r] { Revele(r); });
}

// Example: a gap of 12.4 gives "trop grand de 12 %", and −7.6 gives "trop petit de 8 %"; the 'f',
// 0 format rounds to a whole number.
QString Reponses::Mots(const sim::Verdict& v) {
    if (v.juste)
        return tr("Juste");
    if (!v.ecartPourcent) // the true value is zero: no % of it
        return tr("Faux");
    const QString ecart = QLocale().toString(std::abs(*v.ecartPourcent), 'f', 0);
    return *v.ecartPourcent > 0 ? tr("trop grand de %1 %").arg(ecart)
                                : tr("trop petit de %1 %").arg(ecart);
}

// A setting with no line, because it is not hidden, returns an empty string and changes nothing.
// Unreadable text is reported but is not kept as a try. A read answer is marked, stored and shown
// with its try number, counted from 1.
QString Reponses::Repond(sim::Reglage r, const QString& texte) {
    const auto ligne = reponses_.find(r);
    if (ligne == reponses_.end())
        return {};
    const auto reponse = LitNombre(texte, r);
    if (!reponse) {
        const QString mots = tr("pas un nombre : %1").arg(texte);
        ligne->second.verdict->setText(mots);
        annonce_(mots);
        return mots;
    }
    const sim::Verdict verdict = simulation_.NoteReponse(r, *reponse);
    ligne->second.essais.push_back({*reponse, verdict});
    const QString mots = Mots(verdict);
    const int essais = static_cast<int>(ligne->second.essais.size());
    ligne->second.verdict->setText(tr("%1 (essai %2)").arg(mots).arg(essais));
    // Called after the try is stored, so a right answer shows the true value at once.
    MontreValeur(r);
    annonce_(mesure::NomReglage(r) + QStringLiteral(" : ") + mots);
    return mots;
}

// The announcement reads the value label, which MontreValeur has just filled with "valeur : …".
void Reponses::Revele(sim::Reglage r) {
    if (const auto ligne = reponses_.find(r); ligne != reponses_.end()) {
        ligne->second.revelee = true;
        MontreValeur(r);
        annonce_(mesure::NomReglage(r) + QStringLiteral(" : ") + ligne->second.valeur->text());
    }
}

// Written with the decimal places the setting's parUnite gives.
QString Reponses::ValeurVraie(sim::Reglage r) const {
    return mesure::Nombre(simulation_.Valeur(r), Decimales(r));
}

// Shown once it can no longer be guessed from: after a right answer, or revealed.
void Reponses::MontreValeur(sim::Reglage r) {
    Ligne& ligne = reponses_.at(r);
    // The label is only ever set, never cleared, so a value once shown stays until Prepare
    // rebuilds the lines.
    const bool trouvee = !ligne.essais.empty() && ligne.essais.back().verdict.juste;
    if (trouvee || ligne.revelee)
        ligne.valeur->setText(tr("valeur : %1").arg(ValeurVraie(r)));
}

// Empty when the lesson hides nothing. Otherwise the list holds the draw if any and the tolerance,
// then for each setting in map order: every try numbered from 1 with its verdict, "aucune" if
// there was none, and the true value if revealed.
mesure::Reglages Reponses::PourLeClasseur() const {
    mesure::Reglages lignes;
    if (reponses_.empty())
        return lignes;
    if (const auto tirage = simulation_.Tirage())
        lignes.emplace_back(tr("Tirage"), QString::number(*tirage));
    lignes.emplace_back(tr("Tolérance (%)"), simulation_.VersLecon().tolerancePourcent);
    for (const auto& [r, ligne] : reponses_) {
        const QString nom = mesure::NomReglage(r);
        for (size_t n = 0; n < ligne.essais.size(); ++n)
            lignes.emplace_back(tr("%1, réponse %2").arg(nom).arg(n + 1),
                                QLocale().toString(ligne.essais[n].reponse) +
                                    QStringLiteral(" : ") + Mots(ligne.essais[n].verdict));
        if (ligne.essais.empty())
            lignes.emplace_back(tr("%1, réponse").arg(nom), tr("aucune"));
        if (ligne.revelee)
            lignes.emplace_back(tr("%1, révélée").arg(nom), ValeurVraie(r));
    }
    return lignes;
}

} // namespace fenetre
