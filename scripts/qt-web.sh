# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by scripts/web, and run inside its Debian 13 root: Qt 6.8 LTS for WebAssembly, and
# what the program links, built once into the cache with Debian 13's Emscripten.
source "$racine/scripts/qt-commun.sh"
qt_web="$cache/qt-$qt_lts-web"
emscripten_cmake=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake

# Qt checks Emscripten's version through an emsdk's layout: a folder whose .emscripten
# names EMSCRIPTEN_ROOT below it and whose emcc answers there. Debian's emcc stands in, and
# uses Debian's own prebuilt system libraries: its cache is left where Debian put it.
emsdk_prepare() {
    export EMSDK="$cache/emsdk-debian-13"
    mkdir -p "$EMSDK"
    echo "EMSCRIPTEN_ROOT = emsdk_path + '/emscripten'" >"$EMSDK/.emscripten"
    ln -sfn /usr/share/emscripten "$EMSDK/emscripten"
    export EMCC_SKIP_SANITY_CHECK=1
}

# No threads, so that the page needs no cross-origin isolation headers from its server.
qt_web_options=(-DFEATURE_thread=OFF)
# Qt 6.8 puts a window's whole image on its canvas at every frame, however little changed:
# the page's string, the only thing that moves, then cost the browser the whole window. And
# it paints an opaque window as a translucent one, each pixel through its slowest path.
qt_correctifs=("$racine/scripts/qt-web-canevas.patch")

qt_web_construit() {
    emsdk_prepare
    local empreinte version
    version="$(qt_lts_source)" || return 1
    empreinte="$({ echo "$qt_lts"; emcc --version | head -n 1;
                   printf '%s\n' "${qt_options_communes[@]}" "${qt_web_options[@]}";
                   cat "${qt_correctifs[@]}"; } |
                 sha256sum | cut -d' ' -f1)"
    qt_construit web "$qt_web" "$empreinte" "$version" \
        -DCMAKE_TOOLCHAIN_FILE="$emscripten_cmake" "${qt_web_options[@]}"
}

xlsxwriter_web="$cache/xlsxwriter-1.1.4-web-debian-13"

xlsxwriter_web_construit() {
    emsdk_prepare
    xlsxwriter_construit web "$xlsxwriter_web" "$emscripten_cmake" emcc emar
}
