"""JavaScript sources for the class generator, as units of pieces
(gen_code.py): a first constant, functions with local variables and
nested statements, and a main function that closes the file.

Ordinary files use a plain part of the language: let, const, arrays, if,
else, while, counting for loops, calls, console.log and return.  The
words, characters and operators of UNTOUCHED_WORDS and beside it (var,
do, switch with case, default and break, try with catch and finally,
regular expression literals, the conditional operator, "%" and the
shifts) are kept for untouched files, and every statement of an
untouched file holds one.  Names are two made-up words and never a
keyword; every token comes from the words header (lang/js/js_words.h)."""

import sys

import gen_code
from gen_code import COMMENT_PIECE, STRING_PIECE, I, K, L, N

EXTENSION = "js"
STEM = "exercise"  # the class's files are named exercise01 and on
IDENT = ord("@")
STRING = ord('"')
COMMENT = ("// %s", "/* %s */")
STRING_FORM = '"%s"'
CALL_GLUE = True
SEMICOLON = ";"  # a token with -f
NAME_STYLE = ("camel", "snake")
INDENT = ("    ", "  ")

# The words the files write; their tokens are the words header's.
_COMMON_WORDS = ["function", "let", "const", "if", "else", "while", "for", "return", "new",
                 "true", "false"]
_COMMON_PUNCTUATION = ["{", "}", "(", ")", "[", "]", ",", ".", "=", "+", "-", "*", "/", "<",
                       ">", "!"]
# Operators of several characters are one token each (js_operator_rows of
# lang/js/js_words.h), named there.
_COMMON_OPERATORS = {"+=": "PLUS_ASSIGN", "-=": "MINUS_ASSIGN", "++": "INCREMENT",
                     "<=": "LESS_EQUAL", ">=": "GREATER_EQUAL", "===": "STRICT_EQUAL",
                     "!==": "STRICT_NOT_EQUAL", "&&": "LOGICAL_AND", "||": "LOGICAL_OR"}
UNTOUCHED_WORDS = ["var", "do", "switch", "case", "default", "break", "try", "catch",
                   "finally"]
_UNTOUCHED_PUNCTUATION = ["?", ":", "%"]
_UNTOUCHED_OPERATORS = {"<<": "SHIFT_LEFT", ">>": "SHIFT_RIGHT"}
# Regular expression literals, one token each.
_REGEXES = ["/a+/", "/[0-9]/g", "/x|y/i"]
TOKENS = gen_code.word_tokens("js", _COMMON_WORDS + UNTOUCHED_WORDS)
TOKENS.update(gen_code.own_tokens(_COMMON_PUNCTUATION + _UNTOUCHED_PUNCTUATION))
TOKENS.update({op: (gen_code.named_token("js", name),)
               for op, name in {**_COMMON_OPERATORS, **_UNTOUCHED_OPERATORS}.items()})
TOKENS.update({r: (gen_code.named_token("js", "REGEX"),) for r in _REGEXES})
TOKENS[";"] = ()  # a token with -f only
MARKERS = frozenset(TOKENS[w][0] for w in UNTOUCHED_WORDS + _UNTOUCHED_PUNCTUATION
                    + list(_UNTOUCHED_OPERATORS) + _REGEXES)
# Keywords and the fixed names, which no made-up name may be.
FORBIDDEN = frozenset(list(TOKENS) + [
    "abstract", "any", "as", "async", "await", "bigint", "boolean", "class",
    "continue", "debugger", "declare", "delete", "enum", "export", "extends",
    "implements", "import", "in", "infer", "instanceof", "interface", "is",
    "keyof", "namespace", "never", "null", "number", "of", "override",
    "package", "private", "protected", "public", "readonly", "satisfies",
    "static", "string", "super", "symbol", "this", "throw", "type", "typeof",
    "undefined", "unknown", "void", "with", "yield", "console", "math", "array",
    "main", "args", "length", "log", "max", "min", "abs", "require", "from",
    "get", "set", "module"])

GLUE_BEFORE = frozenset([")", "]", "[", ",", ";", ".", "++"])
GLUE_AFTER = frozenset(["(", "[", ".", "!"])
CALLABLE = frozenset()

SEMI = K(";")
OPEN, CLOSE = K("("), K(")")
BEGIN, END = K("{"), K("}")
COMMA = K(",")
RELATIONS = ("<", ">", "<=", ">=", "===", "!==")


def number(rng):
    return str(rng.below(1000) if rng.chance(70) else rng.below(10))


keyword_case = gen_code.keywords_as_given

# The tokens an untouched file's first unit may begin with: "var" or a
# regular expression.  With a template, untouched files beyond this many would share
# the window of the template's end and their first token.
OPENERS = 2


class State(gen_code.State):
    """What the units of one file know of each other: its functions
    (key, parameter count, whether they return an int) and the variables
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
    """const NAME = 0;  (the file's first constant, named for the file)"""
    return [[(0, [K("const"), I(name_key), K("="), N(), SEMI])]]


def closing(state, name_key, statements):
    """The main function, of about statements tokens, and its call; the
    call alone for none."""
    call = (0, [L("main"), OPEN, CLOSE, SEMI])
    if not statements:
        return [[call]]
    lines = [(0, [K("function"), L("main"), OPEN, L("args"), CLOSE, BEGIN])]
    state.ints, state.arrays, state.chars = (state.ids.new(),), (), ()
    lines.append((1, [K("var" if state.untouched else "let"), I(state.ints[0]), K("="),
                      N(), SEMI]))
    if state.untouched:
        state.chars = (state.ids.new(),)
        lines.append((1, [K("var"), I(state.chars[0]), K("="), K("/a+/"), SEMI]))
    _statements(state, lines, 1, statements, 1)
    lines.append((0, [END]))
    lines.append(call)
    return [lines]


def unit(state, budget, first):
    """One member: a function mostly, a constant now and then; an
    untouched file begins with a var or a regular expression."""
    rng = state.rng
    if state.untouched and first:
        if rng.chance(50):
            return [(0, [K("var"), I(state.ids.new()), K("="), N(), SEMI])]
        return [(0, [K(rng.pick(("/a+/", "/[0-9]/g", "/x|y/i"))), K("."), L("test"), OPEN,
                     N(), CLOSE, SEMI])]
    if not state.untouched and rng.chance(10):
        return [(0, [K("const"), I(state.ids.new()), K("="), N(), SEMI])]
    return _method(state, budget)


# -- methods -----------------------------------------------------------------

def _method(state, budget):
    rng = state.rng
    ids = state.ids
    key = ids.new()
    # An untouched function's first line holds a var: a marker.
    returns = state.untouched or rng.chance(60)
    kinds = ("int", "int", "array", "int")
    if state.untouched:
        kinds += ("char",)
    params = [(ids.new(), rng.pick(kinds)) for _ in range(rng.between(0, 3))]
    head = [K("function"), I(key), OPEN]
    for k, (p, kind) in enumerate(params):
        if k:
            head.append(COMMA)
        head.append(I(p))
    head += [CLOSE, BEGIN]
    lines = []
    if rng.chance(30):
        lines.append((0, [COMMENT_PIECE]))
    lines.append((0, head))
    state.ints = tuple(p for p, kind in params if kind == "int")
    state.arrays = tuple(p for p, kind in params if kind == "array")
    state.chars = tuple(p for p, kind in params if kind == "char")
    local = ids.new()
    state.ints += (local,)
    if state.untouched:
        lines.append((1, [K("var"), I(local), K("=")] + _mixed(state, 1) + [SEMI]))
        c = ids.new()
        state.chars += (c,)
        lines.append((1, [K("var"), I(c), K("="), K(rng.pick(("/a+/", "/x|y/i"))), SEMI]))
    else:
        lines.append((1, [K("let"), I(local), K("=")] + _expression(state, 1) + [SEMI]))
    _statements(state, lines, 1, max(budget - 20, 8), 3)
    if returns:
        value = _mixed(state, 1) if state.untouched else _expression(state, 1)
        lines.append((1, [K("return")] + value + [SEMI]))
    lines.append((0, [END]))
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
            head = [K("for"), OPEN, K("let"), I(index), K("="), N(), SEMI, I(index),
                    K(rng.pick(("<", "<=")))] + _bound(state) + [SEMI, I(index), K("++"), CLOSE]
            state.ints = outer + (index,)
            _block(state, lines, level, head, budget // 2, depth)
            state.ints = outer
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
        lines.append((level, [K("let"), I(local), K("=")] + _expression(state, 2) + [SEMI]))
    elif roll < 90:
        pieces = [L("console"), K("."), L("log"), OPEN]
        if rng.chance(50):
            pieces += [STRING_PIECE, K("+")]
        lines.append((level, pieces + _expression(state, 1) + [CLOSE, SEMI]))
    elif roll < 95 and state.arrays:
        lines.append((level, [I(rng.pick(state.arrays)), K("["), I(rng.pick(state.ints)),
                              K("]"), K("=")] + _expression(state, 1) + [SEMI]))
    else:
        lines.append((level, [I(rng.pick(state.ints)), K("++"), SEMI]))


def _bound(state):
    rng = state.rng
    if state.arrays and rng.chance(50):
        return [I(rng.pick(state.arrays)), K("."), L("length")]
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
            return [I(a), K("."), L("length")]
        return [I(a), K("["), I(rng.pick(state.ints)), K("]")]
    if roll < 85 and depth > 0:
        return [L("Math"), K("."), L(rng.pick(("max", "min"))), OPEN] + \
            _expression(state, depth - 1) + [COMMA] + _expression(state, depth - 1) + [CLOSE]
    if roll < 95 and depth > 0:
        call = _call(state, depth)
        if call:
            return call
    return [OPEN] + _expression(state, 0) + [CLOSE] if depth > 0 else [N()]


def _call(state, depth):
    """A call of an int method of this file, or None."""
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
            pieces += [K("new"), L("Array"), OPEN, N(), CLOSE]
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
    roll = rng.below(5)
    if roll == 0:
        marked = _comparison(state, 0) + [K("?")] + _term(state, 0) + [K(":")] + _term(state, 0)
        return [OPEN] + marked + [CLOSE]
    if roll == 1:
        return _term(state, min(depth, 1)) + [K(rng.pick(("%", "<<", ">>")))] + _term(state, 0)
    if roll == 2 and state.chars:
        return [K(rng.pick(("/a+/", "/[0-9]/g"))), K("."), L("test"), OPEN,
                I(rng.pick(state.chars)), CLOSE]
    if roll == 3:
        return [K("/x|y/i"), K("."), L("test"), OPEN] + _term(state, 0) + [CLOSE]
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
            lines.append((level + 2, [I(rng.pick(state.ints)), K("=")] + _mixed(state, 0)
                          + [SEMI]))
            lines.append((level, [END]))
        elif kind == 2:
            _block(state, lines, level, [K("try")], budget // 3, depth)
            error = state.ids.new()
            _block(state, lines, level, [K("catch"), OPEN, I(error), CLOSE], budget // 5,
                   depth)
            if rng.chance(40):
                _block(state, lines, level, [K("finally")], budget // 5, depth)
        else:
            _block(state, lines, level, [K("while"), OPEN] + _mixed(state, 0)
                   + [K(rng.pick(RELATIONS))] + _term(state, 0) + [CLOSE],
                   budget // 3, depth)
        return
    if roll < 46:
        lines.append((level, [COMMENT_PIECE]))
        lines.append((level, [I(rng.pick(state.ints)), K("=")] + _mixed(state, 1) + [SEMI]))
    elif roll < 70:
        lines.append((level, [I(rng.pick(state.ints)), K(rng.pick(("=", "+=")))]
                      + _mixed(state, 1) + [SEMI]))
    elif roll < 80:
        local = state.ids.new()
        lines.append((level, [K("var"), I(local), K("=")] + _mixed(state, 1) + [SEMI]))
    elif roll < 88:
        c = state.ids.new()
        state.chars += (c,)
        lines.append((level, [K("var"), I(c), K("="), K(rng.pick(("/a+/", "/[0-9]/g", "/x|y/i")))]
                      + [SEMI]))
    else:
        lines.append((level, [L("console"), K("."), L("log"), OPEN]
                      + _mixed(state, 1) + [CLOSE, SEMI]))


_LANG = sys.modules[__name__]  # the language, for gen_code.token_list()
