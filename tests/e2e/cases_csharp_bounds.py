"""Where a tokalike-csharp run may end and begin: one case per token of
its boundary sets, beside tokens that bound a run freely.  A run never
ends on a name or number, an opening bracket, a modifier, a keyword that
opens a declaration or a statement or a directive that opens a section,
and never begins on a closing bracket or (under -f, where it is a token)
";"."""

from bounds_table import Side, boundary_cases, starting

PROGRAMS = ["tokalike-csharp"]

MAY_NOT_END = ["x", "7", "(", "[", "{",
               "class", "interface", "struct", "enum", "delegate", "event", "namespace",
               "operator", "implicit", "explicit", "public", "protected", "private",
               "internal", "static", "readonly", "const", "sealed", "abstract", "virtual",
               "override", "extern", "unsafe", "volatile", "fixed", "params", "ref", "out",
               "in", "if", "else", "for", "foreach", "while", "do", "switch", "case",
               "default", "try", "catch", "finally", "new", "return", "throw", "using",
               "lock", "goto", "is", "as", "checked", "unchecked", "#if", "#elif", "#else",
               "#define", "#undef", "#pragma", "#nullable", "#line"]
MAY_END = [")", "]", "}", "break", "continue", "this", "base", "+", "*", "int", "#endif"]
MAY_NOT_START = [")", "]", "}"]
MAY_START = ["(", "[", "{", "x", "if", "return", "this", "+"]

# x = (y) WORD, then + or -: 7 tokens, 6 shared; + or -, then WORD = (y):
# 6 tokens, 5 shared.
END_SIDE = Side("x = (y) {}", (" +", " -"), (7, 7), 6)
START_SIDE = Side("{} = (y)", ("+ ", "- "), (6, 6), 5)

CASES = (boundary_cases("cs", END_SIDE, START_SIDE, MAY_NOT_END, MAY_END, MAY_NOT_START,
                        MAY_START)
         + [starting("cs", START_SIDE, ";", True, ["-f"]),
            starting("cs", START_SIDE, ",", False, ["-f"])])
