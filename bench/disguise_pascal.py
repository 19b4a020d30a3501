"""Real Pascal for bench/real_class.py: the sources of Debian's
fpc-source-3.2.2 (installed when missing; never committed), and the
disguised copies a student would make of one of them.

The disguise works on the tokens of a small lexer of its own: every
identifier that is no keyword is renamed consistently (letter case
ignored, as Pascal does), numbers and the text of strings change,
comments are rewritten, dropped or added, and the indentation and blank
lines change.  Compiler directives in braces ({$...}) are kept, since
they change what the compiler reads, and so are "//" comments, which
tokalike-pascal reads as code: its comments are the braces and "(* *)"
alone."""

import os
import re
import subprocess

ROOT = "/usr/share/fpcsrc/3.2.2"
PACKAGE = "fpc-source-3.2.2"

KEYWORDS = frozenset("""and array begin case const div do downto else end extern file
for function goto if in label mod nil not of or packed procedure program record repeat
set then to type until var while with""".encode().split())

TOKEN = re.compile(rb"""
    (?P<comment>\{[^$][^}]*\}|\{\}|\(\*.*?\*\))
  | (?P<directive>\{\$[^}]*\}|//[^\n]*)
  | (?P<string>'(?:[^'\n]|'')*')
  | (?P<ident>[A-Za-z_][A-Za-z0-9_]*)
  | (?P<number>\$[0-9A-Fa-f]+|[0-9]+(?:\.[0-9]+)?(?:[eE][-+]?[0-9]+)?)
  | (?P<newline>\n)
  | (?P<blank>[ \t\r]+)
  | (?P<other>.)
""", re.S | re.X)

WORDS = ["total", "count", "item", "value", "result", "index", "buffer", "entry",
         "node", "level", "size", "flag", "limit", "offset", "name", "data"]


def find_sources(limit):
    if not os.path.isdir(ROOT):
        subprocess.run(["apt-get", "install", "-y", "-q", PACKAGE], check=True,
                       stdout=subprocess.DEVNULL)
    out = []
    for top, dirs, files in os.walk(ROOT):
        dirs.sort()
        for name in sorted(files):
            if name.endswith((".pas", ".pp")):
                out.append(os.path.join(top, name))
                if len(out) >= limit:
                    return out
    return out


def _new_name(rng, used):
    while True:
        name = rng.choice(WORDS) + rng.choice(["", "_", "X", "2", "Of", "Val"]) + \
            rng.choice(WORDS).capitalize()
        if name.lower() not in used and name.lower() not in KEYWORDS:
            used.add(name.lower())
            return name


def _new_number(text, rng):
    """Other digits of the same shape: the program reads "$1F" as "$",
    a number and a name, so a hexadecimal literal keeps where its digits
    and letters stand."""
    if not text.startswith(b"$"):
        return str(rng.randint(0, 999)).encode() if b"." not in text and b"e" not in text.lower() \
            else text
    return b"$" + bytes(rng.choice(b"0123456789") if chr(c).isdigit() else rng.choice(b"ABCDEF")
                        for c in text[1:])


def disguise(source, rng):
    names, used = {}, set()
    out = []
    indent = rng.choice([b"  ", b"    ", b"\t", b"   "])
    at_line_start = True
    for m in TOKEN.finditer(source):
        kind, text = m.lastgroup, m.group()
        if kind == "blank":
            if at_line_start:
                # Indentation: every level becomes the new indent unit.
                width = len(text.expandtabs(8).replace(b"\r", b""))
                out.append(indent * (width // 2) + (b"\r" if b"\r" in text else b""))
            else:
                out.append(b" " if rng.random() < 0.8 else b"  ")
            continue
        if kind == "newline":
            out.append(text)
            if rng.random() < 0.05:
                out.append(b"\n")  # a blank line more
            at_line_start = True
            continue
        at_line_start = False
        if kind == "ident":
            key = text.lower()
            if key in KEYWORDS:
                out.append(text.upper() if rng.random() < 0.1 else text)
            else:
                if key not in names:
                    names[key] = _new_name(rng, used).encode()
                out.append(names[key])
        elif kind == "number":
            out.append(_new_number(text, rng))
        elif kind == "string":
            out.append(b"'" + rng.choice(WORDS).encode() + b"'")
        elif kind == "comment":
            if b"\n" in text:
                # Keep the line count of a comment block, new words in it.
                out.append(b"{ " + b"\n".join(rng.choice(WORDS).encode()
                                              for _ in range(text.count(b"\n") + 1)) + b" }")
            elif rng.random() < 0.5:
                out.append(b"{ " + rng.choice(WORDS).encode() + b" }")
        else:
            out.append(text)
    return b"".join(out)
