"""Go sources for the class generator, as units of pieces (gen_code.py): a
package clause and an import block (no tokens), functions with short
variable declarations and nested statements, and a main function last.

Ordinary files use a plain part of the language: int and float64
values, slices, if and else, counting and range loops, calls,
fmt.Println and return.  The words and characters in UNTOUCHED_WORDS
(const and type, switch with case, default and break, defer, continue,
maps, runes and "%") are kept for untouched files, and every statement
of an untouched file holds one.  Names are two made-up words and never
a keyword or a predeclared name."""

import sys

import gen_code
from gen_code import COMMENT_PIECE, STRING_PIECE, I, K, L, N

EXTENSION = "go"
STEM = "exercise"  # the class's files are named exercise01 and on
IDENT = ord("@")
STRING = ord('"')
COMMENT = ("// %s", "/* %s */")
STRING_FORM = '"%s"'
CALL_GLUE = True
SEMICOLON = ";"  # a token with -f where it is written: the for clauses
NAME_STYLE = ("camel", "Camel")
INDENT = ("\t", "    ")

# The words the files write; their tokens are the words header's (the
# predeclared names keep tokens of their own there).
_COMMON_WORDS = [
    "func", "var", "if", "else", "for", "range", "return", "true", "false", "int",
    "float64", "string", "rune", "len", "make", "max", "min",
]
_COMMON_PUNCTUATION = [
    "{", "}", "(", ")", "[", "]", ",", ".", "=", ":=", ":", "+=", "-=", "++", "+", "-",
    "*", "/", "<", ">", "<=", ">=", "==", "!=", "&&", "||", "!",
]
UNTOUCHED_WORDS = [
    "const", "type", "switch", "case", "default", "break", "defer", "continue", "map",
]
_UNTOUCHED_PUNCTUATION = ["%"]
_RUNES = ["'a'", "'\\n'", "'0'"]
TOKENS = gen_code.word_tokens("go", _COMMON_WORDS + UNTOUCHED_WORDS)
TOKENS.update(gen_code.own_tokens(_COMMON_PUNCTUATION + _UNTOUCHED_PUNCTUATION))
TOKENS.update({r: (gen_code.named_token("go", "RUNE"),) for r in _RUNES})
TOKENS[";"] = ()  # a written semicolon: a token under -f only
MARKERS = frozenset(TOKENS[w][0] for w in UNTOUCHED_WORDS + _UNTOUCHED_PUNCTUATION + _RUNES)
# Keywords, predeclared names and the fixed names, which no made-up name
# may be.
FORBIDDEN = frozenset(list(TOKENS) + [
    "chan", "fallthrough", "go", "goto", "import", "interface", "package", "select",
    "struct", "nil", "int", "int64", "float64", "bool", "string", "byte", "rune",
    "error", "any", "len", "cap", "append", "make", "new", "copy", "delete", "max",
    "min", "panic", "print", "println", "iota", "fmt", "main", "math", "Println",
    "Sprintf", "MaxInt", "abs", "Abs"])

GLUE_BEFORE = frozenset([")", "]", "[", ",", ";", ".", "++"])
GLUE_AFTER = frozenset(["(", "[", ".", "!"])
CALLABLE = frozenset(["int", "float64", "len", "make", "max", "min"])

SEMI = K(";")
OPEN, CLOSE = K("("), K(")")
BEGIN, END = K("{"), K("}")
COMMA = K(",")
RELATIONS = ("<", ">", "<=", ">=", "==", "!=")


def H(word):
    return ("H", word)


def number(rng):
    return str(rng.below(1000) if rng.chance(70) else rng.below(10))


keyword_case = gen_code.keywords_as_given

# The tokens an untouched file's first unit may begin with: it is a
# constant or a map type.  With a template, untouched files beyond this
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
        self.runes = ()


def new_state(rng, tag, untouched):
    return State(rng, tag, untouched)


def heading(state, name_key):
    """package name and an import block: no tokens."""
    return [[(0, [H("package"), ("Z", name_key)])],
             [(0, [H("import"), H("(")]), (1, [H('"fmt"')]), (0, [H(")")])]]


def closing(state, name_key, statements):
    """The main function, of about statements tokens; for none a comment
    (Go closes no block at the end of a file)."""
    if not statements:
        return [[(0, [COMMENT_PIECE])]]
    lines = [(0, [K("func"), L("main"), OPEN, CLOSE, BEGIN])]
    state.ints, state.slices, state.runes = (state.ids.new(),), (), ()
    if state.untouched:
        lines.append((1, [I(state.ints[0]), K(":="), N(), K("%"), N()]))
        state.runes = (state.ids.new(),)
        lines.append((1, [I(state.runes[0]), K(":="), K("'a'")]))
    else:
        lines.append((1, [I(state.ints[0]), K(":="), N()]))
    _statements(state, lines, 1, statements, 1)
    lines.append((0, [END]))
    return [lines]


def unit(state, budget, first):
    """A function mostly, a package variable now and then; an untouched
    file begins with a constant or a map type."""
    rng = state.rng
    if state.untouched and first:
        if rng.chance(50):
            return [(0, [K("const"), I(state.ids.new()), K("="),
                         K(rng.pick(("'a'", "'\\n'", "'0'")))])]
        return [(0, [K("type"), I(state.ids.new()), K("map"), K("["), K("string"), K("]"),
                     K("int")])]
    if not state.untouched and rng.chance(10):
        return [(0, [K("var"), I(state.ids.new()), K("="), N()])]
    return _function(state, budget)


# -- functions ---------------------------------------------------------------

def _function(state, budget):
    rng = state.rng
    ids = state.ids
    key = ids.new()
    returns = state.untouched or rng.chance(60)
    kinds = ("int", "int", "slice", "float64")
    if state.untouched:
        kinds += ("rune", "map")
    params = [(ids.new(), rng.pick(kinds)) for _ in range(rng.between(0, 3))]
    head = [K("func"), I(key), OPEN]
    for k, (p, kind) in enumerate(params):
        if k:
            head.append(COMMA)
        head.append(I(p))
        if kind == "slice":
            head += [K("["), K("]"), K("int")]
        elif kind == "map":
            head += [K("map"), K("["), K("int"), K("]"), K("int")]
        else:
            head.append(K(kind))
    head += [CLOSE] + ([K("int")] if returns else []) + [BEGIN]
    lines = []
    if rng.chance(30):
        lines.append((0, [COMMENT_PIECE]))
    lines.append((0, head))
    state.ints = tuple(p for p, kind in params if kind == "int")
    state.slices = tuple(p for p, kind in params if kind == "slice")
    state.runes = tuple(p for p, kind in params if kind == "rune")
    local = ids.new()
    state.ints += (local,)
    if state.untouched:
        lines.append((1, [I(local), K(":=")] + _mixed(state, 1)))
        r = ids.new()
        state.runes += (r,)
        lines.append((1, [I(r), K(":="), K(rng.pick(("'a'", "'0'")))]))
    else:
        lines.append((1, [I(local), K(":=")] + _expression(state, 1)))
    _statements(state, lines, 1, max(budget - 20, 8), 3)
    if returns:
        value = _mixed(state, 1) if state.untouched else _expression(state, 1)
        lines.append((1, [K("return")] + value))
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
                # "} else {" on one line, as Go wants it.
                lines[-1] = (level, [END, K("else"), BEGIN])
                _statements(state, lines, level + 1, budget // 4, depth - 1)
                lines.append((level, [END]))
        elif kind == 1:
            index = state.ids.new()
            outer = state.ints
            head = [K("for"), I(index), K(":="), N(), SEMI, I(index),
                    K(rng.pick(("<", "<=")))] + _bound(state) + [SEMI, I(index), K("++")]
            state.ints = outer + (index,)
            _block(state, lines, level, head, budget // 2, depth)
            state.ints = outer
        elif state.slices:
            item = state.ids.new()
            outer = state.ints
            head = [L("_"), COMMA, I(item), K(":="), K("range"), I(rng.pick(state.slices))]
            state.ints = outer + (item,)
            _block(state, lines, level, [K("for")] + head, budget // 2, depth)
            state.ints = outer
        else:
            _block(state, lines, level, [K("for")] + _condition(state, 1), budget // 2, depth)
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
        lines.append((level, [I(local), K(":=")] + _expression(state, 2)))
    elif roll < 90:
        pieces = [L("fmt"), K("."), L("Println"), OPEN]
        if rng.chance(50):
            pieces += [STRING_PIECE, COMMA]
        lines.append((level, pieces + _expression(state, 1) + [CLOSE]))
    elif roll < 95 and state.slices:
        lines.append((level, [I(rng.pick(state.slices)), K("["), I(rng.pick(state.ints)),
                              K("]"), K("=")] + _expression(state, 1)))
    else:
        lines.append((level, [I(rng.pick(state.ints)), K("++")]))


def _bound(state):
    rng = state.rng
    if state.slices and rng.chance(50):
        return [K("len"), OPEN, I(rng.pick(state.slices)), CLOSE]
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
            return [K("len"), OPEN, I(a), CLOSE]
        return [I(a), K("["), I(rng.pick(state.ints)), K("]")]
    if roll < 85 and depth > 0:
        return [K(rng.pick(("max", "min"))), OPEN] + _expression(state, depth - 1) + \
            [COMMA] + _expression(state, depth - 1) + [CLOSE]
    if roll < 95 and depth > 0:
        call = _call(state, depth)
        if call:
            return call
    return [OPEN] + _expression(state, 0) + [CLOSE] if depth > 0 else [N()]


def _call(state, depth):
    """A call of an int function of this file, or None."""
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
            pieces += [K("make"), OPEN, K("["), K("]"), K("int"), COMMA, N(), CLOSE]
        elif kind == "float64":
            pieces += [K("float64"), OPEN] + _expression(state, depth - 1) + [CLOSE]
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
    """An int expression with a marker in it."""
    rng = state.rng
    roll = rng.below(6)
    if roll == 0 and state.runes:
        return [K("int"), OPEN, I(rng.pick(state.runes)), K(rng.pick(("-", "+"))),
                K(rng.pick(("'a'", "'0'"))), CLOSE]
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
            lines.append((level, [K("switch")] + _mixed(state, 0) + [BEGIN]))
            for _ in range(rng.between(1, 3)):
                lines.append((level, [K("case"), N(), K(":")]))
                _statements(state, lines, level + 1, budget // 5, depth - 1)
                if rng.chance(30):
                    lines.append((level + 1, [K("break")]))
            lines.append((level, [K("default"), K(":")]))
            lines.append((level + 1, [I(rng.pick(state.ints)), K("=")] + _mixed(state, 0)))
            lines.append((level, [END]))
        elif kind == 1:
            index = state.ids.new()
            outer = state.ints
            state.ints = outer + (index,)
            lines.append((level, [K("for"), I(index), K(":="), N(), SEMI, I(index),
                                  K(rng.pick(("<", "<=", "!=")))]
                          + _mixed(state, 0) + [SEMI, I(index), K("++"), BEGIN]))
            if rng.chance(60):
                lines.append((level + 1, [K("if")] + _mixed(state, 0)
                              + [K(rng.pick(RELATIONS))] + _term(state, 0) + [BEGIN]))
                lines.append((level + 2, [K(rng.pick(("continue", "break")))]))
                lines.append((level + 1, [END]))
            _statements(state, lines, level + 1, budget // 3, depth - 1)
            lines.append((level, [END]))
            state.ints = outer
        else:
            table = state.ids.new()
            entries = []
            for k in range(rng.between(1, 3)):
                if k:
                    entries.append(COMMA)
                entries += [N(), K(":")] + ([N()] if rng.chance(60) else
                                            [K(rng.pick(("'a'", "'0'")))])
            lines.append((level, [I(table), K(":="), K("map"), K("["), K("int"), K("]"),
                                  K(rng.pick(("int", "rune"))), BEGIN] + entries + [END]))
            if rng.chance(70):
                lines.append((level, [I(rng.pick(state.ints)), K(rng.pick(("+=", "=", "-=")))]
                              + [K("int"), OPEN, I(table), K("[")] + _mixed(state, 0)
                              + [K("]"), CLOSE]))
        return
    if roll < 46:
        lines.append((level, [COMMENT_PIECE]))
        lines.append((level, [I(rng.pick(state.ints)), K("=")] + _mixed(state, 1)))
    elif roll < 70:
        lines.append((level, [I(rng.pick(state.ints)), K(rng.pick(("=", "+=")))]
                      + _mixed(state, 1)))
    elif roll < 80:
        local = state.ids.new()
        lines.append((level, [I(local), K(":=")] + _mixed(state, 1)))
        state.ints += (local,)
    elif roll < 88:
        r = state.ids.new()
        state.runes += (r,)
        lines.append((level, [I(r), K(":="), K(rng.pick(("'a'", "'\\n'", "'0'")))]))
    else:
        lines.append((level, [K("defer"), L("fmt"), K("."), L("Println"), OPEN]
                      + _mixed(state, 1) + [CLOSE]))


_LANG = sys.modules[__name__]  # the language, for gen_code.token_list()
