// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LigneDeCommande.h"

#include "app/Console.h"
#include "fenetre/FenetreCorde.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <QTimer>

#include <cstdio>

namespace app {
namespace {

// Qt's own options, which the application object reads after this parser: accepted here,
// never shown in the help.
constexpr const char* OptionsDeQtAvecValeur[] = {"platform",        "style",        "display",
                                                 "qwindowgeometry", "qwindowtitle", "stylesheet",
                                                 "plugin",          "session"};
// Declared as flags with no value, unlike the list above, so a word that follows one of them is
// not taken as its value and can still be the lesson.
constexpr const char* OptionsDeQtSansValeur[] = {"reverse", "widgetcount", "nograb", "dograb"};

// Where the platform is chosen by Qt from the environment, a Unix desktop needs X11 or
// Wayland; Windows and a platform named on purpose always have what they need.
bool AffichageDisponible(bool plateformeDemandee) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // On a Unix desktop other than macOS, a platform named in QT_QPA_PLATFORM counts like
    // --platform. Otherwise DISPLAY or WAYLAND_DISPLAY must be non-empty: with both empty and no
    // platform named, this returns false.
    return plateformeDemandee || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
           !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
#else
    (void)plateformeDemandee;
    // Other systems are taken to always have a display.
    return true;
#endif
}

} // namespace

// A set sortie tells the caller to exit with that code. The language is read first, the parser is
// built in it, and then the checks run in order of priority, the first that applies deciding:
// unknown language, bad draw, help, version, check, several lessons, no display. Exit codes are 2
// for a bad command, 0 for help or version, and 1 for no display.
Commande LitLigneDeCommande(int argc, char** argv) {
    // argv[0] is kept because QCommandLineParser::parse takes the first entry as the program's
    // name.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    // The language first: the help is given in it.
    Commande commande;
    QString langueDemandee;
    // Scanned by hand because the parser's own texts must already be translated when it is built.
    // Both "--lang=de" and "--lang de" are read, and the last one wins. A trailing "--lang" with
    // no value is left to the parser, which reports it.
    for (int i = 1; i < arguments.size(); ++i) {
        if (arguments[i].startsWith(QLatin1String("--lang=")))
            langueDemandee = arguments[i].mid(7);
        else if (arguments[i] == QLatin1String("--lang") && i + 1 < arguments.size())
            langueDemandee = arguments[i + 1];
    }
    // An absent option counts as valid. An unknown code still yields a known language (from an
    // empty request), so the error at the check below is written in a language the program has.
    const bool langueValable =
        langueDemandee.isEmpty() || kit::CodesLangues().contains(langueDemandee);
    commande.langue = kit::LangueChoisie(langueValable ? langueDemandee : QString());
    const auto traducteur = kit::Traducteur(commande.langue);
    // Falls back to the French source text when there is no translator or the entry is empty, so
    // every message has words.
    const auto t = [&traducteur](const char* francais) {
        const QString traduit =
            traducteur ? traducteur->translate("LigneDeCommande", francais) : QString();
        return traduit.isEmpty() ? QString::fromUtf8(francais) : traduit;
    };

    QCommandLineParser options;
    options.setApplicationDescription(
        t(QT_TRANSLATE_NOOP("LigneDeCommande", "vibraLIGNE anime une onde transversale le long "
                                               "d'une corde, pour la classe de physique.")));
    const QCommandLineOption aide({"h", "help"},
                                  t(QT_TRANSLATE_NOOP("LigneDeCommande", "Affiche cette aide.")));
    const QCommandLineOption version(
        {"v", "version"}, t(QT_TRANSLATE_NOOP("LigneDeCommande", "Affiche la version.")));
    const QCommandLineOption langue(
        "lang",
        t(QT_TRANSLATE_NOOP("LigneDeCommande",
                            "Langue de l'interface : fr, en, es, de ou it (par défaut, celle du "
                            "système si c'est l'une d'elles, sinon le français).")),
        t(QT_TRANSLATE_NOOP("LigneDeCommande", "langue")));
    const QCommandLineOption verifie(
        "check",
        t(QT_TRANSLATE_NOOP("LigneDeCommande",
                            "Vérifie une leçon sans l'ouvrir ni rien afficher (code de sortie 0 "
                            "si elle est valable, 1 sinon, avec la raison).")),
        t(QT_TRANSLATE_NOOP("LigneDeCommande", "fichier")));
    const QCommandLineOption tirage(
        "tirage",
        t(QT_TRANSLATE_NOOP("LigneDeCommande",
                            "Le tirage des valeurs que la leçon tire (de 1 à 9999), pour revoir "
                            "l'onde d'un élève.")),
        t(QT_TRANSLATE_NOOP("LigneDeCommande", "numero")));
    // Help and version are plain options here rather than Qt's built-in ones, so that their texts
    // and the help's headings can be translated.
    options.addOptions({aide, version, langue, verifie, tirage});
    options.addPositionalArgument(
        t(QT_TRANSLATE_NOOP("LigneDeCommande", "lecon")),
        t(QT_TRANSLATE_NOOP("LigneDeCommande", "Une leçon (.vibraligne) à ouvrir.")),
        QStringLiteral("[LECON.vibraligne]"));
    // Hidden but registered with a value name, so "--platform offscreen" parses instead of failing
    // as unknown, and "offscreen" is not read as a lesson.
    for (const char* nom : OptionsDeQtAvecValeur) {
        QCommandLineOption qt(QString::fromLatin1(nom), QString(), QStringLiteral("valeur"));
        qt.setFlags(QCommandLineOption::HiddenFromHelp);
        options.addOption(qt);
    }
    for (const char* nom : OptionsDeQtSansValeur) {
        QCommandLineOption qt(QString::fromLatin1(nom));
        qt.setFlags(QCommandLineOption::HiddenFromHelp);
        options.addOption(qt);
    }

    const QString essayez =
        t(QT_TRANSLATE_NOOP("LigneDeCommande", "Essayez « vibraligne --help ».")) + '\n';
    // An unknown option is named with the dash it most likely had: "-x" gives "x", shown as "-x";
    // "--foo" gives "--foo". Other failures, such as a missing value, use Qt's text. This returns
    // before the lesson or the draw is filled.
    if (!options.parse(arguments)) {
        const QStringList inconnues = options.unknownOptionNames();
        const QString message =
            inconnues.isEmpty()
                ? options.errorText()
                : t(QT_TRANSLATE_NOOP("LigneDeCommande", "option inconnue : %1"))
                      .arg(inconnues.first().size() == 1 ? "-" + inconnues.first()
                                                         : "--" + inconnues.first());
        EcritConsole(stderr, QStringLiteral("vibraligne: ") + message + '\n' + essayez);
        commande.sortie = 2;
        return commande;
    }
    if (!langueValable) {
        EcritConsole(stderr, QStringLiteral("vibraligne: ") +
                                 t(QT_TRANSLATE_NOOP("LigneDeCommande",
                                                     "langue inconnue : %1 (fr, en, es, de ou it)"))
                                     .arg(langueDemandee) +
                                 '\n' + essayez);
        commande.sortie = 2;
    } else if (options.isSet(tirage) && !LitTirage(options.value(tirage))) {
        EcritConsole(stderr, QStringLiteral("vibraligne: ") +
                                 t(QT_TRANSLATE_NOOP("LigneDeCommande",
                                                     "tirage invalide : %1 (de 1 à 9999)"))
                                     .arg(options.value(tirage)) +
                                 '\n' + essayez);
        commande.sortie = 2;
    } else if (options.isSet(aide)) {
        // Qt's own headings, in the language of the rest.
        QString texte = options.helpText();
        texte.replace(QStringLiteral("<executable_name>"), QStringLiteral("vibraligne"));
        texte.replace(QStringLiteral("Usage:"),
                      t(QT_TRANSLATE_NOOP("LigneDeCommande", "Utilisation :")));
        texte.replace(QStringLiteral("Options:"),
                      t(QT_TRANSLATE_NOOP("LigneDeCommande", "Options :")));
        texte.replace(QStringLiteral("Arguments:"),
                      t(QT_TRANSLATE_NOOP("LigneDeCommande", "Arguments :")));
        EcritConsole(stdout, texte);
        commande.sortie = 0;
    } else if (options.isSet(version)) {
        EcritConsole(stdout,
                     QStringLiteral("vibraLIGNE %1\n").arg(QCoreApplication::applicationVersion()));
        commande.sortie = 0;
    } else if (options.isSet(verifie)) {
        commande.verifie = options.value(verifie);
    } else if (options.positionalArguments().size() > 1) {
        EcritConsole(stderr,
                     QStringLiteral("vibraligne: ") +
                         t(QT_TRANSLATE_NOOP("LigneDeCommande", "une seule leçon à la fois")) +
                         '\n' + essayez);
        commande.sortie = 2;
    } else if (!AffichageDisponible(options.isSet(QStringLiteral("platform")))) {
        // Qt would abort with its own message in English and a core dump's exit code.
        EcritConsole(stderr, QStringLiteral("vibraligne: ") +
                                 t(QT_TRANSLATE_NOOP("LigneDeCommande",
                                                     "un affichage graphique est nécessaire, et "
                                                     "aucun n'est ouvert (DISPLAY et "
                                                     "WAYLAND_DISPLAY sont vides).")) +
                                 '\n');
        commande.sortie = 1;
    }
    // Filled whenever parsing succeeded, even when an exit code was set. With --tirage absent, its
    // value is empty, toInt fails, and the draw stays empty.
    if (!options.positionalArguments().isEmpty())
        commande.lecon = options.positionalArguments().constFirst();
    commande.tirage = LitTirage(options.value(tirage));
    return commande;
}

// OuvreLecon returns an empty string on success, otherwise the reason. The reason is sent from the
// event loop, after the window is shown. Because the timer's context is the window, the call is
// dropped if the window is destroyed first.
void OuvreLeconDemandee(fenetre::FenetreCorde* fenetre, const QString& lecon) {
    if (const QString raison = fenetre->OuvreLecon(lecon); !raison.isEmpty())
        QTimer::singleShot(0, fenetre, [fenetre, raison] { fenetre->signaleLecon(raison); });
}

} // namespace app
