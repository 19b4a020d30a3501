"""JavaScript and TypeScript for the property check: keywords, names,
#private names, numbers of several forms, strings, template literals
with code inside, regular expressions beside divisions, closed comments,
decorators, brackets and braces, calls, spread, type annotations, JSX
elements with text and an expression, and an import line first, so that
the random files share many stretches and every rule of the scanner gets
its turn.  No fragment opens a block comment, a template or an element
it does not close: one would swallow the rest of its file."""

VOCABULARY = ["x", "y1", "count", "$v", "#p", "12", "0x1F", "1.5e-3", "10n", "'a b'",
              '"q\\"q"', "`t ${x + `i ${y}`} u`", "/* c */", "// note", "/ab[/]c/g",
              "a / b", "@dec", "{", "}", "(", ")", "[", "]", ";", "=", "+", "=>", "...",
              "if", "else", "return", "const", "function", "foo(", "this", "?.", ".default",
              ": number", "<T>", "type", "<b>t {x}</b>", "'open", "i++ / 2"]
FIRST_LINE = "import { a, b } from './m';"
EXTENSION = "js"
# A carriage return alone ends a line, as a newline does.
LONE_CR_ENDS_LINES = True
