"""Where a tokalike-go run may end and begin: one case per token of its
boundary sets, beside tokens that bound a run freely.  A run never ends
on a name or number, an opening bracket or a keyword that opens a
declaration, a type or a statement, and never begins on a closing
bracket or (under -f, where it is a token) ";"."""

from bounds_table import Side, boundary_cases, starting

PROGRAMS = ["tokalike-go"]

MAY_NOT_END = ["x", "7", "(", "[", "{", "func", "type", "var", "const", "struct",
               "interface", "map", "chan", "import", "package", "if", "else", "for",
               "range", "switch", "select", "case", "default", "go", "defer", "return",
               "goto"]
MAY_END = [")", "]", "}", "break", "continue", "fallthrough", "nil", "true", "'a'",
           '"s"', "`r`", "+", "*"]
MAY_NOT_START = [")", "]", "}"]
MAY_START = ["(", "[", "{", "x", "if", "return", "func", "+"]

# x = (y) WORD, then + or -: 7 tokens, 6 shared; + or -, then WORD = (y):
# 6 tokens, 5 shared.
END_SIDE = Side("x = (y) {}", (" +", " -"), (7, 7), 6)
START_SIDE = Side("{} = (y)", ("+ ", "- "), (6, 6), 5)

CASES = (boundary_cases("go", END_SIDE, START_SIDE, MAY_NOT_END, MAY_END, MAY_NOT_START,
                        MAY_START)
         + [starting("go", START_SIDE, ";", True, ["-f"]),
            starting("go", START_SIDE, ",", False, ["-f"])])
