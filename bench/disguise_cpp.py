"""Real C and C++ for bench/real_class.py: files of Debian's gcc-12-source
(installed when missing, and the C sources of libiberty with the C++
sources of libcpp and of the C++ library unpacked from its tarball into a
cache outside the repository; never committed), and the disguised copies
a student would make of one of them.

The disguise works on the tokens of a small lexer of its own: every
identifier that is no keyword is renamed consistently (the words after
the "#" of a directive and the text of include lines stay; a "#" after
code on its line is an operator), numbers, strings and character
literals get other contents of the same form, comments are rewritten,
dropped or added, the indentation and the blanks between tokens change,
opening braces move from the end of a line to a line of their own.  A
line that a backslash continues keeps the backslash last, and no comment
is added to a directive's line.  A string or character literal left open
runs to the end of its line, as tokalike-cpp reads it, and is closed in
the copy."""

import os
import re
import subprocess
import tempfile

PACKAGE = "gcc-12-source"
TARBALL = "/usr/src/gcc-12/gcc-12.2.0-dfsg.tar.xz"
# What is unpacked: C (libiberty), C++ (libcpp, the C++ library's
# sources) and C++ headers (libcpp's).
MEMBERS = ["gcc-12.2.0/libiberty/*.c", "gcc-12.2.0/libcpp/*.cc",
           "gcc-12.2.0/libcpp/include/*.h", "gcc-12.2.0/libstdc++-v3/src/c++11/*.cc",
           "gcc-12.2.0/libstdc++-v3/src/c++17/*.cc"]
CACHE = os.path.join(tempfile.gettempdir(), "tokalike-real-cpp")
EXTENSIONS = (".c", ".cc", ".h")

KEYWORDS = frozenset(b"""
    _Alignas _Alignof _Atomic _BitInt _Bool _Complex _Decimal128 _Decimal32
    _Decimal64 _Generic _Imaginary _Noreturn _Static_assert _Thread_local
    alignas alignof and and_eq asm auto bitand bitor bool break case catch
    char char8_t char16_t char32_t class compl concept const consteval
    constexpr constinit const_cast continue co_await co_return co_yield
    decltype default delete do double dynamic_cast else enum explicit
    export extern false float for friend goto if inline int long mutable
    namespace new noexcept not not_eq nullptr operator or or_eq private
    protected public register reinterpret_cast requires restrict return
    short signed sizeof static static_assert static_cast struct switch
    template this thread_local throw true try typedef typeid typename
    typeof typeof_unqual union unsigned using virtual void volatile wchar_t
    while xor xor_eq""".split())

PREFIX = rb"(?:u8|[uUL])?"
TOKEN = re.compile(rb"""
    (?P<raw>""" + PREFIX + rb"""R"(?P<delim>[^()\\ \t\n"]{0,16})\((?:.|\n)*?\)(?P=delim)")
  | (?P<string>""" + PREFIX + rb""""(?:[^"\\\n]|\\[^\n]|\\\n)*"?)
  | (?P<char>""" + PREFIX + rb"""'(?:[^'\\\n]|\\[^\n])*'?)
  | (?P<linecomment>//(?:[^\n\\]|\\[^\n]|\\\n)*)
  | (?P<blockcomment>/\*(?:.|\n)*?\*/)
  | (?P<include>\#[ \t]*include[^\n]*)
  | (?P<directive>\#[ \t]*[A-Za-z_]\w*)
  | (?P<number>\.?[0-9](?:[eEpP][-+]|'[0-9A-Za-z_]|[0-9A-Za-z_.])*)
  | (?P<ident>[A-Za-z_$\x80-\xff][A-Za-z0-9_$\x80-\xff]*)
  | (?P<splice>\\\r?\n)
  | (?P<newline>\r?\n)
  | (?P<blank>[ \t\f\v\r]+)
  | (?P<other>.)
""", re.X | re.S)

WORDS = ["total", "count", "item", "value", "result", "index", "buffer", "entry",
         "node", "level", "size", "flag", "limit", "offset", "name", "data",
         "cursor", "width", "store", "table", "head", "tail", "span", "mark"]


def find_sources(limit):
    """Up to limit paths of real C and C++ files, in a fixed order."""
    if not os.path.isfile(TARBALL):
        subprocess.run(["apt-get", "install", "-y", "-q", PACKAGE], check=True,
                       stdout=subprocess.DEVNULL)
    done = os.path.join(CACHE, ".unpacked")
    if not os.path.exists(done):
        os.makedirs(CACHE, exist_ok=True)
        subprocess.run(["tar", "-xJf", TARBALL, "-C", CACHE, "--wildcards"] + MEMBERS,
                       check=True)
        open(done, "w").close()
    out = []
    for top, dirs, files in os.walk(CACHE):
        dirs.sort()
        for name in sorted(files):
            if name.endswith(EXTENSIONS):
                out.append(os.path.join(top, name))
                if len(out) >= limit:
                    return out
    return out


def _new_name(rng, used):
    while True:
        name = rng.choice(WORDS) + rng.choice(["", "_", "2", "Of", "_at_"]) + \
            rng.choice(WORDS).capitalize()
        if rng.random() < 0.3:
            name = name.lower()
        if name not in used and name.encode() not in KEYWORDS:
            used.add(name)
            return name.encode()


def _new_number(text, rng):
    """Other digits in the same form; the scanner makes "@" of any."""
    lower = text.lower()
    if lower.startswith(b"0x"):
        digits = b"".join(bytes([rng.choice(b"0123456789abcdef")]) for _ in range(rng.randint(1, 4)))
        return b"0x" + digits + (b"p-3" if b"p" in lower else b"")
    suffix = re.search(rb"[uUlLfF]*$", text).group()
    if b"." in text or b"e" in lower:
        return b"%d.%de%d" % (rng.randint(0, 99), rng.randint(0, 99), rng.randint(-9, 9)) + \
            suffix.replace(b"u", b"").replace(b"U", b"")
    return str(rng.randint(0, 9999)).encode() + suffix


def _words(rng, lo, hi):
    return b" ".join(rng.choice(WORDS).encode() for _ in range(rng.randint(lo, hi)))


def _literal_prefix(text):
    return re.match(rb"(?:u8|[uUL])?", text).group()


def disguise(source, rng):
    names, used = {}, set()
    out = []
    indent = rng.choice([b"  ", b"    ", b"\t", b"   "])
    allman = rng.random() < 0.5       # braces on lines of their own
    line_start = True                 # nothing but blanks out on this line yet
    directive_line = False            # the line is a directive (or continues one)
    code_on_line = False              # the logical line holds code already
    pos = 0
    while pos < len(source):
        m = TOKEN.match(source, pos)
        kind, text = m.lastgroup, m.group()
        if kind in ("include", "directive") and code_on_line:
            # A "#" after code is an operator of a macro's body ("#x",
            # "a ## b"): what follows it is read again.
            kind, text = "other", text[:1]
        pos += len(text)
        if kind == "newline":
            code_on_line = False
        elif kind not in ("blank", "splice", "linecomment", "blockcomment"):
            code_on_line = True
        if kind == "blank":
            if line_start:
                width = len(text.expandtabs(8).replace(b"\r", b""))
                out.append(indent * (width // 4) + b" " * (width % 4 // 2))
            else:
                out.append(b" " if rng.random() < 0.8 else b"  ")
            continue
        if kind in ("newline", "splice"):
            if kind == "newline" and not directive_line and not line_start and \
                    rng.random() < 0.04:
                out.append(b"  // " + _words(rng, 1, 4))
            out.append(text)
            if kind == "newline":
                directive_line = False
                if rng.random() < 0.04:
                    out.append(b"\n")  # a blank line more
            line_start = True
            continue
        first_on_line = line_start
        line_start = False
        if kind == "ident":
            if text not in KEYWORDS:
                if text not in names:
                    names[text] = _new_name(rng, used)
                text = names[text]
        elif kind in ("include", "directive"):
            directive_line = True
        elif kind == "number":
            text = _new_number(text, rng)
        elif kind == "string":
            text = _literal_prefix(text) + b'"' + _words(rng, 1, 3) + b'"'
        elif kind == "raw":
            # The same lines, other words on them.
            lines = text.count(b"\n")
            body = b"\n".join(_words(rng, 1, 3) for _ in range(lines + 1))
            text = _literal_prefix(text) + b'R"(' + body + b')"'
        elif kind == "char":
            text = _literal_prefix(text) + b"'" + bytes([rng.choice(b"abcxyz")]) + b"'"
        elif kind == "blockcomment":
            lines = text.count(b"\n")
            if lines == 0 and rng.random() < 0.5:
                continue
            text = b"/* " + b"\n".join(_words(rng, 1, 5) for _ in range(lines + 1)) + b" */"
        elif kind == "linecomment":
            if b"\\\n" in text or text.endswith(b"\\"):
                text = b"/* " + _words(rng, 1, 5) + b" */" + b"\\\n" * text.count(b"\\\n")
            elif rng.random() < 0.4:
                continue
            else:
                text = b"// " + _words(rng, 1, 5)
        elif text == b"{" and not directive_line and not first_on_line and allman:
            # The brace goes to a line of its own.
            out.append(b"\n")
        out.append(text)
    return b"".join(out)
