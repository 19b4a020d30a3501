"""Real Rust for bench/real_class.py: the standard library's sources as
Debian ships them (rust-src, installed when missing; read where it
installs them, never copied into the repository), and the disguised
copies a student would make of one of them.

The disguise works on the tokens of a small lexer of its own (block
comments nest, raw strings close at their own number of "#"): every name
that is no keyword, primitive type or name of the prelude is renamed
consistently (a type name keeps its capital), numbers change but keep
their suffix, the text of strings and characters changes, comments are
rewritten, dropped or added, the indentation takes another unit, blank
lines come and go, an opening brace at the end of a line moves to a line
of its own now and then, and a line is broken after a comma inside
brackets.  Use declarations and attributes are kept as they are."""

import glob
import os
import re
import subprocess

PACKAGE = "rust-src"
ROOT = "/usr/src/rustc-1.63.0/library"

KEYWORDS = frozenset(b"""as async await break const continue crate dyn else enum extern
false fn for if impl in let loop match mod move mut pub ref return self Self static struct
super trait true type unsafe use where while union macro_rules""".split())
# Names a copier keeps: the primitive types and the prelude's.
KEPT = frozenset(b"""i8 i16 i32 i64 i128 isize u8 u16 u32 u64 u128 usize f32 f64 bool
char str String Vec Option Some None Result Ok Err Box Copy Clone Default Debug Drop Fn
FnMut FnOnce Iterator IntoIterator Into From PartialEq Eq PartialOrd Ord Send Sync Sized
ToString ToOwned AsRef AsMut println print eprintln format vec assert assert_eq panic
write writeln unreachable todo unimplemented matches""".split())

USE = re.compile(rb"(?:pub(?:\([^)\n]*\))?[ \t]+)?use[ \t][^;]*;")
LINE_COMMENT = re.compile(rb"//[^\n]*")
RAW_STRING = re.compile(rb"[bc]?r(#*)\".*?\"\1", re.S)
STRING = re.compile(rb"[bc]?\"(?:[^\"\\]|\\.)*\"", re.S)
CHAR = re.compile(rb"b?'(?:[^'\\\n]|[\xc0-\xff][\x80-\xbf]+|\\[^\n][0-9A-Fa-f{}]*)'")
LIFETIME = re.compile(rb"'[A-Za-z_][A-Za-z0-9_]*")
NUMBER = re.compile(rb"[0-9][0-9_]*(?:\.[0-9][0-9_]*)?[eE][-+]?[0-9_]+[A-Za-z0-9_]*"
                    rb"|[0-9][0-9A-Za-z_]*(?:\.[0-9][0-9A-Za-z_]*)?")
IDENT = re.compile(rb"(?:r#)?[A-Za-z_\x80-\xff][A-Za-z0-9_\x80-\xff]*")
BLANK = re.compile(rb"[ \t\r]+")
SUFFIX = re.compile(rb"(?:[iu](?:8|16|32|64|128|size)|f32|f64)$")

WORDS = ["total", "count", "item", "value", "result", "index", "buffer", "entry",
         "node", "level", "size", "flag", "limit", "offset", "name", "data", "state",
         "list", "table", "part"]

# A source must hold this many bytes outside its comments: the
# documentation makes up most of many files of the library.
MIN_CODE_BYTES = 1500
SKIPPED = ("/tests/", "/benches/", "/stdarch/", "/portable-simd/", "/sys/", "/os/",
           "/backtrace/", "/test/", "/arch/")


def _block_comment_end(source, i):
    """The end of the block comment that opens at i, nested ones inside."""
    depth, k = 0, i
    while k < len(source):
        if source.startswith(b"/*", k):
            depth += 1
            k += 2
        elif source.startswith(b"*/", k):
            depth -= 1
            k += 2
            if depth == 0:
                return k
        else:
            k += 1
    return len(source)


def _code_bytes(source):
    out, i = 0, 0
    while i < len(source):
        if source.startswith(b"/*", i):
            i = _block_comment_end(source, i)
        elif source.startswith(b"//", i):
            i = LINE_COMMENT.match(source, i).end()
        else:
            out += 1
            i += 1
    return out


def find_sources(limit):
    """Up to limit files spread evenly over the library in name order, so
    that they come from many crates and modules: no tests, no benchmarks,
    none of the per-system and per-processor modules (sys, os, arch,
    stdarch, written once per system and much alike: two of them would be
    a copy among the files taken for unrelated), and of the float types'
    twin modules (f32.rs and f64.rs, one text for two types) f64.rs
    alone."""
    if not os.path.isdir(ROOT):
        subprocess.run(["apt-get", "install", "-y", "-q", PACKAGE], check=True,
                       stdout=subprocess.DEVNULL)
    names = sorted(p for p in glob.glob(os.path.join(ROOT, "**", "*.rs"), recursive=True)
                   if not any(s in p for s in SKIPPED)
                   and os.path.basename(p) not in ("tests.rs", "test.rs", "benches.rs", "f32.rs"))
    step = max(1, len(names) // max(1, limit))
    out = []
    for path in names[::step][:limit]:
        with open(path, "rb") as f:
            if _code_bytes(f.read()) >= MIN_CODE_BYTES:
                out.append(path)
    return out


def _new_name(rng, used, capital):
    while True:
        first, second = rng.choice(WORDS), rng.choice(WORDS)
        if capital:
            name = first.capitalize() + rng.choice(["", "Of", "X", "2"]) + second.capitalize()
        else:
            name = first + rng.choice(["_", "_of_", "_x_", "2_"]) + second
        if name not in used and name.encode() not in KEYWORDS | KEPT:
            used.add(name)
            return name.encode()


def _new_number(text, rng):
    """Another number of the same form: its base, point, exponent and
    suffix kept."""
    suffix = SUFFIX.search(text)
    suffix = suffix.group() if suffix else b""
    if text[:2] in (b"0x", b"0o", b"0b"):
        value = rng.randint(0, 255)
        body = {b"0x": b"%X" % value, b"0o": b"%o" % value,
                b"0b": bin(value)[2:].encode()}[text[:2]]
        return text[:2] + body + (b"_" if text[-len(suffix) - 1:-len(suffix)] == b"_"
                                  and suffix else b"") + suffix
    if b"." in text or (b"e" in text.lower() and not suffix.startswith(b"f")):
        return b"%d.%d" % (rng.randint(0, 99), rng.randint(0, 99)) + suffix
    return b"%d" % rng.randint(1, 999) + suffix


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


def _tokens(source):
    """(kind, text) for every piece of the source, in order."""
    i, n = 0, len(source)
    line_start = True
    while i < n:
        c = source[i:i + 1]
        if source.startswith(b"/*", i):
            end = _block_comment_end(source, i)
            yield "comment", source[i:end]
        elif source.startswith(b"//", i):
            end = LINE_COMMENT.match(source, i).end()
            yield "comment", source[i:end]
        elif c == b"\n":
            end = i + 1
            yield "newline", c
        elif BLANK.match(source, i):
            end = BLANK.match(source, i).end()
            yield "blank", source[i:end]
        elif line_start and USE.match(source, i):
            end = USE.match(source, i).end()
            yield "kept", source[i:end]
        elif source.startswith(b"#[", i) or source.startswith(b"#![", i):
            end = _attribute_end(source, i)
            yield "kept", source[i:end]
        else:
            for kind, pattern in (("raw", RAW_STRING), ("string", STRING), ("char", CHAR),
                                  ("kept", LIFETIME), ("number", NUMBER), ("ident", IDENT)):
                m = pattern.match(source, i)
                if m:
                    end = m.end()
                    yield kind, m.group()
                    break
            else:
                end = i + 1
                yield "other", c
        line_start = c == b"\n" or (line_start and source[i:end].strip(b" \t\r") == b"")
        i = end


def _attribute_end(source, i):
    """The end of the attribute that opens at i: its brackets balanced,
    strings inside it skipped."""
    depth, k = 0, i
    while k < len(source):
        m = STRING.match(source, k)
        if m:
            k = m.end()
            continue
        if source[k:k + 1] == b"[":
            depth += 1
        elif source[k:k + 1] == b"]":
            depth -= 1
            if depth == 0:
                return k + 1
        k += 1
    return len(source)


def disguise(source, rng):
    names, used = {}, set()
    out = []
    indent = rng.choice([b"  ", b"\t", b"   "])
    allman = rng.random() < 0.5  # braces of their own on their lines
    at_line_start = True
    line_indent = b""
    depth = 0
    pieces = list(_tokens(source))
    for k, (kind, text) in enumerate(pieces):
        if kind == "blank":
            if at_line_start:
                # Indentation: every level of four becomes the new unit.
                width = len(text.replace(b"\r", b"").expandtabs(4))
                line_indent = indent * (width // 4) + b" " * (width % 4)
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
            if text in KEYWORDS or text in KEPT or text.startswith(b"r#"):
                out.append(text)
            else:
                if text not in names:
                    names[text] = _new_name(rng, used, text[:1].isupper())
                out.append(names[text])
        elif kind == "number":
            out.append(_new_number(text, rng))
        elif kind == "string":
            lines = text.count(b"\n")
            prefix = text[:1] if text[:1] in (b"b", b"c") else b""
            out.append(prefix + b'"' + b"\n".join(_words(rng, rng.randint(0, 3))
                                                 for _ in range(lines + 1)) + b'"')
        elif kind == "raw":
            lines = text.count(b"\n")
            opening = text[:text.index(b'"') + 1]
            hashes = opening.count(b"#")
            out.append(opening + b"\n".join(_words(rng, rng.randint(1, 4))
                                            for _ in range(lines + 1)) + b'"' + b"#" * hashes)
        elif kind == "char":
            out.append((b"b" if text.startswith(b"b") else b"") + b"'" +
                       bytes([rng.choice(b"abcxyz")]) + b"'")
        elif kind == "comment":
            out.append(_comment(text, rng))
        elif text == b"{" and allman and k + 1 < len(pieces) and pieces[k + 1][0] == "newline" \
                and out and out[-1] in (b" ", b"  "):
            # "{" alone on the next line, at the indent of the line it left.
            out[-1] = b"\n" + line_indent
            out.append(text)
            depth += 1
        else:
            out.append(text)
            if text in (b"(", b"[", b"{"):
                depth += 1
            elif text in (b")", b"]", b"}"):
                depth -= 1
            elif text == b"," and depth > 0 and rng.random() < 0.05:
                out.append(b"\n" + line_indent + indent)
    return b"".join(out)
