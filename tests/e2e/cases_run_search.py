"""The run search on the longest stretches of tokens where a run may
never end, or only at the very end: 59,999 identifiers, an opener and an
identifier again and again under -f.  The search used to extend every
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
]
