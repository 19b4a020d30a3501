"""What the three code languages of the class generator share: sources
held as abstract pieces, the state of a file in the making, the tokens
of the pieces, and their rendering as text.

A unit (a procedure, a declaration block, a top-level form) is a list of
lines, a line a pair (indent level, pieces), a piece a pair (kind,
value), made by K, L, I and N or given as STRING_PIECE and
COMMENT_PIECE:

  K  a keyword or punctuation, written as given (Pascal: in the letter
     case of the rendering); its tokens are the language's TOKENS[value]
  L  a fixed name (a library routine, a type of no token of its own):
     the identifier token, never renamed
  I  an identifier, value its key: spelt by the rendering, the same key
     the same spelling within one file; the identifier token
  N  a number: drawn anew by every rendering; the identifier token
  S  a string: drawn anew; the string token
  C  a comment: drawn anew, dropped or added by a copy; no token
  Z  an identifier that gives no token (a module heading, the name after
     END in Modula-2)
  H  a word of a heading that gives no token

So two renderings of the same units give the same token stream under
other names, numbers, strings, comments and spacing: the renamed copy,
and the planted passages.

The tokens of a language's words are those of its words header
(word_tokens(), through tests/words_header.py): the generators name the
words they write and take each token from the C++ tables.  Punctuation
that the scanner gives as its own characters is own_tokens().

A language is a module with EXTENSION, TOKENS, IDENT, STRING, MARKERS
(the tokens that only untouched files hold), SEMICOLON (the keyword -f
makes a token, or None), the forms of comments (COMMENT, one for each
variant) and strings (STRING_FORM), the spacing (GLUE_BEFORE,
GLUE_AFTER, CALL_GLUE: a name is written close to its "(", CALLABLE:
the keywords that are too), the names (NAME_STYLE, FORBIDDEN), INDENT,
number() and keyword_case(), and its units: new_state() (a State of
this module, with what the language's units need of each other),
heading(), unit(), closing() and OPENERS; see gen_m2_src.py.  What the
Modula-2 and Pascal units have in common is in gen_algol_src.py."""

import os
import sys

from gen_words import CONTENT, SHORT, Names

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import words_header  # noqa: E402


def word_tokens(language, words, table=None):
    """The tokens of each of the words, as the language's word tables
    give them (lang/<language>/<language>_words.h): one token, or none
    for a word the scanner drops."""
    header = words_header.read(language)
    out = {}
    for word in words:
        t = header.word(word, table)
        out[word] = (t,) if t else ()
    return out


def named_token(language, name):
    """A token the language's words header names (its INDENT, its
    NOT_EQUAL)."""
    return words_header.read(language).constant(name)


def own_tokens(punctuation):
    """Punctuation that the scanner gives as its characters, a token each."""
    return {p: tuple(ord(c) for c in p) for p in punctuation}


class Ids:
    """Keys for the identifiers of one file: (tag, n), the tag unique to
    the file, so that units copied into another file keep names apart
    from the names of that file."""

    __slots__ = ("tag", "n")

    def __init__(self, tag):
        self.tag = tag
        self.n = 0

    def new(self):
        self.n += 1
        return (self.tag, self.n)


def K(word):
    return ("K", word)


def I(key):
    return ("I", key)


def L(name):
    return ("L", name)


def N():
    return ("N", None)


STRING_PIECE = ("S", None)
COMMENT_PIECE = ("C", None)


def keywords_as_given(rng, variant):
    """keyword_case() of a language whose keywords have one spelling."""
    return _as_given


def _as_given(word):
    return word


class State:
    """What every language's units of one file know: the draws, the keys
    of the file's names, and whether it is an untouched file."""

    def __init__(self, rng, tag, untouched):
        self.rng = rng
        self.ids = Ids(tag)
        self.untouched = untouched


def token_list(lang, unit):
    """The tokens of a unit, as the language's program gives them without
    options."""
    tokens = lang.TOKENS
    ident, string = lang.IDENT, lang.STRING
    out = []
    for _, pieces in unit:
        for kind, value in pieces:
            if kind == "K":
                out.extend(tokens[value])
            elif kind in "ILN":
                out.append(ident)
            elif kind == "S":
                out.append(string)
    return out


def make_units(lang, state, tokens, gap):
    """Units of about tokens tokens in all, from lang.unit(state, budget,
    first), state from lang.new_state(), their token counts, and the
    tokens after the last marker.

    In an untouched file (state.untouched) no stretch of more than gap
    tokens goes without a marker, and the first token is one, so that
    every window of gap + 1 tokens from the start of the body on holds a
    marker.  The stretches are counted with semicolons as tokens (-f
    makes them tokens in Modula-2 and Pascal).  A unit is drawn again
    until it keeps that, leaving at most gap // 2 tokens after its last
    marker so that the next one can follow."""
    rng = state.rng
    units, counts = [], []
    total = 0
    behind = gap  # a marker first
    while total < tokens:
        # Untouched units are longer: the boundaries between units are
        # where they look most alike.
        if state.untouched:
            size = min(120 + rng.below(280), max(40, tokens // 4))
        else:
            size = 40 + rng.below(110)
        budget = min(tokens - total, size)
        for _ in range(500):
            unit = lang.unit(state, budget, not units)
            if not state.untouched:
                break
            after = keeps_gap([unit], lang, behind, gap)
            if after is not None and after <= gap // 2:
                behind = after
                break
        else:
            raise RuntimeError("no untouched unit keeps markers %d tokens apart" % gap)
        n = len(token_list(lang, unit))
        units.append(unit)
        counts.append(n)
        total += n
    return units, counts, behind


def keeps_gap(units, lang, behind, gap):
    """The tokens after the last marker of units if, counting behind
    tokens before them, no stretch without a marker exceeds gap; else
    None."""
    markers = lang.MARKERS
    semicolon = lang.SEMICOLON
    run = behind
    for unit in units:
        for _, pieces in unit:
            for kind, value in pieces:
                if kind == "K":
                    tokens = lang.TOKENS[value]
                    if not tokens:
                        if value != semicolon:
                            continue
                        tokens = (0,)
                    for t in tokens:
                        if t in markers:
                            run = 0
                        elif run >= gap:
                            return None
                        else:
                            run += 1
                elif kind in "ILNS":
                    if run >= gap:
                        return None
                    run += 1
    return run


class Rendering:
    """The state of writing one file: names, draws for numbers, strings
    and comments, and the variant's layout (0 the original look, 1 a
    copy: other indentation, comments dropped and added)."""

    def __init__(self, lang, rng, variant):
        self.lang = lang
        self.rng = rng
        self.variant = variant
        style = lang.NAME_STYLE[variant % len(lang.NAME_STYLE)]
        self.names = Names(rng, style, lang.FORBIDDEN)
        self.indent = lang.INDENT[variant % len(lang.INDENT)]
        self.keyword = lang.keyword_case(rng, variant)

    def words(self, lo, hi):
        rng = self.rng
        n = rng.between(lo, hi)
        out = []
        for k in range(n):
            a, b, c, _ = rng.quarters(len(CONTENT))
            out.append(SHORT[b % len(SHORT)] if c & 1 else CONTENT[a])
        return " ".join(out)

    def piece(self, kind, value):
        if kind == "K":
            return self.keyword(value)
        if kind == "I" or kind == "Z":
            return self.names(value)
        if kind == "L" or kind == "H":
            return value
        if kind == "N":
            return self.lang.number(self.rng)
        if kind == "S":
            return self.lang.STRING_FORM % self.words(1, 4)
        comment = self.lang.COMMENT
        return comment[self.variant % len(comment)] % self.words(2, 7)   # C

    def line(self, level, pieces):
        lang = self.lang
        rng = self.rng
        glue_before, glue_after, callable_ = lang.GLUE_BEFORE, lang.GLUE_AFTER, lang.CALLABLE
        call_glue = lang.CALL_GLUE
        keyword = self.keyword
        given = self.names.given
        parts = [self.indent * level]
        previous_kind, previous = "", None
        for kind, value in pieces:
            # The common kinds inline: this is most of the generator's time.
            if kind == "K":
                text = keyword(value)
            elif kind == "I":
                text = given.get(value) or self.names(value)
            elif kind == "L":
                text = value
            elif kind == "C" and self.variant and rng.chance(30):
                continue
            else:
                text = self.piece(kind, value)
            if previous is not None:
                if kind == "K":
                    glued = (previous in glue_after or value in glue_before
                             or (value == "(" and call_glue
                                 and (previous_kind in "ILZ" or previous in callable_)))
                else:
                    glued = previous in glue_after or (kind == "H" and value in glue_before)
                if not glued:
                    parts.append(" ")
            parts.append(text)
            previous_kind, previous = kind, (value if kind == "K" else text)
        if self.variant and rng.chance(8):
            parts.append("  " + self.piece("C", None))
        return "".join(parts)


def render(lang, segments, rng, variant, name):
    """The text of a file made of segments of units, an empty line between
    units, and each segment's first and last line (1-based; (0, 0) when
    empty)."""
    r = Rendering(lang, rng, variant)
    lines = []
    spans = []
    for units in segments:
        first = len(lines) + 1 + (1 if lines and units else 0)
        for unit in units:
            if lines:
                lines.append("")
            for level, pieces in unit:
                lines.append(r.line(level, pieces))
        spans.append((first, len(lines)) if units else (0, 0))
    return "\n".join(lines) + "\n", spans
