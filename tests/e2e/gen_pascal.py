"""Pascal for the property check: keywords in either case, names,
numbers, strings, operators, short comments, a stray closer and "#"
lines, so that the random files share many stretches.  No fragment
opens a comment it does not close: one would swallow the rest of its
file."""

VOCABULARY = [
    "begin", "END", "x", "y", "Count", "3", ":=", ";", "(", ")", "[i]",
    "If", "then", "else", "Write(", "'s'", "'it''s'", "{ note }",
    "(* aside *)", "*)", "#define", "#Define", "#include x",
    "$ff", "3.14", "and", "\"", "var", "procedure",
]
FIRST_LINE = ""
EXTENSION = "pas"
