"""Where a tokalike-kotlin run may end and begin: one case per token of
its boundary sets, beside tokens that bound a run freely.  A run never
ends on a name or number, an opening bracket, an annotation, a modifier
or a keyword that opens a declaration or an expression that goes on, and
never begins on a closing bracket or (under -f, where it is a token) ";".
A modifier is one here before "fun"; on its own it would be a name."""

from bounds_table import Side, boundary_cases, ending, starting

PROGRAMS = ["tokalike-kotlin"]

MODIFIERS = ["abstract", "actual", "annotation", "companion", "const", "crossinline", "data",
             "enum", "expect", "external", "final", "infix", "inline", "inner", "internal",
             "lateinit", "noinline", "open", "operator", "out", "override", "private",
             "protected", "public", "reified", "sealed", "suspend", "tailrec", "value",
             "vararg"]
MAY_NOT_END = (["x", "7", "(", "[", "{", "@Test", "class", "interface", "object", "fun",
                "val", "var", "typealias", "if", "else", "for", "while", "do", "when", "try",
                "return", "throw", "in", "is", "as"])
MAY_END = [")", "]", "}", "break", "continue", "this", "null", "+", "*"]
MAY_NOT_START = [")", "]", "}"]
MAY_START = ["(", "[", "{", "x", "if", "return", "this", "+"]

# x = (y) WORD, then + or -: 7 tokens, 6 shared; + or -, then WORD = (y):
# 6 tokens, 5 shared.
END_SIDE = Side("x = (y) {}", (" +", " -"), (7, 7), 6)
START_SIDE = Side("{} = (y)", ("+ ", "- "), (6, 6), 5)
# x = (y) MODIFIER fun, then + or -: 8 tokens, 7 shared; "fun" may not
# end a run, so 6 where the modifier may, 5 where it may not.
MODIFIER_SIDE = Side("x = (y) {} fun", (" +", " -"), (8, 8), 6)

CASES = (boundary_cases("kt", END_SIDE, START_SIDE, MAY_NOT_END, MAY_END, MAY_NOT_START,
                        MAY_START)
         + [ending("kt", MODIFIER_SIDE, word, True) for word in MODIFIERS]
         + [starting("kt", START_SIDE, ";", True, ["-f"]),
            starting("kt", START_SIDE, ",", False, ["-f"])])
