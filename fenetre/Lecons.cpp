// SPDX-License-Identifier: GPL-3.0-or-later
// The window's lessons: the simulation's settings as a lesson and back, with what the window
// keeps besides (the title, the comment, the reference line), and their dialogs.
#include "fenetre/FenetreCorde.h"

#include "mesure/Dialogues.h"
#include "mesure/FichierLecon.h"
#include "mesure/Fichiers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <random>
#include <utility>

namespace fenetre {
namespace {

// A draw for a lesson that names none: each student's own.
int NouveauTirage() {
    std::random_device hasard;
    return static_cast<int>(hasard() % sim::TirageMax) + 1;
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

void FenetreCorde::AppliqueLecon(const sim::Lecon& lecon) {
    sim::Lecon l = lecon;
    if (!l.plages.empty()) {
        // The teacher's number first, then the lesson's own, else a new one.
        const std::optional<int> demande = std::exchange(tirageDemande_, std::nullopt);
        sim::Tire(l, demande ? *demande : l.tirage ? *l.tirage : NouveauTirage());
    }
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
    MontreJonction();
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
    repondre_->setVisible(simulation_.ACacher());
    reponses_->hide();
    reponses_->Prepare(QString::fromStdString(titre_), QString::fromStdString(commentaire_));
    ralenti_->MontreTirage(simulation_.Tirage());
    Timer1_Timer();
}

QString FenetreCorde::OuvreLecon(const QString& chemin) {
    const auto lue = mesure::LitFichierLecon(chemin);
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
