// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace kit {

// Before any window: what Qt's web platform leaves out of the elements a screen reader
// reads is added each time it makes or updates one.
void PrepareLecteurDEcran();

// Once a window shows (the language chosen): Qt's button that turns the screen reader's
// support on, named in that language.
void NommeBoutonLecteur();

} // namespace kit
