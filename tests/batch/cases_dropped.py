"""Ways a copied file once left tokalike-batch's report while the batch
still exited 0: each row is one of them, named for what broke, with the
exact table (or JSON), messages and status the batch gives now.  Every
word of the fixtures is one letter (-r 4), so each figure is worked out
from the fixture."""

import os
import shlex
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from batch_table import HEADER, row, summary  # noqa: E402
from tokalike_case import Case  # noqa: E402

PROGRAMS = ["tokalike-batch"]

A = "p q r s t\np q r s t\n"        # 10 tokens
# A with a line of its own on top that holds a NUL byte: the programs
# would end the file there, before the copied lines.
A_NUL = b"x\x00y\n" + A.encode()    # 12 tokens, the NUL read as a blank

# Two files that hold a NUL on their first line, then 70,000 bytes of
# words of their own, then A: read past the first 64 KiB, they share A.
LONG_NUL = {name: b"x\x00y\n" + (word * 9 + b"\n") * 7000 + A.encode()
            for name, word in (("A.txt", b"m"), ("B.txt", b"n"))}

NUL_JSON = """{
"language": "text",
"program_options": ["-r", "4"],
"files": [
  {"index": 0, "name": "d/A.txt", "role": "new", "submission": 0, "tokens": 10, "lines": 3, \
"unreadable": false},
  {"index": 1, "name": "d/B.txt", "nul_bytes": 1, "role": "new", "submission": 1, "tokens": 12, \
"lines": 4, "unreadable": false}
],
"submissions": ["d/A.txt", "d/B.txt"],
"pairs": [
  {"a": 0, "b": 1, "similarity": 0.909091, "coverage": 1.000000, "covered_a": 10, \
"covered_b": 10, "runs": 1, "longest": 10, "run_tokens": 10, "lines_a": 2, "lines_b": 2,
   "passages": [
    {"a_first": 1, "a_last": 2, "b_first": 2, "b_last": 3, "tokens": 10, "counted": 10, \
"base": false, "shared": false}]}
],
"submission_pairs": [
],
"base_runs": [
]
}
"""

# 335 bytes of words, which m2 reads as almost no tokens.
PROSE = "the quick brown fox jumps over the lazy dog and then runs far away\n" * 5

# A file 21 folders of 200 letters deep: a path of 4,235 bytes, longer
# than a path the system opens by name.
DEEP, DEPTH = "d" * 200, 21
LONG = "class/s2/" + (DEEP + "/") * DEPTH + "B.txt"
# Made folder by folder, each opened in its parent: no shell reaches it.
MAKE_DEEP = (f"import os\nos.makedirs(\"class/s2\")\nat = os.open(\"class/s2\", os.O_RDONLY)\n"
             f"for _ in range({DEPTH}):\n    os.mkdir(\"{DEEP}\", dir_fd=at)\n"
             f"    at = os.open(\"{DEEP}\", os.O_RDONLY, dir_fd=at)\n"
             f"f = os.open(\"B.txt\", os.O_WRONLY | os.O_CREAT, 0o644, dir_fd=at)\n"
             f"os.write(f, {A.encode()!r})\n")

# Three copies, one job that compares them all.
THREE = {"A.txt": A, "B.txt": A, "C.txt": A}
PRINTED = ["{prog} text -r 4 --print-jobs jobs A.txt B.txt C.txt", "sh jobs/jobs"]
NOT_MERGED = "tokalike-batch: run 1 (A.txt, B.txt, C.txt) is not merged: its report " \
    "jobs/run-000001.out "

CASES = [
    Case(name="a NUL byte on a line of its own hid a copy: it is read as a blank and said so",
         args=["text", "-r", "4", "--json", "-", "d"], files={"d/A.txt": A, "d/B.txt": A_NUL},
         stdout=NUL_JSON,
         stderr="tokalike-batch: d/B.txt: 1 NUL byte read as blank\n"
         + summary(2, None, 1, 1, (20 / 22, "d/A.txt", "d/B.txt"),
                   extra=" (1 file with NUL bytes read as blanks)")),
    Case(name="a NUL byte named on the command line: the table shows the pair",
         args=["text", "-r", "4", "A.txt", "B.txt"], files={"A.txt": A, "B.txt": A_NUL},
         stdout=HEADER + row((10, 12), (10, 10), 1, 10, (2, 2), ("A.txt", "B.txt")),
         stderr="tokalike-batch: B.txt: 1 NUL byte read as blank\n"
         + summary(2, None, 1, 1, (20 / 22, "A.txt", "B.txt"),
                   extra=" (1 file with NUL bytes read as blanks)")),
    Case(name="a NUL byte in a file of more than 64 KiB: the file is read whole, its end too",
         args=["text", "-r", "4", "A.txt", "B.txt"], files=LONG_NUL,
         stdout=HEADER + row((7012, 7012), (10, 10), 1, 10, (2, 2), ("A.txt", "B.txt")),
         stderr="tokalike-batch: A.txt: 1 NUL byte read as blank\n"
         "tokalike-batch: B.txt: 1 NUL byte read as blank\n"
         + summary(2, None, 1, 1, (20 / 14024, "A.txt", "B.txt"),
                   extra=" (2 files with NUL bytes read as blanks)")),
    Case(name="--merge took a job report cut after a run as whole: it is named and not merged",
         args=["text", "--merge", "jobs"], files=THREE,
         setup=PRINTED + ["head -n 7 jobs/run-000001.out >cut && mv cut jobs/run-000001.out"],
         stdout=HEADER, stderr=NOT_MERGED + "has no end line: it was cut, or not written by "
         "its job\n" + summary(3, None, 3, 0), status=1),
    Case(name="--merge took an altered run size: the report does not fit its end line",
         args=["text", "--merge", "jobs"], files=THREE,
         setup=PRINTED + ["sed 's/\\[10\\]$/[12]/' jobs/run-000001.out >x && mv x "
                          "jobs/run-000001.out"],
         stdout=HEADER, stderr=NOT_MERGED + "does not fit its end line: it was cut or altered "
         "(its checksum differs)\n" + summary(3, None, 3, 0), status=1),
    Case(name="a file emptied between --print-jobs and the jobs: it is named, its pairs left "
         "out, and the run's other pairs compared again",
         args=["text", "--merge", "jobs"], files=THREE,
         setup=[PRINTED[0], ": >B.txt", PRINTED[1]],
         stdout=HEADER + row((10, 10), (10, 10), 1, 10, (2, 2), ("A.txt", "C.txt")),
         stderr="tokalike-batch: B.txt: changed since its tokens were read "
         "(10 tokens then, 0 in run 1): its pairs are left out, and the run's others compared "
         "again without it\n" + summary(3, None, 3, 1, (1, "A.txt", "C.txt")), status=1),
    Case(name="a link to another student's file left that student with no file: the pair is "
         "compared and the file named as the same",
         args=["text", "-r", "4", "--submissions", "class"],
         files={"class/s1/A.txt": A, "class/s2/C.txt": "k l m n o\n"},
         setup=["mkdir class/s3 && ln -s ../s1/A.txt class/s3/A.txt"],
         stdout=HEADER + row((10, 10), (10, 10), 1, 10, (2, 2), ("class/s1", "class/s3"))
         + row((10, 10), (10, 10), 1, 10, (2, 2), ("class/s1/A.txt", "class/s3/A.txt"), "  "),
         stderr="tokalike-batch: class/s3/A.txt: the same file as class/s1/A.txt, compared as a "
         "pair of their submissions\n" + summary(3, 3, 3, 1, (1, "class/s1", "class/s3"))),
    Case(name="-S without old files compared nothing, exit 0: refused",
         args=["text", "-r", "4", "-S", "A.txt", "B.txt"], files={"A.txt": A, "B.txt": A},
         stderr="tokalike-batch: -S compares new files with old files only, and no old files "
         "are given: name them after a /\nTry 'tokalike-batch --help' for more information.\n",
         status=1),
    Case(name="--base that takes every file of the class gave an empty table, exit 0: named",
         args=["text", "-r", "4", "--base", "class", "class"],
         files={"class/A.txt": A, "class/B.txt": A}, stdout=HEADER,
         stderr="tokalike-batch: every file given is a base file (--base takes them all): "
         "nothing is compared\n" + summary(0, None, 0, 0, extra=" and 2 base files"), status=1),
    Case(name="prose under m2 kept almost no tokens and gave an empty table: the language is "
         "questioned",
         args=["m2", "-r", "4", "a.txt", "b.txt"], files={"a.txt": PROSE, "b.txt": PROSE},
         stdout=HEADER, stderr="tokalike-batch: 2 of 2 files give fewer than one token in 25 "
         "bytes: are they files of m2?\n" + summary(2, None, 1, 0)),
    Case(name="a file whose path is 4,096 bytes or more was left out of the walk: it is compared",
         args=["text", "-r", "4", "class"], files={"class/s1/A.txt": A},
         setup=[f"{shlex.quote(sys.executable)} -c {shlex.quote(MAKE_DEEP)}"],
         stdout=HEADER + row((10, 10), (10, 10), 1, 10, (2, 2), ("class/s1/A.txt", LONG)),
         stderr=summary(2, None, 1, 1, (1, "class/s1/A.txt", LONG))),
]
