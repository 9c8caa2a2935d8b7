#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tessaline Project
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the Debian packages that Tessaline needs, and only those that are missing. Uses sudo
# when not run as root.
#
#   scripts/setup.sh            what building and running the program need (make build, make run)
#   scripts/setup.sh --test     that, and the test tooling (make test)
#   scripts/setup.sh --package  that, and what writing the Debian package needs (make package)
#   scripts/setup.sh --bench    that, and the benchmarks' tools (make bench)
#
# Options can be combined.
set -euo pipefail

# Building: the compiler, CMake, Qt with its linguist tools (the German catalogue is compiled
# into the program), the CUPS headers of the printing library and libpng's, which writes the
# diagram's PNG files.
packages=(
    build-essential cmake pkg-config
    qt6-base-dev qt6-base-dev-tools libqt6printsupport6 libgl-dev libcups2-dev qt6-svg-dev
    libpng-dev
    qt6-l10n-tools qt6-tools-dev
)
# Running: the fonts the program draws with (Liberation has no CJK glyphs: WenQuanYi Micro Hei
# draws Chinese, Japanese and Korean names), Qt's own translations, and the Wayland platform.
packages+=(
    fonts-liberation fonts-dejavu-core fonts-wqy-microhei
    qt6-translations-l10n qt6-wayland
)

# A private print scheduler, which the print tests and the print benchmark run against.
print_sandbox=(cups cups-client cups-filters cups-bsd ghostscript)

for option in "$@"; do
    case "$option" in
    --test)
        packages+=(
            clang-format
            "${print_sandbox[@]}" poppler-utils
            # The SVG checks draw the exported file with librsvg as well as with Qt.
            librsvg2-bin
            # xmllint reads every exported SVG as a strict XML parser would.
            libxml2-utils
            # The end-to-end runs: an X server of their own, input and screenshots from outside.
            xvfb xdotool xclip x11-utils x11-apps imagemagick python3
            # The install and package checks; lintian and devscripts' hardening-check judge the
            # Debian package.
            desktop-file-utils appstream shared-mime-info dpkg-dev file binutils man-db
            groff-base lintian devscripts
            # The accessibility runs and the Wayland runs.
            at-spi2-core dbus dbus-x11 python3-pyatspi gir1.2-atspi-2.0 weston
        )
        # The text formats' rendering tests: Graphviz, PlantUML, and Mermaid's command line in
        # Debian's Chromium (tests/mermaid/install.sh, which make test-setup runs next, brings
        # the command line itself with npm).
        packages+=(graphviz plantuml chromium nodejs)
        command -v npm >/dev/null 2>&1 || packages+=(npm)
        ;;
    --package)
        # CPack reads the program's library dependencies with dpkg-shlibdeps and file.
        packages+=(dpkg-dev file)
        ;;
    --bench)
        # valgrind counts the instructions of the figures that times on a shared machine blur.
        packages+=(libbenchmark-dev graphviz python3 valgrind "${print_sandbox[@]}")
        ;;
    *)
        echo "setup.sh: unknown option $option (--test, --package, --bench)" >&2
        exit 2
        ;;
    esac
done

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        # Each package once, however many layers name it.
        [[ " ${missing[*]} " == *" $p "* ]] || missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
# Other package tools on the machine may hold the lock for a while; wait for them.
apt_options=(-o DPkg::Lock::Timeout=600)
$sudo apt-get "${apt_options[@]}" update -qq
$sudo apt-get "${apt_options[@]}" install -y -qq --no-install-recommends "${missing[@]}" </dev/null
