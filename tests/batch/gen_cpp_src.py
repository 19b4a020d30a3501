"""C sources for the class generator, as units of pieces (gen_code.py):
global variables, functions with parameters, local declarations and
nested if, while and for statements over assignments, calls and
returns, and a main function at the end.

Ordinary files use the common part of the language.  The words and
characters in UNTOUCHED_WORDS (do loops, goto and labels, switch and
case, unions and enums, the conditional and the bit operators, the
remainder) are kept for untouched files, and every statement of an
untouched file holds one.  Names are made-up words and never a keyword
of C or C++."""

import sys

import gen_code
from gen_code import COMMENT_PIECE, STRING_PIECE, I, K, L, N

EXTENSION = "c"
STEM = "solution"  # the class's files are named solution01 and on
IDENT = ord("@")
STRING = ord('"')
# A comment stands on a line of its own or ends one, so "//" is safe.
COMMENT = ("/* %s */", "// %s")
STRING_FORM = '"%s"'
CALL_GLUE = True
SEMICOLON = ";"  # a token with -f
NAME_STYLE = ("snake", "camel")
INDENT = ("    ", "  ")

# The words the files write; their tokens are the words header's.
_COMMON_WORDS = [
    "int", "long", "char", "double", "unsigned", "void", "static", "const", "struct",
    "if", "else", "while", "for", "return", "break", "continue", "sizeof",
]
_COMMON_PUNCTUATION = [
    "=", "+=", "-=", "++", "--", "+", "-", "*", "/", "<", ">", "<=", ">=", "==", "!=",
    "&&", "||", "!", "(", ")", "[", "]", "{", "}", ",", ".", "->",
]
UNTOUCHED_WORDS = ["do", "goto", "switch", "case", "default", "union", "enum"]
_UNTOUCHED_PUNCTUATION = ["?", ":", "~", "^", "%", "^=", "%="]
TOKENS = gen_code.word_tokens("cpp", _COMMON_WORDS + UNTOUCHED_WORDS, "cpp_keyword_rows")
TOKENS.update(gen_code.own_tokens(_COMMON_PUNCTUATION + _UNTOUCHED_PUNCTUATION))
TOKENS[";"] = ()  # a token under -f only
MARKERS = frozenset(TOKENS[w][0] for w in UNTOUCHED_WORDS + _UNTOUCHED_PUNCTUATION)

# Every keyword of C and C++, which no name may be.
FORBIDDEN = frozenset("""
    alignas alignof and and_eq asm auto bitand bitor bool break case catch
    char char8_t char16_t char32_t class compl concept const consteval
    constexpr constinit const_cast continue co_await co_return co_yield
    decltype default delete do double dynamic_cast else enum explicit
    export extern false float for friend goto if inline int long mutable
    namespace new noexcept not not_eq nullptr operator or or_eq private
    protected public register reinterpret_cast requires restrict return
    short signed sizeof static static_assert static_cast struct switch
    template this thread_local throw true try typedef typeid typename
    typeof typeof_unqual union unsigned using virtual void volatile wchar_t
    while xor xor_eq main""".split())

GLUE_BEFORE = frozenset([")", "]", ",", ";", "[", "++", "--", ".", "->"])
GLUE_AFTER = frozenset(["(", "[", "!", "~", ".", "->"])
CALLABLE = frozenset()

SEMI = K(";")
COMMA = K(",")
OPEN, CLOSE = K("("), K(")")
BRACE, END = K("{"), K("}")
_TYPES = ("int", "long", "double", "unsigned")
_ARITHMETIC = ("+", "-", "*", "/")
_RELATIONS = ("<", ">", "<=", ">=", "==", "!=")
_LIBRARY = ("printf", "puts", "abs", "labs", "strlen", "putchar")
# This module as the language that gen_code.token_list() counts by.
_SELF = sys.modules[__name__]


def number(rng):
    roll = rng.below(10)
    if roll < 6:
        return str(rng.below(1000))
    if roll < 7:
        return "0x%X" % rng.below(4096)
    if roll < 8:
        return "%d.%de-%d" % (rng.below(10), rng.below(100), rng.below(9))
    if roll < 9:
        return "%d'%03d" % (1 + rng.below(99), rng.below(1000))
    return "%du" % rng.below(100)


keyword_case = gen_code.keywords_as_given


class State(gen_code.State):
    """What the units of one file know of each other: its functions (key,
    parameters), its global variables and the variables in scope."""

    def __init__(self, rng, tag, untouched):
        super().__init__(rng, tag, untouched)
        self.functions = []
        self.globals = []
        self.locals = ()


def new_state(rng, tag, untouched):
    return State(rng, tag, untouched)


def heading(state, name_key):
    """A comment and the include lines: no tokens."""
    lines = [(0, [COMMENT_PIECE]), (0, [("H", "#include <stdio.h>")])]
    if state.rng.chance(50):
        lines.append((0, [("H", '#include "common.h"')]))
    return [lines]


def closing(state, name_key, statements):
    """A main function calling the last functions, or nothing."""
    if not statements:
        return []
    rng = state.rng
    state.locals = tuple(state.globals[-3:]) or (state.ids.new(),)
    lines = [(0, [K("int"), L("main"), OPEN, K("void"), CLOSE, BRACE])]
    if state.untouched:
        lines.append((1, _untouched_simple(state)))
    else:
        for key, params in state.functions[-2:]:
            lines.append((1, _call(state, key, params) + [SEMI]))
    lines.append((1, [K("return"), N(), SEMI]))
    lines.append((0, [END]))
    return [lines]


# The tokens an untouched file's first unit may begin with (union, enum).
OPENERS = 2


def unit(state, budget, first):
    """A function mostly, or a global variable; an untouched file begins
    with a union or an enumeration."""
    rng = state.rng
    if state.untouched and first:
        return _tagged_type(state)
    if rng.chance(12) or not state.globals:
        key = state.ids.new()
        state.globals.append(key)
        state.locals = tuple(state.globals[-3:])
        line = [K("static"), K(rng.pick(_TYPES)), I(key), K("="), N(), SEMI]
        if state.untouched:
            line[4:5] = [N(), K("%"), N()]
        return [(0, line)]
    return _function(state, budget)


def _tagged_type(state):
    rng = state.rng
    ids = state.ids
    word = "union" if rng.chance(50) else "enum"
    lines = [(0, [K(word), I(ids.new()), BRACE])]
    for k in range(rng.between(2, 4)):
        if word == "union":
            lines.append((1, [K(rng.pick(_TYPES)), I(ids.new()), SEMI]))
        else:
            lines.append((1, [I(ids.new()), K("="), N(), K("^"), N(), COMMA]))
    lines.append((0, [END, SEMI]))
    return lines


def _function(state, budget):
    rng = state.rng
    ids = state.ids
    key = ids.new()
    params = tuple(ids.new() for _ in range(rng.between(0, 3)))
    head = [K(rng.pick(_TYPES)), I(key), OPEN]
    for k, p in enumerate(params):
        if k:
            head.append(COMMA)
        head += [K(rng.pick(_TYPES)), I(p)]
    if not params:
        head.append(K("void"))
    head += [CLOSE, BRACE]
    lines = []
    if rng.chance(50):
        lines.append((0, [COMMENT_PIECE]))
    lines.append((0, head))
    state.locals = params + tuple(state.globals[-2:])
    if not state.locals:
        state.locals = (ids.new(),)
    used = len(head)
    while used < budget:
        before = len(lines)
        _statement(state, lines, 1, 3, budget - used)
        used += len(gen_code.token_list(_SELF, lines[before:]))
    lines.append((0, [END]))
    state.functions.append((key, len(params)))
    return lines


def _statement(state, lines, level, depth, budget):
    if state.untouched:
        _untouched_statement(state, lines, level, depth, budget)
        return
    rng = state.rng
    roll = rng.below(100)
    if depth > 0 and budget > 20 and roll < 36:
        outer = state.locals
        kind = roll % 3
        if kind == 0:
            head = [K("if"), OPEN, _condition(state), CLOSE, BRACE]
        elif kind == 1:
            head = [K("while"), OPEN, _condition(state), CLOSE, BRACE]
        else:
            index = state.ids.new()
            limit = rng.pick(state.locals)
            head = [K("for"), OPEN, K("int"), I(index), K("="), N(), SEMI, I(index), K("<"),
                    I(limit), SEMI, I(index), K("++"), CLOSE, BRACE]
            state.locals = state.locals + (index,)
        lines.append((level, _flat(head)))
        _block(state, lines, level, depth, budget // 2, _statement)
        if kind == 0 and rng.chance(30):
            lines.append((level, [END, K("else"), BRACE]))
            _block(state, lines, level, depth, budget // 3, _statement)
        lines.append((level, [END]))
        state.locals = outer
        return
    if rng.chance(10):
        lines.append((level, [COMMENT_PIECE]))
    if roll < 55:
        line = [I(rng.pick(state.locals)), K(rng.pick(("=", "+=", "-="))), _expression(state, 2)]
    elif roll < 68:
        local = state.ids.new()
        line = [K(rng.pick(_TYPES)), I(local), K("="), _expression(state, 2)]
        state.locals = state.locals + (local,)
    elif roll < 80:
        line = [L("printf"), OPEN, STRING_PIECE, COMMA, _expression(state, 1), CLOSE]
    elif roll < 90 and state.functions:
        key, params = rng.pick(state.functions[-6:])
        line = _call(state, key, params)
    elif roll < 95:
        line = [I(rng.pick(state.locals)), K(rng.pick(("++", "--")))]
    else:
        line = [K("return"), _expression(state, 1)]
    lines.append((level, _flat(line) + [SEMI]))


def _block(state, lines, level, depth, budget, make):
    outer = state.locals
    used = 0
    while True:
        before = len(lines)
        make(state, lines, level + 1, depth - 1, budget - used)
        used += len(gen_code.token_list(_SELF, lines[before:]))
        if used >= budget or state.rng.chance(30):
            break
    state.locals = outer


def _flat(pieces):
    """The pieces with nested lists (expressions) spread out."""
    out = []
    for p in pieces:
        if isinstance(p, list):
            out.extend(_flat(p))
        else:
            out.append(p)
    return out


def _call(state, key, params):
    call = [I(key), OPEN]
    for k in range(params):
        if k:
            call.append(COMMA)
        call += _flat([_expression(state, 1)])
    return call + [CLOSE]


def _operand(state):
    rng = state.rng
    roll = rng.below(10)
    if roll < 6:
        return [I(rng.pick(state.locals))]
    if roll < 9:
        return [N()]
    return [I(rng.pick(state.locals)), K("["), N(), K("]")]


def _expression(state, depth):
    rng = state.rng
    if depth <= 0 or rng.chance(35):
        return _operand(state)
    roll = rng.below(10)
    if roll < 6:
        return _expression(state, depth - 1) + [K(rng.pick(_ARITHMETIC))] + \
            _expression(state, depth - 1)
    if roll < 8:
        return [OPEN] + _expression(state, depth - 1) + [K(rng.pick(_ARITHMETIC))] + \
            _expression(state, depth - 1) + [CLOSE]
    if roll < 9:
        return [L(rng.pick(_LIBRARY[2:4])), OPEN] + _expression(state, depth - 1) + [CLOSE]
    if state.functions:
        key, params = rng.pick(state.functions[-6:])
        return _call(state, key, params)
    return _operand(state)


def _condition(state):
    rng = state.rng
    test = _expression(state, 1) + [K(rng.pick(_RELATIONS))] + _expression(state, 1)
    if rng.chance(25):
        test += [K(rng.pick(("&&", "||")))] + _operand(state) + [K(rng.pick(_RELATIONS))] + \
            [N()]
    return test


# -- untouched statements: each holds one of MARKERS --------------------------

def _untouched_simple(state):
    rng = state.rng
    local = rng.pick(state.locals)
    roll = rng.below(5)
    if roll == 0:
        line = [I(local), K("="), _operand(state), K("?"), _operand(state), K(":"),
                _operand(state)]
    elif roll == 1:
        line = [I(local), K("^="), K("~"), _operand(state)]
    elif roll == 2:
        line = [I(local), K("%="), N()]
    elif roll == 3:
        line = [I(local), K("="), _operand(state), K("%"), _operand(state), K("^"), N()]
    else:
        line = [K("goto"), I(state.ids.new())]
    return _flat(line) + [SEMI]


def _untouched_statement(state, lines, level, depth, budget):
    rng = state.rng
    roll = rng.below(100)
    if depth > 0 and budget > 20 and roll < 30:
        if roll % 2 == 0:
            lines.append((level, [K("do"), BRACE]))
            _block(state, lines, level, depth, budget // 2, _untouched_statement)
            local = rng.pick(state.locals)
            lines.append((level, _flat([END, K("while"), OPEN, I(local), K("%"), N(), CLOSE,
                                        SEMI])))
            return
        local = rng.pick(state.locals)
        lines.append((level, [K("switch"), OPEN, I(local), CLOSE, BRACE]))
        for _ in range(rng.between(1, 3)):
            lines.append((level, [K("case"), N(), K(":")]))
            lines.append((level + 1, _untouched_simple(state)))
            lines.append((level + 1, [K("break"), SEMI]))
        lines.append((level, [K("default"), K(":")]))
        lines.append((level + 1, _untouched_simple(state)))
        lines.append((level, [END]))
        return
    lines.append((level, _untouched_simple(state)))
