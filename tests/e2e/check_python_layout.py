#!/usr/bin/env python3
"""tokalike-python gives the same tokens for a Python source and for every
copy of it that only renames, re-comments, re-spaces and re-breaks it
within Python's rules, with and without -f.

The sources are functions of the class generator (tests/batch/
gen_python_src.py), written once as the original and once as its copy
(other names, numbers, strings and indentation width, comments dropped
and added).  The copy is then laid out anew, each change at random
places:
  one-line bodies  a block whose body is one simple statement is written
                   on its header's line ("for x in y: z = x");
  broken lines     a line is broken after a comma inside brackets, the
                   rest indented anyhow;
  continuations    a line is broken with a backslash before an operator;
  blank lines      blank and comment-only lines with any indentation;
  CRLF             every line end.
The token streams (the display's tokens, line ends aside) must be equal.

Usage: check_python_layout.py --bin-dir DIR [--count N]
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "batch"))

import gen_code  # noqa: E402
import gen_python_src as lang  # noqa: E402
from gen_rng import Rng, derive  # noqa: E402

SEED = 1907
COMPOUND = re.compile(r"^(\s*)(if|while|for|else)\b.*:$")


def units(seed):
    rng = derive(seed, "units")
    state = lang.new_state(rng, "t", False)
    made, _, _ = gen_code.make_units(lang, state, 400, 23)
    return made


def one_line_bodies(lines, rng):
    """A header followed by a one-line body and then a line no deeper than
    the header: the body joins the header's line."""
    out = []
    k = 0
    while k < len(lines):
        line = lines[k]
        m = COMPOUND.match(line)
        if m and k + 2 <= len(lines) and rng.chance(60):
            body = lines[k + 1] if k + 1 < len(lines) else ""
            after = lines[k + 2] if k + 2 < len(lines) else ""
            depth = len(m.group(1))
            body_depth = len(body) - len(body.lstrip())
            after_depth = len(after) - len(after.lstrip()) if after.strip() else 0
            if body.strip() and body_depth > depth and after_depth <= depth and \
                    "#" not in body and not COMPOUND.match(body):
                out.append(line + " " + body.strip())
                k += 2
                continue
        out.append(line)
        k += 1
    return out


def broken_lines(lines, rng):
    """A break after a comma inside brackets, the next part indented
    anyhow; a backslash break before a "+" outside them."""
    out = []
    for line in lines:
        if "#" in line or '"' in line:
            out.append(line)
            continue
        depth, pieces, start = 0, [], 0
        for i, c in enumerate(line):
            if c in "([{":
                depth += 1
            elif c in ")]}":
                depth -= 1
            elif c == "," and depth > 0 and rng.chance(40):
                pieces.append(line[start:i + 1])
                start = i + 1
            elif c == "+" and depth == 0 and rng.chance(40):
                pieces.append(line[start:i] + "\\")
                start = i
        pieces.append(line[start:])
        out.append(pieces[0])
        out.extend(" " * rng.below(13) + p.strip() for p in pieces[1:])
    return out


def blank_lines(lines, rng):
    out = []
    for line in lines:
        out.append(line)
        if not line.endswith("\\") and rng.chance(10):
            out.append(" " * rng.below(9) + rng.pick(("", "# note", "#")))
    return out


def tokens(program, path, args):
    out = subprocess.run([program] + args + ["--", path], capture_output=True,
                         check=True).stdout.decode("latin-1")
    found = []
    for line in out.split("\n")[1:]:
        head, sep, rest = line.partition(":")
        if sep and re.fullmatch(r"\d+,\d+,\d+", head):
            found += [rest[k:k + 2] for k in range(0, len(rest), 2)]
    return found


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--bin-dir", required=True)
    parser.add_argument("--count", type=int, default=40)
    options = parser.parse_args()
    program = os.path.join(options.bin_dir, "tokalike-python")
    failures = 0
    # How often each change was made, so that none can silently stop.
    made_changes = {"one-line bodies": 0, "broken lines": 0, "continuations": 0,
                    "blank lines": 0}
    with tempfile.TemporaryDirectory(prefix="tokalike-layout-") as tmp:
        for n in range(options.count):
            made = units(SEED + n)
            rng = derive(SEED + n, "layout")
            original, _ = gen_code.render(lang, [made], derive(SEED + n, "a"), 0, "a")
            copy, _ = gen_code.render(lang, [made], derive(SEED + n, "b"), 1, "b")
            lines = copy.split("\n")
            before = len(lines)
            lines = one_line_bodies(lines, rng)
            made_changes["one-line bodies"] += before - len(lines)
            before = len(lines)
            lines = broken_lines(lines, rng)
            made_changes["broken lines"] += len(lines) - before
            made_changes["continuations"] += sum(line.endswith("\\") for line in lines)
            before = len(lines)
            lines = blank_lines(lines, rng)
            made_changes["blank lines"] += len(lines) - before
            eol = "\r\n" if rng.chance(50) else "\n"
            copy = eol.join(lines)
            paths = [os.path.join(tmp, "a%d.py" % n), os.path.join(tmp, "b%d.py" % n)]
            for path, text in zip(paths, (original, copy)):
                with open(path, "w", encoding="utf-8", newline="") as f:
                    f.write(text)
            for args in ([], ["-f"]):
                a, b = (tokens(program, p, args) for p in paths)
                if a != b:
                    failures += 1
                    at = next((k for k, (x, y) in enumerate(zip(a, b)) if x != y),
                              min(len(a), len(b)))
                    print("FAIL input %d %s: tokens differ at %d: %r against %r\n%s"
                          % (n, " ".join(args), at, a[at:at + 8], b[at:at + 8], copy))
    for change, count in made_changes.items():
        if count == 0:
            failures += 1
            print("FAIL no %s were made" % change)
    print("%d inputs, %d failures; %s" % (options.count, failures, ", ".join(
        "%d %s" % (count, change) for change, count in made_changes.items())))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
