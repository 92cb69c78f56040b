#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# The page as a student meets it, in headless Chromium driven by Selenium through the
# DevTools protocol, served on 127.0.0.1 as a static web site would serve it:
#   essai_page.py PAGE_FOLDER DESKTOP_WITNESS WORK_FOLDER
# The welcome window, then the main window, at their laid-out places (the page at zoom 1);
# the string moving; a sensor dragged by a finger, tracing; a long press opening the menu;
# Ctrl+S downloading a workbook whose numbers are the desktop program's for the same lesson;
# ?lecon= opening a good lesson and telling a bad one's fault; the lesson's reference line
# dragged by a finger, and the traces kept; a seeded monkey's taps, drags and keys on a
# desktop and on a phone, raising no script error; the page kept for a reload offline.
import functools, http.server, json, os, random, re, shutil, subprocess, sys, tempfile
import threading
import time

import openpyxl
from selenium import webdriver
from selenium.common.exceptions import WebDriverException
from selenium.webdriver.chrome.service import Service

from commun import ACTIVE_LECTEUR, Image, attend, bilan, verifie

page_source, temoin, travail = (os.path.abspath(a) for a in sys.argv[1:4])
ici = os.path.dirname(os.path.abspath(__file__))
os.makedirs(travail, exist_ok=True)


# The site: the page's files and the lessons a teacher put beside them.
site = tempfile.mkdtemp(prefix="vibraligne-site-")
for nom in os.listdir(page_source):
    os.symlink(os.path.join(page_source, nom), os.path.join(site, nom))
lecon = os.path.join(ici, "deux-capteurs.vibraligne")
shutil.copy(lecon, site)
with open(lecon, encoding="utf-8") as f:
    texte = f.read()
with open(os.path.join(site, "faute.vibraligne"), "w", encoding="utf-8") as f:
    f.write(texte.replace("celerite = 10 cm/s", "celerite = 50 cm/s"))
# A task: the wave speed drawn (19.3 cm/s with draw 18) and hidden.
with open(os.path.join(site, "tache.vibraligne"), "w", encoding="utf-8") as f:
    f.write("vibraLIGNE-lecon 1\ncelerite = 16 .. 20 cm/s\ncacher = celerite\n")
# The task done by ear: a pulse's crest met at two sensors 6 cm apart, the wave speed drawn
# and hidden, paused until the student is ready.
with open(os.path.join(site, "oreille.vibraligne"), "w", encoding="utf-8") as f:
    f.write("vibraLIGNE-lecon 1\nexcitation = solitaire\nimpulsion = etroite\n"
            "celerite = 4 .. 12 cm/s\ncacher = celerite\ncapteur1 = 3 cm\ncapteur2 = 9 cm\n"
            "oscilloscope = visible\nbase-de-temps = 1 s/div\netat = pause\n")

class Site(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *arguments):
        pass


serveur = http.server.ThreadingHTTPServer(("127.0.0.1", 0),
                                          functools.partial(Site, directory=site))
threading.Thread(target=serveur.serve_forever, daemon=True).start()
adresse = "http://127.0.0.1:%d/index.html" % serveur.server_address[1]

positions = json.loads(subprocess.run([temoin, "positions", lecon], check=True,
                                      capture_output=True, text=True).stdout)
telechargements = os.path.join(travail, "telechargements")
shutil.rmtree(telechargements, ignore_errors=True)
os.makedirs(telechargements)

options = webdriver.ChromeOptions()
options.binary_location = "/usr/bin/chromium"
# WebGL through SwiftShader; nothing reached outside this machine.
for a in ["--headless=new", "--no-sandbox", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
          "--disable-quic", "--no-first-run", "--disable-background-networking",
          "--disable-component-update", "--disable-sync", "--lang=en-US",
          "--user-data-dir=" + tempfile.mkdtemp(prefix="vibraligne-chromium-")]:
    options.add_argument(a)
navigateur = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
# Every script error and refused promise of every page opened, kept for the test to read.
navigateur.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": """
    window.fautes = [];
    addEventListener("error", e => fautes.push(String(e.message)));
    addEventListener("unhandledrejection", e => fautes.push(String(e.reason)));"""})


def cdp(commande, **parametres):
    return navigateur.execute_cdp_cmd(commande, parametres)


class Ecran(Image):
    """A screenshot of the page."""

    def __init__(self, nom):
        chemin = os.path.join(travail, nom + ".png")
        navigateur.save_screenshot(chemin)
        super().__init__(chemin)


def lit(ecran):
    """The text on a screenshot, in English, as tesseract reads it at twice the size."""
    agrandie = ecran.chemin[:-4] + "-ocr.png"
    subprocess.run(["convert", ecran.chemin, "-resize", "200%", "-colorspace", "Gray", agrandie],
                   check=True)
    texte = subprocess.run(["tesseract", agrandie, "-", "-l", "eng"], capture_output=True,
                           text=True).stdout.replace("\n", " ")
    print("read on the screen:", texte[:300])
    return texte


def souris(x, y, type_, bouton="left", clics=1):
    cdp("Input.dispatchMouseEvent", type=type_, x=x, y=y, button=bouton, clickCount=clics)


def clique(x, y):
    souris(x, y, "mouseMoved", "none", 0)
    souris(x, y, "mousePressed")
    souris(x, y, "mouseReleased")


def centre(fenetre, nom, z=1.0, origine=(0, 0)):
    x, y, l, h = positions[fenetre][nom]
    return origine[0] + (x + l / 2) * z, origine[1] + (y + h / 2) * z


def doigt(type_, x=None, y=None):
    points = [] if x is None else [{"x": x, "y": y, "id": 1, "radiusX": 4, "radiusY": 4}]
    cdp("Input.dispatchTouchEvent", type=type_, touchPoints=points)


def touche(texte, code, touche_virtuelle, modificateurs=0, attendre=False):
    """A key; with attendre, one that opens or closes a box: a box that opens takes the keys
    and one that closes gives them back, a moment later, and a key sent in between is lost,
    where a person waits to see the box come or go. Waits until the keys are with a window
    that was not shown before, or the one that had them is gone."""
    avant = clavier() if attendre else None
    for type_ in ("keyDown", "keyUp"):
        cdp("Input.dispatchKeyEvent", type=type_, key=texte, code=code, modifiers=modificateurs,
            windowsVirtualKeyCode=touche_virtuelle)
    if attendre:
        def passe(apres):
            ouverte = apres["qui"] in apres["fenetres"] and apres["qui"] not in avant["fenetres"]
            fermee = avant["qui"] in avant["fenetres"] and avant["qui"] not in apres["fenetres"]
            return apres["qui"] and (ouverte or fermee)
        attend(lambda: passe(clavier()), 10)


def clavier():
    """Which of the page's windows has the keys (Qt's text input counts as the window it
    serves), and which windows are shown."""
    return navigateur.execute_script("""
        const ecran = document.querySelector("#qt-shadow-container").shadowRoot;
        const fenetres = [...ecran.querySelectorAll(".qt-window")]
            .filter(f => f.getClientRects().length).map(f => f.id);
        let a = document.activeElement;
        while (a && a.shadowRoot && a.shadowRoot.activeElement)
            a = a.shadowRoot.activeElement;
        const fenetre = a && a.closest(".qt-window");
        return {qui: fenetre ? fenetre.id : a && a.tagName == "INPUT" ? "saisie" : null,
                fenetres: fenetres};""")


def active_lecteur():
    """Presses the page's hidden buttons that turn the screen reader's support on, as its
    user does; their words."""
    return navigateur.execute_script(ACTIVE_LECTEUR)


def annonce_lue(texte):
    """What the page's live region says, once it says texte."""
    return attend(lambda: navigateur.execute_script("""
        const region = document.querySelector("[aria-live]");
        return region && region.textContent.includes(arguments[0]) && region.textContent;""",
                                                    texte), 10)


def ouvre(suffixe=""):
    navigateur.get(adresse + suffixe)
    # The welcome window, 733 x 514 at zoom 1, fills the page at the zoom that fits.
    z = min(1280 / 733, 720 / 514)
    origine = ((1280 - 733 * z) / 2, (720 - 514 * z) / 2)
    gris = (origine[0] + 270 * z, origine[1] + 430 * z)  # inside Picture2, below its text
    accueil = attend(lambda: (lambda e: e if e.couleur(*gris) == "#E0E0E0" else None)(
        Ecran("accueil")))
    return accueil, z, origine


try:
    cdp("Emulation.setDeviceMetricsOverride", width=1280, height=720, deviceScaleFactor=1,
        mobile=False)
    cdp("Browser.setDownloadBehavior", behavior="allow", downloadPath=telechargements)

    # The welcome window, then the main window, at their places.
    accueil, z, origine = ouvre("?lang=en")
    if verifie(accueil is not None, "the welcome window is drawn"):
        verifie(accueil.couleur(origine[0] / 2, 360) == "#000040",
                "the page beside the welcome window is its navy")
        verifie(accueil.couleur(origine[0] + 5 * z, origine[1] + 5 * z) == "#000040",
                "the welcome window's corner")
    clique(*centre("accueil", "Command1", z, origine))
    corde = attend(lambda: (lambda e: e if e.couleur(5, 5) == "#C0C0C0" else None)(
        Ecran("corde-1")))
    if verifie(corde is not None, "the main window opens on the start button"):
        for x, y, attendue, quoi in [(5, 5, "#C0C0C0", "the gutter between the panels"),
                                     (300, 25, "#000040", "the string view's panel"),
                                     (1000, 25, "#000040", "the oscilloscope's panel"),
                                     (300, 600, "#E0E0E0", "the vibration's frame"),
                                     (1046, 600, "#E0E0E0", "the oscilloscope's cover"),
                                     (16, 46, "#FFFFFF", "the string view's top-left inner corner")]:
            verifie(corde.couleur(x, y) == attendue,
                    "%s at %d,%d: %s (%s expected)" % (quoi, x, y, corde.couleur(x, y), attendue))
        vue = (16, 46, 780, 331)
        verifie(corde.compte(vue, "#7F7F7F") > 300, "the grey string is drawn")
        time.sleep(0.5)
        verifie(Ecran("corde-2").differents(corde, vue) > 50, "the string moves")

    # The oscilloscope revealed, sensor 1 on, and its bar dragged by a finger.
    clique(*centre("corde", "Label21"))
    clique(*centre("corde", "ActiveCapteur1"))
    time.sleep(0.5)
    avant = Ecran("capteur-avant")
    x0 = 246 + 2  # sensor 1's bar as the layout places it
    verifie(avant.couleur(x0, 120) == "#E6E6FF", "sensor 1's bar stands at its place")
    doigt("touchStart", x0, 120)
    for pas in range(1, 11):
        time.sleep(0.03)
        doigt("touchMove", x0 + 10 * pas, 120)
    doigt("touchEnd")
    # The trace grows at the page's pace, which a loaded machine slows: waited for.
    oscillo = positions["corde"]["Oscillo"]
    ecran_oscillo = (oscillo[0] + 1, oscillo[1] + 1, oscillo[2] - 2, oscillo[3] - 2)
    trace = lambda ecran: ecran.compte(ecran_oscillo, "#797BB5") > 40
    time.sleep(2)
    apres = attend(lambda: (lambda e: e if trace(e) else None)(Ecran("capteur-apres")), 15) \
        or Ecran("capteur-apres")
    verifie(apres.couleur(x0 + 100, 120) == "#E6E6FF" and apres.couleur(x0, 120) != "#E6E6FF",
            "the bar followed the finger 100 px to the right")
    verifie(trace(apres), "sensor 1 traces on the oscilloscope")

    # A long press on the string view opens its menu; Escape closes it.
    doigt("touchStart", 400, 300)
    time.sleep(1.2)
    doigt("touchEnd")
    time.sleep(0.5)
    menu = Ecran("appui-long")
    verifie(menu.differents(apres, (400, 300, 150, 120)) > 3000,
            "a long press opens the context menu")
    touche("Escape", "Escape", 27, attendre=True)

    # Ctrl+C: the picture on the clipboard where the browser allows it, and said where not.
    origine_site = adresse.rsplit("/", 1)[0]
    cdp("Browser.grantPermissions", origin=origine_site,
        permissions=["clipboardReadWrite", "clipboardSanitizedWrite"])
    touche("c", "KeyC", 67, modificateurs=2)
    # The picture is encoded and handed over after the key, at the page's pace: a loaded
    # machine once took more than a second.
    presse_papiers = lambda: navigateur.execute_async_script("""
        const fini = arguments[arguments.length - 1];
        setTimeout(() => navigator.clipboard.read().then(
            elements => fini(elements.flatMap(e => e.types)), e => fini(String(e))), 500);""")
    types = attend(lambda: (lambda t: t if "image/png" in t else None)(presse_papiers()), 10) \
        or presse_papiers()
    verifie("image/png" in types, "Ctrl+C puts the picture on the clipboard (%s)" % types)
    cdp("Browser.resetPermissions")
    cdp("Browser.setPermission", origin=origine_site, permission={"name": "clipboard-write"},
        setting="denied")
    touche("c", "KeyC", 67, modificateurs=2, attendre=True)
    time.sleep(0.5)
    verifie("does not let the page copy" in lit(Ecran("copie-refusee")),
            "a browser that refuses the clipboard is said to")
    touche("Enter", "Enter", 13)

    # A lesson named in the address: opened; Ctrl+S downloads its measurements under the
    # name the program proposes in French.
    accueil, z, origine = ouvre("?lang=fr&lecon=deux-capteurs.vibraligne")
    clique(*centre("accueil", "Command1", z, origine))
    ouverte = attend(lambda: (lambda e: e if e.couleur(5, 5) == "#C0C0C0" else None)(
        Ecran("lecon")))
    time.sleep(3)
    lecon_ecran = Ecran("lecon-ouverte")
    for n, barre in ((1, "#E6E6FF"), (2, "#FFF0DC")):
        x, y, l, h = positions["corde"]["Capteur%d" % n]
        vue_barre = lecon_ecran.couleur(x + l // 2, y + h // 3)
        verifie(vue_barre == barre, "the lesson's sensor %d stands at its place: %s (%s expected)"
                % (n, vue_barre, barre))
    touche("s", "KeyS", 83, modificateurs=2, attendre=True)
    time.sleep(0.5)
    question = lit(Ecran("type-de-fichier"))
    verifie("xlsx" in question and "csv" in question, "Ctrl+S asks which type: " + question)
    touche("Enter", "Enter", 13)
    classeur = attend(lambda: os.path.exists(os.path.join(telechargements, "mesures.xlsx")) and
                      not os.path.exists(os.path.join(telechargements, "mesures.xlsx.crdownload")))
    if verifie(bool(classeur), "Ctrl+S downloads mesures.xlsx"):
        time.sleep(0.5)
        feuille = openpyxl.load_workbook(os.path.join(telechargements, "mesures.xlsx")).worksheets[0]
        lignes = [r for r in feuille.iter_rows(min_row=2, values_only=True) if r[0] is not None]
        verifie(len(lignes) > 100, "the workbook holds %d samples" % len(lignes))
        bureau = subprocess.run([temoin, "valeurs", lecon], check=True, capture_output=True,
                                text=True, input="\n".join(repr(r[0]) for r in lignes)).stdout
        ecarts = []
        for ligne, attendue in zip(lignes, bureau.split("\n")):
            t, y1, y2 = (float(v) for v in attendue.split())
            ecarts.append(max(abs(ligne[0] - t), abs(ligne[1] - y1), abs(ligne[2] - y2)))
        verifie(len(ecarts) == len(lignes) and max(ecarts) < 1e-9,
                "its numbers are the desktop program's (largest difference %g)" % max(ecarts))
        # The other type, one Tab away: the same samples, as text in the French way.
        touche("s", "KeyS", 83, modificateurs=2, attendre=True)
        touche("Tab", "Tab", 9)
        touche("Enter", "Enter", 13)
        csv = os.path.join(telechargements, "mesures.csv")
        if verifie(bool(attend(lambda: os.path.exists(csv) and
                               not os.path.exists(csv + ".crdownload"))), "or mesures.csv"):
            time.sleep(0.5)
            with open(csv, encoding="utf-8") as f:
                texte = f.read().splitlines()
            verifie(texte[0].startswith("t (s);y1 (cm);y2 (cm)") and
                    len(texte) - 1 >= len(lignes) and
                    float(texte[1].split(";")[0].strip('"').replace(",", ".")) ==
                    round(lignes[0][0], 3),
                    "the CSV holds the samples from the same first: " + texte[1])

    # The lesson's reference line stands where the desktop program draws it; a finger drags
    # its grip down; Ctrl+G keeps the traces on the oscilloscope, faded.
    gx, gy, gl, gh = positions["corde"]["LigneReference"]
    vx, vy, vl, vh = positions["corde"]["Animation"]

    def rangee(ecran):
        """The row of the view with most of the line's dashes."""
        return max(range(vy + 1, vy + vh - 1),
                   key=lambda y: ecran.compte((vx + 1, y, vl // 2, 1), "#404040"))

    ligne = rangee(Ecran("reference"))
    verifie(ligne == gy + gh // 2, "the reference line at its row: %d (%d expected)"
            % (ligne, gy + gh // 2))
    doigt("touchStart", gx + gl // 2, ligne)
    for pas in range(1, 11):
        time.sleep(0.03)
        doigt("touchMove", gx + gl // 2, ligne + 4 * pas)
    doigt("touchEnd")
    time.sleep(0.5)
    descendue = rangee(Ecran("reference-glissee"))
    verifie(abs(descendue - (ligne + 40)) <= 1,
            "a finger drags it 40 px down: row %d from %d" % (descendue, ligne))
    touche("g", "KeyG", 71, modificateurs=2)
    time.sleep(0.5)
    oscillo = positions["corde"]["Oscillo"]
    verifie(Ecran("traces-gardees").compte((oscillo[0] + 1, oscillo[1] + 1, oscillo[2] - 2,
                                             oscillo[3] - 2), "#C0C1E1") > 40,
            "Ctrl+G keeps the traces, faded")

    # A bad lesson: the window as it opens, and the fault said, with its line.
    accueil, z, origine = ouvre("?lang=en&lecon=faute.vibraligne")
    active_lecteur()
    clique(*centre("accueil", "Command1", z, origine))
    attend(lambda: Ecran("faute").couleur(5, 5) == "#C0C0C0")
    time.sleep(2)
    lu = lit(Ecran("faute-message"))
    verifie("faute.vibraligne" in lu and "line 10" in lu and "celerite" in lu,
            "a bad lesson's message names the file, the line and the setting")
    annonce = annonce_lue("faute.vibraligne")
    verifie(bool(annonce) and "line 10" in annonce,
            "and reaches a screen reader's live region: %s" % annonce)

    TABULATIONS_JUSQU_A_LA_FREQUENCE = 7
    # Heard: once the screen reader's user has pressed the page's hidden button, the
    # browser's accessibility tree holds the controls as the desktop's screen readers hear
    # them, in the page's language.
    def entendus():
        """The tree's controls: (role, name) -> (value, description, checked); a value's
        words are in its description, as on the desktop."""
        noeuds = {}
        for noeud in cdp("Accessibility.getFullAXTree")["nodes"]:
            role = noeud.get("role", {}).get("value")
            if noeud.get("ignored") or role not in ("button", "slider", "radio", "checkbox"):
                continue
            proprietes = {p["name"]: p["value"].get("value") for p in noeud.get("properties", [])}
            noeuds[(role, noeud.get("name", {}).get("value", ""))] = (
                noeud.get("value", {}).get("value"),
                noeud.get("description", {}).get("value") if role == "slider" else None,
                proprietes.get("checked"))
        return noeuds

    def entend(attendus, quand):
        # What the page says comes when it has it (a lesson fetched, a key taken): waited for.
        noeuds = attend(lambda: (lambda n: n if all(n.get(c) == v for c, v in attendus)
                                 else None)(entendus()), 10) or entendus()
        for cle, (valeur, mots, coche) in attendus:
            verifie(noeuds.get(cle) == (valeur, mots, coche), "heard %s: %s %s (%s expected)"
                    % (quand, cle, noeuds.get(cle), (valeur, mots, coche)))

    for langue, textes in (
            ("en", {"bouton": "Turn the screen reader on", "demarrer": "Start the simulation",
                    "pause": "Pause", "celerite": "Wave speed", "mots": "%s centimetre per second",
                    "sans fin": "Endless string", "fixe": "Fixed end", "capteur": "Sensor 1",
                    "base": "0.5 second per division", "frequence": "Frequency",
                    "hertz": "%s hertz", "position": "Position of sensor 1",
                    "fichier": "Saved: measurements.xlsx", "touche": "pause, or play again"}),
            ("fr", {"bouton": "Activer le lecteur d'écran", "demarrer": "Démarrer la simulation",
                    "pause": "Pause", "celerite": "Célérité de l'onde",
                    "mots": "%s centimètre par seconde", "sans fin": "Extrémité sans fin",
                    "fixe": "Extrémité fixe", "capteur": "Capteur 1",
                    "base": "0,5 seconde par division", "frequence": "Fréquence",
                    "hertz": "%s hertz", "position": "Position du capteur 1",
                    "fichier": "Enregistré : mesures.xlsx", "touche": "pause, ou reprise"})):
        t = textes
        accueil, z, origine = ouvre("?lang=" + langue)
        boutons = active_lecteur()
        verifie(boutons[:1] == [t["bouton"]], "the page offers the screen reader: %s" % boutons)
        entend([(("button", t["demarrer"]), (None, None, None))], "on the welcome window")
        clique(*centre("accueil", "Command1", z, origine))
        attend(lambda: Ecran("entendue").couleur(5, 5) == "#C0C0C0")
        entend([(("button", t["pause"]), (None, None, None)),
                (("slider", t["celerite"]), (50, t["mots"] % "5", None)),
                (("radio", t["sans fin"]), (None, None, "true")),
                (("radio", t["fixe"]), (None, None, "false"))], "in the main window")
        clique(*centre("corde", "Label21"))
        entend([(("checkbox", t["capteur"]), (None, None, "false")),
                (("radio", t["base"]), (None, None, "true"))], "the oscilloscope shown")
        clique(*centre("corde", "ActiveCapteur1"))
        entend([(("checkbox", t["capteur"]), (None, None, "true"))], "sensor 1 switched on")
        verifie(("slider", t["position"]) in entendus(), "heard: sensor 1's position")
        # The keyboard's way to the frequency's bar (Tab, past the buttons and the sensors'
        # bars), and Right raises it by one step.
        for _ in range(TABULATIONS_JUSQU_A_LA_FREQUENCE):
            touche("Tab", "Tab", 9)
        touche("ArrowRight", "ArrowRight", 39)
        entend([(("slider", t["frequence"]), (11, t["hertz"] % ("1.1" if langue == "en" else "1,1"),
                                              None))], "the frequency raised by a key")
        # The word after a save, read out from the page's live region.
        touche("s", "KeyS", 83, modificateurs=2, attendre=True)
        touche("Enter", "Enter", 13)
        annonce = annonce_lue(t["fichier"])
        verifie(bool(annonce), "the word after a save reaches a live region: %s" % annonce)
        # The help's text, to be read.
        touche("F1", "F1", 112)
        aide = attend(lambda: [n.get("value", {}).get("value") for n in
                               cdp("Accessibility.getFullAXTree")["nodes"]
                               if t["touche"] in str(n.get("value", {}).get("value"))], 10)
        verifie(bool(aide), "the help's text is in the tree: %s" % (aide or [""])[0][:60])
        touche("Escape", "Escape", 27)

    # The task done by ear, from key presses and the accessibility tree alone: Tab to the
    # oscilloscope (its slider then reads what its cursor reads), play, pause once the pulse
    # has passed both sensors, its crest on each trace, Δt read, 6 cm / Δt answered.
    def lu_a_l_ecran():
        """The words of the oscilloscope's slider: what its cursor reads."""
        return entendus().get(("slider", "Oscilloscope"), (None, "", None))[1] or ""

    def nombre(texte, nom):
        trouve = re.search(nom + r" = (-?[0-9]+,[0-9]+)", texte)
        return float(trouve.group(1).replace(",", ".")) if trouve else None

    ouvre("?lang=fr&lecon=oreille.vibraligne")
    active_lecteur()
    touche("Tab", "Tab", 9)
    touche("Enter", "Enter", 13, attendre=True)
    def region():
        return navigateur.execute_script(
            'const r = document.querySelector("[aria-live]"); return r ? r.textContent : "";')

    # The oscilloscope, once it has the keys, says what its cursor reads.
    for _ in range(40):
        if region().startswith("t = "):
            break
        touche("Tab", "Tab", 9)
        time.sleep(0.1)
    verifie(lu_a_l_ecran().startswith("t = "), "Tab reaches the oscilloscope, heard as a slider "
            "that reads its cursor: %s" % lu_a_l_ecran())
    touche(" ", "Space", 32)
    time.sleep(3.5)
    touche(" ", "Space", 32)
    touche("Home", "Home", 36)
    touche("m", "KeyM", 77)
    t1 = attend(lambda: nombre(lu_a_l_ecran(), "t") if "capteur 1 : 1,50" in lu_a_l_ecran()
                else None, 5)
    verifie(t1 is not None, "M: the pulse's crest on sensor 1's trace: %s" % lu_a_l_ecran())
    verifie(bool(annonce_lue("capteur 1 : 1,50")), "the reading reaches the live region")
    for texte, code, virtuelle in (("Enter", "Enter", 13), ("t", "KeyT", 84), ("m", "KeyM", 77)):
        touche(texte, code, virtuelle)
    dt = attend(lambda: nombre(lu_a_l_ecran(), "Δt"), 5)
    verifie(dt is not None and t1 is not None and dt > 0, "Enter, T, M: the same crest on "
            "sensor 2's trace, and Δt read: %s" % lu_a_l_ecran())
    if dt:
        touche("e", "KeyE", 69, modificateurs=2, attendre=True)
        for chiffre in ("%.2f" % (6 / dt)).replace(".", ","):
            code = ("Comma", 188) if chiffre == "," else ("Digit" + chiffre, ord(chiffre))
            cdp("Input.dispatchKeyEvent", type="keyDown", key=chiffre, text=chiffre,
                code=code[0], windowsVirtualKeyCode=code[1])
            cdp("Input.dispatchKeyEvent", type="keyUp", key=chiffre, code=code[0],
                windowsVirtualKeyCode=code[1])
        touche("Enter", "Enter", 13)
        verifie(bool(annonce_lue("Juste")), "6 cm / %s s answered: heard right" % dt)
        touche("Escape", "Escape", 27, attendre=True)

    # A link with a draw: the wave speed heard hidden, its value nowhere in the tree.
    ouvre("?lang=en&lecon=tache.vibraligne&tirage=18")
    active_lecteur()
    clique(*centre("accueil", "Command1", z, origine))
    entend([(("slider", "Wave speed"), (0, "hidden value", None))], "a task's hidden value")
    arbre = json.dumps(cdp("Accessibility.getFullAXTree"))
    verifie("19.3" not in arbre and "19,3" not in arbre, "the hidden value is nowhere in the tree")

    # Made for a finger: on the phone, held sideways and touch only, a tap 15 CSS px off a
    # control still acts on it, and a finger drags the wave speed's thumb.
    cdp("Emulation.setDeviceMetricsOverride", width=844, height=390, deviceScaleFactor=3,
        mobile=True)
    cdp("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)

    def tape(x, y):
        doigt("touchStart", x, y)
        time.sleep(0.05)
        doigt("touchEnd")
        time.sleep(0.3)

    navigateur.get(adresse + "?lang=en")
    attend(lambda: navigateur.execute_script(
        "return document.querySelector('#chargement').style.display == 'none'"))
    time.sleep(1)
    active_lecteur()
    zt = 390 / 514  # the welcome window fitted to the phone's height
    tape(*centre("accueil", "Command1", zt, ((844 - 733 * zt) / 2, 0)))
    telephone = attend(lambda: (lambda e: e if e.couleur(6, 6) == "#C0C0C0" else None)(
        Ecran("telephone")))
    # The main window's place on the phone, read from its panels' navy titles (from the
    # string view's left edge to the oscilloscope's right one); positions are the layout's at
    # the 1280 x 720 page's zoom.
    if verifie(telephone is not None, "the main window opens on the phone"):
        rangee = [x for x in range(telephone.l) if telephone.couleur(x, 45) == "#000040"]
        echelle = (rangee[-1] - rangee[0] + 1) / 3 / (1271 - 10)
        coin = (rangee[0] / 3 - 10 * echelle, 0)

        def sur_telephone(nom, dx=0, dy=0, carre=None):
            """The middle of a control, or of the square at its right or left end (a scroll
            bar's right arrow, a radio button's round), dx, dy CSS px off."""
            x, y, l, h = positions["corde"][nom]
            cx = {None: x + l / 2, "droite": x + l - h / 2, "gauche": x + h / 2}[carre]
            return coin[0] + cx * echelle + dx, coin[1] + (y + h / 2) * echelle + dy

        def entendu(role, nom):
            return entendus().get((role, nom))

        for nom, dx, dy, carre, role, entendu_nom, attendu, quoi in (
                ("CeleriteOnde", 15, 0, "droite", "slider", "Wave speed", 51,
                 "the wave speed's right arrow steps it"),
                ("Extremite(1)", -15, 0, "gauche", "radio", "Fixed end", "true",
                 "the fixed end's radio button chooses it"),
                ("Label21", 0, 0, None, "checkbox", "Sensor 1", "false",
                 "the oscilloscope shown"),
                ("ActiveCapteur1", -15, 0, None, "checkbox", "Sensor 1", "true",
                 "sensor 1's switch turns it on"),
                ("Command1", 0, -15, None, "button", "Play", None,
                 "the pause button pauses"),
                ("Image2", 15, 0, None, "button", "Show the animation", None,
                 "the animation's close cross closes it")):
            tape(*sur_telephone(nom, dx, dy, carre))
            lu = attend(lambda: (lambda n: n if n and (attendu is None or attendu in n) else None)(
                entendu(role, entendu_nom)), 5)
            verifie(lu is not None, "a finger 15 px off: %s (%s)" % (quoi, entendu(role, entendu_nom)))
        # The thumb, at 51 of 1..200 on its groove, dragged 40 px to the right from 15 px
        # above it.
        x, y, l, h = positions["corde"]["CeleriteOnde"]
        depart = (coin[0] + (x + h + (l - 3 * h) * 50 / 199 + h / 2) * echelle,
                  coin[1] + (y + h / 2) * echelle - 15)
        doigt("touchStart", *depart)
        for pas in range(1, 11):
            time.sleep(0.03)
            doigt("touchMove", depart[0] + 4 * pas, depart[1])
        doigt("touchEnd")
        time.sleep(0.3)
        celerite = entendu("slider", "Wave speed")
        verifie(celerite is not None and celerite[0] > 51 + 25,
                "a finger drags the wave speed's thumb: %s" % (celerite,))
    cdp("Emulation.setTouchEmulationEnabled", enabled=False)
    cdp("Emulation.setDeviceMetricsOverride", width=1280, height=720, deviceScaleFactor=1,
        mobile=False)

    # The fault once met: a click beside the question Ctrl+S asks (a sensor on) overflowed
    # the page's stack. Then a monkey's few hundred actions anywhere, boxes open or not.
    def singe(graine, actions, tactile):
        hasard = random.Random(graine)
        largeur, hauteur = (844, 390) if tactile else (1280, 720)
        touches = [(" ", "Space", 32, 0), ("p", "KeyP", 80, 0), ("ArrowLeft", "ArrowLeft", 37, 0),
                   ("ArrowRight", "ArrowRight", 39, 0), ("ArrowUp", "ArrowUp", 38, 0),
                   ("ArrowDown", "ArrowDown", 40, 0), ("Tab", "Tab", 9, 0), ("Tab", "Tab", 9, 8),
                   ("Escape", "Escape", 27, 0), ("Enter", "Enter", 13, 0), ("F1", "F1", 112, 0),
                   ("s", "KeyS", 83, 2), ("S", "KeyS", 83, 10), ("c", "KeyC", 67, 2),
                   ("1", "Digit1", 49, 2), ("4", "Digit4", 52, 2), ("0", "Digit0", 48, 2),
                   ("l", "KeyL", 76, 2), ("o", "KeyO", 79, 2), ("r", "KeyR", 82, 2),
                   ("f", "KeyF", 70, 2), ("g", "KeyG", 71, 2), ("G", "KeyG", 71, 10)]
        suite = []
        for _ in range(actions):
            x, y = hasard.uniform(0, largeur - 1), hasard.uniform(0, hauteur - 1)
            tirage = hasard.random()
            if tirage < 0.3:
                suite.append(("touche",) + hasard.choice(touches))
            elif tirage < 0.4:
                suite.append(("appui long", x, y))
            elif tirage < 0.55:
                suite.append(("glisse", x, y, hasard.uniform(-150, 150), hasard.uniform(-80, 80)))
            else:
                suite.append(("tape", x, y))
        for numero, action in enumerate(suite):
            if action[0] == "touche":
                touche(*action[1:])
            elif tactile:
                doigt("touchStart", action[1], action[2])
                if action[0] == "glisse":
                    for pas in range(1, 6):
                        doigt("touchMove", action[1] + action[3] * pas / 5,
                              action[2] + action[4] * pas / 5)
                time.sleep(1.0 if action[0] == "appui long" else 0.02)
                doigt("touchEnd")
            else:
                bouton = "right" if action[0] == "appui long" else "left"
                souris(action[1], action[2], "mouseMoved", "none", 0)
                souris(action[1], action[2], "mousePressed", bouton)
                if action[0] == "glisse":
                    for pas in range(1, 6):
                        souris(action[1] + action[3] * pas / 5, action[2] + action[4] * pas / 5,
                               "mouseMoved", bouton, 0)
                souris(action[1] + (action[3] if action[0] == "glisse" else 0),
                       action[2] + (action[4] if action[0] == "glisse" else 0), "mouseReleased",
                       bouton)
            time.sleep(0.03)
            fautes = navigateur.execute_script("return window.fautes")
            if fautes:
                return "after action %d (%s): %s" % (numero + 1, action, fautes[:3])
        return None

    def memoire_du_rendu():
        """The resident memory of the browser's page processes, in MB."""
        total = 0
        for pid in filter(str.isdigit, os.listdir("/proc")):
            try:
                with open("/proc/%s/cmdline" % pid, "rb") as f:
                    if b"--type=renderer" not in f.read():
                        continue
                with open("/proc/%s/status" % pid) as f:
                    total += next(int(l.split()[1]) for l in f if l.startswith("VmRSS"))
            except (OSError, StopIteration):
                pass
        return total / 1024

    cdp("Page.setInterceptFileChooserDialog", enabled=True)
    for tactile, graine, actions in ((False, 1789, 300), (True, 1848, 200)):
        appareil = "on the phone" if tactile else "on a desktop"
        if tactile:
            cdp("Emulation.setDeviceMetricsOverride", width=844, height=390,
                deviceScaleFactor=3, mobile=True)
            cdp("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
        navigateur.get(adresse + "?lang=fr")
        attend(lambda: navigateur.execute_script(
            "return document.querySelector('#chargement').style.display == 'none'"))
        time.sleep(1)
        if tactile:  # the welcome window fitted to the phone's height
            zt = 390 / 514
            doigt("touchStart", *centre("accueil", "Command1", zt, ((844 - 733 * zt) / 2, 0)))
            doigt("touchEnd")
        else:
            clique(*centre("accueil", "Command1", z, origine))
        time.sleep(2)
        if not tactile:
            clique(*centre("corde", "Label21"))
            clique(*centre("corde", "ActiveCapteur1"))
            touche("s", "KeyS", 83, modificateurs=2)
            time.sleep(1)
            clique(300, 200)
            clique(1000, 600)
            time.sleep(0.5)
            verifie(not navigateur.execute_script("return window.fautes"),
                    "a click beside Ctrl+S's question raises no script error")
            touche("Escape", "Escape", 27)
        avant = memoire_du_rendu()
        faute = singe(graine, actions, tactile)
        verifie(faute is None, "%d random actions %s raise no script error%s"
                % (actions, appareil, ": " + faute if faute else ""))
        fond = Ecran("singe-" + ("telephone" if tactile else "bureau")).couleur(1, 1)
        verifie(fond == "#C0C0C0", "the main window still fills the page %s: %s at its corner"
                % (appareil, fond))
        apres = memoire_du_rendu()
        verifie(apres < 1.25 * avant, "the page's memory holds %s: %.0f MB, then %.0f MB"
                % (appareil, avant, apres))
        navigateur.refresh()
        verifie(attend(lambda: navigateur.execute_script(
            "return document.querySelector('#chargement').style.display == 'none' && "
            "!window.fautes.length")), "reloaded, the page starts again %s" % appareil)
    cdp("Emulation.setTouchEmulationEnabled", enabled=False)
    cdp("Emulation.setDeviceMetricsOverride", width=1280, height=720, deviceScaleFactor=1,
        mobile=False)
    verifie(ouvre("?lang=en")[0] is not None, "and draws its welcome window")

    # Installable: the manifest read without a fault. Offline: the page, opened once, opens
    # again with its lesson once the site is gone.
    manifeste = cdp("Page.getAppManifest")
    verifie(manifeste.get("url", "").endswith("manifest.webmanifest") and not manifeste["errors"],
            "the manifest is read without a fault: %s" % manifeste["errors"])
    verifie(attend(lambda: navigateur.execute_script(
        "return navigator.serviceWorker.controller !== null"), 15),
        "the page's worker keeps it")
    serveur.shutdown()
    serveur.server_close()
    try:
        accueil, z, origine = ouvre("?lang=fr&lecon=deux-capteurs.vibraligne")
    except WebDriverException:  # the browser's own page: no site, nothing kept
        accueil = None
    verifie(accueil is not None, "the site gone, the page opens again")
    if accueil:
        clique(*centre("accueil", "Command1", z, origine))
        x, y, l, h = positions["corde"]["Capteur2"]
        lecon_hors_ligne = attend(lambda: (lambda e: e if e.couleur(x + l // 2, y + h // 3)
                                           == "#FFF0DC" else None)(Ecran("hors-ligne")), 15)
        verifie(lecon_hors_ligne is not None, "with the lesson it had read")
finally:
    navigateur.quit()
    serveur.shutdown()  # a second time does nothing

bilan()
