// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/Langue.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

#include <algorithm>
#include <string_view>

namespace kit {
namespace {

// "fr_FR,en_GB,…", from i18n/langues, in the order of Langue.
constexpr std::string_view ListeLocales = VIBRA_LOCALES;
// Five languages separated by commas give four commas, which must equal Italien's value, 4; the
// list and the enum must grow together.
static_assert(std::count(ListeLocales.begin(), ListeLocales.end(), ',') ==
                  static_cast<int>(Langue::Italien),
              "i18n/langues and the enum Langue name the same languages");

QStringList Locales() {
    return QString::fromUtf8(ListeLocales.data(), static_cast<qsizetype>(ListeLocales.size()))
        .split(u',');
}

} // namespace

QStringList CodesLangues() {
    QStringList codes = Locales();
    // "fr_FR" becomes "fr": the codes are the two-letter language part of each locale.
    for (QString& code : codes)
        code.truncate(2);
    return codes;
}

QString CodeLangue(Langue langue) {
    return CodesLangues().at(static_cast<int>(langue));
}

Langue LangueChoisie(const QString& demandee) {
    const QStringList codes = CodesLangues();
    if (!demandee.isEmpty())
        return static_cast<Langue>(std::max<qsizetype>(0, codes.indexOf(demandee)));
    // The first variable that is set decides, even when it names none of our languages; the later
    // ones are then not read.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString valeur = qEnvironmentVariable(variable);
        if (!valeur.isEmpty())
            return static_cast<Langue>(std::max<qsizetype>(0, codes.indexOf(valeur.left(2))));
    }
    return Langue::Francais;
}

std::unique_ptr<QTranslator> Traducteur(Langue langue) {
    if (langue == Langue::Francais)
        return nullptr;
    auto traducteur = std::make_unique<QTranslator>();
    // A catalogue that fails to load gives nullptr, so nothing is installed and the texts stay
    // French.
    if (!traducteur->load(QStringLiteral(":/i18n/vibraligne_%1.qm").arg(CodeLangue(langue))))
        return nullptr;
    return traducteur;
}

std::unique_ptr<QTranslator> TraducteurQt(Langue langue) {
    // Built into the program where the system has none to give (Windows); else the
    // system's, which follows its Qt.
    auto traducteur = std::make_unique<QTranslator>();
    const QString nom = QStringLiteral("qtbase_") + CodeLangue(langue);
    if (traducteur->load(nom, QStringLiteral(":/i18n")) ||
        traducteur->load(nom, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return traducteur;
    return nullptr;
}

void InstalleLangue(Langue langue) {
    // Statics keep each installed translator alive, and each one is removed before it is replaced,
    // so none stays installed after it is destroyed.
    static std::unique_ptr<QTranslator> programme, qt;
    for (auto* installe : {&programme, &qt})
        if (*installe)
            QCoreApplication::removeTranslator(installe->get());
    programme = Traducteur(langue);
    qt = TraducteurQt(langue);
    for (auto* installe : {&programme, &qt})
        if (*installe)
            QCoreApplication::installTranslator(installe->get());
    // The full locale, such as "en_GB", not the two-letter code, sets how numbers are written.
    QLocale::setDefault(QLocale(Locales().at(static_cast<int>(langue))));
}

} // namespace kit
