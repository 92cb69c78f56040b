# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by scripts/deps.sh: what every build makes from Debian's own source packages, of
# Debian 12's versions whatever the release it runs on, into a cache outside the work tree
# (VIBRA_CACHE, by default ~/.cache/vibraligne).
cache="${VIBRA_CACHE:-$HOME/.cache/vibraligne}"

# sources_debian PACKAGE VERSION: apt-get source can fetch that version, Debian 12's sources
# added to apt's list if it could not (on Debian 13 as on 12: a source is only read).
sources_debian() {
    apt-cache showsrc "$1" 2>/dev/null | grep -q "^Version: $2$" && return 0
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    printf '%s\n' "Types: deb-src" "URIs: http://deb.debian.org/debian" "Suites: bookworm" \
        "Components: main" "Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg" |
        $sudo tee /etc/apt/sources.list.d/vibraligne-sources.sources >/dev/null
    $sudo apt-get update -q
}

# libxlsxwriter, static, in every build: Debian 12 and 13 ship it under two sonames
# (libxlsxwriter4, libxlsxwriter8), so a program linked to the shared one installs on one
# release only, and 13's asks for minizip besides. Windows and the page build the zlib it
# compresses with too (Debian's emcc cannot fetch its own "ports" of either); Linux uses
# the system's, which both releases ship as zlib1g.
xlsxwriter_versions=("libxlsxwriter=1.1.4-2" "zlib=1:1.2.13.dfsg-1")

# xlsxwriter_construit NAME PREFIX TOOLCHAIN CC AR: built into PREFIX, unless its stamp is
# already this build's; an empty TOOLCHAIN builds for this machine.
xlsxwriter_construit() {
    local nom="$1" prefixe="$2" chaine="$3" cc="$4" ar="$5"
    local empreinte
    empreinte="$({ printf '%s\n' "${xlsxwriter_versions[@]}"; [ -z "$chaine" ] || cat "$chaine"
                   "$cc" --version; } | sha256sum | cut -d' ' -f1)"
    [ "$(cat "$prefixe/.empreinte" 2>/dev/null)" = "$empreinte" ] && return 0
    echo "Building libxlsxwriter for $nom into $prefixe, once…" >&2
    sources_debian libxlsxwriter "${xlsxwriter_versions[0]#*=}"
    local travail="$cache/xlsxwriter-construction-$nom"
    rm -rf "$travail" "$prefixe"
    mkdir -p "$travail" "$prefixe"/{include,lib,licences}
    local versions=("${xlsxwriter_versions[@]}") options=(-DCMAKE_POSITION_INDEPENDENT_CODE=ON)
    [ -z "$chaine" ] && versions=("${xlsxwriter_versions[0]}")
    (cd "$travail" && apt-get source -q "${versions[@]}" >/dev/null)
    local xlsx
    xlsx="$(find "$travail" -maxdepth 1 -type d -name 'libxlsxwriter-*' | head -n 1)"
    # "1.0" after REQUIRED names a component of zlib, which CMake 3.31 (Debian 13's) refuses
    # where 3.25 let it pass: the version it means, put where a version goes.
    sed -i 's/find_package(ZLIB REQUIRED "1.0")/find_package(ZLIB 1.0 REQUIRED)/' "$xlsx/CMakeLists.txt"
    if [ -n "$chaine" ]; then
        local zlib
        zlib="$(find "$travail" -maxdepth 1 -type d -name 'zlib-*' | head -n 1)"
        # Debian's source leaves out zlib's makefiles for other systems: its library is its
        # C files.
        (cd "$zlib" && for c in adler32 compress crc32 deflate gzclose gzlib gzread gzwrite \
                                infback inffast inflate inftrees trees uncompr zutil; do
             "$cc" -O2 -c "$c.c" -o "$c.o"
         done && "$ar" rcs libz.a ./*.o) >&2
        cp "$zlib"/zlib.h "$zlib"/zconf.h "$prefixe/include/"
        cp "$zlib/libz.a" "$prefixe/lib/"
        cp "$zlib/debian/copyright" "$prefixe/licences/copyright-zlib"
        options=(-DCMAKE_TOOLCHAIN_FILE="$chaine" -DZLIB_INCLUDE_DIR="$prefixe/include"
                 -DZLIB_LIBRARY="$prefixe/lib/libz.a")
    fi
    cmake -S "$xlsx" -B "$travail/xlsx" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DBUILD_SHARED_LIBS=OFF -DBUILD_TESTS=OFF -DBUILD_EXAMPLES=OFF \
        -DCMAKE_INSTALL_PREFIX="$prefixe" "${options[@]}" >&2
    cmake --build "$travail/xlsx" >&2
    cmake --install "$travail/xlsx" >/dev/null
    cp "$xlsx/debian/copyright" "$prefixe/licences/copyright-libxlsxwriter"
    echo "$empreinte" >"$prefixe/.empreinte"
    rm -rf "$travail"
}

xlsxwriter_hote="$cache/xlsxwriter-1.1.4-linux"

xlsxwriter_hote_construit() {
    xlsxwriter_construit linux "$xlsxwriter_hote" "" cc ar
}
