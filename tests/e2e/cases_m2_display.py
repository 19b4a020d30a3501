"""The token display of tokalike-m2 ("--"), byte for byte: which rule
takes which text, the tokens of both word tables, -F and -f, comments,
strings, numbers, END and the name after it, the module heading before
the first keyword, control characters, bytes from 128 up, CR and NUL.

Expected tokens are written as the display shows them: a blank and the
character for a printable token below 128 ("{" for BEGIN, "@" for every
number and ordinary identifier, '"' for every string), "#" and the
character for 128 + a printable value, "^" and the character + 64 for a
control value.  display() adds the header of every line from the
source's line lengths and the number of tokens of each line.
"""

import display_table
from display_table import TWO_CHAR
from tokalike_case import Case

PROGRAMS = ["tokalike-m2"]

show = display_table.table("m.mod", TWO_CHAR)


# The two word tables, word and token as the display shows it.
RESERVED_WORDS = [
    ("AND", " &"), ("ARRAY", " A"), ("BEGIN", " {"), ("BY", " B"), ("CASE", " c"),
    ("CONST", " C"), ("DEFINITION", ""), ("DIV", " /"), ("DO", " D"), ("ELSE", " e"),
    ("ELSIF", " e"), ("END", " }"), ("EXIT", " E"), ("EXPORT", "^E"), ("FOR", " F"),
    ("FROM", ""), ("IF", " i"), ("IMPLEMENTATION", ""), ("IMPORT", ""), ("IN", " I"),
    ("LOOP", " l"), ("MOD", " %"), ("MODULE", ""), ("NOT", " ~"), ("OF", ""),
    ("OR", " O"), ("POINTER", " p"), ("PROCEDURE", " P"), ("QUALIFIED", " q"),
    ("RECORD", " r"), ("REPEAT", " R"), ("RETURN", "^R"), ("SET", " s"), ("THEN", ""),
    ("TO", " t"), ("TYPE", " T"), ("UNTIL", " u"), ("VAR", " v"), ("WHILE", " w"),
    ("WITH", " W"),
]
STANDARD_IDENTIFIERS = [
    ("ABS", "#a"), ("ADDRESS", "#A"), ("ALLOCATE", "$A"), ("BITSET", "#b"),
    ("BOOLEAN", "#B"), ("CAP", "#c"), ("CARDINAL", "#C"), ("CHAR", "$C"), ("CHR", "#x"),
    ("DEALLOCATE", "#d"), ("DEC", "#D"), ("EXCL", "#e"), ("FALSE", "#f"), ("FLOAT", "#F"),
    ("HALT", "#h"), ("HIGH", "#H"), ("INC", "#i"), ("INCL", "#I"), ("INTEGER", "$I"),
    ("LONGCARD", "#L"), ("LONGINT", "#L"), ("LONGREAL", "#L"), ("MAX", "#m"),
    ("MIN", "#M"), ("NEWPROCESS", "#n"), ("NIL", "#N"), ("ODD", "#o"), ("ORD", "#O"),
    ("PROC", "#p"), ("REAL", "#r"), ("SIZE", "#s"), ("SYSTEM", "#S"), ("TRANSFER", "#t"),
    ("TRUE", "#T"), ("TRUNC", "$T"), ("VAL", "#v"), ("WORD", "#w"),
]
assert len(RESERVED_WORDS) == 40 and len(STANDARD_IDENTIFIERS) == 37

# Every word on a line of its own after VAR, followed by "(": DEC alone
# would be a number.
WORDS_TEXT = "VAR\n" + "".join(w + "(\n" for w, _ in RESERVED_WORDS + STANDARD_IDENTIFIERS)
WORDS_LINES = [" v"] + [t + " (" for _, t in RESERVED_WORDS + STANDARD_IDENTIFIERS]

DEMO = "MODULE Demo;\nVAR i: INTEGER;\nBEGIN\n  i := 0FFH\nEND Demo.\n"

CASES = [
    # The five-line module, spelt out.
    Case("a small module", args=["--", "demo.mod"], files={"demo.mod": DEMO},
         stdout="File demo.mod:nl_cnt, tk_cnt, fs_pos: tokens\n"
                "1,0,0:\n2,0,13: v @ :$I\n3,4,29: {\n4,5,35: @ : = @\n5,9,47: } .\n"
                "6,11,57:\n"),
    Case("an empty file", args=["--", "m.mod"], files={"m.mod": ""},
         stdout="File m.mod:nl_cnt, tk_cnt, fs_pos: tokens\n1,0,0:\n"),

    # The word tables: every row, the rows at both ends, words beside them.
    show("every reserved word and standard identifier", WORDS_TEXT, WORDS_LINES),
    show("words before, between and after the rows",
         "VAR AAZ ZZZ AN ANDS WITHOUT AL WORDS EN INTEGERS\n", [" v" + " @" * 9]),
    show("case matters", "BEGIN begin Begin integer End\n", [" {" + " @" * 4]),
    show("& and ~ are AND and NOT, # and <> are one token",
         "BEGIN a & b AND c ~ d NOT e # f <> g\n",
         [" { @ & @ & @ ~ @ ~ @ # @ # @"]),

    # Numbers: hexadecimal digits with an optional H; words of such
    # letters are numbers.
    show("numbers and words of hexadecimal letters",
         "BEGIN 0 42 0FFH cafeH face Bad a1 DEC faces face_1 DECs\n",
         [" {" + " @" * 11]),
    show("numbers in other notations break up", "BEGIN 12.5 1.0E3 1h 7FFh 2H3\n",
         [" { @ . @ @ . @ @ @ @ @ @ @"]),
    show("before the first keyword numbers count, identifiers do not",
         "MODULE M; face faces 0FFH 1h Bad a1 face_1 END1 x2\n",
         [" @ @ @ @ @"]),

    # END and the name after it.
    show("END and its name are one token",
         "BEGIN END Foo; END\tBar; END   Baz.\n", [" { } } } ."]),
    show("a word that begins with END and goes on with a letter",
         "BEGIN ENDLESS ENDx END1 END_X\n", [" { } } @ @"]),
    show("END before a line end, a digit, a parenthesis",
         "BEGIN END\nFoo END(x) ENDLESS(y) END;\n",
         [" { }", " @ } ( @ ) @ ( @ ) }"]),
    show("END and its name before the first keyword leave the heading on",
         "MODULE M;\nEND M.\nEND.\n", ["", " }", " } ."]),

    # Identifiers before "(" and option -F.
    show("an identifier before ( without -F", "BEGIN WriteString(s); ab(x)\n",
         [" { @ ( @ ) @ ( @ )"]),
    show("-F hashes an identifier directly before (",
         "BEGIN WriteString(s); WriteString s; ab(x) Ab(x) ab (x)\n",
         [" {#/ ( @ ) @ @ ( ( @ )#e ( @ ) @ ( @ )"], args=["-F"]),
    show("-F leaves keywords, standard names and numbers alone",
         "BEGIN DEC(x) DEC INC IF(a) 12(c)\n",
         [" {#D ( @ ) @#i i ( @ ) @ ( @ )"], args=["-F"]),
    show("-F hashes a word of hexadecimal letters before (", "BEGIN face(x) face\n",
         [" {#o ( @ ) @"], args=["-F"]),
    show("DEC( gives DEC without -F too", "BEGIN DEC(x)\n", [" {#D ( @ )"]),

    # Option -f: semicolons are tokens, also before the first keyword.
    show("semicolons only with -f", "MODULE M;\nVAR x;\n", ["", " v @"]),
    show("-f makes semicolons tokens", "MODULE M;\nVAR x;\n", [" ;", " v @ ;"],
         args=["-f"]),

    # The module heading: nothing but strings, numbers, END forms, <> and
    # (with -f) semicolons until the first reserved word with a token.
    show("a heading with imports gives nothing",
         "(* A library module *)\nIMPLEMENTATION MODULE Lists;\n"
         "FROM InOut IMPORT WriteString, WriteLn;\nFROM Storage IMPORT ALLOCATE;\n"
         "CONST n = 10;\n",
         ["", "", "", "", " C @ = @"]),
    show("what a heading does give",
         "MODULE M; 'x' \"y\" 12 <> # ( ) INTEGER TRUE 'z\n",
         [' " " @ #']),
    show("the heading with -f", "DEFINITION MODULE M; FROM X IMPORT y, z;\nTYPE t;\n",
         [" ; ;", " T @ ;"], args=["-f"]),
    show("the words of token 0 do not end the heading",
         "MODULE M; FROM OF THEN x ( IMPORT DEFINITION\nPROCEDURE p;\n",
         ["", " P @"]),

    # Comments nest and vanish; their line ends stay.
    show("a nested comment ends at its last closer",
         "BEGIN (* a (* b *) c *) x\n", [" { @"]),
    show("a quote inside a comment is skipped",
         'BEGIN (* " *) " *)\n', [' { " * )']),
    show("a closer outside a comment is two tokens", "BEGIN *) (*)\n", [" { * )"]),
    show("a comment over lines keeps its line ends",
         "BEGIN (* one\n  two (* three\n*) four *) x\n", [" {", "", " @"]),
    show("an unclosed comment takes the rest of the file",
         "BEGIN (* open\nx := 1\n", [" {", ""]),
    show("a comment may hold any byte",
         b"BEGIN (* \xc3\xa9 \x01 \" ' *) x\n", [" { @"]),

    # Strings: one token each, with backslash escapes; unterminated ones
    # fall apart into their quote and what follows.
    show("strings of both quotes", "BEGIN \"a\" 'b' \"\" '' \"x'y\" 'x\"y'\n",
         [' {' + ' "' * 6]),
    show("escapes in strings", "BEGIN \"a\\\"b\" 'c\\'d' \"e\\\\\" \"\\n\"\n",
         [' {' + ' "' * 4]),
    show("an unterminated double-quoted string", "BEGIN \"abc\nx\n", [' { " @', " @"]),
    show("an unterminated single-quoted string", "BEGIN 'abc def\n", [" { ' @ @"]),
    show("a string cut by its escaped line end", "BEGIN \"ab\\\"\n", [' { " @ \\ "']),
    show("an unterminated string before the first keyword",
         "MODULE M; 'x\nVAR\n", ["", " v"]),
    show("a string holds bytes from 128 up", b"BEGIN \"caf\xc3\xa9\" '\xff'\n",
         [' { " "']),

    # Blanks and tabs separate; other control characters are tokens.
    show("blanks and tabs give nothing", "\t BEGIN\t \tx  \t\n", [" { @"]),
    show("control characters are tokens", b"BEGIN a\x0cb\x01c\x1b\x7f\n",
         [" { @^L @^A @^[^?"]),
    show("a lone carriage return is a token", b"BEGIN a\rb \r\n\r", [" { @^M @", "^M"]),
    show("CR LF ends a line like LF", b"BEGIN a\r\nb;\r\n", [" { @", " @"]),
    show("bytes from 128 up end a word and vanish",
         b"BEGIN na\xc3\xafve 12\xb05 \xff\n", [" { @ @ @ @"]),
    show("control characters before the first keyword give nothing",
         b"MODULE M;\x0c\x01 \xe9\n", [""]),

    # Long matches: a line is held whole, and so is any match on it.
    show("a name of a megabyte", "BEGIN " + "x" * (1 << 20) + "\n", [" { @"]),
    show("a string of a megabyte", "BEGIN '" + "s" * (1 << 20) + "' x\n", [' { " @']),
    show("a comment of a thousand long lines",
         "BEGIN (*" + "\n".join(["c" * 1000] * 1000) + " *) x\n",
         [" {"] + [""] * 998 + [" @"]),
    show("comments nested thirty thousand deep",
         "BEGIN " + "(*" * 30000 + "*)" * 30000 + " x\n", [" { @"]),

    # The end of the input.
    show("a NUL byte ends the input", b"BEGIN x\x00 y\nz\n", [" { @"]),
    show("a last line without newline", "BEGIN\nx", [" {", " @"]),
]
