"""Where a tokalike-js run may end and begin: one case per token of its
boundary sets, beside tokens that bound a run freely.  A run never ends
on a name or number, an opening bracket, a decorator's "@", a modifier or
a keyword that opens a declaration, a statement or an operand or an arrow "=>", and never
begins on a closing bracket or (under -f, where it is a token) ";"."""

from bounds_table import Side, boundary_cases, starting

PROGRAMS = ["tokalike-js"]

MAY_NOT_END = ["x", "7", "(", "[", "{", "@",
               "class", "function", "interface", "enum", "type", "namespace", "extends",
               "implements", "const", "let", "var", "export", "default", "async", "static",
               "public", "private", "protected", "abstract", "readonly", "declare", "override",
               "if", "else", "for", "while", "do", "switch", "case", "try", "catch", "finally",
               "new", "return", "throw", "yield", "await", "typeof", "instanceof", "in", "of",
               "delete", "as", "keyof", "=>"]
MAY_END = [")", "]", "}", "break", "continue", "this", "null", "'s'", "+", "*", "...", "===", "++"]
MAY_NOT_START = [")", "]", "}"]
MAY_START = ["(", "[", "{", "x", "if", "return", "this", "+", "..."]

# x = (y) WORD, then + or -: 7 tokens, 6 shared; + or -, then WORD = (y):
# 6 tokens, 5 shared.
END_SIDE = Side("x = (y) {}", (" +", " -"), (7, 7), 6)
START_SIDE = Side("{} = (y)", ("+ ", "- "), (6, 6), 5)

CASES = (boundary_cases("js", END_SIDE, START_SIDE, MAY_NOT_END, MAY_END, MAY_NOT_START,
                        MAY_START)
         + [starting("js", START_SIDE, ";", True, ["-f"]),
            starting("js", START_SIDE, ",", False, ["-f"])])
