"""The run search on the longest stretches of tokens where a run may
never end, or only at the very end: 59,999 identifiers, an opener and an
identifier again and again under -f; and on stretches of one token whose
windows all agree.  The search used to extend every
candidate to the end and cut it back to nothing, at every position (8,000
identifiers took 20 s, 59,999 did not end); it must give the plain report,
and find the one run that ends only at the last token.

BEGIN comes first in the Modula-2 files: identifiers before the first
keyword give no token there.
"""

from report_text import heading
from tokalike_case import Case

PROGRAMS = ["tokalike-m2", "tokalike-pascal", "tokalike-lisp"]


def lines_of(unit, count, per_line=10):
    full, rest = divmod(count, per_line)
    text = ((unit + " ") * per_line + "\n") * full
    return text + ((unit + " ") * rest + "\n" if rest else "")


IDENTIFIERS_M2 = "BEGIN\n" + lines_of("x", 59998)
IDENTIFIERS = lines_of("x", 59999)
OPENERS = lines_of("(x", 29999)
# A run from the eleventh identifier of d.mod may end only on its END,
# which e.mod, ten identifiers shorter, matches.
ENDS_LATE_D = "BEGIN\n" + lines_of("x", 20000) + "END\n"
ENDS_LATE_E = "BEGIN\n" + lines_of("x", 19990) + "END\n"


def words_in_lines(words, per_line=10):
    return "".join(" ".join(words[k:k + per_line]) + "\n"
                   for k in range(0, len(words), per_line))


# Long stretches of one closer and one opener with names between, as a
# fuzzer found them (at 58,907 tokens they took 3 s): every window of a
# stretch has a chain of equal windows that agree for hundreds of tokens,
# and only the one whose stretch ends where the scanned one does can give
# the run.
STRETCHES_A = words_in_lines([")"] * 300 + ["("] * 200 + ["x", "x", "(", ")", "x", ")"]
                             + [")"] * 301)
STRETCHES_B = words_in_lines(["(", "x"] + [")"] * 300 + ["("] * 200 + ["x", "x", "(", "x"]
                             + [")"] * 290)


def alone(name, count):
    return f"File {name}: {count} tokens\nTotal: {count} tokens\n\n"


CASES = [
    Case("59,999 identifiers, where no run may end: no run", ["a.mod"],
         files={"a.mod": IDENTIFIERS_M2}, stdout=alone("a.mod", 59999),
         programs=["tokalike-m2"]),
    Case("59,999 identifiers under -f, never balanced: no run", ["-f", "a.mod"],
         files={"a.mod": IDENTIFIERS_M2}, stdout=alone("a.mod", 59999),
         programs=["tokalike-m2"]),
    Case("59,999 Pascal identifiers: no run", ["a.pas"],
         files={"a.pas": IDENTIFIERS}, stdout=alone("a.pas", 59999),
         programs=["tokalike-pascal"]),
    Case("59,999 Pascal identifiers under -f: no run", ["-f", "a.pas"],
         files={"a.pas": IDENTIFIERS}, stdout=alone("a.pas", 59999),
         programs=["tokalike-pascal"]),
    Case("29,999 openers with an identifier each under -f: no run", ["-f", "a.lisp"],
         files={"a.lisp": OPENERS}, stdout=alone("a.lisp", 59998),
         programs=["tokalike-lisp"]),
    Case("a run that may end only on its last token is found whole", ["-n", "d.mod", "e.mod"],
         files={"d.mod": ENDS_LATE_D, "e.mod": ENDS_LATE_E},
         stdout="File d.mod: 20002 tokens\nFile e.mod: 19992 tokens\nTotal: 39994 tokens\n\n"
                + heading("d.mod: line 3-2002", "e.mod: line 2-2001", 19991) + "\n",
         programs=["tokalike-m2"]),
    Case("stretches of one closer and one opener in two halves: the runs whose stretches end together",
         ["-n", "a.pas", "b.pas"], files={"a.pas": STRETCHES_A, "b.pas": STRETCHES_B},
         stdout="File a.pas: 807 tokens\nFile b.pas: 796 tokens\nTotal: 1603 tokens\n\n"
                + heading("a.pas: line 51-81", "b.pas: line 1-31", 301) + "\n"
                + heading("b.pas: line 1-30", "b.pas: line 51-80", 292) + "\n",
         programs=["tokalike-pascal"]),
    # The match of "x x ) )" begins inside the stretch of six names: the
    # candidates before the one whose stretch is as long as that of the
    # scanned position are passed over, that one not.
    Case("a match that begins inside a longer stretch of one token", ["-r", "2", "t.pas"],
         files={"t.pas": "x x ) ) x x x x x x ) ) x x x x x\n"},
         stdout="File t.pas: 17 tokens\nTotal: 17 tokens\n\n"
                + heading("t.pas: line 1-1", "t.pas: line 1-1", 4)
                + "x x ) ) x x x x x x ) ) x x x x x      |x x ) ) x x x x x x ) ) x x x x x\n\n",
         programs=["tokalike-pascal"]),
]
