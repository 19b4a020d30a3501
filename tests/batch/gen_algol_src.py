"""What the Modula-2 and Pascal sources of the class generator
(gen_m2_src.py, gen_pascal_src.py) build alike, as units of pieces
(gen_code.py): variable declarations, routine headings and bodies, the
main block, the ordinary statements, expressions and conditions, and of
the untouched ones the REPEAT statement, the pointer statements, the
TYPE block and the expressions and conditions with a marker.

A language's State subclasses State here and gives its TOKENS, the
words that differ (BEGIN, VAR, TYPE, NOT, NIL, REPEAT, UNTIL, AND_OR,
ARITHMETIC, MIXED_ARITHMETIC), VALUE_CALL_PARENS and the parts that are
its own:

  plain_types()         the types of ordinary integers, booleans, arrays
  untouched_variables(lines, level)
  parameter_type()      the type of a group of parameters
  structured(lines, level, depth, budget, kind)
                        an if (kind 0), while (1) or for (2) statement
  library_statement(roll)
                        a statement of the library for roll, or None
  library_term(roll)    a term of the library for roll, or None
  output_call()         a call of the output routine with a variable
  relation(roll, depth) a condition that is not a lone boolean
  untouched_statement(lines, level, depth, budget)
  untouched_expression()
                        an expression that holds a marker
  untouched_test()      a condition that holds a marker

A class depends on its seed alone (gen_rng.py), so the order in which a
method draws is part of what it gives: changing it changes every class
made from a seed."""

import gen_code
from gen_code import COMMENT_PIECE, I, K, N

SEMI = K(";")
COMMA = K(",")
COLON = K(":")
ASSIGN = K(":=")
OPEN, CLOSE = K("("), K(")")
RELATIONS = ("=", "<>", "<", ">", "<=", ">=")


def declare(lines, level, keys, type_pieces):
    """keys: type_pieces; as a line at level, none if no keys."""
    if not keys:
        return
    pieces = []
    for k, key in enumerate(keys):
        if k:
            pieces.append(COMMA)
        pieces.append(I(key))
    lines.append((level, pieces + [COLON] + type_pieces + [SEMI]))


class State(gen_code.State):
    """What the units of one file know of each other: the routines
    declared so far (key, parameters, whether it gives a value) and the
    variables of the current scope by kind, the kinds an ordinary file
    has none of empty; in an untouched file, the pointer type of its TYPE
    block, the record type it points to and the record's value and next
    fields."""

    def __init__(self, rng, tag, untouched):
        super().__init__(rng, tag, untouched)
        self.routines = []
        self.ints = self.bools = self.arrays = self.chars = ()
        self.sets = self.reals = self.pointers = ()
        self.pointer = self.record = self.field_value = self.field_next = None

    # -- declarations -----------------------------------------------------

    def scope(self, counts):
        """New keys, a tuple of counts[k] for each k."""
        ids = self.ids
        return [tuple(ids.new() for _ in range(n)) for n in counts]

    def type_block(self, lines, declarations):
        """lines, then TYPE and the declarations (lists of lines) in a
        random order."""
        self.rng.shuffle(declarations)
        lines.append((0, [K(self.TYPE)]))
        for d in declarations:
            lines += d
        return lines

    def variables_unit(self):
        """VAR and the variables of a new scope."""
        lines = [(0, [K(self.VAR)])]
        self.variables(lines, 1)
        return lines

    def variables(self, lines, level):
        """Declares the variables of a scope and makes them current."""
        if self.untouched:
            return self.untouched_variables(lines, level)
        rng = self.rng
        self.ints, self.bools, self.arrays = self.scope(
            (rng.between(1, 4), rng.between(0, 1), rng.between(0, 1)))
        self.chars = self.sets = self.reals = self.pointers = ()
        integer, boolean, array = self.plain_types()
        declare(lines, level, self.ints, integer)
        declare(lines, level, self.bools, boolean)
        declare(lines, level, self.arrays, array)

    def declare_shuffled(self, lines, level, kinds):
        """Declares the keys of each (keys, type_of) of kinds, of a kind on
        one line or one a line, each line's type from type_of(), the
        lines in a random order: declarations are where untouched files
        would otherwise look most alike."""
        rng = self.rng
        declared = []
        for keys, type_of in kinds:
            if not keys:
                continue
            if rng.chance(50):
                declare(declared, level, keys, type_of())
            else:
                for key in keys:
                    declare(declared, level, (key,), type_of())
        rng.shuffle(declared)
        lines += declared

    # -- routines and the main block --------------------------------------

    def new_routine(self):
        """A new routine's key, its parameters in groups of one type (a
        tuple of keys each), and their number."""
        rng = self.rng
        ids = self.ids
        key = ids.new()
        groups = [tuple(ids.new() for _ in range(rng.between(1, 2))) for _ in range(rng.below(4))]
        return key, groups, sum(len(g) for g in groups)

    def formal_parameters(self, groups):
        """The parameter list in parentheses, a VAR now and then."""
        rng = self.rng
        pieces = [OPEN]
        for k, group in enumerate(groups):
            if k:
                pieces.append(SEMI)
            if rng.chance(20):
                pieces.append(K(self.VAR))
            for j, p in enumerate(group):
                if j:
                    pieces.append(COMMA)
                pieces.append(I(p))
            pieces += [COLON] + self.parameter_type()
        pieces.append(CLOSE)
        return pieces

    def routine_body(self, lines, key, parameters, result, budget, end):
        """Ends routine key after lines: BEGIN, statements of about budget
        tokens, result and a value unless result is None (a routine
        that gives no value), and the line end; records the routine."""
        lines.append((0, [K(self.BEGIN)]))
        self.statements(lines, 1, budget - 12, 3)
        if result is not None:
            value = self.mixed(1) if self.untouched else self.expression(1)
            lines.append((1, result + value))
        lines.append((0, end))
        self.routines.append((key, parameters, result is not None))
        return lines

    def main_block(self, statements, end):
        """The variables and the main block, of about statements tokens
        (none: an empty block), its last line end."""
        units = [self.variables_unit()] if statements else []
        body = [(0, [K(self.BEGIN)])]
        if statements:
            self.statements(body, 1, statements, 2)
        body.append((0, end))
        return units + [body]

    # -- statements -------------------------------------------------------

    def count(self, lines, start):
        """The tokens of lines[start:]."""
        n = 0
        tokens = self.TOKENS
        for _, pieces in lines[start:]:
            for kind, value in pieces:
                if kind == "K":
                    n += len(tokens[value])
                elif kind in "ILNS":
                    n += 1
        return n

    def statements(self, lines, level, budget, depth):
        """Statements of about budget tokens at level; at least one."""
        used = 0
        while True:
            start = len(lines)
            self.statement(lines, level, depth, max(budget - used, 0))
            used += self.count(lines, start)
            if used >= budget:
                return

    def statement(self, lines, level, depth, budget):
        """One statement at level with budget tokens left; a structured
        one only with room for it and depth left."""
        if self.untouched:
            return self.untouched_statement(lines, level, depth, budget)
        rng = self.rng
        roll = rng.below(100)
        if depth > 0 and budget > 20 and roll < 30:
            self.structured(lines, level, depth, budget, roll % 3)
        elif roll < 34:
            lines.append((level, [COMMENT_PIECE]))
        elif roll < 60:
            lines.append((level, [I(rng.pick(self.ints)), ASSIGN] + self.expression(2) + [SEMI]))
        elif roll < 66 and self.arrays:
            lines.append((level, [I(rng.pick(self.arrays)), K("[")] + self.expression(0)
                          + [K("]"), ASSIGN] + self.expression(1) + [SEMI]))
        elif roll < 72 and self.bools:
            lines.append((level, [I(rng.pick(self.bools)), ASSIGN] + self.condition(1) + [SEMI]))
        else:
            pieces = self.library_statement(roll)
            if pieces is None:
                pieces = self.call(False)
            lines.append((level, pieces + [SEMI]))

    def call(self, value, depth=0):
        """A call of a routine declared before that gives a value or not,
        or of the output routine; arguments of depth below depth."""
        rng = self.rng
        fitting = [r for r in self.routines[-8:] if r[2] == value]
        if not fitting:
            return self.output_call()
        key, params, _ = rng.pick(fitting)
        pieces = [I(key)]
        if params or (value and self.VALUE_CALL_PARENS):
            pieces.append(OPEN)
            for k in range(params):
                if k:
                    pieces.append(COMMA)
                pieces += self.expression(depth - 1) if depth > 0 else [self.simple()]
            pieces.append(CLOSE)
        return pieces

    # -- expressions ------------------------------------------------------

    def simple(self):
        rng = self.rng
        return I(rng.pick(self.ints)) if rng.chance(60) else N()

    def term(self, depth):
        rng = self.rng
        roll = rng.below(100)
        if roll < 40:
            return [I(rng.pick(self.ints))]
        if roll < 62:
            return [N()]
        if roll < 70 and self.arrays:
            return [I(rng.pick(self.arrays)), K("[")] + self.term(0) + [K("]")]
        pieces = self.library_term(roll)
        if pieces is not None:
            return pieces
        if roll < 86 and depth > 0:
            return [OPEN] + self.expression(depth - 1) + [CLOSE]
        if roll < 92 and depth > 0 and any(r[2] for r in self.routines):
            return self.call(True, depth)
        return [I(rng.pick(self.ints))]

    def expression(self, depth):
        rng = self.rng
        pieces = self.term(depth)
        for _ in range(rng.below(depth + 2)):
            pieces += [K(rng.pick(self.ARITHMETIC))] + self.term(depth)
        return pieces

    def comparison(self):
        return self.expression(0) + [K(self.rng.pick(RELATIONS))] + self.expression(0)

    def condition(self, depth):
        rng = self.rng
        roll = rng.below(100)
        if roll < 12 and self.bools:
            return ([K(self.NOT)] if rng.chance(50) else []) + [I(rng.pick(self.bools))]
        return self.relation(roll, depth)

    # -- untouched statements: each holds a marker ------------------------

    def repeat(self, lines, level, budget, depth):
        """A REPEAT statement, its body of about budget tokens."""
        lines.append((level, [K(self.REPEAT)]))
        self.statements(lines, level + 1, budget, depth - 1)
        lines.append((level, [K(self.UNTIL)] + self.untouched_condition(1) + [SEMI]))

    def one(self, keys):
        """A variable of the kind asked for, or an integer one if the scope
        has none."""
        return I(self.rng.pick(keys or self.ints))

    def field(self, key):
        """The field key of the record a pointer variable points to."""
        return [self.one(self.pointers), K("^"), K("."), I(key)]

    def pointer_assignment(self, which):
        """p := NIL (which 0), p := p^.next (1) or p^.value := a value."""
        if which == 0:
            return [self.one(self.pointers), ASSIGN, K(self.NIL)]
        if which == 1:
            p = self.one(self.pointers)
            return [p, ASSIGN, p, K("^"), K("."), I(self.field_next)]
        return self.field(self.field_value) + [ASSIGN] + self.mixed(1)

    def mixed(self, depth):
        """An expression with at least one marker among ordinary terms."""
        rng = self.rng
        parts = [self.untouched_expression()]
        for _ in range(rng.below(depth + 2)):
            parts.append(self.term(0) if rng.chance(60) else self.untouched_expression())
        rng.shuffle(parts)
        pieces = parts[0]
        for part in parts[1:]:
            pieces = pieces + [K(rng.pick(self.MIXED_ARITHMETIC))] + part
        return pieces

    def untouched_condition(self, depth):
        """An untouched test, now and then joined to another."""
        rng = self.rng
        pieces = self.untouched_test()
        if depth > 0 and rng.chance(25):
            pieces = [OPEN] + pieces + [CLOSE, K(rng.pick(self.AND_OR)), OPEN] + \
                self.untouched_condition(depth - 1) + [CLOSE]
        return pieces
