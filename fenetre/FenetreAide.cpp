// SPDX-License-Identifier: GPL-3.0-or-later
#include "fenetre/FenetreAide.h"

#include "fenetre/Actions.h"
#include "kit/Plateforme.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QPointer>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace fenetre {

// Builds the help page as one HTML string. It starts with a key table drawn from Actions, then
// adds fixed sections on the lesson tools, the string's ends, the files and the about text. Each
// call rebuilds it, and the constructor sets it once into its browser.
QString FenetreAide::Texte() {
    const auto touche = [](const QString& touches, const QString& effet) {
        return QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>").arg(touches, effet);
    };
    QString texte = QStringLiteral("<h2>%1</h2><table cellspacing=\"4\">").arg(tr("Les touches"));
    // A line for each command that says what it does, with the keys of those listed with it.
    for (auto action = Actions.begin(); action != Actions.end();) {
        // This check runs only where a row starts. The "without the screen" section therefore
        // closes the first table and opens a new one just before DebutSansVoir, provided that
        // action carries its own aide text.
        if (action->commande == DebutSansVoir)
            texte +=
                QStringLiteral("</table><h2>%1</h2><p>%2</p><table cellspacing=\"4\">")
                    .arg(tr("Sans voir l'écran"),
                         tr("Avec Tab, la vue de la corde et l'oscilloscope prennent le "
                            "clavier : un curseur s'y déplace et lit les courbes où il est, "
                            "ce qu'un lecteur d'écran dit à chaque déplacement. Sur "
                            "l'oscilloscope, mettre en pause (Espace), aller à une crête "
                            "d'une trace (M), Entrée, passer à l'autre trace (T), aller à la "
                            "même crête : l'écart se lit en Δt. L'arrivée de l'onde à un "
                            "capteur, une impulsion qui quitte la corde, un nouveau balayage de "
                            "l'écran suivi sont dits quand ils arrivent."));
        // One row gathers several actions. The action that has aide text gives the row its text,
        // and each action after it with a null aide adds its key names to the same row. For
        // example, if A has aide and B and C have none, the row reads "keys of A, keys of B, keys
        // of C" with A's text. An action whose key name comes out empty adds nothing.
        QStringList touches;
        const char* effet = action->aide;
        do {
            if (const QString nom = NomDesTouches(*action); !nom.isEmpty())
                touches << nom;
            // The outer for has no increment: this step alone moves through Actions, so each
            // action is read exactly once.
            ++action;
        } while (action != Actions.end() && !action->aide);
        // effet is a source string, so it is passed through tr here, at the time the page is
        // built.
        texte += touche(touches.join(QStringLiteral(", ")), tr(effet));
    }
    texte += QStringLiteral("</table>");

    // The two extra paragraphs are appended to the third argument's text, so all five paragraphs
    // share one arg call.
    texte +=
        QStringLiteral("<h2>%1</h2><p>%2</p><p>%3</p><p>%4</p>")
            .arg(tr("Les outils de la leçon"),
                 tr("Survoler la vue de la corde ou l'écran de l'oscilloscope affiche les "
                    "valeurs sous le pointeur : x et y sur la corde, t et y sur l'écran."),
                 tr("Glisser avec le bouton gauche mesure entre deux points : Δx (ou Δt) est "
                    "l'écart horizontal, Δy l'écart vertical ; sur l'écran, 1/Δt donne la "
                    "fréquence. La mesure reste jusqu'au prochain clic ou à l'effacement de "
                    "l'écran."),
                 tr("Le clic droit, ou sur un écran tactile un appui prolongé, ouvre le menu : "
                    "enregistrer les mesures, le profil de la corde ou l'image, copier l'image ; "
                    "choisir le ralenti.") +
                     QStringLiteral("<p>%1</p>")
                         .arg(tr("En vibration solitaire, le bloc du vibreur se saisit à la "
                                 "souris : la corde emporte le mouvement de la main, amorti et "
                                 "réfléchi comme une impulsion. Lâché, il reste où il est ; un "
                                 "bouton d'impulsion ou un changement d'onglet le remet au "
                                 "repos.")) +
                     QStringLiteral("<p>%1</p>")
                         .arg(tr("La ligne de référence, dans le menu de la vue de la corde, "
                                 "marque une hauteur, écrite à son bout : pour lire une "
                                 "amplitude, ou ce que l'amortissement en laisse. Sa poignée, à "
                                 "droite, se glisse à la souris ou au doigt ; avec Tab, les "
                                 "flèches haut et bas la déplacent.")));
    texte += QStringLiteral("<h2>%1</h2><p>%2</p><p>%3</p>")
                 .arg(tr("Les extrémités de la corde"),
                      tr("« sans fin » : l'onde quitte la vue et ne revient pas. « fixe » : la "
                         "corde est attachée à 14 cm, l'onde s'y réfléchit à l'envers. « libre » : "
                         "l'extrémité glisse sur une tige, l'onde revient à l'endroit. Le vibreur "
                         "réfléchit l'onde comme une extrémité fixe."),
                      tr("« Deuxième corde… », dans le menu de la vue de la corde, noue une "
                         "deuxième corde (plus sombre) à la première, entre 2 et 12 cm, avec sa "
                         "propre célérité c2 : à la jonction, l'onde venant de la première corde "
                         "est réfléchie de r = (c2 − c1) / (c2 + c1) et transmise de "
                         "t = 2 c2 / (c1 + c2). La fréquence reste, la longueur d'onde devient "
                         "c2 / f."));
    texte += QStringLiteral("<h2>%1</h2><p>%2</p><p>%3</p>")
                 .arg(tr("Les fichiers"),
                      tr("Les mesures et le profil de la corde s'enregistrent en classeur .xlsx "
                         "(nombres, unités, graphique et réglages) ou en CSV ; l'image de la "
                         "fenêtre en PNG. Les données sont prises au moment de la demande."),
                      tr("Un nom sans extension reçoit celle du type choisi ; un mot confirme "
                         "chaque enregistrement pendant quelques secondes."));
    // The version is followed by kit::Edition in parentheses only when that edition is non-empty.
    // The Qt used to build (QT_VERSION_STR) and the Qt found at run time (qVersion) are shown
    // apart, because they can differ.
    texte += QStringLiteral("<h2>%1</h2><p>%2</p>")
                 .arg(tr("À propos"),
                      tr("vibraLIGNE %1, logiciel libre sous licence GNU GPL version 3 ou "
                         "ultérieure (GPL-3.0-or-later). Construit avec Qt %2 ; fonctionne avec "
                         "Qt %3.")
                          .arg(kit::Edition().isEmpty()
                                   ? QStringLiteral(VIBRA_VERSION)
                                   : QStringLiteral(VIBRA_VERSION " (%1)").arg(kit::Edition()),
                               QStringLiteral(QT_VERSION_STR), QString::fromLatin1(qVersion())));
    return texte;
}

FenetreAide::FenetreAide(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Aide"));
    setWindowTitle(tr("Aide — vibraLIGNE"));
    setAccessibleName(tr("Aide de vibraLIGNE"));
    // Closing deletes the dialog. The QPointer in Montre then reads null, and the next F1 builds a
    // new dialog with fresh text.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* texte = new QTextBrowser(this);
    texte->setObjectName(QStringLiteral("TexteAide"));
    texte->setAccessibleName(tr("Aide"));
    // A caret, as in a page read without a mouse: a screen reader reads the line it comes to.
    texte->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    texte->setHtml(Texte());
    auto* boutons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The Close button emits rejected. close() then hides the dialog, and WA_DeleteOnClose deletes
    // it.
    connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::close);
    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(texte);
    disposition->addWidget(boutons);
    resize(560, 620);
}

// Keeps at most one help window through a function-static QPointer. Its parent is the top-level
// window of depuis, so the dialog is deleted with that window, and the pointer then goes back to
// null.
void FenetreAide::Montre(QWidget* depuis) {
    // One help window: F1 again brings it forward.
    static QPointer<FenetreAide> ouverte;
    if (!ouverte)
        ouverte = new FenetreAide(depuis->window());
    ouverte->show();
    ouverte->raise();
    ouverte->activateWindow();
}

// Adds F1 (the platform's HelpContents key) to fenetre. The WindowShortcut context makes it fire
// while any widget of that window has focus. The addAction below is what makes the shortcut live.
void AjouteAide(QWidget* fenetre) {
    auto* aide = new QAction(FenetreAide::tr("Aide"), fenetre);
    aide->setShortcut(QKeySequence::HelpContents);
    aide->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(aide, &QAction::triggered, fenetre,
                     [fenetre] { FenetreAide::Montre(fenetre); });
    fenetre->addAction(aide);
}

} // namespace fenetre
