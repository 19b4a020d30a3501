"""PHP sources for the class generator, as units of pieces (gen_code.py):
an opening tag and a class heading, static methods with local variables
and nested statements, and a main method that closes the class.

Ordinary files use a plain part of the language: variables, arrays, if,
else, while, counting for loops, calls through self::, echo and return.
The words and characters in UNTOUCHED_WORDS (do, switch with case,
default and break, try with catch and finally, the conditional operator
and nullable return types, "%" and the shifts, an attribute and final
constants) are kept for untouched files, and every statement of an
untouched file holds one.  Names are two made-up words and never a
keyword; a variable is "$" written close to its name."""

import sys

import gen_code
from gen_code import COMMENT_PIECE, STRING_PIECE, I, K, L, N

EXTENSION = "php"
STEM = "exercise"  # the class's files are named exercise01 and on
IDENT = ord("@")
STRING = ord('"')
COMMENT = ("// %s", "# %s")
STRING_FORM = "'%s'"
CALL_GLUE = True
SEMICOLON = ";"  # a token with -f
NAME_STYLE = ("snake", "camel")
INDENT = ("    ", "  ")

_COMMON_WORDS = ["public", "private", "static", "class", "function", "if", "else", "while",
                 "for", "return", "echo", "self", "true", "false"]
_COMMON_PUNCTUATION = ["{", "}", "(", ")", "[", "]", ",", ".", ":", "::", "=", "+=", "-=",
                       "++", "+", "-", "*", "/", "<", ">", "<=", ">=", "==", "!=", "&&", "||",
                       "!"]
UNTOUCHED_WORDS = ["do", "switch", "case", "default", "break", "try", "catch", "finally",
                   "final", "const"]
_UNTOUCHED_PUNCTUATION = ["?", "%", "<<", ">>"]
TOKENS = gen_code.word_tokens("php", _COMMON_WORDS + UNTOUCHED_WORDS)
TOKENS.update(gen_code.own_tokens(_COMMON_PUNCTUATION + _UNTOUCHED_PUNCTUATION))
TOKENS["#[Pure]"] = (gen_code.named_token("php", "ATTRIBUTE"),)
# The semicolon is a token under -f alone; "$" is part of its variable.
TOKENS[";"] = ()
TOKENS["$"] = ()
# ":" stands in ordinary files too (self::), and so do "<" and ">" of
# the shifts: no markers.
MARKERS = frozenset(TOKENS[w][0] for w in UNTOUCHED_WORDS + ["?", "%", "#[Pure]"])
# Keywords and the fixed names, which no made-up name may be.
FORBIDDEN = frozenset(list(TOKENS) + [
    "abstract", "and", "array", "as", "callable", "clone", "continue", "declare", "die",
    "elseif", "empty", "enddeclare", "endfor", "endforeach", "endif", "endswitch",
    "endwhile", "enum", "eval", "exit", "extends", "fn", "foreach", "global", "goto",
    "implements", "include", "include_once", "instanceof", "insteadof", "interface",
    "isset", "list", "match", "namespace", "new", "null", "or", "parent", "print",
    "protected", "readonly", "require", "require_once", "throw", "trait", "unset", "use",
    "var", "xor", "yield", "this", "main", "count", "max", "min", "array_fill", "int",
    "pure", "exception", "runtimeexception"])

GLUE_BEFORE = frozenset([")", "]", "[", ",", ";", "++", "::", ":"])
GLUE_AFTER = frozenset(["(", "[", "!", "$", "::"])
CALLABLE = frozenset()

SEMI = K(";")
OPEN, CLOSE = K("("), K(")")
BEGIN, END = K("{"), K("}")
COMMA = K(",")
DOLLAR = K("$")
RELATIONS = ("<", ">", "<=", ">=", "==", "!=")


def V(key):
    """A variable: its name after a "$", one token."""
    return [DOLLAR, I(key)]


def number(rng):
    return str(rng.below(1000) if rng.chance(70) else rng.below(10))


keyword_case = gen_code.keywords_as_given

# The tokens an untouched file's first unit may begin with: an attribute
# before a method, or a final constant.  With a template, untouched files
# beyond this many would share the window of the template's end and their
# first token.
OPENERS = 2


class State(gen_code.State):
    """What the units of one file know of each other: its static methods
    (key, parameter count, whether they return a number) and the variables
    in scope."""

    def __init__(self, rng, tag, untouched):
        super().__init__(rng, tag, untouched)
        self.methods = []
        self.ints = ()
        self.arrays = ()
        self.chars = ()


def new_state(rng, tag, untouched):
    return State(rng, tag, untouched)


def heading(state, name_key):
    """<?php and class Name {"""
    return [[(0, [("H", "<?php")]), (0, [K("class"), I(name_key), BEGIN])]]


def closing(state, name_key, statements):
    """The main method, of about statements tokens, and the class's
    closing brace; the brace alone for none."""
    if not statements:
        return [[(0, [END])]]
    lines = [(1, [K("public"), K("static"), K("function"), L("main"), OPEN, CLOSE, BEGIN])]
    state.ints, state.arrays, state.chars = (state.ids.new(),), (), ()
    lines.append((2, V(state.ints[0]) + [K("="), N(), SEMI]))
    if state.untouched:
        lines[-1] = (2, V(state.ints[0]) + [K("="), N(), K("%"), N(), SEMI])
    _statements(state, lines, 2, statements, 1)
    lines.append((1, [END]))
    lines.append((0, [END]))
    return [lines]


def unit(state, budget, first):
    """One member: a static method mostly, a constant now and then; an
    untouched file begins with a final constant or an attributed method."""
    rng = state.rng
    if state.untouched and first and rng.below(OPENERS) == 0:
        return [(1, [K("final"), K("public"), K("const"), I(state.ids.new()), K("="), N(),
                     K("%"), N(), SEMI])]
    if not state.untouched and rng.chance(10):
        return [(1, [K("private"), K("static")] + V(state.ids.new()) + [K("="), N(), SEMI])]
    return _method(state, budget, state.untouched and first)


# -- methods -----------------------------------------------------------------

def _method(state, budget, attributed=False):
    rng = state.rng
    ids = state.ids
    key = ids.new()
    # An untouched method returns a nullable number: its heading holds a
    # marker.
    returns = state.untouched or rng.chance(60)
    kinds = ("int", "int", "array", "int")
    params = [(ids.new(), rng.pick(kinds)) for _ in range(rng.between(0, 3))]
    head = [K("public") if rng.chance(50) else K("private"), K("static"), K("function"),
            I(key), OPEN]
    for k, (p, kind) in enumerate(params):
        if k:
            head.append(COMMA)
        head += V(p)
    head.append(CLOSE)
    if state.untouched:
        head += [K(":"), K("?"), L("int")]
    head.append(BEGIN)
    lines = []
    if attributed:
        lines.append((1, [K("#[Pure]")]))
    if rng.chance(30):
        lines.append((1, [COMMENT_PIECE]))
    lines.append((1, head))
    state.ints = tuple(p for p, kind in params if kind == "int")
    state.arrays = tuple(p for p, kind in params if kind == "array")
    local = ids.new()
    state.ints += (local,)
    if state.untouched:
        lines.append((2, V(local) + [K("=")] + _mixed(state, 1) + [SEMI]))
    else:
        lines.append((2, V(local) + [K("=")] + _expression(state, 1) + [SEMI]))
    _statements(state, lines, 2, max(budget - 20, 8), 3)
    if returns:
        value = _mixed(state, 1) if state.untouched else _expression(state, 1)
        lines.append((2, [K("return")] + value + [SEMI]))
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
            head = ([K("for"), OPEN] + V(index) + [K("="), N(), SEMI] + V(index)
                    + [K(rng.pick(("<", "<=")))] + _bound(state) + [SEMI] + V(index)
                    + [K("++"), CLOSE])
            state.ints = outer + (index,)
            _block(state, lines, level, head, budget // 2, depth)
            state.ints = outer
        return
    if roll < 40:
        lines.append((level, [COMMENT_PIECE]))
    elif roll < 70:
        target = rng.pick(state.ints)
        lines.append((level, V(target) + [K(rng.pick(("=", "=", "+=", "-=")))]
                      + _expression(state, 2) + [SEMI]))
    elif roll < 78:
        local = state.ids.new()
        state.ints += (local,)
        lines.append((level, V(local) + [K("=")] + _expression(state, 2) + [SEMI]))
    elif roll < 90:
        pieces = [K("echo")]
        if rng.chance(50):
            pieces += [STRING_PIECE, K(".")]
        lines.append((level, pieces + _expression(state, 1) + [SEMI]))
    elif roll < 95 and state.arrays:
        lines.append((level, V(rng.pick(state.arrays)) + [K("[")] + V(rng.pick(state.ints))
                      + [K("]"), K("=")] + _expression(state, 1) + [SEMI]))
    else:
        lines.append((level, V(rng.pick(state.ints)) + [K("++"), SEMI]))


def _bound(state):
    rng = state.rng
    if state.arrays and rng.chance(50):
        return [L("count"), OPEN] + V(rng.pick(state.arrays)) + [CLOSE]
    return V(rng.pick(state.ints)) if rng.chance(60) else [N()]


def _term(state, depth):
    rng = state.rng
    roll = rng.below(100)
    if roll < 45:
        return V(rng.pick(state.ints))
    if roll < 65:
        return [N()]
    if roll < 75 and state.arrays:
        a = rng.pick(state.arrays)
        if rng.chance(50):
            return [L("count"), OPEN] + V(a) + [CLOSE]
        return V(a) + [K("[")] + V(rng.pick(state.ints)) + [K("]")]
    if roll < 85 and depth > 0:
        return [L(rng.pick(("max", "min"))), OPEN] + \
            _expression(state, depth - 1) + [COMMA] + _expression(state, depth - 1) + [CLOSE]
    if roll < 95 and depth > 0:
        call = _call(state, depth)
        if call:
            return call
    return [OPEN] + _expression(state, 0) + [CLOSE] if depth > 0 else [N()]


def _call(state, depth):
    """A call of a method of this class that returns a number, or None."""
    rng = state.rng
    candidates = [m for m in state.methods[-8:] if m[2]]
    if not candidates:
        return None
    key, _, _, kinds = rng.pick(candidates)
    pieces = [K("self"), K("::"), I(key), OPEN]
    for k, kind in enumerate(kinds):
        if k:
            pieces.append(COMMA)
        if kind == "array" and state.arrays:
            pieces += V(rng.pick(state.arrays))
        elif kind == "array":
            pieces += [L("array_fill"), OPEN, N(), COMMA, N(), COMMA, N(), CLOSE]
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
    roll = rng.below(3)
    if roll == 0:
        marked = _comparison(state, 0) + [K("?")] + _term(state, 0) + [K(":")] + _term(state, 0)
        return [OPEN] + marked + [CLOSE]
    if roll == 1:
        return _term(state, min(depth, 1)) + [K(rng.pick(("%", "<<", ">>")))] + _term(state, 0)
    return _expression(state, min(depth, 1)) + [K("%")] + [N()]


def _untouched_statement(state, lines, level, depth, budget):
    rng = state.rng
    roll = rng.below(100)
    if depth > 0 and budget > 16 and roll < 40:
        kind = roll % 4
        if kind == 0:
            _block(state, lines, level, [K("do")], budget // 3, depth)
            lines[-1] = (level, [END, K("while"), OPEN] + _comparison(state, 0)
                         + [K("%"), N(), CLOSE, SEMI])
        elif kind == 1:
            lines.append((level, [K("switch"), OPEN] + _mixed(state, 0) + [CLOSE, BEGIN]))
            for _ in range(rng.between(1, 3)):
                lines.append((level + 1, [K("case"), N(), K(":")]))
                _statements(state, lines, level + 2, budget // 5, depth - 1)
                lines.append((level + 2, [K("break"), SEMI]))
            lines.append((level + 1, [K("default"), K(":")]))
            lines.append((level + 2, V(rng.pick(state.ints)) + [K("=")] + _mixed(state, 0)
                          + [SEMI]))
            lines.append((level, [END]))
        elif kind == 2:
            _block(state, lines, level, [K("try")], budget // 3, depth)
            error = state.ids.new()
            _block(state, lines, level, [K("catch"), OPEN, L("RuntimeException")] + V(error)
                   + [CLOSE], budget // 5, depth)
            if rng.chance(40):
                _block(state, lines, level, [K("finally")], budget // 5, depth)
        else:
            _block(state, lines, level, [K("while"), OPEN] + _mixed(state, 0)
                   + [K(rng.pick(RELATIONS))] + _term(state, 0) + [CLOSE],
                   budget // 3, depth)
        return
    if roll < 46:
        lines.append((level, [COMMENT_PIECE]))
        lines.append((level, V(rng.pick(state.ints)) + [K("=")] + _mixed(state, 1) + [SEMI]))
    elif roll < 80:
        lines.append((level, V(rng.pick(state.ints)) + [K(rng.pick(("=", "+=")))]
                      + _mixed(state, 1) + [SEMI]))
    elif roll < 90:
        local = state.ids.new()
        state.ints += (local,)
        lines.append((level, V(local) + [K("=")] + _mixed(state, 1) + [SEMI]))
    else:
        lines.append((level, [K("echo")] + _mixed(state, 1) + [SEMI]))


_LANG = sys.modules[__name__]  # the language, for gen_code.token_list()
