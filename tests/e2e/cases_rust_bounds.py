"""Where a tokalike-rust run may end and begin: one case per token of its
boundary sets, beside tokens that bound a run freely.  A run never ends
on a name or number, an opening bracket, an attribute, a lifetime, a
modifier or a keyword that opens an item, a type or a statement, and
never begins on a closing bracket or (under -f, where it is a token)
";".  "use" is left out: followed by a blank it opens a use declaration,
which gives no token."""

from bounds_table import Side, boundary_cases, starting

PROGRAMS = ["tokalike-rust"]

MAY_NOT_END = ["x", "7", "(", "[", "{", "#[a]", "#![a]", "'a", "fn", "struct", "enum",
               "trait", "impl", "type", "mod", "const", "static", "pub", "extern", "unsafe",
               "async", "dyn", "where", "let", "mut", "ref", "move", "if", "else", "for",
               "in", "while", "loop", "match", "return", "as"]
MAY_END = [")", "]", "}", "break", "continue", "self", "Self", "true", "'c'", '"s"',
           'r#"s"#', "+", "*"]
MAY_NOT_START = [")", "]", "}"]
MAY_START = ["(", "[", "{", "x", "if", "return", "fn", "#[a]", "'a", "+"]

# x = (y) WORD, then + or -: 7 tokens, 6 shared; + or -, then WORD = (y):
# 6 tokens, 5 shared.
END_SIDE = Side("x = (y) {}", (" +", " -"), (7, 7), 6)
START_SIDE = Side("{} = (y)", ("+ ", "- "), (6, 6), 5)

CASES = (boundary_cases("rs", END_SIDE, START_SIDE, MAY_NOT_END, MAY_END, MAY_NOT_START,
                        MAY_START)
         + [starting("rs", START_SIDE, ";", True, ["-f"]),
            starting("rs", START_SIDE, ",", False, ["-f"])])
