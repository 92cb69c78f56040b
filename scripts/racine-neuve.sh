# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that try the project on a fresh machine: a minimal Debian root
# made with debootstrap from the same mirror, with what a program run inside needs mounted,
# unmounted when the script ends.
[ "$(id -u)" -eq 0 ] || { echo "run as root (debootstrap and chroot)" >&2; exit 2; }
command -v debootstrap >/dev/null ||
    { apt-get update -q && DEBIAN_FRONTEND=noninteractive apt-get install -y -q debootstrap; }

demonte() {
    for m in dev/shm dev/pts dev sys proc; do
        mountpoint -q "$neuve/$m" && umount -l "$neuve/$m"
    done
    return 0
}

# racine_neuve RELEASE FOLDER: a fresh root of that release (bookworm, trixie) in FOLDER,
# made anew; later calls of dedans run in it.
racine_neuve() {
    neuve="$2"
    trap demonte EXIT
    demonte
    rm -rf "$neuve"
    echo "== debootstrap --variant=minbase $1 $neuve"
    debootstrap --variant=minbase "$1" "$neuve" http://deb.debian.org/debian >/dev/null
    cp /etc/resolv.conf "$neuve/etc/resolv.conf"
    mount -t proc proc "$neuve/proc"
    mount -t sysfs sys "$neuve/sys"
    mount --bind /dev "$neuve/dev"
    mount --bind /dev/pts "$neuve/dev/pts"
    mount -t tmpfs shm "$neuve/dev/shm"
}

# dedans COMMAND: run as root in the root, from /root, with nothing of this machine's
# environment.
dedans() {
    chroot "$neuve" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin \
        TERM=dumb LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive bash -c "cd /root && $1"
}

paquets_dans_la_racine() { chroot "$neuve" dpkg-query -W -f='.\n' | wc -l; }
