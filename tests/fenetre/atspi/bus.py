# SPDX-License-Identifier: GPL-3.0-or-later
# What the listeners share: one thread for the bus, and no abort for an object gone.
import os, time

# An object can leave the bus, or not be on it yet, between its listing and its reading
# (the program joining the registry, its windows coming and going): libdbus refuses the
# call then, and by default aborts the whole listener for it. Refused calls return an error
# instead, which pyatspi raises and the tests read as "not there (yet)". Read by libdbus at
# its first warning, so set before any.
os.environ["DBUS_FATAL_WARNINGS"] = "0"
from gi.repository import GLib  # noqa: E402


def pompe(secondes):
    """Waits that long while the events that come are heard, on this thread: libatspi is
    not made for two threads, and a scenario reading the bus while the listener read it
    from the main loop's thread now and then read a half-made object."""
    contexte = GLib.MainContext.default()
    fin = time.time() + secondes
    while time.time() < fin:
        if not contexte.iteration(False):
            time.sleep(0.01)


def attend(trouve, secondes=10):
    """What trouve() finds once it finds something, heard meanwhile; None if not in time."""
    fin = time.time() + secondes
    while time.time() < fin:
        resultat = trouve()
        if resultat:
            return resultat
        pompe(0.2)
    return None


def application(programme):
    """The program's application on the bus, once it has joined."""
    import pyatspi
    for app in pyatspi.Registry.getDesktop(0):
        try:
            if app is not None and app.name.lower() == os.path.basename(programme).lower():
                return app
        except Exception:
            pass
    return None


def cherche(racine, role, nom=None):
    import pyatspi
    return pyatspi.findDescendant(
        racine, lambda n: n is not None and n.getRole() == role and (nom is None or n.name == nom))
