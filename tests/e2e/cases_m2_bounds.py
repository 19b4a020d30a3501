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

from tokalike_case import Case

PROGRAMS = ["tokalike-m2"]

MAY_NOT_END = ["x", "7", "BEGIN", "(", "[", "ARRAY", "CASE", "CONST", "EXIT", "FOR", "IF",
               "LOOP", "POINTER", "PROCEDURE", "RECORD", "REPEAT", "RETURN", "SET", "TYPE",
               "VAR", "WHILE", "WITH"]
MAY_END = ["END", ")", "]", "ELSE", "DO", "+"]
MAY_NOT_START = ["END", ")", "]"]
MAY_START = ["BEGIN", "(", "[", "x", "EXIT", "ELSE", "+"]


def report(tokens, size):
    """Pass 1 of a.mod and b.mod of `tokens` tokens each and the heading
    of their run (-n, default width)."""
    out = (f"File a.mod: {tokens} tokens\nFile b.mod: {tokens} tokens\n"
           f"Total: {2 * tokens} tokens\n\n")
    heading = "a.mod: line 1-1".ljust(39) + "|b.mod: line 1-1"
    return out + heading.ljust(76 - len(str(size))) + f"[{size}]\n\n"


def ending(word, cut):
    # BEGIN a := (b) WORD, then + or -: 9 tokens (":=" is two), 8 shared.
    line = "BEGIN a := (b) " + word
    return Case(f"a run {'may not' if cut else 'may'} end on {word}",
                args=["-n", "-r", "3", "a.mod", "b.mod"],
                files={"a.mod": line + " +\n", "b.mod": line + " -\n"},
                stdout=report(9, 7 if cut else 8))


def starting(word, cut, options=()):
    # ELSE or DO, then WORD := (b): 7 tokens, 6 shared (a name right
    # after END gives no token, so none follows it here).
    line = word + " := (b)\n"
    return Case(f"a run {'may not' if cut else 'may'} begin on {word}"
                + (" with " + " ".join(options) if options else ""),
                args=list(options) + ["-n", "-r", "3", "a.mod", "b.mod"],
                files={"a.mod": "ELSE " + line, "b.mod": "DO " + line},
                stdout=report(7, 5 if cut else 6))


CASES = ([ending(word, True) for word in MAY_NOT_END]
         + [ending(word, False) for word in MAY_END]
         + [starting(word, True) for word in MAY_NOT_START]
         + [starting(word, False) for word in MAY_START]
         + [starting(";", True, ["-f"])])
