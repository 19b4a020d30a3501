"""Kotlin sources for the class generator, as units of pieces
(gen_code.py): an object heading, functions with local variables and
nested statements, and a main function that closes the object.

Ordinary files use a plain part of the language: Int, Double, Boolean,
IntArray, val and var, if, else, while, for over a range, calls, println
and return, no semicolons.  The words and characters in UNTOUCHED_WORDS
(do, when with its arrows and else, try with catch and finally,
character literals, "%" and "!!") are kept for untouched files, and every
statement of an untouched file holds one.  Names are two made-up words
and never a keyword."""

import sys

import gen_code
from gen_code import COMMENT_PIECE, STRING_PIECE, I, K, L, N

EXTENSION = "kt"
STEM = "Exercise"  # the class's files are named Exercise01 and on
IDENT = ord("@")
STRING = ord('"')
COMMENT = ("// %s", "/* %s */")
STRING_FORM = '"%s"'
CALL_GLUE = True
SEMICOLON = None  # statements end at their line
NAME_STYLE = ("camel", "snake")
INDENT = ("    ", "  ")

_COMMON_WORDS = ["private", "object", "fun", "val", "var", "if", "else", "while", "for",
                 "return", "true", "false", "in"]
_COMMON_PUNCTUATION = ["{", "}", "(", ")", "[", "]", ",", ".", ":", "=", "+=", "-=", "++",
                       "+", "-", "*", "/", "<", ">", "<=", ">=", "==", "!=", "&&", "||", "!"]
UNTOUCHED_WORDS = ["do", "when", "try", "catch", "finally", "init"]
_UNTOUCHED_PUNCTUATION = ["->", "%"]
_CHARACTERS = ["'a'", "'\\n'", "'0'"]
TOKENS = gen_code.word_tokens("kotlin", _COMMON_WORDS + UNTOUCHED_WORDS)
TOKENS.update(gen_code.own_tokens(_COMMON_PUNCTUATION + _UNTOUCHED_PUNCTUATION))
TOKENS.update({c: (gen_code.named_token("kotlin", "CHARACTER"),) for c in _CHARACTERS})
TOKENS["@Volatile"] = (gen_code.named_token("kotlin", "ANNOTATION"),)
# The arrow's "-" and ">" stand in ordinary files too: no marker.
MARKERS = frozenset(TOKENS[w][0] for w in UNTOUCHED_WORDS + ["%", "'a'", "@Volatile"])
# Keywords and the fixed names, which no made-up name may be.
FORBIDDEN = frozenset(list(TOKENS) + [
    "as", "break", "class", "continue", "interface", "is", "null", "package",
    "super", "this", "throw", "typealias", "typeof", "abstract", "actual",
    "annotation", "companion", "const", "crossinline", "data", "enum", "expect",
    "external", "final", "infix", "inline", "inner", "internal", "lateinit",
    "noinline", "open", "operator", "out", "override", "protected", "public",
    "reified", "sealed", "suspend", "tailrec", "value", "vararg", "by",
    "constructor", "init", "import", "int", "long", "double", "boolean", "char",
    "intarray", "array", "string", "main", "args", "size", "println", "print",
    "maxof", "minof", "until", "exception", "it"])

GLUE_BEFORE = frozenset([")", "]", "[", ",", ".", "++", ":"])
GLUE_AFTER = frozenset(["(", "[", ".", "!"])
CALLABLE = frozenset()

SEMI = K(";")  # the generator of Java puts it; here it is left out
OPEN, CLOSE = K("("), K(")")
BEGIN, END = K("{"), K("}")
COMMA = K(",")
RELATIONS = ("<", ">", "<=", ">=", "==", "!=")


def number(rng):
    return str(rng.below(1000) if rng.chance(70) else rng.below(10))


keyword_case = gen_code.keywords_as_given

# The tokens an untouched file's first unit may begin with: an init block
# or a property with an annotation.  With a template, untouched files
# beyond this many would share the window of the template's end and their
# first token.
OPENERS = 2


class State(gen_code.State):
    """What the units of one file know of each other: its functions (key,
    parameter kinds, whether they return a number) and the variables in
    scope."""

    def __init__(self, rng, tag, untouched):
        super().__init__(rng, tag, untouched)
        self.methods = []
        self.ints = ()
        self.arrays = ()
        self.chars = ()
        self.opener = 0


def new_state(rng, tag, untouched):
    return State(rng, tag, untouched)


def heading(state, name_key):
    """object Name {"""
    return [[(0, [K("object"), I(name_key), BEGIN])]]


def closing(state, name_key, statements):
    """The main function, of about statements tokens, and the object's
    closing brace; the brace alone for none."""
    if not statements:
        return [[(0, [END])]]
    lines = [(1, [K("fun"), L("main"), OPEN, CLOSE, BEGIN])]
    state.ints, state.arrays, state.chars = (state.ids.new(),), (), ()
    lines.append((2, [K("var"), I(state.ints[0]), K("="), N()]))
    if state.untouched:
        state.chars = (state.ids.new(),)
        lines.append((2, [K("val"), I(state.chars[0]), K("="), K("'a'")]))
    _statements(state, lines, 2, statements, 1)
    lines.append((1, [END]))
    lines.append((0, [END]))
    return [lines]


def unit(state, budget, first):
    """One member: a function mostly, a constant now and then; an
    untouched file begins with an init block or an annotated property."""
    rng = state.rng
    if state.untouched and first:
        if rng.below(OPENERS) == 0:
            state.ints, state.arrays, state.chars = (state.ids.new(),), (), ()
            lines = [(1, [K("init"), BEGIN]),
                     (2, [K("var"), I(state.ints[0]), K("="), N(), K("%"), N()])]
            _statements(state, lines, 2, max(budget - 12, 8), 2)
            lines.append((1, [END]))
            return lines
        value = K(rng.pick(("'a'", "'\\n'", "'0'")))
        return [(1, [K("@Volatile"), K("var"), I(state.ids.new()), K("="), value])]
    if not state.untouched and rng.chance(10):
        return [(1, [K("private"), K("val"), I(state.ids.new()), K("="), N()])]
    return _method(state, budget)


# -- functions ---------------------------------------------------------------

_TYPES = {"int": "Int", "array": "IntArray", "double": "Double", "long": "Long",
          "char": "Char"}


def _method(state, budget):
    rng = state.rng
    ids = state.ids
    key = ids.new()
    returns = state.untouched or rng.chance(60)
    kinds = ("int", "int", "array", "double")
    if state.untouched:
        kinds += ("long", "char", "long")
    params = [(ids.new(), rng.pick(kinds)) for _ in range(rng.between(0, 3))]
    head = ([K("private")] if rng.chance(50) else []) + [K("fun"), I(key), OPEN]
    for k, (p, kind) in enumerate(params):
        if k:
            head.append(COMMA)
        head += [I(p), K(":"), L(_TYPES[kind])]
    head.append(CLOSE)
    if returns:
        head += [K(":"), L("Long" if state.untouched else "Int")]
    head.append(BEGIN)
    lines = []
    if rng.chance(30):
        lines.append((1, [COMMENT_PIECE]))
    lines.append((1, head))
    state.ints = tuple(p for p, kind in params if kind in ("int", "long"))
    state.arrays = tuple(p for p, kind in params if kind == "array")
    state.chars = tuple(p for p, kind in params if kind == "char")
    local = ids.new()
    state.ints += (local,)
    if state.untouched:
        lines.append((2, [K("var"), I(local), K("=")] + _mixed(state, 1)))
        c = ids.new()
        state.chars += (c,)
        lines.append((2, [K("val"), I(c), K("="), K(rng.pick(("'a'", "'0'")))]))
    else:
        lines.append((2, [K("var"), I(local), K("=")] + _expression(state, 1)))
    _statements(state, lines, 2, max(budget - 20, 8), 3)
    if returns:
        value = _mixed(state, 1) if state.untouched else _expression(state, 1)
        lines.append((2, [K("return")] + value))
    lines.append((1, [END]))
    state.methods.append((key, len(params), returns, [kind for _, kind in params]))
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
            _block(state, lines, level, [K("if"), OPEN] + _condition(state, 1) + [CLOSE],
                   budget // 3, depth)
            if rng.chance(40):
                _block(state, lines, level, [K("else")], budget // 4, depth)
        elif kind == 1:
            _block(state, lines, level, [K("while"), OPEN] + _condition(state, 1) + [CLOSE],
                   budget // 2, depth)
        else:
            index = state.ids.new()
            outer = state.ints
            head = [K("for"), OPEN, I(index), K("in"), N(), L("until")] + _bound(state) + [CLOSE]
            state.ints = outer + (index,)
            _block(state, lines, level, head, budget // 2, depth)
            state.ints = outer
        return
    if roll < 40:
        lines.append((level, [COMMENT_PIECE]))
    elif roll < 70:
        target = rng.pick(state.ints)
        lines.append((level, [I(target), K(rng.pick(("=", "=", "+=", "-=")))]
                      + _expression(state, 2)))
    elif roll < 78:
        local = state.ids.new()
        state.ints += (local,)
        lines.append((level, [K("var"), I(local), K("=")] + _expression(state, 2)))
    elif roll < 90:
        pieces = [L("println"), OPEN]
        if rng.chance(50):
            pieces += [STRING_PIECE, K("+")]
        lines.append((level, pieces + _expression(state, 1) + [CLOSE]))
    elif roll < 95 and state.arrays:
        lines.append((level, [I(rng.pick(state.arrays)), K("["), I(rng.pick(state.ints)),
                              K("]"), K("=")] + _expression(state, 1)))
    else:
        lines.append((level, [I(rng.pick(state.ints)), K("++")]))


def _bound(state):
    rng = state.rng
    if state.arrays and rng.chance(50):
        return [I(rng.pick(state.arrays)), K("."), L("size")]
    return [I(rng.pick(state.ints))] if rng.chance(60) else [N()]


def _term(state, depth):
    rng = state.rng
    roll = rng.below(100)
    if roll < 45:
        return [I(rng.pick(state.ints))]
    if roll < 65:
        return [N()]
    if roll < 75 and state.arrays:
        a = rng.pick(state.arrays)
        if rng.chance(50):
            return [I(a), K("."), L("size")]
        return [I(a), K("["), I(rng.pick(state.ints)), K("]")]
    if roll < 85 and depth > 0:
        return [L(rng.pick(("maxOf", "minOf"))), OPEN] + \
            _expression(state, depth - 1) + [COMMA] + _expression(state, depth - 1) + [CLOSE]
    if roll < 95 and depth > 0:
        call = _call(state, depth)
        if call:
            return call
    return [OPEN] + _expression(state, 0) + [CLOSE] if depth > 0 else [N()]


def _call(state, depth):
    """A call of a function of this file that returns a number, or None."""
    rng = state.rng
    candidates = [m for m in state.methods[-8:] if m[2]]
    if not candidates:
        return None
    key, _, _, kinds = rng.pick(candidates)
    pieces = [I(key), OPEN]
    for k, kind in enumerate(kinds):
        if k:
            pieces.append(COMMA)
        if kind == "array" and state.arrays:
            pieces.append(I(rng.pick(state.arrays)))
        elif kind == "array":
            pieces += [L("IntArray"), OPEN, N(), CLOSE]
        elif kind == "char" and state.chars:
            pieces.append(I(rng.pick(state.chars)))
        elif kind == "char":
            pieces.append(K("'a'"))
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
    """An expression with a marker in it."""
    rng = state.rng
    roll = rng.below(4)
    if roll == 0:
        return [K("when"), BEGIN] + _comparison(state, 0) + [K("->")] + _term(state, 0) + \
            [K("else"), K("->")] + _term(state, 0) + [END]
    if roll == 1:
        return _term(state, min(depth, 1)) + [K("%")] + _term(state, 0)
    if roll == 2 and state.chars:
        return [OPEN, I(rng.pick(state.chars)), K("-"), K(rng.pick(("'a'", "'0'"))), CLOSE]
    return _expression(state, min(depth, 1)) + [K("%")] + [N()]


def _untouched_statement(state, lines, level, depth, budget):
    rng = state.rng
    roll = rng.below(100)
    if depth > 0 and budget > 16 and roll < 40:
        kind = roll % 4
        if kind == 0:
            _block(state, lines, level, [K("do")], budget // 3, depth)
            lines[-1] = (level, [END, K("while"), OPEN] + _comparison(state, 0)
                         + [K("%"), N(), CLOSE])
        elif kind == 1:
            lines.append((level, [K("when"), OPEN] + _mixed(state, 0) + [CLOSE, BEGIN]))
            for _ in range(rng.between(1, 3)):
                lines.append((level + 1, [N(), K("->"), BEGIN]))
                _statements(state, lines, level + 2, budget // 5, depth - 1)
                lines.append((level + 1, [END]))
            lines.append((level + 1, [K("else"), K("->"), I(rng.pick(state.ints)), K("=")]
                          + _mixed(state, 0)))
            lines.append((level, [END]))
        elif kind == 2:
            _block(state, lines, level, [K("try")], budget // 3, depth)
            error = state.ids.new()
            _block(state, lines, level, [K("catch"), OPEN, I(error), K(":"),
                                         L("RuntimeException"), CLOSE], budget // 5, depth)
            if rng.chance(40):
                _block(state, lines, level, [K("finally")], budget // 5, depth)
        else:
            _block(state, lines, level, [K("while"), OPEN] + _mixed(state, 0)
                   + [K(rng.pick(RELATIONS))] + _term(state, 0) + [CLOSE],
                   budget // 3, depth)
        return
    if roll < 46:
        lines.append((level, [COMMENT_PIECE]))
        lines.append((level, [I(rng.pick(state.ints)), K("=")] + _mixed(state, 1)))
    elif roll < 70:
        lines.append((level, [I(rng.pick(state.ints)), K(rng.pick(("=", "+=")))]
                      + _mixed(state, 1)))
    elif roll < 80:
        local = state.ids.new()
        lines.append((level, [K("var"), I(local), K("=")] + _mixed(state, 1)))
    elif roll < 88:
        c = state.ids.new()
        state.chars += (c,)
        lines.append((level, [K("val"), I(c), K("="), K(rng.pick(("'a'", "'\\n'", "'0'")))]))
    else:
        lines.append((level, [L("print"), OPEN] + _mixed(state, 1) + [CLOSE]))


_LANG = sys.modules[__name__]  # the language, for gen_code.token_list()
