// SPDX-License-Identifier: GPL-3.0-or-later
#include "fenetre/DeuxiemeCorde.h"

#include "sim/Etat.h"
#include "sim/ModeleOnde.h"
#include "sim/Reglages.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QScrollBar>
#include <QVBoxLayout>

namespace fenetre {

// Builds the dialog for a second string knotted to the first. It holds a check box, a bar for the
// junction's position and a bar for the second string's celerity, each beside a label, plus a
// Close button. The junction bar counts in points rather than centimetres. The celerity bar takes
// its name, range, page step and default from the Celerite2 setting's definition. The constructor
// creates the value labels without text, and the only signal it connects is the Close button's.
DeuxiemeCorde::DeuxiemeCorde(QWidget* parent)
    : QDialog(parent), active(new QCheckBox(tr("Deuxième corde, nouée à la première"), this)),
      jonction(new QScrollBar(Qt::Horizontal, this)), valeurJonction(new QLabel(this)),
      celerite2(new QScrollBar(Qt::Horizontal, this)), valeurCelerite2(new QLabel(this)) {
    setObjectName(QStringLiteral("DeuxiemeCorde"));
    setWindowTitle(tr("Deuxième corde — vibraLIGNE"));
    active->setObjectName(QStringLiteral("ActiveJonction"));
    jonction->setObjectName(QStringLiteral("Jonction"));
    // Multiplying the limits by PointsParCm puts the bar in points; the page step is one
    // centimetre and the starting value is 7 cm.
    jonction->setRange(static_cast<int>(sim::JonctionMin * sim::PointsParCm),
                       static_cast<int>(sim::JonctionMax * sim::PointsParCm));
    jonction->setPageStep(sim::PointsParCm);
    jonction->setValue(7 * sim::PointsParCm);
    jonction->setAccessibleName(tr("Jonction"));
    const sim::DefinitionReglage& d = sim::Definition(sim::Reglage::Celerite2);
    // The name is built from data and size, so the setting's name needs no terminating null.
    celerite2->setObjectName(
        QString::fromLatin1(d.barre.data(), static_cast<qsizetype>(d.barre.size())));
    celerite2->setRange(d.minimum, d.maximum);
    celerite2->setPageStep(d.pasPage);
    celerite2->setValue(d.defaut);
    celerite2->setAccessibleName(tr("Célérité de la deuxième corde"));
    valeurCelerite2->setObjectName(QStringLiteral("ValeurCelerite2"));
    for (QScrollBar* barre : {jonction, celerite2}) {
        barre->setInvertedControls(false); // Left lowers the value, as on the main window
        barre->setMinimumWidth(220);
        barre->setFocusPolicy(Qt::StrongFocus);
    }
    auto* formulaire = new QFormLayout;
    formulaire->addRow(active);
    formulaire->addRow(valeurJonction, jonction);
    formulaire->addRow(valeurCelerite2, celerite2);
    auto* boutons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Close has the reject role, so clicking it emits rejected.
    connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::close);
    auto* disposition = new QVBoxLayout(this);
    disposition->addLayout(formulaire);
    disposition->addWidget(boutons);
}

} // namespace fenetre
