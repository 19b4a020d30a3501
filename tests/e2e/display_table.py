"""The one show() of the token-display tables (cases_<language>_display.py):
a row is a few bytes of source and the tokens of each of its lines, and
show() makes the Case with the exact display of option "--": the header
of every line with its counters (line number, tokens before it, byte
offset of the line), counted from the source itself up to its first NUL,
and the tokens as given.

A table binds show() to its file name and to the way its rows write
tokens, once:

    show = display_table.table("f.lisp", ONE_CHAR)

(lone_cr=True for the front ends that end a line at a lone CR as well
as at LF and CR LF, whose rows' lines are split the same way).

and its rows read show(name, source, *lines, args=()):
  - source: str (UTF-8) or bytes;
  - lines: the tokens of each line of the source (split at each newline
    up to the first NUL), one argument a line; the empty last line after
    a final newline may be left out.  A single list stands for the lines.
  - args: options before "--".

How a line's tokens are written (the notation):
  - TWO_CHAR: as the display prints them, two characters a token (" @",
    "#d" for 228, "^E" for 5);
  - ONE_CHAR: one character a token, each shown as a blank and itself;
    a dict given instead maps some characters to their two-character
    display (Python's INDENT ">" as "#>").
"""

from tokalike_case import Case, editor_lines

TWO_CHAR = "two"
ONE_CHAR = {}


def shown(token):
    """The display of one token value: a blank or "#" (below or from 128)
    and the character of its value mod 128 when that is printable, "^"
    or "$" and the character + 64 for a control value, "^?" or "$?" for
    127."""
    low, high = token % 128, token >= 128
    if 32 <= low <= 126:
        return ("#" if high else " ") + chr(low)
    if low < 32:
        return ("$" if high else "^") + chr(low + 64)
    return ("$" if high else "^") + "?"


def idf_hash(word):
    """The identifier hash of a word (str, or bytes read unsigned):
    h = (2h + c) mod 253 over its bytes, plus 1."""
    data = word.encode() if isinstance(word, str) else word
    h = 0
    for byte in data:
        h = (2 * h + byte) % 253
    return h + 1


def hashed(word):
    """The display of the hash token of a word."""
    return shown(idf_hash(word))


def tk(*parts):
    """Tokens in the TWO_CHAR notation from parts: each str part one
    character a token, shown as a blank and itself; a tuple part holds
    displays as they are (("#a",) for alignas)."""
    out = ""
    for part in parts:
        if isinstance(part, tuple):
            out += "".join(part)
        else:
            out += "".join(" " + c for c in part)
    return out


def split_lines(data, lone_cr):
    """data up to its first NUL, split at its line ends; each piece but
    the last is followed by a line end of one byte more than it holds."""
    data = data.split(b"\0", 1)[0]
    return editor_lines(data) if lone_cr else data.split(b"\n")


def display(name, data, lines, lone_cr=False):
    """The display of one file named name holding data, whose lines give
    the displays in lines (TWO_CHAR), one for each line up to the first
    NUL."""
    pieces = split_lines(data, lone_cr)
    assert len(pieces) == len(lines), (name, pieces, lines)
    out = "File " + name + ":nl_cnt, tk_cnt, fs_pos: tokens\n1,0,0:"
    nl, tk_count, pos = 1, 0, 0
    for k, line in enumerate(lines):
        assert len(line) % 2 == 0, (name, line)
        out += line
        tk_count += len(line) // 2
        if k < len(pieces) - 1:
            nl += 1
            pos += len(pieces[k]) + 1
            out += "\n%d,%d,%d:" % (nl, tk_count, pos)
    return out + "\n"


def show(file, notation, name, source, *lines, args=(), lone_cr=False):
    """The Case of one row; see the module's text.  Tables call it
    through table()."""
    data = source.encode() if isinstance(source, str) else source
    if len(lines) == 1 and isinstance(lines[0], list):
        lines = lines[0]
    if notation != TWO_CHAR:
        lines = ["".join(notation.get(c, " " + c) for c in line) for line in lines]
    else:
        lines = list(lines)
    pieces = split_lines(data, lone_cr)
    if pieces[-1] == b"" and len(lines) == len(pieces) - 1:
        lines.append("")
    return Case(name, args=list(args) + ["--", file], files={file: data},
                stdout=display(file, data, lines, lone_cr))


def table(file, notation, lone_cr=False):
    """show() for a table whose source file is named file and whose rows
    write tokens in notation."""
    def bound(name, source, *lines, args=()):
        return show(file, notation, name, source, *lines, args=args, lone_cr=lone_cr)
    return bound
