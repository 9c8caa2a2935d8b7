#!/usr/bin/env python3
"""Runs the benchmarks and prints one table: figure, this program, baseline, ratio, budget.

Whole-process figures come from alternating runs of the program and its baseline (A B A B
...); the ratio is taken pair by pair and the median is quoted. In-process figures come from
Google Benchmark's JSON output, one run of the benchmark executable per pair, each run
measuring the program's figure and then its baseline. The long runs report memory growth and
the time per cycle at the end against the start.

    scripts/bench.py --bin build-bench/bench            full run, writes bench/results.md
    scripts/bench.py --bin build-bench/bench --smoke    every benchmark once, no budgets

Uses only the Python standard library.
"""

import argparse
import datetime
import json
import os
import platform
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
    return env


def splash_size(bin_dir, env):
    _, _, rc, out = run_process([str(bin_dir / "bench_startup"), "--print-splash-size"], env,
                                capture=True)
    if rc != 0 or "x" not in out:
        raise RunFailed(f"bench_startup --print-splash-size failed (exit {rc})")
    return out.strip().splitlines()[-1]


def whole_process(bin_dir, env, pairs, warmups):
    """Start-up time and peak memory, program against the bare window, pair by pair."""
    size = splash_size(bin_dir, env)
    baseline = [str(bin_dir / "bench_baseline_window"), f"--size={size}"]
    startup = [str(bin_dir / "bench_startup")]
    wizard = [str(bin_dir / "bench_wizard")]
    samples = {"baseline": [], "startup": [], "wizard": []}
    wizard_skipped = False
    for i in range(warmups + pairs):
        row = {}
        for name, command in (("baseline", baseline), ("startup", startup), ("wizard", wizard)):
            if name == "wizard" and wizard_skipped:
                continue
            seconds, rss_kib, rc, _ = run_process(command, env)
            if name == "wizard" and rc == SKIP_EXIT:
                wizard_skipped = True
                continue
            if rc != 0:
                raise RunFailed(f"{command[0]} exited with {rc}")
            row[name] = (seconds, rss_kib)
        if i >= warmups:
            for name, value in row.items():
                samples[name].append(value)
    return samples, wizard_skipped


def in_process(bin_dir, env, pairs, smoke, min_time):
    """One run of the Google Benchmark executable per pair; returns name -> list of runs."""
    runs = {}
    count = 1 if smoke else pairs
    with tempfile.TemporaryDirectory() as folder:
        out = Path(folder) / "bench.json"
        for _ in range(count):
            command = [str(bin_dir / "bench_inprocess"), f"--benchmark_out={out}",
                       "--benchmark_out_format=json"]
            command += ["--smoke"] if smoke else [f"--benchmark_min_time={min_time}"]
            _, _, rc, _ = run_process(command, env)
            if rc != 0:
                raise RunFailed(f"bench_inprocess exited with {rc}")
            for entry in json.loads(out.read_text())["benchmarks"]:
                runs.setdefault(entry["name"].split("/")[0], []).append(entry)
    return runs


def long_runs(bin_dir, env, smoke):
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
    return figures, notes


class Table:
    def __init__(self, check_budgets):
        self.rows = []
        self.check = check_budgets
        self.missed = []
        self.skipped = []

    def add(self, figure, program, baseline, ratio, budget, within):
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
        self.rows.append((figure, program, baseline, ratio, budget, verdict))

    def skip(self, figure, reason, budget, baseline=""):
        self.skipped.append(figure)
        self.rows.append((figure, reason, baseline, "", budget, "skipped"))

    def markdown(self):
        head = ("Figure", "This program", "Baseline", "Ratio", "Budget", "Within budget")
        lines = ["| " + " | ".join(head) + " |", "|" + "---|" * len(head)]
        lines += ["| " + " | ".join(row) + " |" for row in self.rows]
        return "\n".join(lines)


def ms(seconds):
    return f"{seconds * 1000:.2f} ms"


def mib(kib):
    return f"{kib / 1024:.1f} MiB"


def paired(program, baseline):
    """Median of each side and median of the pair-by-pair ratios."""
    ratios = [p / b for p, b in zip(program, baseline) if b > 0]
    return statistics.median(program), statistics.median(baseline), statistics.median(ratios)


def add_whole_process(table, samples, wizard_skipped):
    base_t = [s[0] for s in samples["baseline"]]
    base_m = [s[1] for s in samples["baseline"]]
    p, b, r = paired([s[0] for s in samples["startup"]], base_t)
    table.add("Start to splash painted (whole process)", ms(p), ms(b), f"{r:.3f}", "≤ 1.10",
              r <= 1.10)
    p, b, r = paired([s[1] for s in samples["startup"]], base_m)
    table.add("Peak resident memory, start-up only", mib(p), mib(b), f"{r:.3f}", "none", True)
    if wizard_skipped:
        table.skip("Peak resident memory, whole wizard", "skipped: window not built", "≤ 1.15")
    else:
        p, b, r = paired([s[1] for s in samples["wizard"]], base_m)
        table.add("Peak resident memory, whole wizard", mib(p), mib(b), f"{r:.3f}", "≤ 1.15",
                  r <= 1.15)


def seconds(entry):
    scale = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}
    return entry["real_time"] * scale[entry["time_unit"]]


def add_in_process(table, runs):
    figures = [
        ("Submit to diagram painted, 6/6", "submit_to_diagram_6_6", "empty_window_diagram_size",
         "≤ 2", lambda r: r <= 2.0),
        ("Submit to diagram painted, 1/1", "submit_to_diagram_1_1", "empty_window_diagram_size",
         "≤ 2", lambda r: r <= 2.0),
        ("Whole wizard walk (baseline: empty windows of the same sizes)", "wizard_walk",
         "empty_windows_of_the_walk", "none", lambda r: True),
        ("Diagram to a PDF file (baseline: dot -Tpdf)", "diagram_to_pdf", "dot_to_pdf",
         "≤ 0.333 (3× faster)", lambda r: r <= 1 / 3),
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
        table.add(title, ms(p), ms(q), f"{r:.3f}", budget, within(r))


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
        ratio = last / first if first > 0 else float("inf")
        table.add(f"{name}: time per cycle, last {tenth:,} against first {tenth:,}",
                  f"{last:.3f} ms", f"{first:.3f} ms", f"{ratio:.3f}", "≤ 1.10", ratio <= 1.10)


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
    parser.add_argument("--pairs", type=int, default=15, help="alternating pairs per figure")
    parser.add_argument("--min-time", type=float, default=0.3,
                        help="seconds each in-process figure runs, per pair")
    parser.add_argument("--out", default=str(ROOT / "bench" / "results.md"),
                        help="where the full run writes its table")
    parser.add_argument("--no-skips", action="store_true",
                        help="fail when a figure is skipped because a window is not built")
    args = parser.parse_args()

    bin_dir = Path(args.bin).resolve()
    pairs = 1 if args.smoke else args.pairs
    with tempfile.TemporaryDirectory() as runtime_dir:
        os.chmod(runtime_dir, 0o700)
        env = bench_env(runtime_dir)
        table = Table(check_budgets=not args.smoke)
        try:
            print(f"whole-process runs: {pairs} pairs ...", flush=True)
            samples, wizard_skipped = whole_process(bin_dir, env, pairs,
                                                    0 if args.smoke else 2)
            print("in-process figures ...", flush=True)
            runs = in_process(bin_dir, env, pairs, args.smoke, args.min_time)
            print("long runs ...", flush=True)
            figures, notes = long_runs(bin_dir, env, args.smoke)
        except RunFailed as failure:
            print(f"bench: {failure}", file=sys.stderr)
            return 1
        for note in notes:
            print(note)
        add_whole_process(table, samples, wizard_skipped)
        add_in_process(table, runs)
        add_long_runs(table, figures)

        text = table.markdown()
        print()
        print(text)
        print()
        print("\n".join(machine_lines(env)))
        if not args.smoke:
            report = "\n".join([
                "# Benchmark results", "",
                "Produced by `make bench`. Ratios are medians of pair-by-pair ratios from "
                f"{pairs} alternating runs of the program and its baseline.", "",
                *machine_lines(env), "", text, ""])
            Path(args.out).write_text(report)
            print(f"written to {os.path.relpath(args.out)}")

    if args.no_skips and table.skipped:
        print("bench: skipped figures: " + "; ".join(table.skipped), file=sys.stderr)
        return 1
    if table.missed:
        print("bench: over budget: " + "; ".join(table.missed), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
