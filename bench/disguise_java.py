"""Real Java for bench/real_class.py: the sources of Debian's
openjdk-17-source (installed when missing; its src.zip is read and the
files drawn are unpacked under /var/tmp, never into the repository), and
the disguised copies a student would make of one of them.

The disguise works on the tokens of a small lexer of its own: every
identifier that is no keyword is renamed consistently (the contextual
words record, sealed, permits, yield and var stay, since renaming them
would change the code), numbers, the text of strings and text blocks and
character literals change, comments are rewritten, dropped or added,
the indentation and blank lines change, and an opening brace at the end
of a line moves to a line of its own now and then.  Import and package
lines are kept as they are: they name the libraries the code needs."""

import os
import re
import subprocess
import zipfile

PACKAGE = "openjdk-17-source"
ARCHIVE = "/usr/lib/jvm/openjdk-17/lib/src.zip"
# The module of general code, not of generated tables (jdk.localedata)
# nor of one subject (java.desktop).
MODULE = "java.base/"
CACHE = "/var/tmp/tokalike-openjdk-17-src"

KEYWORDS = frozenset(b"""abstract assert boolean break byte case catch char class const
continue default do double else enum extends final finally float for goto if implements
import instanceof int interface long native new package private protected public return
short static strictfp super switch synchronized this throw throws transient try void
volatile while true false null record sealed permits yield var non""".split())

TOKEN = re.compile(rb"""
    (?P<declaration>^[ \t]*(?:import|package)[ \t][^;\n]*;)
  | (?P<comment>/\*.*?\*/|//[^\n]*)
  | (?P<text_block>\"\"\".*?\"\"\")
  | (?P<string>"(?:[^"\\\n]|\\.)*")
  | (?P<char>'(?:[^'\\\n]|\\.)*')
  | (?P<annotation>@[ \t]*[A-Za-z_$][A-Za-z0-9_$.]*)
  | (?P<number>0[xX][0-9A-Fa-f_]*(?:\.[0-9A-Fa-f_]*)?(?:[pP][-+]?[0-9]+)?[lLfFdD]?
              |[0-9][0-9_]*(?:\.[0-9_]*)?(?:[eE][-+]?[0-9]+)?[lLfFdD]?
              |\.[0-9][0-9_]*(?:[eE][-+]?[0-9]+)?[fFdD]?)
  | (?P<ident>[A-Za-z_$][A-Za-z0-9_$]*)
  | (?P<newline>\n)
  | (?P<blank>[ \t\f\r]+)
  | (?P<other>.)
""", re.S | re.X | re.M)

WORDS = ["total", "count", "item", "value", "result", "index", "buffer", "entry",
         "node", "level", "size", "flag", "limit", "offset", "name", "data", "state",
         "list", "table", "part"]


# A source must hold this many bytes outside its comments: the licence
# and the documentation make up most of many files of the module, and a
# file of a dozen tokens is none a copy can be found in.
MIN_CODE_BYTES = 1500
COMMENTS = re.compile(rb"/\*.*?\*/|//[^\n]*", re.S)


def find_sources(limit):
    """Up to limit files spread evenly over the module's sources in name
    order, so that they come from many packages; only those that hold
    MIN_CODE_BYTES of code."""
    if not os.path.isfile(ARCHIVE):
        subprocess.run(["apt-get", "install", "-y", "-q", PACKAGE], check=True,
                       stdout=subprocess.DEVNULL)
    with zipfile.ZipFile(ARCHIVE) as archive:
        names = sorted(n for n in archive.namelist()
                       if n.startswith(MODULE) and n.endswith(".java"))
        step = max(1, len(names) // max(1, limit))
        out = []
        for name in names[::step][:limit]:
            path = os.path.join(CACHE, name)
            if not os.path.isfile(path):
                os.makedirs(os.path.dirname(path), exist_ok=True)
                with archive.open(name) as src, open(path + ".part", "wb") as dst:
                    dst.write(src.read())
                os.replace(path + ".part", path)
            with open(path, "rb") as f:
                if len(COMMENTS.sub(b"", f.read())) >= MIN_CODE_BYTES:
                    out.append(path)
    return out


def _new_name(rng, used, capital):
    while True:
        first, second = rng.choice(WORDS), rng.choice(WORDS).capitalize()
        name = (first.capitalize() if capital else first) + \
            rng.choice(["", "Of", "X", "2", "Val"]) + second
        if name not in used and name.encode().lower() not in KEYWORDS:
            used.add(name)
            return name.encode()


def _new_number(text, rng):
    """Another number of the same form: its base, its point and exponent
    and its suffix kept."""
    suffix = text[-1:] if text[-1:] in b"lLfFdD" and not text.startswith((b"0x", b"0X")) \
        else b""
    if text.startswith((b"0x", b"0X")):
        if b"." in text or b"p" in text.lower():
            return text
        return b"0x" + b"%X" % rng.randint(0, 4095) + (text[-1:] if text[-1:] in b"lL" else b"")
    if b"." in text or b"e" in text.lower():
        return b"%d.%d" % (rng.randint(0, 99), rng.randint(0, 99)) + suffix
    return b"%d" % rng.randint(0, 999) + suffix


def _words(rng, n):
    return b" ".join(rng.choice(WORDS).encode() for _ in range(n))


def _comment(text, rng):
    """A new comment in place of text, or nothing; a block comment keeps
    its line count, so that the lines after it stay where they were."""
    if text.startswith(b"//"):
        return b"// " + _words(rng, rng.randint(1, 5)) if rng.random() < 0.6 else b""
    lines = text.count(b"\n")
    if lines == 0:
        return b"/* " + _words(rng, rng.randint(1, 4)) + b" */" if rng.random() < 0.5 else b""
    body = b"\n".join(b" * " + _words(rng, rng.randint(1, 6)) for _ in range(lines - 1))
    return b"/*\n" + (body + b"\n" if lines > 1 else b"") + b" */"


def disguise(source, rng):
    names, used = {}, set()
    out = []
    indent = rng.choice([b"  ", b"    ", b"\t", b"   "])
    allman = rng.random() < 0.5  # braces of their own on their lines
    at_line_start = True
    line_indent = b""
    for m in TOKEN.finditer(source):
        kind, text = m.lastgroup, m.group()
        if kind == "blank":
            if at_line_start:
                # Indentation: every level of four becomes the new unit.
                width = len(text.replace(b"\r", b"").replace(b"\f", b"").expandtabs(8))
                line_indent = indent * (width // 4) + b" " * (width % 4 // 2)
                out.append(line_indent + (b"\r" if b"\r" in text else b""))
            else:
                out.append(b" " if rng.random() < 0.85 else b"  ")
            continue
        if kind == "newline":
            if rng.random() < 0.03 and not at_line_start:
                out.append(b" // " + _words(rng, 2))  # a comment more
            out.append(text)
            if rng.random() < 0.04:
                out.append(b"\n")  # a blank line more
            at_line_start = True
            line_indent = b""
            continue
        at_line_start = False
        if kind == "ident":
            if text in KEYWORDS:
                out.append(text)
            else:
                if text not in names:
                    names[text] = _new_name(rng, used, text[:1].isupper())
                out.append(names[text])
        elif kind == "number":
            out.append(_new_number(text, rng))
        elif kind == "string":
            out.append(b'"' + _words(rng, rng.randint(0, 3)) + b'"')
        elif kind == "text_block":
            lines = text.count(b"\n")
            out.append(b'"""' + b"".join(b"\n" + _words(rng, rng.randint(1, 4))
                                         for _ in range(max(1, lines - 1))) + b'\n"""')
        elif kind == "char":
            out.append(b"'" + bytes([rng.choice(b"abcxyz")]) + b"'")
        elif kind == "comment":
            out.append(_comment(text, rng))
        elif text == b"{" and allman and source[m.end():m.end() + 1] in (b"\n", b"\r") \
                and out and out[-1] == b" ":
            # "{" alone on the next line, at the indent of the line it left.
            out[-1] = b"\n" + line_indent
            out.append(text)
        else:
            out.append(text)
    return b"".join(out)
