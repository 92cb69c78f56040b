#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# The marked task done by ear, as a student who cannot see the screen does it, through the
# real AT-SPI bus: no pixel read, no pointer. The lesson hides a drawn wave speed and waits,
# paused, for the student to be ready; its pulse leaves once played. The student reaches the
# oscilloscope with Tab, plays until the pulse has passed both sensors, pauses, takes the
# cursor to the pulse's crest on sensor 1's trace, starts a measurement there, follows sensor
# 2's trace to the same crest, reads Δt from what the screen reader is given, works out
# 6 cm / Δt, answers it with Ctrl+E and hears "Juste". (A periodic wave would not do: its
# crests at two places are told apart only modulo a period.)
#   tache_a_l_oreille.py PROGRAM      inside a D-Bus session and an X server
import os, re, subprocess, sys, tempfile

from bus import pompe, attend, application, cherche  # first: an object gone is no abort
import pyatspi

programme = sys.argv[1]
dossier = tempfile.mkdtemp(prefix="vibraligne-oreille-")
lecon = os.path.join(dossier, "celerite.vibraligne")
with open(lecon, "w", encoding="utf-8") as f:
    # Ten seconds a sweep: the pulse stays on the screen whatever the machine's load.
    f.write("vibraLIGNE-lecon 1\ntitre = La célérité\nexcitation = solitaire\n"
            "impulsion = etroite\ncelerite = 4 .. 12 cm/s\ncacher = celerite\n"
            "capteur1 = 3 cm\ncapteur2 = 9 cm\noscilloscope = visible\n"
            "base-de-temps = 1 s/div\netat = pause\n")
environnement = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
                     HOME=dossier)
environnement.setdefault("XDG_RUNTIME_DIR", tempfile.mkdtemp())
processus = subprocess.Popen([programme, "--lang", "fr", lecon], env=environnement)
notifications = []
echecs = []


def ecoute(evenement):
    try:
        if evenement.detail1 == 1 and evenement.source.getRole() == pyatspi.ROLE_NOTIFICATION:
            notifications.append(evenement.source.name)
    except Exception:
        pass


def touche(*touches):
    for t in touches:
        subprocess.run(["xdotool", "key", t], capture_output=True)
        pompe(0.05)


def verifie(condition, quoi):
    print(("ok: " if condition else "FAILED: ") + quoi, flush=True)
    if not condition:
        echecs.append(quoi)


def nombre(texte, motif):
    trouve = re.search(motif + r" = (-?[0-9]+,[0-9]+)", texte)
    return float(trouve.group(1).replace(",", ".")) if trouve else None


def scenario():
    app = attend(lambda: application(programme), 15)
    accueil = attend(lambda: cherche(app, pyatspi.ROLE_FRAME, "Accueil de vibraLIGNE"), 15)
    cherche(accueil, pyatspi.ROLE_PUSH_BUTTON, "Démarrer la simulation").queryAction().doAction(0)
    attend(lambda: cherche(app, pyatspi.ROLE_FRAME, "vibraLIGNE"), 15)
    subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^vibraLIGNE$",
                    "windowfocus"], capture_output=True)
    ecran = attend(lambda: cherche(app, pyatspi.ROLE_SLIDER, "Oscilloscope"))
    verifie(ecran is not None, "the oscilloscope is a named slider on the bus")
    if ecran is None:
        return
    for _ in range(60):
        if ecran.getState().contains(pyatspi.STATE_FOCUSED):
            break
        touche("Tab")
    verifie(ecran.getState().contains(pyatspi.STATE_FOCUSED), "Tab reaches the oscilloscope")
    # The pulse's crest passes sensor 2 within 2.6 s at the slowest wave drawn.
    touche("space")
    pompe(3.5)
    debut = len(notifications)
    touche("space", "ctrl+i")
    etat = attend(lambda: [n for n in notifications[debut:] if n.startswith("Vibration")])
    verifie(bool(etat) and "célérité cachée" in etat[0] and "en pause" in etat[0] and
            "Vibration solitaire" in etat[0],
            "Ctrl+I says the state, the wave speed hidden, paused: " + str(etat))
    touche("Home", "m")
    pompe(0.6)
    premiere = ecran.description
    t1 = nombre(premiere, "t")
    verifie(t1 is not None and "capteur 1 :" in premiere,
            "M takes the cursor to the pulse's crest on sensor 1's trace: " + premiere)
    touche("Return", "t", "m")
    pompe(0.6)
    lu = ecran.description
    t2, dt = nombre(lu, "t"), nombre(lu, "Δt")
    verifie(dt is not None and t1 is not None and abs(dt - (t2 - t1)) < 0.011 and dt > 0,
            "T and M follow sensor 2 to the same crest, and Δt is read: " + lu)
    if not dt:
        return
    debut = len(notifications)
    touche("ctrl+e")
    pompe(1)
    subprocess.run(["xdotool", "type", "--delay", "30", f"{6 / dt:.2f}".replace(".", ",")],
                   capture_output=True)
    touche("Return")
    verdict = attend(lambda: [n for n in notifications[debut:] if "Juste" in n])
    verifie(bool(verdict), f"6 cm / {dt} s answered: the verdict heard is "
            + str(verdict or notifications[debut:]))


pyatspi.Registry.registerEventListener(ecoute, "object:state-changed:showing")
try:
    scenario()
except Exception as erreur:
    echecs.append(str(erreur))
    print("FAILED:", erreur, flush=True)
finally:
    processus.terminate()
    processus.wait(timeout=10)
sys.exit(1 if echecs else 0)
