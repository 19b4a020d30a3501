"""Whole comparisons with tokalike-go: a type's methods copied with new
names, new comments, other literals, another indentation, blank lines
and a line broken after an operator, in another order, are found,
method by method, in each layout, under -F and -f, and with the pairing
options.

Token counts are worked out per line in the comments beside the
fixtures ("@" stands for identifiers and numbers, "F" for func, "R" for
range, "n" for int, "z" for float64).
"""

from tokalike_case import Case

PROGRAMS = ["tokalike-go"]

# 148 tokens, also with -f: no semicolon is written.  The package clause,
# the import block and the comments give nothing.
GRADES = """\
package grades

import (
\t"fmt"
\t"math"
)

// Grades keeps the marks of one course.
type Grades struct {
\tmarks []int
}

func NewGrades(marks []int) *Grades {
\tfmt.Println("grades:", len(marks))
\treturn &Grades{marks: marks}
}

// PassMean is the mean of the marks at or above the pass line, or 0.
func (g *Grades) PassMean(passLine int) float64 {
\tsum, count := 0, 0
\tfor _, m := range g.marks {
\t\tif m >= passLine {
\t\t\tsum += m
\t\t\tcount++
\t\t}
\t}
\tif count == 0 {
\t\treturn 0
\t}
\treturn float64(sum) / float64(count)
}

func (g *Grades) Best() int {
\ttop := math.MinInt
\tfor _, m := range g.marks {
\t\tif m > top {
\t\t\ttop = m
\t\t}
\t}
\treturn top
}
"""
# Lines 19 to 31, PassMean: F ( @ * @ ) @ ( @ n ) z { | @ , @ : = @ , @ |
# f @ , @ : = R @ . @ { | i @ > = @ { | @ + = @ | @ + + | } | } |
# i @ = = @ { | r @ | } | r z ( @ ) / z ( @ ) | } -- 13 + 8 + 11 + 6 + 4
# + 3 + 1 + 1 + 6 + 2 + 1 + 10 + 1 = 67 tokens.
# Lines 33 to 41, Best: F ( @ * @ ) @ ( ) n { | @ : = @ . @ |
# f @ , @ : = R @ . @ { | i @ > @ { | @ = @ | } | } | r @ | } -- 41 tokens.
# NewGrades, before PassMean, ends on "} }" where Highest, before the
# copy of it, ends on "@ }": a run may not begin on "}", so it begins at func.

# The copy: 117 tokens, Highest (Best) first, then AverageAbove
# (PassMean), indented by four blanks, with blank lines, a block comment
# and its last line broken after "/".
SCORES = """\
package scores

import "math"

type Scores struct {
    points []int   // raw points
}

func (s *Scores) Highest() int {
    h := math.MinInt

    for _, p := range s.points {
        if p > h {
            h = p
        }
    }
    return h
}

/* Average of every score
   that reaches the limit. */
func (s *Scores) AverageAbove(limit int) float64 {
    total, n := 0, 0
    for _, p := range s.points {
        if p >= limit {
            total += p
            n++
        }
    }

    if n == 0 {
        return 0.0
    }
    return float64(total) /
        float64(n)
}
"""

# PassMean once more, as a function of its own: 65 tokens.
MEAN = """\
package mean

func Of(xs []int, floor int) float64 {
\tacc, k := 0, 0
\tfor _, x := range xs {
\t\tif x >= floor {
\t\t\tacc += x
\t\t\tk++
\t\t}
\t}
\tif k == 0 {
\t\treturn 0
\t}
\treturn float64(acc) / float64(k)
}
"""
# Lines 3 to 15: F @ ( @ [ ] n , @ n ) z { and then PassMean's tokens.
# Grades.go's PassMean is in a run with Scores.go already, so Scores.go
# meets Mean.go from the for loop on, line 24 against line 5, 37 tokens:
# lines 24 to 36 of Scores.go less "total, n := 0, 0".

FILES = {"Grades.go": GRADES, "Scores.go": SCORES, "Mean.go": MEAN}
COUNTS = {"Grades.go": 148, "Scores.go": 117, "Mean.go": 65}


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
    """A source line as a column shows it: of its leading white space a
    tab, or a group of eight blanks, is one blank; a tab further on is a
    blank."""
    out, blanks, k = "", 0, 0
    while k < len(line) and line[k] in " \t":
        blanks = 8 if line[k] == "\t" else blanks + 1
        if blanks == 8:
            out, blanks = out + " ", 0
        k += 1
    return (out + line[k:].replace("\t", " "))[:width]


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


def compare(name, options, args, report, counts=COUNTS):
    return Case(name, args=options + args,
                files={a: FILES[a] for a in args if a != "/"},
                stdout=pass1(args, counts) + report)


TWO = ["Grades.go", "Scores.go"]
THREE = ["Grades.go", "Scores.go", "Mean.go"]
MEAN_RUN = ("Grades.go", 19, 31)
AVERAGE_RUN = ("Scores.go", 22, 36)
BEST_RUN = ("Grades.go", 33, 41)
HIGHEST_RUN = ("Scores.go", 9, 18)
OF_RUN = ("Mean.go", 5, 15)
OF_RUN_F = ("Mean.go", 5, 14)
AVERAGE_TAIL = ("Scores.go", 24, 36)
# Under -f a run ends where its braces balance: the for loop and the
# if block after it, without the last return line.
AVERAGE_TAIL_F = ("Scores.go", 24, 35)
# Under -e Grades.go's PassMean meets Mean.go's Of from its first
# statement on.
MEAN_BODY = ("Grades.go", 21, 31)

CASES = [
    compare("a renamed, re-commented, re-spaced, reordered copy, side by side", [], TWO,
            side_by_side(MEAN_RUN, AVERAGE_RUN, 67)
            + side_by_side(BEST_RUN, HIGHEST_RUN, 41)),
    compare("the same copy in the diff layout", ["-d"], TWO,
            diff(MEAN_RUN, AVERAGE_RUN) + diff(BEST_RUN, HIGHEST_RUN)),
    compare("the same copy on a wide page", ["-w", "120"], TWO,
            side_by_side(MEAN_RUN, AVERAGE_RUN, 67, 120)
            + side_by_side(BEST_RUN, HIGHEST_RUN, 41, 120)),
    compare("headings only", ["-n"], TWO,
            headings_n((MEAN_RUN, AVERAGE_RUN, 67), (BEST_RUN, HIGHEST_RUN, 41))),
    compare("headings only in the diff layout", ["-d", "-n"], TWO,
            headings_dn((MEAN_RUN, AVERAGE_RUN), (BEST_RUN, HIGHEST_RUN))),
    # Under -F the names before "(" are hashed: PassMean( is not
    # AverageAbove(, nor Best( Highest(, so the runs begin at the
    # parenthesis after them, 7 tokens later (F ( @ * @ ) @).
    compare("-F keeps the method names apart", ["-F", "-n"], TWO,
            headings_n((MEAN_RUN, AVERAGE_RUN, 60), (BEST_RUN, HIGHEST_RUN, 34))),
    compare("-f ends the runs on the balancing brace", ["-f", "-n"], TWO,
            headings_n((MEAN_RUN, AVERAGE_RUN, 67), (BEST_RUN, HIGHEST_RUN, 41))),
    compare("-f and -F together", ["-f", "-F", "-d", "-n"], TWO,
            headings_dn((MEAN_RUN, AVERAGE_RUN), (BEST_RUN, HIGHEST_RUN))),

    # Pairing: PassMean stands in all three files.  A function of the
    # scanned file that already lies in a run is not matched again, so
    # Grades.go's PassMean pairs with Mean.go's only under -e.
    compare("every file against itself and the later ones", ["-n"], THREE,
            headings_n((MEAN_RUN, AVERAGE_RUN, 67), (BEST_RUN, HIGHEST_RUN, 41),
                       (AVERAGE_TAIL, OF_RUN, 37))),
    compare("-f: the third file's run ends on its balancing brace", ["-f", "-n"], THREE,
            headings_n((MEAN_RUN, AVERAGE_RUN, 67), (BEST_RUN, HIGHEST_RUN, 41),
                       (AVERAGE_TAIL_F, OF_RUN_F, 36))),
    compare("-e: each partner file on its own", ["-e", "-d", "-n"], THREE,
            headings_dn((MEAN_RUN, AVERAGE_RUN), (BEST_RUN, HIGHEST_RUN),
                        (MEAN_BODY, OF_RUN), (AVERAGE_TAIL, OF_RUN))),
    compare("-s: no file against itself", ["-s", "-d", "-n"], THREE,
            headings_dn((MEAN_RUN, AVERAGE_RUN), (BEST_RUN, HIGHEST_RUN),
                        (AVERAGE_TAIL, OF_RUN))),
    compare("-S: a new file against the old ones, the earlier partner first",
            ["-S", "-d", "-n"], ["Mean.go", "/", "Grades.go", "Scores.go"],
            headings_dn((OF_RUN, MEAN_BODY))),
    # The copy with a lone CR ending each of its lines, and with CR LF:
    # the same runs on the same lines, each line printed without its line
    # end, side by side and in the diff layout.
    Case("a copy with lone CR line ends, side by side",
         ["Grades.go", "Scores.go"],
         files={"Grades.go": GRADES, "Scores.go": SCORES.replace("\n", "\r")},
         stdout=pass1(TWO) + side_by_side(MEAN_RUN, AVERAGE_RUN, 67)
         + side_by_side(BEST_RUN, HIGHEST_RUN, 41)),
    Case("a copy with lone CR line ends in the diff layout",
         ["-d", "Grades.go", "Scores.go"],
         files={"Grades.go": GRADES, "Scores.go": SCORES.replace("\n", "\r")},
         stdout=pass1(TWO) + diff(MEAN_RUN, AVERAGE_RUN) + diff(BEST_RUN, HIGHEST_RUN)),
    Case("an original with CR LF and a copy with lone CR line ends, diff layout",
         ["-d", "Grades.go", "Scores.go"],
         files={"Grades.go": GRADES.replace("\n", "\r\n"), "Scores.go": SCORES.replace("\n", "\r")},
         stdout=pass1(TWO) + diff(MEAN_RUN, AVERAGE_RUN) + diff(BEST_RUN, HIGHEST_RUN)),
    Case("a copy with CR LF line ends is found on the same lines",
         ["-n", "Grades.go", "Scores.go"],
         files={"Grades.go": GRADES, "Scores.go": SCORES.replace("\n", "\r\n")},
         stdout=pass1(TWO) + headings_n((MEAN_RUN, AVERAGE_RUN, 67),
                                        (BEST_RUN, HIGHEST_RUN, 41))),
]
