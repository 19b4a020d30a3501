"""The limits as a user meets them, on the command line: 59,999 tokens in
all fit and the 60,000th is fatal; 65,000 line ends fit and the 65,001st
is fatal while the line table exists; a line of 32,767 bytes is recorded
and one of 32,768 bytes makes pass 2 read the files again, with the same
report; file names with blanks, newlines and "%" conversions are printed
as they are; a file that opens but cannot be read counts as one that
cannot be opened.
"""

from tokalike_case import Case

PROGRAMS = ["tokalike-text"]

TOTAL = "Total: %d tokens\n\n"


def words(n):
    """n distinct-enough words, ten to a line."""
    lines = []
    for start in range(0, n, 10):
        lines.append(" ".join("w%d" % (k % 997) for k in range(start, min(n, start + 10))))
    return "\n".join(lines) + "\n"


# A passage of twelve words, shared by two files; the first file's copy
# follows a line of the given length (blanks, no token).
PASSAGE = "one two three four five six\nseven eight nine ten eleven twelve\n"


def after_long_line(length):
    """The report of the passage after a line of `length` bytes, newline
    included, in the first file; the same whatever the length."""
    files = {"a.txt": " " * (length - 1) + "\n" + PASSAGE, "b.txt": PASSAGE}
    stdout = ("File a.txt: 12 tokens\nFile b.txt: 12 tokens\n" + TOTAL % 24
              + "a.txt: line 2-3\nb.txt: line 1-2\n"
              "<one two three four five six\n<seven eight nine ten eleven twelve\n"
              "---\n>one two three four five six\n>seven eight nine ten eleven twelve\n\n")
    return Case("a line of %d bytes before the passage" % length,
                args=["-d", "-r", "12", "a.txt", "b.txt"], files=files, stdout=stdout)


CASES = [
    Case("59,999 tokens fit", args=["-r", "60000", "a.txt", "b.txt"],
         files={"a.txt": words(30000), "b.txt": words(29999)},
         stdout="File a.txt: 30000 tokens\nFile b.txt: 29999 tokens\n" + TOTAL % 59999),
    Case("the 60,000th token is fatal", args=["-r", "60000", "a.txt", "b.txt"],
         files={"a.txt": words(30000), "b.txt": words(30000)},
         stdout="File a.txt: 30000 tokens\nFile b.txt: ",
         stderr="{prog}: TK_INCR causes overflow\n", status=1),
    Case("65,000 line ends fit", args=["a.txt", "b.txt"],
         files={"a.txt": "\n" * 40000, "b.txt": "\n" * 25000},
         stdout="File a.txt: 0 tokens\nFile b.txt: 0 tokens\n" + TOTAL % 0),
    Case("the 65,001st line end is fatal", args=["a.txt", "b.txt"],
         files={"a.txt": "\n" * 40000, "b.txt": "\n" * 25001},
         stdout="File a.txt: 0 tokens\nFile b.txt: ",
         stderr="{prog}: NL_INCR causes unsigned integer overflow\n", status=1),
    Case("no line end is counted once a long line gave up the table",
         args=["a.txt", "b.txt"],
         files={"a.txt": " " * 40000 + "\n", "b.txt": "\n" * 70000},
         stdout="File a.txt: 0 tokens\nFile b.txt: 0 tokens\n" + TOTAL % 0),
    after_long_line(32767),
    after_long_line(32768),
    after_long_line(100000),

    # Names are printed as given, never used as a format.
    Case("names with blanks, a newline and conversions",
         args=["-d", "-r", "3", "a b.txt", "%s%n%d.txt", "new\nline.txt"],
         files={"a b.txt": "x y z\n", "%s%n%d.txt": "x y z\n", "new\nline.txt": "q\n"},
         stdout="File a b.txt: 3 tokens\nFile %s%n%d.txt: 3 tokens\n"
                "File new\nline.txt: 1 token\n" + TOTAL % 7
                + "a b.txt: line 1-1\n%s%n%d.txt: line 1-1\n<x y z\n---\n>x y z\n\n"),
    # A file that opens but whose first read fails: /proc/self/mem fails
    # at offset 0 even for root, for whom no permission bit stops a read.
    Case("a file that opens but cannot be read", args=["/proc/self/mem", "a.txt"],
         files={"a.txt": "one two\n"},
         stdout="File /proc/self/mem: >>>cannot open<<< 0 tokens\nFile a.txt: 2 tokens\n"
                + TOTAL % 2,
         stderr="{prog}: file /proc/self/mem: cannot open\n"),
    Case("a missing name with a conversion", args=["%s%n.txt"],
         stdout="File %s%n.txt: >>>cannot open<<< 0 tokens\n" + TOTAL % 0,
         stderr="{prog}: file %s%n.txt: cannot open\n"),
]
