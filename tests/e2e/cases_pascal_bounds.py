"""Where a tokalike-pascal run may end and begin: one case per token.

Two one-line files share a stretch that ends (or begins) on the token
under test and differ right after (or before) it.  A run never ends on
an identifier, a number, "begin", "(", "[" or a keyword that opens
something, and never begins on ")", "end" or, under -f, ";"; the run
size in the heading shows whether the token was cut off.
"""

from tokalike_case import Case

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


def report(tokens, size):
    """Pass 1 of a.pas and b.pas of `tokens` tokens each and the heading
    of their run (-n, default width)."""
    out = (f"File a.pas: {tokens} tokens\nFile b.pas: {tokens} tokens\n"
           f"Total: {2 * tokens} tokens\n\n")
    heading = "a.pas: line 1-1".ljust(39) + "|b.pas: line 1-1"
    return out + heading.ljust(76 - len(str(size))) + f"[{size}]\n\n"


def ending(word, cut):
    # begin a := (b) WORD, then + or -: 9 tokens, 8 shared.
    line = "begin a := (b) " + word
    return Case(f"a run {'may not' if cut else 'may'} end on {word}",
                args=["-n", "-r", "3", "a.pas", "b.pas"],
                files={"a.pas": line + " +\n", "b.pas": line + " -\n"},
                stdout=report(9, 7 if cut else 8))


def starting(word, cut, options=()):
    # + or -, then WORD a := (b): 8 tokens, 7 shared.
    line = word + " a := (b)\n"
    return Case(f"a run {'may not' if cut else 'may'} begin on {word}"
                + (" with " + " ".join(options) if options else ""),
                args=list(options) + ["-n", "-r", "3", "a.pas", "b.pas"],
                files={"a.pas": "+ " + line, "b.pas": "- " + line},
                stdout=report(8, 6 if cut else 7))


CASES = ([ending(word, True) for word in MAY_NOT_END]
         + [ending(word, False) for word in MAY_END]
         + [starting(word, True) for word in MAY_NOT_START]
         + [starting(word, False) for word in MAY_START]
         + [starting(";", True, ["-f"]), starting(",", False, ["-f"])])
