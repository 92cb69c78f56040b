// SPDX-License-Identifier: GPL-3.0-or-later
#include "mesure/FichierLecon.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace mesure {
namespace {

// Turns a lesson parser's error into a phrase in the interface's language. The phrase is
// lower-case with no final period because LitFichierLecon sets it inside a sentence. Only the
// cases about a setting put in the key, and the bound ones add the permitted range.
QString Probleme(const sim::ErreurLecon& e) {
    const QString cle = QString::fromStdString(e.cle);
    const QString bornes = QString::fromStdString(e.bornes);
    // QT_TRANSLATE_NOOP marks each literal under the same "Lecon" context that t looks it up in,
    // so the translation found at run time is the one extracted.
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
    case sim::ProblemeLecon::PlageInversee:
        return t(QT_TRANSLATE_NOOP("Lecon",
                                   "plage à l'envers pour « %1 » : la plus petite valeur d'abord "
                                   "(permis : %2)"))
            .arg(cle, bornes);
    }
    return {};
}

} // namespace

// Opens the file, reads at most one byte more than the limit and hands the bytes to sim::LitLecon.
// A failure to open or to parse becomes raison, and that is wrapped into a full sentence naming
// the file. Otherwise the lesson itself is returned.
std::variant<sim::Lecon, QString> LitFichierLecon(const QString& chemin) {
    QFile fichier(chemin);
    QString raison;
    // lue starts as an error so that it holds a value on the failed-open path. There raison is
    // filled, so the lesson is never taken from it.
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
    // Only the file's own name goes into the sentence, not its folder.
    if (!raison.isEmpty())
        return QCoreApplication::translate("Lecon", "La leçon « %1 » n'a pas été ouverte : %2.")
            .arg(QFileInfo(chemin).fileName(), raison);
    return std::get<sim::Lecon>(lue);
}

} // namespace mesure
