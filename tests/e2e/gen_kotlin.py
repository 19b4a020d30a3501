"""Kotlin for the property check: keywords, modifiers before declarations
and as names, names in backquotes, numbers of several forms, strings with
templates, raw strings, character literals, closed and nested comments,
annotations, brackets and braces, calls and an import line first, so
that the random files share many stretches and every rule of the scanner
gets its turn.  No fragment opens a block comment or a raw string it does
not close: one would swallow the rest of its file."""

VOCABULARY = ["x", "y1", "count", "`odd name`", "12", "0x1F", "1.5e-3f", "7uL", "'a'", "'\\n'",
              '"s t"', '"q\\"q"', '"$x and ${f(y)}"', '"""raw $z"""', "/* c /* d */ */",
              "/** e */", "// note", "@Test", "@file:JvmName(x)", "{", "}", "(", ")",
              "[", "]", ";", "=", "+", "->", "?:", "!!", "::", "if", "else", "when",
              "return", "fun", "val", "var", "data class", "override fun", "private val",
              "open", "data", "Foo(", "this", "catch (", "finally {", "by", '"open', "null"]
FIRST_LINE = "import kotlin.math.max"
EXTENSION = "kt"
LONE_CR_ENDS_LINES = True
