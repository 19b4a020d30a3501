"""Where a tokalike-lisp run may end and begin: one case per token of its
boundary sets, beside tokens that bound a run freely.

Two one-line files share a stretch that ends (or begins) on the token
under test and differ right after (or before) it (a quote against a
string); the run size in the heading shows whether the token was cut
off.  A run never ends on "(" or "[" and never begins on ")" or "]".
"""

from bounds_table import Side, boundary_cases

PROGRAMS = ["tokalike-lisp"]

MAY_NOT_END = ["(", "["]
MAY_END = [")", "]", "x", "7", "'"]
MAY_NOT_START = [")", "]"]
MAY_START = ["(", "[", "x", "'"]

# (a b) WORD, then 'x (two tokens) or "s" (one): 5 tokens shared; 'x or
# "s", then WORD (a b): 5 tokens shared.
END_SIDE = Side("(a b) {}", (" 'x", ' "s"'), (7, 6), 5)
START_SIDE = Side("{} (a b)", ("'x ", '"s" '), (7, 6), 5)

CASES = boundary_cases("lisp", END_SIDE, START_SIDE, MAY_NOT_END, MAY_END, MAY_NOT_START, MAY_START)
