#!/usr/bin/env python3
"""The worst shapes of input for the run search, in every language of the
build (tests/languages.py, from lang/languages.txt): one file of 59,999
tokens (as near as the unit allows) made of one unit repeated: an
identifier, an opening bracket, an opener with an identifier, a keyword,
a closer, a punctuation mark, with and without -f.  Shapes where a run
may never end, or never balances, are where the search used to extend
every candidate and cut it back to nothing.

The units are the same for every language; a unit that a language turns
into no token (a comment opener, say) is left out for it.  Every file
starts with the word BEGIN, which is a keyword where one must come before
identifiers count (Modula-2) and one more token elsewhere.  Each shape
comes three times: alone; with a few closing tokens after it (END, end and
the closing brackets), so that a run may end, but only at the very end;
and in two halves, each followed by those tokens, so that every position
of the first half has a long chain of partners in the second and a run
may end only past it (a fuzzer's find: 26,000 Java openers twice over
took 0.66 s).  The token
count of a unit is measured with the program itself (pass 1 with -r 65000,
which compares nothing), so a new front end is measured as it stands.

Last, stretches: two halves of long stretches of one unit and another,
with a few names between, as a fuzzer found them (58,907 brackets and
names took 3 s in Pascal, C/C++, Java and Lisp): every window of a
stretch has a long chain of equal windows that agree for thousands of
tokens.

Prints one line per language, shape and option: the median wall time of
RUNS runs (one when the first takes over 2 s; killed after TIMEOUT s),
then the worst of each language.  Not a test: nothing passes or fails.

Usage: worst_shapes.py BUILD_DIR [--runs N] [--timeout S] [--lang NAME...]
"""

import argparse
import os
import re
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests"))
import languages  # noqa: E402

TOKENS = 59999
PREFIX = "BEGIN\n"
CLOSING = "END end ) ] }\n"
# (suffix, halves): alone, closed at the end, in two closed halves.
SUFFIXES = [("", 1), (CLOSING, 1), (CLOSING, 2)]
PER_LINE = 10
UNITS = [
    "x", "1", "(", "[", "{", "(x", "[x", "{x", "x(", "((", ")", "x)", "]", "}",
    "begin", "BEGIN", "end", "END", "if", "IF", "then", "THEN", "do", "DO",
    "var", "VAR", "procedure", "PROCEDURE", "while", "return", "def", "class",
    "int", "defun", "let", ";", ",", ".", ":=", "+", "=", "'s'", '"s"',
]
OPTIONS = [[], ["-f"]]
# (first unit, second unit): the stretches' units.
STRETCHES = [(")", "("), ("(", ")"), ("x", ";"), ("end", "begin"), ("]", "[")]


def write_shape(path, unit, count, suffix=("", 1)):
    closing, halves = suffix
    with open(path, "w", encoding="ascii") as handle:
        handle.write(PREFIX)
        line = " ".join([unit] * PER_LINE) + "\n"
        for half in range(halves):
            part = count // halves + (count % halves if half == 0 else 0)
            full, rest = divmod(part, PER_LINE)
            handle.write(line * full)
            if rest:
                handle.write(" ".join([unit] * rest) + "\n")
            handle.write(closing)


# The halves as the fuzzer found them, in units: a run from most
# positions meets its longest match only after walking a chain of
# thousands of equal windows, each agreeing for thousands of tokens.
STRETCH_HALVES = [
    [(0, 9472), (1, 10496), (2, 2), (1, 1), (0, 1), (2, 1), (1, 1), (2, 1), (0, 9473)],
    [(1, 1), (2, 1), (0, 9472), (1, 10496), (2, 2), (1, 1), (2, 1), (1, 1), (2, 1), (0, 9453)],
]


def write_stretches(path, first, second):
    """The two halves, of the units first and second and a name: 58,877
    units."""
    units = (first, second, "x9")
    with open(path, "w", encoding="ascii") as handle:
        handle.write(PREFIX)
        for half in STRETCH_HALVES:
            words = [units[k] for k, n in half for _ in range(n)]
            for at in range(0, len(words), PER_LINE):
                handle.write(" ".join(words[at:at + PER_LINE]) + "\n")


def total_tokens(program, path, opts):
    out = subprocess.run([program] + opts + ["-r", "65000", path], stdout=subprocess.PIPE,
                         stderr=subprocess.DEVNULL, check=False).stdout
    found = re.search(rb"Total: (\d+) token", out)
    return int(found.group(1)) if found else 0


def units_for(program, work, unit, suffix, opts):
    """How many units give at most TOKENS tokens, or 0 when the unit gives
    no token of its own."""
    probe = os.path.join(work, "probe")
    write_shape(probe, unit, 100, suffix)
    t100 = total_tokens(program, probe, opts)
    write_shape(probe, unit, 200, suffix)
    t200 = total_tokens(program, probe, opts)
    per = (t200 - t100) / 100
    if per <= 0:
        return 0
    base = t100 - 100 * per
    return max(0, int((TOKENS - base) // per))


def timed(argv, runs, timeout):
    times = []
    for _ in range(runs):
        start = time.monotonic()
        try:
            done = subprocess.run(argv, stdout=subprocess.DEVNULL,
                                  stderr=subprocess.DEVNULL, timeout=timeout)
        except subprocess.TimeoutExpired:
            return None, "timeout"
        times.append(time.monotonic() - start)
        if done.returncode != 0:
            return times[-1], f"exit {done.returncode}"
        if times[-1] > 2:
            break
    return statistics.median(times), "ok"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--timeout", type=float, default=60)
    parser.add_argument("--lang", nargs="*")
    options = parser.parse_args()
    chosen = [lang for lang in languages.LANGUAGES
              if not options.lang or lang.name in options.lang]
    status = 0
    worst = {}

    def measure(lang, program, path, opts, shape, tokens):
        """Times one shape, prints its line and keeps the language's worst;
        False when the run failed or was stopped."""
        seconds, how = timed([program] + opts + [path], options.runs, options.timeout)
        label = f"{lang.name:8} {shape} = {tokens:5} tokens {' '.join(opts):3}"
        shown = f"{seconds * 1000:9.1f} ms" if seconds is not None else "   > %g s" % options.timeout
        print(f"{label} {shown}  {how}", flush=True)
        key = seconds if seconds is not None else float("inf")
        if lang.name not in worst or key > worst[lang.name][0]:
            worst[lang.name] = (key, label.strip())
        return how == "ok"

    with tempfile.TemporaryDirectory(prefix="tokalike-worst-") as work:
        path = os.path.join(work, "shape")
        for lang in chosen:
            program = os.path.join(os.path.abspath(options.build), lang.program)
            if not os.path.exists(program):
                print(f"{lang.program}: not built; skipped")
                continue
            for unit, suffix, opts in [(u, x, o) for u in UNITS for x in SUFFIXES
                                       for o in OPTIONS]:
                count = units_for(program, work, unit, suffix, opts)
                if count == 0:
                    continue
                write_shape(path, unit, count, suffix)
                kind = ["", " + END...", " in halves"][SUFFIXES.index(suffix)]
                if not measure(lang, program, path, opts, f"{unit!r:>12} x {count:5}{kind:10}",
                               total_tokens(program, path, opts)):
                    status = 1
            for (first, second), opts in [(p, o) for p in STRETCHES for o in OPTIONS]:
                write_stretches(path, first, second)
                tokens = total_tokens(program, path, opts)
                if tokens == 0 or tokens > TOKENS:
                    continue
                if not measure(lang, program, path, opts,
                               f"{first + second!r:>12} stretches        ", tokens):
                    status = 1
    print()
    print("Worst shape per language:")
    for name, (seconds, label) in worst.items():
        shown = f"{seconds * 1000:.1f} ms" if seconds != float("inf") else "timeout"
        print(f"  {name:8} {shown:>10}  {label}")
    return status


if __name__ == "__main__":
    sys.exit(main())
