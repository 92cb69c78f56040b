# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that build Qt for another platform (Windows, the web), in their
# Debian 13 root: Qt 6.8 LTS comes from Debian 13's own source package qt6-base, built once
# as static libraries into the cache, and reused as long as the cache's stamp names the
# same version and the same configuration.
qt_lts=6.8.2

# Debian 13 mends its Qt 6.8.2 now and then (+deb13uN): the one its mirror has is built,
# and kept as long as the upstream version and the options are the same.
qt_lts_source() {
    apt-cache showsrc qt6-base | sed -n 's/^Version: //p' | grep "^$qt_lts+" | head -n 1 | grep . ||
        { echo "no source of qt6-base $qt_lts in Debian 13" >&2; return 1; }
}

# What this program does not use stays out, on every platform, so that a fresh machine
# builds Qt twice within CI's time: no module but Core, Gui, Widgets, Test and what they
# need, and none of the widgets, dialogs, formats or writers the program never makes.
# The third-party code Qt bundles is used, not the host's.
qt_options_communes=(
    -DBUILD_SHARED_LIBS=OFF -DCMAKE_BUILD_TYPE=Release
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF
    -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_tabletevent=OFF
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_png=OFF
    -DFEATURE_system_jpeg=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF
    -DFEATURE_system_doubleconversion=OFF -DINPUT_openssl=no
    -DFEATURE_graphicsview=OFF -DFEATURE_mdiarea=OFF -DFEATURE_dockwidget=OFF
    -DFEATURE_calendarwidget=OFF -DFEATURE_datetimeedit=OFF -DFEATURE_colordialog=OFF
    -DFEATURE_fontdialog=OFF -DFEATURE_fontcombobox=OFF -DFEATURE_wizard=OFF
    -DFEATURE_progressdialog=OFF -DFEATURE_inputdialog=OFF -DFEATURE_errormessage=OFF
    -DFEATURE_splashscreen=OFF -DFEATURE_lcdnumber=OFF -DFEATURE_dial=OFF
    -DFEATURE_keysequenceedit=OFF -DFEATURE_undoview=OFF -DFEATURE_undogroup=OFF
    -DFEATURE_undostack=OFF -DFEATURE_undocommand=OFF -DFEATURE_syntaxhighlighter=OFF
    -DFEATURE_datawidgetmapper=OFF -DFEATURE_columnview=OFF -DFEATURE_tablewidget=OFF
    -DFEATURE_toolbox=OFF -DFEATURE_commandlinkbutton=OFF -DFEATURE_style_windowsvista=OFF
    -DFEATURE_vulkan=OFF -DFEATURE_gif=OFF -DFEATURE_ico=OFF -DFEATURE_jpeg=OFF
    -DFEATURE_movie=OFF -DFEATURE_pdf=OFF -DFEATURE_textodfwriter=OFF
    -DFEATURE_textmarkdownreader=OFF -DFEATURE_textmarkdownwriter=OFF
    -DFEATURE_systemtrayicon=OFF -DFEATURE_sessionmanager=OFF
    -DFEATURE_imageformat_ppm=OFF -DFEATURE_imageformat_xbm=OFF
)

# What the program needs: a configuration that lost one of these (a feature turned off
# takes those that depend on it silently with it) stops before an hour of building.
qt_fonctions_requises=(filedialog messagebox textbrowser menu contextmenu dialogbuttonbox
                       scrollbar radiobutton toolbutton label shortcut accessibility
                       style_fusion style_stylesheet tooltip png)

# qt_construit NAME PREFIX STAMP VERSION [cmake options...]: Qt built from Debian's source
# package qt6-base of that VERSION, with the patches listed in qt_correctifs applied, into
# PREFIX, unless PREFIX's stamp is STAMP already (the stamp must cover the patches). An
# interrupted build (the session stopped, the machine went down) resumes in its own folder
# of the cache where it stopped, as long as the stamp is the same.
qt_correctifs=()
qt_construit() {
    local nom="$1" prefixe="$2" empreinte="$3" version="$4"
    shift 4
    [ "$(cat "$prefixe/.empreinte" 2>/dev/null)" = "$empreinte" ] && return 0
    local travail="$cache/qt-construction-$nom"
    if [ "$(cat "$travail/.empreinte" 2>/dev/null)" != "$empreinte" ]; then
        rm -rf "$travail"
        mkdir -p "$travail"
        sources_debian qt6-base "$version"
        (cd "$travail" && apt-get source -q "qt6-base=$version" >/dev/null)
        local correctif
        for correctif in "${qt_correctifs[@]}"; do
            patch -d "$(find "$travail" -maxdepth 1 -type d -name 'qt6-base-*')" -p1 --batch \
                --quiet <"$correctif"
        done
        echo "$empreinte" >"$travail/.empreinte"
    fi
    local source
    source="$(find "$travail" -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)"
    if [ ! -f "$travail/construction/build.ninja" ]; then
        echo "Configuring Qt for $nom…" >&2
        cmake -S "$source" -B "$travail/construction" -G Ninja \
            -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
            -DCMAKE_INSTALL_PREFIX="$prefixe" "${qt_options_communes[@]}" "$@" >&2
    fi
    # A feature's name misspelt is ignored by Qt's configure: each one asked off must be.
    local f cache_cmake="$travail/construction/CMakeCache.txt"
    for f in "${qt_fonctions_requises[@]}"; do
        grep -q "^QT_FEATURE_$f:INTERNAL=ON" "$cache_cmake" || {
            echo "Qt for $nom was configured without the feature $f, which the program needs" >&2
            return 1
        }
    done
    for f in $(printf '%s\n' "${qt_options_communes[@]}" "$@" | sed -n 's/^-DFEATURE_\(.*\)=OFF$/\1/p'); do
        grep -q "^QT_FEATURE_$f:INTERNAL=OFF" "$cache_cmake" || {
            echo "Qt for $nom: the feature $f, asked off, is not (misspelt?)" >&2
            return 1
        }
    done
    echo "Building Qt for $nom ([done/all] objects)…" >&2
    cmake --build "$travail/construction" >&2
    rm -rf "$prefixe"
    cmake --install "$travail/construction" >/dev/null
    # What the program's notices cite: Debian's copyright file of the source package and
    # the licence texts it names.
    mkdir -p "$prefixe/licences"
    cp -r "$source/LICENSES" "$prefixe/licences/"
    cp "$source/debian/copyright" "$prefixe/licences/copyright"
    echo "$version" >"$prefixe/.source-debian"
    echo "$empreinte" >"$prefixe/.empreinte"
    rm -rf "$travail"
}

# Qt's own catalogues for the program's languages, which Windows and a page do not have: compiled
# on this machine from Debian 12's source package qt6-translations (the Linux build's Qt),
# to be built in; the dialogs the program uses say the same in 6.8.
qt_traductions="$cache/qt-6.4.2-traductions"
qt_traductions_version="6.4.2-1"

# The interface's languages' codes, from i18n/langues.
langues() { grep -v '^#' "$racine/i18n/langues" | tr ' ' '\n' | cut -c1-2 | grep .; }

qt_traductions_construit() {
    [ "$(cat "$qt_traductions/.version" 2>/dev/null)" = "$qt_traductions_version" ] && return 0
    sources_debian qt6-translations "$qt_traductions_version"
    local travail="$cache/qt-traductions-construction"
    rm -rf "$travail" "$qt_traductions"
    mkdir -p "$travail" "$qt_traductions"
    local source
    if (cd "$travail" && apt-get source -q "qt6-translations=$qt_traductions_version" >/dev/null 2>&1); then
        source="$(find "$travail" -maxdepth 1 -type d -name 'qt6-translations-*' | head -n 1)"
        for langue in $(langues); do
            /usr/lib/qt6/bin/lrelease -silent "$source/translations/qtbase_$langue.ts" \
                -qm "$qt_traductions/qtbase_$langue.qm"
        done
        cp "$source/debian/copyright" "$qt_traductions/copyright"
    else
        # A mirror without the source (it happens): the catalogues Debian compiled from
        # that same source, in its package qt6-translations-l10n of the same version.
        echo "apt-get source qt6-translations failed: using Debian's compiled catalogues" >&2
        dpkg-query -W -f='${Version}' qt6-translations-l10n | grep -qx "$qt_traductions_version"
        for langue in $(langues); do
            cp "/usr/share/qt6/translations/qtbase_$langue.qm" "$qt_traductions/"
        done
        cp /usr/share/doc/qt6-translations-l10n/copyright "$qt_traductions/copyright"
    fi
    echo "$qt_traductions_version" >"$qt_traductions/.version"
    rm -rf "$travail"
}
