"""Whole comparisons of Python files with tokalike-python: a copy with
other names, comments, docstrings, spacing, line breaks and order of its
functions is found in every pairing option and layout, under -f and -F;
a function moved into a class (indented one level deeper as a whole) is
found but for its edges; a body written on its header's line gives the
tokens of one written below it.
"""

from report_text import pass1, heading
from tokalike_case import Case

PROGRAMS = ["tokalike-python"]

ORIGINAL = (
    "import math\n"                                   # 1  I @
    "\n"
    "\n"
    "def mean(values):\n"                             # 4  d @ ( @ ) :
    '    """Arithmetic mean."""\n'                    # 5  (docstring)
    "    total = 0\n"                                 # 6  > @ = @
    "    for v in values:\n"                          # 7  f @ n @ :
    "        total += v\n"                            # 8  > @ + = @
    "    return total / len(values)\n"                # 9  < r @ / @ ( @ )
    "\n"
    "\n"
    "def spread(values):\n"                           # 12 < d @ ( @ ) :
    "    m = mean(values)\n"                          # 13 > @ = @ ( @ )
    "    return math.sqrt(sum((v - m) ** 2 for v in values) / len(values))\n"
)
# Renamed, re-commented, re-spaced, the docstring in other quotes, a long
# line broken inside its brackets, a loop body on the loop's line, and
# the two functions in the other order.
COPY = (
    "# helpers for the marks table\n"
    "import math\n"
    "\n"
    "def dev(xs):   # how far from the middle\n"
    "  mu = avg(xs)\n"
    "  return math.sqrt(\n"
    "      sum((x - mu)**2 for x in xs) / len(xs))\n"
    "\n"
    "def avg(xs):\n"
    "  '''The mean of xs.'''\n"
    "  acc = 0\n"
    "  for x in xs: acc += x\n"
    "  return acc / len(xs)\n"
)
# The mean as a method: one level deeper, and a parameter more.
METHOD = (
    "class Marks:\n"
    '    """Marks of one class."""\n'
    "\n"
    "    def average(self, marks):\n"
    "        s = 0\n"
    "        for k in marks:\n"
    "            s += k\n"
    "        return s / len(marks)\n"
    "\n"
    "    def best(self, marks):\n"
    "        return max(marks)\n"
)
# Under -f: 48 tokens, the DEDENTs of the two blocks, which close on the
# return line, included.
BLOCK_AT_END = (
    "def mean(values):\n"                            # d @ ( @ ) : ;
    "    total = 0\n"                                # > @ = @ ;
    "    count = 0\n"                                # @ = @ ;
    "    for v in values:\n"                         # f @ n @ : ;
    "        total += v\n"                           # > @ + = @ ;
    "        count += 1\n"                           # @ + = @ ; <
    "    x = (total, count)\n"                       # @ = ( @ , @ ) ;
    "    return total / count\n"                     # r @ / @ ; <
)
FILES = {"a.py": ORIGINAL, "b.py": COPY, "c.py": METHOD}
COUNTS = [("a.py", 70), ("b.py", 70)]
# Under -f: nine logical line ends more, and the DEDENT that closes the
# block still open at the end of each file.
F_COUNTS = [("a.py", 80), ("b.py", 80)]
# The runs between the original and the copy, largest first: spread, the
# body of mean, and the import with the def line after it (which the run
# search reaches first from the start of both files).
RUNS = [("a.py: line 12-14", "b.py: line 4-7", 39),
        ("a.py: line 6-9", "b.py: line 11-13", 19),
        ("a.py: line 1-6", "b.py: line 2-5", 11)]
SELF_RUN = ("b.py: line 4-5", "b.py: line 9-11", 9)
F_RUNS = [("a.py: line 12-14", "b.py: line 4-7", 43),
          ("a.py: line 4-9", "b.py: line 9-13", 29),
          ("a.py: line 1-4", "b.py: line 2-4", 8)]


def written(ends):
    """The files, each with the line end `ends` gives it instead of LF."""
    ends = ends or {}
    return {name: text.replace("\n", ends.get(name, "\n")) for name, text in FILES.items()}


def headings(name, args, files, counts, runs, ends=None):
    """A case printing headings with run sizes (-n) at the default width."""
    return Case(name, args=["-n", "-r", "8"] + args + list(files), files=written(ends),
                stdout=pass1(*counts) + "".join(heading(*r) + "\n" for r in runs))


def diff_headings(name, args, files, counts, runs):
    """A case printing headings in the diff layout (-d -n)."""
    return Case(name, args=["-d", "-n", "-r", "8"] + args + list(files), files=FILES,
                stdout=pass1(*counts) + "".join(f"{a}\n{b}\n\n" for a, b, _ in runs))


SIDE_BY_SIDE = (
    "def spread(values):                    |def dev(xs):   # how far from the midd\n"
    "m = mean(values)                       |mu = avg(xs)\n"
    "return math.sqrt(sum((v - m) ** 2 for  |return math.sqrt(\n"
    "                                       |sum((x - mu)**2 for x in xs) / len(xs)\n")


CASES = [
    headings("a renamed, re-commented, re-spaced and reordered copy is found",
             [], ["a.py", "b.py"], COUNTS, RUNS + [SELF_RUN]),
    headings("-s: no file against itself", ["-s"], ["a.py", "b.py"], COUNTS, RUNS),
    headings("-S: the new file against the old one only", ["-S"], ["a.py", "/", "b.py"],
             [COUNTS[0], "/", COUNTS[1]], RUNS),
    headings("-e: each pair of files on its own", ["-e", "-s"], ["a.py", "b.py"], COUNTS,
             RUNS),
    headings("-S with the copy as the new file", ["-S"], ["b.py", "/", "a.py"],
             [COUNTS[1], "/", COUNTS[0]],
             [("b.py: line 5-7", "a.py: line 13-14", 30),
              ("b.py: line 9-13", "a.py: line 4-9", 28),
              ("b.py: line 2-5", "a.py: line 1-6", 11)]),
    diff_headings("the diff layout", ["-s"], ["a.py", "b.py"], COUNTS, RUNS),
    Case("the side-by-side layout shows both copies",
         args=["-s", "-r", "30", "a.py", "b.py"], files=FILES,
         stdout=pass1(*COUNTS) + heading(*RUNS[0]) + SIDE_BY_SIDE + "\n"),
    # -f: logical line ends are tokens, and a run is cut back to where
    # brackets and blocks balance: each function whole, its header
    # included, as a block closes on its own last line (at the end of the
    # file too).
    headings("-f: the copy is found in balanced stretches", ["-f", "-s"], ["a.py", "b.py"],
             F_COUNTS, F_RUNS),
    # -F: the names before "(" keep their hash: mean( and avg( differ, and
    # so do the calls of them, while len( and sum( stay alike.
    headings("-F: the renamed functions and their calls differ", ["-F", "-s"],
             ["a.py", "b.py"], COUNTS,
             [("a.py: line 13-14", "b.py: line 5-7", 29),
              ("a.py: line 4-9", "b.py: line 9-13", 26)]),
    # Its tokens inside are those of the original; only its def line
    # (self) and the INDENT and DEDENT at its edges differ.
    headings("a function moved into a class is found from its parameter on", ["-s"],
             ["a.py", "c.py"], [("a.py", 70), ("c.py", 49)],
             [("a.py: line 4-9", "c.py: line 4-8", 25)]),

    # A function that ends its file and the same function with a line
    # after it: under -f both balance on the DEDENT that ends line 8.
    Case("-f: a block that ends the file and the same block before a line",
         args=["-f", "-n", "-r", "8", "end.py", "more.py"],
         files={"end.py": BLOCK_AT_END, "more.py": BLOCK_AT_END + "print(mean([1]))\n"},
         stdout=pass1(("end.py", 48), ("more.py", 58))
         + heading("end.py: line 1-8", "more.py: line 1-8", 48) + "\n"),

    # Line ends: the lines of a file ended by lone CRs are the lines of its
    # LF twin, in the blocks they make, the headings and the lines shown.
    headings("a copy whose lines end in lone CRs", ["-s"], ["a.py", "b.py"], COUNTS, RUNS,
             ends={"b.py": "\r"}),
    headings("lone CRs against CR LF, under -f", ["-f", "-s"], ["a.py", "b.py"],
             F_COUNTS, F_RUNS,
             ends={"a.py": "\r\n", "b.py": "\r"}),
    Case("the side-by-side layout of lone CR lines",
         args=["-s", "-r", "30", "a.py", "b.py"], files=written({"a.py": "\r", "b.py": "\r"}),
         stdout=pass1(*COUNTS) + heading(*RUNS[0]) + SIDE_BY_SIDE + "\n"),
]
