"""Pascal sources for the class generator, as units of pieces
(gen_code.py): a program heading, procedures and functions with local
variables and nested statements, and the main block.

Ordinary files use the common part of the language.  The words and
characters in UNTOUCHED_WORDS (label and goto, const and type blocks,
packed records, sets, pointers, repeat, case, with, downto, nil) are kept for
untouched files, and every statement of an untouched file holds one.
The program takes keywords in any letter case, so a copy writes them in
capitals or capitalised; names are two made-up words and never a
keyword."""

from gen_code import Ids

EXTENSION = "pas"
IDENT = ord("@")
STRING = ord('"')
COMMENT = ("{ %s }", "(* %s *)")
STRING_FORM = "'%s'"
CALL_GLUE = True
SEMICOLON = ";"  # a token with -f
NAME_STYLE = ("camel", "snake")
INDENT = ("  ", "   ")

_COMMON = {
    "begin": "{", "end": "}", "if": "i", "then": "", "else": "e", "while": "w",
    "do": "D", "for": "f", "to": "t", "var": "v",
    "procedure": "p", "function": "p", "array": "A", "of": "", "div": "/",
    "mod": "%", "and": "&", "or": "|", "not": "!", "program": "",
    ":=": ":=", ":": ":", "=": "=", "+": "+", "-": "-", "*": "*", "<": "<",
    ">": ">", "<=": "<=", ">=": ">=", "<>": "<>", "(": "(", ")": ")",
    "[": "[", "]": "]", ",": ",", ".": ".", "..": "..", ";": "",
}
UNTOUCHED_WORDS = {
    "label": "l", "goto": "g", "repeat": "R", "until": "u", "case": "c",
    "with": "W", "downto": "d", "set": "s", "in": "I", "nil": "n",
    "packed": "P", "type": "T", "record": "r", "const": "C", "^": "^",
}
TOKENS = {w: tuple(ord(c) for c in t) for w, t in _COMMON.items()}
TOKENS.update({w: tuple(ord(c) for c in t) for w, t in UNTOUCHED_WORDS.items()})
MARKERS = frozenset(ord(t) for t in UNTOUCHED_WORDS.values())
FORBIDDEN = frozenset(list(TOKENS) + ["downto", "extern", "file", "goto", "label"])

GLUE_BEFORE = frozenset([")", "]", ",", ";", ":", ".", "..", "^"])
GLUE_AFTER = frozenset(["(", "[", ".", ".."])
CALLABLE = frozenset()


def number(rng):
    return str(rng.below(1000) if rng.chance(70) else rng.below(10))


def keyword_case(rng, variant):
    if variant == 0:
        return _same
    return str.upper if rng.chance(50) else _capitalised


def _same(word):
    return word


def _capitalised(word):
    return word[:1].upper() + word[1:]


def K(word):
    return ("K", word)


def I(key):
    return ("I", key)


def L(name):
    return ("L", name)


def N():
    return ("N", None)


SEMI = K(";")
COMMA = K(",")
COLON = K(":")
ASSIGN = K(":=")
OPEN, CLOSE = K("("), K(")")
BEGIN, END = K("begin"), K("end")
COMMENT_PIECE = ("C", None)


class State:
    """What the units of one file know of each other: the routines
    declared so far (key, parameters, whether a function) and, in an
    untouched file, its types and labels."""

    def __init__(self, rng, tag, untouched):
        self.rng = rng
        self.ids = Ids(tag)
        self.untouched = untouched
        self.routines = []
        self.pointer = self.node = self.field_value = self.field_next = None
        self.digits = None
        self.labels = ()
        self.ints = self.bools = self.arrays = self.chars = ()
        self.sets = self.pointers = ()
        self.function = None


def new_state(rng, tag, untouched):
    return State(rng, tag, untouched)


def heading(state, name_key):
    """program Name(input, output); the name is an identifier token."""
    return [[(0, [K("program"), I(name_key), OPEN, L("input"), COMMA, L("output"),
                  CLOSE, SEMI])]]


def closing(state, name_key, statements):
    """The program's variables and its main block, of about statements
    tokens (none: an empty block)."""
    units = [_program_variables(state)] if statements else []
    state.function = None
    body = [(0, [BEGIN])]
    if statements:
        _statements(state, body, 1, statements, 2)
    body.append((0, [END, K(".")]))
    return units + [body]


def unit(state, budget, first):
    """One declaration: a procedure or function; an untouched file begins
    with its labels, constants and types instead."""
    if state.untouched and first:
        return _untouched_opening(state)
    return _routine(state, budget)


# -- declarations ----------------------------------------------------------

# The tokens an untouched file's first unit may begin with (label, const,
# type): with a template, untouched files beyond this many would share the
# window of the template's end and their first token.
OPENERS = 3


def _label_line(state, labels):
    pieces = [K("label")]
    for k, label in enumerate(labels):
        if k:
            pieces.append(COMMA)
        pieces.append(("L", label))
    return (0, pieces + [SEMI])


def _untouched_opening(state):
    """Labels or none, constants or none, then the types in a random order
    and shape, so that no two untouched files begin alike."""
    rng = state.rng
    ids = state.ids
    opening = rng.below(3)
    lines = []
    if opening == 0:
        labels = tuple(str(rng.between(1, 99) * 10 + k) for k in range(rng.between(1, 3)))
        lines.append(_label_line(state, labels))
    if opening < 2 and rng.chance(70 if opening else 50):
        lines.append((0, [K("const")]))
        for _ in range(rng.between(1, 3)):
            lines.append((1, [I(ids.new()), K("="), rng.pick((N(), ("S", None)))]))
            lines[-1][1].append(SEMI)
    state.pointer, state.node = ids.new(), ids.new()
    state.field_value, state.field_next, state.digits = ids.new(), ids.new(), ids.new()
    fields = [(2, [I(state.field_value), COLON, L("integer"), SEMI]),
              (2, [I(state.field_next), COLON, I(state.pointer), SEMI])]
    for _ in range(rng.below(3)):
        fields.append((2, [I(ids.new()), COLON, K("set"), K("of"), L(rng.pick(("char", "boolean")))]
                       + [SEMI]))
    rng.shuffle(fields)
    declarations = [
        [(1, [I(state.pointer), K("="), K("^"), I(state.node), SEMI])],
        [(1, [I(state.node), K("="), K("packed"), K("record")])] + fields + [(1, [END, SEMI])],
        [(1, [I(state.digits), K("="), K("set"), K("of"), L("char"), SEMI])],
    ]
    if rng.chance(50):
        declarations.append([(1, [I(ids.new()), K("="), K("packed"), K("array"), K("["), N(),
                                  K(".."), N(), K("]"), K("of"), L("char"), SEMI])])
    rng.shuffle(declarations)
    lines.append((0, [K("type")]))
    for d in declarations:
        lines += d
    return lines


def _declare(lines, level, keys, type_pieces):
    if not keys:
        return
    pieces = []
    for k, key in enumerate(keys):
        if k:
            pieces.append(COMMA)
        pieces.append(I(key))
    lines.append((level, pieces + [COLON] + type_pieces + [SEMI]))


def _scope(state, counts):
    ids = state.ids
    return [tuple(ids.new() for _ in range(n)) for n in counts]


def _program_variables(state):
    lines = [(0, [K("var")])]
    _variables(state, lines, 1)
    return lines


def _variables(state, lines, level):
    """Declares the variables of a scope and makes them current."""
    rng = state.rng
    if state.untouched:
        return _untouched_variables(state, lines, level)
    state.ints, state.bools, state.arrays = _scope(
        state, (rng.between(1, 4), rng.between(0, 1), rng.between(0, 1)))
    state.chars = state.sets = state.pointers = ()
    _declare(lines, level, state.ints, [L("integer")])
    _declare(lines, level, state.bools, [L("boolean")])
    _declare(lines, level, state.arrays,
             [K("array"), K("["), N(), K(".."), N(), K("]"), K("of"), L("integer")])


def _untouched_variables(state, lines, level):
    """Variables of every kind the untouched statements use, a random
    number of each, in a random order and grouping, their types written
    out in varied forms: declarations are where untouched files would
    otherwise look most alike."""
    rng = state.rng
    state.ints, state.pointers, state.chars, state.sets = _scope(
        state, (rng.between(1, 3), rng.below(3), rng.below(3), rng.below(3)))
    state.bools = state.arrays = ()
    kinds = [
        (state.ints, lambda: rng.pick(([L("integer")], [N(), K(".."), N()], [L("integer")]))),
        (state.pointers, lambda: rng.pick(([K("^"), I(state.node)], [I(state.pointer)]))),
        (state.chars, lambda: rng.pick(([L("char")], [L("char")], [("S", None), K(".."), ("S", None)]))),
        (state.sets, lambda: rng.pick(([K("set"), K("of"), L("char")], [I(state.digits)],
                                       [K("packed"), K("set"), K("of"), N(), K(".."), N()]))),
    ]
    declared = []
    for keys, type_of in kinds:
        if not keys:
            continue
        if rng.chance(50):
            _declare(declared, level, keys, type_of())
        else:
            for key in keys:
                _declare(declared, level, (key,), type_of())
    rng.shuffle(declared)
    lines += declared


_UNTOUCHED_PARAMETER_TYPES = ("integer", "char", "boolean", "integer")


def _local_declarations(state, lines):
    """Constants and types of an untouched routine, now and then: its
    heading is otherwise much the same as every other."""
    rng = state.rng
    ids = state.ids
    if rng.chance(40):
        lines.append((0, [K("const")]))
        for _ in range(rng.between(1, 2)):
            lines.append((1, [I(ids.new()), K("=")] + rng.pick(([N()], [("S", None)], [K("-"), N()]))
                          + [SEMI]))
    if rng.chance(40):
        lines.append((0, [K("type")]))
        for _ in range(rng.between(1, 2)):
            shape = rng.pick(([K("^"), I(state.node)], [K("set"), K("of"), L("char")],
                              [K("packed"), K("array"), K("["), N(), K(".."), N(), K("]"), K("of"),
                               L("char")], [N(), K(".."), N()],
                              [K("array"), K("["), N(), K(".."), N(), K("]"), K("of"),
                               I(state.pointer)]))
            lines.append((1, [I(ids.new()), K("=")] + shape + [SEMI]))


def _routine(state, budget):
    rng = state.rng
    untouched = state.untouched
    ids = state.ids
    key = ids.new()
    groups = [tuple(ids.new() for _ in range(rng.between(1, 2))) for _ in range(rng.below(4))]
    params = tuple(p for g in groups for p in g)
    function = rng.chance(45)
    head = [K("function" if function else "procedure"), I(key)]
    if params:
        head.append(OPEN)
        for k, group in enumerate(groups):
            if k:
                head.append(SEMI)
            if rng.chance(20):
                head.append(K("var"))
            for j, p in enumerate(group):
                if j:
                    head.append(COMMA)
                head.append(I(p))
            head.append(COLON)
            if untouched and rng.chance(40):
                head.append(I(rng.pick((state.pointer, state.digits))))
            else:
                head.append(L(rng.pick(_UNTOUCHED_PARAMETER_TYPES)))
        head.append(CLOSE)
    if function:
        head += [COLON, L("integer")]
    head.append(SEMI)
    lines = [(0, head)]
    if untouched:
        state.labels = tuple(str(rng.between(1, 9) * 10 + k) for k in range(rng.between(1, 3)))
        lines.append(_label_line(state, state.labels))
        _local_declarations(state, lines)
    if rng.chance(40):
        lines.append((0, [COMMENT_PIECE]))
    lines.append((0, [K("var")]))
    _variables(state, lines, 1)
    state.function = key if function else None
    lines.append((0, [BEGIN]))
    _statements(state, lines, 1, budget - 12, 3)
    if function:
        value = _mixed(state, 1) if untouched else _expression(state, 1)
        lines.append((1, [I(key), ASSIGN] + value))
    lines.append((0, [END, SEMI]))
    state.routines.append((key, len(params), function))
    return lines


# -- statements ----------------------------------------------------------

def _count(lines, start):
    n = 0
    tokens = TOKENS
    for _, pieces in lines[start:]:
        for kind, value in pieces:
            if kind == "K":
                n += len(tokens[value])
            elif kind in "ILNS":
                n += 1
    return n


def _statements(state, lines, level, budget, depth):
    """Statements of about budget tokens at level; at least one."""
    used = 0
    while True:
        start = len(lines)
        _statement(state, lines, level, depth, max(budget - used, 0))
        used += _count(lines, start)
        if used >= budget:
            return


def _block(state, lines, level, head, budget, depth):
    """head, then begin, statements and end on lines of their own."""
    lines.append((level, head + [BEGIN]))
    _statements(state, lines, level + 1, budget, depth - 1)
    lines.append((level, [END]))


def _statement(state, lines, level, depth, budget):
    rng = state.rng
    if state.untouched:
        return _untouched_statement(state, lines, level, depth, budget)
    roll = rng.below(100)
    if depth > 0 and budget > 20 and roll < 30:
        kind = roll % 3
        if kind == 0:
            _block(state, lines, level, [K("if")] + _condition(state, 1) + [K("then")],
                   budget // 3, depth)
            if rng.chance(50):
                _block(state, lines, level, [K("else")], budget // 4, depth)
        elif kind == 1:
            _block(state, lines, level, [K("while")] + _condition(state, 1) + [K("do")],
                   budget // 2, depth)
        else:
            head = [K("for"), I(rng.pick(state.ints)), ASSIGN] + _expression(state, 0)
            head += [K("to")] + _expression(state, 1) + [K("do")]
            _block(state, lines, level, head, budget // 2, depth)
        lines[-1] = (level, lines[-1][1] + [SEMI])
        return
    if roll < 34:
        lines.append((level, [COMMENT_PIECE]))
    elif roll < 60:
        lines.append((level, [I(rng.pick(state.ints)), ASSIGN] + _expression(state, 2) + [SEMI]))
    elif roll < 66 and state.arrays:
        lines.append((level, [I(rng.pick(state.arrays)), K("[")] + _expression(state, 0)
                      + [K("]"), ASSIGN] + _expression(state, 1) + [SEMI]))
    elif roll < 72 and state.bools:
        lines.append((level, [I(rng.pick(state.bools)), ASSIGN] + _condition(state, 1) + [SEMI]))
    elif roll < 88:
        call = rng.below(3)
        if call == 0:
            pieces = [L("writeln"), OPEN] + _expression(state, 1) + [CLOSE]
        elif call == 1:
            pieces = [L("write"), OPEN, ("S", None), COMMA, I(rng.pick(state.ints)), CLOSE]
        else:
            pieces = [L("writeln")]
        lines.append((level, pieces + [SEMI]))
    else:
        lines.append((level, _call(state, False) + [SEMI]))


def _call(state, function, depth=0):
    """A call of a routine declared before, or of writeln."""
    rng = state.rng
    fitting = [r for r in state.routines[-8:] if r[2] == function and r[0] != state.function]
    if not fitting:
        return [L("writeln"), OPEN, I(rng.pick(state.ints)), CLOSE]
    key, params, _ = rng.pick(fitting)
    pieces = [I(key)]
    if params:
        pieces.append(OPEN)
        for k in range(params):
            if k:
                pieces.append(COMMA)
            pieces += _expression(state, depth - 1) if depth > 0 else [_simple(state)]
        pieces.append(CLOSE)
    return pieces


def _simple(state):
    rng = state.rng
    return I(rng.pick(state.ints)) if rng.chance(60) else N()


def _term(state, depth):
    rng = state.rng
    roll = rng.below(100)
    if roll < 40:
        return [I(rng.pick(state.ints))]
    if roll < 62:
        return [N()]
    if roll < 70 and state.arrays:
        return [I(rng.pick(state.arrays)), K("[")] + _term(state, 0) + [K("]")]
    if roll < 78:
        return [L(rng.pick(("abs", "sqr", "succ", "pred"))), OPEN] + _expression(state, 0) + [CLOSE]
    if roll < 86 and depth > 0:
        return [OPEN] + _expression(state, depth - 1) + [CLOSE]
    if roll < 92 and depth > 0 and any(r[2] for r in state.routines):
        return _call(state, True, depth)
    return [I(rng.pick(state.ints))]


def _expression(state, depth):
    rng = state.rng
    pieces = _term(state, depth)
    for _ in range(rng.below(depth + 2)):
        pieces += [K(rng.pick(("+", "-", "*", "+", "div", "mod")))] + _term(state, depth)
    return pieces


def _comparison(state):
    rng = state.rng
    return _expression(state, 0) + [K(rng.pick(("=", "<>", "<", ">", "<=", ">=")))] + \
        _expression(state, 0)


def _condition(state, depth):
    rng = state.rng
    roll = rng.below(100)
    if roll < 12 and state.bools:
        return ([K("not")] if rng.chance(50) else []) + [I(rng.pick(state.bools))]
    if depth > 0 and roll > 80:
        return [OPEN] + _comparison(state) + [CLOSE, K(rng.pick(("and", "or"))), OPEN] + \
            _comparison(state) + [CLOSE]
    return _comparison(state)


# -- untouched statements: each holds a word of UNTOUCHED_WORDS -----------

def _one(state, keys):
    """A variable of the kind asked for, or an integer one if the scope
    has none."""
    return I(state.rng.pick(keys or state.ints))


def _untouched_statement(state, lines, level, depth, budget):
    rng = state.rng
    roll = rng.below(100)
    if depth > 0 and budget > 16 and roll < 40:
        kind = roll % 5
        if kind == 0:
            lines.append((level, [K("repeat")]))
            _statements(state, lines, level + 1, budget // 3, depth - 1)
            lines.append((level, [K("until")] + _untouched_condition(state, 1) + [SEMI]))
        elif kind == 1:
            lines.append((level, [K("case")] + _mixed(state, 0) + [K("of")]))
            for _ in range(rng.between(2, 4)):
                labels = [N()]
                for _ in range(rng.below(3)):
                    labels += [COMMA, N()]
                lines.append((level + 1, labels + [COLON] + _untouched_simple(state) + [SEMI]))
            lines.append((level, [END, SEMI]))
        elif kind == 2:
            _block(state, lines, level, [K("with"), _one(state, state.pointers), K("^"),
                                         K("do")], budget // 3, depth)
            lines[-1] = (level, lines[-1][1] + [SEMI])
        elif kind == 3:
            head = [K("for"), _one(state, state.ints), ASSIGN] + _mixed(state, 0) + \
                [K("downto")] + _term(state, 0) + [K("do")]
            _block(state, lines, level, head, budget // 3, depth)
            lines[-1] = (level, lines[-1][1] + [SEMI])
        else:
            head = [K("while")] + _untouched_condition(state, 1) + [K("do")]
            _block(state, lines, level, head, budget // 3, depth)
            lines[-1] = (level, lines[-1][1] + [SEMI])
        return
    if roll < 46:
        lines.append((level, [COMMENT_PIECE]))
        lines.append((level, _untouched_simple(state) + [SEMI]))
    elif roll < 58:
        lines.append((level, [K("if")] + _untouched_condition(state, 1) + [K("then")]))
        if rng.chance(50):
            lines.append((level + 1, _untouched_simple(state)))
            lines.append((level, [K("else")]))
        lines.append((level + 1, _untouched_simple(state) + [SEMI]))
    elif roll < 63 and state.labels:
        lines.append((level, [K("goto"), ("L", rng.pick(state.labels)), SEMI]))
    elif roll < 68 and state.labels:
        lines.append((0, [("L", rng.pick(state.labels)), COLON]))
        lines.append((level, _untouched_simple(state) + [SEMI]))
    else:
        lines.append((level, _untouched_simple(state) + [SEMI]))


def _untouched_simple(state):
    rng = state.rng
    roll = rng.below(12)
    if roll == 0:
        return [_one(state, state.pointers), ASSIGN, K("nil")]
    if roll == 1:
        p = _one(state, state.pointers)
        return [p, ASSIGN, p, K("^"), K("."), I(state.field_next)]
    if roll == 2:
        return [_one(state, state.pointers), K("^"), K("."), I(state.field_value), ASSIGN] + \
            _mixed(state, 1)
    if roll == 3:
        return [K("if"), _one(state, state.chars), K("in"), _one(state, state.sets), K("then"),
                _one(state, state.ints), ASSIGN] + _mixed(state, 0)
    if roll == 4:
        s = _one(state, state.sets)
        element = rng.pick(([_one(state, state.chars)], [N(), K(".."), N()], [("S", None)]))
        return [s, ASSIGN, s, K(rng.pick(("+", "-", "*"))), K("[")] + element + [K("]")]
    if roll == 5:
        return [_one(state, state.sets), ASSIGN, K("["), K("]")]
    if roll == 6:
        return [L(rng.pick(("new", "dispose"))), OPEN, _one(state, state.pointers), CLOSE] + \
            [SEMI, _one(state, state.pointers), ASSIGN, K("nil")]
    return [_one(state, state.ints), ASSIGN] + _mixed(state, 2)


def _mixed(state, depth):
    """An expression with at least one marker among ordinary terms."""
    rng = state.rng
    parts = [_untouched_expression(state)]
    for _ in range(rng.below(depth + 2)):
        parts.append(_term(state, 0) if rng.chance(60) else _untouched_expression(state))
    rng.shuffle(parts)
    pieces = parts[0]
    for part in parts[1:]:
        pieces = pieces + [K(rng.pick(("+", "-", "*", "div", "mod")))] + part
    return pieces


def _untouched_expression(state):
    rng = state.rng
    roll = rng.below(5)
    if roll < 2:
        return [_one(state, state.pointers), K("^"), K("."), I(state.field_value)]
    if roll == 2:
        return [L(rng.pick(("abs", "sqr", "succ", "pred"))), OPEN, _one(state, state.pointers),
                K("^"), K("."), I(state.field_value), CLOSE]
    if roll == 3:
        return [OPEN, _one(state, state.pointers), K("^"), K("."), I(state.field_value),
                K(rng.pick(("+", "-", "*"))), _term(state, 0)[0], CLOSE]
    return [L("ord"), OPEN, _one(state, state.chars), K("in"), _one(state, state.sets), CLOSE]


def _untouched_condition(state, depth):
    rng = state.rng
    roll = rng.below(5)
    if roll == 0:
        pieces = [_one(state, state.pointers), K(rng.pick(("=", "<>"))), K("nil")]
    elif roll == 1:
        pieces = [_one(state, state.chars), K("in"), _one(state, state.sets)]
    elif roll == 2:
        pieces = _mixed(state, 0) + [K(rng.pick(("=", "<>", "<", ">", "<=", ">=")))] + \
            _term(state, 0)
    elif roll == 3:
        pieces = [K("not"), OPEN, _one(state, state.chars), K("in"), _one(state, state.sets), CLOSE]
    else:
        pieces = [_one(state, state.pointers), K("^"), K("."), I(state.field_next),
                  K(rng.pick(("=", "<>"))), K("nil")]
    if depth > 0 and rng.chance(25):
        pieces = [OPEN] + pieces + [CLOSE, K(rng.pick(("and", "or"))), OPEN] + \
            _untouched_condition(state, depth - 1) + [CLOSE]
    return pieces
