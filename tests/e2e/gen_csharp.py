"""C# for the property check: keywords, names, @names, numbers of several
forms, regular, verbatim, raw and interpolated strings with holes,
character literals, closed comments, attributes, brackets and braces,
calls, yield, a directive and a using directive first, so that the random
files share many stretches and every rule of the scanner gets its turn.
No fragment opens a block comment or a string over several lines that it
does not close: one would swallow the rest of its file."""

VOCABULARY = ["x", "y1", "Count", "@class", "12", "0x1F", "1.5e-3f", "2m", "'a'", "'\\n'",
              '"s t"', '"q\\"q"', '@"v ""w"""', '$"a {x} b"', '$"{f(y):D2}"', '$@"{z}"',
              '"""raw"""', '$$"""{{x}} {y}"""', "/* c */", "/// d", "// note", "[Obsolete]",
              "{", "}", "(", ")", "[", "]", ";", "=", "+", "=>", "?.", "??", "::",
              "if", "else", "foreach", "return", "int", "new", "Foo(", "this", "var",
              "yield return", "using (", '"open', "null", "#if DEBUG"]
FIRST_LINE = "using System.Text;"
EXTENSION = "cs"
LONE_CR_ENDS_LINES = True
