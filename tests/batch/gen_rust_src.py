"""Rust sources for the class generator, as units of pieces (gen_code.py):
a use declaration (no tokens), functions with let bindings and nested
statements, and a main function last.

Ordinary files use a plain part of the language: i32 and f64 values,
slices, if and else, range and iterator loops, calls, println! and a
last expression.  The words and characters in UNTOUCHED_WORDS (const and
static, match with its arms, loop, while, break, continue, characters
and "%") are kept for untouched files, and every statement of an
untouched file holds one.  Names are two made-up words in snake case and
never a keyword or a primitive type."""

import sys

import gen_code
from gen_code import COMMENT_PIECE, STRING_PIECE, I, K, L, N

EXTENSION = "rs"
STEM = "exercise"  # the class's files are named exercise01 and on
IDENT = ord("@")
STRING = ord('"')
COMMENT = ("// %s", "/* %s */")
STRING_FORM = '"%s"'
CALL_GLUE = True
SEMICOLON = ";"  # a token with -f
NAME_STYLE = ("snake",)
INDENT = ("    ", "  ")

# The words the files write; their tokens are the words header's.
_COMMON_WORDS = [
    "fn", "let", "mut", "if", "else", "for", "in", "return", "true", "false",
]
_COMMON_PUNCTUATION = [
    "{", "}", "(", ")", "[", "]", ",", ".", "=", ":", "->", "..", "&", "+=", "-=", "+",
    "-", "*", "/", "<", ">", "<=", ">=", "==", "!=", "&&", "||", "!",
]
UNTOUCHED_WORDS = ["const", "static", "match", "loop", "while", "break", "continue"]
_UNTOUCHED_PUNCTUATION = ["%"]
_CHARACTERS = ["'a'", "'\\n'", "'0'"]
TOKENS = gen_code.word_tokens("rust", _COMMON_WORDS + UNTOUCHED_WORDS)
TOKENS.update(gen_code.own_tokens(_COMMON_PUNCTUATION + _UNTOUCHED_PUNCTUATION + ["=>"]))
TOKENS.update({c: (gen_code.named_token("rust", "CHARACTER"),) for c in _CHARACTERS})
TOKENS["bang"] = gen_code.own_tokens(["!"])["!"]  # a macro call's "!"
TOKENS[";"] = ()  # a token under -f only
# "=>" marks nothing: its "=" stands in ordinary files too.
MARKERS = frozenset(TOKENS[w][0]
                    for w in UNTOUCHED_WORDS + _UNTOUCHED_PUNCTUATION + _CHARACTERS)
# Keywords, primitive types and the fixed names, which no made-up name
# may be.
FORBIDDEN = frozenset(list(TOKENS) + [
    "as", "async", "await", "crate", "dyn", "enum", "extern", "impl", "loop", "mod",
    "move", "pub", "ref", "self", "super", "trait", "type", "unsafe", "use", "where",
    "i32", "i64", "u8", "u32", "u64", "usize", "f64", "bool", "char", "str", "len",
    "iter", "max", "min", "main", "println", "abs", "vec", "sum"])

GLUE_BEFORE = frozenset([")", "]", "[", ",", ";", ".", "bang", ":"])
GLUE_AFTER = frozenset(["(", "[", ".", "!", "&"])
CALLABLE = frozenset(["bang"])

SEMI = K(";")
OPEN, CLOSE = K("("), K(")")
BEGIN, END = K("{"), K("}")
COMMA = K(",")
RELATIONS = ("<", ">", "<=", ">=", "==", "!=")


def H(word):
    return ("H", word)


def number(rng):
    return str(rng.below(1000) if rng.chance(70) else rng.below(10))


def _written(word):
    return "!" if word == "bang" else word


def keyword_case(rng, variant):
    """"bang" is the "!" of a macro call, written close to its name."""
    return _written

# The tokens an untouched file's first unit may begin with: it is a
# constant or a static.  With a template, untouched files beyond this
# many would share the window of the template's end and their first
# token.
OPENERS = 2


class State(gen_code.State):
    """What the units of one file know of each other: its functions (key,
    parameter kinds, whether they return an int) and the variables in
    scope."""

    def __init__(self, rng, tag, untouched):
        super().__init__(rng, tag, untouched)
        self.functions = []
        self.ints = ()
        self.slices = ()
        self.chars = ()


def new_state(rng, tag, untouched):
    return State(rng, tag, untouched)


def heading(state, name_key):
    """A use declaration: no tokens."""
    return [[(0, [H("use"), H("std::fmt;")])]]


def closing(state, name_key, statements):
    """The main function, of about statements tokens; for none a comment
    (Rust closes no block at the end of a file)."""
    if not statements:
        return [[(0, [COMMENT_PIECE])]]
    lines = [(0, [K("fn"), L("main"), OPEN, CLOSE, BEGIN])]
    state.ints, state.slices, state.chars = (state.ids.new(),), (), ()
    if state.untouched:
        lines.append((1, [K("let"), K("mut"), I(state.ints[0]), K("="), N(), K("%"), N(),
                          SEMI]))
        state.chars = (state.ids.new(),)
        lines.append((1, [K("let"), I(state.chars[0]), K("="), K("'a'"), SEMI]))
    else:
        lines.append((1, [K("let"), K("mut"), I(state.ints[0]), K("="), N(), SEMI]))
    _statements(state, lines, 1, statements, 1)
    lines.append((0, [END]))
    return [lines]


def unit(state, budget, first):
    """A function mostly, a constant now and then; an untouched file
    begins with a character constant or a static."""
    rng = state.rng
    if state.untouched and first:
        if rng.chance(50):
            return [(0, [K("const"), I(state.ids.new()), K(":"), L("char"), K("="),
                         K(rng.pick(("'a'", "'\\n'", "'0'"))), SEMI])]
        return [(0, [K("static"), I(state.ids.new()), K(":"), L("i64"), K("="), N(),
                     K("%"), N(), SEMI])]
    if not state.untouched and rng.chance(10):
        return [(0, [K("let"), I(state.ids.new()), K("="), N(), SEMI])]
    return _function(state, budget)


# -- functions ---------------------------------------------------------------

def _function(state, budget):
    rng = state.rng
    ids = state.ids
    key = ids.new()
    returns = state.untouched or rng.chance(60)
    kinds = ("i32", "i32", "slice", "f64")
    if state.untouched:
        kinds += ("char", "i64")
    params = [(ids.new(), rng.pick(kinds)) for _ in range(rng.between(0, 3))]
    head = [K("fn"), I(key), OPEN]
    for k, (p, kind) in enumerate(params):
        if k:
            head.append(COMMA)
        head += [I(p), K(":")]
        if kind == "slice":
            head += [K("&"), K("["), L("i32"), K("]")]
        else:
            head.append(L(kind))
    head += [CLOSE] + ([K("->"), L("i32")] if returns else []) + [BEGIN]
    lines = []
    if rng.chance(30):
        lines.append((0, [COMMENT_PIECE]))
    lines.append((0, head))
    state.ints = tuple(p for p, kind in params if kind in ("i32", "i64"))
    state.slices = tuple(p for p, kind in params if kind == "slice")
    state.chars = tuple(p for p, kind in params if kind == "char")
    local = ids.new()
    state.ints += (local,)
    if state.untouched:
        lines.append((1, [K("let"), K("mut"), I(local), K("=")] + _mixed(state, 1) + [SEMI]))
        c = ids.new()
        state.chars += (c,)
        lines.append((1, [K("let"), I(c), K("="), K(rng.pick(("'a'", "'0'"))), SEMI]))
    else:
        lines.append((1, [K("let"), K("mut"), I(local), K("=")] + _expression(state, 1)
                      + [SEMI]))
    _statements(state, lines, 1, max(budget - 20, 8), 3)
    if returns:
        value = _mixed(state, 1) if state.untouched else _expression(state, 1)
        lines.append((1, value))
    lines.append((0, [END]))
    state.functions.append((key, returns, [kind for _, kind in params]))
    return lines


def _statements(state, lines, level, budget, depth):
    """Statements of about budget tokens in all; at least one."""
    used = 0
    first = True
    while first or used < budget:
        first = False
        before = len(lines)
        if state.untouched:
            _untouched_statement(state, lines, level, depth, budget - used)
        else:
            _statement(state, lines, level, depth, budget - used)
        used += len(gen_code.token_list(_LANG, lines[before:]))


def _block(state, lines, level, head, budget, depth):
    lines.append((level, head + [BEGIN]))
    _statements(state, lines, level + 1, budget, depth - 1)
    lines.append((level, [END]))


def _statement(state, lines, level, depth, budget):
    rng = state.rng
    roll = rng.below(100)
    if depth > 0 and budget > 16 and roll < 35:
        kind = roll % 3
        if kind == 0:
            _block(state, lines, level, [K("if")] + _condition(state, 1), budget // 3, depth)
            if rng.chance(40):
                lines[-1] = (level, [END, K("else"), BEGIN])
                _statements(state, lines, level + 1, budget // 4, depth - 1)
                lines.append((level, [END]))
        elif kind == 1:
            index = state.ids.new()
            outer = state.ints
            head = [K("for"), I(index), K("in"), N(), K("..")] + _bound(state)
            state.ints = outer + (index,)
            _block(state, lines, level, head, budget // 2, depth)
            state.ints = outer
        elif state.slices:
            item = state.ids.new()
            outer = state.ints
            head = [K("for"), I(item), K("in"), I(rng.pick(state.slices)), K("."), L("iter"),
                    OPEN, CLOSE]
            state.ints = outer + (item,)
            _block(state, lines, level, head, budget // 2, depth)
            state.ints = outer
        else:
            _block(state, lines, level, [K("if")] + _condition(state, 1), budget // 2, depth)
        return
    if roll < 40:
        lines.append((level, [COMMENT_PIECE]))
    elif roll < 70:
        target = rng.pick(state.ints)
        lines.append((level, [I(target), K(rng.pick(("=", "=", "+=", "-=")))]
                      + _expression(state, 2) + [SEMI]))
    elif roll < 78:
        local = state.ids.new()
        state.ints += (local,)
        lines.append((level, [K("let"), K("mut"), I(local), K("=")] + _expression(state, 2)
                      + [SEMI]))
    elif roll < 90:
        pieces = [L("println"), K("bang"), OPEN, STRING_PIECE, COMMA]
        lines.append((level, pieces + _expression(state, 1) + [CLOSE, SEMI]))
    else:
        target = rng.pick(state.ints)
        lines.append((level, [I(target), K("+="), N(), SEMI]))


def _bound(state):
    rng = state.rng
    if state.slices and rng.chance(50):
        return [I(rng.pick(state.slices)), K("."), L("len"), OPEN, CLOSE]
    return [I(rng.pick(state.ints))] if rng.chance(60) else [N()]


def _term(state, depth):
    rng = state.rng
    roll = rng.below(100)
    if roll < 45:
        return [I(rng.pick(state.ints))]
    if roll < 65:
        return [N()]
    if roll < 75 and state.slices:
        a = rng.pick(state.slices)
        if rng.chance(50):
            return [I(a), K("."), L("len"), OPEN, CLOSE]
        return [I(a), K("["), I(rng.pick(state.ints)), K("]")]
    if roll < 85 and depth > 0:
        return [OPEN] + _expression(state, depth - 1) + [CLOSE, K("."),
                                                          L(rng.pick(("max", "min"))), OPEN] + \
            _expression(state, depth - 1) + [CLOSE]
    if roll < 95 and depth > 0:
        call = _call(state, depth)
        if call:
            return call
    return [OPEN] + _expression(state, 0) + [CLOSE] if depth > 0 else [N()]


def _call(state, depth):
    """A call of an i32 function of this file, or None."""
    rng = state.rng
    candidates = [f for f in state.functions[-8:] if f[1]]
    if not candidates:
        return None
    key, _, kinds = rng.pick(candidates)
    pieces = [I(key), OPEN]
    for k, kind in enumerate(kinds):
        if k:
            pieces.append(COMMA)
        if kind == "slice" and state.slices:
            pieces.append(I(rng.pick(state.slices)))
        elif kind == "slice":
            pieces += [K("&"), K("["), N(), COMMA, N(), K("]")]
        else:
            pieces += _expression(state, depth - 1)
    return pieces + [CLOSE]


def _expression(state, depth):
    rng = state.rng
    out = _term(state, depth)
    for _ in range(rng.below(3) if depth > 0 else 0):
        out += [K(rng.pick(("+", "-", "*", "+", "/")))] + _term(state, depth - 1)
    return out


def _comparison(state, depth):
    return _expression(state, depth) + [K(state.rng.pick(RELATIONS))] + \
        _expression(state, depth - 1)


def _condition(state, depth):
    rng = state.rng
    roll = rng.below(10)
    if roll < 6 or depth <= 0:
        return _comparison(state, depth)
    if roll < 9:
        return _comparison(state, 0) + [K(rng.pick(("&&", "||")))] + _comparison(state, 0)
    return [K("!"), OPEN] + _comparison(state, 0) + [CLOSE]


# -- untouched statements: each holds a word of UNTOUCHED_WORDS ---------------

def _mixed(state, depth):
    """An integer expression with a marker in it."""
    rng = state.rng
    roll = rng.below(5)
    if roll == 0 and state.chars:
        return [OPEN, I(rng.pick(state.chars)), K("!="), K(rng.pick(("'a'", "'0'"))), CLOSE,
                K("%"), N()]
    if roll == 1:
        return _term(state, min(depth, 1)) + [K("%")] + _term(state, 0)
    if roll == 2:
        return [OPEN] + _expression(state, min(depth, 1)) + [CLOSE, K("%"), N()] + \
            [K(rng.pick(("+", "-", "*")))] + _term(state, 0)
    if roll == 3:
        return [N(), K("%")] + _term(state, 0) + [K(rng.pick(("*", "/")))] + _term(state, 0)
    return _expression(state, min(depth, 1)) + [K("%")] + [N()]


def _untouched_statement(state, lines, level, depth, budget):
    rng = state.rng
    roll = rng.below(100)
    if depth > 0 and budget > 16 and roll < 40:
        kind = roll % 3
        if kind == 0:
            lines.append((level, [K("match")] + _mixed(state, 0) + [BEGIN]))
            for _ in range(rng.between(1, 3)):
                lines.append((level + 1, [N(), K("=>"), BEGIN]))
                _statements(state, lines, level + 2, budget // 5, depth - 1)
                lines.append((level + 1, [END]))
            lines.append((level + 1, [L("_"), K("=>"), I(rng.pick(state.ints)), K("=")]
                          + _mixed(state, 0) + [COMMA]))
            lines.append((level, [END]))
        elif kind == 1:
            lines.append((level, [K("loop"), BEGIN]))
            lines.append((level + 1, [K("if")] + _mixed(state, 0)
                          + [K(rng.pick(RELATIONS))] + _term(state, 0) + [BEGIN]))
            lines.append((level + 2, [K("break"), SEMI]))
            lines.append((level + 1, [END]))
            _statements(state, lines, level + 1, budget // 3, depth - 1)
            lines.append((level, [END]))
        else:
            lines.append((level, [K("while")] + _mixed(state, 0) + [K(rng.pick(RELATIONS))]
                          + _term(state, 0) + [BEGIN]))
            if rng.chance(50):
                lines.append((level + 1, [K("if")] + _mixed(state, 0) + [K("==")] + [N(), BEGIN]))
                lines.append((level + 2, [K("continue"), SEMI]))
                lines.append((level + 1, [END]))
            _statements(state, lines, level + 1, budget // 3, depth - 1)
            lines.append((level, [END]))
        return
    if roll < 46:
        lines.append((level, [COMMENT_PIECE]))
        lines.append((level, [I(rng.pick(state.ints)), K("=")] + _mixed(state, 1) + [SEMI]))
    elif roll < 70:
        lines.append((level, [I(rng.pick(state.ints)), K(rng.pick(("=", "+=")))]
                      + _mixed(state, 1) + [SEMI]))
    elif roll < 80:
        local = state.ids.new()
        lines.append((level, [K("let"), K("mut"), I(local), K("=")] + _mixed(state, 1)
                      + [SEMI]))
        state.ints += (local,)
    elif roll < 88:
        c = state.ids.new()
        state.chars += (c,)
        lines.append((level, [K("let"), I(c), K("="), K(rng.pick(("'a'", "'\\n'", "'0'"))),
                              SEMI]))
    else:
        lines.append((level, [L("println"), K("bang"), OPEN, STRING_PIECE, COMMA]
                      + _mixed(state, 1) + [CLOSE, SEMI]))


_LANG = sys.modules[__name__]  # the language, for gen_code.token_list()
