"""tokalike-batch's scores on pairs made by hand, each figure worked out
from the fixture: every word is one letter, so each word is a token of
its own and the only runs are the passages planted (-r 4).  A file's
covered tokens are those some counted run holds, each once."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from batch_table import HEADER, row, summary  # noqa: E402
from tokalike_case import Case  # noqa: E402

PROGRAMS = ["tokalike-batch"]

# A holds B's first line twice: two runs, A's ten tokens covered, B's five
# once.
TWICE = {"A.txt": "p q r s t\np q r s t\n", "B.txt": "p q r s t\nu v w\n"}
# A small file whole inside a large one.
CONTAINED = {"big.txt": "g h i j k l m n\na b c d e f\no p q r s t u v w x\n",
             "small.txt": "a b c d e f\n"}
# Eight of A's twenty tokens make most of B.
HALF = {"A.txt": "a b c d e f g h i j\nk l m n o p q r s t\n", "B.txt": "k l m n o p q r\nu v\n"}
# Half of each file in common.
EVEN = {"A.txt": "a b c d e\nf g h i j\n", "B.txt": "a b c d e\nk l m n o\n"}


def based(run_letters):
    """Two files that begin with a six-token template and go on together
    for run_letters - 6 more tokens."""
    run = " ".join("abcdefghij"[:run_letters])
    return {"base.txt": "a b c d e f\n", "A.txt": run + "\nx y z\n", "B.txt": run + "\nu v w\n"}


# The whole JSON report of based(9): twelve tokens and three lines (the
# line feeds and one) a file; one passage of nine tokens, base, nothing of
# it counted; each file's base run of six tokens.
BASED_JSON = """{
"language": "text",
"program_options": ["-r", "4"],
"files": [
  {"index": 0, "name": "A.txt", "role": "new", "submission": 0, "tokens": 12, "lines": 3, \
"unreadable": false},
  {"index": 1, "name": "B.txt", "role": "new", "submission": 1, "tokens": 12, "lines": 3, \
"unreadable": false},
  {"index": 2, "name": "base.txt", "role": "base", "submission": -1, "tokens": 6, "lines": 2, \
"unreadable": false}
],
"submissions": ["A.txt", "B.txt"],
"pairs": [
  {"a": 0, "b": 1, "similarity": 0.000000, "coverage": 0.000000, "covered_a": 0, "covered_b": 0, \
"runs": 0, "longest": 0, "run_tokens": 0, "lines_a": 0, "lines_b": 0,
   "passages": [
    {"a_first": 1, "a_last": 1, "b_first": 1, "b_last": 1, "tokens": 9, "counted": 0, \
"base": true, "shared": false}]}
],
"submission_pairs": [
],
"base_runs": [
  {"file": 0, "base": 2, "first": 1, "last": 1, "base_first": 1, "base_last": 1, "tokens": 6},
  {"file": 1, "base": 2, "first": 1, "last": 1, "base_first": 1, "base_last": 1, "tokens": 6}
]
}
"""

CASES = [
    Case(name="a passage held twice on one side covers the partner once",
         args=["text", "-r", "4", "A.txt", "B.txt"], files=TWICE,
         stdout=HEADER + row((10, 8), (10, 5), 2, 5, (2, 1), ("A.txt", "B.txt")),
         stderr=summary(2, None, 1, 1, (15 / 18, "A.txt", "B.txt"))),
    Case(name="two passages of one size on one line cover both",
         args=["text", "-r", "4", "A.txt", "B.txt"],
         files={"A.txt": "a b c d e p f g h i j\n", "B.txt": "a b c d e q f g h i j\n"},
         stdout=HEADER + row((11, 11), (10, 10), 2, 5, (1, 1), ("A.txt", "B.txt")),
         stderr=summary(2, None, 1, 1, (20 / 22, "A.txt", "B.txt"))),
    Case(name="three passages that abut on one line are each located",
         args=["text", "-r", "4", "A.txt", "B.txt"],
         files={"A.txt": "a b c d e f g h i j k l m n\n",
                "B.txt": "a b c d e z\ny f g h i x\nw j k l m n\n"},
         stdout=HEADER + row((14, 18), (14, 14), 3, 5, (1, 3), ("A.txt", "B.txt")),
         stderr=summary(2, None, 1, 1, (28 / 32, "A.txt", "B.txt"))),
    Case(name="a contained copy: low similarity, coverage 1, marked",
         args=["text", "-r", "4", "big.txt", "small.txt"], files=CONTAINED,
         stdout=HEADER + row((24, 6), (6, 6), 1, 6, (1, 1), ("big.txt", "small.txt")),
         stderr=summary(2, None, 1, 1, (0.4, "big.txt", "small.txt"))),
    Case(name="coverage exactly 0.25 above similarity is marked",
         args=["text", "-r", "4", "A.txt", "B.txt"],
         files={"A.txt": "a b c d e f g h i j\n",
                "B.txt": "A B C D E F G H I J\nK L M N O P Q R S T\nf g h i j\nU V W X Y\n"},
         stdout=HEADER + row((10, 30), (5, 5), 1, 5, (1, 1), ("A.txt", "B.txt")),
         stderr=summary(2, None, 1, 1, (0.25, "A.txt", "B.txt"))),
    Case(name="a half copy scores what its sizes allow",
         args=["text", "-r", "4", "A.txt", "B.txt"], files=HALF,
         stdout=HEADER + row((20, 10), (8, 8), 1, 8, (1, 1), ("A.txt", "B.txt")),
         stderr=summary(2, None, 1, 1, (16 / 30, "A.txt", "B.txt"))),
    Case(name="base tokens inside a run are not counted; a run's worth left counts",
         args=["text", "-r", "4", "--base", "base.txt", "A.txt", "B.txt"], files=based(10),
         stdout=HEADER + row((13, 13), (4, 4), 1, 4, (1, 1), ("A.txt", "B.txt")),
         stderr=summary(2, None, 1, 1, (8 / 26, "A.txt", "B.txt"), extra=" and 1 base file")),
    Case(name="a run that is base but for fewer than -r tokens is base",
         args=["text", "-r", "4", "--base", "base.txt", "A.txt", "B.txt"], files=based(9),
         stdout=HEADER, stderr=summary(2, None, 1, 0, extra=" and 1 base file")),
    Case(name="--json -: the JSON alone on standard output; a base passage counts nothing",
         args=["text", "-r", "4", "--json", "-", "--base", "base.txt", "A.txt", "B.txt"],
         files=based(9), stdout=BASED_JSON, stderr=summary(2, None, 1, 0, extra=" and 1 base file")),
    Case(name="a submission holding one passage in two files covers the partner once",
         args=["text", "-r", "4", "--submissions", "s1", "s2"],
         files={"s1/f1.txt": "a b c d e\n", "s1/f2.txt": "a b c d e\n",
                "s2/g.txt": "a b c d e f g h\n"},
         stdout=HEADER + row((10, 8), (10, 5), 2, 5, (2, 1), ("s1", "s2"))
         + row((5, 8), (5, 5), 1, 5, (1, 1), ("s1/f1.txt", "s2/g.txt"), "  ")
         + row((5, 8), (5, 5), 1, 5, (1, 1), ("s1/f2.txt", "s2/g.txt"), "  "),
         stderr=summary(3, 2, 1, 1, (15 / 18, "s1", "s2"))),
    Case(name="--fail-above: a pair above the score is named, status 2",
         args=["text", "-r", "4", "--fail-above", "0.5", "A.txt", "B.txt"], files=TWICE,
         stdout=HEADER + row((10, 8), (10, 5), 2, 5, (2, 1), ("A.txt", "B.txt")),
         stderr="tokalike-batch: 1 pair above similarity 0.5, the highest 0.833: A.txt and B.txt\n"
         + summary(2, None, 1, 1, (15 / 18, "A.txt", "B.txt"), (1, "similarity 0.5")),
         status=2),
    Case(name="--fail-above: a pair exactly at the score is not above it",
         args=["text", "-r", "4", "--fail-above", "0.5", "A.txt", "B.txt"], files=EVEN,
         stdout=HEADER + row((10, 10), (5, 5), 1, 5, (1, 1), ("A.txt", "B.txt")),
         stderr=summary(2, None, 1, 1, (0.5, "A.txt", "B.txt"), (0, "similarity 0.5"))),
    Case(name="--fail-above coverage=S looks at coverage",
         args=["text", "-r", "4", "--fail-above", "coverage=0.75", "A.txt", "B.txt"], files=HALF,
         stdout=HEADER + row((20, 10), (8, 8), 1, 8, (1, 1), ("A.txt", "B.txt")),
         stderr="tokalike-batch: 1 pair above coverage 0.75, the highest 0.800: A.txt and B.txt\n"
         + summary(2, None, 1, 1, (0.8, "A.txt", "B.txt"), (1, "coverage 0.75")),
         status=2),
    Case(name="--min coverage=S lists the contained copy that similarity would leave out",
         args=["text", "-r", "4", "--min", "coverage=0.9", "big.txt", "small.txt", "C.txt", "D.txt"],
         files={**CONTAINED, "C.txt": EVEN["A.txt"].upper(), "D.txt": EVEN["B.txt"].upper()},
         stdout=HEADER + row((24, 6), (6, 6), 1, 6, (1, 1), ("big.txt", "small.txt")),
         stderr=summary(4, None, 6, 1, (0.5, "C.txt", "D.txt"))),
]
