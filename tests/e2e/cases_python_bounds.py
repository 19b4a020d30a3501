"""Where a tokalike-python run may end and begin: one case per token.

Two files share a stretch that ends (or begins) on the token under test
and differ right after (or before) it.  A run never ends on a name, a
number, an opening bracket, an INDENT, a DEDENT, a decorator's "@" or a
keyword that opens something, and never begins on a closing bracket, a
DEDENT or, under -f, a statement end; the run size in the heading shows
whether the token was cut off.
"""

from tokalike_case import Case

PROGRAMS = ["tokalike-python"]

# Source text of one token each.
MAY_NOT_END = ["x", "7", "(", "[", "{", "@", "async", "class", "def", "elif", "else",
               "except", "finally", "for", "if", "lambda", "try", "while", "with"]
MAY_END = ["and", "as", "assert", "await", "break", "continue", "del", "from", "global",
           "import", "in", "is", "nonlocal", "not", "or", "pass", "raise", "return",
           "yield", "None", "True", "False", ")", "]", "}", ":", "'s'", "."]
MAY_NOT_START = [")", "]", "}"]
MAY_START = ["(", "x", "'s'", "def", "+", "@"]


def report(tokens, size, lines=("1-1", "1-1")):
    """Pass 1 of a.py and b.py of `tokens` tokens (one count, or one per
    file) and the heading of their run (-n, default width)."""
    a, b = tokens if isinstance(tokens, tuple) else (tokens, tokens)
    out = f"File a.py: {a} tokens\nFile b.py: {b} tokens\nTotal: {a + b} tokens\n\n"
    heading = f"a.py: line {lines[0]}".ljust(39) + f"|b.py: line {lines[1]}"
    return out + heading.ljust(76 - len(str(size))) + f"[{size}]\n\n"


def ending(word, cut):
    # a = (b) WORD, then + or -: 7 tokens, 6 shared.
    line = "a = (b) " + word
    return Case(f"a run {'may not' if cut else 'may'} end on {word}",
                args=["-n", "-r", "3", "a.py", "b.py"],
                files={"a.py": line + " +\n", "b.py": line + " -\n"},
                stdout=report(7, 5 if cut else 6))


def starting(word, cut):
    # + or -, then WORD a = (b): 7 tokens, 6 shared.
    line = word + " a = (b)\n"
    return Case(f"a run {'may not' if cut else 'may'} begin on {word}",
                args=["-n", "-r", "3", "a.py", "b.py"],
                files={"a.py": "+ " + line, "b.py": "- " + line},
                stdout=report(7, 5 if cut else 6))


def blocks(name, a, b, args, tokens, size, lines):
    return Case(name, args=args + ["-n", "-r", "4", "a.py", "b.py"],
                files={"a.py": a, "b.py": b}, stdout=report(tokens, size, lines))


CASES = ([ending(word, True) for word in MAY_NOT_END]
         + [ending(word, False) for word in MAY_END]
         + [starting(word, True) for word in MAY_NOT_START]
         + [starting(word, False) for word in MAY_START]
         + [
             # a = (b), if c:, INDENT shared, then x or "(": INDENT cut.
             blocks("a run may not end on an INDENT", "a = (b)\nif c:\n    x\n",
                    "a = (b)\nif c:\n    (x)\n", [], (10, 12), 8, ("1-2", "1-2")),
             # if c:, INDENT, d(), DEDENT shared, then e or "(": DEDENT cut.
             blocks("a run may not end on a DEDENT", "if c:\n    d()\ne\n",
                    "if c:\n    d()\n(e)\n", [], (9, 11), 7, ("1-2", "1-2")),
             # DEDENT e = (f) shared after a name or a ")": DEDENT cut.
             blocks("a run may not begin on a DEDENT", "if c:\n    d\ne = (f)\n",
                    "if c:\n    (d)\ne = (f)\n", [], (11, 13), 5, ("3-3", "3-3")),
             # Under -f: ; a = (b) ; shared: the first ";" cut, and the run
             # ends where its brackets balance, before the last.
             blocks("-f: a run may not begin on a statement end", "+ ; a = (b)\n",
                    "- ; a = (b)\n", ["-f"], 8, 5, ("1-1", "1-1")),
             blocks("-f: a run may begin on a comma", "+ , a = (b)\n", "- , a = (b)\n",
                    ["-f"], 8, 6, ("1-1", "1-1")),
             # Under -f a stretch through a whole block balances on its
             # DEDENT, which ends the block's last line.
             blocks("-f: a block balances on its DEDENT",
                    "x = 1\nif c:\n    d()\ne\n", "y = (1)\nif c:\n    d()\ne\n", ["-f"],
                    (16, 18), 10, ("2-3", "2-3")),
             # The blocks still open at the end of the file close there,
             # on its last line, as the same blocks close in a file that
             # goes on.
             blocks("-f: a block open at the end of the file balances",
                    "x = 1\nif c:\n    d()\n", "y = (1)\nif c:\n    d()\ne\n", ["-f"],
                    (14, 18), 10, ("2-3", "2-3")),
             blocks("-f: nested blocks open at the end of the file balance",
                    "x = 1\nif c:\n    while d:\n        e()\n\n# end\n",
                    "y = (1)\nif c:\n    while d:\n        e()\nf\n", ["-f"],
                    (20, 24), 16, ("2-4", "2-4")),
             blocks("-f: a last line without a line end closes its blocks",
                    "x = 1\nif c:\n    d()", "y = (1)\nif c:\n    d()\ne\n", ["-f"],
                    (14, 18), 10, ("2-3", "2-3")),
         ])
