// SPDX-License-Identifier: GPL-3.0-or-later
// A page is heard through the elements Qt's web platform puts behind each window, one per
// control, once the student has pressed the (hidden) button that turns that on. Qt makes
// them, but leaves out what a screen reader needs to say which control it is: the scroll
// bars and radio buttons have no name, a scroll bar has no spoken value, the radio buttons
// of all groups are one group, and a word that shows for a moment is never read. What is
// missing is added here, from the same accessible interfaces the desktop's screen readers
// read, each time Qt has made or updated an element.
#include "kit/Accessibilite_web.h"

#include "kit/SurfaceDessin.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QEvent>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <utility>

#include <emscripten.h>
#include <emscripten/bind.h>
#include <emscripten/val.h>

namespace kit {
namespace {

using emscripten::val;

QAccessible::UpdateHandler gestionnaireDeQt = nullptr;
bool lecteurActive = false;

std::string Utf8(const QString& texte) {
    return texte.toStdString();
}

// The element's id as Qt's web platform names it: the interface's identifier, else the
// names (or classes) of the objects from the application down to this one.
QString Identifiant(QAccessibleInterface* interface) {
    QString id = interface->text(QAccessible::Identifier);
    if (!id.isEmpty())
        return id;
    for (; interface != nullptr; interface = interface->parent()) {
        if (!id.isEmpty())
            id.prepend(u'.');
        if (const QObject* objet = interface->object())
            id.prepend(objet->objectName().isEmpty()
                           ? QString::fromUtf8(objet->metaObject()->className())
                           : objet->objectName());
    }
    return id;
}

// Qt's elements live in the shadow trees of its screens, one per container on the page.
val Element(QAccessibleInterface* interface) {
    const val conteneurs =
        val::global("document").call<val>("querySelectorAll", std::string("#qt-shadow-container"));
    const std::string id = Utf8(Identifiant(interface));
    for (int i = 0; i < conteneurs["length"].as<int>(); ++i) {
        const val ombre = conteneurs[i]["shadowRoot"];
        if (ombre.isNull() || ombre.isUndefined())
            continue;
        val element = ombre.call<val>("getElementById", id);
        if (!element.isNull())
            return element;
    }
    return val::null();
}

void Attribut(val& element, const char* nom, const QString& valeur) {
    if (valeur.isEmpty())
        element.call<void>("removeAttribute", std::string(nom));
    else
        element.call<void>("setAttribute", std::string(nom), Utf8(valeur));
}

// A screen's keyboard cursor, if the interface is such a screen's.
const CurseurClavier* CurseurDe(QAccessibleInterface* interface) {
    const auto* surface = qobject_cast<const SurfaceDessin*>(interface->object());
    return surface ? surface->Curseur() : nullptr;
}

// A scroll bar, a sensor's bar, a grip, a screen: a slider, named, with its value as a number
// and as the words the desktop says; a screen's, what its cursor reads.
void CompleteValeur(val& element, QAccessibleInterface* interface) {
    QAccessibleValueInterface* valeur = interface->valueInterface();
    if (valeur == nullptr)
        return;
    element.call<void>("setAttribute", std::string("role"), std::string("slider"));
    Attribut(element, "aria-valuenow", valeur->currentValue().toString());
    Attribut(element, "aria-valuemin", valeur->minimumValue().toString());
    Attribut(element, "aria-valuemax", valeur->maximumValue().toString());
    // The words the desktop's screen reader says of the value, where there are any.
    const CurseurClavier* curseur = CurseurDe(interface);
    const QString dite = curseur ? curseur->TexteCurseur()
                         : interface->text(QAccessible::Description).isEmpty()
                             ? interface->text(QAccessible::Value)
                             : interface->text(QAccessible::Description);
    Attribut(element, "aria-valuetext", dite);
    // A browser reads a range's own value, not these words: a screen's are its description
    // too while it has the keys, as on the desktop.
    if (curseur && curseur->CurseurMontre())
        Attribut(element, "aria-description", dite);
}

void Complete(QAccessibleInterface* interface) {
    if (interface == nullptr || !interface->isValid() || interface->object() == nullptr)
        return;
    val element = Element(interface);
    if (element.isNull())
        return;
    const QAccessible::Role role = interface->role();
    Attribut(element, "aria-label", interface->text(QAccessible::Name));
    switch (role) {
    case QAccessible::ScrollBar:
    case QAccessible::Slider:
        CompleteValeur(element, interface);
        break;
    case QAccessible::RadioButton:
    case QAccessible::CheckBox:
        // The property, not the attribute: Qt writes checked="false", which checks it.
        element.set("checked", bool(interface->state().checked));
        // Each group of radio buttons is the buttons of one parent.
        if (interface->parent() != nullptr)
            element.set("name", Utf8(Identifiant(interface->parent())));
        break;
    case QAccessible::StaticText:
    case QAccessible::EditableText:
        // A text to read (the help): Qt writes its name in the element, not the text.
        if (const QString texte = interface->text(QAccessible::Value);
            interface->state().readOnly && !texte.isEmpty())
            element.set("value", Utf8(texte));
        break;
    default:
        break;
    }
}

void CompleteTout(QAccessibleInterface* interface) {
    if (interface == nullptr)
        return;
    Complete(interface);
    for (int i = 0; i < interface->childCount(); ++i)
        CompleteTout(interface->child(i));
}

// Read out once, from a live region of the page, as the desktop's screen reader reads a
// notification, an alert or a focused slider's new words.
void DitDansLaRegion(const QString& texte) {
    val document = val::global("document");
    val region = document.call<val>("getElementById", std::string("vibraligne-annonces"));
    if (region.isNull()) {
        region = document.call<val>("createElement", std::string("div"));
        region.set("id", std::string("vibraligne-annonces"));
        region.call<void>("setAttribute", std::string("role"), std::string("status"));
        region.call<void>("setAttribute", std::string("aria-live"), std::string("assertive"));
        region["style"].set("cssText", std::string("position:absolute;width:1px;height:1px;"
                                                   "overflow:hidden;clip-path:inset(50%)"));
        document["body"].call<void>("appendChild", region);
    }
    region.set("textContent", Utf8(texte));
}

// A word that shows for a moment (after a save) or a message box.
void Annonce(QAccessibleInterface* interface) {
    // A word is its text; a message box, its title, its text and what it adds.
    QStringList parties;
    for (QAccessible::Text quoi : {QAccessible::Name, QAccessible::Value, QAccessible::Description})
        if (const QString texte = interface->text(quoi).trimmed();
            !texte.isEmpty() && !parties.contains(texte) &&
            (quoi == QAccessible::Name || interface->role() == QAccessible::AlertMessage))
            parties << texte;
    DitDansLaRegion(parties.join(QStringLiteral(". ")));
}

// Qt names an element for good when it first makes it, at the first change it hears of;
// a control made from the layout is named after it is made, before it shows. Changes to a
// control not shown yet are not passed on: its element is made when it shows, named, and
// completed then with its value and state.
bool PasEncoreMontre(QAccessibleEvent* evenement) {
    const QObject* objet = evenement->object();
    return objet != nullptr && objet->isWidgetType() &&
           !static_cast<const QWidget*>(objet)->isVisible() &&
           evenement->type() != QAccessible::ObjectHide &&
           evenement->type() != QAccessible::ObjectDestroyed;
}

void Suit(QAccessibleEvent* evenement) {
    if (lecteurActive && PasEncoreMontre(evenement))
        return;
    // Qt's own way first; with no handler installed, that way is its platform's.
    if (gestionnaireDeQt != nullptr) {
        gestionnaireDeQt(evenement);
    } else {
        QAccessible::installUpdateHandler(nullptr);
        QAccessible::updateAccessibility(evenement);
        QAccessible::installUpdateHandler(&Suit);
    }
    if (!lecteurActive)
        return;
    QAccessibleInterface* interface = evenement->accessibleInterface();
    if (interface == nullptr)
        return;
    const QAccessible::Role role = interface->role();
    const bool annonce = role == QAccessible::Notification || role == QAccessible::AlertMessage;
    if (annonce &&
        (evenement->type() == QAccessible::ObjectShow || evenement->type() == QAccessible::Alert ||
         evenement->type() == QAccessible::NameChanged))
        Annonce(interface);
    // A screen's cursor moved: what it reads now (a browser says a slider's new words only
    // as it reads the element, which the keyboard is not on: the keys go to Qt's canvas).
    if (const CurseurClavier* curseur = CurseurDe(interface);
        curseur && curseur->CurseurMontre() && evenement->type() == QAccessible::DescriptionChanged)
        DitDansLaRegion(curseur->TexteCurseur());
    Complete(interface);
}

// Qt makes a window's elements as its controls are shown, before the window has its place
// on the page to put them in; they are completed once the window is shown.
class CompleteFenetres : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* objet, QEvent* evenement) override {
        if (lecteurActive && evenement->type() == QEvent::Show && objet->isWidgetType() &&
            static_cast<QWidget*>(objet)->isWindow())
            QTimer::singleShot(
                0, objet, [objet] { CompleteTout(QAccessible::queryAccessibleInterface(objet)); });
        return false;
    }
};

void LecteurActive() {
    lecteurActive = true;
    CompleteTout(QAccessible::queryAccessibleInterface(QCoreApplication::instance()));
}

// Qt's button that turns the screen reader's support on, in the page's language; once it
// is pressed (Qt has then made its elements), everything is completed.
// (Written without arrows, and left as written: EM_JS's text goes through the preprocessor,
// which splits "=>", and clang-format would do the same.)
// clang-format off
EM_JS(void, SuitBoutonsLecteur, (const char* libelle), {
    const texte = UTF8ToString(libelle);
    const classe = "hidden-visually-read-by-screen-reader";
    function nomme(racine) {
        racine.querySelectorAll("." + classe).forEach(function(b) {
            if (b.innerText != texte) b.innerText = texte;
        });
    }
    function suit(racine) {
        nomme(racine);
        new MutationObserver(function() { nomme(racine); })
            .observe(racine, {childList: true, subtree: true});
        racine.addEventListener("click", function(e) {
            if (e.composedPath()[0].classList.contains(classe))
                setTimeout(function() { Module.vibraligneLecteurActive(); });
        }, true);
    }
    document.querySelectorAll("#qt-shadow-container").forEach(function(c) {
        suit(c.shadowRoot);
    });
});
// clang-format on

} // namespace

void PrepareLecteurDEcran() {
    gestionnaireDeQt = QAccessible::installUpdateHandler(&Suit);
    QCoreApplication::instance()->installEventFilter(
        new CompleteFenetres(QCoreApplication::instance()));
}

void NommeBoutonLecteur() {
    static bool suivi = false;
    if (std::exchange(suivi, true))
        return;
    SuitBoutonsLecteur(QCoreApplication::translate("Accessibilite", "Activer le lecteur d'écran")
                           .toUtf8()
                           .constData());
}

} // namespace kit

EMSCRIPTEN_BINDINGS(vibraligne_lecteur) {
    emscripten::function("vibraligneLecteurActive", &kit::LecteurActive);
}
