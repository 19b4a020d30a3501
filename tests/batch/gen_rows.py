"""The class generator's language made from rows: a language whose
tests/batch/rows_<name>.py holds its templates, and no generator of its
own, gets its sources from here (gen_class.py asks for it).  The rows are
lines of pieces with blanks between them, gen_code.py's units in
writing; the tokens of their words come from the language's words
header (gen_code.word_tokens), so the rows hold no token value.

A template is a list of lines; each ">" before a line puts it one level
deeper than the template's own.  The pieces of a line:

  word      a keyword or punctuation, written as it is (K): a word of
            letters must be one of the language's word tables
  @Name     a fixed name (L): a library routine or type, never renamed
  `text     a word of a heading that gives no token (H): an include line
  $name     the file's name (the heading's)
  $f        the name of the routine the template defines, new
  $p        a new parameter, $new a new local variable, $v a variable in
            scope (I)
  #         a number, drawn anew
  "         a string, drawn anew
  ;;        a comment
  <e>       an expression: TERMS joined by OPERATORS
  <c>       a condition, one of CONDITIONS
  <rel>     one of RELATIONS, <op> one of OPERATORS
  <call>    a call of an earlier routine of the file (CALL), or a term
  <body>    alone on its line: statements, at that line's level
  a|b|c     one of the pieces a, b and c, drawn anew each time (a piece
            of "|" and "=" alone is punctuation: "||", "|=")

The rows (names of rows_<name>.py):
  EXTENSION, STEM, COMMENT, STRING_FORM, NAME_STYLE, INDENT, CALL_GLUE,
  GLUE_BEFORE, GLUE_AFTER as gen_code.py says, and number(rng) where
  numbers are written otherwise than in decimal; SEMICOLON, the word that
  is a token only under -f, or None; NAMED, punctuation whose token the
  words header names ({"'a'": "CHARACTER"});
  HEADING, CLOSING: the file's first and last lines; MAIN: the main
  routine before CLOSING, its body the closing statements;
  FUNCTIONS, STATEMENTS, TERMS, CONDITIONS, OPERATORS, RELATIONS, CALL
  (the opening, separator and closing of a call's arguments);
  and for untouched files UNTOUCHED_FIRST (the first unit, each
  beginning with a marker), UNTOUCHED_FUNCTIONS, UNTOUCHED_MAIN,
  UNTOUCHED_STATEMENTS (each holding a marker) and MARKERS, the words
  that only untouched files write (a word of two tokens marks by its
  first).

The rows are checked when they are loaded: a word no table knows, a
marker in an ordinary row, an untouched statement without one, and an
untouched first unit that does not begin with one are refused, naming
the row."""

import importlib
import re

import gen_code
from gen_code import COMMENT_PIECE, STRING_PIECE, I, K, L, N

_SPECIAL = {"$name", "$f", "$p", "$new", "$v", "#", '"', ";;", "<e>", "<c>", "<rel>",
            "<op>", "<call>", "<body>"}
_WORD = re.compile(r"[A-Za-z_]\w*$")


def _named_piece(piece):
    """Whether a piece is a name, a heading word or a special one, and
    no word of the language."""
    return len(piece) > 1 and piece[0] in "@$`"


def _choices(piece):
    """The pieces a written piece may stand for."""
    if "|" in piece and set(piece) - set("|="):
        choices = piece.split("|")
        if "" in choices:
            raise ValueError("an empty choice in %r" % piece)
        return choices
    return [piece]


def _lines(template):
    """The template's lines as (level, pieces written)."""
    out = []
    for line in template:
        text = line.lstrip(">")
        out.append((len(line) - len(text), text.split()))
    return out


class Language:
    """A class generator's language (see gen_code.py) made from rows."""

    IDENT = ord("@")
    STRING = ord('"')

    def __init__(self, name, rows):
        self.name = name
        self.rows = rows
        for key in ("EXTENSION", "STEM", "COMMENT", "STRING_FORM", "NAME_STYLE", "INDENT",
                    "CALL_GLUE", "SEMICOLON"):
            setattr(self, key, getattr(rows, key))
        self.GLUE_BEFORE = frozenset(rows.GLUE_BEFORE)
        self.GLUE_AFTER = frozenset(rows.GLUE_AFTER)
        self.CALLABLE = frozenset()
        named = getattr(rows, "NAMED", {})
        words = set(rows.OPERATORS) | set(rows.RELATIONS) | set(rows.CALL) | set(rows.MARKERS)
        for template in self._templates():
            for _, pieces in _lines(template):
                words.update(c for p in pieces for c in _choices(p)
                             if c not in _SPECIAL and not _named_piece(c))
        self.TOKENS = {}
        for word in sorted(words):
            if word in named:
                self.TOKENS[word] = (gen_code.named_token(name, named[word]),)
            elif word == rows.SEMICOLON:
                self.TOKENS[word] = ()
            elif _WORD.match(word):
                try:
                    self.TOKENS.update(gen_code.word_tokens(name, [word]))
                except KeyError:
                    raise ValueError("rows_%s.py: %r is no word of the language's tables "
                                     "(a fixed name is written @%s)" % (name, word, word))
            else:
                self.TOKENS.update(gen_code.own_tokens([word]))
        # A marker word of two tokens ("^=") marks by its first.
        self.MARKERS = frozenset(self.TOKENS[w][0] for w in rows.MARKERS)
        libraries = {c[1:] for template in self._templates()
                     for _, pieces in _lines(template) for p in pieces for c in _choices(p)
                     if c.startswith("@") and len(c) > 1}
        self.FORBIDDEN = frozenset(w for w in self.TOKENS if _WORD.match(w)) | \
            {n.lower() for n in libraries} | libraries
        self.OPENERS = len({self._first_token(t) for t in rows.UNTOUCHED_FIRST})
        self._check()

    def _templates(self):
        rows = self.rows
        singles = [rows.HEADING, rows.CLOSING, rows.MAIN, rows.UNTOUCHED_MAIN]
        lists = (rows.FUNCTIONS, rows.STATEMENTS, rows.UNTOUCHED_FIRST,
                 rows.UNTOUCHED_FUNCTIONS, rows.UNTOUCHED_STATEMENTS)
        terms = [[t] for t in rows.TERMS + rows.CONDITIONS]
        return singles + [t for group in lists for t in group] + terms

    def _tokens(self, template):
        """The tokens a template's words may give; of a choice, every
        one's."""
        return [t for _, pieces in _lines(template) for p in pieces for c in _choices(p)
                if c in self.TOKENS for t in self.TOKENS[c]]

    def _first_token(self, template):
        """The token a template begins with, when it is one word."""
        for _, pieces in _lines(template):
            for p in pieces:
                choices = _choices(p)
                if len(choices) == 1 and choices[0] in self.TOKENS and self.TOKENS[choices[0]]:
                    return self.TOKENS[choices[0]][0]
                return None
        return None

    def _check(self):
        rows = self.rows
        ordinary = [rows.HEADING, rows.CLOSING, rows.MAIN] + list(rows.FUNCTIONS) + \
            list(rows.STATEMENTS) + [[t] for t in rows.TERMS + rows.CONDITIONS + rows.OPERATORS
                                     + rows.RELATIONS]
        for template in ordinary:
            if set(self._tokens(template)) & self.MARKERS:
                raise ValueError("rows_%s.py: a marker in an ordinary row: %r" % (self.name, template))
        for template in rows.UNTOUCHED_STATEMENTS:
            if not set(self._tokens(template)) & self.MARKERS:
                raise ValueError("rows_%s.py: an untouched statement without a marker: %r"
                                 % (self.name, template))
        for template in rows.UNTOUCHED_FIRST:
            if self._first_token(template) not in self.MARKERS:
                raise ValueError("rows_%s.py: an untouched first unit begins with no marker: %r"
                                 % (self.name, template))

    # -- what gen_class.py and gen_code.py ask of a language -------------------

    def number(self, rng):
        if hasattr(self.rows, "number"):
            return self.rows.number(rng)
        return str(rng.below(1000) if rng.chance(70) else rng.below(10))

    keyword_case = staticmethod(gen_code.keywords_as_given)

    def new_state(self, rng, tag, untouched):
        state = gen_code.State(rng, tag, untouched)
        state.routines = []
        state.scope = []
        return state

    def heading(self, state, name_key):
        return [self._expand(state, self.rows.HEADING, 0, 0, 0, name_key)]

    def closing(self, state, name_key, statements):
        if not statements:
            return [self._expand(state, self.rows.CLOSING, 0, 0, 0, name_key)]
        main = self.rows.UNTOUCHED_MAIN if state.untouched else self.rows.MAIN
        state.scope = []
        lines = self._expand(state, main, 0, statements, 2, name_key)
        lines += self._expand(state, self.rows.CLOSING, 0, 0, 0, name_key)
        return [lines]

    def unit(self, state, budget, first):
        rng = state.rng
        state.scope = []
        if state.untouched and first:
            return self._expand(state, rng.pick(self.rows.UNTOUCHED_FIRST), 0, 0, 0, None)
        group = self.rows.UNTOUCHED_FUNCTIONS if state.untouched else self.rows.FUNCTIONS
        # Nested statements run past their budgets: a unit is drawn again
        # until it stays near its own, so that files come out near their
        # size.
        known = len(state.routines)
        for _ in range(40):
            del state.routines[known:]
            state.scope = []
            lines = self._expand(state, rng.pick(group), 0, max(budget - 20, 8), 3, None)
            if len(gen_code.token_list(self, lines)) <= budget * 5 // 4 + 10:
                break
        return lines

    # -- expansion -------------------------------------------------------------

    def _expand(self, state, template, base, budget, depth, name_key):
        """The lines of a template at level base; a <body> takes budget
        tokens of statements nested depth deep."""
        lines = []
        routine = None
        params = 0
        written_lines = _lines(template)
        # The bodies of a template share its budget.
        bodies = sum(1 for _, written in written_lines if written == ["<body>"])
        for level, written in written_lines:
            if written == ["<body>"]:
                self._statements(state, lines, base + level, budget // bodies, depth)
                continue
            pieces = []
            fresh = []
            for p in written:
                p = rng_pick(state.rng, _choices(p))
                if p == "$f":
                    routine = state.ids.new()
                    pieces.append(I(routine))
                elif p == "$p":
                    key = state.ids.new()
                    params += 1
                    state.scope.append(key)
                    pieces.append(I(key))
                elif p == "$new":
                    key = state.ids.new()
                    fresh.append(key)
                    pieces.append(I(key))
                else:
                    pieces += self._piece(state, p, name_key, 2)
            state.scope += fresh
            if pieces:
                lines.append((base + level, pieces))
        if routine is not None:
            state.routines.append((routine, params))
        return lines

    def _piece(self, state, p, name_key, depth):
        rng = state.rng
        if p == "$name":
            return [I(name_key)]
        if p == "$v":
            if not state.scope:
                state.scope.append(state.ids.new())
            return [I(rng.pick(state.scope))]
        if p == "#":
            return [N()]
        if p == '"':
            return [STRING_PIECE]
        if p == ";;":
            return [COMMENT_PIECE]
        if p == "<e>":
            return self._expression(state, 0 if state.untouched else depth)
        if p == "<c>":
            return self._written(state, rng.pick(self.rows.CONDITIONS), 1)
        if p == "<rel>":
            return [K(rng.pick(self.rows.RELATIONS))]
        if p == "<op>":
            return [K(rng.pick(self.rows.OPERATORS))]
        if p == "<call>":
            return self._call(state, depth)
        if p.startswith("@") and len(p) > 1:
            return [L(p[1:])]
        if p.startswith("`") and len(p) > 1:
            return [("H", p[1:])]
        return [K(p)]

    def _written(self, state, text, depth):
        out = []
        for p in text.split():
            out += self._piece(state, rng_pick(state.rng, _choices(p)), None, depth)
        return out

    def _expression(self, state, depth):
        rng = state.rng
        terms = self.rows.TERMS if depth > 0 else \
            [t for t in self.rows.TERMS if "<e>" not in t and "<call>" not in t]
        out = self._written(state, rng.pick(terms), depth - 1)
        for _ in range(rng.below(3) if depth > 0 else 0):
            out += [K(rng.pick(self.rows.OPERATORS))] + \
                self._written(state, rng.pick(terms), depth - 1)
        return out

    def _call(self, state, depth):
        rng = state.rng
        if not state.routines or depth <= 0:
            return self._expression(state, 0)
        key, params = rng.pick(state.routines[-8:])
        opening, separator, closing = self.rows.CALL
        out = [I(key), K(opening)]
        for k in range(params):
            if k:
                out.append(K(separator))
            out += self._expression(state, depth - 1)
        return out + [K(closing)]

    def _statements(self, state, lines, level, budget, depth):
        """Statements of about budget tokens in all; at least one."""
        rng = state.rng
        group = self.rows.UNTOUCHED_STATEMENTS if state.untouched else self.rows.STATEMENTS
        flat = [t for t in group if not any(line.strip(">").strip() == "<body>" for line in t)]
        used = 0
        first = True
        while first or used < budget:
            first = False
            nested = depth > 0 and budget - used > 16
            template = rng.pick(group if nested else flat)
            before = len(lines)
            lines += self._expand(state, template, level, (budget - used) // 2, depth - 1, None)
            used += len(gen_code.token_list(self, lines[before:]))


def rng_pick(rng, choices):
    """One of the choices; no draw for a single one, so that rows without
    choices draw as before."""
    return choices[0] if len(choices) == 1 else rng.pick(choices)


def language(name):
    """The language of tests/batch/rows_<name>.py."""
    return Language(name, importlib.import_module("rows_%s" % name))
