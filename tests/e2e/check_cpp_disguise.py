#!/usr/bin/env python3
"""Disguised copies of generated C and C++ give the tokens of their
originals in tokalike-cpp.

The copies are those of the detection benchmark (bench/disguise_cpp.py:
names renamed, numbers, strings and character literals changed, comments
rewritten, dropped and added, indentation, blanks and brace lines
changed); the originals are C sources of the class generator
(tests/batch/rows_cpp.py) and files of the property check's awkward
fragments (tests/e2e/gen_cpp.py: raw strings, line splices, directives,
literals left open).  For every pair the token stream that the token
display shows, line ends left out, must be equal, without options and
with -f; the copy's text must differ from the original's.

Usage: check_cpp_disguise.py --bin-dir DIR [--count N]
"""

import argparse
import os
import random
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "batch"))
sys.path.insert(0, os.path.join(HERE, ".."))
sys.path.insert(0, os.path.join(HERE, "..", "..", "bench"))

import check_properties  # noqa: E402
import disguise_cpp  # noqa: E402
import gen_class  # noqa: E402

SEED = 4117


def tokens(program, path, options):
    """The tokens of the display, two characters each, line ends left out."""
    out = subprocess.run([program] + options + ["--", path], capture_output=True,
                         check=True).stdout
    shown = []
    for line in out.split(b"\n")[1:]:
        head, sep, rest = line.partition(b":")
        if sep and head.replace(b",", b"").isdigit():
            shown.append(rest)
    return b"".join(shown)


def originals(work, count, rng):
    """(name, bytes) of the generated C sources and of files of fragments."""
    out = []
    classes = os.path.join(work, "class")
    gen_class.generate(classes, lang="cpp", files=max(2, count // 2), tokens=600,
                       seed=SEED, planted=0, renamed=False, untouched=1)
    for top, _, files in os.walk(classes):
        for name in sorted(files):
            with open(os.path.join(top, name), "rb") as f:
                out.append((name, f.read()))
    language = check_properties.load_generator(os.path.join(HERE, "gen_cpp.py"))
    for k in range(count - len(out)):
        out.append(("fragments%d.cpp" % k, check_properties.random_file(rng, [], language)))
    return out


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--bin-dir", required=True)
    parser.add_argument("--count", type=int, default=60)
    options = parser.parse_args()
    program = os.path.join(os.path.abspath(options.bin_dir), "tokalike-cpp")
    rng = random.Random(SEED)
    passed = failed = 0
    with tempfile.TemporaryDirectory(prefix="tokalike-disguise-") as work:
        for name, source in originals(work, options.count, rng):
            copy = disguise_cpp.disguise(source, rng)
            a, b = os.path.join(work, "a_" + name), os.path.join(work, "b_" + name)
            with open(a, "wb") as f:
                f.write(source)
            with open(b, "wb") as f:
                f.write(copy)
            trouble = []
            if copy == source and source.strip():
                trouble.append("the copy is the original")
            for flags in ([], ["-f"]):
                if tokens(program, a, flags) != tokens(program, b, flags):
                    trouble.append("tokens differ with %r" % flags)
            if trouble:
                failed += 1
                print("FAIL %s: %s\n--- original\n%s\n--- copy\n%s" % (
                    name, "; ".join(trouble), source.decode("latin-1")[:600],
                    copy.decode("latin-1")[:600]))
            else:
                passed += 1
    print(f"{passed} passed, {failed} failed")
    return 1 if failed or not passed else 0


if __name__ == "__main__":
    sys.exit(main())
