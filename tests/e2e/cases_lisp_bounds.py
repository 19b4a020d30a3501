"""Where a tokalike-lisp run may end and begin: one case per token of its
boundary sets, beside tokens that bound a run freely.

Two one-line files share a stretch that ends (or begins) on the token
under test and differ right after (or before) it (a quote against a
string); the run size in the heading shows whether the token was cut
off.  A run never ends on "(" or "[" and never begins on ")" or "]".
"""

from tokalike_case import Case

PROGRAMS = ["tokalike-lisp"]

MAY_NOT_END = ["(", "["]
MAY_END = [")", "]", "x", "7", "'"]
MAY_NOT_START = [")", "]"]
MAY_START = ["(", "[", "x", "'"]


def report(tokens_a, tokens_b, size):
    out = (f"File a.lisp: {tokens_a} tokens\nFile b.lisp: {tokens_b} tokens\n"
           f"Total: {tokens_a + tokens_b} tokens\n\n")
    heading = "a.lisp: line 1-1".ljust(39) + "|b.lisp: line 1-1"
    return out + heading.ljust(76 - len(str(size))) + f"[{size}]\n\n"


def ending(word, cut):
    # (a b) WORD, then 'x (two tokens) or "s" (one): 5 tokens shared.
    line = "(a b) " + word
    return Case(f"a run {'may not' if cut else 'may'} end on {word}",
                args=["-n", "-r", "3", "a.lisp", "b.lisp"],
                files={"a.lisp": line + " 'x\n", "b.lisp": line + ' "s"\n'},
                stdout=report(7, 6, 4 if cut else 5))


def starting(word, cut):
    # 'x or "s", then WORD (a b): 5 tokens shared.
    line = word + " (a b)\n"
    return Case(f"a run {'may not' if cut else 'may'} begin on {word}",
                args=["-n", "-r", "3", "a.lisp", "b.lisp"],
                files={"a.lisp": "'x " + line, "b.lisp": '"s" ' + line},
                stdout=report(7, 6, 4 if cut else 5))


CASES = ([ending(word, True) for word in MAY_NOT_END]
         + [ending(word, False) for word in MAY_END]
         + [starting(word, True) for word in MAY_NOT_START]
         + [starting(word, False) for word in MAY_START])
