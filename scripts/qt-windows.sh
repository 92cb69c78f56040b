# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by scripts/windows, and run inside its Debian 13 root: Qt 6.8 LTS for Windows, and
# what the program links, built once into the cache with Debian 13's MinGW-w64.
source "$racine/scripts/qt-commun.sh"
qt_windows="$cache/qt-$qt_lts-windows"
chaine_windows="$racine/packaging/windows/mingw-w64.cmake"

# Tablet events need wintab.h, which Debian's source leaves out (off for every platform).
# The compiler is in the stamp: its C runtime is linked into Qt's libraries.
qt_windows_construit() {
    local empreinte version
    version="$(qt_lts_source)" || return 1
    empreinte="$({ echo "$qt_lts"; x86_64-w64-mingw32-g++-posix --version | head -n 1;
                   printf '%s\n' "${qt_options_communes[@]}"; cat "$chaine_windows"; } |
                 sha256sum | cut -d' ' -f1)"
    qt_construit windows "$qt_windows" "$empreinte" "$version" \
        -DCMAKE_TOOLCHAIN_FILE="$chaine_windows"
}

xlsxwriter_windows="$cache/xlsxwriter-1.1.4-windows-debian-13"

xlsxwriter_windows_construit() {
    xlsxwriter_construit windows "$xlsxwriter_windows" "$chaine_windows" \
        x86_64-w64-mingw32-gcc-posix x86_64-w64-mingw32-ar
}

# Wine's own folder for this project, beside the Qt it runs with, made once. Calibri is a
# font of Windows itself; in Wine, Carlito (its metrics) stands in for it, installed as
# Windows installs a font: its file, and its name in the registry, where Qt's DirectWrite
# font database looks (a file alone is seen by GDI only, and the window fell back on a serif).
wine_prepare() {
    export WINEPREFIX="$cache/wine-debian-13" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    if [ ! -d "$WINEPREFIX/drive_c" ]; then
        echo "Preparing Wine in $WINEPREFIX…" >&2
        wineboot --init >/dev/null 2>&1
        wineserver -w
    fi
    cp -u /usr/share/fonts/truetype/crosextra/Carlito-*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
    local style
    { echo REGEDIT4
      echo '[HKEY_LOCAL_MACHINE\Software\Microsoft\Windows NT\CurrentVersion\Fonts]'
      for style in Regular Bold Italic BoldItalic; do
          echo "\"Carlito $style (TrueType)\"=\"Carlito-$style.ttf\""
      done; } >"$WINEPREFIX/drive_c/carlito.reg"
    wine regedit /S 'C:\carlito.reg' 2>/dev/null
}
