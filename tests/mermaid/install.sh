#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tessaline Project
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs Mermaid's command line for the text formats' rendering tests into
# tests/mermaid/node_modules, at the versions this folder's lock file pins, unless that lock
# is what is installed already. Its browser is Debian's Chromium (scripts/setup.sh --test):
# Puppeteer is told to fetch none, and no package's install script runs.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
stamp="$here/node_modules/.installed-lock.json"
cmp -s "$here/package-lock.json" "$stamp" && exit 0

echo "Installing Mermaid's command line for the tests"
PUPPETEER_SKIP_DOWNLOAD=1 PUPPETEER_SKIP_CHROME_DOWNLOAD=1 \
    PUPPETEER_SKIP_CHROME_HEADLESS_SHELL_DOWNLOAD=1 \
    npm ci --prefix "$here" --ignore-scripts --no-audit --no-fund --loglevel=error </dev/null
cp "$here/package-lock.json" "$stamp"
