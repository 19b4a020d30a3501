"""Python sources for the class generator, as units of pieces
(gen_code.py): functions with nested if, while and for blocks,
assignments, calls and returns, and top-level calls.

The block structure gives tokens of its own (INDENT, DEDENT), which a
unit carries as pieces that write nothing: the INDENT after the colon of
a block's header, a DEDENT after the last line of each block it closes,
so that the unit's tokens read in the order the program gives them.  The
end of a logical line is a piece too (NL), a token only under -f.

Ordinary files never hold assert, del, lambda, global, try, except,
with, raise, yield, is or square brackets (MARKERS); untouched files are
top-level statements and blocks that each hold one, and begin with
assert, with or try.  Names are two made-up words, never a keyword."""

import gen_code
from gen_code import COMMENT_PIECE, STRING_PIECE, I, K, L, N

EXTENSION = "py"
STEM = "exercise"  # the class's files are named exercise01 and on
IDENT = ord("@")
STRING = ord('"')
COMMENT = ("# %s", "#  %s")
STRING_FORM = '"%s"'
CALL_GLUE = True
SEMICOLON = "<NL>"  # the logical line end: a token with -f
NAME_STYLE = ("snake", "camel")
# Another indentation is a copy's first disguise; Python takes any width.
INDENT = ("    ", "  ")

# The words the files write; their tokens are the words header's.
_COMMON_WORDS = [
    "def", "if", "else", "elif", "while", "for", "in", "return", "and", "or", "not",
    "True", "False", "None", "pass", "break", "continue",
]
_COMMON_PUNCTUATION = [
    "=", "+=", "-=", "==", "!=", "<", "<=", ">", ">=", "+", "-", "*", "//", "%", ":",
    ",", "(", ")", ".",
]
UNTOUCHED_WORDS = [
    "assert", "del", "lambda", "global", "try", "except", "with", "as", "raise", "yield",
    "is",
]
_UNTOUCHED_PUNCTUATION = ["[", "]"]
TOKENS = gen_code.word_tokens("python", _COMMON_WORDS + UNTOUCHED_WORDS)
TOKENS.update(gen_code.own_tokens(_COMMON_PUNCTUATION + _UNTOUCHED_PUNCTUATION))
# The block structure and the logical line end (a token under -f only).
TOKENS["<INDENT>"] = (gen_code.named_token("python", "INDENT"),)
TOKENS["<DEDENT>"] = (gen_code.named_token("python", "DEDENT"),)
TOKENS["<NL>"] = ()
MARKERS = frozenset(TOKENS[w][0] for w in UNTOUCHED_WORDS + _UNTOUCHED_PUNCTUATION)
FORBIDDEN = frozenset([
    "False", "None", "True", "and", "as", "assert", "async", "await", "break",
    "class", "continue", "def", "del", "elif", "else", "except", "finally",
    "for", "from", "global", "if", "import", "in", "is", "lambda", "nonlocal",
    "not", "or", "pass", "raise", "return", "try", "while", "with", "yield"])

_SILENT = ("<NL>", "<INDENT>", "<DEDENT>")
GLUE_BEFORE = frozenset([")", "]", ",", ":", "."] + list(_SILENT))
GLUE_AFTER = frozenset(["(", "[", "."])
CALLABLE = frozenset()

NL, INDENT_P, DEDENT_P = K("<NL>"), K("<INDENT>"), K("<DEDENT>")
OPEN, CLOSE, COMMA, COLON = K("("), K(")"), K(","), K(":")


def number(rng):
    return str(rng.below(1000) if rng.chance(70) else rng.below(10))


def _written(word):
    return "" if word in _SILENT else word


def keyword_case(rng, variant):
    return _written


class State(gen_code.State):
    """What the units of one file know of each other: its functions (key,
    number of parameters) and the names in scope."""

    def __init__(self, rng, tag, untouched):
        super().__init__(rng, tag, untouched)
        self.functions = []
        self.names = ()


def new_state(rng, tag, untouched):
    return State(rng, tag, untouched)


def heading(state, name_key):
    """A comment line naming the file: no tokens."""
    return [[(0, [COMMENT_PIECE])]]


# The tokens an untouched file's first unit may begin with (assert,
# with, try).
OPENERS = 3


def closing(state, name_key, statements):
    """A top-level statement, always: the program closes no block at the
    end of the file, so the last block of the body must be closed by a
    line after it."""
    if state.untouched:
        lines = []
        while not lines or lines[-1][1][-1] != NL:
            lines = _untouched_unit(state, None)
        return [lines]
    state.names = (state.ids.new(),)
    if not statements:
        return [[(0, [L("print"), OPEN, CLOSE, NL])]]
    if state.functions:
        key, params = state.functions[-1]
        call = [I(key), OPEN] + _arguments(state, params) + [CLOSE]
    else:
        call = _expression(state, 1)
    return [[(0, [L("print"), OPEN] + call + [CLOSE, NL])]]


def unit(state, budget, first):
    """A function mostly, or a top-level assignment; an untouched file
    holds top-level statements and blocks that each carry a marker."""
    if state.untouched:
        return _untouched_unit(state, 0 if first else None)
    rng = state.rng
    if rng.chance(15) and state.functions:
        key = state.ids.new()
        state.names = (key,)
        return [(0, [I(key), K("=")] + _expression(state, 2) + [NL])]
    return _function(state, budget)


# -- ordinary units ----------------------------------------------------------

def _one(state):
    return I(state.rng.pick(state.names))


def _arguments(state, count):
    out = []
    for k in range(count):
        if k:
            out.append(COMMA)
        out += _expression(state, 0)
    return out


def _term(state, depth):
    rng = state.rng
    roll = rng.below(10)
    if roll < 4:
        return [_one(state)]
    if roll < 6:
        return [N()]
    if roll == 6 and depth > 0:
        return [OPEN] + _expression(state, depth - 1) + [CLOSE]
    if roll == 7 and state.functions:
        key, params = rng.pick(state.functions)
        return [I(key), OPEN] + _arguments(state, params) + [CLOSE]
    if roll == 8:
        return [L(rng.pick(("len", "abs", "int", "str"))), OPEN, _one(state), CLOSE]
    return [_one(state), K("."), L(rng.pick(("count", "real", "upper", "items"))), OPEN, CLOSE]


def _expression(state, depth):
    rng = state.rng
    out = _term(state, depth)
    for _ in range(rng.below(3) if depth > 0 else rng.below(2)):
        out += [K(rng.pick(("+", "-", "*", "//", "%")))] + _term(state, depth - 1)
    return out


def _condition(state):
    rng = state.rng
    out = _expression(state, 1) + [K(rng.pick(("<", "<=", ">", ">=", "==", "!=")))] + \
        _expression(state, 0)
    if rng.chance(25):
        out += [K(rng.pick(("and", "or")))] + [_one(state), K(rng.pick(("<", ">"))), N()]
    return out


def _simple(state):
    rng = state.rng
    roll = rng.below(10)
    if roll < 5:
        return [_one(state), K(rng.pick(("=", "=", "+=", "-=")))] + _expression(state, 2)
    if roll < 7:
        return [L("print"), OPEN, STRING_PIECE, COMMA] + _expression(state, 1) + [CLOSE]
    if roll < 9 and state.functions:
        key, params = rng.pick(state.functions)
        return [I(key), OPEN] + _arguments(state, params) + [CLOSE]
    return [_one(state), K("=")] + _condition(state)


def _block(lines, level, head, body):
    """head and its colon, then the body one level deeper, the last line
    of which closes the block."""
    lines.append((level, head + [COLON, NL, INDENT_P]))
    body(level + 1)
    last_level, last = lines[-1]
    lines[-1] = (last_level, last + [DEDENT_P])


def _statements(state, lines, level, budget, depth):
    rng = state.rng
    used = 0
    while used < budget:
        before = sum(len(p) for _, p in lines)
        roll = rng.below(10)
        if rng.chance(10):
            lines.append((level, [COMMENT_PIECE]))
        if depth > 0 and budget - used > 20 and roll < 4:
            share = (budget - used) // 3
            if roll == 0:
                _block(lines, level, [K("if")] + _condition(state),
                       lambda lv: _statements(state, lines, lv, share, depth - 1))
                if rng.chance(40):
                    _block(lines, level, [K("else")],
                           lambda lv: _statements(state, lines, lv, share // 2, depth - 1))
            elif roll == 1:
                _block(lines, level, [K("while")] + _condition(state),
                       lambda lv: _statements(state, lines, lv, share, depth - 1))
            else:
                _block(lines, level, [K("for"), _one(state), K("in"), L("range"), OPEN] +
                       _expression(state, 0) + [CLOSE],
                       lambda lv: _statements(state, lines, lv, share, depth - 1))
        else:
            lines.append((level, _simple(state) + [NL]))
        used += sum(len(p) for _, p in lines) - before


def _function(state, budget):
    rng = state.rng
    ids = state.ids
    key = ids.new()
    params = tuple(ids.new() for _ in range(rng.between(1, 3)))
    state.names = params + (ids.new(),)
    head = [K("def"), I(key), OPEN]
    for k, p in enumerate(params):
        if k:
            head.append(COMMA)
        head.append(I(p))
    head.append(CLOSE)
    lines = []

    def body(level):
        lines.append((level, [_one(state), K("=")] + _expression(state, 1) + [NL]))
        _statements(state, lines, level, max(budget - 20, 4), 2)
        lines.append((level, [K("return")] + _expression(state, 1) + [NL]))

    _block(lines, 0, head, body)
    state.functions.append((key, len(params)))
    return lines


# -- untouched units: each statement holds a word of UNTOUCHED_WORDS ---------

def _untouched_simple(state):
    rng = state.rng
    name = I(state.ids.new())
    roll = rng.below(8)
    if roll == 0:
        return [K("assert"), name, K("is"), K("not"), K("None"), COMMA, STRING_PIECE]
    if roll == 1:
        return [K("del"), name, K("["), N(), K("]")]
    if roll == 2:
        return [name, K("="), K("lambda"), I(state.ids.new()), COLON, N(), K("*"), N()]
    if roll == 3:
        return [K("global"), name]
    if roll == 4:
        return [K("raise"), L("ValueError"), OPEN, STRING_PIECE, CLOSE]
    if roll == 5:
        return [name, K("="), K("["), N(), COMMA, N(), K("]")]
    if roll == 6:
        return [K("assert"), name, K("["), N(), K("]"), K(">"), N()]
    return [name, K("="), name, K("is"), K("None")]


def _untouched_unit(state, opener):
    """A statement, or a try or with block of such statements; opener (0
    for the first unit) picks a first word among assert, with and try."""
    rng = state.rng
    kind = rng.below(4) if opener is None else rng.below(OPENERS)
    lines = []

    def simples(level):
        for _ in range(rng.between(1, 3)):
            lines.append((level, _untouched_simple(state) + [NL]))

    if kind == 0:
        lines.append((0, [K("assert"), I(state.ids.new()), K("is"), K("not"), K("None"), NL]))
    elif kind == 1:
        _block(lines, 0, [K("with"), L("open"), OPEN, STRING_PIECE, CLOSE, K("as"),
                          I(state.ids.new())], simples)
    elif kind == 2:
        _block(lines, 0, [K("try")], simples)
        _block(lines, 0, [K("except"), L("KeyError"), K("as"), I(state.ids.new())], simples)
    else:
        simples(0)
    return lines
