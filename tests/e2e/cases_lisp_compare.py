"""Whole comparisons of Lisp files with tokalike-lisp: a copy of a function
with other names, comments, strings and layout is found, and paired as the
pairing options say; runs never end on
an opening bracket; under -f they are cut to balanced forms, with ( ) and
[ ] as the two pairs; and of two partners whose matches trim back to the
same size, the earlier one is reported.

The token counts in the comments below use one character per token: "("
")" "[" "]" for the brackets, "@" for a plain atom, the letter of a named
form (car h, cdr t, cons s, defun u, if i, list l, atom t), '"' for a
string.
"""

from report_text import pass1, heading
from tokalike_case import Case

PROGRAMS = ["tokalike-lisp"]


def body(rows):
    """Side-by-side lines from (left, right) texts as the columns hold
    them, then the empty line that ends the run."""
    return "".join(left.ljust(38) + " |" + right + "\n" for left, right in rows) + "\n"


# A recursive function, and a copy of it with other names, comments,
# docstring and line breaks, followed by a function of its own.
SQUARES = (
    ";;; Sum of the squares of a list.\n"
    "(defun sum-squares (items)\n"           # (u@(@)        6
    "  \"Adds up the square of each.\"\n"    # "              1
    "  (if (null items)\n"                   # (i(@@)        6
    "      0\n"                              # @              1
    "      (+ (* (car items) (car items))\n"  # (@(@(h@)(h@)) 13
    "         (sum-squares (cdr items)))))\n"  # (@(t@)))))   10
)
SQUARES_COPY = (
    "; squares added together\n"
    "(defun total-sq (xs) ; recursive\n"     # (u@(@)        6
    "  \"Square each and sum.\"\n"           # "              1
    "  (if (null xs) 0\n"                    # (i(@@)@       7
    "    (+ (* (car xs) (car xs))\n"         # (@(@(h@)(h@)) 13
    "       (total-sq (cdr xs)))))\n"        # (@(t@)))))   10
    "(defun first-two (l)\n"                 # (u@(@)        6
    "  (list (car l) (car (cdr l))))\n"      # (l(h@)(h(t@)))) 15
)

# Two definitions; the copy differs in the body of the second one, so the
# shared tokens end on the parenthesis before cdr and cons:
# (u@(@)(h@)) (u@(@)( -- 17 tokens, the last one an opener.
TWO_DEFS = "(defun f (x) (car x))\n(defun g (y) (cdr y))\n"
TWO_DEFS_COPY = "(defun f (x) (car x))\n(defun g (y) (cons y y))\n"

# The copy starts its list differently: the shared tokens begin inside a
# form, @@)(h@)(t@)(s@@)) -- 17 tokens, with a closer before any opener.
INSIDE = "(p (q x)\n  (car y) (cdr z)\n  (cons u v))\n"      # 6 + 8 + 6
INSIDE_COPY = "(r s x)\n  (car y) (cdr z)\n  (cons u v))\n"   # 5 + 8 + 6

# Square brackets: the shared tokens @(@@)(@@)](@@) follow an opening
# bracket in one file and "(car" in the other.
BRACKETS = "[a b (c d)\n   (e f)]\n(g h)\n"        # [@@(@@) (@@)] (@@)
BRACKETS_COPY = "(car b (c d)\n  (e f)]\n(g h)\n"  # (h@(@@) (@@)] (@@)

# Partners for new.lisp: the first shares its twelve opening tokens,
# (l@(h@)(t@)), the second those and the "(" after them, which is
# trimmed off, so both give 12 and the first is the one reported.
TRIM_FILES = {
    "new.lisp": "(list x (car y) (cdr z))\n(cons a b)\n",   # 12 + 5
    "first.lisp": "(list p (car q) (cdr r))\nw\n",          # 12 + 1
    "second.lisp": "(list i (car j) (cdr k))\n(atom w)\n",  # 12 + 4
}


# A third copy of the function on two lines: (u@(@)" and
# (i(@@)@(@(@(h@)(h@))(@(t@))))), 7 + 30 tokens.
SQUARES_SHORT = ('(defun sq-sum (v) "Sum of squares."\n'
                 "  (if (null v) 0 (+ (* (car v) (car v)) (sq-sum (cdr v)))))\n")
THREE = {"p.lisp": SQUARES, "q.lisp": SQUARES_COPY, "r.lisp": SQUARES_SHORT}
P, Q, R = "p.lisp: line 2-7", "q.lisp: line 2-6", "r.lisp: line 1-2"
P_Q_R = [("p.lisp", 37), ("q.lisp", 58), ("r.lisp", 37)]


def pairing(name, args, counts, runs):
    """Headings of the runs (-d -n) among the three copies."""
    return Case(name, args=["-d", "-n"] + args, files=THREE,
                stdout=pass1(*counts) + "".join(f"{a}\n{b}\n\n" for a, b in runs))


def run_n(name, args, files, counts, runs):
    """A case printing headings with run sizes (-n) at the default width."""
    return Case(name, args=["-n"] + args, files=files,
                stdout=pass1(*counts) + "".join(heading(*r) + "\n" for r in runs))


CASES = [
    Case("a renamed, re-commented copy of a function is found",
         args=["a.lisp", "b.lisp"],
         files={"a.lisp": SQUARES, "b.lisp": SQUARES_COPY},
         stdout=pass1(("a.lisp", 37), ("b.lisp", 58))
         + heading("a.lisp: line 2-7", "b.lisp: line 2-6", 37)
         + body([
             ("(defun sum-squares (items)", "(defun total-sq (xs) ; recursive"),
             ("\"Adds up the square of each.\"", "\"Square each and sum.\""),
             ("(if (null items)", "(if (null xs) 0"),
             ("0", "(+ (* (car xs) (car xs))"),
             ("(+ (* (car items) (car items))", "(total-sq (cdr xs)))))"),
             (" (sum-squares (cdr items)))))", ""),
         ])),

    # Which copies are paired: the earliest partner in one range, each
    # partner on its own with -e, old files only with -S.
    pairing("three copies: each file against the files after it",
            ["p.lisp", "q.lisp", "r.lisp"], P_Q_R, [(P, Q), (Q, R)]),
    pairing("three copies with -e: one run per partner file",
            ["-e", "p.lisp", "q.lisp", "r.lisp"], P_Q_R, [(P, Q), (P, R), (Q, R)]),
    pairing("three copies with -S: the new file against the old ones",
            ["-S", "p.lisp", "/", "q.lisp", "r.lisp"],
            [P_Q_R[0], "/"] + P_Q_R[1:], [(P, Q)]),
    pairing("three copies with -e -S: each old file on its own",
            ["-e", "-S", "p.lisp", "/", "q.lisp", "r.lisp"],
            [P_Q_R[0], "/"] + P_Q_R[1:], [(P, Q), (P, R)]),

    # Run ends: without -f only the openers at the end are cut off; under
    # -f the run is the longest prefix in which every ( and [ is closed.
    Case("without -f a run may end inside a form",
         args=["-r", "8", "-d", "a.lisp", "b.lisp"],
         files={"a.lisp": TWO_DEFS, "b.lisp": TWO_DEFS_COPY},
         stdout=pass1(("a.lisp", 22), ("b.lisp", 23))
         + "a.lisp: line 1-2\nb.lisp: line 1-2\n"
         + "<(defun f (x) (car x))\n<(defun g (y) (cdr y))\n---\n"
         + ">(defun f (x) (car x))\n>(defun g (y) (cons y y))\n\n"),
    Case("under -f a run is cut back to its balanced forms",
         args=["-f", "-r", "8", "-d", "a.lisp", "b.lisp"],
         files={"a.lisp": TWO_DEFS, "b.lisp": TWO_DEFS_COPY},
         stdout=pass1(("a.lisp", 22), ("b.lisp", 23))
         + "a.lisp: line 1-1\nb.lisp: line 1-1\n"
         + "<(defun f (x) (car x))\n---\n>(defun f (x) (car x))\n\n"),
    run_n("without -f a run may begin inside a form",
          ["-r", "8", "a.lisp", "b.lisp"],
          {"a.lisp": INSIDE, "b.lisp": INSIDE_COPY},
          [("a.lisp", 20), ("b.lisp", 19)],
          [("a.lisp: line 1-3", "b.lisp: line 1-3", 17)]),
    run_n("under -f a run begins where no closer is left unopened",
          ["-f", "-r", "8", "a.lisp", "b.lisp"],
          {"a.lisp": INSIDE, "b.lisp": INSIDE_COPY},
          [("a.lisp", 20), ("b.lisp", 19)],
          [("a.lisp: line 2-3", "b.lisp: line 2-3", 13)]),
    run_n("without -f a run goes on past a closing bracket",
          ["-r", "8", "a.lisp", "b.lisp"],
          {"a.lisp": BRACKETS, "b.lisp": BRACKETS_COPY},
          [("a.lisp", 16), ("b.lisp", 16)],
          [("a.lisp: line 1-3", "b.lisp: line 1-3", 14)]),
    run_n("under -f a closing bracket that is not opened in the run ends it",
          ["-f", "-r", "8", "a.lisp", "b.lisp"],
          {"a.lisp": BRACKETS, "b.lisp": BRACKETS_COPY},
          [("a.lisp", 16), ("b.lisp", 16)],
          [("a.lisp: line 1-2", "b.lisp: line 1-2", 9)]),

    run_n("of two partners trimmed to the same size the earlier is reported",
          ["-S", "-r", "8", "new.lisp", "/", "first.lisp", "second.lisp"],
          TRIM_FILES,
          [("new.lisp", 17), "/", ("first.lisp", 13), ("second.lisp", 16)],
          [("new.lisp: line 1-1", "first.lisp: line 1-1", 12)]),
    run_n("the later partner wins when its trimmed run is longer",
          ["-S", "-r", "8", "new.lisp", "/", "first.lisp", "second.lisp"],
          dict(TRIM_FILES, **{"second.lisp": "(list i (car j) (cdr k))\n(cons w\n"}),
          [("new.lisp", 17), "/", ("first.lisp", 13), ("second.lisp", 15)],
          [("new.lisp: line 1-2", "second.lisp: line 1-2", 15)]),
]
