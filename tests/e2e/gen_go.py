"""Go for the property check: keywords, names, numbers of several forms,
interpreted and raw strings, runes, closed comments, brackets and
braces, calls, ":=" and a package clause first, so that the random
files share many stretches and every rule of the scanner gets its turn.
No fragment opens a block comment, a raw string or an import block it
does not close: one would swallow the rest of its file."""

VOCABULARY = ["x", "y1", "count", "_", "12", "0x1F", "1.5e-3i", "0b1_01", "'a'", "'\\n'",
              '"s t"', '"q\\"q"', "`raw`", "/* c */", "// note", "{", "}", "(", ")",
              "[", "]", ";", ":=", "=", "+", "<-", "...", "&^", "if", "else", "for",
              "range", "return", "func", "go", "defer", "chan", "map", "Foo(", "nil",
              '"open', "struct", "chan", "var"]
FIRST_LINE = "package main"
EXTENSION = "go"
# A lone CR ends a line as LF and CR LF do: the property check compares
# the report with lone CR line ends too.
LONE_CR_ENDS_LINES = True
