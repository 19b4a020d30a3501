"""The token values of a front end, read from its words header
(lang/<name>/<name>_words.h) as the compiler reads them: the named
tokens (`constexpr Token DEFUN = 'u';`) and the rows of its word tables
(`{"defun", DEFUN}`, alias rows too), so that the tests' generators take
each word's token from the C++ tables and never write one down again.

    header = words_header.read("lisp")
    header.constant("DEFUN")   -> 117
    header.word("defun")       -> 117 (0: a word the scanner drops)

A value is a character literal, a number, a named token, or a sum or
difference of them (`128 + 'd'`), which is all the headers write.
"""

import functools
import os
import re

LANG_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lang")

_ESCAPES = {"n": 10, "t": 9, "r": 13, "0": 0, "\\": 92, "'": 39, '"': 34, "a": 7,
            "b": 8, "f": 12, "v": 11}
_TERM = re.compile(r"\s*(?:'((?:\\(?:x[0-9a-fA-F]+|.)|[^'\\]))'|(0x[0-9a-fA-F]+|\d+)|([A-Za-z_]\w*))\s*")
_CONSTANT = re.compile(r"constexpr\s+Token\s+(\w+)\s*=\s*((?:'(?:\\.|[^'\\])'|[^;'])+);")
_TABLE = re.compile(r"constexpr\s+KeywordRow\s+(\w+)\[\]\s*=\s*\{(.*?)\};", re.S)
_ROW = re.compile(r'\{\s*"((?:[^"\\]|\\.)*)"\s*,\s*((?:\'(?:\\.|[^\'\\])\'|[^,}\'])+?)\s*'
                  r'(?:,\s*"(?:[^"\\]|\\.)*"\s*)?\}')


def _char_value(text):
    if not text.startswith("\\"):
        return ord(text)
    if text[1] == "x":
        return int(text[2:], 16)
    return _ESCAPES[text[1]]


class Header:
    """What one words header names: its constants and its tables' rows."""

    def __init__(self, name, text):
        self.name = name
        text = re.sub(r"//[^\n]*", "", text)
        self.constants = {}
        for constant, value in _CONSTANT.findall(text):
            self.constants[constant] = self.value(value)
        self.tables = {}
        for table, body in _TABLE.findall(text):
            self.tables[table] = {word: self.value(value) for word, value in _ROW.findall(body)}
        if not self.tables:
            raise ValueError("%s_words.h: no word table read" % name)

    def value(self, expression):
        """The value of a token expression of the header."""
        total, at = self._sum(expression, 0)
        if expression[at:].strip():
            raise ValueError("%s_words.h: cannot read %r" % (self.name, expression))
        return total

    def _sum(self, text, at):
        total, at = self._term(text, at)
        while True:
            rest = text[at:].lstrip()
            if not rest or rest[0] not in "+-":
                return total, at
            sign = 1 if rest[0] == "+" else -1
            term, at = self._term(text, len(text) - len(rest) + 1)
            total += sign * term

    def _term(self, text, at):
        rest = text[at:].lstrip()
        at = len(text) - len(rest)
        if rest.startswith("("):
            total, at = self._sum(text, at + 1)
            rest = text[at:].lstrip()
            if not rest.startswith(")"):
                raise ValueError("%s_words.h: cannot read %r" % (self.name, text))
            return total, len(text) - len(rest) + 1
        m = _TERM.match(text, at)
        if m is None:
            raise ValueError("%s_words.h: cannot read %r" % (self.name, text))
        char, number, name = m.groups()
        if char is not None:
            return _char_value(char), m.end()
        if number is not None:
            return int(number, 0), m.end()
        if name not in self.constants:
            raise ValueError("%s_words.h: %s is not named before %r" % (self.name, name, text))
        return self.constants[name], m.end()

    def constant(self, name):
        return self.constants[name]

    def word(self, word, table=None):
        """The token of a word: of the named table, or of the first table
        that holds it."""
        if table is not None:
            return self.tables[table][word]
        for rows in self.tables.values():
            if word in rows:
                return rows[word]
        raise KeyError("%s_words.h: no table holds %r" % (self.name, word))


@functools.lru_cache(maxsize=None)
def read(name):
    path = os.path.join(LANG_DIR, name, "%s_words.h" % name)
    with open(path, encoding="utf-8") as f:
        return Header(name, f.read())
