"""Python for the property check: names, keywords, numbers of every form,
strings with prefixes, f-strings with fields, brackets that open and close
on one line, decorators, ";" and comments; check_properties.py indents
each line at random, so blocks open and close all the time.  No fragment
opens a string it does not close: a triple quote would swallow the rest
of its file."""

VOCABULARY = [
    "def", "x", "y", "Count", "3", "=", ":", "(", ")", "(a, b)", "[i]", "{k: v}",
    "if", "else", "return", "'s'", "b\"\\x00\"", "Rb'\\d'", "f\"{x!r:>{w}}\"",
    "f'{d[\"k\"]}'", "'''one line'''", "# note", "1e-3j", "0x_ff", "1_000",
    ".5", "@deco", "a @ b", ";", "lambda", "class", "None", "\\", "\f",
]
FIRST_LINE = ""
EXTENSION = "py"
# A carriage return alone ends a line, as a newline does.
LONE_CR_ENDS_LINES = True
