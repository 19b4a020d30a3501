#!/usr/bin/env python3
"""Copies of JavaScript laid out anew give the tokens of their originals
in tokalike-js, and copies with other line ends give them on the same
lines.

The originals are JavaScript of the class generator
(tests/batch/gen_js_src.py), files of the property check's awkward
fragments (tests/e2e/gen_js.py: templates with code inside, regular
expressions beside divisions, JSX, imports, strings left open) and the
demo's two examples.  Each gets four copies:
  crlf     every line end CR LF;
  cr       every line end a lone carriage return, as old Mac editors wrote;
  indent   each line's leading blanks replaced by tabs or by another
           number of blanks, and blanks after each line's last byte;
  blank    empty lines put in between lines here and there.
For every copy the token stream that the token display shows, line ends
left out, must equal the original's, without options and with -f; for
crlf and cr the display's line headers must give the same line numbers
and token counts too.  Nothing of a layout is a token: in code,
comments, templates, JSX text and import lists alike.

Usage: check_js_layout.py --bin-dir DIR [--count N]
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

import check_properties  # noqa: E402
import gen_class  # noqa: E402

SEED = 3719
EXAMPLES = os.path.join(HERE, "..", "..", "examples")


def display(program, path, options):
    """The tokens, two characters each, line ends left out, and the lines'
    (line, tokens before) headers."""
    out = subprocess.run([program] + options + ["--", path], capture_output=True,
                         check=True).stdout
    shown, heads = [], []
    for line in out.split(b"\n")[1:]:
        head, sep, rest = line.partition(b":")
        if sep and head.replace(b",", b"").isdigit():
            shown.append(rest)
            heads.append(tuple(head.split(b",")[:2]))
    return b"".join(shown), heads


def originals(work, count, rng):
    out = []
    classes = os.path.join(work, "class")
    gen_class.generate(classes, lang="js", files=max(2, count // 3), tokens=500,
                       seed=SEED, planted=0, renamed=False, untouched=1)
    for top, _, files in os.walk(classes):
        for name in sorted(files):
            with open(os.path.join(top, name), "rb") as f:
                out.append((name, f.read()))
    for name in ("stock-sum.js", "order-totals.ts"):
        with open(os.path.join(EXAMPLES, name), "rb") as f:
            out.append((name, f.read()))
    language = check_properties.load_generator(os.path.join(HERE, "gen_js.py"))
    for k in range(count - len(out)):
        out.append(("fragments%d.js" % k, check_properties.random_file(rng, [], language)))
    return out


def reindent(source, rng):
    unit = rng.choice([b"\t", b" ", b"   "])
    lines = []
    for line in source.split(b"\n"):
        body = line.lstrip(b" \t")
        width = len(line) - len(body)
        lines.append(unit * width + body + (b" " * rng.randint(0, 2) if body else b""))
    return b"\n".join(lines)


def blank_lines(source, rng):
    lines = source.split(b"\n")
    out = []
    for line in lines[:-1]:
        out.append(line)
        if rng.random() < 0.2:
            out.append(b"")
    out.append(lines[-1])
    return b"\n".join(out)


COPIES = {
    "crlf": lambda source, rng: source.replace(b"\n", b"\r\n"),
    "cr": lambda source, rng: source.replace(b"\n", b"\r"),
    "indent": reindent,
    "blank": blank_lines,
}
SAME_LINES = ("crlf", "cr")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--bin-dir", required=True)
    parser.add_argument("--count", type=int, default=45)
    options = parser.parse_args()
    program = os.path.join(os.path.abspath(options.bin_dir), "tokalike-js")
    rng = random.Random(SEED)
    passed = failed = 0
    with tempfile.TemporaryDirectory(prefix="tokalike-js-layout-") as work:
        for name, source in originals(work, options.count, rng):
            # Keep the extension: JSX is read in .js files, not in .ts ones.
            ext = os.path.splitext(name)[1]
            original = os.path.join(work, "a" + ext)
            with open(original, "wb") as f:
                f.write(source)
            trouble = []
            for kind, make in COPIES.items():
                copy = make(source, rng)
                path = os.path.join(work, "b" + ext)
                with open(path, "wb") as f:
                    f.write(copy)
                for flags in ([], ["-f"]):
                    tokens_a, heads_a = display(program, original, flags)
                    tokens_b, heads_b = display(program, path, flags)
                    if tokens_a != tokens_b:
                        trouble.append("%s: tokens differ with %r" % (kind, flags))
                    elif kind in SAME_LINES and heads_a != heads_b:
                        trouble.append("%s: lines differ with %r" % (kind, flags))
            if trouble:
                failed += 1
                print("FAIL %s: %s\n%s" % (name, "; ".join(trouble),
                                           source.decode("latin-1")[:600]))
            else:
                passed += 1
    print(f"{passed} passed, {failed} failed")
    return 1 if failed or not passed else 0


if __name__ == "__main__":
    sys.exit(main())
