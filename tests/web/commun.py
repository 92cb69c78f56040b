# SPDX-License-Identifier: GPL-3.0-or-later
# What the page's tests share: checks that name what failed, waiting on a condition, the
# screen reader's button, and the pixels of a screenshot read through ImageMagick.
import subprocess, sys, time

echecs = []


def verifie(condition, quoi):
    print(("ok: " if condition else "FAILED: ") + quoi, flush=True)
    if not condition:
        echecs.append(quoi)
    return condition


def attend(condition, secondes=30):
    fin = time.time() + secondes
    while time.time() < fin:
        resultat = condition()
        if resultat:
            return resultat
        time.sleep(0.25)
    return None


# Presses the page's hidden buttons that turn the screen reader's support on, as its user
# does; gives their words.
ACTIVE_LECTEUR = """
    const trouves = [];
    document.querySelectorAll("#qt-shadow-container").forEach(c => c.shadowRoot
        .querySelectorAll(".hidden-visually-read-by-screen-reader")
        .forEach(b => trouves.push(b)));
    trouves.forEach(b => b.click());
    return trouves.map(b => b.innerText);"""


class Image:
    """A PNG's pixels."""

    def __init__(self, chemin):
        self.chemin = chemin
        self.brut = subprocess.run(["convert", chemin, "-depth", "8", "rgb:-"], check=True,
                                   capture_output=True).stdout
        taille = subprocess.run(["identify", "-format", "%w %h", chemin], check=True,
                                capture_output=True, text=True).stdout.split()
        self.l, self.h = int(taille[0]), int(taille[1])

    def couleur(self, x, y):
        i = 3 * (int(y) * self.l + int(x))
        return "#%02X%02X%02X" % tuple(self.brut[i:i + 3])

    def compte(self, zone, couleur):
        x, y, l, h = zone
        return sum(self.couleur(i, j) == couleur for j in range(y, y + h) for i in range(x, x + l))

    def differents(self, autre, zone):
        x, y, l, h = zone
        return sum(self.couleur(i, j) != autre.couleur(i, j)
                   for j in range(y, y + h) for i in range(x, x + l))


def bilan():
    """Said again at the end, where a log cut in its middle still shows them."""
    print("%d failed%s" % (len(echecs), "".join("\n  " + quoi for quoi in echecs)))
    sys.exit(1 if echecs else 0)
