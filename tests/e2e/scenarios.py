#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Tessaline Project
# SPDX-License-Identifier: GPL-3.0-or-later

"""End-to-end runs of Tessaline on a private X server, as a user meets the program.

Usage: scenarios.py <path to tessaline> <scenario> [arguments]
"""

import collections
import json
import os
import re
import struct
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

# The run leaves nothing in the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import design  # noqa: E402
from harness import (FRAME_ALLOWANCE, SCREEN_HEIGHT, SCREEN_WIDTH, Failure, close, ink_columns,  # noqa: E402
                     luminance, run_scenarios)

# A text cursor is one column of ink; a typed word is many.
EMPTY_INK = 2
TYPED_INK = 6


def sample(image, window, rect, fx, fy):
    """The pixel at a fraction of an element's rectangle."""
    x, y, w, h = window.screen_rect(rect)
    return image.pixel(x + int(w * fx), y + int(h * fy))


def text_box_colour(image, window, element):
    # The right end of a box stays clear of short texts and of the cursor.
    rect = window.form.rect(element)
    colours = {sample(image, window, rect, fx, 0.5) for fx in (0.8, 0.9)}
    if len(colours) != 1:
        raise Failure(f"{element} is not one colour at its right end: {colours}")
    return colours.pop()


def box_ink(image, window, element):
    return ink_columns(image, window, window.form.rect(element))


# -- steps a user takes ----------------------------------------------------------------------


def leave_splash(s, first_page=design.frmQA1, focused=True):
    """A key on the splash screen leads to the first page. With focused false, a question over
    the first page may hold the keys."""
    splash = s.splash()
    splash.check_size()
    splash.check_centred()
    s.key("x")
    qa1 = s.window(first_page, focused=focused)
    s.wait_gone(splash)
    qa1.check_size()
    qa1.check_centred()
    return qa1


def page_colours(s, qa1):
    """Reads the desktop's window-background and button-face colours off the first page."""
    image = s.screenshot()
    window_bg = text_box_colour(image, qa1, "txtMaintName")
    face = image.pixel(qa1.x + 4, qa1.y + qa1.height - 4)
    if close(window_bg, face, 0):
        raise Failure(f"text boxes and page share the colour {face}")
    return {"window": window_bg, "face": face}


def fill_first_page(s, qa1, names=("Order Handling", "Clerk Desk", "Self Test")):
    for element, text in zip(("txtSystemName", "txtInterfaceName", "txtMaintName"), names):
        s.click(qa1, element)
        s.type(text)
    s.click(qa1, "cmdNext")
    qa2 = s.window(design.frmQA2)
    s.wait_gone(qa1, "hidden")
    qa2.check_size()
    qa2.check_centred()
    return qa2


def pick_count(s, page, combo, count, by):
    """Picks a count in a page's list, by typing it into the list or through its pop-up."""
    if by == "mouse":
        before = set(s.search("--onlyvisible", "--class", "^tessaline$"))
        s.click(page, combo)
        popup = s.wait_for("the count list's pop-up", lambda: set(
            s.search("--onlyvisible", "--class", "^tessaline$")) - before)
        s.type(count)
        s.key("Return")
        s.wait_for("the pop-up to close", lambda: all(
            s.map_state(w) != "IsViewable" for w in popup))
    else:
        s.type(count)


def expect_rows(s, page, entity, flow, count, colours, ink=None):
    """The open rows are window-background coloured, the closed ones grey and empty.

    ink, when given, maps a row to whether its entity box must show typed text.
    """
    n = int(count)

    def check(image):
        closed_colours = set()
        for k in range(1, 7):
            for element in (f"{entity}{k}", f"{flow}{k}"):
                colour = text_box_colour(image, page, element)
                if k <= n and not close(colour, colours["window"]):
                    return f"{element} of an open row is {colour}, not {colours['window']}"
                if k > n:
                    if close(colour, colours["window"]) or close(colour, colours["face"]):
                        return f"{element} of a closed row is {colour}"
                    closed_colours.add(colour)
                    if box_ink(image, page, element) > 0:
                        return f"{element} of a closed row is not empty"
            if ink is not None and k in ink:
                columns = box_ink(image, page, f"{entity}{k}")
                if ink[k] and columns < TYPED_INK:
                    return f"{entity}{k} lost its text ({columns} columns of ink)"
                if not ink[k] and columns > EMPTY_INK:
                    return f"{entity}{k} holds text ({columns} columns of ink)"
        if len(closed_colours) > 1:
            return f"closed rows differ in colour: {closed_colours}"
        return None

    opened = f"rows 1 to {n} open" if n else "every row closed"
    s.expect_screen(f"{page.form.name} with {opened}", check)


def entity_name(j):
    # Names of growing width, so the picture tells which entity a box shows.
    return "H" * j


def fill_rows(s, page, entity, flow, count, by):
    for k in range(1, int(count) + 1):
        if by == "mouse":
            s.click(page, f"{entity}{k}")
            s.type(entity_name(k))
            s.click(page, f"{flow}{k}")
            s.type(f"flow {k}")
        else:
            # The list's pick put the focus in the first box; Tab walks the open rows.
            s.type(entity_name(k))
            s.key("Tab")
            s.type(f"flow {k}")
            if k < int(count):
                s.key("Tab")


def run_wizard(s, inputs, outputs):
    """Splash to diagram: the input count typed into its list, the output count picked in the
    pop-up; rows filled by clicks on one page and by Tab on the other."""
    qa1 = leave_splash(s)
    colours = page_colours(s, qa1)
    qa2 = fill_first_page(s, qa1)
    expect_rows(s, qa2, "txtInputEntity", "txtInputDataFlow", "0", colours)
    pick_count(s, qa2, "Combo1", inputs, by="keyboard")
    expect_rows(s, qa2, "txtInputEntity", "txtInputDataFlow", inputs, colours)
    fill_rows(s, qa2, "txtInputEntity", "txtInputDataFlow", inputs, by="mouse")
    s.click(qa2, "cmdNext")
    qa3 = s.window(design.frmQA3)
    s.wait_gone(qa2, "hidden")
    qa3.check_size()
    qa3.check_centred()
    pick_count(s, qa3, "Combo2", outputs, by="mouse")
    expect_rows(s, qa3, "txtOutputEntity", "txtOutputDataFlow", outputs, colours)
    fill_rows(s, qa3, "txtOutputEntity", "txtOutputDataFlow", outputs, by="keyboard")
    # Enter in a box runs the page's default button, "Submit for Context Diagram".
    s.key("Return")
    diagram = s.window(design.frmDiagram)
    s.wait_gone(qa3, "hidden")
    diagram.check_size()
    diagram.check_centred()
    expect_diagram(s, diagram, inputs, outputs)
    return qa3, diagram, colours


def expect_diagram(s, diagram, inputs, outputs):
    """Exactly the slots the counts select are drawn, each where its box is designed, each
    with its arrow, and the j-th shown slot from the top shows entity j."""
    form = diagram.form

    def check(image):
        face = sample(image, diagram, form.rect("background"), 0.5, 0.5)
        window_bg = sample(image, diagram, form.rect("lblUserInterface"), 0.05, 0.9)
        if close(face, window_bg, 0):
            return f"the diagram's background and its boxes share the colour {face}"
        for name in ("lblUserInterface", "lblSystemName", "lblMaint"):
            if ink_columns(image, diagram, form.rect(name)) < TYPED_INK:
                return f"{name} shows no name"
        for side, count, stem, run_x in (("input", inputs, "lblInput", design.INPUT_RUN_POINT),
                                         ("output", outputs, "lblOutput",
                                          design.OUTPUT_RUN_POINT)):
            shown = design.shown_slots(count)
            widths = []
            for k in range(1, 7):
                name = f"{stem}{k}"
                rect = form.rect(name)
                inside = [sample(image, diagram, rect, fx, fy)
                          for fx, fy in ((0.05, 0.15), (0.05, 0.85), (0.5, 0.85), (0.95, 0.85),
                                         (0.95, 0.15))]
                want = window_bg if k in shown else face
                wrong = [c for c in inside if not close(c, want)]
                if wrong:
                    state = "shown" if k in shown else "hidden"
                    return f"{side} slot {k} ({state}): {name} holds {wrong[0]}, not {want}"
                # Just outside the box the canvas shows, so the box stands where designed.
                left, top, width, height = rect
                outside = (left - 60, top + 100) if side == "input" else (left + width + 60,
                                                                          top + 100)
                ox, oy = diagram.screen_point(*outside)
                if not close(image.pixel(ox, oy), face):
                    return f"{name} reaches beyond its designed rectangle"
                ax, ay = diagram.screen_point(run_x, design.RUN_HEIGHTS[k - 1])
                darkest = min(luminance(image.pixel(ax, ay + d)) for d in (-1, 0, 1))
                if k in shown and darkest > 110:
                    return f"{side} slot {k} is shown without its arrow"
                if k not in shown and darkest < 200:
                    return f"{side} slot {k} is hidden but an arrow is drawn"
                if k in shown:
                    widths.append(ink_columns(image, diagram, rect))
            if any(b <= a for a, b in zip(widths, widths[1:])) or widths[0] < 4:
                return (f"{side} boxes do not show entities 1 to {len(shown)} in order "
                        f"(ink widths {widths})")
        return None

    s.expect_screen(f"diagram with input count {inputs}, output count {outputs}", check)


# -- scenarios -------------------------------------------------------------------------------


def splash(s):
    """Arrow, function and Shift keys leave the splash alone; a click leads on to the first
    page, and so does a letter on a fresh run, which is not typed there."""
    window = s.splash()
    window.check_size()
    window.check_centred()
    s.key("Right")
    s.key("F5")
    s.key("shift")

    def unchanged():
        if s.map_state(window.id) != "IsViewable":
            return "the splash screen went"
        if s.windows_named(design.frmQA1.caption, visible_only=False):
            return "the first page came up"
        return None

    s.stays("the splash screen waits through keys that type nothing", unchanged)
    s.click(window, "Label6")
    qa1 = s.window(design.frmQA1)
    s.wait_gone(window)

    s.expect_screen("an empty txtSystemName", lambda image: None
                    if box_ink(image, qa1, "txtSystemName") <= EMPTY_INK
                    else "the click that left the splash typed into txtSystemName")
    s.type("typed")
    s.expect_screen("typing reaching txtSystemName", lambda image: None
                    if box_ink(image, qa1, "txtSystemName") >= TYPED_INK
                    else "typing does not reach txtSystemName")


def empty_next(s):
    """Next with an empty box brings the message box; Enter answers it and the focus is then in
    the box to fill, where typing goes."""
    qa1 = leave_splash(s)
    boxes = ("txtSystemName", "txtInterfaceName", "txtMaintName")

    def expect_ink(filled):
        def check(image):
            for element in boxes:
                columns = box_ink(image, qa1, element)
                if element in filled and columns < TYPED_INK:
                    return f"{element} shows no text"
                if element not in filled and columns > EMPTY_INK:
                    return f"{element} shows text it should not hold ({columns} columns)"
            return None
        return check

    def answer_message():
        box = s.message_box("Tessaline", qa1)
        s.key("Return")
        s.dialog_closed(box, qa1)
        s.stays("the message comes once", lambda: "a second message box"
                if s.windows_named("Tessaline") else None, period=0.5)

    # All empty, Next clicked: the focus goes to the first box.
    s.click(qa1, "cmdNext")
    answer_message()
    s.type("Order Handling")
    s.expect_screen("the name in txtSystemName", expect_ink({"txtSystemName"}))
    # Enter runs Next; the second box is now the first empty one.
    s.key("Return")
    answer_message()
    s.type("Clerk Desk")
    s.expect_screen("the name in txtInterfaceName",
                    expect_ink({"txtSystemName", "txtInterfaceName"}))
    s.key("Tab")
    s.type("Self Test")
    s.key("Return")
    s.window(design.frmQA2)
    s.wait_gone(qa1, "hidden")


def wizard(s, inputs, outputs):
    """The whole way to the diagram for one pair of counts."""
    run_wizard(s, inputs, outputs)


def back_smaller(s):
    """Back from the diagram shows the output page as left; a smaller count and Submit build a
    new diagram with only the new slots."""
    qa3, diagram, colours = run_wizard(s, "4", "5")
    s.click(diagram, "cmdBack")
    qa3_again = s.window(design.frmQA3)
    if qa3_again.id != qa3.id:
        raise Failure("Back created a new output page instead of showing the one left")
    s.wait_gone(diagram)
    expect_rows(s, qa3, "txtOutputEntity", "txtOutputDataFlow", "5", colours,
                ink={k: True for k in range(1, 6)})
    pick_count(s, qa3, "Combo2", "2", by="mouse")
    expect_rows(s, qa3, "txtOutputEntity", "txtOutputDataFlow", "2", colours,
                ink={1: True, 2: True})
    s.click(qa3, "cmdSubmit")
    fresh = s.window(design.frmDiagram)
    s.wait_gone(qa3, "hidden")
    fresh.check_size()
    expect_diagram(s, fresh, "4", "2")


def help_window(s):
    """Help opens one help window beside the page; Close removes it and puts the focus into
    txtSystemName, wherever it was before."""
    qa1 = leave_splash(s)
    s.click(qa1, "txtMaintName")
    s.type("Self Test")
    s.click(qa1, "cmdHelp")
    helper = s.window(design.frmHelp1)
    helper.check_size()
    if s.map_state(qa1.id) != "IsViewable":
        raise Failure("the page went when its help window opened")
    s.click(qa1, "cmdHelp")
    s.wait_for("the help window back in front", lambda: s.focused() == helper.id)
    if len(s.windows_named(design.HELP_CAPTION, visible_only=False)) != 1:
        raise Failure("a second Help made a second help window")
    s.click(helper, "cmdClose")
    s.wait_gone(helper)
    s.wait_for("the page to take the focus", lambda: s.focused() == qa1.id)
    s.type("Order Handling")

    def check(image):
        if box_ink(image, qa1, "txtSystemName") < TYPED_INK:
            return "typing after Close does not reach txtSystemName"
        if box_ink(image, qa1, "txtInterfaceName") > EMPTY_INK:
            return "typing after Close went into txtInterfaceName"
        return None

    s.expect_screen("the focus in txtSystemName after Close", check)


def exit_yes(s):
    """Exit on the diagram, answered Yes with Enter, ends the program with exit code 0."""
    _qa3, diagram, _colours = run_wizard(s, "3", "6")
    s.click(diagram, "cmdExit")
    s.message_box("Mirovane", diagram)
    s.key("Return")
    code = s.wait_exit()
    if code != 0:
        raise Failure(f"the program ended with exit code {code}")


def keys(s):
    """F1 opens the page's help, Esc closes it again and gives the page back the focus; Ctrl+Q
    asks the exit question, Esc answers it No and the page stays; Ctrl+Q and Enter end the
    program."""
    qa1 = leave_splash(s)
    s.key("F1")
    helper = s.window(design.frmHelp1)
    s.key("Escape")
    s.wait_gone(helper)
    s.wait_for("the page to take the focus", lambda: s.focused() == qa1.id)
    s.key("ctrl+q")
    box = s.message_box("Mirovane", qa1)
    # Esc is the box's No: it goes to the box, not to the page behind it.
    s.key("Escape")
    s.dialog_closed(box, qa1)
    if s.map_state(qa1.id) != "IsViewable":
        raise Failure("answering No to the exit question closed the page")
    s.key("ctrl+q")
    s.message_box("Mirovane", qa1)
    s.key("Return")
    code = s.wait_exit()
    if code != 0:
        raise Failure(f"the program ended with exit code {code}")


def completed_jobs(s):
    out = s.x("lpstat", "-W", "completed", "-o").stdout
    return [line.split()[0] for line in out.splitlines() if line.strip()]


def printed_page(s, path, jobs):
    """Waits until the queue has finished the given number of jobs, and reads the printout."""
    s.wait_for(f"{jobs} finished print job(s)", lambda: len(completed_jobs(s)) >= jobs
               and not s.x("lpstat", "-o").stdout.strip(), timeout=30)
    if not os.path.exists(path) or os.path.getsize(path) == 0:
        raise Failure("the print queue finished, but nothing was printed")
    info = s.x("pdfinfo", path).stdout
    pages = re.search(r"^Pages:\s*(\d+)", info, re.M)
    if not pages or pages.group(1) != "1":
        raise Failure(f"the printout is not one page: {info}")
    return s.x("pdftotext", "-layout", path, "-").stdout


PRINTING_LIBRARIES = ("libcups.so", "libQt6PrintSupport.so", "libtessaline_printing.so")


def printing_libraries(s):
    """The printing libraries that the running program has mapped."""
    with open(f"/proc/{s.app.pid}/maps") as maps:
        mapped = {os.path.basename(line.split()[-1]) for line in maps if "/" in line}
    return sorted(name for name in mapped if name.startswith(PRINTING_LIBRARIES))


def print_diagram(s):
    """Print sends the diagram, without its buttons, to the default queue as one page; the
    buttons come back with the focus on Print. The printing libraries come in with the first
    print, not before."""
    printout = os.environ.get("TESSALINE_TEST_PRINTOUT")
    if not printout:
        raise Failure("no print queue: run this under tests/cups-sandbox.sh")
    if completed_jobs(s):
        raise Failure("the print queue is not fresh")
    _qa3, diagram, _colours = run_wizard(s, "5", "3")
    early = printing_libraries(s)
    if early:
        raise Failure(f"printing libraries are loaded before the first print: {early}")
    s.click(diagram, "cmdPrint")
    text = printed_page(s, printout, 1)
    if len(printing_libraries(s)) != len(PRINTING_LIBRARIES):
        raise Failure(f"the print ran with only {printing_libraries(s)} loaded")
    words = set(text.split())
    names = ["Order", "Handling", "Clerk", "Desk", "Self", "Test", "Input", "Processing",
             "Output", "Request", "Queries", "Diagnostic", "Data"]
    names += [entity_name(j) for j in range(1, 6)]
    missing = [n for n in names if n not in words]
    if missing:
        raise Failure(f"the printout lacks {missing}; it reads: {text!r}")
    # Each side prints exactly its shown entities: five inputs, three outputs.
    counts = collections.Counter(text.split())
    want = {entity_name(j): (j <= 5) + (j <= 3) for j in range(1, 7)}
    got = {name: counts[name] for name in want}
    if got != want:
        raise Failure(f"the printout shows the entities {got}, not {want}")
    if words & {"Back", "Print", "Exit"}:
        raise Failure(f"the printout shows the buttons: {text!r}")
    for j in range(1, 6):
        if f"flow {j}" not in " ".join(text.split()):
            raise Failure(f"the printout lacks the data flow 'flow {j}'")

    def buttons_back(image):
        for name in ("cmdBack", "cmdPrint", "cmdExit"):
            if ink_columns(image, diagram, diagram.form.rect(name)) < TYPED_INK:
                return f"{name} is not back after printing"
        return None

    s.expect_screen("the three buttons back", buttons_back)
    # Space presses the button that holds the focus: Print again, not Back.
    s.key("space")
    printed_page(s, printout, 2)
    if s.map_state(diagram.id) != "IsViewable":
        raise Failure("the key after printing did not go to Print")


# -- answers files, export and the clipboard -------------------------------------------------


def file_dialog(s, title, owner, path, question=None):
    """Types a whole path into a file dialog's name box and accepts it. With `question`, a
    message box of that title follows the dialog over its owner, and is returned."""
    dialog = s.window(design.MessageBox(title))
    s.key("ctrl+a")
    s.type(path)
    s.key("Return")
    if question is None:
        s.dialog_closed(dialog, owner)
        return None
    s.wait_for("the file dialog to close",
               lambda: s.map_state(dialog.id) in ("destroyed", "IsUnMapped"))
    return s.message_box(question, owner)


def read_answers(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def replace_text(s, window, element, text):
    s.click(window, element)
    s.key("ctrl+a")
    s.type(text)


def save_open(s):
    """Ctrl+S asks for a name the first time and saves what the page shows; Ctrl+O opens the
    file again over changed boxes; a second Ctrl+S saves to the same file with no dialog."""
    qa1 = leave_splash(s)
    names = {"txtSystemName": "Order Handling", "txtInterfaceName": "Clerk Desk",
             "txtMaintName": "Self Test"}
    for element, text in names.items():
        s.click(qa1, element)
        s.type(text)
    typed = box_ink(s.screenshot(), qa1, "txtSystemName")
    s.expect_caption(qa1, "Template Information")
    path = os.path.join(s.workdir, "saved answers.tessaline")
    s.key("ctrl+s")
    file_dialog(s, "Save Answers", qa1, path)
    s.wait_for("the answers file", lambda: os.path.exists(path))
    saved_caption = design.of_file(design.frmQA1, "saved answers.tessaline").caption
    s.expect_caption(qa1, saved_caption)
    saved = read_answers(path)
    want = {"formatVersion": 1, "SystemName": "Order Handling", "InterfaceName": "Clerk Desk",
            "MaintName": "Self Test", "InputCount": "", "OutputCount": "", "InputEntity1": ""}
    wrong = {k: saved.get(k) for k, v in want.items() if saved.get(k) != v}
    if wrong or len(saved) != 30:
        raise Failure(f"the saved file holds {wrong} ({len(saved)} keys)")

    replace_text(s, qa1, "txtSystemName", "X")
    s.expect_screen("the changed name", lambda image: None
                    if box_ink(image, qa1, "txtSystemName") < typed / 2
                    else "txtSystemName still shows the long name")
    s.expect_caption(qa1, saved_caption + "*")
    s.key("ctrl+o")
    # The changed name is not saved: the file replaces it only once the user says so.
    question = file_dialog(s, "Open Answers", qa1, path, question="Tessaline")
    s.key("o")
    s.dialog_closed(question, qa1)
    s.expect_screen("the saved name back in txtSystemName", lambda image: None
                    if box_ink(image, qa1, "txtSystemName") >= typed - 1
                    else "txtSystemName does not show the saved name")
    s.expect_caption(qa1, saved_caption)

    replace_text(s, qa1, "txtMaintName", "Changed")
    s.expect_caption(qa1, saved_caption + "*")
    s.key("ctrl+s")
    s.wait_for("the change in the same file",
               lambda: read_answers(path)["MaintName"] == "Changed")
    s.expect_caption(qa1, saved_caption)
    if s.windows_named("Save Answers", visible_only=False):
        raise Failure("the second Ctrl+S asked for a name again")


def answers_for_open(folder):
    answers = {"formatVersion": 1, "SystemName": "Order Handling",
               "InterfaceName": "Clerk Desk", "MaintName": "Self Test",
               "InputCount": "4", "OutputCount": "2"}
    for side, count in (("Input", 4), ("Output", 2)):
        for k in range(1, 7):
            answers[f"{side}Entity{k}"] = entity_name(k) if k <= count else ""
            answers[f"{side}DataFlow{k}"] = f"flow {k}" if k <= count else ""
    path = os.path.join(folder, "plant.tessaline")
    with open(path, "w", encoding="utf-8") as f:
        json.dump(answers, f, indent=4)
    return [path]


def open_from_command_line(s):
    """`tessaline FILE`: the splash as always, then every page holds the file's values, and
    the forward commands alone lead to the file's diagram, every window named after it."""
    qa1 = leave_splash(s, design.of_file(design.frmQA1, "plant.tessaline"))
    colours = page_colours(s, qa1)

    def names_shown(image):
        for element in ("txtSystemName", "txtInterfaceName", "txtMaintName"):
            if box_ink(image, qa1, element) < TYPED_INK:
                return f"{element} does not show the file's name"
        return None

    s.expect_screen("the file's names on the first page", names_shown)
    s.click(qa1, "cmdNext")
    qa2 = s.window(design.of_file(design.frmQA2, "plant.tessaline"))
    s.wait_gone(qa1, "hidden")
    expect_rows(s, qa2, "txtInputEntity", "txtInputDataFlow", "4", colours,
                ink={k: True for k in range(1, 5)})
    s.click(qa2, "cmdNext")
    qa3 = s.window(design.of_file(design.frmQA3, "plant.tessaline"))
    s.wait_gone(qa2, "hidden")
    expect_rows(s, qa3, "txtOutputEntity", "txtOutputDataFlow", "2", colours,
                ink={1: True, 2: True})
    s.click(qa3, "cmdSubmit")
    diagram = s.window(design.of_file(design.frmDiagram, "plant.tessaline"))
    s.wait_gone(qa3, "hidden")
    expect_diagram(s, diagram, "4", "2")


open_from_command_line.program_arguments = answers_for_open


def svg_words(data):
    root = ElementTree.fromstring(data)
    texts = ["".join(e.itertext()) for e in root.iter("{http://www.w3.org/2000/svg}text")]
    return set(" ".join(texts).split())


def png_size(data):
    if not data.startswith(b"\x89PNG\r\n\x1a\n"):
        raise Failure(f"not a PNG: {data[:16]!r}")
    return struct.unpack(">II", data[16:24])


def png_file_size(path):
    with open(path, "rb") as f:
        return png_size(f.read(24))


def clipboard(s, target):
    result = subprocess.run(["xclip", "-selection", "clipboard", "-t", target, "-o"],
                            env=s.env, capture_output=True, stdin=subprocess.DEVNULL, timeout=20)
    return result.stdout if result.returncode == 0 else None


def export_copy(s):
    """Ctrl+Shift+E writes the diagram in the format its name gives; Ctrl+C puts it on the
    clipboard as PNG and SVG, and as the text of a Mermaid flowchart, which another program
    reads back."""
    _qa3, diagram, _colours = run_wizard(s, "2", "3")
    names = {"Order", "Handling", "Clerk", "Desk", "Self", "Test", "flow"}
    names |= {entity_name(j) for j in range(1, 4)}
    path = os.path.join(s.workdir, "diagram.svg")
    s.key("ctrl+shift+e")
    file_dialog(s, "Export Diagram", diagram, path)
    s.wait_for("the exported file", lambda: os.path.exists(path) and os.path.getsize(path) > 0)
    with open(path, "rb") as f:
        missing = names - svg_words(f.read())
    if missing:
        raise Failure(f"the exported SVG lacks {sorted(missing)}")

    s.key("ctrl+c")
    targets = s.wait_for("the diagram on the clipboard", lambda: (lambda t: t if t and all(
        m in t.decode().split() for m in ("image/png", "image/svg+xml")) else None)(
        clipboard(s, "TARGETS")))
    if "text/plain" not in targets.decode().split():
        raise Failure(f"the clipboard has no text: {targets.decode().split()}")
    s.step(f"clipboard targets: {targets.decode().split()}")
    size = png_size(clipboard(s, "image/png"))
    # The clipboard holds the same picture as an export: the diagram cropped to its frame.
    png = os.path.join(s.workdir, "diagram.png")
    s.key("ctrl+shift+e")
    file_dialog(s, "Export Diagram", diagram, png)
    s.wait_for("the exported PNG", lambda: os.path.exists(png) and os.path.getsize(png) > 0)
    want = png_file_size(png)
    if size != want or size[0] <= size[1]:
        raise Failure(f"the clipboard's PNG is {size}, the exported one {want}")
    missing = names - svg_words(clipboard(s, "image/svg+xml"))
    if missing:
        raise Failure(f"the clipboard's SVG lacks {sorted(missing)}")
    text = clipboard(s, "UTF8_STRING").decode("utf-8")
    if text.splitlines()[:2] != ["%% System context diagram, written by Tessaline",
                                 "flowchart LR"]:
        raise Failure(f"the clipboard's text is no Mermaid flowchart: {text[:80]!r}")
    missing = names - set(" ".join(re.findall(r'"([^"]*)"', text)).split())
    if missing:
        raise Failure(f"the clipboard's Mermaid text lacks {sorted(missing)}")


def print_queue(s):
    queue = os.environ.get("TESSALINE_TEST_QUEUE")
    printout = os.environ.get("TESSALINE_TEST_PRINTOUT")
    if not queue or not printout:
        raise Failure("no print queue: run this under tests/cups-sandbox.sh")
    if completed_jobs(s) or s.x("lpstat", "-o").stdout.strip():
        raise Failure("the print queue is not fresh")
    return queue, printout


def buttons_back_on(diagram):
    def check(image):
        for name in ("cmdBack", "cmdPrint", "cmdExit"):
            if ink_columns(image, diagram, diagram.form.rect(name)) < TYPED_INK:
                return f"{name} is not back after printing"
        return None
    return check


def print_stopped(s):
    """Print on a stopped default printer tells the user that the page waits in the queue;
    the buttons come back, and the page prints once the printer is started."""
    queue, printout = print_queue(s)
    s.x("cupsdisable", "-r", "paper jam", queue)
    _qa3, diagram, _colours = run_wizard(s, "2", "2")
    s.click(diagram, "cmdPrint")
    box = s.message_box("Tessaline", diagram)
    pending = s.x("lpstat", "-o", queue).stdout.split()
    if not pending or completed_jobs(s):
        raise Failure(f"the page is not waiting in the queue: {pending}")
    s.key("Return")
    s.dialog_closed(box, diagram)
    s.expect_screen("the three buttons back", buttons_back_on(diagram))
    s.x("cupsenable", queue)
    text = printed_page(s, printout, 1)
    if "Order" not in text.split():
        raise Failure(f"the printout lacks the system's name: {text!r}")


def print_double_click(s):
    """A double-click on Print prints once: the second click arrives while the first print is
    under way."""
    _queue, printout = print_queue(s)
    _qa3, diagram, _colours = run_wizard(s, "1", "1")
    left, top, width, height = diagram.form.rect("cmdPrint")
    x, y = diagram.screen_point(left + width // 2, top + height // 2)
    s.step("double-click cmdPrint")
    s.x("xdotool", "mousemove", x, y, "click", "--repeat", "2", "--delay", "60", "1",
        "mousemove", SCREEN_WIDTH - 1, SCREEN_HEIGHT - 1)
    printed_page(s, printout, 1)
    s.expect_screen("the three buttons back", buttons_back_on(diagram))
    def more_jobs():
        jobs = len(completed_jobs(s)) + len(s.x("lpstat", "-o").stdout.splitlines())
        return f"a double-click made {jobs} print jobs" if jobs != 1 else None

    s.stays("one print job only", more_jobs, period=3.0)


# The icon's PNG sizes in data/icons. Qt leaves out the largest when all of them would make
# the window property too long for the X server, so the smallest must be there, and nothing
# but these.
ICON_SIZES = [(48, 48), (128, 128), (256, 256)]


def windows_carry_the_icon(s):
    """Every window the program opens, message boxes included, offers the desktop its icon."""

    def expect_icon(window):
        s.step(f"expect the icon on {window.form.name}")
        sizes = s.wait_for(f"the icon on {window.form.name}", lambda: s.icon_sizes(window))
        if ICON_SIZES[0] not in sizes or not set(sizes) <= set(ICON_SIZES):
            raise Failure(f"{window.form.name} offers icons of {sizes}, not of {ICON_SIZES}")

    expect_icon(s.splash())
    s.key("x")
    qa1 = s.window(design.frmQA1)
    expect_icon(qa1)
    s.click(qa1, "cmdHelp")
    helper = s.window(design.frmHelp1)
    expect_icon(helper)
    s.click(helper, "cmdClose")
    s.wait_gone(helper)
    s.wait_for("the page to take the focus", lambda: s.focused() == qa1.id)
    s.click(qa1, "cmdNext")
    box = s.message_box("Tessaline", qa1)
    expect_icon(box)
    s.key("Return")
    s.dialog_closed(box, qa1)
    page = fill_first_page(s, qa1)
    for form, entity, flow in ((design.frmQA3, "txtInputEntity", "txtInputDataFlow"),
                               (design.frmDiagram, "txtOutputEntity", "txtOutputDataFlow")):
        expect_icon(page)
        pick_count(s, page, None, "1", by="keyboard")
        fill_rows(s, page, entity, flow, "1", by="keyboard")
        s.key("Return")
        page = s.window(form)
    expect_icon(page)
    s.click(page, "cmdExit")
    expect_icon(s.message_box("Mirovane", page))


def save_window(image, window, folder, name):
    image.crop(window.x, window.y, window.width, window.height).save_png(
        os.path.join(folder, name + ".png"))


def take_screenshots(s, folder, stored=None):
    """The pictures of the software-centre listing: the first page, an entity page and the
    diagram, filled with an example a user would type. With a folder of stored pictures, each
    fresh one must have the size of its stored one, or the stored ones show an old design."""
    os.makedirs(folder, exist_ok=True)
    system = ("Library Loans", "Counter Terminal", "Nightly Self-Check")
    inputs = [("Member", "loan request"), ("Catalogue", "title record"),
              ("Returns Desk", "returned item")]
    outputs = [("Member", "due date notice"), ("Accounts", "fine charge")]

    splash = s.splash()
    s.key("x")
    qa1 = s.window(design.frmQA1)
    s.wait_gone(splash)
    for element, text in zip(("txtSystemName", "txtInterfaceName", "txtMaintName"), system):
        s.click(qa1, element)
        s.type(text)
    s.expect_screen("the first page filled",
                    lambda image: None if box_ink(image, qa1, "txtMaintName") >= TYPED_INK
                    else "the last name is not drawn yet")
    save_window(s.screenshot(), qa1, folder, "system-page")
    s.click(qa1, "cmdNext")

    pages = []
    for form, combo, entity, flow, rows in (
            (design.frmQA2, "Combo1", "txtInputEntity", "txtInputDataFlow", inputs),
            (design.frmQA3, "Combo2", "txtOutputEntity", "txtOutputDataFlow", outputs)):
        page = s.window(form)
        s.type(str(len(rows)))
        for k, (name, data_flow) in enumerate(rows, start=1):
            s.click(page, f"{entity}{k}")
            s.type(name)
            s.click(page, f"{flow}{k}")
            s.type(data_flow)
        last = f"{flow}{len(rows)}"
        s.expect_screen(f"{form.name} filled", lambda image, page=page, last=last: None
                        if box_ink(image, page, last) >= TYPED_INK else "not drawn yet")
        pages.append((page, s.screenshot()))
        s.key("Return")
    save_window(pages[0][1], pages[0][0], folder, "input-page")

    diagram = s.window(design.frmDiagram)
    names = ["lblSystemName"] + [f"lblInput{k}" for k in design.shown_slots(str(len(inputs)))]
    s.expect_screen("the diagram drawn", lambda image: None if all(
        ink_columns(image, diagram, diagram.form.rect(n)) >= TYPED_INK for n in names)
        else "not drawn yet")
    save_window(s.screenshot(), diagram, folder, "diagram")
    if stored is None:
        return
    for name in ("system-page", "input-page", "diagram"):
        fresh, kept = (os.path.join(f, name + ".png") for f in (folder, stored))
        if not os.path.exists(kept):
            raise Failure(f"no stored screenshot {kept}: run scripts/take-screenshots.sh")
        if png_file_size(fresh) != png_file_size(kept):
            raise Failure(f"{name}.png is {png_file_size(fresh)} pixels now, the stored one "
                          f"{png_file_size(kept)}: run scripts/take-screenshots.sh")


MINIMUM_FIT_SCALE = 0.75


def _fit_scale(factor):
    return float(factor)


def fit_screen(width, height, factor):
    """The X screen of a logical width x height at a scale factor, in device pixels."""
    scale = _fit_scale(factor)
    return round(int(width) * scale), round(int(height) * scale)


def expect_fitted(s, window, width, height, factor, centred=True):
    """The window with its frame lies wholly on the screen, drawn at the design size where
    that fits and never below the legible floor where it does not."""
    scale = _fit_scale(factor)
    screen_w, screen_h = fit_screen(width, height, factor)
    window.refresh_geometry()
    left, top, right, bottom = (round(m * scale) for m in FRAME_ALLOWANCE)
    x, y, w, h = window.x, window.y, window.width, window.height
    name = window.form.name
    if x < 0 or y < 0 or x + w + left + right > screen_w + 1 or y + h + top + bottom > screen_h + 1:
        raise Failure(f"{name} at ({x}, {y}) {w}x{h} with its frame does not fit the "
                      f"{screen_w}x{screen_h} screen")
    design_w = design.px(window.form.width) * scale
    design_h = design.px(window.form.height) * scale
    fits = (design_w + (left + right) <= screen_w and design_h + (top + bottom) <= screen_h)
    if fits and (abs(w - design_w) > 2 or abs(h - design_h) > 2):
        raise Failure(f"{name} is {w}x{h}, its design {design_w:.0f}x{design_h:.0f} fits")
    if w < MINIMUM_FIT_SCALE * design_w - 2 or h < MINIMUM_FIT_SCALE * design_h - 2:
        raise Failure(f"{name} is {w}x{h}, below the floor of its design "
                      f"{design_w:.0f}x{design_h:.0f}")
    # Centred across where there is room for that.
    if centred and fits and abs((screen_w - w - left - right) / 2 - x) > 2:
        raise Failure(f"{name} at x = {x} is not centred on the {screen_w} pixels wide screen")


def _help_round_trip(s, page, helper_form, width, height, factor):
    s.key("F1")
    helper = s.window(helper_form)
    # Centred on its page, which the help run checks.
    expect_fitted(s, helper, width, height, factor, centred=False)
    s.key("Escape")
    s.wait_gone(helper)
    s.wait_for("the page to take the focus back", lambda: s.focused() == page.id)


def fit(s, width, height, factor):
    """A whole walk by keyboard on a small or scaled screen: every window, the help windows
    too, lies on the screen with its title bar and its buttons."""
    check = lambda w: expect_fitted(s, w, width, height, factor)  # noqa: E731
    splash = s.splash()
    check(splash)
    s.key("x")
    qa1 = s.window(design.frmQA1)
    check(qa1)
    _help_round_trip(s, qa1, design.frmHelp1, width, height, factor)
    for text in ("Order Handling", "Clerk Desk"):
        s.type(text)
        s.key("Tab")
    s.type("Self Test")
    s.key("Return")
    for page_form, helper_form in ((design.frmQA2, design.frmHelp2),
                                   (design.frmQA3, design.frmHelp3)):
        page = s.window(page_form)
        check(page)
        _help_round_trip(s, page, helper_form, width, height, factor)
        s.type("6")
        fill_rows(s, page, "", "", "6", by="keyboard")
        s.key("Return")
    diagram = s.window(design.frmDiagram)
    check(diagram)


fit.screen = fit_screen
fit.program_env = lambda width, height, factor: {"QT_SCALE_FACTOR": factor}


SCENARIOS = {
    "splash": splash,
    "empty-next": empty_next,
    "wizard": wizard,
    "back-smaller": back_smaller,
    "help": help_window,
    "exit": exit_yes,
    "keys": keys,
    "print": print_diagram,
    "save-open": save_open,
    "open-file": open_from_command_line,
    "export-copy": export_copy,
    "print-stopped": print_stopped,
    "print-double-click": print_double_click,
    "icon": windows_carry_the_icon,
    "screenshots": take_screenshots,
    "fit": fit,
}

if __name__ == "__main__":
    sys.exit(run_scenarios(SCENARIOS, sys.argv))
