#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tessaline Project
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the Debian packages that building, running and testing Tessaline need, and only
# those that are missing. Uses sudo when not run as root.
set -euo pipefail

packages=(
    build-essential cmake pkg-config clang-format
    qt6-base-dev qt6-base-dev-tools libqt6printsupport6 libgl-dev libcups2-dev qt6-svg-dev
    # Liberation has no CJK glyphs: WenQuanYi Micro Hei draws Chinese, Japanese and Korean names.
    fonts-liberation fonts-dejavu-core fonts-wqy-microhei
    cups cups-client cups-filters cups-bsd ghostscript poppler-utils
    xvfb xdotool xclip x11-utils x11-apps imagemagick python3
    desktop-file-utils appstream shared-mime-info dpkg-dev file binutils man-db groff-base
    # lintian and devscripts' hardening-check judge the Debian package.
    lintian devscripts
    at-spi2-core dbus dbus-x11 python3 python3-pyatspi gir1.2-atspi-2.0
    qt6-l10n-tools qt6-tools-dev qt6-translations-l10n weston qt6-wayland
)
# The text export's tests draw with the real tools: Graphviz, PlantUML, and Mermaid's command
# line (installed from tests/mermaid below) in Debian's Chromium.
text_format_tools=(graphviz plantuml chromium nodejs)
command -v npm >/dev/null 2>&1 || text_format_tools+=(npm)
packages+=("${text_format_tools[@]}")
if [ "${1:-}" = "--bench" ]; then
    packages+=(libbenchmark-dev graphviz python3)
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
if [ ${#missing[@]} -gt 0 ]; then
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
fi

# Mermaid's command line for the text export's tests, at the versions that tests/mermaid's lock
# file pins, into tests/mermaid/node_modules. Its browser is Debian's Chromium: Puppeteer is
# told to fetch none, and no package's install script runs.
mermaid_dir="$(cd "$(dirname "$0")/../tests/mermaid" && pwd)"
if ! cmp -s "$mermaid_dir/package-lock.json" "$mermaid_dir/node_modules/.installed-lock.json"; then
    echo "Installing Mermaid's command line for the tests"
    PUPPETEER_SKIP_DOWNLOAD=1 PUPPETEER_SKIP_CHROME_DOWNLOAD=1 \
        PUPPETEER_SKIP_CHROME_HEADLESS_SHELL_DOWNLOAD=1 \
        npm ci --prefix "$mermaid_dir" --ignore-scripts --no-audit --no-fund --loglevel=error </dev/null
    cp "$mermaid_dir/package-lock.json" "$mermaid_dir/node_modules/.installed-lock.json"
fi
