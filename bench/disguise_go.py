"""Real Go for bench/real_class.py: the standard library's sources as
Debian ships them (golang-1.19-src, installed when missing; read where it
installs them, never copied into the repository), and the disguised
copies a student would make of one of them.

The disguise works on the tokens of a small lexer of its own: every name
that is neither a keyword nor predeclared (int, len, ...) is renamed
consistently (an exported name stays exported), numbers, the text of strings, raw strings and runes change,
comments are rewritten, dropped or added, the indentation takes another
unit, blank lines come and go, and a line is broken after a comma now
and then, where Go inserts no semicolon.  The package clause and the
imports are kept as they are: they name what the code needs."""

import glob
import os
import re
import subprocess

PACKAGE = "golang-1.19-src"
ROOT = "/usr/share/go-1.19/src"

KEYWORDS = frozenset(b"""break case chan const continue default defer else fallthrough
for func go goto if import interface map package range return select struct switch type
var true false nil""".split())
# The predeclared names, which a copier keeps as they are: int stays int.
PREDECLARED = frozenset(b"""any append bool byte cap close complex complex64 complex128
copy delete error float32 float64 imag int int8 int16 int32 int64 iota len make max min
new panic print println real recover rune string uint uint8 uint16 uint32 uint64 uintptr
comparable""".split())

TOKEN = re.compile(rb"""
    (?P<declaration>^package[ \t][^\n]*|^import[ \t]*\((?:[^)"`]|"[^"\n]*"|`[^`]*`)*\)
                    |^import[ \t][^\n]*)
  | (?P<comment>/\*.*?\*/|//[^\n]*)
  | (?P<raw>`[^`]*`)
  | (?P<string>"(?:[^"\\\n]|\\.)*")
  | (?P<rune>'(?:[^'\\\n]|\\.)*')
  | (?P<number>0[xX][0-9A-Fa-f_]*(?:\.[0-9A-Fa-f_]*)?(?:[pP][-+]?[0-9_]+)?i?
              |[0-9][0-9_]*(?:\.[0-9_]*)?(?:[eE][-+]?[0-9_]+)?i?
              |\.[0-9][0-9_]*(?:[eE][-+]?[0-9_]+)?i?
              |0[oObB][0-9_]+)
  | (?P<ident>[A-Za-z_\x80-\xff][A-Za-z0-9_\x80-\xff]*)
  | (?P<newline>\n)
  | (?P<blank>[ \t\r]+)
  | (?P<other>.)
""", re.S | re.X | re.M)

WORDS = ["total", "count", "item", "value", "result", "index", "buffer", "entry",
         "node", "level", "size", "flag", "limit", "offset", "name", "data", "state",
         "list", "table", "part"]

# A source must hold this many bytes outside its comments: the licence
# headers and the documentation make up much of some files.
MIN_CODE_BYTES = 1500
COMMENTS = re.compile(rb"/\*.*?\*/|//[^\n]*", re.S)
GENERATED = re.compile(rb"^// Code generated .* DO NOT EDIT\.$", re.M)


SYSTEMS = frozenset("""aix android darwin dragonfly freebsd hurd illumos ios js linux
netbsd openbsd plan9 solaris wasip1 windows zos unix 386 amd64 arm arm64 loong64 mips
mipsle mips64 mips64le ppc64 ppc64le riscv64 s390x wasm""".split())


def _for_one_system(path):
    parts = os.path.basename(path)[:-len(".go")].split("_")
    return len(parts) > 1 and (parts[-1] in SYSTEMS or parts[-2] in SYSTEMS)


def find_sources(limit):
    """Up to limit files spread evenly over the library in name order, so
    that they come from many packages: no tests, no test data, no
    vendored code and nothing generated (tables named z..., files marked
    "Code generated ... DO NOT EDIT.", such as the runtime's defs_*.go).
    Nor a file for one system or processor (signal_darwin.go,
    asm_arm64.go): the library writes those once per system, much alike,
    and two of them would be a copy among the files taken for unrelated;
    cmd/compile/internal/types2 is left out for the same reason, the
    compiler's port of go/types."""
    if not os.path.isdir(ROOT):
        subprocess.run(["apt-get", "install", "-y", "-q", PACKAGE], check=True,
                       stdout=subprocess.DEVNULL)
    names = sorted(p for p in glob.glob(os.path.join(ROOT, "**", "*.go"), recursive=True)
                   if not p.endswith("_test.go") and "/testdata/" not in p
                   and "/vendor/" not in p and not os.path.basename(p).startswith("z")
                   and "/types2/" not in p and not _for_one_system(p))
    step = max(1, len(names) // max(1, limit))
    out = []
    for path in names[::step][:limit]:
        with open(path, "rb") as f:
            text = f.read()
        if GENERATED.search(text[:4096]) is None and \
                len(COMMENTS.sub(b"", text)) >= MIN_CODE_BYTES:
            out.append(path)
    return out


def _new_name(rng, used, capital):
    while True:
        first, second = rng.choice(WORDS), rng.choice(WORDS).capitalize()
        name = (first.capitalize() if capital else first) + \
            rng.choice(["", "Of", "X", "2", "Val"]) + second
        if name not in used and name.encode() not in KEYWORDS:
            used.add(name)
            return name.encode()


def _new_number(text, rng):
    """Another number of the same form: its base, point, exponent and
    imaginary suffix kept."""
    imaginary = b"i" if text.endswith(b"i") else b""
    if text[:2].lower() in (b"0x", b"0o", b"0b"):
        if b"." in text or b"p" in text.lower():
            return text
        digits = {b"0x": b"%X", b"0o": b"%o", b"0b": b"%s"}[text[:2].lower()]
        value = rng.randint(0, 255)
        body = bin(value)[2:].encode() if digits == b"%s" else digits % value
        return text[:2] + body + imaginary
    if b"." in text or b"e" in text.lower():
        return b"%d.%d" % (rng.randint(0, 99), rng.randint(0, 99)) + imaginary
    return b"%d" % rng.randint(1, 999) + imaginary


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
    indent = rng.choice([b"  ", b"    ", b"   "])
    at_line_start = True
    line_indent = b""
    depth = 0  # brackets open: inside them a line may break after a comma
    for m in TOKEN.finditer(source):
        kind, text = m.lastgroup, m.group()
        if kind == "blank":
            if at_line_start:
                # Indentation: every tab becomes the new unit.
                width = text.replace(b"\r", b"").count(b"\t")
                line_indent = indent * width + text.replace(b"\t", b"").replace(b"\r", b"")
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
            if text in KEYWORDS or text in PREDECLARED:
                out.append(text)
            else:
                if text not in names:
                    names[text] = _new_name(rng, used, text[:1].isupper())
                out.append(names[text])
        elif kind == "number":
            out.append(_new_number(text, rng))
        elif kind == "string":
            out.append(b'"' + _words(rng, rng.randint(0, 3)) + b'"')
        elif kind == "raw":
            lines = text.count(b"\n")
            out.append(b"`" + b"\n".join(_words(rng, rng.randint(1, 4))
                                         for _ in range(lines + 1)) + b"`")
        elif kind == "rune":
            out.append(b"'" + bytes([rng.choice(b"abcxyz")]) + b"'")
        elif kind == "comment":
            out.append(_comment(text, rng))
        else:
            out.append(text)
            if text in (b"(", b"[", b"{"):
                depth += 1
            elif text in (b")", b"]", b"}"):
                depth -= 1
            elif text == b"," and depth > 0 and rng.random() < 0.05:
                # A line broken after a comma inside brackets, as gofmt
                # keeps it.
                out.append(b"\n" + line_indent + indent)
    return b"".join(out)
