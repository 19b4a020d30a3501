#!/usr/bin/env python3
"""A language's rows are checked when they are loaded (gen_rows.py): each
mistake below, made in a copy of Java's rows, is refused with a message
naming it, and the rows as they are load, with the tokens of the words
header.  The reader of the words headers (tests/words_header.py) reads
every row of every table: as many as the header's own assertion of its
size says.

Usage: check_rows.py
"""

import os
import re
import sys
import types

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

import gen_code  # noqa: E402
import gen_rows  # noqa: E402
import languages  # noqa: E402
import rows_java  # noqa: E402
import words_header  # noqa: E402

# mistake, the row changed and its new value, what the message says.
MISTAKES = [
    ("a word no table knows", "STATEMENTS", rows_java.STATEMENTS + [["unless ( <c> ) ;"]],
     "'unless' is no word of the language's tables"),
    ("a marker in an ordinary row", "STATEMENTS", rows_java.STATEMENTS + [["do { } ;"]],
     "a marker in an ordinary row"),
    ("a marker among an ordinary row's choices", "TERMS", rows_java.TERMS + ["$v|'a'"],
     "a marker in an ordinary row"),
    ("an untouched statement without a marker", "UNTOUCHED_STATEMENTS",
     rows_java.UNTOUCHED_STATEMENTS + [["$v = # ;"]], "an untouched statement without a marker"),
    ("an untouched first unit beginning with no marker", "UNTOUCHED_FIRST",
     rows_java.UNTOUCHED_FIRST + [["> int $new = # % # ;"]],
     "an untouched first unit begins with no marker"),
]

failures = []


def rows_with(name, value):
    copy = types.ModuleType("rows_java")
    copy.__dict__.update({k: v for k, v in vars(rows_java).items() if not k.startswith("__")})
    setattr(copy, name, value)
    return copy


def check_headers():
    for lang in languages.LANGUAGES:
        path = os.path.join(words_header.LANG_DIR, lang.name, "%s_words.h" % lang.name)
        if not os.path.exists(path):
            continue
        with open(path, encoding="utf-8") as f:
            sizes = dict(re.findall(r"static_assert\(std::size\((\w+)\) == (\d+)", f.read()))
        tables = words_header.read(lang.name).tables
        for table, size in sizes.items():
            if len(tables.get(table, ())) != int(size):
                failures.append("%s: %d rows read, the header says %s"
                                % (table, len(tables.get(table, ())), size))
        if not sizes:
            failures.append("%s_words.h asserts no table's size" % lang.name)


def main():
    check_headers()
    java = gen_rows.Language("java", rows_java)
    expected = gen_code.word_tokens("java", ["while", "long", "char"])
    for word, tokens in expected.items():
        if java.TOKENS[word] != tokens:
            failures.append("%s: %r, the header says %r" % (word, java.TOKENS[word], tokens))
    if java.TOKENS["'a'"] != (gen_code.named_token("java", "CHARACTER"),):
        failures.append("a character literal is not the header's CHARACTER")
    if java.TOKENS["<="] != (ord("<"), ord("=")) or java.TOKENS[";"] != ():
        failures.append("punctuation: %r %r" % (java.TOKENS["<="], java.TOKENS[";"]))
    for mistake, name, value, message in MISTAKES:
        try:
            gen_rows.Language("java", rows_with(name, value))
            failures.append("%s: loaded" % mistake)
        except ValueError as e:
            if message not in str(e):
                failures.append("%s: refused as %r" % (mistake, str(e)))
            else:
                print("refused: %s (%s)" % (mistake, e))
    for f in failures:
        print("FAIL " + f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
