# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by scripts/web and scripts/windows: the page and the Windows program are built on
# Qt 6.8 LTS, whose cross builds need the host's Qt tools of the same version, and the page
# with an Emscripten close to the one Qt was made for: those are Debian 13's (Debian 12
# cannot install them). Both are built in a Debian 13 root kept in the cache, made once with
# debootstrap from the same mirror. This tree and the cache are seen inside at the same
# paths as outside, so that what the build writes names the same files on both sides.
debian13="$cache/debian-13"

# What the root must hold: the host's Qt of the Qt built there (its tools for a cross build),
# Linguist for the catalogues, apt-get source's tools, the build's tools, GoogleTest's
# source; for the page, Emscripten, and for its tests Node, Chromium with its driver and
# Selenium, tesseract, ImageMagick and openpyxl to read what the page shows and writes, and
# what the desktop witness runs on (Qt's offscreen platform, Carlito); WebKit's driver and
# Firefox ESR, the engines of iPads and of many schools' computers, with an X server for
# WebKitGTK. For Windows, the MinGW-w64 cross compiler (POSIX threads), Wine to run what
# was built, NSIS for the installer, and openbox and xdotool to use the real window.
paquets_debian13=(emscripten qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-l10n-tools
                  cmake ninja-build g++ dpkg-dev ca-certificates python3 nodejs googletest
                  chromium chromium-driver python3-selenium tesseract-ocr imagemagick
                  python3-openpyxl unzip qt6-qpa-plugins fonts-crosextra-carlito
                  webkit2gtk-driver firefox-esr xvfb
                  g++-mingw-w64-x86-64-posix wine wine64 nsis openbox xdotool)

debian13_demonte() {
    local m
    for m in "$cache" "$racine" dev/shm dev/pts dev sys proc; do
        m="$debian13/${m#/}"
        if mountpoint -q "$m"; then umount -l "$m"; fi
    done
    return 0
}

debian13_prete() {
    [ "$(id -u)" -eq 0 ] || { echo "the build makes a Debian 13 root: run it as root" >&2; return 1; }
    if [ ! -f "$debian13/.faite" ]; then
        debian13_demonte
        # The cache is seen inside the root: never removed through it.
        if grep -q " $debian13/" /proc/mounts; then
            echo "$debian13 still has something mounted in it" >&2
            return 1
        fi
        rm -rf "$debian13"
        echo "Making a Debian 13 root in $debian13, once…" >&2
        debootstrap --variant=minbase trixie "$debian13" http://deb.debian.org/debian >/dev/null
        rm -f "$debian13/etc/apt/sources.list"
        printf '%s\n' "Types: deb deb-src" "URIs: http://deb.debian.org/debian" \
            "Suites: trixie trixie-updates" "Components: main" \
            "Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg" \
            >"$debian13/etc/apt/sources.list.d/debian.sources"
        touch "$debian13/.faite"
    fi
    trap debian13_demonte EXIT
    debian13_demonte
    cp /etc/resolv.conf "$debian13/etc/resolv.conf"
    mount -t proc proc "$debian13/proc"
    mount -t sysfs sys "$debian13/sys"
    mount --bind /dev "$debian13/dev"
    mount --bind /dev/pts "$debian13/dev/pts"
    mount -t tmpfs shm "$debian13/dev/shm"
    local d
    for d in "$racine" "$cache"; do
        mkdir -p "$debian13/${d#/}"
        mount --bind "$d" "$debian13/${d#/}"
    done
    dans_debian13 "source scripts/deps.sh; $(declare -p paquets_debian13);
        paquets=(\"\${paquets_debian13[@]}\"); installe_dependances >&2"
}

# dans_debian13 COMMAND: run in the root, in this tree, with nothing of this machine's
# environment but the cache's place.
dans_debian13() {
    chroot "$debian13" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin \
        TERM=dumb LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive VIBRA_CACHE="$cache" \
        CI="${CI:-}" bash -c "cd '$racine' && racine='$racine' && $1"
}
