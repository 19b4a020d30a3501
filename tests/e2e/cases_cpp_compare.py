"""Whole comparisons with tokalike-cpp: a C routine copied into a C++ file
with new names, comments, literals and layout, and moved behind another
routine, is found in each layout, under -f and -F, and with each pairing
option; a third file holds the routine once more, squeezed onto fewer
lines.

Token counts are worked out per line in the comments beside the
fixtures, one character per token ("@" for names and numbers, I for
int, f for, i if, r return; semicolons count only under -f).
"""

from report_text import heading, pass1
from tokalike_case import Case

PROGRAMS = ["tokalike-cpp"]

# 112 tokens (126 with -f).
GRADES = """\
/* grades.c: the mean of the marks at or above a pass level. */
#include <stdio.h>

static int marks[32];
static int count;

int passed_mean(int level)
{
  int sum = 0, n = 0;
  for (int i = 0; i < count; i++) {
    if (marks[i] >= level) {
      sum += marks[i];
      n++;
    }
  }
  return n > 0 ? sum / n : -1;
}

int main(void)
{
  count = 3;
  marks[0] = 40; marks[1] = 75; marks[2] = 90;
  printf("%d\\n", passed_mean(50));
  return 0;
}
"""
# Lines 7 to 17: I@(I@) | { | I@=@,@=@ | f(I@=@@<@@++){ | i(@[@]>=@){ |
# @+=@[@] | @++ | } | } | r@>@?@/@:-@ | } -- 6 + 1 + 8 + 14 + 11 + 7 +
# 3 + 1 + 1 + 11 + 1 = 64 tokens; six semicolons more under -f.

# 116 tokens (130 with -f).  The routine (lines 12 to 23) follows a
# routine of its own and reads like lines 7 to 17 of grades.c.
MARKS = """\
// marks.cpp -- average of the good scores
#include <cstdio>

int scores[100];
int total_scores;

static void fill()
{
  total_scores = 2;  scores[0] = 12;  scores[1] = 99;
}

int mean_above(int bar) {
  int acc = 0x0, k = 0;   /* running sum, and how many */
  for (int j = 0; j < total_scores; j++)
  {
    if (scores[j] >= bar)
    {
      acc += scores[j];
      k++;
    }
  }
  return k > 0 ? acc / k : -1;
}

int main() { fill(); std::printf("mean: %d\\n", mean_above(60)); return 0; }
"""

# The routine alone on five lines, other names again: 64 tokens.
MEAN = """\
int mean_of(int cut) {
    int s = 0, c = 0;
    for (int x = 0; x < size; x++) { if (v[x] >= cut) { s += v[x]; c++; } }
    return c > 0 ? s / c : -1;
}
"""

# The routine and a renamed copy of it in one file: 128 tokens.
TWICE = MEAN + MEAN.replace("mean_of", "average").replace("cut", "low")

FILES = {"grades.c": GRADES, "marks.cpp": MARKS, "mean.c": MEAN, "twice.c": TWICE}
COUNTS = {"grades.c": 112, "marks.cpp": 116, "mean.c": 64, "twice.c": 128}
COUNTS_F = {"grades.c": 126, "marks.cpp": 130, "mean.c": 70, "twice.c": 140}


def lines(name, first, last):
    return FILES[name].split("\n")[first - 1:last]


def chunk(name, first, last):
    return f"{name}: line {first}-{last}"


def compare(name, options, args, report, counts=COUNTS, ends=None):
    """ends: the line end each named file is written with instead of LF."""
    entries = [a if a == "/" else (a, counts[a]) for a in args]
    ends = ends or {}
    return Case(name, args=options + args,
                files={a: FILES[a].replace("\n", ends.get(a, "\n")) for a in args if a != "/"},
                stdout=pass1(*entries) + report)


def side_by_side(left, right, size, rows):
    """A run at the default width: its heading and its rows as the two
    columns show them (indents of fewer than eight blanks vanish)."""
    out = heading(chunk(*left), chunk(*right), size)
    out += "".join(a.ljust(38) + " |" + b + "\n" for a, b in rows)
    return out + "\n"


def diff(left, right):
    out = chunk(*left) + "\n" + chunk(*right) + "\n"
    out += "".join("<" + line + "\n" for line in lines(*left))
    out += "---\n"
    out += "".join(">" + line + "\n" for line in lines(*right))
    return out + "\n"


def headings(*runs):
    return "".join(heading(chunk(*left), chunk(*right), size) + "\n"
                   for left, right, size in runs)


def diff_headings(*runs):
    return "".join(chunk(*left) + "\n" + chunk(*right) + "\n\n" for left, right in runs)


TWO = ["grades.c", "marks.cpp"]
THREE = ["grades.c", "marks.cpp", "mean.c"]
GRADES_RUN = ("grades.c", 7, 17)
MARKS_RUN = ("marks.cpp", 12, 23)
MEAN_RUN = ("mean.c", 1, 5)

ROWS = [
    ("int passed_mean(int level)", "int mean_above(int bar) {"),
    ("{", "int acc = 0x0, k = 0;   /* running sum"),
    ("int sum = 0, n = 0;", "for (int j = 0; j < total_scores; j++)"),
    ("for (int i = 0; i < count; i++) {", "{"),
    ("if (marks[i] >= level) {", "if (scores[j] >= bar)"),
    ("sum += marks[i];", "{"),
    ("n++;", "acc += scores[j];"),
    ("}", "k++;"),
    ("}", "}"),
    ("return n > 0 ? sum / n : -1;", "}"),
    ("}", "return k > 0 ? acc / k : -1;"),
    ("", "}"),
]

# Under -F the routine names before "(" are hashed apart, so the run
# begins at the "(" after them: 64 - 2 tokens to the closing brace; then
# "int main(" follows in both files, main hashed alike, and the run goes
# on to it, cut back before the "(" that may not end it: 62 + 2 = 64.
GRADES_F = ("grades.c", 7, 19)
MARKS_F = ("marks.cpp", 12, 25)

CASES = [
    compare("a renamed, re-commented, re-spaced and moved routine, side by side", [],
            TWO, side_by_side(GRADES_RUN, MARKS_RUN, 64, ROWS)),
    compare("the same copy in the diff layout", ["-d"], TWO, diff(GRADES_RUN, MARKS_RUN)),
    compare("the same copy as a heading", ["-n"], TWO, headings((GRADES_RUN, MARKS_RUN, 64))),
    compare("-F keeps the routine names apart and ties the calls of main",
            ["-F", "-n"], TWO, headings((GRADES_F, MARKS_F, 64))),
    compare("-f counts the semicolons and ends the run on the balancing brace",
            ["-f", "-n"], TWO, headings((GRADES_RUN, MARKS_RUN, 70)), counts=COUNTS_F),
    compare("-f and -F together", ["-f", "-F", "-d", "-n"], TWO,
            diff_headings((GRADES_RUN, MARKS_RUN)), counts=COUNTS_F),

    # Pairing: the routine stands in all three files.  A stretch of the
    # scanned file that already lies in a run is not matched again.
    compare("every file against itself and the later ones", ["-n"], THREE,
            headings((GRADES_RUN, MARKS_RUN, 64), (MARKS_RUN, MEAN_RUN, 64))),
    compare("a copy within one file", ["-d", "-n"], ["twice.c"],
            diff_headings((("twice.c", 1, 5), ("twice.c", 6, 10)))),
    compare("-s: no file against itself", ["-s", "-n"], ["twice.c", "mean.c"],
            headings((("twice.c", 1, 5), MEAN_RUN, 64), (("twice.c", 6, 10), MEAN_RUN, 64))),
    compare("-e: each partner file on its own", ["-e", "-d", "-n"], THREE,
            diff_headings((GRADES_RUN, MARKS_RUN), (GRADES_RUN, MEAN_RUN),
                          (MARKS_RUN, MEAN_RUN))),
    compare("-S: old files are not compared with each other", ["-S", "-d", "-n"],
            ["grades.c", "/", "marks.cpp", "mean.c"],
            diff_headings((GRADES_RUN, MARKS_RUN))),

    # Line ends: the lines of a file ended by lone returns are the lines
    # of its LF twin, in the headings and in the lines shown.
    compare("a copy whose lines end in lone returns, side by side", [], TWO,
            side_by_side(GRADES_RUN, MARKS_RUN, 64, ROWS), ends={"marks.cpp": "\r"}),
    compare("a copy whose lines end in lone returns, in the diff layout", ["-d"], TWO,
            diff(GRADES_RUN, MARKS_RUN), ends={"marks.cpp": "\r"}),
    compare("lone returns against CR LF", ["-d"], TWO, diff(GRADES_RUN, MARKS_RUN),
            ends={"grades.c": "\r\n", "marks.cpp": "\r"}),
    compare("lone returns under -f", ["-f", "-n"], TWO,
            headings((GRADES_RUN, MARKS_RUN, 70)), counts=COUNTS_F,
            ends={"grades.c": "\r", "marks.cpp": "\r"}),
] + [
    # A file too large for the report to hold is read a block at a time
    # from the chunk's first line: a return that ends a block is a line
    # end by itself, or with the newline that begins the next block.
    Case("a return at the end of a block of the report's reading, " + what,
         args=["-d", "-r", "10", "big.c", "small.c"],
         files={"big.c": " " * 1100000 + "\r" + "x = (y)" + " " * 4088 + end + "z = (w)\r",
                "small.c": "x = (y)\nz = (w)\n"},
         stdout=pass1(("big.c", 10), ("small.c", 10)) + "big.c: line 2-3\nsmall.c: line 1-2\n"
         "<x = (y)" + " " * 4088 + "\n<z = (w)\n---\n>x = (y)\n>z = (w)\n\n")
    for what, end in (("alone", "\r"), ("before a newline", "\r\n"))
]
