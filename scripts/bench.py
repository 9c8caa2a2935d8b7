#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Tessaline Project
# SPDX-License-Identifier: GPL-3.0-or-later

"""Runs the benchmarks and prints one table: figure, this program, baseline, ratio, budget.

Every baseline shows the same thing as the program: the baseline program
(bench_baseline_windows) builds windows of the same size and content from stock Qt widgets,
from descriptions the program writes of its own windows; the PDF file is compared with
`dot -Tpdf` writing the same diagram, both as whole processes.

Where a time on a shared machine wobbles by more than its budget (start-up, the submits, the
keys typed, the exports, the prints' work on the UI thread), the figure is an instruction count
from callgrind, which repeats from run to run whatever else the machine does; the time ratio stays beside it
and is not judged. Whole-process times come from alternating runs of the program and its
baseline (A B A B ...); the ratio is taken pair by pair and the median is quoted. In-process figures come from
Google Benchmark's JSON output, one run of the benchmark executable per pair, each run
measuring the program's figure and then its baseline. The long runs report memory growth and
the time per cycle at the end against the start.

    scripts/bench.py --bin build-bench/bench            full run, writes bench/results.md
    scripts/bench.py --bin build-bench/bench --check    the same, exits 1 on a missed budget
    scripts/bench.py --bin build-bench/bench --smoke    every benchmark once, no budgets

Uses only the Python standard library.
"""

import argparse
import datetime
import json
import os
import platform
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SKIP_EXIT = 77
MIB = 1024 * 1024


class RunFailed(Exception):
    pass


def run_process(command, env, capture=False):
    """Runs one process; returns (seconds from start to exit, peak resident KiB, rc, stdout)."""
    start = time.perf_counter()
    child = subprocess.Popen(command, env=env, stdin=subprocess.DEVNULL,
                             stdout=subprocess.PIPE if capture else subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL)
    out = child.stdout.read().decode() if capture else ""
    _, status, usage = os.wait4(child.pid, 0)
    seconds = time.perf_counter() - start
    child.returncode = os.waitstatus_to_exitcode(status)
    return seconds, usage.ru_maxrss, child.returncode, out


def bench_env(runtime_dir):
    env = dict(os.environ)
    env.setdefault("QT_QPA_PLATFORM", "offscreen")
    env["QT_QPA_PLATFORMTHEME"] = ""
    # A private runtime folder keeps Qt from warning about a missing one in every run.
    env.setdefault("XDG_RUNTIME_DIR", runtime_dir)
    # The program's recovery files and settings go to the run's own folder, not the user's.
    for name in ("XDG_STATE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"):
        env[name] = os.path.join(runtime_dir, name.lower())
    return env


def run_checked(command, env, what):
    _, _, rc, out = run_process(command, env, capture=True)
    if rc != 0:
        raise RunFailed(f"{what} failed (exit {rc})")
    return out


def callgrind_available():
    return shutil.which("valgrind") is not None


def read_counts(folder, name):
    """Instruction totals of callgrind's dumps named `name`*: dump name -> instructions."""
    counts = {}
    for path in sorted(folder.glob(f"{name}*")):
        # A dump's "totals:" line is what it counted; its "summary:" line is that less the
        # previous dump's, which wraps around when an earlier dump counted more.
        trigger, total, summary = "", None, None
        with open(path, errors="replace") as dump:
            for line in dump:
                if line.startswith("desc: Trigger:"):
                    trigger = line.split(":", 2)[2].strip()
                elif line.startswith("totals:"):
                    total = int(line.split()[1])
                elif line.startswith("summary:"):
                    summary = int(line.split()[1])
        if total is None:
            total = summary
        prefix = "Client Request: "
        key = trigger[len(prefix):] if trigger.startswith(prefix) else "total"
        counts[key] = total or 0
        path.unlink()
    return counts


def callgrind_command(out, collect_at_start=True):
    command = ["valgrind", "--tool=callgrind", "--quiet", f"--callgrind-out-file={out}"]
    return command + ([] if collect_at_start else ["--collect-atstart=no"])


def count_instructions(command, env, folder, name, collect_at_start=True):
    """Runs `command` once under callgrind; returns its dumps' instruction counts."""
    out = folder / f"callgrind.{name}"
    _, _, rc, _ = run_process(callgrind_command(out, collect_at_start) + command, env)
    if rc != 0:
        raise RunFailed(f"{command[0]} under callgrind exited with {rc}")
    return read_counts(folder, out.name)


def png_pixels(path):
    """Width times height from a PNG file's header."""
    head = Path(path).read_bytes()[:24]
    return int.from_bytes(head[16:20], "big") * int.from_bytes(head[20:24], "big")


def json_line(out):
    for line in out.splitlines():
        if line.startswith("{"):
            return json.loads(line)
    raise RunFailed("no JSON line in the output")


def prepare(bin_dir, env, folder):
    """Writes the baseline windows' descriptions and the PDF inputs; reads the mapped objects."""
    files = {"splash": folder / "splash.windows", "walk": folder / "walk.windows",
             "answers": folder / "context.tessaline", "dot": folder / "context.dot"}
    run_checked([str(bin_dir / "bench_startup"), "--describe", str(files["splash"])], env,
                "bench_startup --describe")
    _, _, rc, _ = run_process([str(bin_dir / "bench_wizard"), "--describe", str(files["walk"])],
                              env)
    wizard_skipped = rc == SKIP_EXIT
    if rc not in (0, SKIP_EXIT):
        raise RunFailed(f"bench_wizard --describe failed (exit {rc})")
    run_checked([str(bin_dir / "bench_wizard"), "--write-inputs", str(folder)], env,
                "bench_wizard --write-inputs")
    mapped = {
        "program": json_line(run_checked([str(bin_dir / "bench_startup"), "--shared-objects"],
                                         env, "bench_startup --shared-objects")),
        "baseline": json_line(run_checked(
            [str(bin_dir / "bench_baseline_windows"), "--windows", str(files["splash"]),
             "--shared-objects"], env, "bench_baseline_windows --shared-objects")),
    }
    return files, wizard_skipped, mapped


def whole_process(bin_dir, env, files, wizard_skipped, mapped, pairs, warmups):
    """Start-up time and peak memory, program against the same windows, pair by pair."""
    baseline = [str(bin_dir / "bench_baseline_windows"), "--windows", str(files["splash"])]
    commands = {"baseline": (baseline, env), "startup": ([str(bin_dir / "bench_startup")], env)}
    if not wizard_skipped:
        commands["baseline_walk"] = ([str(bin_dir / "bench_baseline_windows"), "--walk",
                                      "--windows", str(files["walk"])], env)
        commands["wizard"] = ([str(bin_dir / "bench_wizard")], env)
    samples = {name: [] for name in commands}
    for i in range(warmups + pairs):
        row = {}
        for name, (command, command_env) in commands.items():
            seconds, rss_kib, rc, _ = run_process(command, command_env)
            if rc != 0:
                raise RunFailed(f"{command[0]} exited with {rc}")
            row[name] = (seconds, rss_kib)
        if i >= warmups:
            for name, value in row.items():
                samples[name].append(value)
    return samples


def program_path(bin_dir):
    return bin_dir.parent / "tessaline"


def export_available(bin_dir, env):
    """Whether the program's command line lists --export; the GUI may start instead."""
    try:
        done = subprocess.run([str(program_path(bin_dir)), "--help"], env=env,
                              stdin=subprocess.DEVNULL, capture_output=True, timeout=10)
    except (subprocess.TimeoutExpired, OSError):
        return False
    return b"--export" in done.stdout + done.stderr


EXPORT_FORMATS = ("pdf", "svg", "png")
EXPORT_MAGIC = {"pdf": b"%PDF", "svg": b"<?xml", "png": b"\x89PNG"}


def export_processes(bin_dir, env, files, folder, pairs, counted):
    """`tessaline --export` against `dot -T` for each format, whole processes, pair by pair.

    Returns format -> {"export": [seconds], "dot": [seconds], "counts": (ours, dot) or None,
    "pixels": (ours, dot) for PNG}, and a reason when nothing could be measured.
    """
    dot = shutil.which("dot")
    if not dot:
        return None, "dot is not installed (make bench installs graphviz)"
    if not export_available(bin_dir, env):
        return None, "not available: `tessaline --help` lists no --export"
    results = {}
    for fmt in EXPORT_FORMATS:
        ours, theirs = folder / f"export.{fmt}", folder / f"dot.{fmt}"
        commands = {
            "export": [str(program_path(bin_dir)), "--export", str(ours), str(files["answers"]),
                       "--format", fmt],
            "dot": [dot, f"-T{fmt}", str(files["dot"]), "-o", str(theirs)],
        }
        samples = {"export": [], "dot": [], "counts": None}
        for i in range(1 + pairs):
            for name, command in commands.items():
                seconds, _, rc, _ = run_process(command, env)
                if rc != 0:
                    raise RunFailed(f"{' '.join(command[:2])} exited with {rc}")
                if i > 0:
                    samples[name].append(seconds)
        if ours.stat().st_size <= 0 or not ours.read_bytes().startswith(EXPORT_MAGIC[fmt]):
            raise RunFailed(f"tessaline --export wrote no {fmt.upper()} file")
        if counted:
            samples["counts"] = tuple(
                count_instructions(commands[name], env, folder, f"{fmt}.{name}")["total"]
                for name in ("export", "dot"))
        if fmt == "png":
            samples["pixels"] = (png_pixels(ours), png_pixels(theirs))
        results[fmt] = samples
    return results, None


def cupsd_available():
    return shutil.which("cupsd") is not None or Path("/usr/sbin/cupsd").exists()


def printing(bin_dir, env, folder, pairs, counted):
    """The first and a later Print: their times, and the instructions of the UI thread.

    Both prints press Print on the diagram window, as a user does, against a private
    scheduler (tests/cups-sandbox.sh) with a file-backed default printer; the first press
    loads the program's printing library and, through it, libcups and QtPrintSupport. Every
    run is a fresh process; one run before them warms the scheduler and is not counted. The
    last run, under callgrind, counts only what the UI thread does from the press to the
    outcome (bench_wizard switches the count on and off around each press).
    """
    if not cupsd_available():
        return None, "not available: cupsd is not installed"
    out = folder / "callgrind.print"
    counting = " ".join(callgrind_command(out, collect_at_start=False)) if counted else ""
    script = ('for i in $(seq "$1"); do "$0" --print-twice || exit 1; done; '
              'if [ -n "$2" ]; then $2 "$0" --print-twice >/dev/null || exit 1; fi')
    printed = run_checked(["bash", str(ROOT / "tests" / "cups-sandbox.sh"), "--", "sh", "-c",
                           script, str(bin_dir / "bench_wizard"), str(pairs + 1), counting],
                          env, "bench_wizard --print-twice under tests/cups-sandbox.sh")
    runs = [json.loads(line) for line in printed.splitlines() if line.startswith("{")][1:]
    if len(runs) != pairs:
        raise RunFailed(f"bench_wizard --print-twice printed {len(runs)} results, not {pairs}")
    prints = {
        "first": statistics.median(r["first_ms"] / 1000 for r in runs),
        "later": statistics.median(r["later_ms"] / 1000 for r in runs),
        "counts": read_counts(folder, out.name) if counted else None,
    }
    return prints, None


COUNTED_IN_PROCESS = ("submit_to_diagram_6_6", "replica_diagram_6_6", "submit_to_diagram_1_1",
                      "replica_diagram_1_1")
COUNTED_ITERATIONS = 3


# Keys are counted over two rounds of the typing benchmark's 30 keys, so that the recovery
# timer's work, whenever it falls, is spread over many keys.
COUNTED_TYPING = ("typing_with_recovery", "typing_without_recovery")
COUNTED_KEYS = 60


def in_process_counts(bin_dir, env, folder):
    """The submits, the keys and their baselines under callgrind: benchmark -> instructions
    per run (per key for the typing)."""
    result = {}
    for names, iterations, dump in ((COUNTED_IN_PROCESS, COUNTED_ITERATIONS, "inprocess"),
                                    (COUNTED_TYPING, COUNTED_KEYS, "typing")):
        command = [str(bin_dir / "bench_inprocess"), "--iterations", str(iterations),
                   "--benchmark_filter=^(" + "|".join(names) + ")(/|$)"]
        counts = count_instructions(command, env, folder, dump, collect_at_start=False)
        result.update({name: counts[name] / iterations for name in names if counts.get(name)})
    return result


def in_process(bin_dir, env, pairs, smoke, min_time, notes):
    """One run of the Google Benchmark executable per pair; returns name -> list of runs."""
    runs = {}
    count = 1 if smoke else pairs
    with tempfile.TemporaryDirectory() as folder:
        out = Path(folder) / "bench.json"
        for _ in range(count):
            command = [str(bin_dir / "bench_inprocess"), f"--benchmark_out={out}",
                       "--benchmark_out_format=json"]
            command += ["--smoke"] if smoke else [f"--benchmark_min_time={min_time}"]
            _, _, rc, printed = run_process(command, env, capture=True)
            if rc != 0:
                raise RunFailed(f"bench_inprocess exited with {rc}")
            notes.update(line for line in printed.splitlines()
                         if line.startswith("baseline windows"))
            for entry in json.loads(out.read_text())["benchmarks"]:
                runs.setdefault(entry["name"].split("/")[0], []).append(entry)
    return runs


def long_runs(bin_dir, env, smoke, folder, counted):
    """Memory and times of the long runs; with `counted`, a second run under callgrind counts
    the instructions of a few warm cycles near the start and of the last few."""
    command = [str(bin_dir / "bench_longrun")] + (["--smoke"] if smoke else [])
    _, _, rc, out = run_process(command, env, capture=True)
    if rc != 0:
        raise RunFailed(f"bench_longrun exited with {rc}")
    figures, notes = {}, []
    for line in out.splitlines():
        if line.startswith("{"):
            entry = json.loads(line)
            figures[entry["figure"]] = entry
        elif line.strip():
            notes.append(line.strip())
    if counted:
        # Outside the counted cycles the run is not instrumented, which keeps it to minutes.
        out_file = folder / "callgrind.longrun"
        _, _, rc, _ = run_process(callgrind_command(out_file, collect_at_start=False)
                                  + ["--instr-atstart=no"] + command, env)
        if rc != 0:
            raise RunFailed(f"bench_longrun under callgrind exited with {rc}")
        counts = read_counts(folder, out_file.name)
        for key, entry in figures.items():
            if f"{key}-first" in counts and f"{key}-last" in counts:
                entry["counts"] = (counts[f"{key}-first"], counts[f"{key}-last"])
    return figures, notes


class Table:
    def __init__(self, check_budgets):
        self.rows = []
        self.check = check_budgets
        self.missed = []
        self.skipped = []

    def add(self, figure, program, baseline, ratio, budget, within, time_ratio=""):
        if budget == "none":
            verdict = "(no budget)"
        elif not self.check:
            verdict = "not checked"
        elif within is None:
            verdict = "skipped"
        else:
            verdict = "yes" if within else "NO"
            if not within:
                self.missed.append(figure)
        self.rows.append((figure, program, baseline, ratio, time_ratio, budget, verdict))

    def unavailable(self, figure, reason, budget, program="", baseline=""):
        """A figure whose other side is not built yet: shown, never counted as missed."""
        self.rows.append((figure, program or reason, baseline, "", "", budget,
                          reason if program else "not available"))

    def skip(self, figure, reason, budget, baseline=""):
        self.skipped.append(figure)
        self.rows.append((figure, reason, baseline, "", "", budget, "skipped"))

    def markdown(self):
        head = ("Figure", "This program", "Baseline", "Ratio", "Time ratio (not judged)", "Budget",
                "Within budget")
        lines = ["| " + " | ".join(head) + " |", "|" + "---|" * len(head)]
        lines += ["| " + " | ".join(row) + " |" for row in self.rows]
        return "\n".join(lines)


def ms(seconds):
    return f"{seconds * 1000:.2f} ms"


def instr(count):
    return f"{count / 1e6:.1f} M instr"


def mib(kib):
    return f"{kib / 1024:.1f} MiB"


def paired(program, baseline):
    """Median of each side and median of the pair-by-pair ratios."""
    ratios = [p / b for p, b in zip(program, baseline) if b > 0]
    return statistics.median(program), statistics.median(baseline), statistics.median(ratios)


def add_whole_process(table, samples, mapped, counts):
    title = "Exec to first full frame of the splash screen (whole process)"
    p, b, r = paired([s[0] for s in samples["startup"]], [s[0] for s in samples["baseline"]])
    if counts:
        ours, theirs = counts
        table.add(title, f"{instr(ours)} ({ms(p)})", f"{instr(theirs)} ({ms(b)})",
                  f"{ours / theirs:.3f}", "≤ 1.05", ours / theirs <= 1.05, f"{r:.3f}")
    else:
        table.add(title + ", by time (valgrind is not installed)", ms(p), ms(b), f"{r:.3f}",
                  "≤ 1.05", r <= 1.05)
    p, b, r = paired([s[1] for s in samples["startup"]], [s[1] for s in samples["baseline"]])
    table.add("Peak resident memory at the first frame", mib(p), mib(b), f"{r:.3f}", "≤ 1.03",
              r <= 1.03)
    ours, theirs = mapped["program"], mapped["baseline"]
    printing = ", ".join(sorted(ours["printing"])) or "no printing library"
    table.add("Shared objects mapped at the first frame",
              f"{ours['sharedObjects']} ({printing})", f"{theirs['sharedObjects']}",
              f"{ours['sharedObjects'] / max(1, theirs['sharedObjects']):.3f}", "none", True)
    if "wizard" not in samples:
        table.skip("Peak resident memory after a 6/6 wizard", "skipped: window not built",
                   "≤ 1.10")
        return
    p, b, r = paired([s[1] for s in samples["wizard"]], [s[1] for s in samples["baseline_walk"]])
    table.add("Peak resident memory after a 6/6 wizard", mib(p), mib(b), f"{r:.3f}", "≤ 1.10",
              r <= 1.10)


EXPORT_BUDGETS = {"pdf": 1.0, "svg": 1.0, "png": 0.5}


def add_exports(table, results, reason):
    for fmt in EXPORT_FORMATS:
        per_pixel = fmt == "png"
        title = (f"`tessaline --export out.{fmt}` against `dot -T{fmt}` (whole processes"
                 + (", per pixel)" if per_pixel else ")"))
        budget = f"≤ {EXPORT_BUDGETS[fmt]}"
        if results is None:
            table.unavailable(title, reason, budget)
            continue
        samples = results[fmt]
        scale = 1.0
        if per_pixel:
            # Each side's cost per pixel it writes: the two pictures differ in size.
            scale = samples["pixels"][1] / samples["pixels"][0]
        p, b, r = paired(samples["export"], samples["dot"])
        r *= scale
        if samples["counts"] is None:
            table.add(title + ", by time", ms(p), ms(b), f"{r:.3f}", budget,
                      r <= EXPORT_BUDGETS[fmt])
            continue
        ours, theirs = samples["counts"]
        counted = ours / theirs * scale
        pixels = (f", {samples['pixels'][0]:,} px", f", {samples['pixels'][1]:,} px") \
            if per_pixel else ("", "")
        table.add(title, f"{instr(ours)} ({ms(p)}{pixels[0]})",
                  f"{instr(theirs)} ({ms(b)}{pixels[1]})", f"{counted:.3f}", budget,
                  counted <= EXPORT_BUDGETS[fmt], f"{r:.3f}")


# A frame is 16 ms. Work on the UI thread is judged in instructions at one instruction per
# nanosecond, which a slow desktop core still exceeds: 16 ms is 16 M instructions.
PRINT_BUDGETS = {"first_print": ("first", 16e6, "≤ 16 M instr (16 ms)"),
                 "later_print": ("later", 1e6, "≤ 1 M instr (1 ms)")}


def add_printing(table, prints, reason):
    for key, (which, limit, budget) in PRINT_BUDGETS.items():
        title = (f"{which.capitalize()} Print: work on the UI thread, press to outcome"
                 + (" (loads the printing library)" if which == "first" else ""))
        if prints is None:
            table.unavailable(title, reason, budget)
            continue
        wall = f"{ms(prints[which])} press to outcome"
        counts = prints["counts"]
        if not counts or key not in counts:
            table.unavailable(title, "not counted in this run", budget,
                              program=wall)
            continue
        table.add(title, f"{instr(counts[key])} ({wall})", "", "", budget,
                  counts[key] <= limit)


def seconds(entry):
    scale = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}
    return entry["real_time"] * scale[entry["time_unit"]]


def add_in_process(table, runs, counts):
    figures = [
        ("Submit to diagram painted, 6/6 (baseline: the same window)", "submit_to_diagram_6_6",
         "replica_diagram_6_6", "≤ 1.10", lambda r: r <= 1.10),
        ("Submit to diagram painted, 1/1 (baseline: the same window)", "submit_to_diagram_1_1",
         "replica_diagram_1_1", "≤ 1.10", lambda r: r <= 1.10),
        ("Back to the hidden last page (baseline: the same windows)", "back_to_page",
         "replica_back", "≤ 1.25", lambda r: r <= 1.25),
        ("Whole wizard walk (baseline: the same windows)", "wizard_walk", "replica_walk",
         "none", lambda r: True),
    ]
    for title, program, baseline, budget, within in figures:
        a, b = runs.get(program, []), runs.get(baseline, [])
        errors = [e["error_message"] for e in a + b if e.get("error_occurred")]
        if errors or not a or not b:
            reason = errors[0] if errors else "no result"
            # The baseline alone is still worth quoting while the program's side is skipped.
            floor = "" if not b or any(e.get("error_occurred") for e in b) else ms(
                statistics.median(seconds(e) for e in b))
            table.skip(title, reason, budget, floor)
            continue
        p, q, r = paired([seconds(e) for e in a], [seconds(e) for e in b])
        if counts and program in counts and baseline in counts:
            ours, theirs = counts[program], counts[baseline]
            table.add(title, f"{instr(ours)} ({ms(p)})", f"{instr(theirs)} ({ms(q)})",
                      f"{ours / theirs:.3f}", budget, within(ours / theirs), f"{r:.3f}")
        else:
            table.add(title, ms(p), ms(q), f"{r:.3f}", budget, within(r))
    typing = runs.get("typing_with_recovery", []), runs.get("typing_without_recovery", [])
    title = "Typing a key into the first page, pages followed for recovery (baseline: without)"
    if all(typing) and not any(e.get("error_occurred") for e in typing[0] + typing[1]):
        p, q, r = paired([seconds(e) for e in typing[0]], [seconds(e) for e in typing[1]])
        if counts and all(name in counts for name in COUNTED_TYPING):
            ours, theirs = (counts[name] for name in COUNTED_TYPING)
            table.add(title, f"{ours / 1e3:.1f} k instr ({p * 1e6:.1f} µs)",
                      f"{theirs / 1e3:.1f} k instr ({q * 1e6:.1f} µs)", f"{ours / theirs:.3f}",
                      "≤ 1.01", ours / theirs <= 1.01, f"{r:.3f}")
        else:
            table.add(title, f"{p * 1e6:.1f} µs", f"{q * 1e6:.1f} µs", f"{r:.3f}", "≤ 1.01",
                      r <= 1.01)
    else:
        table.skip(title, "no result", "≤ 1.01")
    pdf = runs.get("diagram_to_pdf", [])
    if pdf and not any(e.get("error_occurred") for e in pdf):
        table.add("Diagram to a PDF file inside the running program", ms(
            statistics.median(seconds(e) for e in pdf)), "", "", "none", True)
    else:
        table.skip("Diagram to a PDF file inside the running program", "no result", "none")


def add_long_runs(table, figures):
    titles = {"back_submit": "Back/Submit", "load_unload": "Load and unload every window"}
    for key, title in titles.items():
        entry = figures.get(key)
        if not entry:
            table.skip(f"{title}: memory growth", "no result", "≤ 1 MiB")
            continue
        name = f"{title}, {entry['cycles']:,} cycles"
        if entry["mode"] == "placeholder":
            name += " (diagram shown and unloaded: windows not built)"
        growth = entry["rss_at_end"] - entry["rss_after_first"]
        table.add(f"{name}: resident memory growth", f"{growth / 1024:+.0f} KiB",
                  f"{entry['rss_after_first'] / MIB:.1f} MiB after the first cycle", "",
                  "≤ 1 MiB", growth <= MIB)
        first, last = entry["first_tenth_ms_per_cycle"], entry["last_tenth_ms_per_cycle"]
        tenth = max(1, entry["cycles"] // 10)
        time_ratio = last / first if first > 0 else float("inf")
        counts = entry.get("counts")
        if counts:
            # Judged by the instructions of a cycle: the last ones against warm ones of the
            # first tenth. The times (each tenth's lower decile of thread time) are quoted.
            sample = max(1, tenth // 10)
            ratio = counts[1] / counts[0] if counts[0] > 0 else float("inf")
            table.add(f"{name}: work per cycle, last {sample:,} against {sample:,} of the "
                      f"first {tenth:,}",
                      f"{instr(counts[1] / sample)} ({last:.3f} ms)",
                      f"{instr(counts[0] / sample)} ({first:.3f} ms)", f"{ratio:.3f}",
                      "≤ 1.10", ratio <= 1.10, f"{time_ratio:.3f}")
        else:
            table.add(f"{name}: time per cycle, last {tenth:,} against first {tenth:,}",
                      f"{last:.3f} ms", f"{first:.3f} ms", f"{time_ratio:.3f}", "≤ 1.10",
                      time_ratio <= 1.10)


def font_line():
    """How many faces fontconfig knows, and whether a desktop's font set is among them."""
    try:
        faces = subprocess.run(["fc-list", ":", "file"], capture_output=True, text=True).stdout
    except OSError:
        return "unknown (fc-list is not installed)"
    count = len([line for line in faces.splitlines() if line.strip()])
    desktop = "Noto" in faces and "NotoColorEmoji" in faces
    return f"{count} faces ({'a desktop set: Noto, emoji' if desktop else 'no desktop set'})"


def machine_lines(env):
    cpu = platform.processor()
    try:
        for line in Path("/proc/cpuinfo").read_text().splitlines():
            if line.startswith("model name"):
                cpu = line.split(":", 1)[1].strip()
                break
    except OSError:
        pass
    return [
        f"- Date: {datetime.datetime.now().astimezone().strftime('%Y-%m-%d %H:%M %Z')}",
        f"- Fonts: {font_line()}",
        f"- Cores: {os.cpu_count()} ({cpu})",
        f"- System: {platform.system()} {platform.release()}",
        f"- Qt platform: {env.get('QT_QPA_PLATFORM')}",
    ]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--bin", default=str(ROOT / "build-bench" / "bench"),
                        help="folder holding the bench executables")
    parser.add_argument("--smoke", action="store_true",
                        help="run every benchmark once and check no budget")
    parser.add_argument("--pairs", type=int, default=15,
                        help="runs of the in-process benchmarks, one pair per run")
    parser.add_argument("--process-pairs", type=int, default=40,
                        help="alternating pairs per whole-process figure; their ratios wobble "
                             "with the machine's load more than in-process ones")
    parser.add_argument("--min-time", type=float, default=0.3,
                        help="seconds each in-process figure runs, per pair")
    parser.add_argument("--out", default=str(ROOT / "bench" / "results.md"),
                        help="where the full run writes its table")
    parser.add_argument("--check", action="store_true",
                        help="exit with 1 when a figure misses its budget")
    parser.add_argument("--no-counts", action="store_true",
                        help="judge every figure by time, counting no instructions")
    parser.add_argument("--no-skips", action="store_true",
                        help="fail when a figure is skipped because a window is not built")
    args = parser.parse_args()

    bin_dir = Path(args.bin).resolve()
    pairs = 1 if args.smoke else args.pairs
    process_pairs = 1 if args.smoke else args.process_pairs
    with tempfile.TemporaryDirectory() as runtime_dir, \
            tempfile.TemporaryDirectory() as work:
        os.chmod(runtime_dir, 0o700)
        env = bench_env(runtime_dir)
        table = Table(check_budgets=not args.smoke)
        folder = Path(work)
        notes = set()
        try:
            print("describing the program's windows for the baselines ...", flush=True)
            files, wizard_skipped, mapped = prepare(bin_dir, env, folder)
            print(f"whole-process runs: {process_pairs} pairs ...", flush=True)
            samples = whole_process(bin_dir, env, files, wizard_skipped, mapped, process_pairs,
                                    0 if args.smoke else 2)
            # The smoke run counts the start-up alone, which keeps the counting code working
            # without spending minutes under callgrind.
            counting = callgrind_available() and not args.no_counts
            startup_counts = None
            if counting:
                print("start-up under callgrind ...", flush=True)
                startup_counts = tuple(
                    count_instructions(command, env, folder, name)["total"]
                    for name, command in (("startup", [str(bin_dir / "bench_startup")]),
                                          ("baseline", [str(bin_dir / "bench_baseline_windows"),
                                                        "--windows", str(files["splash"])])))
            counted = counting and not args.smoke
            print("exports, whole processes ...", flush=True)
            exports, export_reason = export_processes(bin_dir, env, files, folder,
                                                      process_pairs, counted)
            print("printing ...", flush=True)
            prints, print_reason = (None, "window not built") if wizard_skipped \
                else printing(bin_dir, env, folder, process_pairs, counted)
            print("in-process figures ...", flush=True)
            runs = in_process(bin_dir, env, pairs, args.smoke, args.min_time, notes)
            counts = in_process_counts(bin_dir, env, folder) if counted else None
            print("long runs ...", flush=True)
            figures, long_notes = long_runs(bin_dir, env, args.smoke, folder, counted)
        except RunFailed as failure:
            print(f"bench: {failure}", file=sys.stderr)
            return 1
        for note in sorted(notes) + long_notes:
            print(note)
        add_whole_process(table, samples, mapped, startup_counts)
        add_in_process(table, runs, counts)
        add_exports(table, exports, export_reason)
        if prints is None and wizard_skipped:
            table.skip("Print: work on the UI thread", print_reason, "≤ 16 M instr (16 ms)")
        else:
            add_printing(table, prints, print_reason)
        add_long_runs(table, figures)

        text = table.markdown()
        print()
        print(text)
        print()
        print("\n".join(machine_lines(env)))
        if not args.smoke:
            report = "\n".join([
                "# Benchmark results", "",
                "Produced by `make bench`. A row with a time ratio beside its ratio is judged "
                "by instructions counted under callgrind; other ratios are medians of "
                f"pair-by-pair ratios: {process_pairs} alternating pairs for the whole-process "
                f"figures, {pairs} runs of the in-process benchmarks.", "",
                *machine_lines(env), "", text, "",
                "What the baselines are and what the profiles show: CONTRIBUTING.md's Performance "
                "section.", ""])
            Path(args.out).write_text(report)
            print(f"written to {os.path.relpath(args.out)}")

    if args.no_skips and table.skipped:
        print("bench: skipped figures: " + "; ".join(table.skipped), file=sys.stderr)
        return 1
    if table.missed:
        print("bench: over budget: " + "; ".join(table.missed), file=sys.stderr)
        return 1 if args.check else 0
    return 0


if __name__ == "__main__":
    sys.exit(main())
