"""The token display of option "--" in tokalike-text, byte for byte.

Each source line gets a header "nl_cnt,tk_cnt,fs_pos:" followed by the
line's tokens, two characters each.  A word's token is its hash (every
byte read unsigned, h = (2h + c) mod 253, plus 1); a token t shows as
a blank or "#" (t below or from 128) and the character t mod 128 when that
is printable, "^" or "$" and the character + 64 for a control value, and
"^?" or "$?" for 127.  The helpers below give the expected text from
those rules; the literal cases pin the helpers themselves.
"""

import re

import display_table
from display_table import TWO_CHAR, shown  # noqa: F401
from tokalike_case import DIRECTORY, NAMED_PIPE, Case

PROGRAMS = ["tokalike-text"]


word_token = display_table.idf_hash


def scan(data):
    """The lines of data as the scanner sees them: per line its tokens and
    the offset just past its line end (None for a last line without one)."""
    data = data.split(b"\0", 1)[0]
    lines, pos = [], 0
    pieces = data.split(b"\n")
    for k, line in enumerate(pieces):
        ended = k < len(pieces) - 1
        text = line[:-1] if ended and line.endswith(b"\r") else line
        tokens = [word_token(w) for w in re.split(rb"[ \t]+", text) if w]
        pos += len(line) + 1
        lines.append((tokens, pos if ended else None))
    return lines


def display(name, data):
    """Expected display of one file holding the bytes data."""
    out = "File " + name + ":nl_cnt, tk_cnt, fs_pos: tokens"
    nl, tk = 1, 0
    out += "\n1,0,0:"
    for tokens, end in scan(data):
        out += "".join(shown(t) for t in tokens)
        tk = (tk + len(tokens)) % 65536
        if end is not None:
            nl = (nl + 1) % 65536
            out += "\n%u,%u,%d:" % (nl, tk, end)
    return out + "\n"


show = display_table.table("f.txt", TWO_CHAR)


def words(name, data):
    """A row of show() whose tokens are those the helpers give the words
    of data."""
    if isinstance(data, str):
        data = data.encode()
    return show(name, data, *["".join(shown(t) for t in tokens) for tokens, _ in scan(data)])


HEAD = "File f.txt:nl_cnt, tk_cnt, fs_pos: tokens\n"

CASES = [
    # Literal expectations: the words a (98), ab (40), abc (178), x (121).
    Case("worked token values", args=["--", "f.txt"],
         files={"f.txt": "a ab\nabc x\n"},
         stdout=HEAD + "1,0,0: b (\n2,2,5:#2 y\n3,4,11:\n"),
    Case("empty file", args=["--", "f.txt"], files={"f.txt": ""},
         stdout=HEAD + "1,0,0:\n"),
    Case("no final newline", args=["--", "f.txt"], files={"f.txt": "a\nab"},
         stdout=HEAD + "1,0,0: b\n2,1,2: (\n"),
    Case("blank lines", args=["--", "f.txt"], files={"f.txt": "\n\na\n\n"},
         stdout=HEAD + "1,0,0:\n2,0,1:\n3,0,2: b\n4,1,4:\n5,1,5:\n"),
    Case("blanks and tabs only", args=["--", "f.txt"], files={"f.txt": " \t  \t\n \t"},
         stdout=HEAD + "1,0,0:\n2,0,6:\n"),
    Case("NUL byte ends the display", args=["--", "f.txt"],
         files={"f.txt": b"a ab\x00c\nx\n"},
         stdout=HEAD + "1,0,0: b (\n"),
    Case("NUL byte inside a word", args=["--", "f.txt"],
         files={"f.txt": b"x\nab\x00c d\n"},
         stdout=HEAD + "1,0,0: y\n2,1,2: (\n"),
    Case("NUL byte first", args=["--", "f.txt"], files={"f.txt": b"\x00a\n"},
         stdout=HEAD + "1,0,0:\n"),
    Case("NUL byte right after a newline", args=["--", "f.txt"],
         files={"f.txt": b"a\n\x00\n"},
         stdout=HEAD + "1,0,0: b\n2,1,2:\n"),
    Case("cannot open", args=["--", "missing.txt"],
         stdout="File missing.txt: cannot open\n"),
    Case("a directory cannot be opened", args=["--", "d"], files={"d": DIRECTORY},
         stdout="File d: cannot open\n"),
    Case("a named pipe cannot be opened and the display does not wait on it",
         args=["--", "p"], files={"p": NAMED_PIPE},
         stdout="File p: cannot open\n"),
    Case("/ is a file name under --", args=["--", "/"],
         stdout="File /: cannot open\n"),
    Case("several files, one missing in between", args=["--", "f.txt", "no", "g.txt", "f.txt"],
         files={"f.txt": "x\n", "g.txt": "a"},
         stdout=HEAD + "1,0,0: y\n2,1,2:\n"
         "File no: cannot open\n"
         "File g.txt:nl_cnt, tk_cnt, fs_pos: tokens\n1,0,0: b\n"
         + HEAD + "1,0,0: y\n2,1,2:\n"),
    Case("counters start afresh in each file", args=["--", "f.txt", "g.txt"],
         files={"f.txt": "a a\na", "g.txt": "ab\n"},
         stdout=HEAD + "1,0,0: b b\n2,2,4: b\n"
         "File g.txt:nl_cnt, tk_cnt, fs_pos: tokens\n1,0,0: (\n2,1,3:\n"),
    Case("file names are printed as given", args=["--", "./%s f.txt"],
         files={"%s f.txt": "x\n"},
         stdout="File ./%s f.txt:nl_cnt, tk_cnt, fs_pos: tokens\n1,0,0: y\n2,1,2:\n"),

    # show_token's table, from one-byte words: the byte c gives c + 1.
    Case("shown forms of the token classes", args=["--", "f.txt"],
         files={"f.txt": bytes([
             0x01, 32,    # 2: caret B
             0x1e, 32,    # 31: caret underscore
             0x1f, 32,    # 32: blank blank
             0x40, 32,    # 65: blank A
             0x7d, 32,    # 126: blank tilde
             0x7e, 32,    # 127: caret question mark
             0x7f, 32,    # 128: dollar at
             0x9e, 32,    # 159: dollar underscore
             0x9f, 32,    # 160: number sign blank
             0xe0, 32,    # 225: number sign a
             0xfc, 32,    # 253: number sign closing brace
             0xfd, 32,    # 253 + 1 wraps to 1: caret A
             0xfe, 10])},  # 2 again
         stdout=HEAD + "1,0,0:^B^_   A ~^?$@$_# #a#}^A^B\n2,13,26:\n"),

    # Words: punctuation stays inside, blanks and tabs separate.
    words("punctuation stays in its word", "Hello, world!\n"),
    words("tabs and runs of blanks separate words", "\tone  two\t\tthree \t\n"),
    words("control bytes are word bytes", b"a\x0cb c\x01\x08\x0b\x1bd\n"),
    words("a lone carriage return is a word byte", b"a\rb \r x\r\n"),
    words("a longer text", "The quick brown fox\njumps over\n\n  the lazy dog.\n"
         "It's 10:30 -- (really) [sic] {ok} \"quoted\" ~tilde~\n"),
    Case("two words can share a token", args=["--", "f.txt"],
         files={"f.txt": "a ~b\n"}, stdout=HEAD + "1,0,0: b b\n2,2,5:\n"),
]
