"""Where a tokalike-pascal run may end and begin: one case per token.

Two one-line files share a stretch that ends (or begins) on the token
under test and differ right after (or before) it.  A run never ends on
an identifier, a number, "begin", "(", "[" or a keyword that opens
something, and never begins on ")", "end" or, under -f, ";"; the run
size in the heading shows whether the token was cut off.
"""

from bounds_table import Side, boundary_cases, starting

PROGRAMS = ["tokalike-pascal"]

# Source text of one token each (keywords whose token is none cannot be
# tested this way).
MAY_NOT_END = ["x", "7", "begin", "(", "[", "array", "case", "const",
               "div", "extern", "file", "for", "goto", "if", "label",
               "packed", "function", "procedure", "record", "repeat",
               "set", "type", "var", "while", "with", "BEGIN", "Record"]
MAY_END = ["and", "do", "downto", "else", "end", "in", "mod", "nil", "not",
           "or", "to", "until", ")", "]", ":", "'s'", "#define"]
MAY_NOT_START = [")", "end", "End"]
MAY_START = ["]", "(", "begin", "x", "'s'", "var", "+"]

# begin a := (b) WORD, then + or -: 9 tokens, 8 shared; + or -, then
# WORD a := (b): 8 tokens, 7 shared.
END_SIDE = Side("begin a := (b) {}", (" +", " -"), (9, 9), 8)
START_SIDE = Side("{} a := (b)", ("+ ", "- "), (8, 8), 7)

CASES = (boundary_cases("pas", END_SIDE, START_SIDE, MAY_NOT_END, MAY_END, MAY_NOT_START, MAY_START)
         + [starting("pas", START_SIDE, ";", True, ["-f"]),
            starting("pas", START_SIDE, ",", False, ["-f"])])
