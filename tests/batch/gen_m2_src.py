"""Modula-2 sources for the class generator, as units of pieces
(gen_code.py): a module heading and import list, procedures with local
variables and nested statements, and the module body.  What Modula-2
and Pascal write alike is in gen_algol_src.py; here are the tokens, the
look and the statements of Modula-2's own.

Ordinary files use the common part of the language.  The words and
characters in UNTOUCHED_WORDS are kept for untouched files (TYPE and
CONST blocks, REPEAT, LOOP, CASE, WITH, sets, pointers, the conversion
functions), and every statement of an untouched file holds one, so that
their windows hold tokens that no other file has.  Names never begin with two
capitals, so none is a reserved word or a standard identifier, and the
name after END gives no token, as the program treats "END Name"."""

import gen_algol_src
import gen_code
from gen_algol_src import ASSIGN, CLOSE, COLON, COMMA, OPEN, RELATIONS, SEMI
from gen_code import COMMENT_PIECE, STRING_PIECE, I, K, L, N

EXTENSION = "mod"
STEM = "module"  # the class's files are named module01 and on
IDENT = ord("@")
STRING = ord('"')
COMMENT = ("(* %s *)",)
CALL_GLUE = True
SEMICOLON = ";"  # a token with -f
STRING_FORM = '"%s"'
NAME_STYLE = ("camel", "Camel")
FORBIDDEN = frozenset()
INDENT = ("  ", "\t")

# The words the files write; their tokens are the words header's.
_COMMON_WORDS = [
    "BEGIN", "END", "IF", "THEN", "ELSE", "ELSIF", "WHILE", "DO", "FOR", "TO", "BY",
    "VAR", "PROCEDURE", "ARRAY", "OF", "RECORD", "DIV", "MOD", "AND", "OR", "NOT",
    "RETURN",
]
_STANDARD = ["INTEGER", "CARDINAL", "BOOLEAN", "CHAR", "TRUE", "FALSE", "INC", "ABS",
             "MAX", "MIN"]
_COMMON_PUNCTUATION = [
    ":=", ":", "=", "+", "-", "*", "<", ">", "<=", ">=", "(", ")", "/", "[", "]", ",",
    ".", "..", "{", "}",
]
UNTOUCHED_WORDS = [
    "TYPE", "CONST", "REPEAT", "UNTIL", "LOOP", "EXIT", "CASE", "WITH", "SET", "IN",
    "POINTER",
]
_UNTOUCHED_STANDARD = ["ODD", "HIGH", "TRUNC", "FLOAT", "CHR", "ORD", "CAP", "INCL", "EXCL",
                       "BITSET", "NIL", "REAL", "LONGINT", "LONGREAL", "SIZE", "VAL"]
_UNTOUCHED_PUNCTUATION = ["^", "|"]
TOKENS = gen_code.word_tokens("m2", _COMMON_WORDS + _STANDARD + UNTOUCHED_WORDS
                              + _UNTOUCHED_STANDARD)
TOKENS.update(gen_code.own_tokens(_COMMON_PUNCTUATION + _UNTOUCHED_PUNCTUATION))
TOKENS["<>"] = (gen_code.named_token("m2", "NOT_EQUAL"),)
TOKENS[";"] = ()  # a token under -f only
MARKERS = frozenset(TOKENS[w][0] for w in UNTOUCHED_WORDS + _UNTOUCHED_PUNCTUATION
                    + _UNTOUCHED_STANDARD)

GLUE_BEFORE = frozenset([")", "]", ",", ";", ":", ".", "..", "^", "}"])
GLUE_AFTER = frozenset(["(", "[", ".", "..", "{"])
CALLABLE = frozenset(list(_STANDARD) + list(_UNTOUCHED_STANDARD))
LIBRARY = ("WriteInt", "WriteCard", "WriteString", "WriteLn", "Read", "Write")


def number(rng):
    if rng.chance(8):
        return "0%XH" % rng.below(4096)
    return str(rng.below(1000) if rng.chance(70) else rng.below(10))


keyword_case = gen_code.keywords_as_given
END = K("END")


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
    return state.main_block(statements, [END, ("Z", name_key), K(".")])


def unit(state, budget, first):
    """One declaration: a procedure; an untouched file begins with its
    constants or its types instead."""
    if state.untouched and first:
        return state.untouched_opening()
    return state.procedure(budget)


# The tokens an untouched file's first unit may begin with (CONST, TYPE):
# with a template, untouched files beyond this many would share the window
# of the template's end and their first token.
OPENERS = 2
_MARKER_TYPES = ("LONGINT", "BITSET", "REAL")
_PARAMETER_TYPES = (
    [K("INTEGER")], [K("CARDINAL")], [K("BOOLEAN")], [K("CHAR")], [K("INTEGER")],
    [K("ARRAY"), K("OF"), K("CHAR")], [K("ARRAY"), K("OF"), K("INTEGER")])
_UNTOUCHED_PARAMETER_TYPES = (
    [K("BITSET")], [K("REAL")], [K("LONGINT")], [K("LONGREAL")], [K("CHAR")], [K("INTEGER")],
    [K("CARDINAL")], [K("ARRAY"), K("OF"), K("REAL")], [K("ARRAY"), K("OF"), K("BITSET")],
    [K("ARRAY"), K("OF"), K("CHAR")])


class State(gen_algol_src.State):
    """A Modula-2 file in the making: the parts of gen_algol_src.py's
    State in Modula-2, and the untouched statements."""

    TOKENS = TOKENS
    BEGIN, VAR, TYPE, REPEAT, UNTIL = "BEGIN", "VAR", "TYPE", "REPEAT", "UNTIL"
    NOT, NIL, AND_OR = "NOT", "NIL", ("AND", "OR")
    ARITHMETIC = ("+", "-", "*", "+", "DIV", "MOD")
    MIXED_ARITHMETIC = ("+", "-", "*", "DIV", "MOD")
    VALUE_CALL_PARENS = True  # a function procedure is called with "()"

    # -- declarations ------------------------------------------------------

    def untouched_opening(self):
        """Constants of the conversion functions, or none, then the types of
        the file in a random order and shape, so that no two untouched files
        begin alike."""
        rng = self.rng
        ids = self.ids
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
        self.pointer, self.record = ids.new(), ids.new()
        self.field_value, self.field_next = ids.new(), ids.new()
        fields = [(2, [I(self.field_value), COLON, K(rng.pick(("LONGINT", "REAL"))), SEMI]),
                  (2, [I(self.field_next), COLON, I(self.pointer), SEMI])]
        for _ in range(rng.below(3)):
            fields.append((2, [I(ids.new()), COLON, K(rng.pick(_MARKER_TYPES)), SEMI]))
        rng.shuffle(fields)
        declarations = [
            [(1, [I(self.pointer), K("="), K("POINTER"), K("TO"), I(self.record), SEMI])],
            [(1, [I(self.record), K("="), K("RECORD")])] + fields + [(1, [END, SEMI])],
            [(1, [I(ids.new()), K("="), K("SET"), K("OF")] +
              ([K("CHAR")] if rng.chance(50) else [K("["), N(), K(".."), N(), K("]")]) + [SEMI])],
        ]
        if rng.chance(50):
            declarations.append([(1, [I(ids.new()), K("="), K("ARRAY"), K("["), N(), K(".."),
                                      N(), K("]"), K("OF"), K(rng.pick(_MARKER_TYPES)), SEMI])])
        return self.type_block(lines, declarations)

    def plain_types(self):
        return ([K(self.rng.pick(("INTEGER", "CARDINAL")))], [K("BOOLEAN")],
                [K("ARRAY"), K("["), N(), K(".."), N(), K("]"), K("OF"), K("INTEGER")])

    def untouched_variables(self, lines, level):
        """Variables of every kind the untouched statements use, a random
        number of each."""
        rng = self.rng
        self.ints, self.chars, self.sets, self.reals, self.pointers = self.scope(
            (rng.between(1, 3), rng.below(3), rng.below(3), rng.below(3), rng.below(3)))
        self.bools = self.arrays = ()
        self.declare_shuffled(lines, level, [
            (self.ints, lambda: [K(rng.pick(("LONGINT", "INTEGER", "CARDINAL")))]),
            (self.chars, lambda: [K("CHAR")]),
            (self.sets, lambda: [K("BITSET")]),
            (self.reals, lambda: [K(rng.pick(("REAL", "LONGREAL")))]),
            (self.pointers, lambda: [I(self.pointer)])])

    def parameter_type(self):
        return self.rng.pick(_UNTOUCHED_PARAMETER_TYPES if self.untouched else _PARAMETER_TYPES)

    def procedure(self, budget):
        rng = self.rng
        untouched = self.untouched
        key, groups, params = self.new_routine()
        returns = rng.chance(50)
        head = [K("PROCEDURE"), I(key)]
        if params or returns:
            head += self.formal_parameters(groups)
        if returns:
            head += [COLON, K(rng.pick(("LONGINT", "REAL", "CHAR", "BITSET") if untouched
                                       else ("INTEGER", "CARDINAL", "BOOLEAN")))]
        head.append(SEMI)
        lines = [(0, head)]
        if rng.chance(40):
            lines.append((1, [COMMENT_PIECE]))
        lines += self.variables_unit()
        return self.routine_body(lines, key, params, [K("RETURN")] if returns else None, budget,
                                 [END, ("Z", key), SEMI])

    # -- statements --------------------------------------------------------

    def structured(self, lines, level, depth, budget, kind):
        rng = self.rng
        if kind == 0:
            lines.append((level, [K("IF")] + self.condition(1) + [K("THEN")]))
            self.statements(lines, level + 1, budget // 3, depth - 1)
            if rng.chance(30):
                lines.append((level, [K("ELSIF")] + self.condition(1) + [K("THEN")]))
                self.statements(lines, level + 1, budget // 4, depth - 1)
            if rng.chance(50):
                lines.append((level, [K("ELSE")]))
                self.statements(lines, level + 1, budget // 4, depth - 1)
        elif kind == 1:
            lines.append((level, [K("WHILE")] + self.condition(1) + [K("DO")]))
            self.statements(lines, level + 1, budget // 2, depth - 1)
        else:
            head = [K("FOR"), I(rng.pick(self.ints)), ASSIGN] + self.expression(0)
            head += [K("TO")] + self.expression(1)
            if rng.chance(25):
                head += [K("BY"), N()]
            lines.append((level, head + [K("DO")]))
            self.statements(lines, level + 1, budget // 2, depth - 1)
        lines.append((level, [END, SEMI]))

    def library_statement(self, roll):
        rng = self.rng
        if roll < 80:
            pieces = [K("INC"), OPEN, I(rng.pick(self.ints))]
            if rng.chance(40):
                pieces += [COMMA] + self.expression(1)
            return pieces + [CLOSE]
        if roll < 90:
            call = rng.below(3)
            if call == 0:
                return [L("WriteInt"), OPEN] + self.expression(1) + [COMMA, N(), CLOSE]
            if call == 1:
                return [L("WriteString"), OPEN, STRING_PIECE, CLOSE]
            return [L("WriteLn")]
        return None

    def output_call(self):
        return [L("WriteInt"), OPEN, I(self.rng.pick(self.ints)), COMMA, N(), CLOSE]

    def library_term(self, roll):
        rng = self.rng
        if roll < 76:
            return [K("ABS"), OPEN] + self.expression(0) + [CLOSE]
        if roll < 80:
            return [K(rng.pick(("MAX", "MIN"))), OPEN, K(rng.pick(("INTEGER", "CARDINAL"))), CLOSE]
        return None

    def relation(self, roll, depth):
        pieces = self.comparison()
        if depth > 0 and roll > 80:
            pieces += [K(self.rng.pick(self.AND_OR))] + self.condition(depth - 1)
        return pieces

    # -- untouched statements: each holds a word of UNTOUCHED_WORDS ---------

    def untouched_statement(self, lines, level, depth, budget):
        rng = self.rng
        roll = rng.below(100)
        if depth > 0 and budget > 16 and roll < 36:
            kind = roll % 4
            if kind == 0:
                return self.repeat(lines, level, budget // 3, depth)
            if kind == 1:
                lines.append((level, [K("LOOP")]))
                self.statements(lines, level + 1, budget // 3, depth - 1)
                lines.append((level + 1, [K("IF")] + self.untouched_condition(1)
                              + [K("THEN"), K("EXIT"), END, SEMI]))
            elif kind == 2:
                lines.append((level, [K("CASE")] + self.untouched_expression() + [K("OF")]))
                for arm in range(rng.between(2, 4)):
                    label = [N()] if rng.chance(60) else [N(), K(".."), N()]
                    lines.append((level, ([K("|")] if arm else []) + label + [COLON]))
                    self.statements(lines, level + 1, budget // 5, depth - 1)
                if rng.chance(60):
                    lines.append((level, [K("ELSE")]))
                    self.statements(lines, level + 1, 4, depth - 1)
            else:
                lines.append((level, [K("WITH"), self.one(self.pointers), K("^"), K("DO")]))
                self.statements(lines, level + 1, budget // 3, depth - 1)
            lines.append((level, [END, SEMI]))
            return
        if roll < 42:
            lines.append((level, [COMMENT_PIECE]))
            lines.append((level, self.untouched_simple() + [SEMI]))
        elif roll < 54:
            lines.append((level, [K("IF")] + self.untouched_condition(1) + [K("THEN")]))
            self.statements(lines, level + 1, 3, 0)
            if rng.chance(30):
                lines.append((level, [K("ELSE")]))
                self.statements(lines, level + 1, 3, 0)
            lines.append((level, [END, SEMI]))
        else:
            lines.append((level, self.untouched_simple() + [SEMI]))

    def untouched_simple(self):
        rng = self.rng
        roll = rng.below(14)
        if roll == 0:
            return [K(rng.pick(("INCL", "EXCL"))), OPEN, self.one(self.sets), COMMA] + \
                self.mixed(0) + [CLOSE]
        if roll == 1:
            return [self.one(self.chars), ASSIGN, K(rng.pick(("CHR", "CAP", "CHR"))), OPEN] + \
                self.mixed(0) + [CLOSE]
        if roll == 2:
            return [self.one(self.reals), ASSIGN] + self.real_expression()
        if roll < 6:
            return self.pointer_assignment(roll - 3)
        if roll == 6:
            pieces = [K("INC"), OPEN, self.one(self.ints)]
            return pieces + [COMMA] + self.untouched_expression() + [CLOSE]
        if roll == 7:
            return [self.one(self.sets), ASSIGN, self.one(self.sets),
                    K(rng.pick(("+", "-", "*"))), K("BITSET"), K("{"), N(), K("}")]
        return [self.one(self.ints), ASSIGN] + self.mixed(2)

    def real_expression(self):
        rng = self.rng
        pieces = [K("FLOAT"), OPEN] + self.mixed(1) + [CLOSE]
        for _ in range(rng.below(3)):
            pieces += [K(rng.pick(("+", "-", "*", "/")))]
            pieces += rng.pick(([self.one(self.reals)], [K("FLOAT"), OPEN, N(), CLOSE],
                                [OPEN] + [K("FLOAT"), OPEN, self.one(self.ints), CLOSE, CLOSE]))
        return pieces

    def untouched_expression(self):
        rng = self.rng
        roll = rng.below(11)
        if roll == 0:
            return [K("ORD"), OPEN, self.one(self.chars), CLOSE]
        if roll == 1:
            return [K("TRUNC"), OPEN, self.one(self.reals), CLOSE]
        if roll == 2:
            return self.field(self.field_value)
        if roll == 3:
            return [K("ORD"), OPEN, K("ODD"), OPEN, self.one(self.ints), CLOSE, CLOSE]
        if roll == 4:
            return [K("TRUNC"), OPEN, K("FLOAT"), OPEN, self.one(self.ints), CLOSE, CLOSE]
        if roll == 5:
            return [K("SIZE"), OPEN, K(rng.pick(("LONGINT", "REAL", "BITSET", "CHAR"))), CLOSE]
        if roll == 6:
            return [K(rng.pick(("MAX", "MIN"))), OPEN, K("LONGINT"), CLOSE]
        if roll == 7:
            return [K("ORD"), OPEN, K("CAP"), OPEN, self.one(self.chars), CLOSE, CLOSE]
        if roll == 8:
            return [K("VAL"), OPEN, K("LONGINT"), COMMA, self.one(self.ints), CLOSE]
        if roll == 9:
            return [K("ORD"), OPEN, K("CHR"), OPEN, N(), CLOSE, CLOSE]
        return [K("TRUNC"), OPEN, self.one(self.reals), K("*"), N(), CLOSE]

    def untouched_test(self):
        rng = self.rng
        roll = rng.below(7)
        if roll == 0:
            return [K("ODD"), OPEN] + self.mixed(0) + [CLOSE]
        if roll == 1:
            return [self.one(self.ints), K("IN"), self.one(self.sets)]
        if roll == 2:
            return [self.one(self.pointers), K(rng.pick(("=", "<>"))), K("NIL")]
        if roll == 3:
            return [K("ORD"), OPEN, self.one(self.chars), CLOSE, K(rng.pick(RELATIONS)), N()]
        if roll == 4:
            return self.mixed(0) + [K(rng.pick(RELATIONS))] + self.term(0)
        if roll == 5:
            return [K("NOT"), OPEN, self.one(self.ints), K("IN"), self.one(self.sets), CLOSE]
        return [self.one(self.chars), K("="), K("CHR"), OPEN, N(), CLOSE]
