#!/usr/bin/env python3
"""A front end that names the characters its rules give as themselves
(the last string of its token_sources() in lang/<name>/<name>_words.h,
which keeps every word's token off them) names exactly those: each
printable character that is no letter or digit, alone between two names
on a line, is shown by the program's token display as its own token
when, and only when, the string holds it.  The semicolon is a token
under -f alone, and the double quote, apostrophe and "@" are tokens of
the rules' own list (strings, characters, names), so they are left out.

Usage: check_own_characters.py --bin-dir DIR
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import languages  # noqa: E402

LANG_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "lang")
LEFT_OUT = set(";\"'@")
# What a file must begin with for its lines to be code: PHP's are the
# page around the code until its opening tag.
OPENING = {"php": "<?php\n"}
CHARACTERS = [chr(c) for c in range(33, 127) if not chr(c).isalnum() and chr(c) not in LEFT_OUT]


def own_string(name):
    """The characters of the sources' last string, or None."""
    with open(os.path.join(LANG_DIR, name, "%s_words.h" % name), encoding="utf-8") as f:
        text = f.read()
    m = re.search(r'token_sources\(\s*\{.*?,\s*"((?:[^"\\]|\\.)*)"\s*\}\s*\)', text, re.S)
    if m is None:
        return None
    return set(m.group(1).encode().decode("unicode_escape"))


def given_as_themselves(program, work, opening=""):
    """The characters the program shows as their own tokens, in a file
    that begins with opening (a line of no token)."""
    path = os.path.join(work, "chars")
    with open(path, "wb") as f:
        f.write((opening + "".join("x %s y\n" % c for c in CHARACTERS)).encode())
    out = subprocess.run([program, "--", path], capture_output=True, check=True).stdout
    lines = out.decode("latin-1").split("\n")[1 + opening.count("\n"):]
    given = set()
    for c, line in zip(CHARACTERS, lines):
        shown = line.split(":", 1)[1]
        tokens = [shown[i:i + 2] for i in range(0, len(shown), 2)]
        if " " + c in tokens:
            given.add(c)
    return given


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--bin-dir", required=True)
    args = parser.parse_args()
    failures = []
    checked = 0
    with tempfile.TemporaryDirectory() as work:
        for lang in languages.LANGUAGES:
            if not lang.sets:
                continue
            own = own_string(lang.name)
            if own is None:
                continue
            checked += 1
            given = given_as_themselves(os.path.join(args.bin_dir, lang.program), work,
                                        OPENING.get(lang.name, ""))
            own -= LEFT_OUT
            if given != own:
                failures.append("%s: given as themselves but not named: %r; named but not "
                                "given: %r" % (lang.name, "".join(sorted(given - own)),
                                               "".join(sorted(own - given))))
            else:
                print("ok %s: %s" % (lang.name, "".join(sorted(own))))
    if checked == 0:
        failures.append("no front end names its own characters")
    for f in failures:
        print("FAIL " + f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
