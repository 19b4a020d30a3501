#!/usr/bin/env python3
"""tokalike-batch on large classes: real code at several sizes, and one
class of generated code of many files, timed with the default settings
and ranked.

Usage: real_scale.py --bin-dir BUILD [--lang pascal] [--sizes 100,300,1000,3000]
                     [--generated 10000] [--runs N] [--work DIR] [-- batch options]

Each real class is made by bench/real_class.py (the language's real
files, one in 50 of them also planted as a disguised copy under a
neutral name, seed 1), which prints its detection figures; then
tokalike-batch compares the class --runs times (after one warm-up),
with the batch options given after "--" (none: the default settings).
The generated class is tests/batch/gen_class.py's: --generated files
of 300 tokens, 20 planted pairs and a renamed copy, seed 25.

Per class: wall time (the median, all processors), peak memory of the
largest process (GNU time), the pairs listed in the table, the average
precision of the planted copies in the table's ranking (real classes),
and the worst copy's rank as a share of all pairs of the class.  The
targets (3,000 real files: under 2.5 s and 300 MB; the planted copies in
the top 2 % of pairs at 300 files; 10,000 generated files under 30 s)
are printed beside the figures; nothing passes or fails on them.
"""

import argparse
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "batch"))
from time_runs import GNU_TIME, peak_by_gnu_time, spawn  # noqa: E402
import gen_class  # noqa: E402

SUMMARY_LISTED = " listed"


def listed_from_summary(path):
    """The pairs listed, from the summary line on standard error."""
    with open(path, errors="replace") as f:
        for line in reversed(f.read().splitlines()):
            if SUMMARY_LISTED in line and "compared" in line:
                return int(line.split(" compared, ")[1].split(" ")[0])
    return None


def time_class(batch, lang, args, runs, work, label):
    cmd = [batch, lang] + args
    err = os.path.join(work, label + ".err")
    spawn(cmd, os.devnull, err)
    walls = []
    for _ in range(runs):
        wall, _, _, code = spawn(cmd, os.devnull, err)
        if code not in (0, 2):
            sys.exit("real_scale: %s exited with %d (see %s)" % (" ".join(cmd), code, err))
        walls.append(wall / 1e3)
    peak = peak_by_gnu_time(cmd, os.devnull) if os.access(GNU_TIME, os.X_OK) else None
    return statistics.median(walls), min(walls), max(walls), peak, listed_from_summary(err)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--bin-dir", required=True)
    ap.add_argument("--lang", default="pascal")
    ap.add_argument("--sizes", default="100,300,1000,3000")
    ap.add_argument("--generated", type=int, default=10000,
                    help="files of the generated class (0: none)")
    ap.add_argument("--runs", type=int, default=3)
    ap.add_argument("--work", help="keep the classes here (default: a temporary directory)")
    ap.add_argument("batch_options", nargs="*")
    args = ap.parse_args()
    bin_dir = os.path.abspath(args.bin_dir)
    batch = os.path.join(bin_dir, "tokalike-batch")
    work = os.path.abspath(args.work) if args.work else tempfile.mkdtemp(prefix="tokalike-scale.")
    os.makedirs(work, exist_ok=True)
    rows = []
    for size in [int(s) for s in args.sizes.split(",") if s]:
        keep = os.path.join(work, "real-%d" % size)
        figures = os.path.join(keep, "figures.json")
        subprocess.run([sys.executable, os.path.join(HERE, "real_class.py"), "--lang", args.lang,
                        "--bin-dir", bin_dir, "--files", str(size),
                        "--copies", str(max(1, size // 50)), "--keep", keep, "--json", figures,
                        "--"] + args.batch_options, check=True)
        with open(figures) as f:
            found = json.load(f)
        wall, fastest, slowest, peak, listed = time_class(
            batch, args.lang, args.batch_options + [os.path.join(keep, "class")], args.runs,
            work, "real-%d" % size)
        files = size + found["copies"]
        all_pairs = files * (files - 1) // 2
        worst = max(found["copy_ranks"]) if found["copy_ranks"] else None
        rows.append(("real %d + %d copies" % (size, found["copies"]), wall, fastest, slowest,
                     peak, listed, "AP %.3f, found %d of %d, worst copy rank %s (%s of %d pairs)"
                     % (found["average_precision"], found["found"], found["copies"], worst,
                        "%.2f %%" % (100.0 * worst / all_pairs) if worst else "-", all_pairs)))
        print(flush=True)
    if args.generated:
        directory = os.path.join(work, "generated-%d" % args.generated)
        if not os.path.isdir(directory):
            gen_class.generate(directory, lang=args.lang, files=args.generated, tokens=300,
                               seed=25, planted=20, planted_tokens=[200, 100, 60],
                               renamed=True, untouched=0)
        wall, fastest, slowest, peak, listed = time_class(
            batch, args.lang, args.batch_options + [directory], args.runs, work, "generated")
        rows.append(("generated %d x 300 tokens" % args.generated, wall, fastest, slowest, peak,
                     listed, ""))
    print("tokalike-batch %s %s, %d processors, median of %d runs after a warm-up"
          % (args.lang, " ".join(args.batch_options) or "(default settings)", os.cpu_count(),
             args.runs))
    for label, wall, fastest, slowest, peak, listed, detection in rows:
        print("  %-28s wall %7.3f s (%.3f..%.3f)  peak %s  listed %s  %s"
              % (label, wall, fastest, slowest,
                 "%6.1f MiB" % (peak / 1024) if peak else "     - MiB", listed, detection))
    print("targets: real 3,000 under 2.5 s and 300 MB; copies in the top 2 % of pairs at 300 "
          "files; generated 10,000 under 30 s")
    if not args.work:
        shutil.rmtree(work)
    return 0


if __name__ == "__main__":
    sys.exit(main())
