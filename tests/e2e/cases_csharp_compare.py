"""Whole comparisons with tokalike-csharp: a class copied with new names,
new comments, other literals, another brace style and its methods in
another order is found, method by method, in each layout, under -F and
-f, and with the pairing options.

Token counts are worked out per line in the comments beside the
fixtures ("@" stands for identifiers and numbers, "#d" for double, "h"
for foreach, "#j" for in).
"""

from tokalike_case import Case

PROGRAMS = ["tokalike-csharp"]

# 118 tokens (127 with -f: nine semicolons).  Using directives and
# comments give nothing; the constructor's Clone() keeps its end unlike
# the line before the copy's method.
GRADES = """\
using System;

/// <summary>Keeps the marks of one course.</summary>
public class Grades {
    private readonly int[] marks;

    public Grades(int[] marks) {
        this.marks = marks.Clone();
    }

    // The mean of the marks above the pass line, or 0.
    public double PassMean(int passLine) {
        int sum = 0, count = 0;
        foreach (int m in marks) {
            if (m >= passLine) {
                sum += m;
                count++;
            }
        }
        return count == 0 ? 0 : (double) sum / count;
    }

    public int Best() {
        int top = int.MinValue;
        foreach (int m in marks) top = Math.Max(top, m);
        return top;
    }
}
"""
# Lines 12 to 21, PassMean: u #d @ ( n @ ) { | n @ = @ , @ = @ |
# h ( n @ #j @ ) { | i ( @ > = @ ) { | @ + = @ | @ + + | } | } |
# r @ = = @ ? @ : ( #d ) @ / @ | } -- 56 tokens (60 with -f); the
# "public" after it matches too but may not end a run.
# Lines 23 to 27, Best: u n @ ( ) { | n @ = n . @ |
# h ( n @ #j @ ) @ = @ . @ ( @ , @ ) | r @ | } -- 32 tokens (35 with -f).

# The copy: 114 tokens (123 with -f), Best first as Highest, then
# PassMean as AverageAbove, then the constructor.
SCORES = """\
using System.Linq;
using static System.Console;

public class Scores
{
    private readonly int[] points;   // raw points

    public int Highest()
    {
        int h = int.MinValue;
        foreach (int p in points)
            h = Math.Max(h, p);
        return h;
    }

    /* Average of every score
       that reaches the limit. */
    public double AverageAbove(int limit)
    {
        int total = 0, n = 0;
        foreach (int p in points)
        {
            if (p >= limit)
            {
                total += p;
                n++;
            }
        }
        return n == 0 ? 0.0 : (double) total / n;
    }

    public Scores(int[] points) { this.points = points; }
}
"""

# PassMean once more, in a class of its own: 65 tokens (69 with -f).
MEAN = """\
class Mean {
    static double Of(int[] xs, int floor) {
        int acc = 0, k = 0;
        foreach (int x in xs) {
            if (x >= floor) {
                acc += x;
                k++;
            }
        }
        return k == 0 ? 0 : (double) acc / k;
    }
}
"""
# Lines 2 to 11: S #d @ ( n [ ] @ , n @ ) { and then PassMean's tokens
# from its last parameter on: the run begins at "int floor", 52 tokens.

FILES = {"Grades.cs": GRADES, "Scores.cs": SCORES, "Mean.cs": MEAN}
COUNTS = {"Grades.cs": 118, "Scores.cs": 114, "Mean.cs": 65}
COUNTS_F = {"Grades.cs": 127, "Scores.cs": 123, "Mean.cs": 69}


def pass1(args, counts=COUNTS):
    out = []
    for name in args:
        out.append("File /: separator\n" if name == "/"
                   else f"File {name}: {counts[name]} tokens\n")
    total = sum(counts[name] for name in args if name != "/")
    return "".join(out) + f"Total: {total} tokens\n\n"


def lines(name, first, last):
    return FILES[name].split("\n")[first - 1:last]


def chunk(name, first, last):
    return f"{name}: line {first}-{last}"


def column(line, width):
    """A source line as a column shows it: the fixtures indent by blanks
    only, and a column shows one blank for each eight of them."""
    assert "\t" not in line
    indent = len(line) - len(line.lstrip(" "))
    return (" " * (indent // 8) + line[indent:])[:width]


def side_by_side(left, right, size, page=80):
    half = (page - 4) // 2
    heading = chunk(*left).ljust(half + 1) + "|" + chunk(*right)
    out = heading.ljust(page - 4 - len(str(size))) + f"[{size}]\n"
    a, b = lines(*left), lines(*right)
    for k in range(max(len(a), len(b))):
        text_a = column(a[k], half) if k < len(a) else ""
        text_b = column(b[k], half) if k < len(b) else ""
        out += text_a.ljust(half) + " |" + text_b + "\n"
    return out + "\n"


def diff(left, right):
    out = chunk(*left) + "\n" + chunk(*right) + "\n"
    out += "".join("<" + line + "\n" for line in lines(*left))
    out += "---\n"
    out += "".join(">" + line + "\n" for line in lines(*right))
    return out + "\n"


def headings_n(*runs):
    out = ""
    for left, right, size in runs:
        heading = chunk(*left).ljust(39) + "|" + chunk(*right)
        out += heading.ljust(76 - len(str(size))) + f"[{size}]\n\n"
    return out


def headings_dn(*runs):
    return "".join(chunk(*left) + "\n" + chunk(*right) + "\n\n"
                   for left, right in runs)


def compare(name, options, args, report, counts=COUNTS, ends=None):
    """ends: the line end each named file is written with instead of LF."""
    ends = ends or {}
    return Case(name, args=options + args,
                files={a: FILES[a].replace("\n", ends.get(a, "\n")) for a in args if a != "/"},
                stdout=pass1(args, counts) + report)


TWO = ["Grades.cs", "Scores.cs"]
THREE = ["Grades.cs", "Scores.cs", "Mean.cs"]
MEAN_RUN = ("Grades.cs", 12, 21)
AVERAGE_RUN = ("Scores.cs", 18, 30)
BEST_RUN = ("Grades.cs", 23, 27)
HIGHEST_RUN = ("Scores.cs", 8, 14)
OF_RUN = ("Mean.cs", 2, 11)

CASES = [
    compare("a renamed, re-commented, re-braced copy, side by side", [], TWO,
            side_by_side(MEAN_RUN, AVERAGE_RUN, 56)
            + side_by_side(BEST_RUN, HIGHEST_RUN, 32)),
    compare("the same copy in the diff layout", ["-d"], TWO,
            diff(MEAN_RUN, AVERAGE_RUN) + diff(BEST_RUN, HIGHEST_RUN)),
    compare("the same copy on a wide page", ["-w", "120"], TWO,
            side_by_side(MEAN_RUN, AVERAGE_RUN, 56, 120)
            + side_by_side(BEST_RUN, HIGHEST_RUN, 32, 120)),
    compare("headings only", ["-n"], TWO,
            headings_n((MEAN_RUN, AVERAGE_RUN, 56), (BEST_RUN, HIGHEST_RUN, 32))),
    compare("headings only in the diff layout", ["-d", "-n"], TWO,
            headings_dn((MEAN_RUN, AVERAGE_RUN), (BEST_RUN, HIGHEST_RUN))),
    # Under -F the names before "(" are hashed: PassMean( is not
    # AverageAbove(, so the runs begin at the parenthesis after them;
    # Max( is Max( in both.
    compare("-F keeps the method names apart", ["-F", "-n"], TWO,
            headings_n((MEAN_RUN, AVERAGE_RUN, 53), (BEST_RUN, HIGHEST_RUN, 29))),
    compare("-f counts semicolons and ends the runs on the balancing brace",
            ["-f", "-n"], TWO,
            headings_n((MEAN_RUN, AVERAGE_RUN, 60), (BEST_RUN, HIGHEST_RUN, 35)),
            counts=COUNTS_F),
    compare("-f and -F together", ["-f", "-F", "-d", "-n"], TWO,
            headings_dn((MEAN_RUN, AVERAGE_RUN), (BEST_RUN, HIGHEST_RUN)),
            counts=COUNTS_F),

    # Pairing: PassMean stands in all three files.  A method of the
    # scanned file that already lies in a run is not matched again, so
    # Grades.cs's PassMean pairs with Mean.cs's only under -e.
    compare("every file against itself and the later ones", ["-n"], THREE,
            headings_n((MEAN_RUN, AVERAGE_RUN, 56), (AVERAGE_RUN, OF_RUN, 52),
                       (BEST_RUN, HIGHEST_RUN, 32))),
    compare("-e: each partner file on its own", ["-e", "-d", "-n"], THREE,
            headings_dn((MEAN_RUN, AVERAGE_RUN), (MEAN_RUN, OF_RUN),
                        (AVERAGE_RUN, OF_RUN), (BEST_RUN, HIGHEST_RUN))),
    compare("-s: no file against itself", ["-s", "-d", "-n"], THREE,
            headings_dn((MEAN_RUN, AVERAGE_RUN), (AVERAGE_RUN, OF_RUN),
                        (BEST_RUN, HIGHEST_RUN))),
    compare("-S: a new file against the old ones, the earlier partner first",
            ["-S", "-d", "-n"], ["Mean.cs", "/", "Grades.cs", "Scores.cs"],
            headings_dn((OF_RUN, MEAN_RUN))),

    # Line ends: the lines of a file ended by lone returns are the lines
    # of its LF twin, in the headings and in the lines shown.
    compare("a copy whose lines end in lone returns, side by side", [], TWO,
            side_by_side(MEAN_RUN, AVERAGE_RUN, 56)
            + side_by_side(BEST_RUN, HIGHEST_RUN, 32), ends={"Scores.cs": "\r"}),
    compare("a copy whose lines end in lone returns, in the diff layout", ["-d"], TWO,
            diff(MEAN_RUN, AVERAGE_RUN) + diff(BEST_RUN, HIGHEST_RUN),
            ends={"Scores.cs": "\r"}),
    compare("lone returns against CR LF, under -f", ["-f", "-d"], TWO,
            diff(MEAN_RUN, AVERAGE_RUN) + diff(BEST_RUN, HIGHEST_RUN), counts=COUNTS_F,
            ends={"Grades.cs": "\r\n", "Scores.cs": "\r"}),
]
