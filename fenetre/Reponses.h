// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "mesure/Classeur.h"
#include "sim/Simulation.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <map>
#include <vector>

class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace fenetre {

// The students' answers to what a lesson hides: a line per hidden setting, in its unit,
// marked against the lesson's tolerance, every try kept, and the true value shown once
// answered right or revealed. Each verdict is also said aloud (`annonce`) and goes into the
// workbook of the measurements, which the student hands in.
class Reponses : public QDialog {
    Q_OBJECT
public:
    Reponses(QWidget* parent, const sim::Simulation& simulation,
             std::function<void(const QString&)> annonce);

    // For the lesson now open, its tries forgotten.
    void Prepare(const QString& titre, const QString& commentaire);
    // An answer as the student types it, in the interface's language; the verdict's words.
    QString Repond(sim::Reglage r, const QString& texte);
    void Revele(sim::Reglage r);
    // What the workbook says of them: the draw, the tolerance, each answer with its verdict.
    mesure::Reglages PourLeClasseur() const;

    // "Juste", "trop grand de 12 %", "trop petit de 8 %".
    static QString Mots(const sim::Verdict& verdict);

private:
    struct Essai {
        double reponse;
        sim::Verdict verdict;
    };
    struct Ligne {
        QLineEdit* saisie;
        QLabel* verdict;
        QLabel* valeur; // the true value, once found or revealed
        std::vector<Essai> essais;
        bool revelee = false;
    };

    void Ajoute(QGridLayout* grille, int rangee, sim::Reglage r);
    void MontreValeur(sim::Reglage r);
    QString ValeurVraie(sim::Reglage r) const;

    const sim::Simulation& simulation_;
    std::function<void(const QString&)> annonce_;
    QLabel* entete_;
    QWidget* lignes_ = nullptr;
    std::map<sim::Reglage, Ligne> reponses_;
};

} // namespace fenetre
