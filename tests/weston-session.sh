#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tessaline Project
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a command on a private Wayland desktop: Weston on its headless backend, with its own
# runtime folder and socket, so no display and no session of the machine is needed or touched.
# It draws with its software renderer, so that screenshots hold what is on its screen.
#
#   weston-session.sh [--debug] -- command [args...]
#
# The command sees WAYLAND_DISPLAY, XDG_RUNTIME_DIR and QT_QPA_PLATFORM=wayland and no X
# display. --debug starts Weston with its debugging protocols, which weston-screenshooter
# needs. Weston and everything it started are stopped when the command ends, whatever happens.
set -uo pipefail

debug=()
while [ $# -gt 0 ]; do
    case "$1" in
    --debug) debug=(--debug) ;;
    --) shift; break ;;
    *) echo "weston-session: unknown option $1" >&2; exit 2 ;;
    esac
    shift
done
[ $# -gt 0 ] || { echo "weston-session: no command given" >&2; exit 2; }
command -v weston >/dev/null || { echo "weston-session: weston is not installed" >&2; exit 2; }

base=$(mktemp -d "${TMPDIR:-/tmp}/tessaline-weston.XXXXXX") || exit 2
chmod 700 "$base"
socket="wayland-tessaline"
weston_pid=""
command_pid=""
cleanup() {
    trap - EXIT INT TERM HUP
    # A command stopped from outside (a test timeout) gets the signal too, so that it can stop
    # what it started itself.
    if [ -n "$command_pid" ] && kill -0 "$command_pid" 2>/dev/null; then
        kill -TERM "$command_pid" 2>/dev/null
        for _ in $(seq 50); do
            kill -0 "$command_pid" 2>/dev/null || break
            sleep 0.1
        done
    fi
    if [ -n "$weston_pid" ]; then
        # Weston ends the clients it started (its shell, its keyboard) as it goes.
        kill -TERM "$weston_pid" 2>/dev/null
        for _ in $(seq 50); do
            kill -0 "$weston_pid" 2>/dev/null || break
            sleep 0.1
        done
        kill -KILL "$weston_pid" 2>/dev/null
        wait "$weston_pid" 2>/dev/null
    fi
    if [ -n "${TESSALINE_WESTON_LOG:-}" ] && [ -f "$base/weston.log" ]; then
        cp "$base/weston.log" "$TESSALINE_WESTON_LOG"
    fi
    rm -rf "$base"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

env -u DISPLAY XDG_RUNTIME_DIR="$base" weston --backend=headless-backend.so --use-pixman --no-config \
    --socket="$socket" --idle-time=0 --width=1280 --height=1024 "${debug[@]}" \
    --log="$base/weston.log" </dev/null >/dev/null 2>&1 &
weston_pid=$!
for _ in $(seq 200); do
    [ -S "$base/$socket" ] && break
    kill -0 "$weston_pid" 2>/dev/null || { echo "weston-session: weston did not start" >&2
        cat "$base/weston.log" >&2; exit 2; }
    sleep 0.1
done
[ -S "$base/$socket" ] || { echo "weston-session: no Wayland socket" >&2; exit 2; }

# What the program keeps (its recovery files among them) stays in the session's own folder.
env -u DISPLAY XDG_RUNTIME_DIR="$base" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland \
    XDG_STATE_HOME="$base/state" XDG_CONFIG_HOME="$base/config" XDG_DATA_HOME="$base/data" \
    XDG_CACHE_HOME="$base/cache" "$@" &
command_pid=$!
wait "$command_pid"
status=$?
command_pid=""
exit "$status"
