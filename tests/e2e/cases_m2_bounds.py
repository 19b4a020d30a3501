"""Where a tokalike-m2 run may end and begin: one case per token of its
boundary sets, beside tokens that bound a run freely.

Two one-line modules share a stretch that ends (or begins) on the token
under test and differ right after (or before) it; the run size in the
heading shows whether the token was cut off.  A run never ends on an
identifier or number, BEGIN, "(", "[" or a keyword that opens a
construct or a declaration, and never begins on END, ")", "]" or (under
-f, where it is a token) ";".  Words that give no token (THEN, OF) cannot
be tested this way.
"""

from bounds_table import Side, boundary_cases, starting

PROGRAMS = ["tokalike-m2"]

MAY_NOT_END = ["x", "7", "BEGIN", "(", "[", "ARRAY", "CASE", "CONST", "EXIT", "FOR", "IF",
               "LOOP", "POINTER", "PROCEDURE", "RECORD", "REPEAT", "RETURN", "SET", "TYPE",
               "VAR", "WHILE", "WITH"]
MAY_END = ["END", ")", "]", "ELSE", "DO", "+"]
MAY_NOT_START = ["END", ")", "]"]
MAY_START = ["BEGIN", "(", "[", "x", "EXIT", "ELSE", "+"]

# BEGIN a := (b) WORD, then + or -: 9 tokens (":=" is two), 8 shared;
# ELSE or DO, then WORD := (b): 7 tokens, 6 shared (a name right after END
# gives no token, so none follows it here).
END_SIDE = Side("BEGIN a := (b) {}", (" +", " -"), (9, 9), 8)
START_SIDE = Side("{} := (b)", ("ELSE ", "DO "), (7, 7), 6)

CASES = (boundary_cases("mod", END_SIDE, START_SIDE, MAY_NOT_END, MAY_END, MAY_NOT_START, MAY_START)
         + [starting("mod", START_SIDE, ";", True, ["-f"])])
