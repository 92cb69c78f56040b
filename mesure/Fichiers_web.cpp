// SPDX-License-Identifier: GPL-3.0-or-later
// In a page there is no disk to write to: the file is handed to the browser as a download
// under its name, into the Downloads folder or where the browser asks. Not through Qt's own
// saveFileContent, which from Qt 6.5 on opens the browser's save picker where there is one:
// a picker that a headless browser or a school's locked-down one never answers, so that
// nothing was saved and nothing said.
#include "mesure/Fichiers.h"

#include <QFileInfo>

#include <emscripten.h>

namespace mesure {
namespace {

// clang-format off
EM_JS(void, Telecharge, (const char* nom, const unsigned char* octets, int taille), {
    const fichier = new Blob([HEAPU8.slice(octets, octets + taille)],
                             {type: "application/octet-stream"});
    const lien = document.createElement("a");
    lien.href = URL.createObjectURL(fichier);
    lien.download = UTF8ToString(nom);
    lien.style.display = "none";
    document.body.appendChild(lien);
    lien.click();
    setTimeout(() => { URL.revokeObjectURL(lien.href); lien.remove(); }, 10000);
});
// clang-format on

} // namespace

QString EcritFichier(const QString& chemin, const QByteArray& contenu) {
    Telecharge(QFileInfo(chemin).fileName().toUtf8().constData(),
               reinterpret_cast<const unsigned char*>(contenu.constData()),
               static_cast<int>(contenu.size()));
    return {};
}

} // namespace mesure
