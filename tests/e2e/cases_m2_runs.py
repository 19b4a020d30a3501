"""Whole comparisons with tokalike-m2: a procedure copied with other
names and other comments is found in every layout, -f cuts the run back
to where its brackets balance (BEGIN and END count as a pair), -F keeps
called procedures apart, a run never begins on END, and of two partners
whose matches trim back to the same size the earlier one is reported.

Token counts are given per line in the comments of the fixtures; ";"
gives a token only under -f.
"""

from report_text import pass1, heading
from tokalike_case import Case

PROGRAMS = ["tokalike-m2"]


def row(left, right):
    """One side-by-side body line: both texts as the columns hold them."""
    return left[:38].ljust(38) + " |" + right[:38] + "\n"


# The same procedure twice: other names, other comments, other layout.
SUM_A = (
    "MODULE Squares;\n"                         # 1: heading, nothing
    "(* sums the squares *)\n"                  # 2
    "PROCEDURE Sum(n: INTEGER): INTEGER;\n"     # 3: P @ ( @ : $I ) : $I   9
    "  VAR i, s: INTEGER;\n"                    # 4: v @ , @ : $I          6
    "BEGIN\n"                                   # 5: {                     1
    "  s := 0;\n"                               # 6: @ : = @               4
    "  FOR i := 1 TO n DO\n"                    # 7: F @ : = @ t @ D       8
    "    s := s + i * i\n"                      # 8: @ : = @ + @ * @       8
    "  END;\n"                                  # 9: }                     1
    "  RETURN s\n"                              # 10: ^R @                 2
    "END Sum;\n"                                # 11: }                    1
    "END Squares.\n"                            # 12: } .                  2
)
SUM_B = (
    "MODULE Totals;\n"
    "PROCEDURE Total(limit: INTEGER): INTEGER;\n"
    "  (* adds up k times k\n"
    "     for every k up to the limit *)\n"
    "  VAR k, acc: INTEGER;\n"
    "BEGIN\n"
    "  acc := 0;\n"
    "  FOR k := 1 TO limit DO\n"
    "    acc := acc + k * k   (* next square *)\n"
    "  END;\n"
    "  RETURN acc\n"
    "END Total;\n"
    "END Totals.\n"
)
SUM_FILES = {"a.mod": SUM_A, "b.mod": SUM_B}
SUM_PASS1 = pass1(("a.mod", 42), ("b.mod", 42))
SUM_LEFT = ["PROCEDURE Sum(n: INTEGER): INTEGER;", "VAR i, s: INTEGER;", "BEGIN", "s := 0;",
            "FOR i := 1 TO n DO", "s := s + i * i", "END;", "RETURN s", "END Sum;", "END Squares."]
SUM_RIGHT = ["PROCEDURE Total(limit: INTEGER): INTEGER;", "(* adds up k times k",
             "for every k up to the limit *)", "VAR k, acc: INTEGER;", "BEGIN", "acc := 0;",
             "FOR k := 1 TO limit DO", "acc := acc + k * k   (* next square *)", "END;",
             "RETURN acc", "END Total;", "END Totals."]


def sum_side_by_side():
    body = "".join(row(left, right) for left, right
                   in zip(SUM_LEFT + ["", ""], SUM_RIGHT))
    return (SUM_PASS1 + heading("a.mod: line 3-12", "b.mod: line 2-13", 42) + body
            + "\n")


def diff_lines(prefix, text, first, last):
    lines = text.split("\n")[first - 1:last]
    return "".join(prefix + line + "\n" for line in lines)


# Two partners share the first twelve tokens with s.mod, the second the
# first fourteen; both matches end on tokens a run may not end on
# (IF, WHILE, identifiers), so both trim back to the ten of the block.
# (On the line of END, IF would be the name after END.)
BLOCK = "BEGIN x := y + z * w END\n"    # { @ : = @ + @ * @ }   10
PARTNERS = {
    "s.mod": BLOCK + "IF a WHILE b MOD c\n",    # i @ w @ % @
    "p.mod": BLOCK + "IF a + b\n",              # i @ + @
    "q.mod": BLOCK + "IF a WHILE b - c\n",      # i @ w @ - @
}

# Shared after an END that follows different lines: 15 tokens, the last
# a closer.
TAIL = "x := y + z * w - 1 + f(v)\n"     # @ : = @ + @ * @ - @ + @ ( @ )

# The same three calls, the middle one to another procedure.
CALLS = {
    "r.mod": "BEGIN Open(f); Read(f, x); Close(f) END\n",   # 16 tokens
    "w.mod": "BEGIN Open(f); Write(f, x); Close(f) END\n",
}

CASES = [
    Case("a renamed and re-commented copy, side by side",
         args=["a.mod", "b.mod"], files=SUM_FILES, stdout=sum_side_by_side()),
    Case("a renamed and re-commented copy, diff layout",
         args=["-d", "a.mod", "b.mod"], files=SUM_FILES,
         stdout=SUM_PASS1 + "a.mod: line 3-12\nb.mod: line 2-13\n"
         + diff_lines("<", SUM_A, 3, 12) + "---\n" + diff_lines(">", SUM_B, 2, 13) + "\n"),
    Case("a renamed and re-commented copy, headings only",
         args=["-n", "b.mod", "a.mod"], files=SUM_FILES,
         stdout=pass1(("b.mod", 42), ("a.mod", 42))
         + heading("b.mod: line 2-13", "a.mod: line 3-12", 42) + "\n"),
    Case("the copy found against old files only",
         args=["-S", "-n", "a.mod", "/", "b.mod"], files=SUM_FILES,
         stdout=pass1(("a.mod", 42), "/", ("b.mod", 42))
         + heading("a.mod: line 3-12", "b.mod: line 2-13", 42) + "\n"),

    # -f: the semicolons become tokens, and the run ends at the END of
    # the FOR loop, which closes BEGIN; the END of the procedure after it
    # has no BEGIN of its own within the run.
    Case("-f cuts the run where BEGIN and END balance",
         args=["-f", "-d", "-n", "a.mod", "b.mod"], files=SUM_FILES,
         stdout=pass1(("a.mod", 48), ("b.mod", 48))
         + "a.mod: line 3-9\nb.mod: line 2-10\n\n"),
    Case("-f ends the run at the closing parenthesis",
         args=["-f", "-r", "5", "-n", "h.mod", "k.mod"],
         files={"h.mod": "PROCEDURE P(a, b: INTEGER) ;\n",    # P @ ( @ , @ : $I ) ;
                "k.mod": "PROCEDURE Q(c, d: INTEGER)  ;\n"},
         stdout=pass1(("h.mod", 10), ("k.mod", 10))
         + heading("h.mod: line 1-1", "k.mod: line 1-1", 9) + "\n"),

    # -F: a call gets the hash of its name, so the two bodies differ.
    Case("without -F calls of other procedures look alike",
         args=["-r", "16", "-d", "-n", "r.mod", "w.mod"], files=CALLS,
         stdout=pass1(("r.mod", 16), ("w.mod", 16))
         + "r.mod: line 1-1\nw.mod: line 1-1\n\n"),
    Case("-F keeps calls of other procedures apart",
         args=["-F", "-r", "16", "-d", "-n", "r.mod", "w.mod"], files=CALLS,
         stdout=pass1(("r.mod", 16), ("w.mod", 16))),

    # Run boundaries.
    Case("a run does not begin on END",
         args=["-r", "10", "-d", "s1.mod", "s2.mod"],
         files={"s1.mod": "BEGIN q := f(1)\nEND\n" + TAIL, "s2.mod": "IF r THEN\nEND\n" + TAIL},
         stdout=pass1(("s1.mod", 24), ("s2.mod", 18))
         + "s1.mod: line 3-3\ns2.mod: line 3-3\n<" + TAIL + "---\n>" + TAIL + "\n"),
    Case("a run is cut back from identifiers and opening keywords at its end",
         args=["-r", "9", "-n", "t1.mod", "t2.mod"],
         files={"t1.mod": "BEGIN x := y + z * w END\nIF a THEN b := c\n",
                "t2.mod": "BEGIN x := y + z * w END\nIF a ELSE\n"},
         stdout=pass1(("t1.mod", 16), ("t2.mod", 13))
         + heading("t1.mod: line 1-1", "t2.mod: line 1-1", 10) + "\n"),
    Case("of two partners trimmed to the same size the earlier is reported",
         args=["-r", "10", "-n", "s.mod", "/", "p.mod", "q.mod"], files=PARTNERS,
         stdout=pass1(("s.mod", 16), "/", ("p.mod", 14), ("q.mod", 16))
         + heading("s.mod: line 1-1", "p.mod: line 1-1", 10) + "\n"),
    Case("the earlier partner is reported without hashing too",
         args=["-x", "-r", "10", "-n", "s.mod", "/", "p.mod", "q.mod"], files=PARTNERS,
         stdout=pass1(("s.mod", 16), "/", ("p.mod", 14), ("q.mod", 16))
         + ">>> Not enough memory for the hash tables, this is going to take time!\n\n"
         + heading("s.mod: line 1-1", "p.mod: line 1-1", 10) + "\n"),
    Case("with the partners swapped the other one is reported",
         args=["-r", "10", "-n", "s.mod", "/", "q.mod", "p.mod"], files=PARTNERS,
         stdout=pass1(("s.mod", 16), "/", ("q.mod", 16), ("p.mod", 14))
         + heading("s.mod: line 1-1", "q.mod: line 1-1", 10) + "\n"),
]
