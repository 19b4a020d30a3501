"""Generated Kotlin objects and their rewritten copies give the same tokens:
other names, numbers and strings, another indentation, comments dropped
and added (the class generator's second rendering, tests/batch) change
nothing, so that one run covers both files from their first line to
their last, with and without -f.  The expected reports come from the
generator's own count of the tokens, not from the program.
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "batch"))

import gen_code  # noqa: E402
import gen_kotlin_src as kotlin  # noqa: E402
from gen_rng import Rng  # noqa: E402
from tokalike_case import Case  # noqa: E402

PROGRAMS = ["tokalike-kotlin"]
SEEDS = [1, 2, 3, 4, 5, 6]


def units(seed, untouched):
    """The units of one generated class of about 400 tokens."""
    rng = Rng(seed)
    state = kotlin.new_state(rng, "rewrite", untouched)
    key = ("rewrite", 0)
    head = kotlin.heading(state, key)
    body, _, _ = gen_code.make_units(kotlin, state, 400, 23)
    return head + body + kotlin.closing(state, key, 30)


def count(parts, semicolons):
    n = sum(len(gen_code.token_list(kotlin, unit)) for unit in parts)
    if semicolons:
        n += sum(piece == kotlin.SEMI for unit in parts for _, pieces in unit for piece in pieces)
    return n


def case(seed, untouched, options):
    parts = units(seed, untouched)
    original, _ = gen_code.render(kotlin, [parts], Rng(seed + 100), 0, "original")
    copy, _ = gen_code.render(kotlin, [parts], Rng(seed + 200), 1, "copy")
    assert original != copy
    n = count(parts, "-f" in options)
    last_a, last_b = original.count("\n"), copy.count("\n")
    stdout = ("File A.kt: %d tokens\nFile B.kt: %d tokens\nTotal: %d tokens\n\n"
              "A.kt: line 1-%d\nB.kt: line 1-%d\n\n" % (n, n, 2 * n, last_a, last_b))
    kind = "untouched-style" if untouched else "plain"
    name = "a %s class and its rewritten copy, seed %d" % (kind, seed)
    return Case(" ".join([name] + options),
                args=options + ["-s", "-d", "-n", "A.kt", "B.kt"],
                files={"A.kt": original, "B.kt": copy}, stdout=stdout)


CASES = [case(seed, seed % 2 == 0, options) for seed in SEEDS for options in ([], ["-f"])]
