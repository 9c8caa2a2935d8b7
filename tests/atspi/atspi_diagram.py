# SPDX-FileCopyrightText: 2026 Tessaline Project
# SPDX-License-Identifier: GPL-3.0-or-later

"""Reads the program through the desktop's accessibility bus, as a screen reader does.

Fills the three pages from the keyboard for two input and three output entities, submits,
and checks the diagram window's accessible tree: what the canvas shows as named children,
hidden slots left out, and the three real buttons. Prints the tree it read.

Usage: atspi_diagram.py PROGRAM
"""

import sys

from atspi_session import AccessibilitySession, HarnessError, wait_until

SYSTEM, INTERFACE, MAINT = "Payroll", "Clerk desk", "Self test"
INPUTS = [("Customer", "Orders"), ("Supplier", "Invoices")]
OUTPUTS = [("Bank", "Payments"), ("Tax office", "Returns"), ("Staff", "Payslips")]

EXPECTED_CANVAS = (
    ["Input Processing"]
    + ["Input entity: %s, data flow in: %s" % pair for pair in INPUTS]
    + ["User interface: " + INTERFACE,
       "Fixed flow: Request, from user interface to system",
       "Fixed flow: Queries, from system to user interface",
       "System: " + SYSTEM,
       "Fixed flow: Diagnostic Data, from system to maintenance",
       "Maintenance: " + MAINT,
       "Output Processing"]
    + ["Output entity: %s, data flow out: %s" % pair for pair in OUTPUTS]
)


def main(program):
    with AccessibilitySession(program) as session:
        import pyatspi

        session.start_program()

        def application():
            for app in pyatspi.Registry.getDesktop(0):
                if app is not None and app.name == "Tessaline":
                    return app
            return None

        app = wait_until("the program on the accessibility bus", application)

        def frame(title):
            def find():
                for child in app:
                    if child is not None and child.name == title and \
                            child.getState().contains(pyatspi.STATE_ACTIVE):
                        return child
                return None
            return wait_until("the active window " + repr(title), find)

        def focused_name(window):
            def find(node):
                if node.getState().contains(pyatspi.STATE_FOCUSED):
                    return node
                for child in node:
                    if child is not None:
                        hit = find(child)
                        if hit is not None:
                            return hit
                return None
            node = wait_until("a focused element in " + window.name, lambda: find(window))
            return node.name

        def key(*names):
            session.xdotool("key", "--delay", "20", *names)

        def type_text(text):
            session.xdotool("type", "--delay", "20", text)

        def expect_focus(window, name):
            wait_until("the focus on %r (it is on %r)" % (name, focused_name(window)),
                       lambda: focused_name(window) == name)

        frame("Tessaline")
        key("x")
        page = frame("Template Information")
        expect_focus(page, "1. Please Enter the name of Process and Control Function:")
        for text in (SYSTEM, INTERFACE, MAINT):
            type_text(text)
            key("Tab")
        key("Return")

        for title, pairs in (("System Input Entities", INPUTS),
                             ("System Output Entities", OUTPUTS)):
            page = frame(title)
            key(str(len(pairs)))
            for entity, flow in pairs:
                type_text(entity)
                key("Tab")
                type_text(flow)
                key("Tab")
            key("Return")

        diagram = frame("System Context Diagram")
        tree = describe(diagram)
        print("\n".join(tree))

        # The drawing sits in the window's scroll area, so it may lie a few levels down.
        canvases = find_nodes(diagram, "canvas")
        if len(canvases) != 1:
            raise HarnessError("expected one canvas, found %d" % len(canvases))
        canvas = canvases[0]
        shown = [(c.getRoleName(), c.name) for c in canvas if c is not None]
        expected = [("label", name) for name in EXPECTED_CANVAS]
        if shown != expected:
            raise HarnessError("canvas children differ:\n  read     %r\n  expected %r"
                               % (shown, expected))
        for child in canvas:
            if not child.getState().contains(pyatspi.STATE_SHOWING):
                raise HarnessError("canvas child %r is not showing" % child.name)
            extents = child.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            if extents.width <= 0 or extents.height <= 0:
                raise HarnessError("canvas child %r has no area on screen" % child.name)
        buttons = sorted(find_all(diagram, "push button"))
        if buttons != ["Back", "Exit", "Print"]:
            raise HarnessError("diagram buttons: %r" % buttons)
        expect_focus(diagram, "Print")
    return 0


def find_nodes(node, role):
    found = []
    for child in node:
        if child is None:
            continue
        if child.getRoleName() == role:
            found.append(child)
        found.extend(find_nodes(child, role))
    return found


def find_all(node, role):
    names = []
    for child in node:
        if child is None:
            continue
        if child.getRoleName() == role:
            names.append(child.name)
        names.extend(find_all(child, role))
    return names


def describe(node, depth=0):
    lines = ["%s%s %r" % ("  " * depth, node.getRoleName(), node.name)]
    for child in node:
        if child is not None:
            lines.extend(describe(child, depth + 1))
    return lines


if __name__ == "__main__":
    try:
        sys.exit(main(sys.argv[1]))
    except HarnessError as error:
        print("FAIL: %s" % error, file=sys.stderr)
        sys.exit(1)
