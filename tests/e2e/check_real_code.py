#!/usr/bin/env python3
"""The awkward parts of Go and Rust, on real code: the token display of
tokalike-go and tokalike-rust over sources of Debian's golang-1.19-src and
rust-src (read where Debian installs them; the test is skipped, naming
the package, when one is absent), held against the pieces that the
detection benchmark's own lexers (bench/disguise_go.py and
bench/disguise_rust.py) find in the same bytes.

Go:   the semicolons Go inserts at line ends give no token, and a written
      ";" is a token under -f alone, line by line; every interpreted and
      raw string is one token and the lines inside a raw string give
      none; every rune is one token.
Rust: every lifetime and loop label is a token of its own and every
      character another; every string form, raw strings with any number
      of "#" among them, is one token, and the lines inside one give
      none; the lines inside a block comment give none, nested ones
      among them; every attribute, outer and inner, is one token; the
      lines inside a use declaration give none; a macro call's "!" is a
      token.
For both, the display shows every line of the file and no more.  The
files are drawn evenly from the library and from the files of the
package that hold the rarer forms (nested comments, raw strings with
"#", lifetimes, multi-line raw strings).

Usage: check_real_code.py --bin-dir DIR --lang go|rust [--files N]
"""

import argparse
import glob
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
sys.path.insert(0, os.path.join(HERE, "..", "..", "bench"))

import disguise_go  # noqa: E402
import disguise_rust  # noqa: E402
import needs  # noqa: E402

PACKAGES = {"go": (disguise_go.PACKAGE, disguise_go.ROOT),
            "rust": (disguise_rust.PACKAGE, os.path.dirname(disguise_rust.ROOT))}
# Files that hold the rarer forms, looked for among all of the package's.
RARE = {"go": [rb"`[^`\n]*\n"],
        # A second "/*" before the first "*/": a nested comment (or a "/*"
        # in a string inside one).
        "rust": [rb"/\*(?:[^*]|\*(?!/))*/\*", rb"r#+\"", rb"'[a-z]+[,>: ]", rb"#!\[", rb"b'"]}
# And files named for them: the compiler's own tests of its lexer.
RARE_NAMES = {"go": [], "rust": ["*nested*comment*.rs", "*raw-str*.rs", "*raw_str*.rs",
                                  "*lifetime*.rs"]}
MAX_BYTES = 200000


def display(program, path, options):
    """{line: [token, ...]} of the token display, tokens two characters
    each, and the number of lines it shows."""
    out = subprocess.run([program] + options + ["--", path], capture_output=True,
                         check=True).stdout
    lines = {}
    for row in out.split(b"\n")[1:]:
        head, sep, rest = row.partition(b":")
        if sep and head.replace(b",", b"").isdigit():
            number = int(head.split(b",")[0])
            lines[number] = [rest[k:k + 2] for k in range(0, len(rest), 2)]
    return lines


def go_pieces(source):
    """(kind, text, first line) of every piece of Go, by disguise_go's lexer."""
    line = 1
    for m in disguise_go.TOKEN.finditer(source):
        yield m.lastgroup, m.group(), line
        line += m.group().count(b"\n")


def rust_pieces(source):
    """The same for Rust, with attributes and use declarations told apart."""
    line = 1
    for kind, text in disguise_rust._tokens(source):
        if kind == "kept":
            kind = ("inner" if text.startswith(b"#!") else "attribute" if text.startswith(b"#")
                    else "lifetime" if text.startswith(b"'") else "use")
        yield kind, text, line
        line += text.count(b"\n")


def count(lines, token):
    return sum(tokens.count(token) for tokens in lines.values())


def silent_inside(lines, first, last):
    """The lines strictly between first and last that show a token."""
    return [k for k in range(first + 1, last) if lines.get(k)]


def check_go(program, path, source):
    trouble = []
    plain = display(program, path, [])
    with_f = display(program, path, ["-f"])
    written = {}
    strings = runes = 0
    for kind, text, line in go_pieces(source):
        if kind == "other" and text == b";":
            written[line] = written.get(line, 0) + 1
        elif kind in ("string", "raw"):
            strings += 1
            if kind == "raw" and silent_inside(plain, line, line + text.count(b"\n")):
                trouble.append("line %d: a line inside a raw string shows tokens" % line)
        elif kind == "rune":
            runes += 1
    if count(plain, b" ;"):
        trouble.append("a ';' token without -f")
    for line, tokens in with_f.items():
        if tokens.count(b" ;") != written.get(line, 0):
            trouble.append("line %d: %d ';' tokens under -f for %d written"
                           % (line, tokens.count(b" ;"), written.get(line, 0)))
    if count(plain, b' "') != strings:
        trouble.append("%d string tokens for %d strings" % (count(plain, b' "'), strings))
    if count(plain, b" '") != runes:
        trouble.append("%d rune tokens for %d runes" % (count(plain, b" '"), runes))
    return plain, trouble


def check_rust(program, path, source):
    trouble = []
    plain = display(program, path, [])
    found = {"lifetime": 0, "char": 0, "string": 0, "attribute": 0, "inner": 0, "bang": 0}
    nested = 0
    for kind, text, line in rust_pieces(source):
        last = line + text.count(b"\n")
        if kind in ("string", "raw"):
            found["string"] += 1
        elif kind in found:
            found[kind] += 1
        elif kind == "other" and text == b"!":
            found["bang"] += 1
        if kind == "comment" and text.startswith(b"/*"):
            nested += text[2:].count(b"/*") > 0
        if kind in ("string", "raw", "comment", "attribute", "inner", "use") and \
                silent_inside(plain, line, last):
            trouble.append("line %d: a line inside a %s shows tokens" % (line, kind))
    shown = {"lifetime": b"#'", "char": b" '", "string": b' "', "attribute": b"##",
             "inner": b"#!", "bang": b" !"}
    for kind, token in shown.items():
        if count(plain, token) != found[kind]:
            trouble.append("%d %s tokens for %d found" % (count(plain, token), kind, found[kind]))
    return plain, trouble, nested, found


def _compiles(text):
    """Whether a file is code its compiler takes: the compiler's tests of
    code it refuses say so with "//~ ERROR" beside the fault."""
    return b"\0" not in text and b"//~" not in text


def sources(lang, limit):
    module = disguise_go if lang == "go" else disguise_rust
    spread = module.find_sources(limit)
    root = PACKAGES[lang][1]
    ext = ".go" if lang == "go" else ".rs"
    rare = []
    patterns = [re.compile(p) for p in RARE[lang]]
    for pattern in patterns:
        taken = 0
        for path in sorted(glob.glob(os.path.join(root, "**", "*" + ext), recursive=True)):
            if taken == max(1, limit // 8) or os.path.getsize(path) > MAX_BYTES:
                continue
            with open(path, "rb") as f:
                text = f.read()
            if pattern.search(text) and _compiles(text) and path not in rare:
                rare.append(path)
                taken += 1
    for pattern in RARE_NAMES[lang]:
        named = sorted(glob.glob(os.path.join(root, "**", pattern), recursive=True))
        for path in named:
            with open(path, "rb") as f:
                if len(rare) < limit and _compiles(f.read()) and path not in rare:
                    rare.append(path)
    return spread + rare


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--bin-dir", required=True)
    parser.add_argument("--lang", required=True, choices=["go", "rust"])
    parser.add_argument("--files", type=int, default=80)
    options = parser.parse_args()
    package, root = PACKAGES[options.lang]
    if not os.path.isdir(root):
        needs._missing(package, "no " + root)
        return needs.status(False)
    program = os.path.join(os.path.abspath(options.bin_dir), "tokalike-" + options.lang)
    passed = failed = 0
    nested_total = 0
    totals = {}
    for path in sources(options.lang, options.files):
        with open(path, "rb") as f:
            source = f.read()
        if options.lang == "go":
            plain, trouble = check_go(program, path, source)
        else:
            plain, trouble, nested, found = check_rust(program, path, source)
            nested_total += nested
            for kind, n in found.items():
                totals[kind] = totals.get(kind, 0) + n
        # Every line the file has is shown, and no more: LF, CR LF and a
        # lone CR each end a line.
        lines = len(re.findall(rb"\r\n|\r|\n", source)) + 1
        if max(plain) != lines:
            trouble.append("%d lines shown for %d" % (max(plain), lines))
        if trouble:
            failed += 1
            print("FAIL %s: %s" % (path, "; ".join(trouble[:5])))
        else:
            passed += 1
    if options.lang == "rust":
        # The awkward forms must have been met, or the checks said nothing.
        print("met: %d nested block comments, %s" % (nested_total, totals))
        for kind in ("lifetime", "char", "string", "attribute", "inner", "bang"):
            if not totals.get(kind):
                failed += 1
                print("FAIL no %s met in the files" % kind)
        if not nested_total:
            failed += 1
            print("FAIL no nested block comment met in the files")
    print(f"{passed} passed, {failed} failed")
    return 1 if failed or not passed else 0


if __name__ == "__main__":
    sys.exit(main())
