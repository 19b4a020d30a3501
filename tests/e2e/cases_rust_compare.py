"""Whole comparisons with tokalike-rust: an impl block's methods copied
with new names, new comments, other literals, another brace style and
indentation, blank lines, a line broken after an operator and other use
declarations, in another order, are found, method by method, in each
layout, under -F and -f, and with the pairing options.

Token counts are worked out per line in the comments beside the
fixtures ("@" stands for identifiers and numbers, "F" for fn, "l" for
let, "u" for mut, "#a" for as).
"""

from tokalike_case import Case

PROGRAMS = ["tokalike-rust"]

# 164 tokens (171 with -f: seven semicolons).  The use declaration and
# the comments give nothing.
GRADES = """\
use std::fmt;

/// Keeps the marks of one course.
pub struct Grades {
    marks: Vec<i32>,
}

impl Grades {
    pub fn new(marks: Vec<i32>) -> Grades {
        println!("grades: {}", marks.len());
        Grades { marks }
    }

    // The mean of the marks at or above the pass line, or 0.
    pub fn pass_mean(&self, pass_line: i32) -> f64 {
        let (mut sum, mut count) = (0, 0);
        for &m in self.marks.iter() {
            if m >= pass_line {
                sum += m;
                count += 1;
            }
        }
        if count == 0 {
            return 0.0;
        }
        sum as f64 / count as f64
    }

    pub fn best(&self) -> i32 {
        let mut top = i32::MIN;
        for &m in self.marks.iter() {
            if m > top {
                top = m;
            }
        }
        top
    }
}
"""
# Lines 15 to 27, pass_mean, from its "pub" to its closing brace:
# p F @ ( & s , @ : @ ) - > @ { | l ( u @ , u @ ) = ( @ , @ ) |
# f & @ n s . @ . @ ( ) { | i @ > = @ { | @ + = @ | @ + = @ | } | } |
# i @ = = @ { | r @ | } | @ #a @ / @ #a @ | } -- 15 + 14 + 12 + 6
# + 4 + 4 + 1 + 1 + 6 + 2 + 1 + 7 + 1 = 74 tokens.
# Lines 29 to 37, best: 43 tokens.

# The copy: 132 tokens (138 with -f), highest (best) first, then
# average_above (pass_mean), braces on lines of their own, indented by
# two blanks, blank lines, a block comment, "if ... { ...; }" on one
# line and the last expression broken after "/".
SCORES = """\
use std::io::{self,
              Write};

pub struct Scores { points: Vec<i32> } // raw points

impl Scores {
  pub fn highest(&self) -> i32
  {
    let mut h = i32::MIN;

    for &p in self.points.iter()
    {
      if p > h { h = p; }
    }
    h
  }

  /* Average of every score
     that reaches the limit. */
  pub fn average_above(&self, limit: i32) -> f64
  {
    let (mut total, mut n) = (0, 0);
    for &p in self.points.iter()
    {
      if p >= limit
      {
        total += p;
        n += 1;
      }
    }

    if n == 0 { return 0.0; }
    total as f64 /
      n as f64
  }
}
"""

# pass_mean once more, as a function of its own: 75 tokens (79 with -f).
MEAN = """\
fn mean_of(xs: &[i32], floor: i32) -> f64 {
    let (mut acc, mut k) = (0, 0);
    for &x in xs.iter() {
        if x >= floor {
            acc += x;
            k += 1;
        }
    }
    if k == 0 {
        return 0.0;
    }
    acc as f64 / k as f64
}
"""
# Lines 1 to 3 share "@ : @ ) - > @ { l ( u @ , u @ ) = ( @ , @ )" and
# what stands before it in each (25 tokens); the rest of the body,
# lines 3 to 13, is pass_mean's from the for loop on.

FILES = {"grades.rs": GRADES, "scores.rs": SCORES, "mean.rs": MEAN}
COUNTS = {"grades.rs": 164, "scores.rs": 132, "mean.rs": 75}
COUNTS_F = {"grades.rs": 171, "scores.rs": 138, "mean.rs": 79}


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


TWO = ["grades.rs", "scores.rs"]
THREE = ["grades.rs", "scores.rs", "mean.rs"]
MEAN_RUN = ("grades.rs", 15, 27)
AVERAGE_RUN = ("scores.rs", 20, 35)
BEST_RUN = ("grades.rs", 29, 37)
HIGHEST_RUN = ("scores.rs", 7, 16)
OF_BODY = ("mean.rs", 3, 13)
OF_HEAD = ("mean.rs", 1, 3)
AVERAGE_TAIL = ("scores.rs", 23, 35)
AVERAGE_HEAD = ("scores.rs", 20, 23)
MEAN_TAIL = ("grades.rs", 17, 27)
MEAN_HEAD = ("grades.rs", 15, 17)
# Under -f a run ends where its brackets balance: the for loop and the
# if block after it, without the last expression.
AVERAGE_TAIL_F = ("scores.rs", 23, 32)
OF_BODY_F = ("mean.rs", 3, 11)

CASES = [
    compare("a renamed, re-commented, re-spaced, reordered copy, side by side", [], TWO,
            side_by_side(MEAN_RUN, AVERAGE_RUN, 74)
            + side_by_side(BEST_RUN, HIGHEST_RUN, 43)),
    compare("the same copy in the diff layout", ["-d"], TWO,
            diff(MEAN_RUN, AVERAGE_RUN) + diff(BEST_RUN, HIGHEST_RUN)),
    compare("the same copy on a wide page", ["-w", "120"], TWO,
            side_by_side(MEAN_RUN, AVERAGE_RUN, 74, 120)
            + side_by_side(BEST_RUN, HIGHEST_RUN, 43, 120)),
    compare("headings only", ["-n"], TWO,
            headings_n((MEAN_RUN, AVERAGE_RUN, 74), (BEST_RUN, HIGHEST_RUN, 43))),
    compare("headings only in the diff layout", ["-d", "-n"], TWO,
            headings_dn((MEAN_RUN, AVERAGE_RUN), (BEST_RUN, HIGHEST_RUN))),
    # Under -F the names before "(" are hashed: pass_mean( is not
    # average_above(, nor best( highest(, so the runs begin at the
    # parenthesis after them, 3 tokens later (p F @).
    compare("-F keeps the method names apart", ["-F", "-n"], TWO,
            headings_n((MEAN_RUN, AVERAGE_RUN, 71), (BEST_RUN, HIGHEST_RUN, 40))),
    compare("-f counts semicolons and ends the runs on the balancing brace",
            ["-f", "-n"], TWO,
            headings_n((MEAN_RUN, AVERAGE_RUN, 78), (BEST_RUN, HIGHEST_RUN, 45)),
            counts=COUNTS_F),
    compare("-f and -F together", ["-f", "-F", "-d", "-n"], TWO,
            headings_dn((MEAN_RUN, AVERAGE_RUN), (BEST_RUN, HIGHEST_RUN)),
            counts=COUNTS_F),

    # Pairing: pass_mean stands in all three files.  A method of the
    # scanned file that already lies in a run is not matched again, so
    # grades.rs's pass_mean pairs with mean.rs's only under -e.
    compare("every file against itself and the later ones", ["-n"], THREE,
            headings_n((MEAN_RUN, AVERAGE_RUN, 74), (BEST_RUN, HIGHEST_RUN, 43),
                       (AVERAGE_TAIL, OF_BODY, 39), (AVERAGE_HEAD, OF_HEAD, 25))),
    compare("-f: the third file's run ends on its balancing brace", ["-f", "-n"], THREE,
            headings_n((MEAN_RUN, AVERAGE_RUN, 78), (BEST_RUN, HIGHEST_RUN, 45),
                       (AVERAGE_TAIL_F, OF_BODY_F, 34)), counts=COUNTS_F),
    compare("-e: each partner file on its own", ["-e", "-d", "-n"], THREE,
            headings_dn((MEAN_RUN, AVERAGE_RUN), (BEST_RUN, HIGHEST_RUN),
                        (MEAN_TAIL, OF_BODY), (AVERAGE_TAIL, OF_BODY),
                        (MEAN_HEAD, OF_HEAD), (AVERAGE_HEAD, OF_HEAD))),
    compare("-s: no file against itself", ["-s", "-d", "-n"], THREE,
            headings_dn((MEAN_RUN, AVERAGE_RUN), (BEST_RUN, HIGHEST_RUN),
                        (AVERAGE_TAIL, OF_BODY), (AVERAGE_HEAD, OF_HEAD))),
    compare("-S: a new file against the old ones, the earlier partner first",
            ["-S", "-d", "-n"], ["mean.rs", "/", "grades.rs", "scores.rs"],
            headings_dn((OF_BODY, MEAN_TAIL), (OF_HEAD, MEAN_HEAD))),
    # The copy with a lone CR ending each of its lines, and with CR LF:
    # the same runs on the same lines, each line printed without its line
    # end, side by side and in the diff layout.
    Case("a copy with lone CR line ends, side by side",
         ["grades.rs", "scores.rs"],
         files={"grades.rs": GRADES, "scores.rs": SCORES.replace("\n", "\r")},
         stdout=pass1(TWO) + side_by_side(MEAN_RUN, AVERAGE_RUN, 74)
         + side_by_side(BEST_RUN, HIGHEST_RUN, 43)),
    Case("a copy with lone CR line ends in the diff layout",
         ["-d", "grades.rs", "scores.rs"],
         files={"grades.rs": GRADES, "scores.rs": SCORES.replace("\n", "\r")},
         stdout=pass1(TWO) + diff(MEAN_RUN, AVERAGE_RUN) + diff(BEST_RUN, HIGHEST_RUN)),
    Case("an original with CR LF and a copy with lone CR line ends, diff layout",
         ["-d", "grades.rs", "scores.rs"],
         files={"grades.rs": GRADES.replace("\n", "\r\n"), "scores.rs": SCORES.replace("\n", "\r")},
         stdout=pass1(TWO) + diff(MEAN_RUN, AVERAGE_RUN) + diff(BEST_RUN, HIGHEST_RUN)),
    Case("a copy with CR LF line ends is found on the same lines",
         ["-n", "grades.rs", "scores.rs"],
         files={"grades.rs": GRADES, "scores.rs": SCORES.replace("\n", "\r\n")},
         stdout=pass1(TWO) + headings_n((MEAN_RUN, AVERAGE_RUN, 74),
                                        (BEST_RUN, HIGHEST_RUN, 43))),
]
