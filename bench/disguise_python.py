"""Real Python for bench/real_class.py: the standard library as Debian
installs it (libpython3.11-stdlib, installed when missing; never
committed), and the disguised copies a student would make of a file.

The disguise works on the tokens of Python's own tokenizer: every name
that is no keyword is renamed consistently, numbers and the text of
strings change (docstrings too; f-strings keep their fields), comments are
rewritten, dropped or added, the indentation takes another width, the
spacing between tokens changes where Python allows it, and blank lines
come and go.  A file the tokenizer refuses is copied with its layout
alone changed: none of the library's does."""

import glob
import hashlib
import io
import keyword
import os
import subprocess
import tokenize

ROOT = "/usr/lib/python3.11"
PACKAGE = "libpython3.11-stdlib"

WORDS = ["total", "count", "item", "value", "result", "index", "buffer", "entry",
         "node", "level", "size", "flag", "limit", "offset", "name", "data"]


def find_sources(limit):
    """The library's modules, each text once: Debian installs the build's
    configuration twice under two names (_sysconfigdata_*), which would be
    a real copy among the files taken for unrelated."""
    if not os.path.isfile(os.path.join(ROOT, "os.py")):
        subprocess.run(["apt-get", "install", "-y", "-q", PACKAGE], check=True,
                       stdout=subprocess.DEVNULL)
    out, seen = [], set()
    for path in sorted(glob.glob(os.path.join(ROOT, "*.py"))):
        with open(path, "rb") as f:
            digest = hashlib.sha256(f.read()).digest()
        if digest not in seen:
            seen.add(digest)
            out.append(path)
    return out[:limit]


def _new_name(rng, used):
    while True:
        name = rng.choice(WORDS) + rng.choice(["", "_", "2", "_of_", "x"]) + rng.choice(WORDS)
        if name not in used and not keyword.iskeyword(name):
            used.add(name)
            return name


def _new_string(text, rng):
    """The same prefix and quotes around other words; an f-string with a
    field keeps its text, which the fields would not survive."""
    start = 0
    while text[start] not in "'\"":
        start += 1
    prefix, body = text[:start], text[start:]
    if "f" in prefix.lower() and "{" in body:
        return text
    quote = body[:3] if body[:3] in ("'''", '"""') else body[0]
    words = " ".join(rng.choice(WORDS) for _ in range(rng.randint(1, 4)))
    return prefix + quote + words + quote


def _comment(rng):
    return "# " + " ".join(rng.choice(WORDS) for _ in range(rng.randint(1, 5)))


def disguise(source, rng):
    text = source.decode("utf-8", "replace")
    try:
        tokens = list(tokenize.generate_tokens(io.StringIO(text).readline))
    except (tokenize.TokenError, SyntaxError, IndentationError):
        return source
    unit = rng.choice(["  ", "   ", "\t", "      "])
    names, used = {}, set()
    out = []
    level = 0
    row, col = 1, 0           # where the text written so far ends, in the source
    line_start = True         # the next token begins a logical line
    for tok in tokens:
        kind, value, (srow, scol), (erow, ecol) = tok.type, tok.string, tok.start, tok.end
        if kind == tokenize.INDENT:
            level += 1
            continue
        if kind == tokenize.DEDENT:
            level -= 1
            continue
        if kind == tokenize.ENDMARKER:
            break
        if srow > row:
            # A new physical line: its indentation anew at the start of a
            # logical line, as it was inside brackets.
            out.append(unit * level if line_start else " " * scol)
        elif scol > col and out:
            out.append(" " if rng.random() < 0.8 else "  ")
        elif kind == tokenize.OP and out and rng.random() < 0.2 and \
                not out[-1].endswith(("\n", " ")) and value not in ".,:)]}" and \
                not out[-1].endswith((".", "(", "[", "{")):
            out.append(" ")
        if kind == tokenize.NAME and not keyword.iskeyword(value):
            if value not in names:
                names[value] = _new_name(rng, used)
            value = names[value]
        elif kind == tokenize.NUMBER:
            value = str(rng.randint(0, 999))
        elif kind == tokenize.STRING:
            value = _new_string(value, rng)
        elif kind == tokenize.COMMENT:
            value = "" if rng.random() < 0.3 else _comment(rng)
            if not value and out and out[-1].strip() == "":
                out.pop()
        out.append(value)
        if kind == tokenize.NEWLINE:
            if rng.random() < 0.04:
                out.append(unit * level + _comment(rng) + "\n")
            line_start = True
        elif kind == tokenize.NL:
            if line_start and out[-2:-1] and out[-2].endswith("\n") and rng.random() < 0.3:
                out.pop()  # a blank line less
        elif kind != tokenize.COMMENT:
            line_start = False
        row, col = erow, ecol
    return "".join(out).encode("utf-8")
