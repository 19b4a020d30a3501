"""Whole comparisons with tokalike-js: a class copied with new names, new
comments, other literals, another brace style, its import list broken
over lines and its methods in another order is found, method by method,
in each layout, under -F and -f, with the pairing options, and with
every kind of line end.

Token counts are worked out per line in the comments beside the
fixtures ("@" stands for names and numbers, "#." for "...", "#_" for "===" and so on).
"""

from tokalike_case import Case

PROGRAMS = ["tokalike-js"]

# 100 tokens (110 with -f: ten semicolons).  The import line and the
# comments give nothing.
GRADES = """\
import { mean } from './stats.js';

/** Keeps the marks of one course. */
export class Grades {
  #marks;

  constructor(marks) {
    this.#marks = [...marks];
  }

  // The mean of the marks above the pass line, or 0.
  passMean(passLine) {
    let sum = 0, count = 0;
    for (const m of this.#marks) {
      if (m >= passLine) {
        sum += m;
        count++;
      }
    }
    return count === 0 ? 0 : sum / count;
  }

  best() {
    let top = -Infinity;
    for (const m of this.#marks) top = Math.max(top, m);
    return `best: ${top}`;
  }
}
"""
# Lines 12 to 21, passMean: @ ( @ ) { | L @ = @ , @ = @ |
# f ( K @ O t . @ ) { | i ( @ #] @ ) { | @ #0 @ | @ #+ | } | } |
# r @ #_ @ ? @ : @ / @ | } -- 48 tokens (52 with -f); ">=", "+=", "++" and
# "===" are one token each.
# Lines 23 to 27, best: @ ( ) { | L @ = - @ | f ( K @ O t . @ ) @ = @ . @ ( @ , @ ) |
# r " @ | } -- 32 tokens (35 with -f); the template's text is its string.

# The copy: 100 tokens (110 with -f), best first as highest, then
# passMean as averageAbove, then the constructor.
SCORES = """\
import {
  mean,
} from "./stats.js";

export class Scores
{
  #points;   // raw points

  highest()
  {
    let h = -Infinity;
    for (const p of this.#points)
      h = Math.max(h, p);
    return `top ${h}!`;
  }

  /* Average of every score
     that reaches the limit. */
  averageAbove(limit)
  {
    let total = 0, n = 0;
    for (const p of this.#points)
    {
      if (p >= limit)
      {
        total += p;
        n++;
      }
    }
    return n === 0 ? 0.0 : total / n;
  }

  constructor(points) { this.#points = [...points]; }
}
"""

# passMean once more, as a function of its own: 49 tokens.
MEAN = """\
function of(xs, floor) {
  let acc = 0, k = 0;
  for (const x of xs) {
    if (x >= floor) {
      acc += x;
      k++;
    }
  }
  return k === 0 ? 0 : acc / k;
}
"""
# Lines 3 to 10: from the loop's "{" on, passMean's tokens: 28 tokens
# (its "for (const x of xs)" is no "for (const m of this.#marks)").

FILES = {"Grades.js": GRADES, "Scores.js": SCORES, "Mean.js": MEAN}
COUNTS = {"Grades.js": 100, "Scores.js": 100, "Mean.js": 49}
COUNTS_F = {"Grades.js": 110, "Scores.js": 110, "Mean.js": 53}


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


def compare(name, options, args, report, counts=COUNTS):
    return Case(name, args=options + args,
                files={a: FILES[a] for a in args if a != "/"},
                stdout=pass1(args, counts) + report)


def line_ends(name, end):
    """A case of the copy written with other line ends: the same runs on
    the same lines."""
    files = {"Grades.js": GRADES, "Scores.js": SCORES.replace("\n", end)}
    return Case(name, args=["-n", "Grades.js", "Scores.js"], files=files,
                stdout=pass1(TWO) + headings_n((MEAN_RUN, AVERAGE_RUN, 48),
                                               (BEST_RUN, HIGHEST_RUN, 32)))


TWO = ["Grades.js", "Scores.js"]
THREE = ["Grades.js", "Scores.js", "Mean.js"]
MEAN_RUN = ("Grades.js", 12, 21)
AVERAGE_RUN = ("Scores.js", 19, 31)
BEST_RUN = ("Grades.js", 23, 27)
HIGHEST_RUN = ("Scores.js", 9, 15)
OF_RUN = ("Mean.js", 3, 10)
MEAN_OF_RUN = ("Grades.js", 14, 21)

CASES = [
    compare("a renamed, re-commented, re-braced copy, side by side", [], TWO,
            side_by_side(MEAN_RUN, AVERAGE_RUN, 48)
            + side_by_side(BEST_RUN, HIGHEST_RUN, 32)),
    compare("the same copy in the diff layout", ["-d"], TWO,
            diff(MEAN_RUN, AVERAGE_RUN) + diff(BEST_RUN, HIGHEST_RUN)),
    compare("the same copy on a wide page", ["-w", "120"], TWO,
            side_by_side(MEAN_RUN, AVERAGE_RUN, 48, 120)
            + side_by_side(BEST_RUN, HIGHEST_RUN, 32, 120)),
    compare("headings only", ["-n"], TWO,
            headings_n((MEAN_RUN, AVERAGE_RUN, 48), (BEST_RUN, HIGHEST_RUN, 32))),
    compare("headings only in the diff layout", ["-d", "-n"], TWO,
            headings_dn((MEAN_RUN, AVERAGE_RUN), (BEST_RUN, HIGHEST_RUN))),
    # Under -F the names before "(" are hashed: passMean( is not
    # averageAbove(, so the runs begin at the parenthesis after them;
    # max( is max( in both.
    compare("-F keeps the method names apart", ["-F", "-n"], TWO,
            headings_n((MEAN_RUN, AVERAGE_RUN, 47), (BEST_RUN, HIGHEST_RUN, 31))),
    compare("-f counts semicolons and ends the runs on the balancing brace",
            ["-f", "-n"], TWO,
            headings_n((MEAN_RUN, AVERAGE_RUN, 52), (BEST_RUN, HIGHEST_RUN, 35)),
            counts=COUNTS_F),
    compare("-f and -F together", ["-f", "-F", "-d", "-n"], TWO,
            headings_dn((MEAN_RUN, AVERAGE_RUN), (BEST_RUN, HIGHEST_RUN)),
            counts=COUNTS_F),

    # Pairing: passMean stands in all three files.  A method of the
    # scanned file that already lies in a run is not matched again, so
    # Grades.js's passMean pairs with Mean.js's only under -e.
    compare("every file against itself and the later ones", ["-n"], THREE,
            headings_n((MEAN_RUN, AVERAGE_RUN, 48), (BEST_RUN, HIGHEST_RUN, 32),
                       (("Scores.js", 22, 31), OF_RUN, 28))),
    compare("-e: each partner file on its own", ["-e", "-d", "-n"], THREE,
            headings_dn((MEAN_RUN, AVERAGE_RUN), (BEST_RUN, HIGHEST_RUN),
                        (MEAN_OF_RUN, OF_RUN), (("Scores.js", 22, 31), OF_RUN))),
    compare("-s: no file against itself", ["-s", "-d", "-n"], THREE,
            headings_dn((MEAN_RUN, AVERAGE_RUN), (BEST_RUN, HIGHEST_RUN),
                        (("Scores.js", 22, 31), OF_RUN))),
    compare("-S: a new file against the old ones, the earlier partner first",
            ["-S", "-d", "-n"], ["Mean.js", "/", "Grades.js", "Scores.js"],
            headings_dn((OF_RUN, MEAN_OF_RUN))),

    # Line ends: a copy written with CRLF or with lone carriage returns
    # has its runs on the same lines.
    line_ends("a copy with CRLF line ends", "\r\n"),
    line_ends("a copy with lone carriage returns", "\r"),
]
