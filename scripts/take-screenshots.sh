#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tessaline Project
# SPDX-License-Identifier: GPL-3.0-or-later

# Takes the software-centre screenshots of the built program on a private X server, as the
# end-to-end runs do, and stores them in data/screenshots, where the metainfo points. Run it
# after a change of the design, then update the sizes in the metainfo if they changed.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
python3 tests/e2e/scenarios.py "$build/tessaline" screenshots data/screenshots
