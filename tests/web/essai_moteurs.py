#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# The page in the two engines beside Chromium that students' devices use: WebKit (Safari's,
# every browser of an iPad or iPhone; here WebKitGTK's MiniBrowser through WebKitWebDriver)
# and Firefox ESR (through its own Marionette protocol, since Debian has no geckodriver).
#   essai_moteurs.py PAGE_FOLDER DESKTOP_WITNESS WORK_FOLDER
# In each: the welcome window drawn, the main window after "Commencer", the string moving,
# the screen reader's button and, once pressed, the controls in the page's accessibility
# elements with their French names, and no script error from the page's first line on.
# WebKitGTK needs an X display: run it under tests/commun/sous-x.
import base64, functools, glob, http.server, json, os, socket, subprocess, sys, tempfile
import threading, time, urllib.error, urllib.request

from commun import ACTIVE_LECTEUR, Image, attend, bilan, verifie

page_source, temoin, travail = (os.path.abspath(a) for a in sys.argv[1:4])
os.makedirs(travail, exist_ok=True)


# Every script error and refused promise, from before the page's own scripts: the site puts
# the listener at the top of the page it serves, since neither driver can add it earlier.
ECOUTE = (b'<script>window.fautes = []; addEventListener("error", e => fautes.push('
          b'String(e.message))); addEventListener("unhandledrejection", e => fautes.push('
          b'String(e.reason)));</script>')


class Site(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *arguments):
        pass

    def do_GET(self):
        if not self.path.startswith("/index.html"):
            return super().do_GET()
        with open(os.path.join(page_source, "index.html"), "rb") as f:
            texte = f.read().replace(b"<head>", b"<head>" + ECOUTE, 1)
        self.send_response(200)
        self.send_header("Content-Type", "text/html; charset=utf-8")
        self.send_header("Content-Length", str(len(texte)))
        self.end_headers()
        self.wfile.write(texte)


serveur = http.server.ThreadingHTTPServer(
    ("127.0.0.1", 0), functools.partial(Site, directory=page_source))
threading.Thread(target=serveur.serve_forever, daemon=True).start()
adresse = "http://127.0.0.1:%d/index.html?lang=fr" % serveur.server_address[1]
positions = json.loads(subprocess.run([temoin, "positions"], check=True, capture_output=True,
                                      text=True).stdout)


def port_libre():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class WebKit:
    """WebKitWebDriver's W3C commands over HTTP."""

    def __init__(self):
        port = port_libre()
        self.pilote = subprocess.Popen(["WebKitWebDriver", "--port=%d" % port],
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.base = "http://127.0.0.1:%d" % port
        navigateur = glob.glob("/usr/lib/*/webkit2gtk-4.*/MiniBrowser")[0]
        options = {"binary": navigateur, "args": ["--automation"]}
        reponse = attend(lambda: self._http("POST", "/session", {"capabilities": {
            "alwaysMatch": {"webkitgtk:browserOptions": options}}}))
        self.base += "/session/" + reponse["sessionId"]
        self.version = reponse["capabilities"]["browserVersion"]

    def _http(self, methode, chemin, corps=None):
        donnees = None if corps is None else json.dumps(corps).encode()
        requete = urllib.request.Request(self.base + chemin, donnees, method=methode,
                                         headers={"Content-Type": "application/json"})
        try:
            with urllib.request.urlopen(requete, timeout=60) as r:
                return json.loads(r.read())["value"]
        except urllib.error.HTTPError as faute:  # the driver's own error, said in its body
            raise RuntimeError(faute.read()[:300].decode(errors="replace"))
        except urllib.error.URLError:  # the driver not listening yet
            return None

    def __call__(self, commande, **p):
        methode, chemin = {"Navigate": ("POST", "/url"), "ExecuteScript": ("POST", "/execute/sync"),
                           "TakeScreenshot": ("GET", "/screenshot"),
                           "PerformActions": ("POST", "/actions"),
                           "SetWindowRect": ("POST", "/window/rect")}[commande]
        return self._http(methode, chemin, None if methode == "GET" else p)

    def quitte(self):
        self._http("DELETE", "")
        self.pilote.kill()


class Firefox:
    """Marionette, Firefox's own protocol: JSON messages, each after its length."""

    def __init__(self):
        port = port_libre()
        profil = tempfile.mkdtemp(prefix="vibraligne-firefox-")
        with open(os.path.join(profil, "user.js"), "w") as f:
            f.write('user_pref("marionette.port", %d);\n' % port)
        self.navigateur = subprocess.Popen(
            ["firefox-esr", "--headless", "--marionette", "--no-remote", "--profile", profil],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.prise = attend(lambda: self._connecte(port), 60)
        self.numero = 0
        self._lit()
        self.version = self("NewSession", capabilities={})["capabilities"]["browserVersion"]

    @staticmethod
    def _connecte(port):
        try:
            return socket.create_connection(("127.0.0.1", port))
        except OSError:
            return None

    def _lit(self):
        longueur = b""
        while not longueur.endswith(b":"):
            longueur += self.prise.recv(1)
        message = b""
        while len(message) < int(longueur[:-1]):
            message += self.prise.recv(int(longueur[:-1]) - len(message))
        return json.loads(message)

    def __call__(self, commande, **p):
        self.numero += 1
        message = json.dumps([0, self.numero, "WebDriver:" + commande, p]).encode()
        self.prise.sendall(b"%d:" % len(message) + message)
        _, _, faute, resultat = self._lit()
        if faute:
            raise RuntimeError(faute)
        return resultat.get("value", resultat) if isinstance(resultat, dict) else resultat

    def quitte(self):
        self.navigateur.kill()


class Ecran(Image):
    """A screenshot of the page."""

    def __init__(self, pilote, chemin):
        with open(chemin, "wb") as f:
            f.write(base64.b64decode(pilote("TakeScreenshot")))
        super().__init__(chemin)


def essaie(nom, Pilote):
    debut = time.time()
    try:
        pilote = Pilote()
    except Exception as faute:  # a browser that does not start fails this engine only
        verifie(False, "%s starts: %s" % (nom, faute))
        return
    try:
        script = lambda texte: pilote("ExecuteScript", script=texte, args=[])
        print("%s %s" % (nom, pilote.version), flush=True)
        pilote("SetWindowRect", width=1280, height=800)
        pilote("Navigate", url=adresse)
        l, h = script("return [innerWidth, innerHeight]")
        # The welcome window, 733 x 514 at zoom 1, fills the page at the zoom that fits.
        z = min(l / 733, h / 514)
        origine = ((l - 733 * z) / 2, (h - 514 * z) / 2)
        gris = (origine[0] + 270 * z, origine[1] + 430 * z)  # inside Picture2, below its text
        photo = lambda quoi: Ecran(pilote, os.path.join(travail, "%s-%s.png" % (nom, quoi)))
        verifie(attend(lambda: photo("accueil").couleur(*gris) == "#E0E0E0", 60),
                "%s: the welcome window is drawn (%.1f s)" % (nom, time.time() - debut))
        x, y, bl, bh = positions["accueil"]["Command1"]
        bouton = (round(origine[0] + (x + bl / 2) * z), round(origine[1] + (y + bh / 2) * z))
        pilote("PerformActions", actions=[{
            "type": "pointer", "id": "souris", "parameters": {"pointerType": "mouse"},
            "actions": [{"type": "pointerMove", "x": bouton[0], "y": bouton[1]},
                        {"type": "pointerDown", "button": 0}, {"type": "pause", "duration": 50},
                        {"type": "pointerUp", "button": 0}]}])
        verifie(attend(lambda: photo("principale").couleur(1, 1) == "#C0C0C0", 15),
                "%s: the main window fills the page" % nom)
        avant = photo("principale")
        time.sleep(1)
        apres = photo("principale-1s")
        bouge = avant.differents(apres, (0, 0, avant.l, avant.h))
        verifie(bouge > 500, "%s: the string moves (%d pixels changed in 1 s)" % (nom, bouge))
        boutons = script(ACTIVE_LECTEUR)
        verifie("Activer le lecteur d'écran" in boutons,
                "%s: the screen reader's button, pressed: %s" % (nom, boutons))
        lire = """
            const noms = [];
            document.querySelectorAll("#qt-shadow-container").forEach(c => c.shadowRoot
                .querySelectorAll("[aria-label], button").forEach(e => noms.push(
                    (e.tagName == "BUTTON" ? "button" : e.getAttribute("role") || e.type) + " "
                    + (e.getAttribute("aria-label") || e.innerText))));
            return noms;"""
        attendus = ["slider Célérité de l'onde", "slider Position du capteur 1",
                    "radio Extrémité fixe", "checkbox Capteur 1", "button Pause"]
        entendus = attend(lambda: (lambda n: n if all(a in n for a in attendus) else None)(
            script(lire)), 10) or script(lire)
        manquent = [a for a in attendus if a not in entendus]
        verifie(not manquent, "%s: the controls are in the page's accessibility elements%s"
                % (nom, ", but not " + str(manquent) if manquent else ""))
        fautes = script("return window.fautes")
        verifie(fautes == [], "%s: no script error: %s" % (nom, fautes))
    except Exception as faute:
        verifie(False, "%s: %s" % (nom, faute))
    finally:
        pilote.quitte()


essaie("WebKit", WebKit)
essaie("Firefox", Firefox)
serveur.shutdown()
bilan()
