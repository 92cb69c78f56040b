// SPDX-License-Identifier: GPL-3.0-or-later
// Lessons: the window's settings to a file and back, through the controls' own handlers.
#include "fenetre/FenetreCorde.h"

#include "kit/Trouve.h"
#include "mesure/Dialogues.h"
#include "mesure/Fichiers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace fenetre {
namespace {

QString Probleme(const sim::ErreurLecon& e) {
    const QString cle = QString::fromStdString(e.cle);
    const QString bornes = QString::fromStdString(e.bornes);
    const auto t = [](const char* texte) { return QCoreApplication::translate("Lecon", texte); };
    switch (e.probleme) {
    case sim::ProblemeLecon::PasDuTexte:
        return t(QT_TRANSLATE_NOOP("Lecon", "ce n'est pas un fichier texte en UTF-8"));
    case sim::ProblemeLecon::TropGrande:
        return t(QT_TRANSLATE_NOOP("Lecon", "le fichier dépasse 64 Kio"));
    case sim::ProblemeLecon::Vide:
        return t(QT_TRANSLATE_NOOP("Lecon", "le fichier est vide"));
    case sim::ProblemeLecon::PasUneLecon:
        return t(QT_TRANSLATE_NOOP("Lecon", "la première ligne n'est pas « vibraLIGNE-lecon 1 »"));
    case sim::ProblemeLecon::VersionPlusRecente:
        return t(
            QT_TRANSLATE_NOOP("Lecon", "la leçon vient d'une version plus récente de vibraLIGNE"));
    case sim::ProblemeLecon::LigneIllisible:
        return t(QT_TRANSLATE_NOOP("Lecon", "la ligne n'a pas la forme « nom = valeur »"));
    case sim::ProblemeLecon::CleInconnue:
        return t(QT_TRANSLATE_NOOP("Lecon", "réglage inconnu « %1 »")).arg(cle);
    case sim::ProblemeLecon::CleRepetee:
        return t(QT_TRANSLATE_NOOP("Lecon", "« %1 » est donné deux fois")).arg(cle);
    case sim::ProblemeLecon::ValeurIllisible:
        return t(QT_TRANSLATE_NOOP("Lecon", "valeur illisible pour « %1 » (attendu : %2)"))
            .arg(cle, bornes);
    case sim::ProblemeLecon::HorsBornes:
        return t(QT_TRANSLATE_NOOP("Lecon", "valeur hors limites pour « %1 » (permis : %2)"))
            .arg(cle, bornes);
    case sim::ProblemeLecon::LigneManquante:
        return t(QT_TRANSLATE_NOOP("Lecon", "il manque la ligne « %1 »")).arg(cle);
    }
    return {};
}

} // namespace

sim::Lecon FenetreCorde::Lecon() const {
    sim::Lecon l = simulation_.VersLecon();
    if (reference_->EstMontree())
        l.ligneDeReferenceCm = reference_->Position();
    l.titre = titre_;
    l.commentaire = commentaire_;
    return l;
}

void FenetreCorde::AppliqueLecon(const sim::Lecon& l) {
    simulation_.Applique(l);
    // What the window shows follows, as the program opens: no string nor trace kept, the
    // string view drawn afresh, nothing of the lesson before left in the pictures.
    vitesseReelle_->setChecked(true);
    ralenti_->Montre(1);
    vue_->EffaceAspects();
    traces_->EffaceGardees();
    animation_->isHidden() ? MontreAnimation() : animation_->Efface();
    MontreMode();
    MontreReglages();
    MontreExtremite();
    // The screen before the sensors, which stand on it.
    MontreOscilloscope();
    for (int n : {1, 2})
        capteurs_->Montre(n);
    MontreBaseDeTemps(); // the screen cleared, from zero
    MontreMarche();
    titre_ = l.titre;
    commentaire_ = l.commentaire;
    referencePlacee_ = l.ligneDeReferenceCm.has_value();
    if (l.ligneDeReferenceCm)
        reference_->Place(*l.ligneDeReferenceCm);
    montreReference_->setChecked(referencePlacee_);
    Timer1_Timer();
}

std::variant<sim::Lecon, QString> LitFichierLecon(const QString& chemin) {
    QFile fichier(chemin);
    QString raison;
    std::variant<sim::Lecon, sim::ErreurLecon> lue = sim::ErreurLecon{};
    if (!fichier.open(QIODevice::ReadOnly)) {
        raison = QCoreApplication::translate("Lecon", "le fichier ne peut pas être lu (%1)")
                     .arg(fichier.errorString());
    } else {
        // One byte more than allowed tells a file too large without reading all of it.
        const QByteArray contenu = fichier.read(static_cast<qint64>(sim::TailleMaxLecon) + 1);
        lue = sim::LitLecon(
            std::string_view(contenu.constData(), static_cast<size_t>(contenu.size())));
        if (const auto* erreur = std::get_if<sim::ErreurLecon>(&lue))
            raison = erreur->ligne > 0 ? QCoreApplication::translate("Lecon", "ligne %1 : %2")
                                             .arg(erreur->ligne)
                                             .arg(Probleme(*erreur))
                                       : Probleme(*erreur);
    }
    if (!raison.isEmpty())
        return QCoreApplication::translate("Lecon", "La leçon « %1 » n'a pas été ouverte : %2.")
            .arg(QFileInfo(chemin).fileName(), raison);
    return std::get<sim::Lecon>(lue);
}

QString FenetreCorde::OuvreLecon(const QString& chemin) {
    const auto lue = LitFichierLecon(chemin);
    if (const auto* raison = std::get_if<QString>(&lue))
        return *raison;
    AppliqueLecon(std::get<sim::Lecon>(lue));
    return {};
}

QString FenetreCorde::EnregistreLecon(const QString& chemin) {
    QString cible = chemin;
    if (QFileInfo(chemin).suffix().toLower() != QLatin1String("vibraligne"))
        cible += QStringLiteral(".vibraligne");
    const QString raison =
        mesure::EcritFichier(cible, QByteArray::fromStdString(sim::EcritLecon(Lecon())));
    if (raison.isEmpty()) {
        outils_->Confirme(cible);
        return {};
    }
    return QCoreApplication::translate("Lecon", "La leçon « %1 » n'a pas été enregistrée : %2.")
        .arg(QFileInfo(cible).fileName(), raison);
}

// Where a lesson is asked for and a refusal told: the dialogs.
void FenetreCorde::ConnecteLecons() {
    const QString filtre = tr("Leçons vibraLIGNE (*.vibraligne)");
    demandeLecon = [this, filtre](bool ouvrir, mesure::SuiteOuverture suite) {
        const QString dossier = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        const QString depart = QFileInfo(dossier).isDir() ? dossier : QDir::homePath();
        if (ouvrir)
            mesure::DemandeOuverture(this, tr("Ouvrir une leçon…"), depart, filtre,
                                     std::move(suite));
        else
            mesure::DemandeEnregistrement(
                this, tr("Enregistrer la leçon…"), depart + '/' + tr("lecon") + ".vibraligne",
                {filtre}, filtre,
                [suite](const QString& chemin, const QString&) { suite(chemin); });
    };
    signaleLecon = [this](const QString& message) { mesure::Avertit(this, tr("Leçon"), message); };
}

} // namespace fenetre
