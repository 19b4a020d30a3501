"""Modula-2 sources for the class generator, as units of pieces
(gen_code.py): a module heading and import list, procedures with local
variables and nested statements, and the module body.

Ordinary files use the common part of the language.  The words and
characters in UNTOUCHED_WORDS are kept for untouched files (TYPE and
CONST blocks, REPEAT, LOOP, CASE, WITH, sets, pointers, the conversion
functions), and every statement of an untouched file holds one, so that their windows
hold tokens that no other file has.  Names never begin with two
capitals, so none is a reserved word or a standard identifier, and the
name after END gives no token, as the program treats "END Name"."""

from gen_code import Ids

EXTENSION = "mod"
IDENT = ord("@")
STRING = ord('"')
COMMENT = ("(* %s *)",)
CALL_GLUE = True
SEMICOLON = ";"  # a token with -f
STRING_FORM = '"%s"'
NAME_STYLE = ("camel", "Camel")
FORBIDDEN = frozenset()
INDENT = ("  ", "\t")

_COMMON = {
    "BEGIN": "{", "END": "}", "IF": "i", "THEN": "", "ELSE": "e", "ELSIF": "e",
    "WHILE": "w", "DO": "D", "FOR": "F", "TO": "t", "BY": "B", "VAR": "v",
    "PROCEDURE": "P", "ARRAY": "A", "OF": "", "RECORD": "r",
    "DIV": "/", "MOD": "%", "AND": "&", "OR": "O", "NOT": "~",
    ":=": ":=", ":": ":", "=": "=", "+": "+", "-": "-", "*": "*", "<": "<",
    ">": ">", "<=": "<=", ">=": ">=", "<>": "#", "(": "(", ")": ")", "/": "/",
    "[": "[", "]": "]", ",": ",", ".": ".", "..": "..", ";": "",
    "{": "{", "}": "}",
}
_STANDARD = {
    "INTEGER": 137, "CARDINAL": 195, "BOOLEAN": 194, "CHAR": 131,
    "TRUE": 212, "FALSE": 230, "INC": 233, "ABS": 225, "MAX": 237, "MIN": 205,
}
UNTOUCHED_WORDS = {
    "TYPE": "T", "CONST": "C", "REPEAT": "R", "UNTIL": "u", "LOOP": "l", "EXIT": "E",
    "CASE": "c", "WITH": "W", "SET": "s", "IN": "I", "POINTER": "p",
    "^": "^", "|": "|",
}
_UNTOUCHED_STANDARD = {
    "ODD": 239, "HIGH": 200, "TRUNC": 148, "FLOAT": 198, "CHR": 248,
    "ORD": 207, "CAP": 227, "INCL": 201, "EXCL": 229, "BITSET": 226,
    "NIL": 206, "REAL": 242, "LONGINT": 204, "LONGREAL": 204, "SIZE": 243,
    "VAL": 246,
}
TOKENS = {w: tuple(ord(c) for c in t) for w, t in _COMMON.items()}
TOKENS.update({w: (t,) for w, t in _STANDARD.items()})
TOKENS["RETURN"] = (18,)
MARKERS = frozenset([ord(t) for t in UNTOUCHED_WORDS.values()] +
                    list(_UNTOUCHED_STANDARD.values()))
TOKENS.update({w: tuple(ord(c) for c in t) for w, t in UNTOUCHED_WORDS.items()})
TOKENS.update({w: (t,) for w, t in _UNTOUCHED_STANDARD.items()})

GLUE_BEFORE = frozenset([")", "]", ",", ";", ":", ".", "..", "^", "}"])
GLUE_AFTER = frozenset(["(", "[", ".", "..", "{"])
CALLABLE = frozenset(list(_STANDARD) + list(_UNTOUCHED_STANDARD))
LIBRARY = ("WriteInt", "WriteCard", "WriteString", "WriteLn", "Read", "Write")


def number(rng):
    if rng.chance(8):
        return "0%XH" % rng.below(4096)
    return str(rng.below(1000) if rng.chance(70) else rng.below(10))


def keyword_case(rng, variant):
    return _same


def _same(word):
    return word


def K(word):
    return ("K", word)


def I(key):
    return ("I", key)


def N():
    return ("N", None)


SEMI = K(";")
COMMA = K(",")
COLON = K(":")
ASSIGN = K(":=")
OPEN, CLOSE = K("("), K(")")
END = K("END")
COMMENT_PIECE = ("C", None)


class State:
    """What the units of one file know of each other: the procedures
    declared so far (key, parameters, whether it returns a value) and, in
    an untouched file, the pointer and record types of its TYPE block."""

    def __init__(self, rng, tag, untouched):
        self.rng = rng
        self.ids = Ids(tag)
        self.untouched = untouched
        self.procedures = []
        self.pointer = self.record = self.field_value = self.field_next = None
        self.ints = self.bools = self.arrays = self.chars = ()
        self.sets = self.reals = self.pointers = ()


def new_state(rng, tag, untouched):
    return State(rng, tag, untouched)


def heading(state, name_key):
    """The module heading and its import list: no tokens."""
    rng = state.rng
    lines = [(0, [("H", "MODULE"), ("Z", name_key), ("H", ";")])]
    imports = [("H", "FROM"), ("H", "InOut"), ("H", "IMPORT")]
    for k, word in enumerate(LIBRARY[:3 + rng.below(4)]):
        if k:
            imports.append(("H", ","))
        imports.append(("H", word))
    imports.append(("H", ";"))
    lines.append((0, imports))
    return [lines]


def closing(state, name_key, statements):
    """The module variables and the module body, of about statements
    tokens (none: an empty body)."""
    units = [_module_variables(state)] if statements else []
    body = [(0, [K("BEGIN")])]
    if statements:
        _statements(state, body, 1, statements, 2)
    body.append((0, [END, ("Z", name_key), K(".")]))
    return units + [body]


def unit(state, budget, first):
    """One declaration: a procedure; an untouched file begins with its
    constants or its types instead."""
    if state.untouched and first:
        return _untouched_opening(state)
    return _procedure(state, budget)


# -- declarations ----------------------------------------------------------

# The tokens an untouched file's first unit may begin with (CONST, TYPE):
# with a template, untouched files beyond this many would share the window
# of the template's end and their first token.
OPENERS = 2
_MARKER_TYPES = ("LONGINT", "BITSET", "REAL")


def _untouched_opening(state):
    """Constants of the conversion functions, or none, then the types of
    the file in a random order and shape, so that no two untouched files
    begin alike."""
    rng = state.rng
    ids = state.ids
    lines = []
    if rng.chance(50):
        lines.append((0, [K("CONST")]))
        for _ in range(rng.between(1, 3)):
            value = rng.pick((
                [K("CHR"), OPEN, N(), CLOSE],
                [K("MAX"), OPEN, K("LONGINT"), CLOSE],
                [K("MIN"), OPEN, K("LONGINT"), CLOSE],
                [K("SIZE"), OPEN, K(rng.pick(_MARKER_TYPES)), CLOSE],
                [K("BITSET"), K("{"), N(), COMMA, N(), K("}")],
            ))
            lines.append((1, [I(ids.new()), K("=")] + value + [SEMI]))
    state.pointer, state.record = ids.new(), ids.new()
    state.field_value, state.field_next = ids.new(), ids.new()
    fields = [(2, [I(state.field_value), COLON, K(rng.pick(("LONGINT", "REAL"))), SEMI]),
              (2, [I(state.field_next), COLON, I(state.pointer), SEMI])]
    for _ in range(rng.below(3)):
        fields.append((2, [I(ids.new()), COLON, K(rng.pick(_MARKER_TYPES)), SEMI]))
    rng.shuffle(fields)
    declarations = [
        [(1, [I(state.pointer), K("="), K("POINTER"), K("TO"), I(state.record), SEMI])],
        [(1, [I(state.record), K("="), K("RECORD")])] + fields + [(1, [END, SEMI])],
        [(1, [I(ids.new()), K("="), K("SET"), K("OF")] +
          ([K("CHAR")] if rng.chance(50) else [K("["), N(), K(".."), N(), K("]")]) + [SEMI])],
    ]
    if rng.chance(50):
        declarations.append([(1, [I(ids.new()), K("="), K("ARRAY"), K("["), N(), K(".."), N(),
                                  K("]"), K("OF"), K(rng.pick(_MARKER_TYPES)), SEMI])])
    rng.shuffle(declarations)
    lines.append((0, [K("TYPE")]))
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


def _module_variables(state):
    rng = state.rng
    lines = [(0, [K("VAR")])]
    _variables(state, lines, 1, rng)
    return lines


def _variables(state, lines, level, rng):
    """Declares the variables of a scope and makes them current."""
    if state.untouched:
        return _untouched_variables(state, lines, level)
    state.ints, state.bools, state.arrays = _scope(
        state, (rng.between(1, 4), rng.between(0, 1), rng.between(0, 1)))
    state.chars = state.sets = state.reals = state.pointers = ()
    _declare(lines, level, state.ints, [K(rng.pick(("INTEGER", "CARDINAL")))])
    _declare(lines, level, state.bools, [K("BOOLEAN")])
    _declare(lines, level, state.arrays,
             [K("ARRAY"), K("["), N(), K(".."), N(), K("]"), K("OF"), K("INTEGER")])


def _untouched_variables(state, lines, level):
    """Variables of every kind the untouched statements use, a random
    number of each, declared in a random order and grouping: declarations
    are where untouched files would otherwise look most alike."""
    rng = state.rng
    state.ints, state.chars, state.sets, state.reals, state.pointers = _scope(
        state, (rng.between(1, 3), rng.below(3), rng.below(3), rng.below(3), rng.below(3)))
    state.bools = state.arrays = ()
    kinds = [(state.ints, lambda: [K(rng.pick(("LONGINT", "INTEGER", "CARDINAL")))]),
             (state.chars, lambda: [K("CHAR")]),
             (state.sets, lambda: [K("BITSET")]),
             (state.reals, lambda: [K(rng.pick(("REAL", "LONGREAL")))]),
             (state.pointers, lambda: [I(state.pointer)])]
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


_PARAMETER_TYPES = (
    [K("INTEGER")], [K("CARDINAL")], [K("BOOLEAN")], [K("CHAR")], [K("INTEGER")],
    [K("ARRAY"), K("OF"), K("CHAR")], [K("ARRAY"), K("OF"), K("INTEGER")])
_UNTOUCHED_PARAMETER_TYPES = (
    [K("BITSET")], [K("REAL")], [K("LONGINT")], [K("LONGREAL")], [K("CHAR")], [K("INTEGER")],
    [K("CARDINAL")], [K("ARRAY"), K("OF"), K("REAL")], [K("ARRAY"), K("OF"), K("BITSET")],
    [K("ARRAY"), K("OF"), K("CHAR")])


def _procedure(state, budget):
    rng = state.rng
    untouched = state.untouched
    ids = state.ids
    key = ids.new()
    groups = [tuple(ids.new() for _ in range(rng.between(1, 2))) for _ in range(rng.below(4))]
    params = tuple(p for g in groups for p in g)
    returns = rng.chance(50)
    head = [K("PROCEDURE"), I(key)]
    if params or returns:
        head.append(OPEN)
        types = _UNTOUCHED_PARAMETER_TYPES if untouched else _PARAMETER_TYPES
        for k, group in enumerate(groups):
            if k:
                head.append(SEMI)
            if rng.chance(20):
                head.append(K("VAR"))
            for j, p in enumerate(group):
                if j:
                    head.append(COMMA)
                head.append(I(p))
            head += [COLON] + rng.pick(types)
        head.append(CLOSE)
    if returns:
        head += [COLON, K(rng.pick(("LONGINT", "REAL", "CHAR", "BITSET") if untouched
                                   else ("INTEGER", "CARDINAL", "BOOLEAN")))]
    head.append(SEMI)
    lines = [(0, head)]
    if rng.chance(40):
        lines.append((1, [COMMENT_PIECE]))
    lines.append((0, [K("VAR")]))
    _variables(state, lines, 1, rng)
    lines.append((0, [K("BEGIN")]))
    _statements(state, lines, 1, budget - 12, 3)
    if returns:
        value = _mixed(state, 1) if untouched else _expression(state, 1)
        lines.append((1, [K("RETURN")] + value))
    lines.append((0, [END, ("Z", key), SEMI]))
    state.procedures.append((key, len(params), returns))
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


def _statement(state, lines, level, depth, budget):
    rng = state.rng
    if state.untouched:
        return _untouched_statement(state, lines, level, depth, budget)
    roll = rng.below(100)
    if depth > 0 and budget > 20 and roll < 30:
        kind = roll % 3
        if kind == 0:
            lines.append((level, [K("IF")] + _condition(state, 1) + [K("THEN")]))
            _statements(state, lines, level + 1, budget // 3, depth - 1)
            if rng.chance(30):
                lines.append((level, [K("ELSIF")] + _condition(state, 1) + [K("THEN")]))
                _statements(state, lines, level + 1, budget // 4, depth - 1)
            if rng.chance(50):
                lines.append((level, [K("ELSE")]))
                _statements(state, lines, level + 1, budget // 4, depth - 1)
        elif kind == 1:
            lines.append((level, [K("WHILE")] + _condition(state, 1) + [K("DO")]))
            _statements(state, lines, level + 1, budget // 2, depth - 1)
        else:
            head = [K("FOR"), I(rng.pick(state.ints)), ASSIGN] + _expression(state, 0)
            head += [K("TO")] + _expression(state, 1)
            if rng.chance(25):
                head += [K("BY"), N()]
            lines.append((level, head + [K("DO")]))
            _statements(state, lines, level + 1, budget // 2, depth - 1)
        lines.append((level, [END, SEMI]))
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
    elif roll < 80:
        pieces = [K("INC"), OPEN, I(rng.pick(state.ints))]
        if rng.chance(40):
            pieces += [COMMA] + _expression(state, 1)
        lines.append((level, pieces + [CLOSE, SEMI]))
    elif roll < 90:
        call = rng.below(3)
        if call == 0:
            pieces = [("L", "WriteInt"), OPEN] + _expression(state, 1) + [COMMA, N(), CLOSE]
        elif call == 1:
            pieces = [("L", "WriteString"), OPEN, ("S", None), CLOSE]
        else:
            pieces = [("L", "WriteLn")]
        lines.append((level, pieces + [SEMI]))
    else:
        lines.append((level, _call(state, False) + [SEMI]))


def _call(state, value, depth=0):
    """A call of a procedure declared before, or of WriteInt; arguments
    of depth below depth."""
    rng = state.rng
    fitting = [p for p in state.procedures[-8:] if p[2] == value]
    if not fitting:
        return [("L", "WriteInt"), OPEN, I(rng.pick(state.ints)), COMMA, N(), CLOSE]
    key, params, _ = rng.pick(fitting)
    pieces = [I(key)]
    if params or value:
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
    if roll < 76:
        return [K("ABS"), OPEN] + _expression(state, 0) + [CLOSE]
    if roll < 80:
        return [K(rng.pick(("MAX", "MIN"))), OPEN, K(rng.pick(("INTEGER", "CARDINAL"))), CLOSE]
    if roll < 86 and depth > 0:
        return [OPEN] + _expression(state, depth - 1) + [CLOSE]
    if roll < 92 and depth > 0 and any(p[2] for p in state.procedures):
        return _call(state, True, depth)
    return [I(rng.pick(state.ints))]


def _expression(state, depth):
    rng = state.rng
    pieces = _term(state, depth)
    for _ in range(rng.below(depth + 2)):
        pieces += [K(rng.pick(("+", "-", "*", "+", "DIV", "MOD")))] + _term(state, depth)
    return pieces


def _condition(state, depth):
    rng = state.rng
    roll = rng.below(100)
    if roll < 12 and state.bools:
        return ([K("NOT")] if rng.chance(50) else []) + [I(rng.pick(state.bools))]
    pieces = _expression(state, 0) + [K(rng.pick(("=", "<>", "<", ">", "<=", ">=")))]
    pieces += _expression(state, 0)
    if depth > 0 and roll > 80:
        pieces += [K(rng.pick(("AND", "OR")))] + _condition(state, depth - 1)
    return pieces


# -- untouched statements: each holds a word of UNTOUCHED_WORDS -----------

def _one(state, keys):
    """A variable of the kind asked for, or an integer one if the scope
    has none."""
    return I(state.rng.pick(keys or state.ints))


def _untouched_statement(state, lines, level, depth, budget):
    rng = state.rng
    roll = rng.below(100)
    if depth > 0 and budget > 16 and roll < 36:
        kind = roll % 4
        if kind == 0:
            lines.append((level, [K("REPEAT")]))
            _statements(state, lines, level + 1, budget // 3, depth - 1)
            lines.append((level, [K("UNTIL")] + _untouched_condition(state, 1) + [SEMI]))
            return
        if kind == 1:
            lines.append((level, [K("LOOP")]))
            _statements(state, lines, level + 1, budget // 3, depth - 1)
            lines.append((level + 1, [K("IF")] + _untouched_condition(state, 1)
                          + [K("THEN"), K("EXIT"), END, SEMI]))
        elif kind == 2:
            lines.append((level, [K("CASE")] + _untouched_expression(state) + [K("OF")]))
            for arm in range(rng.between(2, 4)):
                label = [N()] if rng.chance(60) else [N(), K(".."), N()]
                lines.append((level, ([K("|")] if arm else []) + label + [COLON]))
                _statements(state, lines, level + 1, budget // 5, depth - 1)
            if rng.chance(60):
                lines.append((level, [K("ELSE")]))
                _statements(state, lines, level + 1, 4, depth - 1)
        else:
            lines.append((level, [K("WITH"), _one(state, state.pointers), K("^"), K("DO")]))
            _statements(state, lines, level + 1, budget // 3, depth - 1)
        lines.append((level, [END, SEMI]))
        return
    if roll < 42:
        lines.append((level, [COMMENT_PIECE]))
        lines.append((level, _untouched_simple(state) + [SEMI]))
    elif roll < 54:
        lines.append((level, [K("IF")] + _untouched_condition(state, 1) + [K("THEN")]))
        _statements(state, lines, level + 1, 3, 0)
        if rng.chance(30):
            lines.append((level, [K("ELSE")]))
            _statements(state, lines, level + 1, 3, 0)
        lines.append((level, [END, SEMI]))
    else:
        lines.append((level, _untouched_simple(state) + [SEMI]))


def _untouched_simple(state):
    rng = state.rng
    roll = rng.below(14)
    if roll == 0:
        return [K(rng.pick(("INCL", "EXCL"))), OPEN, _one(state, state.sets), COMMA] + \
            _mixed(state, 0) + [CLOSE]
    if roll == 1:
        return [_one(state, state.chars), ASSIGN, K(rng.pick(("CHR", "CAP", "CHR"))), OPEN] + \
            _mixed(state, 0) + [CLOSE]
    if roll == 2:
        return [_one(state, state.reals), ASSIGN] + _real_expression(state)
    if roll == 3:
        return [_one(state, state.pointers), ASSIGN, K("NIL")]
    if roll == 4:
        p = _one(state, state.pointers)
        return [p, ASSIGN, p, K("^"), K("."), I(state.field_next)]
    if roll == 5:
        return [_one(state, state.pointers), K("^"), K("."), I(state.field_value), ASSIGN] + \
            _mixed(state, 1)
    if roll == 6:
        pieces = [K("INC"), OPEN, _one(state, state.ints)]
        return pieces + [COMMA] + _untouched_expression(state) + [CLOSE]
    if roll == 7:
        return [_one(state, state.sets), ASSIGN, _one(state, state.sets),
                K(rng.pick(("+", "-", "*"))), K("BITSET"), K("{"), N(), K("}")]
    return [_one(state, state.ints), ASSIGN] + _mixed(state, 2)


def _real_expression(state):
    rng = state.rng
    pieces = [K("FLOAT"), OPEN] + _mixed(state, 1) + [CLOSE]
    for _ in range(rng.below(3)):
        pieces += [K(rng.pick(("+", "-", "*", "/")))]
        pieces += rng.pick(([_one(state, state.reals)], [K("FLOAT"), OPEN, N(), CLOSE],
                            [OPEN] + [K("FLOAT"), OPEN, _one(state, state.ints), CLOSE, CLOSE]))
    return pieces


def _mixed(state, depth):
    """An expression with at least one marker among ordinary terms."""
    rng = state.rng
    parts = [_untouched_expression(state)]
    for _ in range(rng.below(depth + 2)):
        parts.append(_term(state, 0) if rng.chance(60) else _untouched_expression(state))
    rng.shuffle(parts)
    pieces = parts[0]
    for part in parts[1:]:
        pieces = pieces + [K(rng.pick(("+", "-", "*", "DIV", "MOD")))] + part
    return pieces


def _untouched_expression(state):
    rng = state.rng
    roll = rng.below(11)
    if roll == 0:
        return [K("ORD"), OPEN, _one(state, state.chars), CLOSE]
    if roll == 1:
        return [K("TRUNC"), OPEN, _one(state, state.reals), CLOSE]
    if roll == 2:
        return [_one(state, state.pointers), K("^"), K("."), I(state.field_value)]
    if roll == 3:
        return [K("ORD"), OPEN, K("ODD"), OPEN, _one(state, state.ints), CLOSE, CLOSE]
    if roll == 4:
        return [K("TRUNC"), OPEN, K("FLOAT"), OPEN, _one(state, state.ints), CLOSE, CLOSE]
    if roll == 5:
        return [K("SIZE"), OPEN, K(rng.pick(("LONGINT", "REAL", "BITSET", "CHAR"))), CLOSE]
    if roll == 6:
        return [K(rng.pick(("MAX", "MIN"))), OPEN, K("LONGINT"), CLOSE]
    if roll == 7:
        return [K("ORD"), OPEN, K("CAP"), OPEN, _one(state, state.chars), CLOSE, CLOSE]
    if roll == 8:
        return [K("VAL"), OPEN, K("LONGINT"), COMMA, _one(state, state.ints), CLOSE]
    if roll == 9:
        return [K("ORD"), OPEN, K("CHR"), OPEN, N(), CLOSE, CLOSE]
    return [K("TRUNC"), OPEN, _one(state, state.reals), K("*"), N(), CLOSE]


def _untouched_condition(state, depth):
    rng = state.rng
    roll = rng.below(7)
    if roll == 0:
        pieces = [K("ODD"), OPEN] + _mixed(state, 0) + [CLOSE]
    elif roll == 1:
        pieces = [_one(state, state.ints), K("IN"), _one(state, state.sets)]
    elif roll == 2:
        pieces = [_one(state, state.pointers), K(rng.pick(("=", "<>"))), K("NIL")]
    elif roll == 3:
        pieces = [K("ORD"), OPEN, _one(state, state.chars), CLOSE,
                  K(rng.pick(("=", "<>", "<", ">", "<=", ">="))), N()]
    elif roll == 4:
        pieces = _mixed(state, 0) + [K(rng.pick(("=", "<>", "<", ">", "<=", ">=")))] + \
            _term(state, 0)
    elif roll == 5:
        pieces = [K("NOT"), OPEN, _one(state, state.ints), K("IN"), _one(state, state.sets), CLOSE]
    else:
        pieces = [_one(state, state.chars), K("="), K("CHR"), OPEN, N(), CLOSE]
    if depth > 0 and rng.chance(25):
        pieces = [OPEN] + pieces + [CLOSE, K(rng.pick(("AND", "OR"))), OPEN] + \
            _untouched_condition(state, depth - 1) + [CLOSE]
    return pieces
