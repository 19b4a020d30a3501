#!/usr/bin/env python3
"""The spans programs give the token display's tokens, one for one, on
the same lines, and each token's text lies where it says: over generated
inputs of every language (the property check's generators,
gen_<language>.py), with and without -f and -F and with CRLF line ends,
every token of the spans program is the display's, on the display's line
(the display's number wraps at 65,536, the spans' does not), and a token
that has a span holds bytes of its line.

Usage: check_spans.py --bin-dir DIR
"""

import argparse
import os
import random
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import languages  # noqa: E402
from display_table import shown  # noqa: E402
from run_cases import load_table  # noqa: E402

SEED = 9141
INPUTS = 30
FORMS = [[], ["-f"], ["-F"], ["-f", "-F"]]

failures = []


def source(rng, generator):
    lines = [generator.FIRST_LINE] if generator.FIRST_LINE else []
    for _ in range(rng.randint(1, 30)):
        words = [rng.choice(generator.VOCABULARY) for _ in range(rng.randint(0, 8))]
        lines.append(rng.choice([" ", "\t", "  "]).join(words))
    return "\n".join(lines) + rng.choice(["\n", ""])


def display_tokens(out):
    """(line, shown token) of the display of one file."""
    tokens = []
    for row in out.decode("latin-1").split("\n")[1:]:
        if not row:
            continue
        head, _, rest = row.partition(":")
        line = int(head.split(",")[0])
        tokens += [(line, rest[i:i + 2]) for i in range(0, len(rest), 2)]
    return tokens


def spans_tokens(out):
    rows = out.decode("latin-1").split("\n")
    return [tuple(int(x) if x.lstrip("-").isdigit() else x for x in row.split(" "))
            for row in rows[1:-2]]


def check_input(bin_dir, program, path, data, form, label):
    display = subprocess.run([os.path.join(bin_dir, program)] + form + ["--", path],
                             capture_output=True, timeout=60)
    spans = subprocess.run([os.path.join(bin_dir, program + "-spans")] + form + [path],
                           capture_output=True, timeout=60)
    if spans.returncode != 0 or spans.stderr:
        failures.append(f"{label}: status {spans.returncode}, {spans.stderr[:200]!r}")
        return
    places = spans_tokens(spans.stdout)
    got = [(line % 65536, shown(token)) for line, _, _, token, _ in places]
    want = display_tokens(display.stdout)
    if got != want:
        failures.append(f"{label}: the display's tokens {want[:8]}..., the spans' {got[:8]}...")
        return
    starts = [0] + [i + 1 for i, c in enumerate(data) if c == 0x0A]
    for line, offset, length, token, kind in places:
        if offset < 0:
            if length != 0 or kind != "-":
                failures.append(f"{label}: a token without a span has length {length}, kind {kind}")
            continue
        end = starts[line] if line < len(starts) else len(data) + 1
        if not (starts[line - 1] <= offset and offset + length < end):
            failures.append(f"{label}: token {token} at {offset}+{length} is not on line {line}")
            return


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--bin-dir", required=True)
    options = parser.parse_args()
    here = os.path.dirname(os.path.abspath(__file__))
    rng = random.Random(SEED)
    checked = 0
    with tempfile.TemporaryDirectory(prefix="tokalike-spans-") as work:
        for language in languages.LANGUAGES:
            generator = load_table(os.path.join(here, f"gen_{language.name}.py"))
            for n in range(INPUTS):
                text = source(rng, generator).encode()
                if n % 3 == 2:
                    text = text.replace(b"\n", b"\r\n")
                path = os.path.join(work, f"f{n}.{generator.EXTENSION}")
                with open(path, "wb") as f:
                    f.write(text)
                form = FORMS[n % len(FORMS)]
                check_input(options.bin_dir, language.program, path, text, form,
                            f"{language.program} {' '.join(form)} input {n}")
                checked += 1
    for failure in failures[:20]:
        print("FAIL", failure)
    print(f"{checked} inputs, {len(failures)} failures")
    return 1 if failures or not checked else 0


if __name__ == "__main__":
    sys.exit(main())
