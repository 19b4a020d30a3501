"""Generated PHP classes and their rewritten copies give the same tokens:
other names, numbers and strings, another indentation, comments dropped
and added (the class generator's second rendering, tests/batch) change
nothing, so that one run covers both files from their first line to
their last, with and without -f (from the line after the opening tag,
which gives no token).  The expected reports come from the
generator's own count of the tokens, not from the program.
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "batch"))

import gen_code  # noqa: E402
import gen_php_src as php  # noqa: E402
from gen_rng import Rng  # noqa: E402
from tokalike_case import Case  # noqa: E402

PROGRAMS = ["tokalike-php"]
SEEDS = [1, 2, 3, 4, 5, 6]


def units(seed, untouched):
    """The units of one generated class of about 400 tokens."""
    rng = Rng(seed)
    state = php.new_state(rng, "rewrite", untouched)
    key = ("rewrite", 0)
    head = php.heading(state, key)
    body, _, _ = gen_code.make_units(php, state, 400, 23)
    return head + body + php.closing(state, key, 30)


def count(parts, semicolons):
    n = sum(len(gen_code.token_list(php, unit)) for unit in parts)
    if semicolons:
        n += sum(piece == php.SEMI for unit in parts for _, pieces in unit for piece in pieces)
    return n


def case(seed, untouched, options):
    parts = units(seed, untouched)
    original, _ = gen_code.render(php, [parts], Rng(seed + 100), 0, "original")
    copy, _ = gen_code.render(php, [parts], Rng(seed + 200), 1, "copy")
    assert original != copy
    n = count(parts, "-f" in options)
    last_a, last_b = original.count("\n"), copy.count("\n")
    stdout = ("File A.php: %d tokens\nFile B.php: %d tokens\nTotal: %d tokens\n\n"
              "A.php: line 2-%d\nB.php: line 2-%d\n\n" % (n, n, 2 * n, last_a, last_b))
    kind = "untouched-style" if untouched else "plain"
    name = "a %s class and its rewritten copy, seed %d" % (kind, seed)
    return Case(" ".join([name] + options),
                args=options + ["-s", "-d", "-n", "A.php", "B.php"],
                files={"A.php": original, "B.php": copy}, stdout=stdout)


CASES = [case(seed, seed % 2 == 0, options) for seed in SEEDS for options in ([], ["-f"])]
