"""Real Kotlin for bench/real_class.py: the Kotlin sources of the npm
package expo-modules-core (its Android side), fetched with npm pack when
missing and unpacked under /var/tmp, never into the repository (Debian
ships Kotlin libraries as class files only), and the disguised copies a
student would make of one of them.

The disguise works on the tokens of a small lexer of its own: every
identifier that is no keyword, modifier or soft keyword is renamed
consistently (renaming those would change the code), numbers, the text
of strings and character literals change (a string with templates keeps
them: its templates are code), comments are rewritten, dropped or added,
the indentation and blank lines change, and an opening brace at the end
of a line moves to a line of its own now and then.  Import and package
lines are kept as they are: they name the libraries the code needs."""

import glob
import os
import re
import subprocess
import tarfile

PACKAGES = [("expo-modules-core", "59.0.6", "/var/tmp/tokalike-expo-modules-core-src")]
EXTENSION = ".kt"

KEYWORDS = frozenset(b"""as break class continue do else false for fun if in interface is
null object package return super this throw true try typealias typeof val var when while
abstract actual annotation companion const crossinline data enum expect external final infix
inline inner internal lateinit noinline open operator out override private protected public
reified sealed suspend tailrec value vararg by catch constructor finally init get set field
where it import file property receiver param setparam delegate dynamic""".split())

TOKEN = re.compile(rb"""
    (?P<declaration>^[ \t]*(?:import|package)[ \t][^\n]*)
  | (?P<comment>/\*.*?\*/|//[^\n]*)
  | (?P<raw>\"\"\".*?\"\"\"\"*)
  | (?P<string>"(?:[^"\\\n]|\\.)*")
  | (?P<char>'(?:[^'\\\n]|\\.)*')
  | (?P<annotation>@[A-Za-z_][A-Za-z0-9_.:]*)
  | (?P<number>0[xXbB][0-9A-Fa-f_]*[uUL]*
              |[0-9][0-9_]*(?:\.[0-9][0-9_]*)?(?:[eE][-+]?[0-9]+)?[fFuUL]*
              |\.[0-9][0-9_]*(?:[eE][-+]?[0-9]+)?[fF]?)
  | (?P<ident>`[^`\n]+`|[A-Za-z_][A-Za-z0-9_]*)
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


def _fetch(package, version, cache):
    """The .cs files of an npm package, unpacked under cache once."""
    if not os.path.isdir(cache):
        os.makedirs(cache + ".part", exist_ok=True)
        subprocess.run(["npm", "pack", "--silent", "%s@%s" % (package, version)],
                       cwd=cache + ".part", check=True, stdout=subprocess.DEVNULL)
        archive = glob.glob(os.path.join(cache + ".part", "*.tgz"))[0]
        with tarfile.open(archive) as tar:
            members = [m for m in tar.getmembers() if m.isfile() and m.name.endswith(EXTENSION)]
            tar.extractall(cache + ".part", members=members)
        os.remove(archive)
        os.replace(cache + ".part", cache)
    return sorted(glob.glob(os.path.join(cache, "**", "*" + EXTENSION), recursive=True))


def _shape(source):
    """The file's code with every name and literal alike: two files of
    one shape are one file copied by its own authors."""
    kinds = []
    for m in TOKEN.finditer(source):
        kind = m.lastgroup
        if kind in ("blank", "newline", "comment", "declaration"):
            continue
        kinds.append(m.group() if kind in ("other", "annotation") or m.group() in KEYWORDS
                     else kind.encode())
    return b" ".join(kinds)


def find_sources(limit):
    """Up to limit files spread evenly over the package's Kotlin sources
    in name order; only those that hold MIN_CODE_BYTES of code, and of
    files whose code differs only in names and literals the first alone
    (one file under two names would count as an unrelated pair)."""
    names = []
    for package, version, cache in PACKAGES:
        names += _fetch(package, version, cache)
    step = max(1, len(names) // max(1, limit))
    out, shapes = [], set()
    for path in names[::step][:limit]:
        with open(path, "rb") as f:
            data = f.read()
        shape = _shape(data)
        if len(COMMENTS.sub(b"", data)) >= MIN_CODE_BYTES and shape not in shapes:
            shapes.add(shape)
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
    suffix = text[-1:] if text[-1:] in b"lLfFdDmM" and not text.startswith((b"0x", b"0X")) \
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
            if text in KEYWORDS or text.startswith(b"`"):
                out.append(text)
            else:
                if text not in names:
                    names[text] = _new_name(rng, used, text[:1].isupper())
                out.append(names[text])
        elif kind == "number":
            out.append(_new_number(text, rng))
        elif kind == "raw":
            if b"$" in text:
                out.append(text)
            else:
                lines = text.count(b"\n")
                body = b"\n".join(_words(rng, rng.randint(1, 4)) for _ in range(lines + 1))
                out.append(b'"""' + body + b'"""')
        elif kind == "string":
            out.append(text if b"$" in text else b'"' + _words(rng, rng.randint(0, 3)) + b'"')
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
