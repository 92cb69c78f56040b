// SPDX-License-Identifier: GPL-3.0-or-later
// In a page, the address stands for the command line: ?lang=de chooses the language (else
// the browser's), ?lecon=cours1.vibraligne names a lesson put beside the page,
// ?tirage=4821 the draw of its values.
#include "app/LigneDeCommande.h"

#include "fenetre/FenetreCorde.h"
#include "mesure/Dialogues.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

#include <emscripten.h>
#include <emscripten/val.h>

namespace app {
namespace {

// Reads window.location.href, the page's full address including its query.
QString Adresse() {
    return QString::fromStdString(emscripten::val::global("location")["href"].as<std::string>());
}

// Only a file beside the page, on its own site, is read: a link cannot make a student's
// browser fetch a lesson from elsewhere.
bool MemeOrigine(const QUrl& page, const QUrl& lecon) {
    // port() is -1 when the address has none, so ports are compared exactly as written.
    return lecon.scheme() == page.scheme() && lecon.host() == page.host() &&
           lecon.port() == page.port();
}

// One is allocated per fetch and passed to emscripten as an opaque pointer; whichever callback
// runs deletes it. The QPointer becomes null if the window is destroyed while the download runs.
struct Reception {
    QPointer<fenetre::FenetreCorde> fenetre;
    QString nom;
};

void Dit(fenetre::FenetreCorde* fenetre, const QString& nom, const QString& raison) {
    fenetre->signaleLecon(
        QCoreApplication::translate("Lecon", "La leçon « %1 » n'a pas été ouverte : %2.")
            .arg(nom, raison));
}

// unique_ptr frees the request on every return, even when the window is already gone. An empty
// path from DepotDansLaPage is reported as the page lacking memory.
void Recue(void* donnee, void* octets, int taille) {
    std::unique_ptr<Reception> reception(static_cast<Reception*>(donnee));
    if (!reception->fenetre)
        return;
    const QString chemin = mesure::DepotDansLaPage(
        reception->nom, QByteArray(static_cast<const char*>(octets), taille));
    const QString raison = chemin.isEmpty()
                               ? QCoreApplication::translate("Lecon", "la page manque de mémoire")
                               : reception->fenetre->OuvreLecon(chemin);
    if (!raison.isEmpty())
        reception->fenetre->signaleLecon(raison);
}

// Any failed fetch is reported as the file being absent from the page's site.
void PasRecue(void* donnee) {
    std::unique_ptr<Reception> reception(static_cast<Reception*>(donnee));
    if (reception->fenetre)
        Dit(reception->fenetre, reception->nom,
            QCoreApplication::translate("Lecon", "le fichier ne peut pas être lu (%1)")
                .arg(QCoreApplication::translate("Lecon", "absent du site de la page")));
}

} // namespace

// argc and argv are ignored, and sortie is never set. The browser language is cut to two letters:
// "de-CH" gives "de". When neither ?lang= nor the browser gives a known code, French is used.
Commande LitLigneDeCommande(int, char**) {
    const QUrlQuery requete(QUrl(Adresse()).query());
    Commande commande;
    QString langue = requete.queryItemValue(QStringLiteral("lang"));
    if (!kit::CodesLangues().contains(langue))
        langue = QString::fromStdString(
                     emscripten::val::global("navigator")["language"].as<std::string>())
                     .left(2)
                     .toLower();
    commande.langue =
        kit::CodesLangues().contains(langue) ? kit::LangueChoisie(langue) : kit::Langue::Francais;
    // Fully decoded, so "cours%201.vibraligne" names "cours 1.vibraligne".
    commande.lecon = requete.queryItemValue(QStringLiteral("lecon"), QUrl::FullyDecoded);
    commande.tirage = LitTirage(requete.queryItemValue(QStringLiteral("tirage")));
    return commande;
}

void OuvreLeconDemandee(fenetre::FenetreCorde* fenetre, const QString& lecon) {
    const QUrl page(Adresse());
    // Resolved against the page, so a bare file name is looked for beside it, while a full address
    // elsewhere fails MemeOrigine.
    const QUrl url = page.resolved(QUrl(lecon));
    const QString nom = QFileInfo(url.path()).fileName();
    if (!url.isValid() || !MemeOrigine(page, url)) {
        // Delayed like the desktop version, so the reason comes once the window is shown. The raw
        // text names the lesson when the address has no file name.
        QTimer::singleShot(0, fenetre, [fenetre, nom, lecon] {
            Dit(fenetre, nom.isEmpty() ? lecon : nom,
                QCoreApplication::translate("Lecon",
                                            "seul un fichier du site de la page peut être lu"));
        });
        return;
    }
    // Ownership of the Reception passes to Recue or PasRecue.
    emscripten_async_wget_data(url.toString(QUrl::FullyEncoded).toUtf8().constData(),
                               new Reception{fenetre, nom}, Recue, PasRecue);
}

} // namespace app
