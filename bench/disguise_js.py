"""Real JavaScript for bench/real_class.py: the library sources of
Debian's node-undici (installed when missing, read where Debian puts
them, never copied into the repository), and the disguised copies a
student would make of one of them.

The disguise works on the tokens of an independent lexer, acorn (Debian's
node-acorn, run by node), so that a regular expression, a division and a
template literal are told apart as the language tells them: every name
that is no word of tokalike-js's tables is renamed consistently
(#private names too), numbers and the text of strings and templates
change, comments are rewritten, dropped or added, the indentation, the
blanks between tokens and the blank lines change, and an opening brace
after ")" at the end of a line moves to a line of its own now and then.
Regular expressions stay as they are, and so do the require lines: they
name the libraries the code needs."""

import json
import os
import re
import subprocess

PACKAGES = ["node-undici", "node-acorn"]
ROOT = "/usr/share/nodejs/undici"
ACORN = "/usr/share/nodejs/acorn/dist/acorn.js"

# The words of lang/js/js_words.h, which a copier cannot rename.
KEYWORDS = frozenset(b"""abstract as async await break case catch class const continue
debugger declare default delete do else enum export extends false finally for function if
implements import in infer instanceof interface is keyof let namespace new null of override
package private protected public readonly return satisfies static super switch this throw
true try type typeof undefined var void while with yield any bigint boolean never number
string symbol unknown require""".split())

WORDS = ["total", "count", "item", "value", "result", "index", "buffer", "entry",
         "node", "level", "size", "flag", "limit", "offset", "name", "data", "state",
         "list", "table", "part"]

# Prints the tokens and comments of each file as JSON: [kind, first byte,
# end byte], kinds as acorn labels them ("name", "string", "num",
# "regexp", "template", "privateId", "comment", a keyword or punctuation).
LEXER = r"""
const acorn = require(process.argv[1]);
const fs = require('fs');
const src = fs.readFileSync(process.argv[2], 'utf8');
const bytes = new Array(src.length + 1);
let b = 0;
for (let i = 0; i < src.length; i++) {
  bytes[i] = b;
  const c = src.charCodeAt(i);
  b += c < 0x80 ? 1 : c < 0x800 ? 2 : (c >= 0xd800 && c < 0xdc00) ? 4 : (c >= 0xdc00 && c < 0xe000) ? 0 : 3;
}
bytes[src.length] = b;
const out = [];
const options = {ecmaVersion: 'latest', sourceType: 'script', allowHashBang: true,
  allowReturnOutsideFunction: true, allowAwaitOutsideFunction: true,
  onComment: (block, text, start, end) => out.push(['comment', bytes[start], bytes[end]])};
for (const t of acorn.tokenizer(src, options))
  out.push([t.type.label, bytes[t.start], bytes[t.end]]);
out.sort((x, y) => x[1] - y[1]);
process.stdout.write(JSON.stringify(out));
"""

MIN_CODE_BYTES = 1500
COMMENTS = re.compile(rb"/\*.*?\*/|//[^\n]*", re.S)


def _install():
    if not (os.path.isdir(ROOT) and os.path.isfile(ACORN)):
        subprocess.run(["apt-get", "install", "-y", "-q", "--no-install-recommends"] + PACKAGES,
                       check=True, stdout=subprocess.DEVNULL)


def find_sources(limit):
    """Up to limit library files of the package in name order, each with
    MIN_CODE_BYTES of code outside its comments."""
    _install()
    out = []
    for folder, _, names in sorted(os.walk(ROOT)):
        for name in sorted(names):
            path = os.path.join(folder, name)
            if not name.endswith(".js") or os.path.islink(path):
                continue
            with open(path, "rb") as f:
                if len(COMMENTS.sub(b"", f.read())) >= MIN_CODE_BYTES:
                    out.append(path)
    return out[:limit]


def _tokens(source):
    _install()
    path = "/tmp/tokalike-disguise-%d.js" % os.getpid()
    with open(path, "wb") as f:
        f.write(source)
    try:
        out = subprocess.run(["node", "-e", LEXER, ACORN, path], capture_output=True,
                             check=True).stdout
    finally:
        os.remove(path)
    return json.loads(out)


def _new_name(rng, used, capital):
    while True:
        first, second = rng.choice(WORDS), rng.choice(WORDS).capitalize()
        name = (first.capitalize() if capital else first) + \
            rng.choice(["", "Of", "X", "2", "Val"]) + second
        if name not in used and name.encode() not in KEYWORDS:
            used.add(name)
            return name.encode()


def _words(rng, n):
    return b" ".join(rng.choice(WORDS).encode() for _ in range(n))


def _new_number(text, rng):
    """Another number of the same form: its base, point and exponent kept."""
    if text[:2].lower() in (b"0x", b"0b", b"0o") or text.endswith(b"n"):
        return text
    if b"." in text or b"e" in text.lower():
        return b"%d.%d" % (rng.randint(0, 99), rng.randint(1, 99))
    return b"%d" % rng.randint(0, 999)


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


def _space(gap, rng, state, out):
    """The white space between two tokens, laid out anew: its line ends
    kept, the indentation in a new unit, blanks one or two."""
    if b"\n" not in gap:
        if gap:
            out.append(b" " if rng.random() < 0.85 else b"  ")
        return
    lines = gap.split(b"\n")
    if rng.random() < 0.03 and state["after_code"]:
        out.append(b" // " + _words(rng, 2))  # a comment more
    for _ in lines[1:-1]:
        out.append(b"\n")
    out.append(b"\n")
    if rng.random() < 0.04:
        out.append(b"\n")  # a blank line more
    width = len(lines[-1].replace(b"\r", b"").expandtabs(8))
    state["indent"] = state["unit"] * (width // 2) + b" " * (width % 2)
    out.append(state["indent"])


def disguise(source, rng):
    return disguise_items(source, _tokens(source), rng)


def disguise_items(source, items, rng):
    """The copy, from the tokens and comments of a lexer: [kind, first
    byte, end byte] in order, kinds as acorn labels them."""
    names, used = {}, set()
    out = []
    state = {"unit": rng.choice([b" ", b"  ", b"\t"]), "indent": b"", "after_code": False}
    allman = rng.random() < 0.5  # braces of their own on their lines
    at = 0
    previous = None
    for kind, start, end in items:
        _space(source[at:start], rng, state, out)
        text = source[start:end]
        at = end
        if kind == "comment":
            out.append(_comment(text, rng))
            continue
        state["after_code"] = True
        if kind in ("name", "privateId") and text.lstrip(b"#") not in KEYWORDS:
            word = text.lstrip(b"#")
            if word not in names:
                names[word] = _new_name(rng, used, word[:1].isupper())
            out.append(text[:len(text) - len(word)] + names[word])
        elif kind == "num":
            out.append(_new_number(text, rng))
        elif kind == "string" and previous != b"require":
            out.append(text[:1] + _words(rng, rng.randint(0, 3)) + text[:1])
        elif kind == "template":
            lines = text.count(b"\n")
            out.append(b"\n".join(_words(rng, rng.randint(1, 3)) for _ in range(lines + 1)))
        elif text == b"{" and allman and previous == b")" and \
                source[end:end + 1] in (b"\n", b"\r") and out and out[-1].strip() == b"":
            # "{" alone on the next line, at the indent of the line it left.
            out.append(b"\n" + state["indent"])
            out.append(text)
        else:
            out.append(text)
        previous = text if kind != "(" else previous
    out.append(source[at:])
    return b"".join(out)
