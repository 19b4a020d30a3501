"""Java for the property check: keywords, names, numbers of several
forms, strings, character literals, closed comments, annotations,
brackets and braces, calls, the contextual words and an import line
first, so that the random files share many stretches and every rule of
the scanner gets its turn.  No fragment opens a block comment or a text
block it does not close: one would swallow the rest of its file."""

VOCABULARY = ["x", "y1", "count", "$v", "12", "0x1F", "1.5e-3f", "'a'", "'\\n'",
              '"s t"', '"q\\"q"', "/* c */", "/** d */", "// note", "@Override",
              "@Test(x)", "{", "}", "(", ")", "[", "]", ";", "=", "+", "->", "::",
              ">>", "if", "else", "while", "return", "int", "new", "Foo(", "this",
              "record P(", "yield", "var", '"open', "null"]
FIRST_LINE = "import java.util.List;"
EXTENSION = "java"
# A carriage return alone ends a line, as a newline does.
LONE_CR_ENDS_LINES = True
