"""Line numbers past the 16-bit count: tokalike-cpp, -java and -python
report the true number of every line of a file of up to 65,534 lines and
refuse a longer one, while the Modula-2, Pascal, Lisp and text programs
keep their line counter that wraps around at 65,536.

The line table cannot hold so many lines (65,000 at most), so each long
file begins with a line too long for it, which makes pass 2 read the
files again; the numbers come from the scanner then.
"""

from report_text import heading, pass1
from tokalike_case import Case

NEWER = {"tokalike-cpp": "c", "tokalike-java": "java", "tokalike-python": "py"}
OLDER = {"tokalike-m2": "mod", "tokalike-pascal": "pas", "tokalike-lisp": "lisp",
         "tokalike-text": "txt"}
PROGRAMS = list(NEWER) + list(OLDER)

# The passage of each program and its tokens: five, ending on a bracket
# that may end a run; three words of text; eight tokens of Modula-2, whose
# front end gives nothing before its first keyword.
PASSAGE = {"tokalike-m2": ("BEGIN x := (y) END\n", 8), "tokalike-text": ("x = (y)\n", 3)}
DEFAULT_PASSAGE = ("x = (y)\n", 5)
LONG_LINE = " " * 40000 + "\n"


def long_file(lines, program="tokalike-cpp"):
    """A file of `lines` lines: the long line, blank lines, the passage last."""
    return LONG_LINE + "\n" * (lines - 2) + PASSAGE.get(program, DEFAULT_PASSAGE)[0]


def report(program, ext, lines, shown_line):
    a, b = "a." + ext, "b." + ext
    passage, size = PASSAGE.get(program, DEFAULT_PASSAGE)
    return Case("a passage on line %d of %d reads as line %d" % (lines, lines, shown_line),
                args=["-n", "-r", "3", a, b], programs=[program],
                files={a: long_file(lines, program), b: passage},
                stdout=pass1((a, size), (b, size))
                + heading("%s: line %d-%d" % (a, shown_line, shown_line), b + ": line 1-1",
                          size)
                + "\n")


def refused(program, ext, lines):
    a = "a." + ext
    return Case("a file of %d lines is refused" % lines, args=[a, a], programs=[program],
                files={a: long_file(lines)}, stdout="File %s: " % a,
                stderr="{prog}: file %s: more than 65534 lines\n" % a, status=1)


CASES = (
    [report(p, ext, 65534, 65534) for p, ext in NEWER.items()]
    + [refused(p, ext, 65535) for p, ext in NEWER.items()]
    # The last line without its line end counts as a line too.
    + [Case("a last line of tokens without a line end after 65,534 others is refused",
            args=["a." + ext], programs=[p],
            files={"a." + ext: long_file(65535)[:-1]}, stdout="File a.%s: " % ext,
            stderr="{prog}: file a.%s: more than 65534 lines\n" % ext, status=1)
       for p, ext in NEWER.items()]
    + [report(p, ext, 65537, 1) for p, ext in OLDER.items()]
)
