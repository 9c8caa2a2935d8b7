#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tessaline Project
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a command against a private CUPS scheduler: its own configuration, socket, spool and
# logs in a temporary folder, and (unless --no-printer) one queue whose device is a file,
# set as the default. The machine's own printers and print system are never touched.
#
#   cups-sandbox.sh [--no-printer] -- command [args...]
#
# The command sees CUPS_SERVER, CUPS_SERVERROOT and HOME pointing into the sandbox, and
# TESSALINE_TEST_QUEUE and TESSALINE_TEST_PRINTOUT naming the queue and its output file,
# TESSALINE_TEST_PPD the driver the queue uses (for queues a test adds itself). A queue with
# the operation policy "login" asks for a password before it takes a job.
# Everything started here is stopped when the command ends, whatever happens.
set -uo pipefail

with_printer=1
while [ $# -gt 0 ]; do
    case "$1" in
    --no-printer) with_printer=0 ;;
    --) shift; break ;;
    *) echo "cups-sandbox: unknown option $1" >&2; exit 2 ;;
    esac
    shift
done
[ $# -gt 0 ] || { echo "cups-sandbox: no command given" >&2; exit 2; }

cupsd=$(command -v cupsd || echo /usr/sbin/cupsd)
lpadmin=$(command -v lpadmin || echo /usr/sbin/lpadmin)
[ -x "$cupsd" ] || { echo "cups-sandbox: cupsd is not installed" >&2; exit 2; }

base=$(mktemp -d "${TMPDIR:-/tmp}/tessaline-cups.XXXXXX") || exit 2
# The scheduler's filters run as an unprivileged user when the scheduler runs as root; they
# must be able to reach the sandbox.
chmod 755 "$base"
mkdir -p "$base/etc/ppd" "$base/spool/tmp" "$base/cache" "$base/state" "$base/log" \
    "$base/out" "$base/home"
chmod 755 "$base/out" "$base/etc" "$base/log"

cupsd_pid=""
watchdog_pid=""
command_pid=""
cleanup() {
    trap - EXIT INT TERM HUP
    if [ -n "$command_pid" ] && kill -0 "$command_pid" 2>/dev/null; then
        kill -TERM "$command_pid" 2>/dev/null
        wait "$command_pid" 2>/dev/null
    fi
    if [ -n "$cupsd_pid" ] && kill -0 "$cupsd_pid" 2>/dev/null; then
        kill -TERM "$cupsd_pid" 2>/dev/null
        for _ in $(seq 50); do
            kill -0 "$cupsd_pid" 2>/dev/null || break
            sleep 0.1
        done
        kill -KILL "$cupsd_pid" 2>/dev/null
        wait "$cupsd_pid" 2>/dev/null
    fi
    if [ -n "$watchdog_pid" ]; then
        kill "$watchdog_pid" 2>/dev/null
        wait "$watchdog_pid" 2>/dev/null
    fi
    rm -rf "$base"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP

if [ "$(id -u)" -eq 0 ]; then
    # cupsd run by root drops to this user for filters and backends.
    run_user=lp
    run_group=lp
    system_group=root
else
    run_user=$(id -un)
    run_group=$(id -gn)
    system_group=$run_group
fi

cat >"$base/etc/cups-files.conf" <<CONF
User $run_user
Group $run_group
SystemGroup $system_group
ServerRoot $base/etc
StateDir $base/state
CacheDir $base/cache
RequestRoot $base/spool
TempDir $base/spool/tmp
ServerBin /usr/lib/cups
DataDir /usr/share/cups
DocumentRoot /usr/share/cups/doc-root
AccessLog $base/log/access_log
ErrorLog $base/log/error_log
PageLog $base/log/page_log
FileDevice Yes
Printcap $base/state/printcap
Sandboxing Relaxed
CONF

cat >"$base/etc/cupsd.conf" <<CONF
LogLevel info
Listen $base/cups.sock
Browsing Off
BrowseLocalProtocols none
DefaultAuthType None
WebInterface No
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
<Policy login>
  <Limit Create-Job Print-Job Print-URI Validate-Job Send-Document>
    AuthType Basic
    Require user tessaline-nobody
    Order deny,allow
  </Limit>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
# A client on the local socket would otherwise be known by its process's user without a
# password, and the login policy would never ask.
echo "PeerCred Off" >>"$base/etc/cups-files.conf"

export CUPS_SERVER="$base/cups.sock"
export CUPS_SERVERROOT="$base/etc"
export HOME="$base/home"
unset PRINTER LPDEST

"$cupsd" -f -c "$base/etc/cupsd.conf" -s "$base/etc/cups-files.conf" </dev/null \
    >"$base/log/cupsd.out" 2>&1 &
cupsd_pid=$!

# Stops the scheduler even if this script is killed without a chance to clean up.
parent=$$
(
    exec </dev/null >/dev/null 2>&1
    while kill -0 "$parent" 2>/dev/null; do sleep 1; done
    [ -f "$base/command.pid" ] && kill -KILL "$(cat "$base/command.pid")" 2>/dev/null
    kill -KILL "$cupsd_pid" 2>/dev/null
    rm -rf "$base"
) &
watchdog_pid=$!

started=0
for _ in $(seq 100); do
    if ! kill -0 "$cupsd_pid" 2>/dev/null; then
        break
    fi
    if [ -S "$CUPS_SERVER" ] && lpstat -r >/dev/null 2>&1; then
        started=1
        break
    fi
    sleep 0.1
done
if [ "$started" -ne 1 ]; then
    echo "cups-sandbox: the scheduler did not start" >&2
    cat "$base/log/cupsd.out" "$base/log/error_log" >&2 2>/dev/null
    exit 2
fi

queue=TessalineTest
printout="$base/out/printout.pdf"
if [ "$with_printer" -eq 1 ]; then
    ppd=/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd
    if ! "$lpadmin" -p "$queue" -E -v "file://$printout" -P "$ppd" ||
        ! "$lpadmin" -d "$queue"; then
        echo "cups-sandbox: the test queue could not be set up" >&2
        cat "$base/log/error_log" >&2 2>/dev/null
        exit 2
    fi
    export TESSALINE_TEST_QUEUE="$queue"
    export TESSALINE_TEST_PRINTOUT="$printout"
    export TESSALINE_TEST_PPD="$ppd"
fi

# In the background, so that a signal to this script stops the command at once.
"$@" &
command_pid=$!
echo "$command_pid" >"$base/command.pid"
wait "$command_pid"
status=$?
command_pid=""
if [ "$status" -ne 0 ]; then
    echo "cups-sandbox: the scheduler's log follows" >&2
    cat "$base/log/error_log" >&2 2>/dev/null
fi
exit "$status"
