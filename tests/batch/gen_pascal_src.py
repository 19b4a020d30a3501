"""Pascal sources for the class generator, as units of pieces
(gen_code.py): a program heading, procedures and functions with local
variables and nested statements, and the main block.  What Pascal and
Modula-2 write alike is in gen_algol_src.py; here are the tokens, the
look and the statements of Pascal's own.

Ordinary files use the common part of the language.  The words and
characters in UNTOUCHED_WORDS (label and goto, const and type blocks,
packed records, sets, pointers, repeat, case, with, downto, nil) are kept for
untouched files, and every statement of an untouched file holds one.
The program takes keywords in any letter case, so a copy writes them in
capitals or capitalised; names are two made-up words and never a
keyword."""

import gen_algol_src
import gen_code
from gen_algol_src import ASSIGN, CLOSE, COLON, COMMA, OPEN, RELATIONS, SEMI
from gen_code import COMMENT_PIECE, STRING_PIECE, I, K, L, N

EXTENSION = "pas"
STEM = "program"  # the class's files are named program01 and on
IDENT = ord("@")
STRING = ord('"')
COMMENT = ("{ %s }", "(* %s *)")
STRING_FORM = "'%s'"
CALL_GLUE = True
SEMICOLON = ";"  # a token with -f
NAME_STYLE = ("camel", "snake")
INDENT = ("  ", "   ")

# The words the files write; their tokens are the words header's.
_COMMON_WORDS = [
    "begin", "end", "if", "then", "else", "while", "do", "for", "to", "var",
    "procedure", "function", "array", "of", "div", "mod", "and", "or", "not", "program",
]
_COMMON_PUNCTUATION = [
    ":=", ":", "=", "+", "-", "*", "<", ">", "<=", ">=", "<>", "(", ")", "[", "]", ",",
    ".", "..",
]
UNTOUCHED_WORDS = [
    "label", "goto", "repeat", "until", "case", "with", "downto", "set", "in", "nil",
    "packed", "type", "record", "const",
]
_UNTOUCHED_PUNCTUATION = ["^"]
TOKENS = gen_code.word_tokens("pascal", _COMMON_WORDS + UNTOUCHED_WORDS, "pascal_keyword_rows")
TOKENS.update(gen_code.own_tokens(_COMMON_PUNCTUATION + _UNTOUCHED_PUNCTUATION))
TOKENS[";"] = ()  # a token under -f only
MARKERS = frozenset(TOKENS[w][0] for w in UNTOUCHED_WORDS + _UNTOUCHED_PUNCTUATION)
FORBIDDEN = frozenset(list(TOKENS) + ["downto", "extern", "file", "goto", "label"])

GLUE_BEFORE = frozenset([")", "]", ",", ";", ":", ".", "..", "^"])
GLUE_AFTER = frozenset(["(", "[", ".", ".."])
CALLABLE = frozenset()


def number(rng):
    return str(rng.below(1000) if rng.chance(70) else rng.below(10))


def keyword_case(rng, variant):
    if variant == 0:
        return gen_code.keywords_as_given(rng, variant)
    return str.upper if rng.chance(50) else _capitalised


def _capitalised(word):
    return word[:1].upper() + word[1:]


END = K("end")


def new_state(rng, tag, untouched):
    return State(rng, tag, untouched)


def heading(state, name_key):
    """program Name(input, output); the name is an identifier token."""
    return [[(0, [K("program"), I(name_key), OPEN, L("input"), COMMA, L("output"),
                  CLOSE, SEMI])]]


def closing(state, name_key, statements):
    """The program's variables and its main block, of about statements
    tokens (none: an empty block)."""
    return state.main_block(statements, [END, K(".")])


def unit(state, budget, first):
    """One declaration: a procedure or function; an untouched file begins
    with its labels, constants and types instead."""
    if state.untouched and first:
        return state.untouched_opening()
    return state.routine(budget)


# The tokens an untouched file's first unit may begin with (label, const,
# type): with a template, untouched files beyond this many would share the
# window of the template's end and their first token.
OPENERS = 3
_PARAMETER_TYPES = ("integer", "char", "boolean", "integer")


def _label_line(labels):
    pieces = [K("label")]
    for k, label in enumerate(labels):
        if k:
            pieces.append(COMMA)
        pieces.append(L(label))
    return (0, pieces + [SEMI])


class State(gen_algol_src.State):
    """A Pascal file in the making: the parts of gen_algol_src.py's State
    in Pascal, the untouched statements, and in an untouched file its
    set type and the labels of the current routine."""

    TOKENS = TOKENS
    BEGIN, VAR, TYPE, REPEAT, UNTIL = "begin", "var", "type", "repeat", "until"
    NOT, NIL, AND_OR = "not", "nil", ("and", "or")
    ARITHMETIC = ("+", "-", "*", "+", "div", "mod")
    MIXED_ARITHMETIC = ("+", "-", "*", "div", "mod")
    VALUE_CALL_PARENS = False  # a function without parameters is called by its name

    def __init__(self, rng, tag, untouched):
        super().__init__(rng, tag, untouched)
        self.digits = None
        self.labels = ()

    # -- declarations ------------------------------------------------------

    def untouched_opening(self):
        """Labels or none, constants or none, then the types in a random
        order and shape, so that no two untouched files begin alike."""
        rng = self.rng
        ids = self.ids
        opening = rng.below(3)
        lines = []
        if opening == 0:
            labels = tuple(str(rng.between(1, 99) * 10 + k) for k in range(rng.between(1, 3)))
            lines.append(_label_line(labels))
        if opening < 2 and rng.chance(70 if opening else 50):
            lines.append((0, [K("const")]))
            for _ in range(rng.between(1, 3)):
                lines.append((1, [I(ids.new()), K("="), rng.pick((N(), STRING_PIECE))]))
                lines[-1][1].append(SEMI)
        self.pointer, self.record = ids.new(), ids.new()
        self.field_value, self.field_next, self.digits = ids.new(), ids.new(), ids.new()
        fields = [(2, [I(self.field_value), COLON, L("integer"), SEMI]),
                  (2, [I(self.field_next), COLON, I(self.pointer), SEMI])]
        for _ in range(rng.below(3)):
            fields.append((2, [I(ids.new()), COLON, K("set"), K("of"),
                               L(rng.pick(("char", "boolean")))] + [SEMI]))
        rng.shuffle(fields)
        declarations = [
            [(1, [I(self.pointer), K("="), K("^"), I(self.record), SEMI])],
            [(1, [I(self.record), K("="), K("packed"), K("record")])] + fields + [(1, [END, SEMI])],
            [(1, [I(self.digits), K("="), K("set"), K("of"), L("char"), SEMI])],
        ]
        if rng.chance(50):
            declarations.append([(1, [I(ids.new()), K("="), K("packed"), K("array"), K("["),
                                      N(), K(".."), N(), K("]"), K("of"), L("char"), SEMI])])
        return self.type_block(lines, declarations)

    def plain_types(self):
        return ([L("integer")], [L("boolean")],
                [K("array"), K("["), N(), K(".."), N(), K("]"), K("of"), L("integer")])

    def untouched_variables(self, lines, level):
        """Variables of every kind the untouched statements use, a random
        number of each, their types written out in varied forms."""
        rng = self.rng
        self.ints, self.pointers, self.chars, self.sets = self.scope(
            (rng.between(1, 3), rng.below(3), rng.below(3), rng.below(3)))
        self.bools = self.arrays = ()
        self.declare_shuffled(lines, level, [
            (self.ints, lambda: rng.pick(([L("integer")], [N(), K(".."), N()], [L("integer")]))),
            (self.pointers, lambda: rng.pick(([K("^"), I(self.record)], [I(self.pointer)]))),
            (self.chars, lambda: rng.pick(([L("char")], [L("char")],
                                           [STRING_PIECE, K(".."), STRING_PIECE]))),
            (self.sets, lambda: rng.pick(([K("set"), K("of"), L("char")], [I(self.digits)],
                                          [K("packed"), K("set"), K("of"), N(), K(".."), N()]))),
        ])

    def local_declarations(self, lines):
        """Constants and types of an untouched routine, now and then: its
        heading is otherwise much the same as every other."""
        rng = self.rng
        ids = self.ids
        if rng.chance(40):
            lines.append((0, [K("const")]))
            for _ in range(rng.between(1, 2)):
                lines.append((1, [I(ids.new()), K("=")]
                              + rng.pick(([N()], [STRING_PIECE], [K("-"), N()])) + [SEMI]))
        if rng.chance(40):
            lines.append((0, [K("type")]))
            for _ in range(rng.between(1, 2)):
                shape = rng.pick(([K("^"), I(self.record)], [K("set"), K("of"), L("char")],
                                  [K("packed"), K("array"), K("["), N(), K(".."), N(), K("]"),
                                   K("of"), L("char")], [N(), K(".."), N()],
                                  [K("array"), K("["), N(), K(".."), N(), K("]"), K("of"),
                                   I(self.pointer)]))
                lines.append((1, [I(ids.new()), K("=")] + shape + [SEMI]))

    def parameter_type(self):
        rng = self.rng
        if self.untouched and rng.chance(40):
            return [I(rng.pick((self.pointer, self.digits)))]
        return [L(rng.pick(_PARAMETER_TYPES))]

    def routine(self, budget):
        rng = self.rng
        key, groups, params = self.new_routine()
        function = rng.chance(45)
        head = [K("function" if function else "procedure"), I(key)]
        if params:
            head += self.formal_parameters(groups)
        if function:
            head += [COLON, L("integer")]
        head.append(SEMI)
        lines = [(0, head)]
        if self.untouched:
            self.labels = tuple(str(rng.between(1, 9) * 10 + k) for k in range(rng.between(1, 3)))
            lines.append(_label_line(self.labels))
            self.local_declarations(lines)
        if rng.chance(40):
            lines.append((0, [COMMENT_PIECE]))
        lines += self.variables_unit()
        return self.routine_body(lines, key, params, [I(key), ASSIGN] if function else None,
                                 budget, [END, SEMI])

    # -- statements --------------------------------------------------------

    def block(self, lines, level, head, budget, depth):
        """head, then begin, statements and end; on lines of their own."""
        lines.append((level, head + [K(self.BEGIN)]))
        self.statements(lines, level + 1, budget, depth - 1)
        lines.append((level, [END]))

    def structured(self, lines, level, depth, budget, kind):
        rng = self.rng
        if kind == 0:
            self.block(lines, level, [K("if")] + self.condition(1) + [K("then")],
                       budget // 3, depth)
            if rng.chance(50):
                self.block(lines, level, [K("else")], budget // 4, depth)
        elif kind == 1:
            self.block(lines, level, [K("while")] + self.condition(1) + [K("do")],
                       budget // 2, depth)
        else:
            head = [K("for"), I(rng.pick(self.ints)), ASSIGN] + self.expression(0)
            head += [K("to")] + self.expression(1) + [K("do")]
            self.block(lines, level, head, budget // 2, depth)
        lines[-1] = (level, lines[-1][1] + [SEMI])

    def library_statement(self, roll):
        rng = self.rng
        if roll < 88:
            call = rng.below(3)
            if call == 0:
                return [L("writeln"), OPEN] + self.expression(1) + [CLOSE]
            if call == 1:
                return [L("write"), OPEN, STRING_PIECE, COMMA, I(rng.pick(self.ints)), CLOSE]
            return [L("writeln")]
        return None

    def output_call(self):
        return [L("writeln"), OPEN, I(self.rng.pick(self.ints)), CLOSE]

    def library_term(self, roll):
        if roll < 78:
            return [L(self.rng.pick(("abs", "sqr", "succ", "pred"))), OPEN] + \
                self.expression(0) + [CLOSE]
        return None

    def relation(self, roll, depth):
        if depth > 0 and roll > 80:
            return [OPEN] + self.comparison() + [CLOSE, K(self.rng.pick(self.AND_OR)), OPEN] + \
                self.comparison() + [CLOSE]
        return self.comparison()

    # -- untouched statements: each holds a word of UNTOUCHED_WORDS ---------

    def untouched_statement(self, lines, level, depth, budget):
        rng = self.rng
        roll = rng.below(100)
        if depth > 0 and budget > 16 and roll < 40:
            kind = roll % 5
            if kind == 0:
                self.repeat(lines, level, budget // 3, depth)
            elif kind == 1:
                lines.append((level, [K("case")] + self.mixed(0) + [K("of")]))
                for _ in range(rng.between(2, 4)):
                    labels = [N()]
                    for _ in range(rng.below(3)):
                        labels += [COMMA, N()]
                    lines.append((level + 1, labels + [COLON] + self.untouched_simple() + [SEMI]))
                lines.append((level, [END, SEMI]))
            else:
                if kind == 2:
                    head = [K("with"), self.one(self.pointers), K("^"), K("do")]
                elif kind == 3:
                    head = [K("for"), self.one(self.ints), ASSIGN] + self.mixed(0) + \
                        [K("downto")] + self.term(0) + [K("do")]
                else:
                    head = [K("while")] + self.untouched_condition(1) + [K("do")]
                self.block(lines, level, head, budget // 3, depth)
                lines[-1] = (level, lines[-1][1] + [SEMI])
            return
        if roll < 46:
            lines.append((level, [COMMENT_PIECE]))
            lines.append((level, self.untouched_simple() + [SEMI]))
        elif roll < 58:
            lines.append((level, [K("if")] + self.untouched_condition(1) + [K("then")]))
            if rng.chance(50):
                lines.append((level + 1, self.untouched_simple()))
                lines.append((level, [K("else")]))
            lines.append((level + 1, self.untouched_simple() + [SEMI]))
        elif roll < 63 and self.labels:
            lines.append((level, [K("goto"), L(rng.pick(self.labels)), SEMI]))
        elif roll < 68 and self.labels:
            lines.append((0, [L(rng.pick(self.labels)), COLON]))
            lines.append((level, self.untouched_simple() + [SEMI]))
        else:
            lines.append((level, self.untouched_simple() + [SEMI]))

    def untouched_simple(self):
        rng = self.rng
        roll = rng.below(12)
        if roll < 3:
            return self.pointer_assignment(roll)
        if roll == 3:
            return [K("if"), self.one(self.chars), K("in"), self.one(self.sets), K("then"),
                    self.one(self.ints), ASSIGN] + self.mixed(0)
        if roll == 4:
            s = self.one(self.sets)
            element = rng.pick(([self.one(self.chars)], [N(), K(".."), N()], [STRING_PIECE]))
            return [s, ASSIGN, s, K(rng.pick(("+", "-", "*"))), K("[")] + element + [K("]")]
        if roll == 5:
            return [self.one(self.sets), ASSIGN, K("["), K("]")]
        if roll == 6:
            return [L(rng.pick(("new", "dispose"))), OPEN, self.one(self.pointers), CLOSE] + \
                [SEMI, self.one(self.pointers), ASSIGN, K("nil")]
        return [self.one(self.ints), ASSIGN] + self.mixed(2)

    def untouched_expression(self):
        rng = self.rng
        roll = rng.below(5)
        if roll < 2:
            return self.field(self.field_value)
        if roll == 2:
            return [L(rng.pick(("abs", "sqr", "succ", "pred"))), OPEN] + \
                self.field(self.field_value) + [CLOSE]
        if roll == 3:
            return [OPEN] + self.field(self.field_value) + \
                [K(rng.pick(("+", "-", "*"))), self.term(0)[0], CLOSE]
        return [L("ord"), OPEN, self.one(self.chars), K("in"), self.one(self.sets), CLOSE]

    def untouched_test(self):
        rng = self.rng
        roll = rng.below(5)
        if roll == 0:
            return [self.one(self.pointers), K(rng.pick(("=", "<>"))), K("nil")]
        if roll == 1:
            return [self.one(self.chars), K("in"), self.one(self.sets)]
        if roll == 2:
            return self.mixed(0) + [K(rng.pick(RELATIONS))] + self.term(0)
        if roll == 3:
            return [K("not"), OPEN, self.one(self.chars), K("in"), self.one(self.sets), CLOSE]
        return self.field(self.field_next) + [K(rng.pick(("=", "<>"))), K("nil")]
