"""PHP for the property check: keywords in any letter case, names,
variables, numbers of several forms, single- and double-quoted strings
with {$...} parts, closed comments of the three kinds, attributes,
brackets and braces, calls, a closing and an opening tag with page text
between them, and an opening tag and a use line first, so that the
random files share many stretches and every rule of the scanner gets its
turn.  No fragment opens a comment, a string or a heredoc it does not
close: one would swallow the rest of its file."""

VOCABULARY = ["$x", "$y1", "$$v", "count", "App\\Item", "12", "0x1F", "1.5e-3", "'s t'",
              "'it\\'s'", '"q {$x->y} r"', '"a\\"b"', "/* c */", "/** d */", "// note",
              "# hash", "#[Attr(1)]", "{", "}", "(", ")", "[", "]", ";", "=", "+", "->",
              "=>", "::", "?->", ".", "if", "ELSE", "foreach", "as", "return", "function",
              "New", "Foo(", "$this", "fn", "echo", "null", "TRUE", "?>", "<p>page</p>",
              "<?php ", "<?= $z ?>"]
FIRST_LINE = "<?php use App\\Models\\Item;"
EXTENSION = "php"
LONE_CR_ENDS_LINES = True
