"""Whole comparisons with tokalike-php: a class copied with new names,
new comments, other literals, another brace style, its methods in
another order and a page around it is found, method by method, in each
layout, under -F and -f, and with the pairing options.

Token counts are worked out per line in the comments beside the
fixtures ("@" stands for names, variables and numbers, "U" for public,
"u" for function, "h" for foreach, "#a" for as).
"""

from tokalike_case import Case

PROGRAMS = ["tokalike-php"]

# 111 tokens (121 with -f: ten semicolons).  The tag, the namespace line
# and the comments give nothing; the constructor's array_values() keeps
# its end unlike the line before the copy's method.
GRADES = """\
<?php
namespace School;

/** Keeps the marks of one course. */
class Grades {
    private array $marks;

    public function __construct(array $marks) {
        $this->marks = array_values($marks);
    }

    // The mean of the marks above the pass line, or 0.
    public function passMean(int $passLine): float {
        $sum = 0; $count = 0;
        foreach ($this->marks as $m) {
            if ($m >= $passLine) {
                $sum += $m;
                $count++;
            }
        }
        return $count == 0 ? 0 : $sum / $count;
    }

    public function best(): int {
        $top = PHP_INT_MIN;
        foreach ($this->marks as $m) $top = max($top, $m);
        return $top;
    }
}
"""
# Lines 13 to 22, passMean: U u @ ( @ @ ) : @ { | @ = @ @ = @ |
# h ( @ - > @ #a @ ) { | i ( @ > = @ ) { | @ + = @ | @ + + | } | } |
# r @ = = @ ? @ : @ / @ | } -- 55 tokens (60 with -f); the "public"
# after it matches too but may not end a run.
# Lines 24 to 28, best: U u @ ( ) : @ { | @ = @ |
# h ( @ - > @ #a @ ) @ = @ ( @ , @ ) | r @ | } -- 31 tokens (34 with -f).

# The copy: 116 tokens (126 with -f), best first as highest, then
# passMean as averageAbove, then the constructor; the page before and
# after the code gives a string token a line, the use lines nothing.
SCORES = """\
<!-- the scores page -->
<?php
use School\Grades;
use function max;

class Scores
{
    private array $points;   // raw points

    public function highest(): int
    {
        $h = PHP_INT_MIN;
        foreach ($this->points as $p)
            $h = max($h, $p);
        return $h;
    }

    /* Average of every score
       that reaches the limit. */
    public function averageAbove(int $limit): float
    {
        $total = 0; $n = 0;
        foreach ($this->points as $p)
        {
            if ($p >= $limit)
            {
                $total += $p;
                $n++;
            }
        }
        return $n == 0 ? 0.5 : $total / $n;
    }

    public function __construct(array $points) { $this->points = $points; }
}
?>
<p>Scores: <?= count($argv) ?></p>
"""

# passMean once more, in a class of its own: 68 tokens (74 with -f).
MEAN = """\
<?php
class Mean {
    public array $xs = [];

    static function of(Mean $m, int $floor): float {
        $acc = 0; $k = 0;
        foreach ($m->xs as $x) {
            if ($x >= $floor) {
                $acc += $x;
                $k++;
            }
        }
        return $k == 0 ? 0 : $acc / $k;
    }
}
"""
# Lines 5 to 14: S u @ ( @ @ , and then passMean's tokens from its
# parameter on: the run begins at "int $floor", 51 tokens; under -f at
# the ": float" after the parenthesis it cannot balance, 53 with the
# semicolons.

FILES = {"grades.php": GRADES, "scores.php": SCORES, "mean.php": MEAN}
COUNTS = {"grades.php": 111, "scores.php": 116, "mean.php": 68}
COUNTS_F = {"grades.php": 121, "scores.php": 126, "mean.php": 74}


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


TWO = ["grades.php", "scores.php"]
THREE = ["grades.php", "scores.php", "mean.php"]
MEAN_RUN = ("grades.php", 13, 22)
AVERAGE_RUN = ("scores.php", 20, 32)
BEST_RUN = ("grades.php", 24, 28)
HIGHEST_RUN = ("scores.php", 10, 16)
OF_RUN = ("mean.php", 5, 14)

CASES = [
    compare("a renamed, re-commented, re-braced copy, side by side", [], TWO,
            side_by_side(MEAN_RUN, AVERAGE_RUN, 55)
            + side_by_side(BEST_RUN, HIGHEST_RUN, 31)),
    compare("the same copy in the diff layout", ["-d"], TWO,
            diff(MEAN_RUN, AVERAGE_RUN) + diff(BEST_RUN, HIGHEST_RUN)),
    compare("the same copy on a wide page", ["-w", "120"], TWO,
            side_by_side(MEAN_RUN, AVERAGE_RUN, 55, 120)
            + side_by_side(BEST_RUN, HIGHEST_RUN, 31, 120)),
    compare("headings only", ["-n"], TWO,
            headings_n((MEAN_RUN, AVERAGE_RUN, 55), (BEST_RUN, HIGHEST_RUN, 31))),
    compare("headings only in the diff layout", ["-d", "-n"], TWO,
            headings_dn((MEAN_RUN, AVERAGE_RUN), (BEST_RUN, HIGHEST_RUN))),
    # Under -F the names before "(" are hashed: passMean( is not
    # averageAbove(, so the runs begin at the parenthesis after them;
    # max( is max( in both.
    compare("-F keeps the method names apart", ["-F", "-n"], TWO,
            headings_n((MEAN_RUN, AVERAGE_RUN, 52), (BEST_RUN, HIGHEST_RUN, 28))),
    compare("-f counts semicolons and ends the runs on the balancing brace",
            ["-f", "-n"], THREE,
            headings_n((MEAN_RUN, AVERAGE_RUN, 60), (AVERAGE_RUN, OF_RUN, 53),
                       (BEST_RUN, HIGHEST_RUN, 34)), counts=COUNTS_F),
    compare("-f and -F together", ["-f", "-F", "-n"], TWO,
            headings_n((MEAN_RUN, AVERAGE_RUN, 57), (BEST_RUN, HIGHEST_RUN, 31)),
            counts=COUNTS_F),

    # Pairing: passMean stands in all three files.  A method of the
    # scanned file that already lies in a run is not matched again, so
    # grades.php's passMean pairs with mean.php's only under -e.
    compare("every file against itself and the later ones", ["-n"], THREE,
            headings_n((MEAN_RUN, AVERAGE_RUN, 55), (AVERAGE_RUN, OF_RUN, 51),
                       (BEST_RUN, HIGHEST_RUN, 31))),
    compare("-e: each partner file on its own", ["-e", "-d", "-n"], THREE,
            headings_dn((MEAN_RUN, AVERAGE_RUN), (MEAN_RUN, OF_RUN),
                        (AVERAGE_RUN, OF_RUN), (BEST_RUN, HIGHEST_RUN))),
    compare("-s: no file against itself", ["-s", "-d", "-n"], THREE,
            headings_dn((MEAN_RUN, AVERAGE_RUN), (AVERAGE_RUN, OF_RUN),
                        (BEST_RUN, HIGHEST_RUN))),
    compare("-S: a new file against the old ones, the earlier partner first",
            ["-S", "-d", "-n"], ["mean.php", "/", "grades.php", "scores.php"],
            headings_dn((OF_RUN, MEAN_RUN))),

    # Line ends: the lines of a file ended by lone returns are the lines
    # of its LF twin, in the headings and in the lines shown.
    compare("a copy whose lines end in lone returns, side by side", [], TWO,
            side_by_side(MEAN_RUN, AVERAGE_RUN, 55)
            + side_by_side(BEST_RUN, HIGHEST_RUN, 31), ends={"scores.php": "\r"}),
    compare("a copy whose lines end in lone returns, in the diff layout", ["-d"], TWO,
            diff(MEAN_RUN, AVERAGE_RUN) + diff(BEST_RUN, HIGHEST_RUN),
            ends={"scores.php": "\r"}),
    compare("lone returns against CR LF, under -f", ["-f", "-d"], TWO,
            diff(MEAN_RUN, AVERAGE_RUN) + diff(BEST_RUN, HIGHEST_RUN), counts=COUNTS_F,
            ends={"grades.php": "\r\n", "scores.php": "\r"}),
]
