"""Bad input for tokalike-text: every byte value, NUL bytes, random binary
data, lines of several megabytes, files of only newlines, carriage
returns, bytes from 128 up inside words.  Every input must scan to its end
(or to its first NUL) with the counters right; the display and the pass-1
count are checked exactly.
"""

import random

from cases_text_display import HEAD, display, scan, shown, word_token
from tokalike_case import Case

PROGRAMS = ["tokalike-text"]

NO_RUN = ["-r", "65535"]


def count(data):
    """Tokens of data in pass 1: the words before the first NUL."""
    return sum(len(tokens) for tokens, _ in scan(data))


def counted(n):
    return "%d %s" % (n, "token" if n == 1 else "tokens")


def both(name, data):
    """The display of data and its pass-1 count."""
    n = count(data)
    return [
        Case(name + " (display)", args=["--", "f.txt"], files={"f.txt": data},
             stdout=display("f.txt", data)),
        Case(name + " (pass 1)", args=NO_RUN + ["f.txt"], files={"f.txt": data},
             stdout="File f.txt: %s\nTotal: %s\n\n" % (counted(n), counted(n))),
    ]


def shows(name, data):
    """The display of data only (pass 1 would stop at a limit)."""
    return [Case(name, args=["--", "f.txt"], files={"f.txt": data},
                 stdout=display("f.txt", data))]


def random_bytes(seed, size, nul=False):
    rng = random.Random(seed)
    data = bytes(rng.randrange(256) for _ in range(size))
    return data if nul else data.replace(b"\0", b"\1")


EVERY_BYTE = bytes(range(1, 256))
BIG_WORD = b"q" * (4 << 20)
# A carriage return as the last byte of the first 64 KiB and its newline
# as the first byte after them.
CR_AT_EDGE = b"w" * 65535 + b"\r\nz\r\n"
LONG_LINE_OF_WORDS = b" ".join(b"w%d" % (i % 97) for i in range(50000)) + b"   \n"
SPACED_LINE = b" " * (3 << 20) + b"end\tof\tline" + b"\t" * (1 << 20) + b"\nnext"

CASES = (
    both("every byte from 1 to 255", EVERY_BYTE)
    + both("every byte from 255 down to 1", EVERY_BYTE[::-1])
    + both("random binary without NUL", random_bytes(1, 200000))
    + both("random binary, cut at its first NUL", random_bytes(2, 5000, nul=True))
    + both("NUL bytes in a row", b"a b\n\x00\x00\x00c\n")
    + both("NUL byte as the first byte of the second read block",
           b"x" * 65536 + b"\0y\n")
    + both("NUL byte far into a file", b"one two\n" * 20000 + b"three\0four\n")
    + both("bytes from 128 up inside words", "café naïve Straße\nπ ≈ 3.14\n".encode())
    + both("bytes from 128 up alone", b"\x80 \xff\t\xa0\n\xfe")
    + both("one word of 4 MiB", BIG_WORD + b"\n")
    + both("one line of 50000 words", LONG_LINE_OF_WORDS)
    + both("megabytes of blanks and tabs around words", SPACED_LINE)
    + both("1000 newlines", b"\n" * 1000)
    + shows("70000 newlines", b"\n" * 70000)
    + shows("65537 tokens on one line", b"x " * 65537 + b"\n")
    + both("carriage return and newline across a read block", CR_AT_EDGE)
    + [
        # The expected texts of the helpers, pinned by hand.
        Case("a word of one byte from 128 up", args=["--", "f.txt"],
             files={"f.txt": b"\xff \xc3\xa9\n"},
             stdout=HEAD + "1,0,0:^C 6\n2,2,5:\n"),
        Case("a word of 4 MiB is one token", args=["--", "f.txt"],
             files={"f.txt": BIG_WORD + b"\nq\n"},
             stdout=HEAD + "1,0,0:" + shown(word_token(BIG_WORD)) +
             "\n2,1,4194305: r\n3,2,4194307:\n"),
        Case("counters wrap at 65536", args=["--", "f.txt"],
             files={"f.txt": b"\n" * 65536 + b"x " * 65537 + b"\n"},
             stdout=display("f.txt", b"\n" * 65536)[:-1] + " y" * 65537 +
             "\n2,1,196611:\n"),

        # Carriage returns: CR LF is one line end and never a word byte;
        # fs_pos is the offset past the LF.  Any other CR is a word byte.
        Case("LF twin", args=["--", "f.txt"], files={"f.txt": "a b\n\nx \n"},
             stdout=HEAD + "1,0,0: b c\n2,2,4:\n3,2,5: y\n4,3,8:\n"),
        Case("CRLF gives the tokens of its LF twin", args=["--", "f.txt"],
             files={"f.txt": "a b\r\n\r\nx \r\n"},
             stdout=HEAD + "1,0,0: b c\n2,2,5:\n3,2,7: y\n4,3,11:\n"),
        Case("CRLF and LF mixed", args=["--", "f.txt"],
             files={"f.txt": "a\r\nb\nx\r\n"},
             stdout=HEAD + "1,0,0: b\n2,1,3: c\n3,2,5: y\n4,3,8:\n"),
        Case("CRLF file in pass 1", args=["f.txt", "g.txt"],
             files={"f.txt": "one two\r\n\r\nthree\r\n", "g.txt": "\r\n"},
             stdout="File f.txt: 3 tokens\nFile g.txt: 0 tokens\nTotal: 3 tokens\n\n"),
        Case("a CR before CR LF is a word", args=["--", "f.txt"],
             files={"f.txt": "\r\r\na\r\r\n"},
             stdout=HEAD + "1,0,0:^N\n2,1,3:#P\n3,2,7:\n"),
        Case("a CR at the end of the file is a word byte", args=["--", "f.txt"],
             files={"f.txt": "a\r"}, stdout=HEAD + "1,0,0:#P\n"),
        Case("a CR before a NUL is a word byte", args=["--", "f.txt"],
             files={"f.txt": b"a\r\x00\n"}, stdout=HEAD + "1,0,0:#P\n"),
        Case("a CR inside a line joins two words", args=["--", "f.txt"],
             files={"f.txt": "x\ra b\r c\n"},
             stdout=HEAD + "1,0,0:" + shown(word_token(b"x\ra")) +
             shown(word_token(b"b\r")) + " d\n2,3,9:\n"),
    ]
)
