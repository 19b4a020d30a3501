"""Real PHP for bench/real_class.py: the sources of Debian's
php-league-commonmark (its package is downloaded with apt-get download
when missing and unpacked under /var/tmp, never into the repository or
onto the system), and the disguised copies a student would make of one of
them.

The disguise works on the tokens of a small lexer of its own: every
name and variable that is no keyword is renamed consistently (a
variable keeps its "$"; the magic names $this and the superglobals stay),
numbers, the text of strings change (a double-quoted string or heredoc
with {$...} parts keeps them: they are code), comments are rewritten,
dropped or added, keywords change their letter case now and then (PHP
reads them in any case), the indentation and blank lines change, and an
opening brace at the end of a line moves to a line of its own now and
then.  Use and namespace lines are kept as they are: they name the
libraries the code needs."""

import glob
import os
import re
import subprocess

PACKAGE = "php-league-commonmark"
CACHE = "/var/tmp/tokalike-php-league-commonmark-src"
EXTENSION = ".php"

KEYWORDS = frozenset(b"""abstract and array as break callable case catch class clone const
continue declare default die do echo else elseif empty enddeclare endfor endforeach endif
endswitch endwhile enum eval exit extends false final finally fn for foreach function global
goto if implements include include_once instanceof insteadof interface isset list match
namespace new null or parent print private protected public readonly require require_once
return self static switch throw trait true try unset use var while xor yield""".split())
# Variables that are the language's, not the author's.
KEPT_VARIABLES = frozenset(b"""$this $_GET $_POST $_SERVER $_SESSION $_COOKIE $_FILES $_ENV
$_REQUEST $GLOBALS""".split())

TOKEN = re.compile(rb"""
    (?P<declaration>^[ \t]*(?:use|namespace)[ \t][^;(\n]*;)
  | (?P<tag><\?php|<\?=|\?>)
  | (?P<comment>/\*.*?\*/|//[^\n]*|\#(?!\[)[^\n]*)
  | (?P<heredoc><<<[ \t]*(?P<q>["']?)(?P<marker>[A-Za-z_][A-Za-z0-9_]*)(?P=q)\n.*?\n[ \t]*(?P=marker)\b)
  | (?P<single>'(?:[^'\\]|\\.)*')
  | (?P<double>"(?:[^"\\]|\\.)*")
  | (?P<number>0[xXbBoO][0-9A-Fa-f_]+|[0-9][0-9_]*(?:\.[0-9_]*)?(?:[eE][-+]?[0-9]+)?
              |\.[0-9][0-9_]*(?:[eE][-+]?[0-9]+)?)
  | (?P<variable>\$[A-Za-z_][A-Za-z0-9_]*)
  | (?P<ident>[A-Za-z_][A-Za-z0-9_]*)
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
COMMENTS = re.compile(rb"/\*.*?\*/|//[^\n]*|#(?!\[)[^\n]*", re.S)


def _fetch():
    """The .php files of the package, unpacked under CACHE once."""
    if not os.path.isdir(CACHE):
        os.makedirs(CACHE + ".part", exist_ok=True)
        subprocess.run(["apt-get", "download", "-q", PACKAGE], cwd=CACHE + ".part", check=True,
                       stdout=subprocess.DEVNULL)
        deb = glob.glob(os.path.join(CACHE + ".part", "*.deb"))[0]
        subprocess.run(["dpkg-deb", "-x", deb, CACHE + ".part"], check=True)
        os.remove(deb)
        os.replace(CACHE + ".part", CACHE)
    return sorted(glob.glob(os.path.join(CACHE, "**", "*" + EXTENSION), recursive=True))


def _shape(source):
    """The file's code with every name and literal alike: two files of
    one shape are one file copied by its own authors."""
    kinds = []
    for m in TOKEN.finditer(source):
        kind = m.lastgroup
        if kind in ("blank", "newline", "comment", "declaration", "q", "marker"):
            continue
        kinds.append(m.group() if kind in ("other", "tag") or m.group() in KEYWORDS
                     else kind.encode())
    return b" ".join(kinds)


def find_sources(limit):
    """Up to limit files spread evenly over the package's sources in name
    order; only those that hold MIN_CODE_BYTES of code, and of files whose
    code differs only in names and literals the first alone (one file
    under two names would count as an unrelated pair)."""
    names = _fetch()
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
            if text.lower() in KEYWORDS:
                out.append(text.upper() if rng.random() < 0.05 else text)
            else:
                if text not in names:
                    names[text] = _new_name(rng, used, text[:1].isupper())
                out.append(names[text])
        elif kind == "variable":
            if text in KEPT_VARIABLES:
                out.append(text)
            else:
                if text not in names:
                    names[text] = b"$" + _new_name(rng, used, False)
                out.append(names[text])
        elif kind == "number":
            out.append(_new_number(text, rng))
        elif kind == "single":
            out.append(b"'" + _words(rng, rng.randint(0, 3)) + b"'")
        elif kind == "double" or kind == "heredoc":
            # Text alone is renewed; {$...} parts are code and stay, and
            # so do the lines of a heredoc, whose marker closes it.
            if b"{$" in text or kind == "heredoc":
                out.append(text)
            else:
                out.append(b'"' + _words(rng, rng.randint(0, 3)) + b'"')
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
