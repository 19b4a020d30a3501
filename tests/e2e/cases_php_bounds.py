"""Where a tokalike-php run may end and begin: one case per token of its
boundary sets, beside tokens that bound a run freely.  A run never ends
on a name, a variable or a number, an opening bracket, an attribute, a
modifier or a keyword that opens a declaration or a statement, and never
begins on a closing bracket or (under -f, where it is a token) ";".
Each fixture's line follows an opening tag."""

from bounds_table import Side, boundary_cases, starting

PROGRAMS = ["tokalike-php"]

MAY_NOT_END = ["x", "$x", "7", "(", "[", "{", "#[A]",
               "class", "interface", "trait", "enum", "function", "fn", "extends",
               "implements", "const", "public", "protected", "private", "static", "final",
               "abstract", "readonly", "var", "use", "namespace", "global",
               "if", "elseif", "else", "for", "foreach", "while", "do", "switch", "match",
               "case", "default", "try", "catch", "finally", "new", "return", "throw",
               "echo", "print", "yield", "instanceof", "as", "include", "include_once",
               "require", "require_once", "declare", "clone", "goto", "IF", "Function"]
MAY_END = [")", "]", "}", "break", "continue", "null", "self", "+", "*", "endif"]
MAY_NOT_START = [")", "]", "}"]
MAY_START = ["(", "[", "{", "$x", "if", "return", "self", "+"]

# x = (y) WORD, then + or -: 7 tokens, 6 shared; + or -, then WORD = (y):
# 6 tokens, 5 shared.
END_SIDE = Side("<?php x = (y) {}", (" +", " -"), (7, 7), 6)
START_SIDE = Side("{} = (y)", ("<?php + ", "<?php - "), (6, 6), 5)

CASES = (boundary_cases("php", END_SIDE, START_SIDE, MAY_NOT_END, MAY_END, MAY_NOT_START,
                        MAY_START)
         + [starting("php", START_SIDE, ";", True, ["-f"]),
            starting("php", START_SIDE, ",", False, ["-f"])])
