"""Modula-2 for the property check: keywords, names, numbers, strings,
comments (nested too), brackets, END with and without its name, calls,
and a module heading on the first line, so that the random files share
many stretches and every rule of the scanner gets its turn."""

VOCABULARY = ["x", "y1", "Count", "face", "0FFH", "12", "'a'", '"s t"', "(* c *)",
              "(* a (* b *) c *)", "BEGIN", "END", "END Foo", "ENDLESS", "IF", "THEN",
              "ELSE", "WHILE", "DO", ":=", "+", "(", ")", "[", "]", ";", "<>", "#",
              "INC(x)", "Write(", "INTEGER", "VAR", "RETURN", "'open"]
FIRST_LINE = "MODULE Gen; FROM Lib IMPORT Write, x;"
EXTENSION = "mod"
