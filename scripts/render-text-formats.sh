#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tessaline Project
# SPDX-License-Identifier: GPL-3.0-or-later

# Draws the README's examples of the text formats with the tools themselves: the example
# answers file in docs/text-formats is exported as Mermaid, PlantUML and DOT, and mmdc (in
# Chromium), plantuml and dot render each into the PNG picture beside it. The pictures are
# committed; run this after a change to the text formats, once `make test` has built the
# program and installed the tools.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
program="$root/${BUILD:-build}/tessaline"
cd "$root/docs/text-formats"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The captions in English, whatever the session's language.
for format in mmd puml dot; do
    LANGUAGE= LC_ALL=C.UTF-8 "$program" --export "$work/library.$format" library.tessaline
done

dot -Tpng "$work/library.dot" -o library-dot.png
plantuml -tpng -pipe <"$work/library.puml" >library-plantuml.png

# Debian's Chromium, which runs without its sandbox only as root, with no traffic of its own.
args='"--disable-gpu", "--disable-background-networking", "--disable-component-update", "--disable-sync", "--no-first-run"'
if [ "$(id -u)" -eq 0 ]; then
    args="\"--no-sandbox\", $args"
fi
printf '{"executablePath": "%s", "args": [%s]}\n' "$(command -v chromium)" "$args" >"$work/puppeteer.json"
HOME="$work" "$root/tests/mermaid/node_modules/.bin/mmdc" --quiet \
    --puppeteerConfigFile "$work/puppeteer.json" --input "$work/library.mmd" \
    --output library-mermaid.png --backgroundColor white
ls -l library-*.png
