#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Tessaline Project
# SPDX-License-Identifier: GPL-3.0-or-later

"""The program interrupted while the user types, then started again: what the pages last showed
is offered back, to the character, and Restore brings it back.

Usage: interruptions.py <path to tessaline> <scenario> [arguments]

Each run keeps the program's state folder in its own temporary folder, so the recovery files
of one run are the next run's to find, and nothing reaches the user's own folders.
"""

import json
import os
import random
import signal
import subprocess
import sys
import time

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import design  # noqa: E402
from harness import Failure, run_scenarios  # noqa: E402
from scenarios import file_dialog, fill_first_page, leave_splash, read_answers  # noqa: E402

FIELDS = (["SystemName", "InterfaceName", "MaintName", "InputCount", "OutputCount"]
          + [f"{side}{kind}{k}" for side in ("Input", "Output")
             for kind in ("Entity", "DataFlow") for k in range(1, 7)])

# What the user types into each page, box by box; the last box of a page takes the longest
# text, the one a kill comes in the middle of. The blanks at either end belong to the names.
TYPED = {
    "qa1": (design.frmQA1, None, [("txtSystemName", " Kessel Steuerung "),
                                  ("txtInterfaceName", "Pult"),
                                  ("txtMaintName", "Selbsttest und Wartung")]),
    "qa2": (design.frmQA2, ("InputCount", "2"), [("txtInputEntity1", "Fuehler "),
                                             ("txtInputDataFlow1", " Temperatur"),
                                             ("txtInputEntity2", "Bediener am Pult")]),
    "qa3": (design.frmQA3, ("OutputCount", "1"), [("txtOutputEntity1", "Brenner"),
                                             ("txtOutputDataFlow1", "Stellgroesse Brenner")]),
}
FIRST_PAGE = {"SystemName": "Order Handling", "InterfaceName": "Clerk Desk",
              "MaintName": "Self Test"}


def nothing_typed():
    answers = {"formatVersion": 1}
    answers.update({name: "" for name in FIELDS})
    return answers


def recovery_folder(s):
    return os.path.join(s.workdir, "state", "tessaline", "recovery")


def recovery_files(s):
    """Every recovery file in the state folder, read whole: a torn one fails the run."""
    folder = recovery_folder(s)
    found = {}
    for name in sorted(os.listdir(folder)) if os.path.isdir(folder) else []:
        if not name.endswith(".tessaline"):
            continue
        path = os.path.join(folder, name)
        try:
            with open(path, encoding="utf-8") as f:
                found[name] = json.load(f)
        except FileNotFoundError:
            continue
        except ValueError as e:
            raise Failure(f"the recovery file {name} is not whole: {e}")
    return found


def wait_recovered(s, expected, what):
    """Waits until this program's recovery file holds exactly `expected`."""
    def probe():
        files = recovery_files(s)
        if expected in files.values():
            return True
        raise Failure(f"the recovery files hold {list(files.values())}")
    s.wait_for(what, probe, timeout=5)


def to_page(s, page):
    """From the splash screen to the page, the pages before it filled; returns the window and
    the answers the pages show on arrival."""
    answers = nothing_typed()
    qa1 = leave_splash(s)
    if page == "qa1":
        return qa1, answers
    answers.update(FIRST_PAGE)
    qa2 = fill_first_page(s, qa1, tuple(FIRST_PAGE.values()))
    if page == "qa2":
        return qa2, answers
    s.type("1")
    s.click(qa2, "txtInputEntity1")
    s.type("Sensor")
    s.click(qa2, "txtInputDataFlow1")
    s.type("Level")
    answers.update({"InputCount": "1", "InputEntity1": "Sensor", "InputDataFlow1": "Level"})
    s.click(qa2, "cmdNext")
    qa3 = s.window(design.frmQA3)
    s.wait_gone(qa2, "hidden")
    return qa3, answers


def type_page(s, window, page, answers, all_but_last=False):
    """Types the page's answers, or all but the last box's."""
    _form, count, boxes = TYPED[page]
    if count:
        # The page opens with the focus in its count list.
        field, value = count
        s.type(value)
        answers[field] = value
    for element, text in boxes[:-1] if all_but_last else boxes:
        s.click(window, element)
        s.type(text)
        answers[element[3:]] = text


def type_slowly(s, window, element, text):
    """Types into a box a key every 0.1 s from a process of its own, which is returned."""
    s.click(window, element)
    s.step(f"type {text!r} slowly, in the background")
    return subprocess.Popen(["xdotool", "type", "--delay", "100", text], env=s.env,
                            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)


def restored_on_next_start(s, expected, name="restored.tessaline"):
    """The next start offers the answers after the splash; Restore puts them into the pages,
    which Save As then writes out as they are; an exit after that leaves nothing behind."""
    folder = recovery_folder(s)
    before = set(os.listdir(folder))
    s.start_again()
    qa1 = leave_splash(s, focused=False)
    question = s.message_box("Tessaline", qa1)
    # Restore is the default.
    s.key("Return")
    s.dialog_closed(question, qa1)
    path = os.path.join(s.workdir, name)
    s.key("ctrl+shift+s")
    file_dialog(s, "Save Answers", qa1, path)
    s.wait_for("the restored answers saved", lambda: os.path.exists(path))
    saved = read_answers(path)
    if saved != expected:
        wrong = {k: (saved.get(k), v) for k, v in expected.items() if saved.get(k) != v}
        raise Failure(f"Restore brought back other answers (shown, typed): {wrong}")
    s.key("ctrl+q")
    s.message_box("Mirovane", qa1)
    s.key("Return")
    if s.wait_exit() != 0:
        raise Failure(f"the exit ended with code {s.exit_code}")
    # The restored file went, and the run with nothing unsaved left nothing of its own.
    left = set(os.listdir(folder))
    if not left < before:
        raise Failure(f"the folder held {sorted(before)} before the start and holds "
                      f"{sorted(left)} after a clean exit")


def interrupt(s, page, how):
    """Types into a page and interrupts the program: `kill-resting` (SIGKILL once the typing
    has stopped), `kill-typing` (SIGKILL at a random moment in the middle of a word), `term`
    (SIGTERM at once after the last key) or `exit-yes` (Ctrl+Q and Yes at once after it)."""
    window, answers = to_page(s, page)
    if how == "kill-typing":
        type_page(s, window, page, answers, all_but_last=True)
        wait_recovered(s, answers, "the boxes before the last one in the recovery file")
        element, text = TYPED[page][2][-1]
        typist = type_slowly(s, window, element, text)
        moment = random.Random().uniform(0.3, 2.2)
        s.step(f"kill -9 {moment:.2f} s into the word")
        time.sleep(moment)
        s.app.send_signal(signal.SIGKILL)
        s.wait_exit()
        # The typing runs to its end with no program to take it: a typist stopped between a
        # key's press and its release would leave the key held down for the next start.
        typist.wait(timeout=20)
        files = recovery_files(s)
        if len(files) != 1:
            raise Failure(f"{len(files)} recovery files after the kill")
        offered = next(iter(files.values()))
        field = element[3:]
        if not text.startswith(offered[field]):
            raise Failure(f"{field} holds {offered[field]!r}, which was never on the page")
        answers[field] = offered[field]
        if offered != answers:
            raise Failure(f"the recovery file holds {offered}, the pages showed {answers}")
    else:
        type_page(s, window, page, answers)
        if how == "kill-resting":
            wait_recovered(s, answers, "the typed answers in the recovery file")
            s.app.send_signal(signal.SIGKILL)
            s.wait_exit()
        elif how == "term":
            s.app.send_signal(signal.SIGTERM)
            code = s.wait_exit()
            if code != 128 + signal.SIGTERM:
                raise Failure(f"SIGTERM ended the program with code {code}")
        elif how == "exit-yes":
            s.key("ctrl+q")
            s.message_box("Mirovane", window)
            s.key("Return")
            if s.wait_exit() != 0:
                raise Failure(f"the exit ended with code {s.exit_code}")
        else:
            raise Failure(f"no such interruption: {how}")
        files = list(recovery_files(s).values())
        if files != [answers]:
            raise Failure(f"the recovery files hold {files}, the pages showed {answers}")
    restored_on_next_start(s, answers)


def torn_file(s):
    """A recovery file that is not whole (a disk that lost its end, another program's half
    write) is never offered, and goes."""
    whole = nothing_typed()
    whole["SystemName"] = "Never offered"
    text = json.dumps(whole)
    folder = recovery_folder(s)
    torn = os.path.join(folder, "4242-0000dead.tessaline")
    with open(torn, "w", encoding="utf-8") as f:
        f.write(text[:len(text) // 2])
    qa1 = leave_splash(s)

    def no_question():
        return "a question came up" if s.windows_named("Tessaline") else None

    s.stays("no question after the splash", no_question, period=1.5)
    if os.path.exists(torn):
        raise Failure("the torn recovery file is still there")
    s.key("ctrl+q")
    s.message_box("Mirovane", qa1)
    s.key("Return")
    s.wait_exit()


def make_state_folder(folder):
    """The state folder made before the program starts, so that a file can be put there."""
    os.makedirs(os.path.join(folder, "state", "tessaline", "recovery"), mode=0o700)
    return []


torn_file.program_arguments = make_state_folder


def two_programs(s):
    """Two programs side by side keep two recoveries: each start after they were killed
    offers one of them, newest first, until both are back."""
    first_answers = nothing_typed()
    second_answers = nothing_typed()
    qa1 = leave_splash(s)
    s.click(qa1, "txtSystemName")
    s.type("First program")
    first_answers["SystemName"] = "First program"
    wait_recovered(s, first_answers, "the first program's recovery file")
    first = s.start_beside()
    other = leave_splash(s)
    s.click(other, "txtSystemName")
    s.type("Second program")
    second_answers["SystemName"] = "Second program"
    wait_recovered(s, second_answers, "the second program's recovery file")
    files = recovery_files(s)
    if sorted(f["SystemName"] for f in files.values()) != ["First program", "Second program"]:
        raise Failure(f"the two programs left {list(files.values())}")
    for program in (first, s.app):
        program.send_signal(signal.SIGKILL)
        program.wait()
    # The second program's answers are the newer.
    restored_on_next_start(s, second_answers, "second.tessaline")
    restored_on_next_start(s, first_answers, "first.tessaline")


SCENARIOS = {
    "interrupt": interrupt,
    "torn-file": torn_file,
    "two-programs": two_programs,
}

if __name__ == "__main__":
    sys.exit(run_scenarios(SCENARIOS, sys.argv))
