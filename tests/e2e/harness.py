# SPDX-FileCopyrightText: 2026 Tessaline Project
# SPDX-License-Identifier: GPL-3.0-or-later

"""Drives the built program on a private X server, from outside only.

A Session starts Xvfb on a display number that the server picks itself, starts the program on
Qt's xcb platform there, and offers what a user has: real key presses and typing through the
XTEST extension (xdotool), clicks at positions computed from the design geometry, and
screenshots of the whole screen (xwd). Every process it starts is stopped when the session
ends, whatever happened, and the session fails when the X server leaves its display lock or
socket behind.

There is no window manager. Keyboard focus goes where the program puts it (Qt sets the X input
focus itself when it activates a window), so the harness waits until the window the user would
type into holds it, and that wait is itself a check of the program. The one thing a window
manager would do that Qt does not is give the keys back to a dialog's owner when the dialog
closes; `dialog_closed` does that in its place, and only when the X server has left the focus
on the root window.
"""

import atexit
import ctypes
import os
import re
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
import zlib

import design

TOOLS = ("Xvfb", "xdotool", "xwd", "xwininfo", "xprop")

SCREEN_WIDTH = 1280
SCREEN_HEIGHT = 1024
SCREEN_DPI = 96
# The room the program keeps around a window for a window manager's frame: left, top, right,
# bottom, in pixels at the design scale.
FRAME_ALLOWANCE = (4, 38, 4, 4)

DEFAULT_TIMEOUT = 10.0
POLL_INTERVAL = 0.05

# A session must be over well before CTest's own timeout, so that its clean-up still runs.
SESSION_DEADLINE = 150


class Failure(AssertionError):
    """A check of the program failed."""


def _die_with_parent():
    # Own process group, so a stop reaches every child; and a SIGTERM from the kernel when the
    # harness dies, even by SIGKILL, so nothing outlives it.
    os.setsid()
    libc = ctypes.CDLL(None, use_errno=True)
    PR_SET_PDEATHSIG = 1
    libc.prctl(PR_SET_PDEATHSIG, signal.SIGTERM)


def _stop_group(process, grace):
    """Stops a process started in its own group and every member left in that group."""
    if process is None:
        return
    pgid = process.pid
    if process.poll() is None:
        try:
            os.killpg(pgid, signal.SIGTERM)
        except ProcessLookupError:
            pass
        try:
            process.wait(timeout=grace)
        except subprocess.TimeoutExpired:
            pass
    try:
        os.killpg(pgid, signal.SIGKILL)
    except ProcessLookupError:
        pass
    try:
        process.wait(timeout=grace)
    except subprocess.TimeoutExpired:
        pass


def _group_alive(pgid):
    try:
        os.killpg(pgid, 0)
    except ProcessLookupError:
        return False
    except PermissionError:
        return True
    return True


def _file_identity(path):
    """What tells this file from another one made later at the same path, or None."""
    try:
        status = os.lstat(path)
    except OSError:
        return None
    return (status.st_dev, status.st_ino, status.st_ctime_ns)


def _lock_owner(path):
    """The process id that an X server wrote into its display lock, or None."""
    try:
        with open(path, encoding="ascii") as lock:
            return int(lock.read().strip())
    except (OSError, ValueError):
        return None


class Image:
    """A screenshot in RGB, read from xwd's dump of the root window."""

    def __init__(self, width, height, rgb):
        self.width = width
        self.height = height
        self.rgb = rgb  # bytes, 3 per pixel, row by row

    @classmethod
    def from_xwd(cls, data):
        fields = struct.unpack(">25I", data[:100])
        (header_size, _version, pixmap_format, _depth, width, height, _xoffset, byte_order,
         _bitmap_unit, _bit_order, _pad, bits_per_pixel, bytes_per_line, _visual_class,
         red_mask, green_mask, blue_mask, _bits_per_rgb, _colormap_entries, ncolors,
         *_rest) = fields
        if pixmap_format != 2 or bits_per_pixel not in (24, 32):
            raise Failure(f"unexpected screenshot format {pixmap_format}/{bits_per_pixel}")
        offset = header_size + 12 * ncolors
        pixels = data[offset:offset + bytes_per_line * height]
        step = bits_per_pixel // 8
        order = "little" if byte_order == 0 else "big"

        def shift(mask):
            return (mask & -mask).bit_length() - 1

        rs, gs, bs = shift(red_mask), shift(green_mask), shift(blue_mask)
        if step in (3, 4) and order == "little" and (rs, gs, bs) == (16, 8, 0):
            # The common case (blue, green, red in memory), converted in bulk.
            out = bytearray(width * height * 3)
            for y in range(height):
                row = pixels[y * bytes_per_line:y * bytes_per_line + width * step]
                line = slice(y * width * 3, (y + 1) * width * 3)
                out[line.start:line.stop:3] = row[2::step]
                out[line.start + 1:line.stop:3] = row[1::step]
                out[line.start + 2:line.stop:3] = row[0::step]
            return cls(width, height, bytes(out))
        out = bytearray()
        for y in range(height):
            for x in range(width):
                o = y * bytes_per_line + x * step
                v = int.from_bytes(pixels[o:o + step], order)
                out += bytes(((v & red_mask) >> rs, (v & green_mask) >> gs,
                              (v & blue_mask) >> bs))
        return cls(width, height, bytes(out))

    def pixel(self, x, y):
        if not (0 <= x < self.width and 0 <= y < self.height):
            raise Failure(f"pixel ({x}, {y}) lies off the screen")
        o = (y * self.width + x) * 3
        return tuple(self.rgb[o:o + 3])

    def crop(self, x, y, width, height):
        rows = [self.rgb[((y + r) * self.width + x) * 3:((y + r) * self.width + x + width) * 3]
                for r in range(height)]
        return Image(width, height, b"".join(rows))

    def save_png(self, path):
        raw = b"".join(b"\x00" + self.rgb[y * self.width * 3:(y + 1) * self.width * 3]
                       for y in range(self.height))

        def chunk(kind, body):
            return (struct.pack(">I", len(body)) + kind + body
                    + struct.pack(">I", zlib.crc32(kind + body) & 0xffffffff))

        with open(path, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n")
            f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)))
            f.write(chunk(b"IDAT", zlib.compress(raw, 6)))
            f.write(chunk(b"IEND", b""))


def luminance(rgb):
    r, g, b = rgb
    return (299 * r + 587 * g + 114 * b) // 1000


def close(a, b, tolerance=12):
    return all(abs(x - y) <= tolerance for x, y in zip(a, b))


class Window:
    """A top-level X window of the program, placed where the X server reports it."""

    def __init__(self, session, wid, form):
        self.session = session
        self.id = wid
        self.form = form
        self.x, self.y, self.width, self.height = session.geometry(wid)

    def refresh_geometry(self):
        self.x, self.y, self.width, self.height = self.session.geometry(self.id)

    def screen_point(self, tx, ty):
        """Screen pixel of a point given in twips from the client area's top left."""
        return self.x + design.px(tx), self.y + design.px(ty)

    def screen_rect(self, rect):
        left, top, width, height = rect
        x0, y0 = self.screen_point(left, top)
        x1, y1 = self.screen_point(left + width, top + height)
        return x0, y0, x1 - x0, y1 - y0

    def check_size(self):
        """The client area must be exactly the designed size at the screen's DPI."""
        want = (design.px(self.form.width), design.px(self.form.height))
        if (self.width, self.height) != want:
            raise Failure(f"{self.form.name} is {self.width}x{self.height} pixels, "
                          f"its design gives {want[0]}x{want[1]}")

    def check_centred(self):
        # The window is centred with the room a window manager's frame takes, which the
        # program keeps whether or not there is one: a title bar above, thin borders.
        left, top, right, bottom = FRAME_ALLOWANCE
        want = ((SCREEN_WIDTH - self.width - left - right) // 2,
                (SCREEN_HEIGHT - self.height - top - bottom) // 2)
        if abs(self.x - want[0]) > 1 or abs(self.y - want[1]) > 1:
            raise Failure(f"{self.form.name} stands at ({self.x}, {self.y}), "
                          f"centred would be {want}")


class Session:
    """One X server and one run of the program on it."""

    def __init__(self, program, name, arguments=None, screen=None, program_env=None):
        self.program = os.path.abspath(program)
        # The X screen in pixels, and what the program's environment adds (a scale factor).
        self.screen_size = screen or (SCREEN_WIDTH, SCREEN_HEIGHT)
        self.program_env = program_env or {}
        self.name = name
        # A function of the run's own folder that gives the program's command-line arguments.
        self.arguments = arguments
        self.xvfb = None
        self.app = None
        # Programs started beside the first one, in the same X server and folders.
        self.others = []
        self.display = None
        self.server_files = {}
        self.env = None
        self.workdir = None
        self.app_log = None
        self.exit_code = None
        self.steps = []
        self.last_image = None
        self.started = time.monotonic()

    # -- set-up and clean-up ---------------------------------------------------------------

    def __enter__(self):
        missing = [t for t in TOOLS if shutil.which(t) is None]
        if missing:
            raise Failure("missing tools: " + ", ".join(missing) + " (run scripts/setup.sh)")
        if not os.access(self.program, os.X_OK):
            raise Failure(f"no program at {self.program}")
        atexit.register(self._stop_all)
        for sig in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
            signal.signal(sig, self._on_signal)
        signal.signal(signal.SIGALRM, self._on_deadline)
        signal.alarm(SESSION_DEADLINE)
        self.workdir = tempfile.mkdtemp(prefix="tessaline-e2e-")
        try:
            self._start_xserver()
            self._start_program()
        except BaseException:
            self._stop_all()
            raise
        return self

    def __exit__(self, kind, value, trace):
        signal.alarm(0)
        failed = kind is not None
        if failed:
            self._save_artifacts()
        problems = self._stop_all()
        if problems and not failed:
            raise Failure("; ".join(problems))
        if problems:
            print("clean-up: " + "; ".join(problems), file=sys.stderr)
        return False

    def _on_signal(self, signum, _frame):
        self._stop_all()
        sys.exit(128 + signum)

    def _on_deadline(self, _signum, _frame):
        raise Failure(f"session ran longer than {SESSION_DEADLINE} s")

    def _start_xserver(self):
        read_end, write_end = os.pipe()
        self.xvfb_log = open(os.path.join(self.workdir, "xvfb.log"), "w+")
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-nolisten", "tcp", "-noreset",
             "-screen", "0", f"{self.screen_size[0]}x{self.screen_size[1]}x24", "-dpi", str(SCREEN_DPI)],
            pass_fds=(write_end,), stdin=subprocess.DEVNULL, stdout=self.xvfb_log,
            stderr=subprocess.STDOUT, preexec_fn=_die_with_parent)
        os.close(write_end)
        # The server writes its display number once it accepts connections.
        deadline = time.monotonic() + 20
        number = b""
        os.set_blocking(read_end, False)
        while not number.endswith(b"\n"):
            if time.monotonic() > deadline or self.xvfb.poll() is not None:
                os.close(read_end)
                self.xvfb_log.seek(0)
                raise Failure("Xvfb did not start: " + self.xvfb_log.read()[-2000:])
            try:
                chunk = os.read(read_end, 16)
                number += chunk
            except BlockingIOError:
                time.sleep(POLL_INTERVAL)
        os.close(read_end)
        self.display = int(number.strip())
        self.server_files = {
            path: _file_identity(path)
            for path in (f"/tmp/.X{self.display}-lock", f"/tmp/.X11-unix/X{self.display}")
        }
        runtime = os.path.join(self.workdir, "runtime")
        os.mkdir(runtime, 0o700)
        self.env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": os.environ.get("HOME", self.workdir),
            "DISPLAY": f":{self.display}",
            "XDG_RUNTIME_DIR": runtime,
            # What the program keeps (its recovery files, the file dialog's history) stays in
            # the run's own folder, never in the user's.
            "XDG_STATE_HOME": os.path.join(self.workdir, "state"),
            "XDG_CONFIG_HOME": os.path.join(self.workdir, "config"),
            "XDG_DATA_HOME": os.path.join(self.workdir, "data"),
            "XDG_CACHE_HOME": os.path.join(self.workdir, "cache"),
            "LANG": "C.UTF-8",
            "LC_ALL": "C.UTF-8",
            # No session bus: Qt would otherwise launch one, and it would outlive the run.
            "DBUS_SESSION_BUS_ADDRESS": "unix:path=" + os.path.join(self.workdir, "no-bus"),
        }
        # A print scheduler that the run was started under (the print sandbox) is the one the
        # program and the harness's own print tools talk to.
        for name in ("CUPS_SERVER", "CUPS_SERVERROOT"):
            if name in os.environ:
                self.env[name] = os.environ[name]

    def _start_program(self, extra_env=None):
        env = dict(self.env)
        env.update({
            "QT_QPA_PLATFORM": "xcb",
            "QT_QPA_PLATFORMTHEME": "",
            "QT_ENABLE_HIGHDPI_SCALING": "0",
        })
        env.update(self.program_env)
        env.update(extra_env or {})
        # Every run of the program in the session writes to the same log, one after another.
        self.app_log = open(os.path.join(self.workdir, "program.log"), "a+")
        arguments = self.arguments(self.workdir) if self.arguments else []
        self.app = subprocess.Popen([self.program, *arguments], env=env, stdin=subprocess.DEVNULL,
                                    stdout=self.app_log, stderr=subprocess.STDOUT,
                                    preexec_fn=_die_with_parent)

    def start_again(self, extra_env=None):
        """Starts the program once more on the same X server, with the same folders; the run
        before must have ended."""
        if self.app is not None and self.app.poll() is None:
            raise Failure("the program still runs; it cannot be started again")
        self.step("start the program again")
        self._start_program(extra_env)

    def start_beside(self):
        """Starts a second program beside the running one; `self.app` is the new one, and the
        first is returned."""
        self.step("start a second program beside the first")
        first = self.app
        self.others.append(first)
        self._start_program()
        return first

    def _stop_all(self):
        """Stops the program and the X server; returns what was left behind."""
        problems = []
        for other in self.others:
            _stop_group(other, grace=3)
            if _group_alive(other.pid):
                problems.append("a process of an earlier program survived its stop")
        self.others = []
        if self.app is not None:
            _stop_group(self.app, grace=3)
            if _group_alive(self.app.pid):
                problems.append("a process of the program survived its stop")
            self.app = None
        server_pid = None
        if self.xvfb is not None:
            server_pid = self.xvfb.pid
            _stop_group(self.xvfb, grace=5)
            if _group_alive(server_pid):
                problems.append("Xvfb survived its stop")
            self.xvfb = None
        if self.display is not None:
            # Tests run side by side, so once our server is gone another one may take the same
            # display number at once; its lock and socket are not ours to report or remove.
            for path, started in self.server_files.items():
                now = _file_identity(path)
                if now is None:
                    continue
                if now == started or (path.endswith("-lock") and _lock_owner(path) == server_pid):
                    problems.append(f"{path} was left behind")
                    try:
                        os.unlink(path)
                    except OSError:
                        pass
            self.display = None
        if self.workdir is not None:
            shutil.rmtree(self.workdir, ignore_errors=True)
            self.workdir = None
        return problems

    def _save_artifacts(self):
        folder = os.path.join(os.getcwd(), "e2e-artifacts")
        os.makedirs(folder, exist_ok=True)
        base = os.path.join(folder, self.name.replace(os.sep, "_"))
        try:
            image = self.screenshot() if self.xvfb and self.xvfb.poll() is None else None
        except Exception:
            image = self.last_image
        if image is not None:
            image.save_png(base + ".png")
            print(f"screenshot: {base}.png", file=sys.stderr)
        if self.app_log is not None:
            self.app_log.flush()
            self.app_log.seek(0)
            text = self.app_log.read()
            if text:
                print("program output:\n" + text[-4000:], file=sys.stderr)
        print("steps:\n  " + "\n  ".join(self.steps[-30:]), file=sys.stderr)

    # -- X clients --------------------------------------------------------------------------

    def x(self, *args, check=True):
        result = subprocess.run([str(a) for a in args], env=self.env, capture_output=True,
                                text=True, stdin=subprocess.DEVNULL, timeout=20)
        if check and result.returncode != 0:
            raise Failure(f"{' '.join(map(str, args))} failed: {result.stderr.strip()}")
        return result

    def step(self, text):
        line = f"{time.monotonic() - self.started:6.2f} s  {text}"
        self.steps.append(line)
        if os.environ.get("TESSALINE_E2E_VERBOSE"):
            print(line, file=sys.stderr)

    # -- waiting ----------------------------------------------------------------------------

    def wait_for(self, what, probe, timeout=DEFAULT_TIMEOUT):
        """Polls probe until it returns a true value, which it then returns.

        A probe may return a falsy value or raise Failure to mean "not yet"; the last reason
        is reported when the time is up.
        """
        deadline = time.monotonic() + timeout
        reason = None
        while True:
            try:
                value = probe()
                if value:
                    return value
            except Failure as e:
                reason = str(e)
            if time.monotonic() > deadline:
                raise Failure(f"timed out after {timeout} s waiting for {what}"
                              + (f": {reason}" if reason else ""))
            time.sleep(POLL_INTERVAL)

    def stays(self, what, probe, period=1.0):
        """Checks that probe holds over a period: for what must not happen."""
        deadline = time.monotonic() + period
        while time.monotonic() < deadline:
            message = probe()
            if message:
                raise Failure(f"{what}: {message}")
            time.sleep(POLL_INTERVAL)

    # -- windows ----------------------------------------------------------------------------

    def search(self, *criteria):
        result = self.x("xdotool", "search", *criteria, check=False)
        return [int(w) for w in result.stdout.split()]

    def windows_named(self, caption, visible_only=True):
        """The windows of the running program with that caption."""
        pattern = "^" + re.escape(caption) + "$"
        args = ["--onlyvisible"] if visible_only else []
        return self.search("--all", *args, "--pid", self.app.pid, "--name", pattern)

    def caption(self, window):
        """The caption a window shows, as the desktop reads it."""
        return self.x("xdotool", "getwindowname", window.id).stdout.rstrip("\n")

    def expect_caption(self, window, caption, timeout=DEFAULT_TIMEOUT):
        self.step(f"expect the caption {caption!r}")

        def probe():
            shown = self.caption(window)
            if shown != caption:
                raise Failure(f"it is {shown!r}")
            return True

        self.wait_for(f"the caption {caption!r}", probe, timeout)

    def map_state(self, wid):
        result = self.x("xwininfo", "-id", wid, check=False)
        if result.returncode != 0:
            return "destroyed"
        match = re.search(r"Map State:\s*(\w+)", result.stdout)
        return match.group(1) if match else "unknown"

    def geometry(self, wid):
        out = self.x("xdotool", "getwindowgeometry", "--shell", wid).stdout
        values = dict(line.split("=", 1) for line in out.split() if "=" in line)
        return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])

    def focused(self):
        result = self.x("xdotool", "getwindowfocus", "-f", check=False)
        try:
            return int(result.stdout.strip())
        except ValueError:
            return None

    def window(self, form, timeout=DEFAULT_TIMEOUT, focused=True):
        """Waits until the window with the form's caption is on screen, and holds the focus."""
        self.step(f"wait for {form.name} ({form.caption!r})")

        def probe():
            found = self.windows_named(form.caption)
            if len(found) > 1:
                raise Failure(f"{len(found)} windows captioned {form.caption!r}")
            return found[0] if found else None

        wid = self.wait_for(f"{form.name} on screen", probe, timeout)
        if focused:
            self.wait_for(f"{form.name} to take the keyboard focus",
                          lambda: self.focused() == wid, timeout)
        return Window(self, wid, form)

    def splash(self, timeout=DEFAULT_TIMEOUT):
        """The splash screen has no caption: it is the program's one visible, unnamed window."""
        self.step("wait for the splash screen")

        def probe():
            for wid in self.search("--all", "--onlyvisible", "--pid", self.app.pid,
                                   "--class", "^tessaline$"):
                name = self.x("xprop", "-id", wid, "WM_NAME", check=False).stdout
                if re.fullmatch(r'WM_NAME\(\w+\) =\s*(""|)\s*', name):
                    return wid
            return None

        wid = self.wait_for("the splash screen", probe, timeout)
        self.wait_for("the splash screen to take the keyboard focus",
                      lambda: self.focused() == wid, timeout)
        return Window(self, wid, design.frmSplash2)

    def wait_gone(self, window, state="destroyed", timeout=DEFAULT_TIMEOUT):
        """Waits until a window is unloaded (destroyed) or hidden (unmapped)."""
        self.step(f"wait for {window.form.name} to be {state}")
        accepted = {"destroyed": ("destroyed",), "hidden": ("IsUnMapped",)}[state]
        self.wait_for(f"{window.form.name} {state}",
                      lambda: self.map_state(window.id) in accepted, timeout)

    def message_box(self, title, owner, timeout=DEFAULT_TIMEOUT):
        """Waits for a message box: a dialog window of the program, transient for its owner."""
        box = self.window(design.MessageBox(title), timeout)
        props = self.x("xprop", "-id", box.id, "WM_TRANSIENT_FOR", "_NET_WM_WINDOW_TYPE").stdout
        match = re.search(r"WM_TRANSIENT_FOR\(WINDOW\): window id # (0x[0-9a-f]+)", props)
        if not match or int(match.group(1), 16) != owner.id:
            raise Failure(f"the message box {title!r} is not owned by {owner.form.name}: {props}")
        if "_NET_WM_WINDOW_TYPE_DIALOG" not in props:
            raise Failure(f"the message box {title!r} is no dialog: {props}")
        return box

    def icon_sizes(self, window):
        """The sizes of the icons a window offers the desktop in _NET_WM_ICON, if any."""
        out = self.x("xprop", "-id", window.id, "_NET_WM_ICON").stdout
        sizes = re.findall(r"Icon \((\d+) x (\d+)\)", out)
        if not sizes:
            # An xprop that prints the raw numbers: width, height, then that many pixels.
            numbers = [int(n) for n in re.findall(r"\d+", out.split("=", 1)[-1])]
            while len(numbers) >= 2 and numbers[0] * numbers[1] > 0:
                sizes.append((numbers[0], numbers[1]))
                numbers = numbers[2 + numbers[0] * numbers[1]:]
        return sorted((int(w), int(h)) for w, h in sizes)

    def root_window(self):
        out = self.x("xwininfo", "-root").stdout
        return int(re.search(r"Window id: (0x[0-9a-f]+)", out).group(1), 16)

    def dialog_closed(self, box, owner, timeout=DEFAULT_TIMEOUT):
        """Waits until a message box is gone and its owner has the keyboard again.

        With no window manager the X server hands the focus to the root window when a dialog
        goes; a window manager would give it back to the dialog's owner, and the harness does
        the same in its place, in that case only. Which element of the owner then takes the
        keys is the program's own choice, and that is what the runs check.
        """
        self.step(f"wait for the message box to close and {owner.form.name} to take the keys")
        self.wait_for("the message box to close",
                      lambda: self.map_state(box.id) in ("destroyed", "IsUnMapped"), timeout)
        root = self.root_window()

        def probe():
            focus = self.focused()
            if focus in (root, None, 0, 1):
                self.x("xdotool", "windowfocus", owner.id)
                return False
            if focus != owner.id:
                raise Failure(f"the focus went to window {focus}, not {owner.form.name}")
            return True

        self.wait_for(f"{owner.form.name} to take the keys back", probe, timeout)

    # -- input ------------------------------------------------------------------------------

    def key(self, *keys):
        self.step("key " + " ".join(keys))
        self.x("xdotool", "key", "--delay", "20", *keys)

    def type(self, text):
        self.step(f"type {text!r}")
        self.x("xdotool", "type", "--delay", "15", text)

    def click_at(self, x, y, what):
        self.step(f"click {what} at ({x}, {y})")
        # No --sync: xdotool waits for ever when the pointer is already there. XTEST events
        # keep their order, so the click lands where the pointer moved.
        # The pointer then rests in a corner no window reaches, so no tooltip comes up over
        # what a later screenshot looks at.
        self.x("xdotool", "mousemove", x, y, "click", "1", "mousemove", SCREEN_WIDTH - 1,
               SCREEN_HEIGHT - 1)

    def click(self, window, element):
        """Clicks the middle of an element of the window's design."""
        left, top, width, height = window.form.rect(element)
        x, y = window.screen_point(left + width // 2, top + height // 2)
        self.click_at(x, y, f"{window.form.name}.{element}")

    # -- screen -----------------------------------------------------------------------------

    def screenshot(self):
        data = subprocess.run(["xwd", "-root", "-silent"], env=self.env, capture_output=True,
                              stdin=subprocess.DEVNULL, timeout=20)
        if data.returncode != 0:
            raise Failure("xwd failed: " + data.stderr.decode(errors="replace"))
        self.last_image = Image.from_xwd(data.stdout)
        return self.last_image

    def expect_screen(self, what, check, timeout=DEFAULT_TIMEOUT):
        """Takes screenshots until check(image) returns no complaint, or the time is up.

        Painting follows a change a little later, so a check is tried again on a fresh
        screenshot; every part of it has to hold on the same picture.
        """
        self.step(f"expect on screen: {what}")

        def probe():
            complaint = check(self.screenshot())
            if complaint:
                raise Failure(complaint)
            return True

        self.wait_for(what, probe, timeout)

    # -- the program's end ------------------------------------------------------------------

    def wait_exit(self, timeout=DEFAULT_TIMEOUT):
        self.step("wait for the program to end")
        try:
            code = self.app.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise Failure(f"the program still runs {timeout} s later")
        self.exit_code = code
        return code


def ink_columns(image, window, rect, inset=3, threshold=110):
    """Number of pixel columns inside an element that hold dark (text) pixels.

    A text cursor makes one column; a typed word makes many.
    """
    x, y, w, h = window.screen_rect(rect)
    count = 0
    for cx in range(x + inset, x + w - inset):
        for cy in range(y + inset, y + h - inset):
            if luminance(image.pixel(cx, cy)) < threshold:
                count += 1
                break
    return count


def run_scenarios(scenarios, argv):
    """Command line: harness <program> <scenario> [args...]."""
    if len(argv) < 3 or argv[2] not in scenarios:
        print(f"usage: {argv[0]} <program> <{'|'.join(scenarios)}> [args]", file=sys.stderr)
        return 2
    program, name, args = argv[1], argv[2], argv[3:]
    label = "-".join([name] + args)
    started = time.monotonic()
    try:
        # A scenario that needs the program started with arguments says which.
        arguments = getattr(scenarios[name], "program_arguments", None)
        # A scenario that needs a screen of its own, or more in the program's environment,
        # says which from its arguments.
        screen = getattr(scenarios[name], "screen", None)
        program_env = getattr(scenarios[name], "program_env", None)
        with Session(program, label, arguments and (lambda d: arguments(d, *args)),
                     screen=screen and screen(*args),
                     program_env=program_env and program_env(*args)) as session:
            scenarios[name](session, *args)
    except Failure as e:
        print(f"FAIL {label}: {e}", file=sys.stderr)
        return 1
    print(f"PASS {label} ({time.monotonic() - started:.1f} s)")
    return 0
