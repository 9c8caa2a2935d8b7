# SPDX-FileCopyrightText: 2026 Tessaline Project
# SPDX-License-Identifier: GPL-3.0-or-later

"""A private desktop for reading the program through the accessibility bus.

Starts an X server (Xvfb), a session bus and the AT-SPI bus launcher, each as its own process
group, then the program with Qt's accessibility bridge on. Everything started here is stopped
when the session ends, whatever happened: this process adopts every orphan of its children
(it is a child subreaper), so nothing that the daemons spawn escapes.
"""

import ctypes
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

PR_SET_CHILD_SUBREAPER = 36
# How long a step may take on a slow, loaded machine before the harness gives up on it.
PATIENCE_SECONDS = 30.0
POLL_SECONDS = 0.05


class HarnessError(RuntimeError):
    pass


def wait_until(what, predicate, patience=PATIENCE_SECONDS):
    """Polls predicate until it returns something true; fails naming what it waited for."""
    deadline = time.monotonic() + patience
    while True:
        result = predicate()
        if result:
            return result
        if time.monotonic() > deadline:
            raise HarnessError("gave up waiting for " + what)
        time.sleep(POLL_SECONDS)


class AccessibilitySession:
    def __init__(self, program):
        self.program = program
        self.processes = []
        self.tmp = None
        self.env = None
        self.app_process = None

    def _start(self, args, **kwargs):
        process = subprocess.Popen(args, env=self.env, start_new_session=True, **kwargs)
        self.processes.append(process)
        return process

    def __enter__(self):
        libc = ctypes.CDLL(None, use_errno=True)
        libc.prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)
        try:
            self._start_desktop()
        except BaseException:
            self.__exit__(*sys.exc_info())
            raise
        return self

    def _start_desktop(self):
        for tool in ("Xvfb", "dbus-daemon", "xdotool"):
            if shutil.which(tool) is None:
                raise HarnessError(tool + " is missing (scripts/setup.sh installs it)")
        self.tmp = tempfile.mkdtemp(prefix="tessaline-atspi-")
        self.env = {
            key: value
            for key, value in os.environ.items()
            if not key.startswith(("QT_", "DBUS_", "AT_SPI", "XDG_", "DISPLAY", "WAYLAND"))
        }
        self.env["XDG_RUNTIME_DIR"] = self.tmp
        self.env["HOME"] = self.tmp
        os.chmod(self.tmp, 0o700)

        read_end, write_end = os.pipe()
        self._start(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24",
             "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_end,), stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as display:
            number = display.readline().strip()
        if not number:
            raise HarnessError("Xvfb did not start")
        self.env["DISPLAY"] = ":" + number

        self._start_buses()

        # The reading side (pyatspi) connects through this process's own environment.
        for key in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR"):
            os.environ[key] = self.env[key]

    def _start_buses(self):
        """A session bus of our own and the accessibility bus on it, for the program and the
        reading side alike."""
        bus = self._start(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                          stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        address = bus.stdout.readline().decode().strip()
        if not address:
            raise HarnessError("the session bus did not start")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address
        self._start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately", "--a11y=1"],
                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_until("the accessibility bus", self._accessibility_bus_address)

    def _accessibility_bus_address(self):
        reply = subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
             "org.a11y.Bus.GetAddress"],
            env=self.env, capture_output=True, text=True)
        return reply.returncode == 0 and "unix:" in reply.stdout

    def start_program(self):
        env = dict(self.env)
        env.update({
            "QT_QPA_PLATFORM": "xcb",
            "QT_ACCESSIBILITY": "1",
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
        })
        self.app_process = subprocess.Popen([self.program], env=env, start_new_session=True)
        self.processes.append(self.app_process)
        return self.app_process

    def xdotool(self, *args):
        subprocess.run(["xdotool", *args], env=self.env, check=True)

    def __exit__(self, *exc):
        for process in reversed(self.processes):
            _signal_group(process.pid, signal.SIGTERM)
        for process in reversed(self.processes):
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                _signal_group(process.pid, signal.SIGKILL)
                process.wait()
        _stop_adopted_orphans()
        if self.tmp:
            shutil.rmtree(self.tmp, ignore_errors=True)
        return False


def _signal_group(pid, sig):
    try:
        os.killpg(pid, sig)
    except ProcessLookupError:
        pass


def _children_of_this_process():
    me = str(os.getpid())
    children = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open("/proc/%s/stat" % entry) as stat:
                fields = stat.read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        if fields[1] == me:
            children.append(int(entry))
    return children


def _stop_adopted_orphans():
    """Stops and reaps what the daemons left behind; as subreaper they are our children now."""
    for attempt in range(2):
        for pid in _children_of_this_process():
            try:
                os.kill(pid, signal.SIGTERM if attempt == 0 else signal.SIGKILL)
            except ProcessLookupError:
                pass
        deadline = time.monotonic() + 5
        while time.monotonic() < deadline:
            try:
                pid, _ = os.waitpid(-1, os.WNOHANG)
            except ChildProcessError:
                return
            if pid == 0:
                time.sleep(POLL_SECONDS)
