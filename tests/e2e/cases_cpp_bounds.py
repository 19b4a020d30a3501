"""Where a tokalike-cpp run may end and begin: one case per token of its
boundary sets, beside tokens that bound a run freely.  A run never ends
on a name or number, an opening bracket, or a keyword or directive that
opens a statement or a declaration, and never begins on a closing
bracket or (under -f, where it is a token) ";"."""

from bounds_table import Side, boundary_cases, starting

PROGRAMS = ["tokalike-cpp"]

MAY_NOT_END = ["x", "7", "(", "[", "{",
               "if", "else", "for", "while", "do", "switch", "case", "default", "return",
               "goto", "try", "catch", "throw",
               "struct", "union", "enum", "class", "namespace", "template", "typedef", "using",
               "typename", "static", "extern", "inline", "const", "constexpr", "virtual",
               "auto", "void", "char", "short", "int", "long", "float", "double", "signed",
               "unsigned", "bool", "public", "private", "protected", "operator",
               "#define", "#undef", "#if", "#ifdef", "#ifndef", "#elif", "#elifdef",
               "#elifndef", "#else", "#line", "#error", "#warning", "#pragma", "#embed",
               "#assert"]
MAY_END = [")", "]", "}", "break", "continue", "this", "#endif", "+", "*"]
MAY_NOT_START = [")", "]", "}"]
MAY_START = ["(", "[", "{", "x", "if", "return", "this", "+"]

# x = (y) WORD, then + or -: 7 tokens, 6 shared; + or -, then WORD = (y):
# 6 tokens, 5 shared.
END_SIDE = Side("x = (y) {}", (" +", " -"), (7, 7), 6)
START_SIDE = Side("{} = (y)", ("+ ", "- "), (6, 6), 5)

CASES = (boundary_cases("cpp", END_SIDE, START_SIDE, MAY_NOT_END, MAY_END, MAY_NOT_START, MAY_START)
         + [starting("cpp", START_SIDE, ";", True, ["-f"]),
            starting("cpp", START_SIDE, ",", False, ["-f"])])
