#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tessaline Project
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a command in a mount namespace of its own, where it may mount small file systems (a full
# disk) that no other process sees and that end with it, whatever happens to the command.
#
#   private-mounts.sh -- command [args...]
#
# The command sees TESSALINE_PRIVATE_MOUNTS, a folder in which it may mount tmpfs; where no
# namespace can be made or nothing may be mounted in it, it sees TESSALINE_PRIVATE_MOUNTS_MISSING
# saying why instead, and the suite skips what needs a mount with that reason.
set -uo pipefail

[ "${1:-}" = "--" ] && shift
[ $# -gt 0 ] || { echo "private-mounts: no command given" >&2; exit 2; }

if [ "${TESSALINE_INSIDE_PRIVATE_MOUNTS:-}" != 1 ]; then
    export TESSALINE_INSIDE_PRIVATE_MOUNTS=1
    # The superuser's own namespace, else one of an unprivileged user's namespace.
    for how in "" "--user --map-root-user"; do
        # shellcheck disable=SC2086
        if why=$(unshare $how --mount --propagation private true 2>&1); then
            # shellcheck disable=SC2086
            exec unshare $how --mount --propagation private -- bash "$0" -- "$@"
        fi
    done
    unset TESSALINE_INSIDE_PRIVATE_MOUNTS
    export TESSALINE_PRIVATE_MOUNTS_MISSING="no mount namespace could be made (${why:-unshare failed})"
    exec "$@"
fi

folder=$(mktemp -d "${TMPDIR:-/tmp}/tessaline-mounts.XXXXXX") || exit 2
if why=$(mount -t tmpfs -o size=64k tmpfs "$folder" 2>&1) && umount "$folder"; then
    export TESSALINE_PRIVATE_MOUNTS="$folder"
else
    export TESSALINE_PRIVATE_MOUNTS_MISSING="no tmpfs may be mounted here ($why)"
fi
"$@"
status=$?
# The mounts end with the namespace; the folder they stood in is the machine's.
umount -R "$folder" 2>/dev/null
rm -rf "$folder"
exit "$status"
