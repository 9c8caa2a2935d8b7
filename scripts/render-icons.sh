#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tessaline Project
# SPDX-License-Identifier: GPL-3.0-or-later

# Renders the program's icon from its square SVG into the PNG sizes the icon theme installs.
# The PNGs are committed, so a build needs no SVG renderer; run this after editing the SVG.
set -euo pipefail
cd "$(dirname "$0")/../data/icons"

id=io.github.tessaline.tessaline
for size in 48 128 256; do
    mkdir -p "${size}x${size}"
    out="${size}x${size}/${id}.png"
    # Each size is rendered from the vector, never scaled from another bitmap, so it stays sharp.
    if command -v rsvg-convert >/dev/null; then
        rsvg-convert --width "$size" --height "$size" "${id}.svg" --output "$out"
    else
        convert -background none -density 384 "${id}.svg" -resize "${size}x${size}" -strip "$out"
    fi
    echo "$out"
done
