# SPDX-FileCopyrightText: 2026 Tessaline Project
# SPDX-License-Identifier: GPL-3.0-or-later

"""The whole wizard on a Wayland desktop, driven from outside as a screen reader drives it.

Runs inside tests/weston-session.sh --debug (a headless Weston) and tests/cups-sandbox.sh (a
private print scheduler). Starts a session bus and the accessibility bus, then the program on
Qt's wayland platform, and walks it through the accessibility bus alone (actions and editable
text; Wayland gives a client no way to type into or click on another): the splash, the three
pages, the diagram, Print and Exit. Screenshots come from Weston's screenshooter.

Usage: wayland_walk.py PROGRAM ARTIFACT_FOLDER
"""

import glob
import os
import re
import shutil
import signal
import subprocess
import sys
import time

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "atspi"))

from atspi_session import AccessibilitySession, HarnessError, wait_until  # noqa: E402

SYSTEM, INTERFACE, MAINT = "Payroll", "Clerk desk", "Self test"
INPUTS = [("Customer", "Orders"), ("Supplier", "Invoices")]
OUTPUTS = [("Bank", "Payments"), ("Tax office", "Returns"), ("Staff", "Payslips")]


class WaylandSession(AccessibilitySession):
    """The accessibility session on the Wayland desktop that weston-session.sh started."""

    def _start_desktop(self):
        for key in ("WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"):
            if not os.environ.get(key):
                raise HarnessError(key + " is not set: run this under tests/weston-session.sh")
        self.env = {key: value for key, value in os.environ.items()
                    if not key.startswith(("DBUS_", "AT_SPI", "DISPLAY"))}
        self._start_buses()
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = self.env["DBUS_SESSION_BUS_ADDRESS"]

    def start_program(self):
        env = dict(self.env)
        env.update({"QT_QPA_PLATFORM": "wayland", "QT_ACCESSIBILITY": "1",
                    "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"})
        self.app_process = subprocess.Popen([self.program], env=env, start_new_session=True)
        self.processes.append(self.app_process)
        return self.app_process


def step(text):
    # The last steps show where a failed run stopped.
    print("step: " + text, file=sys.stderr, flush=True)


def main(program, artifacts):
    os.makedirs(artifacts, exist_ok=True)
    for old in glob.glob(os.path.join(artifacts, "wayland-*.png")):
        os.remove(old)
    with WaylandSession(program) as session:
        import pyatspi

        process = session.start_program()

        def alive():
            if process.poll() is not None:
                raise HarnessError("the program ended with exit code %d" % process.returncode)

        def application():
            alive()
            for app in pyatspi.Registry.getDesktop(0):
                if app is not None and app.name == "Tessaline":
                    return app
            return None

        app = wait_until("the program on the accessibility bus", application)

        def window(title):
            step("wait for the window " + repr(title))

            def find():
                alive()
                for child in app:
                    if child is not None and child.name == title and \
                            child.getState().contains(pyatspi.STATE_SHOWING):
                        return child
                return None
            return wait_until("the window " + repr(title), find)

        def descendants(node):
            for child in node:
                if child is None:
                    continue
                yield child
                yield from descendants(child)

        def element(parent, role, name):
            def find():
                for node in descendants(parent):
                    if node.getRoleName() == role and node.name == name:
                        return node
                return None
            return wait_until("%s %r in %r" % (role, name, parent.name), find)

        def act(node, action):
            actions = node.queryAction()
            names = [actions.getName(i) for i in range(actions.nActions)]
            if action not in names:
                raise HarnessError("%r offers %s, not %s" % (node.name, names, action))
            actions.doAction(names.index(action))

        def type_into(box, text):
            box.queryEditableText().setTextContents(text)
            wait_until("%r to hold %r" % (box.name, text),
                       lambda: box.queryText().getText(0, -1) == text)

        shots = 0

        def screenshot(name):
            # The screenshooter writes into its working folder, one PNG of the whole output.
            nonlocal shots
            step("screenshot " + name)
            before = set(glob.glob(os.path.join(artifacts, "wayland-screenshot*.png")))
            subprocess.run(["weston-screenshooter"], cwd=artifacts, env=session.env,
                           check=True, capture_output=True)
            made = wait_until("the screenshot " + name, lambda: set(glob.glob(
                os.path.join(artifacts, "wayland-screenshot*.png"))) - before)
            path = made.pop()
            shots += 1
            target = os.path.join(artifacts, "wayland-%02d-%s.png" % (shots, name))
            os.replace(path, target)
            if os.path.getsize(target) < 2000:
                raise HarnessError("the screenshot %s is empty" % target)

        def fill_rows(page, rows):
            for number, (entity, flow) in enumerate(rows, start=1):
                type_into(element(page, "text", "Entitity Number %d: (Name)" % number), entity)
                type_into(element(page, "text",
                                  "Entitity Number %d: (Data Flow Information)" % number), flow)

        def pick(page, count):
            combo = next(n for n in descendants(page) if n.getRoleName() == "combo box")
            entry = element(combo, "list item", str(count))
            act(entry, "Toggle")
            box = element(page, "text", "Entitity Number %d: (Name)" % count)
            wait_until("row %d to open" % count,
                       lambda: box.getState().contains(pyatspi.STATE_ENABLED))

        splash = window("Tessaline")
        screenshot("splash")
        act(splash, "Press")

        qa1 = window("Template Information")
        for label, text in (("1. Please Enter the name of Process and Control Function:", SYSTEM),
                            ("2. Please Enter the name of User Interface Processing:", INTERFACE),
                            ("3. Please Enter the name of maintenance and Self-test:", MAINT)):
            type_into(element(qa1, "text", label), text)
        screenshot("system-page")
        act(element(qa1, "push button", "Next"), "Press")

        qa2 = window("System Input Entities")
        pick(qa2, len(INPUTS))
        fill_rows(qa2, INPUTS)
        screenshot("input-page")
        act(element(qa2, "push button", "Next"), "Press")

        qa3 = window("System Output Entities")
        pick(qa3, len(OUTPUTS))
        fill_rows(qa3, OUTPUTS)
        screenshot("output-page")
        act(element(qa3, "push button", "Submit for Context Diagram"), "Press")

        diagram = window("System Context Diagram")
        canvas = next(n for n in descendants(diagram) if n.getRoleName() == "canvas")
        shown = [child.name for child in canvas if child is not None]
        for entity, flow in INPUTS:
            if "Input entity: %s, data flow in: %s" % (entity, flow) not in shown:
                raise HarnessError("the diagram does not show %s: %s" % (entity, shown))
        for entity, flow in OUTPUTS:
            if "Output entity: %s, data flow out: %s" % (entity, flow) not in shown:
                raise HarnessError("the diagram does not show %s: %s" % (entity, shown))
        screenshot("diagram")

        act(element(diagram, "push button", "Print"), "Press")
        printout = os.environ["TESSALINE_TEST_PRINTOUT"]

        def printed():
            alive()
            queue = subprocess.run(["lpstat", "-o"], capture_output=True, text=True).stdout
            return os.path.exists(printout) and os.path.getsize(printout) > 0 \
                and not queue.strip()
        wait_until("the printout", printed, patience=60)
        text = subprocess.run(["pdftotext", "-layout", printout, "-"], capture_output=True,
                              text=True, check=True).stdout
        for name in [SYSTEM, INTERFACE, MAINT] + [n for pair in INPUTS + OUTPUTS for n in pair]:
            if name not in text:
                raise HarnessError("the printout lacks %r:\n%s" % (name, text))
        if re.search(r"\b(Back|Print|Exit)\b", text):
            raise HarnessError("the printout shows the buttons:\n" + text)
        shutil.copy(printout, os.path.join(artifacts, "wayland-printout.pdf"))

        act(element(diagram, "push button", "Exit"), "Press")
        question = window("Mirovane")
        screenshot("exit-question")
        act(element(question, "push button", "Yes"), "Press")
        code = wait_until("the program to end", lambda: process.poll() is not None
                          and (process.returncode,))[0]
        if code != 0:
            raise HarnessError("the program ended with exit code %d" % code)
    print("walked the wizard on Wayland; screenshots in " + artifacts)


def _stopped(signum, _frame):
    # Stopped from outside (a test timeout): leave through the session's own cleanup.
    raise HarnessError("stopped by signal %d" % signum)


if __name__ == "__main__":
    signal.signal(signal.SIGTERM, _stopped)
    signal.signal(signal.SIGHUP, _stopped)
    try:
        main(sys.argv[1], sys.argv[2])
    except HarnessError as error:
        print("FAIL: " + str(error), file=sys.stderr)
        sys.exit(1)
