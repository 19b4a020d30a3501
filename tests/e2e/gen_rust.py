"""Rust for the property check: keywords, names, numbers with suffixes,
strings of every form, characters, lifetimes, closed comments (nested
ones among them), attributes, macro calls, brackets and braces, calls
and an inner attribute first, so that the random files share many
stretches and every rule of the scanner gets its turn.  No fragment
opens a block comment, a string or an attribute it does not close: one
would swallow the rest of its file."""

VOCABULARY = ["x", "y1", "count", "_", "12", "0xFF_u8", "2.0f64", "1e-3", "'a'", "'\\n'",
              "b'x'", "'a", "'static", '"s t"', '"q\\"q"', 'r#"r"#', 'b"b"', "/* c */",
              "/* a /* b */ c */", "// note", "#[inline]", "{", "}", "(", ")", "[", "]",
              ";", "::", "=", "+", "->", "=>", "..", "&", "if", "else", "for", "in",
              "match", "let", "mut", "fn", "impl", "Self", "self", "println!", "Foo(",
              "r#type", "&'a"]
FIRST_LINE = "#![allow(unused)]"
EXTENSION = "rs"
# A lone CR ends a line as LF and CR LF do: the property check compares
# the report with lone CR line ends too.
LONE_CR_ENDS_LINES = True
