"""What counts in tokalike-batch's figures: base tokens at the edges of a
run and base runs that touch, --max-shared at its limit and inside a passage,
submissions, the run-token limit, --stats under -S, and names that a
heading could confuse.  Every word is one letter (-r 4), so each figure
is worked out from the fixture; one row is Python, for its run ends."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from batch_table import HEADER, row, summary  # noqa: E402
from tokalike_case import Case  # noqa: E402

PROGRAMS = ["tokalike-batch"]

RUN = "a b c d e f g h i j k l m n"   # 14 tokens, one line


def pair_with(base_files, run=RUN):
    """A and B share run; each ends with a line of its own."""
    return {**base_files, "A.txt": run + "\nx y z\n", "B.txt": run + "\nu v w\n"}


def based(counted, bases=1):
    return dict(stdout=HEADER + row((17, 17), (counted, counted), 1, counted, (1, 1),
                                    ("A.txt", "B.txt")),
                stderr=summary(2, None, 1, 1, (2 * counted / 34, "A.txt", "B.txt"),
                               extra=f" and {bases} base file{'s' if bases > 1 else ''}"))


# In Python a run ends where a statement does, and a window need not: the
# windows over the end of div and the "def NAME(x" after it are held by
# the handout, s2 and s3.  Counted as a third holder, the handout would
# make them boilerplate and leave the pair s1, s2 out of the table; the
# base run itself ends with div, so they count.
DIV = "def div(p, q):\n    try:\n        return p / q\n    except ZeroDivisionError:\n" \
    "        return None\n"
ADD = "def add(a, b):\n    return a + b\n"
TOTAL = "def total(x):\n    t = 0\n    for i in range(x):\n        t += i\n    return t\n"


def same_in(count):
    """count submissions, each one file of the same five tokens."""
    return {f"s{k}/f.txt": "a b c d e\n" for k in range(1, count + 1)}


CASES = [
    Case(name="a run that starts in the template and runs on into copied code",
         args=["text", "-r", "4", "--base", "t.txt", "A.txt", "B.txt"],
         files=pair_with({"t.txt": "a b c d e f\n"}), **based(8)),
    Case(name="a run that ends on the base passage's last token",
         args=["text", "-r", "4", "--base", "t.txt", "A.txt", "B.txt"],
         files=pair_with({"t.txt": "h i j k l m n\n"}), **based(7)),
    Case(name="two base passages that touch: base only where base tokens cover it",
         args=["text", "-r", "4", "--base", "t1.txt", "--base", "t2.txt", "A.txt", "B.txt"],
         files=pair_with({"t1.txt": "a b c d e\n", "t2.txt": "f g h i j\n"}), **based(4, 2)),
    Case(name="two base passages that overlap: their tokens counted once",
         args=["text", "-r", "4", "--base", "t1.txt", "--base", "t2.txt", "A.txt", "B.txt"],
         files=pair_with({"t1.txt": "a b c d e f\n", "t2.txt": "d e f g h\n"}), **based(6, 2)),
    Case(name="--max-shared: a passage in one submission more than the limit pairs none of them",
         args=["text", "-r", "4", "--submissions", "--max-shared", "2", "s1", "s2", "s3"],
         files=same_in(3), stdout=HEADER, stderr=summary(3, 3, 3, 0)),
    Case(name="--max-shared: a passage in exactly as many submissions as the limit counts",
         args=["text", "-r", "4", "--submissions", "--max-shared", "3", "s1", "s2", "s3"],
         files=same_in(3),
         stdout=HEADER + "".join(
             row((5, 5), (5, 5), 1, 5, (1, 1), (f"s{a}", f"s{b}"))
             + row((5, 5), (5, 5), 1, 5, (1, 1), (f"s{a}/f.txt", f"s{b}/f.txt"), "  ")
             for a, b in ((1, 2), (1, 3), (2, 3))),
         stderr=summary(3, 3, 3, 3, (1, "s1", "s2"))),
    Case(name="--max-shared: the boilerplate inside a copied passage counts in no score",
         args=["text", "-r", "4", "--submissions", "--max-shared", "3", "s1", "s2", "s3", "s4"],
         files={"s1/x.txt": "a b c d e f g h i j\n", "s2/y.txt": "a b c d e f g h i j\n",
                "s3/z.txt": "a b c d e\n", "s4/w.txt": "q a b c d e\n"},
         stdout=HEADER + row((10, 10), (5, 5), 1, 5, (1, 1), ("s1", "s2"))
         + row((10, 10), (5, 5), 1, 5, (1, 1), ("s1/x.txt", "s2/y.txt"), "  "),
         stderr=summary(4, 4, 6, 1, (0.5, "s1", "s2"))),
    Case(name="--max-shared: a submission's lines are its counted passages' only, as a file's",
         args=["text", "-r", "4", "--submissions", "--max-shared", "2", "s1", "s2", "s3", "s4"],
         files={f"s{k}/f.txt": "a b c d e\nf g h i j\nk l m n o\n" + own
                + ("A B C D E\nF G H I J\n" if k < 3 else "")
                for k, own in enumerate(("x\n", "y\n", "z\n", "w\n"), 1)},
         stdout=HEADER + row((26, 26), (10, 10), 1, 10, (2, 2), ("s1", "s2"))
         + row((26, 26), (10, 10), 1, 10, (2, 2), ("s1/f.txt", "s2/f.txt"), "  "),
         stderr=summary(4, 4, 6, 1, (20 / 52, "s1", "s2"))),
    Case(name="--max-shared: what is left of a passage beside boilerplate is less than a run",
         args=["text", "-r", "4", "--submissions", "--max-shared", "3", "s1", "s2", "s3", "s4"],
         files={"s1/x.txt": "a b c d e f g h\n", "s2/y.txt": "a b c d e f g h\n",
                "s3/z.txt": "a b c d e\n", "s4/w.txt": "q a b c d e\n"},
         stdout=HEADER, stderr=summary(4, 4, 6, 0)),
    Case(name="--max-shared with --base counts the submissions that hold a window, never the base",
         args=["python", "--submissions", "--base", "h", "--max-shared", "2", "s1", "s2", "s3"],
         files={"h/h.py": DIV + "\n" + ADD, "s1/f.py": TOTAL, "s2/f.py": DIV + "\n" + TOTAL,
                "s3/f.py": DIV + "\n" + ADD},
         stdout=HEADER + row((26, 51), (25, 25), 1, 25, (5, 5), ("s1", "s2"))
         + row((26, 51), (25, 25), 1, 25, (5, 5), ("s1/f.py", "s2/f.py"), "  "),
         stderr=summary(3, 3, 3, 1, (50 / 77, "s1", "s2"), extra=" and 1 base file")),
    Case(name="--max-shared: holders seen from the second file of a pair count",
         args=["text", "-r", "4", "-S", "--max-shared", "2", "B.txt", "N.txt", "/", "A.txt"],
         files={"B.txt": "a b c d e\n", "N.txt": "a b c d e\n", "A.txt": "a b c d e\n"},
         stdout=HEADER, stderr=summary(3, None, 2, 0)),
    Case(name="two old files are never a pair",
         args=["text", "-r", "4", "N.txt", "/", "O1.txt", "O2.txt"],
         files={"N.txt": "a b c d e\n", "O1.txt": "a b c d e\n", "O2.txt": "p q r s t\np q r s t\n"
                "a b c d e\n"},
         stdout=HEADER + row((5, 5), (5, 5), 1, 5, (1, 1), ("N.txt", "O1.txt"))
         + row((5, 15), (5, 5), 1, 5, (1, 1), ("N.txt", "O2.txt")),
         stderr=summary(3, None, 2, 2, (1, "N.txt", "O1.txt"))),
    Case(name="--print-jobs refuses a name with a control character",
         args=["text", "-r", "4", "--print-jobs", "jobs", "A.txt", "B\x1f.txt"],
         files={"A.txt": "a b c d e\n", "B\x1f.txt": "a b c d e\n"},
         stderr="tokalike-batch: a file name holds a control character and cannot be written "
         "into a job line: B\\x1f.txt\n", status=1),
    Case(name="--run-tokens: two files that fill a run exactly are compared",
         args=["text", "-r", "4", "--run-tokens", "20", "A.txt", "B.txt"],
         files={"A.txt": "a b c d e f g h i j\n", "B.txt": "a b c d e f g h i j\n"},
         stdout=HEADER + row((10, 10), (10, 10), 1, 10, (1, 1), ("A.txt", "B.txt")),
         stderr=summary(2, None, 1, 1, (1, "A.txt", "B.txt"))),
    Case(name="--run-tokens: one token more is too large, and named",
         args=["text", "-r", "4", "--run-tokens", "19", "A.txt", "B.txt"],
         files={"A.txt": "a b c d e f g h i j\n", "B.txt": "a b c d e f g h i j\n"},
         stdout=HEADER,
         stderr="tokalike-batch: A.txt and B.txt: too large to be compared in one run "
         "(10 + 10 tokens, at most 19 in all)\n" + summary(2, None, 1, 0), status=1),
    Case(name="--stats under -S counts new-with-old pairs only",
         args=["text", "-r", "4", "-S", "--stats", "A.txt", "B.txt", "/", "C.txt"],
         files={"A.txt": "a b c d e\n", "B.txt": "a b c d e\n", "C.txt": "a b c d e\n"},
         stdout=HEADER + row((5, 5), (5, 5), 1, 5, (1, 1), ("A.txt", "C.txt"))
         + row((5, 5), (5, 5), 1, 5, (1, 1), ("B.txt", "C.txt")),
         stderr="files 3, pairs 2, candidate pairs 2, runs 1, tokens 15\n"
         + summary(3, None, 2, 2, (1, "A.txt", "C.txt"))),
    Case(name="a submission's covered tokens leave base tokens out",
         args=["text", "-r", "4", "--submissions", "--base", "t.txt", "s1", "s2"],
         files={"t.txt": "a b c d e f\n", "s1/A.txt": RUN + "\nx y z\n",
                "s2/B.txt": RUN + "\nu v w\n"},
         stdout=HEADER + row((17, 17), (8, 8), 1, 8, (1, 1), ("s1", "s2"))
         + row((17, 17), (8, 8), 1, 8, (1, 1), ("s1/A.txt", "s2/B.txt"), "  "),
         stderr=summary(2, 2, 1, 1, (16 / 34, "s1", "s2"), extra=" and 1 base file")),
    Case(name="a heading whose first name ends like a heading of the second",
         args=["text", "-r", "4", "x.txt: line 1-1 |x.txt", "x.txt"],
         files={"x.txt: line 1-1 |x.txt": "\na b c d e\n", "x.txt": "a b c d e\n"},
         stdout=HEADER + row((5, 5), (5, 5), 1, 5, (1, 1), ("x.txt: line 1-1 |x.txt", "x.txt")),
         stderr=summary(2, None, 1, 1, (1, "x.txt: line 1-1 |x.txt", "x.txt"))),
    Case(name="a name that holds another name and a heading's text",
         args=["text", "-r", "4", "x.txt", "x.txt: line 1-1 |x.txt"],
         files={"x.txt": "a b c d e\n", "x.txt: line 1-1 |x.txt": "a b c d e\n"},
         stdout=HEADER + row((5, 5), (5, 5), 1, 5, (1, 1), ("x.txt", "x.txt: line 1-1 |x.txt")),
         stderr=summary(2, None, 1, 1, (1, "x.txt", "x.txt: line 1-1 |x.txt"))),
]
