# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by scripts/web: the page is built in a Debian 13 root kept in the cache, made once
# with debootstrap from the same mirror, because Qt 6.8 LTS and an Emscripten close to the
# one it was made for are Debian 13's (Debian 12 cannot install them). This tree and the
# cache are seen inside at the same paths as outside, so that what the build writes names
# the same files on both sides.
racine_web="$cache/debian-13"

# What the root must hold: Emscripten and the host's Qt of the same version (Qt's tools
# for a cross build come from it), Linguist for the catalogues, apt-get source's tools, the
# build's tools; for the tests, Node, GoogleTest's source, Chromium with its driver and
# Selenium, tesseract, ImageMagick and openpyxl to read what the page shows and writes, and
# what the desktop witness runs on (Qt's offscreen platform, Carlito); WebKit's driver and
# Firefox ESR, the engines of iPads and of many schools' computers, with an X server for
# WebKitGTK.
paquets_racine_web=(emscripten qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-l10n-tools
                    cmake ninja-build g++ dpkg-dev ca-certificates python3 nodejs googletest
                    chromium chromium-driver python3-selenium tesseract-ocr imagemagick
                    python3-openpyxl unzip qt6-qpa-plugins fonts-crosextra-carlito
                    webkit2gtk-driver firefox-esr xvfb)

racine_web_demonte() {
    local m
    for m in "$cache" "$racine" dev/shm dev/pts dev sys proc; do
        m="$racine_web/${m#/}"
        if mountpoint -q "$m"; then umount -l "$m"; fi
    done
    return 0
}

racine_web_prete() {
    [ "$(id -u)" -eq 0 ] || { echo "scripts/web makes a Debian 13 root: run it as root" >&2; return 1; }
    if [ ! -f "$racine_web/.faite" ]; then
        racine_web_demonte
        # The cache is seen inside the root: never removed through it.
        if grep -q " $racine_web/" /proc/mounts; then
            echo "$racine_web still has something mounted in it" >&2
            return 1
        fi
        rm -rf "$racine_web"
        echo "Making a Debian 13 root for the page in $racine_web, once…" >&2
        debootstrap --variant=minbase trixie "$racine_web" http://deb.debian.org/debian >/dev/null
        rm -f "$racine_web/etc/apt/sources.list"
        printf '%s\n' "Types: deb deb-src" "URIs: http://deb.debian.org/debian" \
            "Suites: trixie trixie-updates" "Components: main" \
            "Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg" \
            >"$racine_web/etc/apt/sources.list.d/debian.sources"
        touch "$racine_web/.faite"
    fi
    trap racine_web_demonte EXIT
    racine_web_demonte
    cp /etc/resolv.conf "$racine_web/etc/resolv.conf"
    mount -t proc proc "$racine_web/proc"
    mount -t sysfs sys "$racine_web/sys"
    mount --bind /dev "$racine_web/dev"
    mount --bind /dev/pts "$racine_web/dev/pts"
    mount -t tmpfs shm "$racine_web/dev/shm"
    local d
    for d in "$racine" "$cache"; do
        mkdir -p "$racine_web/${d#/}"
        mount --bind "$d" "$racine_web/${d#/}"
    done
    dans_la_racine_web "source scripts/deps.sh; $(declare -p paquets_racine_web);
        paquets=(\"\${paquets_racine_web[@]}\"); installe_dependances >&2"
}

# dans_la_racine_web COMMAND: run in the root, in this tree, with nothing of this machine's
# environment but the cache's place.
dans_la_racine_web() {
    chroot "$racine_web" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin \
        TERM=dumb LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive VIBRA_CACHE="$cache" \
        CI="${CI:-}" bash -c "cd '$racine' && racine='$racine' && $1"
}
