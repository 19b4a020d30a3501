"""Where a tokalike-cpp run may end and begin: one case per token of its
boundary sets, beside tokens that bound a run freely.  A run never ends
on a name or number, an opening bracket, or a keyword or directive that
opens a statement or a declaration, and never begins on a closing
bracket or (under -f, where it is a token) ";"."""

from bounds_table import Side, boundary_cases, starting
from report_text import heading, pass1
from tokalike_case import Case

PROGRAMS = ["tokalike-cpp"]

MAY_NOT_END = ["x", "7", "(", "[", "{",
               "if", "else", "for", "while", "do", "switch", "case", "default", "return",
               "goto", "try", "catch", "throw",
               "struct", "union", "enum", "class", "namespace", "template", "typedef", "using",
               "typename", "static", "extern", "inline", "const", "constexpr", "virtual",
               "auto", "void", "char", "short", "int", "long", "float", "double", "signed",
               "unsigned", "bool", "public", "private", "protected", "operator"]
MAY_END = [")", "]", "}", "break", "continue", "this", "+", "*"]
# A directive stands at the start of its line: x = (y), then the
# directive and + or - on the next line, 7 tokens, 6 shared.
DIRECTIVES_MAY_NOT_END = ["#define", "#undef", "#if", "#ifdef", "#ifndef", "#elif",
                          "#elifdef", "#elifndef", "#else", "#line", "#error", "#warning",
                          "#pragma", "#embed", "#assert", "# 1", "%:define"]
DIRECTIVES_MAY_END = ["#endif", "%:endif"]


def directive_ending(word, cut):
    """A run cut off before the directive ends on line 1, one that keeps
    it on line 2."""
    last = 1 if cut else 2
    size = 5 if cut else 6
    # A linemarker's number is the token after its directive token.
    files = {name: "x = (y)\n" + word + differ + "\n"
             for name, differ in (("a.cpp", " +"), ("b.cpp", " -"))}
    tokens = 8 if word == "# 1" else 7
    return Case(f"a run {'may not' if cut else 'may'} end on {word}",
                args=["-n", "-r", "3", "a.cpp", "b.cpp"], files=files,
                stdout=pass1(("a.cpp", tokens), ("b.cpp", tokens))
                + heading(f"a.cpp: line 1-{last}", f"b.cpp: line 1-{last}", size) + "\n")

MAY_NOT_START = [")", "]", "}"]
MAY_START = ["(", "[", "{", "x", "if", "return", "this", "+"]

# x = (y) WORD, then + or -: 7 tokens, 6 shared; + or -, then WORD = (y):
# 6 tokens, 5 shared.
END_SIDE = Side("x = (y) {}", (" +", " -"), (7, 7), 6)
START_SIDE = Side("{} = (y)", ("+ ", "- "), (6, 6), 5)

CASES = (boundary_cases("cpp", END_SIDE, START_SIDE, MAY_NOT_END, MAY_END, MAY_NOT_START, MAY_START)
         + [starting("cpp", START_SIDE, ";", True, ["-f"]),
            starting("cpp", START_SIDE, ",", False, ["-f"])]
         + [directive_ending(word, True) for word in DIRECTIVES_MAY_NOT_END]
         + [directive_ending(word, False) for word in DIRECTIVES_MAY_END])
