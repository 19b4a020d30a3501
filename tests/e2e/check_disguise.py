#!/usr/bin/env python3
"""Disguised copies of generated and of awkward sources give the tokens of
their originals, for the languages given (Go and Rust; C and C++ have
check_cpp_disguise.py).

The copies are those of the detection benchmark (bench/disguise_<name>.py:
names renamed, numbers, strings, raw strings and characters changed,
comments rewritten, dropped and added, indentation, blank lines, lines
broken after a comma and, in Rust, brace lines changed); the originals are
sources of the class generator (tests/batch/gen_<name>_src.py), files of
the property check's awkward fragments (tests/e2e/gen_<name>.py) and the
language's fuzz seeds.  Each original is also read with its line ends
made lone CRs and CR LFs.  For every pair the token stream that the token
display shows, line ends left out, must be equal, without options and
with -f; the copy's text must differ from the original's where the
original holds more than its first line (a package clause or an inner
attribute, which the disguise keeps).

Usage: check_disguise.py --bin-dir DIR --lang NAME [--count N]
"""

import argparse
import importlib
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
import gen_class  # noqa: E402
import languages  # noqa: E402

SEED = 6131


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


def originals(lang, work, count, rng):
    """(name, bytes) of generated sources, files of fragments and seeds."""
    out = []
    classes = os.path.join(work, "class")
    gen_class.generate(classes, lang=lang.name, files=max(2, count // 3), tokens=600,
                       seed=SEED, planted=0, renamed=False, untouched=1)
    for top, _, files in os.walk(classes):
        for name in sorted(files):
            with open(os.path.join(top, name), "rb") as f:
                out.append((name, f.read()))
    generator = check_properties.load_generator(os.path.join(HERE, "gen_%s.py" % lang.name))
    ext = lang.extensions[0]
    for k in range(max(0, count - len(out))):
        out.append(("fragments%d%s" % (k, ext), check_properties.random_file(rng, [], generator)))
    seeds = os.path.join(HERE, "..", "fuzz", "corpus", lang.name)
    for name in sorted(os.listdir(seeds)):
        with open(os.path.join(seeds, name), "rb") as f:
            out.append(("seed_" + name + ext, f.read().split(b"\0")[0]))
    return out


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--bin-dir", required=True)
    parser.add_argument("--lang", required=True, choices=["go", "rust"])
    parser.add_argument("--count", type=int, default=60)
    options = parser.parse_args()
    lang = next(row for row in languages.LANGUAGES if row.name == options.lang)
    disguise = importlib.import_module("disguise_" + lang.name)
    program = os.path.join(os.path.abspath(options.bin_dir), lang.program)
    rng = random.Random(SEED)
    passed = failed = 0
    with tempfile.TemporaryDirectory(prefix="tokalike-disguise-") as work:
        for name, source in originals(lang, work, options.count, rng):
            plain = source.replace(b"\r\n", b"\n")
            variants = [("copy", disguise.disguise(source, rng)),
                        ("lone CR", plain.replace(b"\n", b"\r")),
                        ("CR LF", plain.replace(b"\n", b"\r\n"))]
            a = os.path.join(work, "a_" + name)
            with open(a, "wb") as f:
                f.write(source)
            trouble = []
            for label, copy in variants:
                b = os.path.join(work, "b_" + name)
                with open(b, "wb") as f:
                    f.write(copy)
                if label == "copy" and copy == source and source.partition(b"\n")[2].strip():
                    trouble.append("the copy is the original")
                for flags in ([], ["-f"]):
                    if tokens(program, a, flags) != tokens(program, b, flags):
                        trouble.append("%s: tokens differ with %r" % (label, flags))
            if trouble:
                failed += 1
                print("FAIL %s: %s\n--- original\n%s" % (
                    name, "; ".join(trouble), source.decode("latin-1")[:600]))
            else:
                passed += 1
    print(f"{passed} passed, {failed} failed")
    return 1 if failed or not passed else 0


if __name__ == "__main__":
    sys.exit(main())
