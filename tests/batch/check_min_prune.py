#!/usr/bin/env python3
"""Pairs not run under --min: on generated classes in every language (a
template at the start of every file, planted pairs of several sizes), the
report of --min S is the --all-pairs report with the pairs below S taken
out afterwards (the same pairs, passages and figures, the same table and
summary), for a limit on similarity and one on coverage, with and without a limit
on sharing; and --stats shows that pairs were left out unrun.

Usage: check_min_prune.py --bin-dir DIR
"""

import os
import re
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, ".."))
import languages  # noqa: E402
import batch_run  # noqa: E402
import gen_class  # noqa: E402

# (--max-shared, --min): with no limit on sharing every pair shares the
# template, so every pair is a candidate and most are left out.
# (--max-shared, --min, whether pairs are kept and pairs left out unrun).
# A limit no pair reaches: the summary still names the highest pair, so
# every pair that could be it is run.
ROWS = [("0", "0.3", True), ("0", "coverage=0.35", True), ("10", "0.1", True),
        ("10", "similarity=0.2", True), ("10", "coverage=0.25", True), ("10", "0.95", False)]
check = batch_run.check


def reaches(report, pair, limit):
    """Whether the pair's score is at least the limit, worked out from its
    counts as the batch works it out (the JSON's scores are rounded)."""
    kind, _, value = limit.rpartition("=")
    ta = report["files"][pair["a"]]["tokens"]
    tb = report["files"][pair["b"]]["tokens"]
    ca, cb = pair["covered_a"], pair["covered_b"]
    if kind == "coverage":
        score = max(ca / ta if ta else 0.0, cb / tb if tb else 0.0)
    else:
        score = (ca + cb) / (ta + tb) if ta + tb else 0.0
    return score >= float(value)


def not_run(err):
    m = re.search(rb"candidate pairs not run under --min (\d+)\n", err)
    return int(m.group(1)) if m else None


def one_class(bin_dir, lang):
    with tempfile.TemporaryDirectory() as d:
        gen_class.generate(os.path.join(d, "class"), lang=lang, files=30, tokens=600, seed=7,
                           planted=4, planted_tokens=[300, 200, 120, 60], template=80)
        for shared, limit, prunes in ROWS:
            args = [lang, "--max-shared", shared]
            every, _, _ = batch_run.batch(bin_dir, d, args + ["--all-pairs", "class"])
            pruned, out, err = batch_run.batch(bin_dir, d, args + ["--min", limit, "--stats",
                                                                    "class"])
            every_min, every_out, every_err = batch_run.batch(bin_dir, d, args + [
                "--all-pairs", "--min", limit, "class"])
            row = f"{lang} --max-shared {shared} --min {limit}"
            expected = dict(every, pairs=[p for p in every["pairs"] if reaches(every, p, limit)])
            check(f"{row}: some pairs kept", bool(expected["pairs"]) == prunes,
                  len(every["pairs"]))
            check(f"{row}: the same pairs", [(p["a"], p["b"]) for p in pruned["pairs"]] ==
                  [(p["a"], p["b"]) for p in expected["pairs"]],
                  ([(p["a"], p["b"]) for p in pruned["pairs"]],
                   [(p["a"], p["b"]) for p in expected["pairs"]]))
            check(f"{row}: the same report as --all-pairs filtered", pruned == expected)
            check(f"{row}: --all-pairs --min gives the same report",
                  every_min == pruned and every_out == out, out[:600])
            summary = [line for line in err.splitlines() if line.startswith(b"tokalike-batch: ")]
            check(f"{row}: the same summary", summary == every_err.splitlines(),
                  (summary, every_err))
            count = not_run(err)
            check(f"{row}: --stats counts pairs not run",
                  count is not None and (count > 0) == prunes, err[:600])


def main():
    return batch_run.each_language(one_class, languages.NAMES)


if __name__ == "__main__":
    sys.exit(main())
