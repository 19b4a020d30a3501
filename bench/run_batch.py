#!/usr/bin/env python3
"""Whole-class timings of tokalike-batch on generated classes
(gen_class.py, fixed seeds: the same bytes on every call), each class
timed pruned (only the pairs that share a window are run) and with
--all-pairs, on all processors and with -j 1.

Usage: run_batch.py BUILD [--lang LANG] [--runs N] [--slow-runs N] [--full]

The classes, written into a temporary directory:
  a       200 files of about 3,000 tokens: 10 planted pairs (passages of
          1,500, 600, 200 and 60 tokens in turn), a renamed whole copy,
          5 untouched files
  b       400 files of about 10,000 tokens: 20 planted pairs (3,000,
          1,500, 600, 200 and 60 tokens), a renamed copy, 5 untouched
          (1 in the code languages)
  c       class a's sizes, every file beginning with the same 1,000-token
          template (3 untouched files in Pascal, 2 in Modula-2 and Lisp): timed
          without --base (every pair shares the template)
  c_base  and with --base TEMPLATE_FILE

Every figure is one whole process of tokalike-batch from its spawn to its
reaping, the language program's runs included, standard output and
standard error thrown away; each command runs once to warm up, then --runs
times (--slow-runs times if the warm-up took over 2 s).  wall: the median,
fastest and slowest; cpu: the median user + system time of tokalike-batch
and every run it reaped (wait4); peak: the resident size of the largest
single process of one more run, as /usr/bin/time -f %M reads it.  A -j 1
command that took over 5 s on all processors (class b's --all-pairs: about
20,000 runs one after another) is timed only with --full.  The warm-up
runs with --stats and the language program behind a wrapper that counts
its runs: the display runs (the token display that the index is built
from) and the comparison runs.  Its report is compared byte for byte with
the --all-pairs one of the same class on all processors.  Rows ending in
_plan time --print-jobs: the display runs and the index (or, for
--all-pairs, the display runs alone), without the comparison runs and the
merge.

Targets on the development machine (text, all processors): a under 2 s
(c and c_base too), b under 20 s.  Nothing here passes or fails on a
time; the script exits 1 if a command failed or a pruned report differs
from the --all-pairs one.
"""

import argparse
import hashlib
import os
import re
import shutil
import signal
import statistics
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "batch"))
import gen_class  # noqa: E402
from time_runs import GNU_TIME, peak_by_gnu_time, spawn as spawn_ms  # noqa: E402

PLANTED_A = [1500, 600, 200, 60]
PLANTED_B = [3000, 1500, 600, 200, 60]
SLOW = 2.0      # seconds: a command slower than this is timed --slow-runs times
SKIP_J1 = 5.0   # seconds on all processors: -j 1 of such a command only with --full
TARGETS = {"a": 2.0, "b": 20.0, "c": 2.0, "c_base": 2.0}
STATS = re.compile(r"^files (\d+), pairs (\d+), candidate pairs (\d+), runs (\d+), "
                   r"tokens (\d+)$", re.M)


def make_classes(work, lang):
    """Writes the classes into work; returns {name: (arguments, summary)}."""
    untouched_c = min(5, gen_class.LANGUAGES[lang].OPENERS)
    # Untouched code files of 10,000 tokens soon run out of statements that
    # share no window with the other untouched files: at this seed the
    # generator gives up on a second Pascal one.
    untouched_b = 5 if lang == "text" else 1
    template = "c-template." + gen_class.LANGUAGES[lang].EXTENSION
    common = dict(lang=lang, renamed=True)
    made = {
        "a": gen_class.generate(os.path.join(work, "a"), files=200, tokens=3000, seed=11,
                                planted=10, planted_tokens=PLANTED_A, untouched=5, **common),
        "b": gen_class.generate(os.path.join(work, "b"), files=400, tokens=10000, seed=12,
                                planted=20, planted_tokens=PLANTED_B, untouched=untouched_b,
                                **common),
        "c": gen_class.generate(os.path.join(work, "c"), files=200, tokens=3000, seed=11,
                                planted=10, planted_tokens=PLANTED_A, untouched=untouched_c,
                                template=1000, template_file=os.path.join(work, template),
                                **common),
    }
    classes = {}
    for name, manifest in made.items():
        digest = hashlib.sha256()
        for entry in manifest["files"]:
            with open(os.path.join(work, name, entry["path"]), "rb") as f:
                digest.update(f.read())
        tokens = sum(e["tokens"] for e in manifest["files"])
        summary = "%d files, %d tokens, %d planted pairs, sha256 %s" % (
            len(manifest["files"]), tokens, len(manifest["planted"]), digest.hexdigest()[:16])
        if manifest["template"]:
            summary += ", a %d-token template in every file" % manifest["template"]["tokens"]
        classes[name] = ([name], summary)
    classes["c_base"] = (["--base", template, "c"], classes["c"][1] + ", --base " + template)
    return classes


def spawn(argv, stdout_path=os.devnull, stderr_path=os.devnull):
    """Runs argv to its end; returns wall s, cpu s, wait4's peak KiB, exit code."""
    wall, cpu, peak, code = spawn_ms(argv, stdout_path, stderr_path)
    return wall / 1e3, cpu / 1e3, peak, code


def peak_kib(argv):
    """The peak resident size of argv's largest process, as GNU time reads
    it (wait4's figure for a child of this interpreter cannot be lower than
    the interpreter's own 10 MiB); None without /usr/bin/time."""
    if not os.access(GNU_TIME, os.X_OK):
        return None
    return peak_by_gnu_time(argv, os.devnull)


def write_counter(work, program):
    """A stand-in for the language program that logs each run's kind."""
    path = os.path.join(work, "count-runs.sh")
    with open(path, "w") as out:
        out.write('#!/bin/sh\nkind=display\nfor a in "$@"; do\n'
                  '    if [ "$a" = -e ]; then kind=compare; break; fi\ndone\n'
                  'echo $kind >>"$RUN_LOG"\nexec "%s" "$@"\n' % program)
    os.chmod(path, 0o755)
    return path


class Bench:
    def __init__(self, options, work):
        self.options = options
        self.work = work
        # Copies of the two programs (tokalike-batch runs the one beside
        # it), so that a build made meanwhile cannot change them mid-run.
        build = os.path.abspath(options.build)
        bin_dir = os.path.join(work, "bin")
        os.mkdir(bin_dir)
        for name in ("tokalike-batch", "tokalike-" + options.lang):
            built = os.path.join(build, name)
            if not os.access(built, os.X_OK):
                sys.exit("run_batch.py: %s not found; build first (make build)" % built)
            shutil.copy2(built, bin_dir)
        self.batch = os.path.join(bin_dir, "tokalike-batch")
        program = os.path.join(bin_dir, "tokalike-" + options.lang)
        self.counter = write_counter(work, program)
        self.failed = False
        self.results = {}
        self.reports = {}

    def command(self, args, jobs, all_pairs, extra=()):
        cmd = [self.batch, self.options.lang]
        if jobs:
            cmd += ["-j", str(jobs)]
        if all_pairs:
            cmd.append("--all-pairs")
        return cmd + list(extra) + args

    def counted_run(self, label, cmd):
        """The untimed run: its report, its --stats line, its runs."""
        log = os.path.join(self.work, label + ".runs")
        report = os.path.join(self.work, label + ".out")
        err = os.path.join(self.work, label + ".err")
        os.environ["RUN_LOG"] = log
        wall, _, _, code = spawn(cmd[:2] + ["--stats", "--program", self.counter] + cmd[2:],
                                 report, err)
        del os.environ["RUN_LOG"]
        with open(err) as f:
            stats = STATS.search(f.read())
        kinds = open(log).read().split() if os.path.exists(log) else []
        return wall, code, report, stats, kinds.count("display"), kinds.count("compare")

    def timed(self, cmd, runs, warm_up=True):
        """Warm-up, runs, one more for the peak: the medians and the spread."""
        if warm_up:
            spawn(cmd)
        walls, cpus, codes = [], [], set()
        for _ in range(runs):
            wall, cpu, _, code = spawn(cmd)
            walls.append(wall)
            cpus.append(cpu)
            codes.add(code)
        peak = peak_kib(cmd)
        return walls, cpus, peak, codes

    def measure(self, name, args, jobs, all_pairs):
        """One row: times, peak, pairs, runs, and the report against the
        reference (class name's --all-pairs on all processors, measured
        first)."""
        label = "%s_%s%s" % (name, "all_pairs" if all_pairs else "pruned",
                             "_j1" if jobs == 1 else "")
        cmd = self.command(args, jobs, all_pairs)
        if jobs == 1 and self.results[(name, all_pairs, 0)] > SKIP_J1 and not self.options.full:
            print("  %-22s skipped: %.1f s on all processors (--full times it)"
                  % (label, self.results[(name, all_pairs, 0)]))
            return
        # The counting run is the warm-up.
        first, code, report, stats, display, compare = self.counted_run(label, cmd)
        runs = self.options.slow_runs if first > SLOW else self.options.runs
        walls, cpus, peak, codes = self.timed(cmd, runs, warm_up=False)
        codes.add(code)
        if jobs == 0 and all_pairs:
            self.reports[name] = report
            check = "reference"
        else:
            with open(report, "rb") as x, open(self.reports[name], "rb") as y:
                check = "report = all-pairs" if x.read() == y.read() else "REPORT DIFFERS"
        if codes != {0} or not stats or check == "REPORT DIFFERS":
            self.failed = True
        self.results[(name, all_pairs, jobs)] = statistics.median(walls)
        pairs = "no --stats line"
        if stats:
            possible, candidates, stat_runs = (int(stats.group(k)) for k in (2, 3, 4))
            pairs = "pairs %6d of %6d compared (%6d pruned)" % (candidates, possible,
                                                                  possible - candidates)
            if stat_runs != compare:
                pairs += " (--stats says %d runs)" % stat_runs
        print("  %-22s wall %7.3f s (%.3f..%.3f)  cpu %7.3f s  peak %s  %s  runs %5d + %5d  "
              "%s  exit %s"
              % (label, statistics.median(walls), min(walls), max(walls),
                 statistics.median(cpus), "%6.1f MiB" % (peak / 1024) if peak else "     - MiB",
                 pairs, display, compare, check, ",".join(map(str, sorted(codes)))))
        sys.stdout.flush()

    def plan_only(self, name, args, all_pairs):
        label = "%s_%s_plan" % (name, "all_pairs" if all_pairs else "pruned")
        jobs = os.path.join(self.work, label + ".jobs")
        cmd = self.command(args, 0, all_pairs, ["--print-jobs", jobs])
        walls, _, _, codes = self.timed(cmd, self.options.runs)
        if codes != {0}:
            self.failed = True
        print("  %-22s wall %7.3f s (%.3f..%.3f)  plan only: --print-jobs  exit %s"
              % (label, statistics.median(walls), min(walls), max(walls),
                 ",".join(map(str, sorted(codes)))))
        sys.stdout.flush()


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("build")
    parser.add_argument("--lang", default="text", choices=sorted(gen_class.LANGUAGES))
    parser.add_argument("--runs", type=int, default=7, help="timed runs of each command (7)")
    parser.add_argument("--slow-runs", type=int, default=3,
                        help="timed runs of a command slower than %g s (3)" % SLOW)
    parser.add_argument("--full", action="store_true",
                        help="also -j 1 of the commands slower than %g s on all processors "
                             "(minutes a run)" % SKIP_J1)
    options = parser.parse_args()
    if options.runs < 1 or options.slow_runs < 1:
        parser.error("at least one run")
    processors = os.cpu_count()
    # Killed, still remove the classes.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    with tempfile.TemporaryDirectory(prefix="tokalike-batch-bench-") as work:
        bench = Bench(options, work)
        os.chdir(work)
        started = time.monotonic()
        classes = make_classes(work, options.lang)
        print("Classes (%s), generated in %.1f s:" % (options.lang, time.monotonic() - started))
        for name, (_, summary) in classes.items():
            print("  %-6s %s" % (name, summary))
        print()
        print("tokalike-batch %s, %d processors, median of %d (of %d for a command slower "
              "than %g s), 1 warm-up;" % (options.lang, processors, options.runs,
                                          options.slow_runs, SLOW))
        print("runs: display runs + comparison runs of tokalike-%s" % options.lang)
        for name, (args, _) in classes.items():
            print(name + ":")
            bench.measure(name, args, 0, True)
            bench.measure(name, args, 0, False)
            bench.measure(name, args, 1, False)
            bench.measure(name, args, 1, True)
            bench.plan_only(name, args, False)
            bench.plan_only(name, args, True)
        print()
        print("Speed-up of %d processors over -j 1 (ratio of the medians), and against the "
              "targets:" % processors)
        for name in classes:
            r = bench.results
            parts = ["pruned %.3f s, --all-pairs %.3f s" % (r[(name, False, 0)],
                                                            r[(name, True, 0)])]
            for all_pairs, what in ((False, "pruned"), (True, "--all-pairs")):
                if (name, all_pairs, 1) in r:
                    parts.append("%s %.1f x" % (what, r[(name, all_pairs, 1)]
                                                / r[(name, all_pairs, 0)]))
            if options.lang == "text":
                parts.append("target under %g s" % TARGETS[name])
            print("  %-6s %s" % (name, "; ".join(parts)))
        os.chdir(HERE)
    if bench.failed:
        print("\na command failed or a pruned report differs from the --all-pairs one",
              file=sys.stderr)
    return 1 if bench.failed else 0


if __name__ == "__main__":
    sys.exit(main())
