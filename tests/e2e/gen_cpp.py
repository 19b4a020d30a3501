"""C and C++ for the property check: braces, brackets, names, keywords
and alternative spellings, numbers of several forms, string, character
and raw string literals, both kinds of comment, directives, include
lines and a stray closer, so that the random files share many stretches
and the run ends are trimmed now and then.  A few fragments span two
lines (a raw string, a block comment, a string and a line comment joined
by a backslash), so that the line ends inside them count in every pass.
No fragment opens a block comment or a raw string it does not close: one
would swallow the rest of its file."""

VOCABULARY = [
    "{", "}", "(", ")", "[i]", "x", "y", "Count", "3", "0x1p-3", "1'000",
    "=", "==", ";", "if", "else", "while", "return", "and", "not_eq",
    "printf(", '"s t"', 'u8"a"', "'c'", "'\\n'", 'R"(r)"', 'R"d()")d"',
    "/* note */", "// rest", "*/", "#define", "#include <a.h>", "#if",
    "->", "::", "x\\", "don't",
    'R"q(a\nb)q"', "/* two\nlines */", '"ab\\\ncd"', "// c \\\nd",
]
FIRST_LINE = ""
EXTENSION = "cpp"
# A carriage return alone ends a line, as a newline does.
LONE_CR_ENDS_LINES = True
