# SPDX-FileCopyrightText: 2026 Tessaline Project
# SPDX-License-Identifier: GPL-3.0-or-later

# The one reverse-DNS id of the program: the launcher, the metainfo and the icon are named by
# it, and the program sets it as its desktop file name so the desktop can match its windows.
set(TESSALINE_APP_ID "io.github.tessaline.tessaline")
