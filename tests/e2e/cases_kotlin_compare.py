"""Whole comparisons with tokalike-kotlin: a class copied with new names,
new comments, other literals, another brace style and its functions in
another order is found, function by function, in each layout, under -F
and -f, and with the pairing options.

Token counts are worked out per line in the comments beside the
fixtures ("@" stands for identifiers and numbers, "#j" for in).  Kotlin
needs no semicolons: -f counts the same tokens and only cuts the runs to
balanced brackets.
"""

from tokalike_case import Case

PROGRAMS = ["tokalike-kotlin"]

# 112 tokens.  The import, the comments and the modifier-free property
# give nothing of their own; the init block keeps its end unlike the line
# before the copy's function.
GRADES = """\
import kotlin.math.max

/** Keeps the marks of one course. */
class Grades(private val marks: IntArray) {

    init {
        require(marks.isNotEmpty())
    }

    // The mean of the marks above the pass line, or 0.
    fun passMean(passLine: Int): Double {
        var sum = 0
        var count = 0
        for (m in marks) {
            if (m >= passLine) {
                sum += m
                count++
            }
        }
        return if (count == 0) 0.0 else sum.toDouble() / count
    }

    fun best(): Int {
        var top = Int.MIN_VALUE
        for (m in marks) top = max(top, m)
        return top
    }
}
"""
# Lines 11 to 21, passMean: F @ ( @ : @ ) : @ { | v @ = @ | v @ = @ |
# f ( @ #j @ ) { | i ( @ > = @ ) { | @ + = @ | @ + + | } | } |
# r i ( @ = = @ ) @ e @ . @ ( ) / @ | } -- 60 tokens; the "fun" after it
# matches too but may not end a run.
# Lines 23 to 27, best: F @ ( ) : @ { | v @ = @ . @ |
# f ( @ #j @ ) @ = @ ( @ , @ ) | r @ | } -- 30 tokens.

# The copy: 112 tokens, best first as highest, then passMean as
# averageAbove, then the init block; the package line gives nothing.
SCORES = """\
package school.records

import kotlin.math.*

class Scores(private val points: IntArray)
{
    fun highest(): Int
    {
        var h = Int.MIN_VALUE   // nothing seen yet
        for (p in points)
            h = max(h, p)
        return h
    }

    /* Average of every score
       that reaches the limit. */
    fun averageAbove(limit: Int): Double
    {
        var total = 0
        var n = 0
        for (p in points)
        {
            if (p >= limit)
            {
                total += p
                n++
            }
        }
        return if (n == 0) 0.5 else total.toDouble() / n
    }

    init { require(points.size > 0) }
}
"""

# passMean once more, in an object of its own: 68 tokens.
MEAN = """\
object Mean {
    fun of(xs: IntArray, floor: Int): Double {
        var acc = 0
        var k = 0
        for (x in xs) {
            if (x >= floor) {
                acc += x
                k++
            }
        }
        return if (k == 0) 0.0 else acc.toDouble() / k
    }
}
"""
# Lines 2 to 12: F @ ( @ : @ , and then passMean's tokens from its last
# parameter on: the run begins at "floor: Int", 57 tokens; under -f at
# the ": Double" after the parenthesis it cannot balance, 53.

FILES = {"Grades.kt": GRADES, "Scores.kt": SCORES, "Mean.kt": MEAN}
COUNTS = {"Grades.kt": 112, "Scores.kt": 112, "Mean.kt": 68}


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


TWO = ["Grades.kt", "Scores.kt"]
THREE = ["Grades.kt", "Scores.kt", "Mean.kt"]
MEAN_RUN = ("Grades.kt", 11, 21)
AVERAGE_RUN = ("Scores.kt", 17, 30)
BEST_RUN = ("Grades.kt", 23, 27)
HIGHEST_RUN = ("Scores.kt", 7, 13)
OF_RUN = ("Mean.kt", 2, 12)

CASES = [
    compare("a renamed, re-commented, re-braced copy, side by side", [], TWO,
            side_by_side(MEAN_RUN, AVERAGE_RUN, 60)
            + side_by_side(BEST_RUN, HIGHEST_RUN, 30)),
    compare("the same copy in the diff layout", ["-d"], TWO,
            diff(MEAN_RUN, AVERAGE_RUN) + diff(BEST_RUN, HIGHEST_RUN)),
    compare("the same copy on a wide page", ["-w", "120"], TWO,
            side_by_side(MEAN_RUN, AVERAGE_RUN, 60, 120)
            + side_by_side(BEST_RUN, HIGHEST_RUN, 30, 120)),
    compare("headings only", ["-n"], TWO,
            headings_n((MEAN_RUN, AVERAGE_RUN, 60), (BEST_RUN, HIGHEST_RUN, 30))),
    compare("headings only in the diff layout", ["-d", "-n"], TWO,
            headings_dn((MEAN_RUN, AVERAGE_RUN), (BEST_RUN, HIGHEST_RUN))),
    # Under -F the names before "(" are hashed: passMean( is not
    # averageAbove(, so the runs begin at the parenthesis after them;
    # max( is max( in both.
    compare("-F keeps the function names apart", ["-F", "-n"], TWO,
            headings_n((MEAN_RUN, AVERAGE_RUN, 58), (BEST_RUN, HIGHEST_RUN, 28))),
    compare("-f ends the runs on the balancing brace", ["-f", "-n"], THREE,
            headings_n((MEAN_RUN, AVERAGE_RUN, 60), (AVERAGE_RUN, OF_RUN, 53),
                       (BEST_RUN, HIGHEST_RUN, 30))),
    compare("-f and -F together", ["-f", "-F", "-d", "-n"], TWO,
            headings_dn((MEAN_RUN, AVERAGE_RUN), (BEST_RUN, HIGHEST_RUN))),

    # Pairing: passMean stands in all three files.  A function of the
    # scanned file that already lies in a run is not matched again, so
    # Grades.kt's passMean pairs with Mean.kt's only under -e.
    compare("every file against itself and the later ones", ["-n"], THREE,
            headings_n((MEAN_RUN, AVERAGE_RUN, 60), (AVERAGE_RUN, OF_RUN, 57),
                       (BEST_RUN, HIGHEST_RUN, 30))),
    compare("-e: each partner file on its own", ["-e", "-d", "-n"], THREE,
            headings_dn((MEAN_RUN, AVERAGE_RUN), (MEAN_RUN, OF_RUN),
                        (AVERAGE_RUN, OF_RUN), (BEST_RUN, HIGHEST_RUN))),
    compare("-s: no file against itself", ["-s", "-d", "-n"], THREE,
            headings_dn((MEAN_RUN, AVERAGE_RUN), (AVERAGE_RUN, OF_RUN),
                        (BEST_RUN, HIGHEST_RUN))),
    compare("-S: a new file against the old ones, the earlier partner first",
            ["-S", "-d", "-n"], ["Mean.kt", "/", "Grades.kt", "Scores.kt"],
            headings_dn((OF_RUN, MEAN_RUN))),

    # Line ends: the lines of a file ended by lone returns are the lines
    # of its LF twin, in the headings and in the lines shown.
    compare("a copy whose lines end in lone returns, side by side", [], TWO,
            side_by_side(MEAN_RUN, AVERAGE_RUN, 60)
            + side_by_side(BEST_RUN, HIGHEST_RUN, 30), ends={"Scores.kt": "\r"}),
    compare("a copy whose lines end in lone returns, in the diff layout", ["-d"], TWO,
            diff(MEAN_RUN, AVERAGE_RUN) + diff(BEST_RUN, HIGHEST_RUN),
            ends={"Scores.kt": "\r"}),
    compare("lone returns against CR LF, under -f", ["-f", "-d"], TWO,
            diff(MEAN_RUN, AVERAGE_RUN) + diff(BEST_RUN, HIGHEST_RUN), counts=COUNTS,
            ends={"Grades.kt": "\r\n", "Scores.kt": "\r"}),
]
