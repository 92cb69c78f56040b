// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sim/Lecon.h"

#include <QString>

#include <variant>

namespace mesure {

// A lesson file read and checked whole, or why not, naming the file and the line, in the
// interface's language.
std::variant<sim::Lecon, QString> LitFichierLecon(const QString& chemin);

} // namespace mesure
