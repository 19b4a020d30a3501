"""Where a tokalike-java run may end and begin: one case per token of its
boundary sets, beside tokens that bound a run freely.  A run never ends
on a name or number, an opening bracket, an annotation, a modifier or a
keyword that opens a declaration or a statement, and never begins on a
closing bracket or (under -f, where it is a token) ";".  Contextual words
(record, sealed, permits, yield) are names in this one-line fixture."""

from bounds_table import Side, boundary_cases, starting

PROGRAMS = ["tokalike-java"]

MAY_NOT_END = ["x", "7", "(", "[", "{", "@Override", "@interface",
               "class", "interface", "enum", "extends", "implements", "throws",
               "public", "protected", "private", "static", "final", "abstract", "native",
               "synchronized", "transient", "volatile", "strictfp", "import", "package",
               "if", "else", "for", "while", "do", "switch", "case", "default", "try",
               "catch", "finally", "new", "return", "throw", "assert", "instanceof"]
MAY_END = [")", "]", "}", "break", "continue", "this", "+", "*"]
MAY_NOT_START = [")", "]", "}"]
MAY_START = ["(", "[", "{", "x", "if", "return", "this", "+"]

# x = (y) WORD, then + or -: 7 tokens, 6 shared; + or -, then WORD = (y):
# 6 tokens, 5 shared.
END_SIDE = Side("x = (y) {}", (" +", " -"), (7, 7), 6)
START_SIDE = Side("{} = (y)", ("+ ", "- "), (6, 6), 5)

CASES = (boundary_cases("java", END_SIDE, START_SIDE, MAY_NOT_END, MAY_END, MAY_NOT_START,
                        MAY_START)
         + [starting("java", START_SIDE, ";", True, ["-f"]),
            starting("java", START_SIDE, ",", False, ["-f"])])
