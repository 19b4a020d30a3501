"""Lisp sources for the class generator: function definitions, variable
definitions and top-level calls, built as trees of forms and laid out as
units of pieces (gen_code.py), small forms on one line, larger ones with
each argument on a line of its own.

Ordinary files never hold square brackets, dotted pairs, the quote
character (they write (quote x)), rplaca, rplacd, append1 or for
(MARKERS); untouched files have one in every form, vectors for parameter
lists among them, and begin with a vector or a quoted list, so that
their windows hold tokens no other file has.  Names hold a hyphen
and are never one of the program's named forms.

A tree is a piece (a pair, gen_code.py) or a list whose first element
says what it is: "(" a form, "[" a vector, "'" a quoted tree."""

import gen_code
from gen_code import COMMENT_PIECE, STRING_PIECE, I, K, L, N

EXTENSION = "lisp"
STEM = "exercise"  # the class's files are named exercise01 and on
IDENT = ord("@")
STRING = ord('"')
COMMENT = ("; %s", ";; %s")
STRING_FORM = '"%s"'
CALL_GLUE = False
SEMICOLON = None
NAME_STYLE = ("kebab", "kebab")
FORBIDDEN = frozenset()
INDENT = ("  ", "   ")

# The words the files write; their tokens are the words header's.
_NAMED = ["defun", "cond", "if", "car", "cdr", "atom", "cons", "list", "eq", "equal",
          "append", "nconc", "do"]
UNTOUCHED_WORDS = ["rplaca", "rplacd", "append1", "for"]
_UNTOUCHED_PUNCTUATION = ["[", "]", ".", "'"]
TOKENS = gen_code.word_tokens("lisp", _NAMED + UNTOUCHED_WORDS)
TOKENS.update(gen_code.own_tokens(["(", ")"] + _UNTOUCHED_PUNCTUATION))
MARKERS = frozenset(TOKENS[w][0] for w in UNTOUCHED_WORDS + _UNTOUCHED_PUNCTUATION)

GLUE_BEFORE = frozenset([")", "]"])
GLUE_AFTER = frozenset(["(", "[", "'"])
CALLABLE = frozenset()
FLAT = 12  # the most pieces a form laid out on one line has


def number(rng):
    return str(rng.below(1000) if rng.chance(60) else rng.below(10))


keyword_case = gen_code.keywords_as_given


class State(gen_code.State):
    """What the units of one file know of each other: its functions (key,
    parameters) and global variables."""

    def __init__(self, rng, tag, untouched):
        super().__init__(rng, tag, untouched)
        self.functions = []
        self.globals = []
        self.locals = ()


def new_state(rng, tag, untouched):
    return State(rng, tag, untouched)


def heading(state, name_key):
    """A comment line naming the file: no tokens."""
    return [[(0, [COMMENT_PIECE])]]


def closing(state, name_key, statements):
    """A top-level call of the last function, or nothing."""
    if not statements:
        return []
    rng = state.rng
    state.locals = tuple(state.globals[-3:]) or (state.ids.new(),)
    if state.untouched:
        form = ["(", L("print"), _untouched_expression(state, 1)]
    else:
        form = ["(", L("print"), _expression(state, 1)]
    if state.functions and rng.chance(70):
        key, params = state.functions[-1]
        form = ["(", I(key)] + [_atom(state) for _ in range(params)]
    return [_layout_unit(form)]


# The tokens an untouched file's first unit may begin with ([ and '):
# with a template, untouched files beyond this many would share the
# window of the template's end and their first token.
OPENERS = 2


def unit(state, budget, first):
    """One top-level form: a function definition mostly, or a variable
    definition; an untouched file begins with a vector or a quoted
    list."""
    rng = state.rng
    if state.untouched and first:
        # An opening parenthesis would give the untouched file the first
        # token of every other file's first form.
        items = [rng.pick((N(), STRING_PIECE, N(), ["[", N()])) for _ in range(rng.between(2, 5))]
        if rng.chance(50):
            return _layout_unit(["["] + items)
        return _layout_unit(["'", ["("] + items + [K("."), N()]])
    if rng.chance(15) or not state.globals:
        key = state.ids.new()
        state.globals.append(key)
        state.locals = tuple(state.globals[-3:])
        value = (_untouched_expression(state, 1) if state.untouched
                 else _expression(state, 1))
        tree = ["(", L("defvar"), I(key), value]
        if rng.chance(40):
            tree.append(STRING_PIECE)
        return _layout_unit(tree)
    return _layout_unit(_defun(state, budget))


# -- layout ------------------------------------------------------------------

def _flatten(tree, out):
    if isinstance(tree, tuple):
        out.append(tree)
        return out
    kind = tree[0]
    if kind == "'":
        out.append(K("'"))
        return _flatten(tree[1], out)
    out.append(K(kind))
    for child in tree[1:]:
        _flatten(child, out)
    out.append(K(")" if kind == "(" else "]"))
    return out


def _has_comment(tree):
    return any(child == COMMENT_PIECE for child in tree[1:])


def _layout(tree, level, lines):
    if isinstance(tree, tuple) or tree[0] == "'":
        lines.append((level, _flatten(tree, [])))
        return
    flat = _flatten(tree, [])
    if len(flat) <= FLAT and not _has_comment(tree):
        lines.append((level, flat))
        return
    kind = tree[0]
    first = [K(kind)]
    children = tree[1:]
    k = 0
    while k < len(children) and k < 2 and isinstance(children[k], tuple) \
            and children[k] != COMMENT_PIECE:
        first.append(children[k])
        k += 1
    if k < len(children) and not isinstance(children[k], tuple) and \
            len(_flatten(children[k], [])) <= 6:
        _flatten(children[k], first)
        k += 1
    lines.append((level, first))
    for child in children[k:]:
        if child == COMMENT_PIECE:
            lines.append((level + 1, [child]))
        else:
            _layout(child, level + 1, lines)
    close = K(")" if kind == "(" else "]")
    last_level, last = lines[-1]
    lines[-1] = (last_level, last + [close])


def _layout_unit(tree):
    lines = []
    _layout(tree, 0, lines)
    return lines


def _count(tree):
    return len(_flatten(tree, []))


# -- ordinary forms --------------------------------------------------------

def _defun(state, budget):
    rng = state.rng
    ids = state.ids
    key = ids.new()
    params = tuple(ids.new() for _ in range(rng.between(0, 3)))
    state.locals = params + tuple(state.globals[-2:])
    if not state.locals:
        state.locals = (ids.new(),)
    if state.untouched:
        tree = ["(", K("defun"), I(key), ["["] + [I(p) for p in params]]
    else:
        tree = ["(", K("defun"), I(key), ["("] + [I(p) for p in params]]
    if rng.chance(40):
        tree.append(STRING_PIECE)
    used = _count(tree)
    while True:
        if rng.chance(15) and len(tree) > 4:
            tree.append(COMMENT_PIECE)
        form = _body_form(state, 3, budget - used)
        tree.append(form)
        used += _count(form)
        if used >= budget:
            break
    state.functions.append((key, len(params)))
    return tree


def _body_form(state, depth, budget):
    if state.untouched:
        return _untouched_form(state, depth, budget)
    rng = state.rng
    roll = rng.below(100)
    if depth > 0 and budget > 16 and roll < 40:
        kind = roll % 4
        if kind == 0:
            local = state.ids.new()
            outer = state.locals
            state.locals = outer + (local,)
            tree = ["(", L("let"), ["(", ["(", I(local), _expression(state, 1)]]]
            tree += _forms(state, _body_form, depth - 1, budget - 8)
            state.locals = outer
            return tree
        if kind == 1:
            return ["(", K("if"), _expression(state, 1), _body_form(state, depth - 1, budget // 2),
                    _body_form(state, depth - 1, budget // 3)]
        if kind == 2:
            tree = ["(", K("cond")]
            for _ in range(rng.between(2, 3)):
                tree.append(["(", _expression(state, 1), _body_form(state, depth - 1, budget // 4)])
            tree.append(["(", L("t"), _expression(state, 1)])
            return tree
        return ["(", L("while"), _expression(state, 1)] + \
            _forms(state, _body_form, depth - 1, budget // 2)
    if roll < 60:
        return ["(", L("setq"), I(rng.pick(state.locals)), _expression(state, 2)]
    if roll < 70:
        return ["(", L("print"), _expression(state, 1)]
    if roll < 78:
        return ["(", L("format"), L("t"), STRING_PIECE, _expression(state, 1)]
    return _expression(state, 2)


def _forms(state, make, depth, budget):
    """Forms of make (_body_form, _untouched_form) of about budget tokens
    in all; at least one."""
    out = []
    used = 0
    while not out or used < budget:
        form = make(state, depth, budget - used)
        out.append(form)
        used += _count(form)
    return out


def _atom(state):
    rng = state.rng
    roll = rng.below(10)
    if roll < 6:
        return I(rng.pick(state.locals))
    if roll < 8:
        return N()
    if roll < 9:
        return STRING_PIECE
    if state.untouched:
        return ["'", I(state.ids.new())]
    return ["(", L("quote"), I(state.ids.new())]


_UNARY = ("car", "cdr", "atom")
_BINARY = ("cons", "append", "nconc", "eq", "equal", "list")
_PLAIN_UNARY = ("null", "length", "reverse", "not", "1+", "zerop")
_PLAIN_BINARY = ("+", "-", "*", "<", ">", "=", "and", "or", "max", "min")


def _expression(state, depth):
    rng = state.rng
    if depth <= 0:
        return _atom(state)
    roll = rng.below(100)
    if roll < 20:
        return _atom(state)
    if roll < 40:
        return ["(", K(rng.pick(_UNARY)), _expression(state, depth - 1)]
    if roll < 58:
        return ["(", K(rng.pick(_BINARY)), _expression(state, depth - 1),
                _expression(state, depth - 1)]
    if roll < 68:
        return ["(", L(rng.pick(_PLAIN_UNARY)), _expression(state, depth - 1)]
    if roll < 82:
        return ["(", L(rng.pick(_PLAIN_BINARY)), _expression(state, depth - 1),
                _expression(state, depth - 1)]
    if roll < 88:
        return ["(", L("quote"), ["("] + [rng.pick((N(), L("x"), L("y"), STRING_PIECE))
                                          for _ in range(rng.between(1, 4))]]
    if roll < 93:
        local = state.ids.new()
        outer = state.locals
        state.locals = outer + (local,)
        fn = ["(", L("lambda"), ["(", I(local)], _expression(state, depth - 1)]
        state.locals = outer
        return ["(", L("mapcar"), fn, _expression(state, depth - 1)]
    if state.functions:
        key, params = rng.pick(state.functions[-8:])
        return ["(", I(key)] + [_expression(state, depth - 1) for _ in range(params)]
    return _atom(state)


# -- untouched forms: each holds one of MARKERS ------------------------------

def _untouched_form(state, depth, budget):
    rng = state.rng
    roll = rng.below(100)
    local = rng.pick(state.locals)
    if depth > 0 and budget > 14 and roll < 36:
        kind = roll % 4
        if kind < 2:
            index = state.ids.new()
            outer = state.locals
            state.locals = outer + (index,)
            tree = ["(", K("for"), I(index), ["[", _atom(state), _mixed(state, 1)]]
            tree += _forms(state, _untouched_form, depth - 1, budget // 2)
            state.locals = outer
            return tree
        if kind == 2:
            return ["(", K("if"), _untouched_condition(state),
                    _untouched_form(state, depth - 1, budget // 3),
                    _untouched_form(state, depth - 1, budget // 3)]
        local = state.ids.new()
        outer = state.locals
        state.locals = outer + (local,)
        tree = ["(", L(rng.pick(("let", "let*"))), ["(", ["(", I(local), _mixed(state, 1)]]]
        tree += _forms(state, _untouched_form, depth - 1, budget // 2)
        state.locals = outer
        return tree
    if roll < 52:
        return ["(", K(rng.pick(("rplaca", "rplacd"))), I(local), _expression(state, 2)]
    if roll < 64:
        return ["(", L("setq"), I(local), ["(", K("append1"), _expression(state, 1),
                                          _expression(state, 1)]]
    if roll < 80:
        return ["(", L("setq"), I(local), _mixed(state, 2)]
    if roll < 90:
        return ["(", L(rng.pick(("print", "princ"))), _mixed(state, 1)]
    return ["(", L("format"), L("t"), STRING_PIECE, _mixed(state, 1), _expression(state, 1)]


def _mixed(state, depth):
    """An expression with a marker among ordinary ones."""
    rng = state.rng
    marked = _untouched_expression(state, depth)
    if depth <= 0 or rng.chance(40):
        return marked
    others = [_expression(state, depth - 1) for _ in range(rng.below(3))]
    k = rng.below(len(others) + 1)
    operator = rng.pick([K(w) for w in _BINARY + _UNARY] +
                        [L(w) for w in _PLAIN_BINARY + _PLAIN_UNARY])
    return ["(", operator] + others[:k] + [marked] + others[k:]


def _untouched_expression(state, depth):
    rng = state.rng
    roll = rng.below(5)
    if roll == 0:
        return ["["] + [_expression(state, depth - 1) if rng.chance(30) else _atom(state)
                        for _ in range(rng.between(1, 4))]
    if roll == 1:
        return ["'", ["(", rng.pick((L("x"), N(), L("y"), STRING_PIECE)), K("."),
                      rng.pick((N(), L("z"), STRING_PIECE))]]
    if roll == 2:
        return ["(", K("append1"), _expression(state, depth - 1), _atom(state)]
    if roll == 3:
        return ["'", I(state.ids.new())]
    return ["(", K(rng.pick(("rplacd", "rplaca"))), I(rng.pick(state.locals)),
            _expression(state, depth - 1)]


def _untouched_condition(state):
    rng = state.rng
    roll = rng.below(3)
    if roll == 0:
        return ["(", K(rng.pick(("equal", "eq"))), I(rng.pick(state.locals)),
                ["[", N()] + ([N()] if rng.chance(50) else [])]
    if roll == 1:
        return ["(", K("eq"), ["'", I(state.ids.new())], _expression(state, 1)]
    return _mixed(state, 2)
