"""The token display of option "--" in tokalike-go: what each rule of the
Go scanner makes of a few bytes.

Each case gives the source and, per source line, the tokens the display
prints for it, two characters each (" @" for "@", "#f" for 128 + "f").
The helper adds the headers: line number, tokens before the line and the
byte offset of the line, counted from the source itself, where LF, CR LF
and a lone CR each end a line; a source without a final line end ends on
its last line's tokens.
"""

import display_table
from display_table import TWO_CHAR, hashed

PROGRAMS = ["tokalike-go"]

# A lone carriage return, CR LF and LF each end a line.
show = display_table.table("f.go", TWO_CHAR, lone_cr=True)


# Every keyword and word constant once, with the token it gives.
KEYWORDS = [
    ("break", " B"), ("case", " c"), ("chan", " C"), ("const", " K"),
    ("continue", " N"), ("default", " d"), ("defer", " D"), ("else", " e"),
    ("fallthrough", "#f"), ("for", " f"), ("func", " F"), ("go", " g"),
    ("goto", "#g"), ("if", " i"), ("interface", " j"), ("map", " m"),
    ("range", " R"), ("return", " r"), ("select", " s"), ("struct", " S"),
    ("switch", " w"), ("type", " t"), ("var", " v"), ("true", " 1"),
    ("false", " 0"), ("nil", " o"),
]

FUNCTION = ("func sum(values []int) int {\n"
            "\ttotal := 0 // running\n"
            "\tfor i := 0; i < len(values); i++ {\n"
            "\t\ttotal += values[i]\n"
            "\t}\n"
            "\treturn total\n"
            "}\n")

CASES = [
    # A function: the semicolons Go inserts give nothing, the comment too.
    show("a function", FUNCTION,
         [" F @ ( @ [ ] n ) n {", " @ : = @", " f @ : = @ @ < L ( @ ) @ + + {",
          " @ + = @ [ @ ]", " }", " r @", " }"]),
    show("a function with -f: written semicolons are tokens, inserted ones not",
         FUNCTION,
         [" F @ ( @ [ ] n ) n {", " @ : = @", " f @ : = @ ; @ < L ( @ ) ; @ + + {",
          " @ + = @ [ @ ]", " }", " r @", " }"], args=["-f"]),
    show("a function with -F: the names before their parenthesis are hashed",
         FUNCTION,
         [" F" + hashed("sum") + " ( @ [ ] n ) n {", " @ : = @",
          " f @ : = @ @ < L ( @ ) @ + + {",
          " @ + = @ [ @ ]", " }", " r @", " }"], args=["-F"]),

    # Words.
    show("every keyword and word constant",
         " ".join(word for word, _ in KEYWORDS) + "\n",
         ["".join(shown for _, shown in KEYWORDS)]),
    show("keywords need their exact case", "If FUNC Nil True\n", [" @ @ @ @"]),
    show("predeclared types, functions and iota keep a token each",
         "bool byte complex64 complex128 error float32 float64 int int8 int16 int32 int64 "
         "rune string uint uint8 uint16 uint32 uint64 uintptr any comparable\n"
         "append cap clear close complex copy delete imag len make max min new panic "
         "print println real recover iota\n",
         [" b#b#y#z E y z n#1#2#3#4 a q u#5#6#7#8#9 A#Q",
          " P#L#e#C#c#P#d#i L k#M#m W X#t#T#j#R#o"]),
    show("-F: a predeclared function before its parenthesis keeps its token",
         "len(x) append(y, 1) myLen(z)\n",
         [" L ( @ ) P ( @ , @ )" + hashed("myLen") + " ( @ )"], args=["-F"]),
    show("names take letters, digits and _", "a1 _x x_2 __ _\n",
         [" @ @ @ @ @"]),
    show("a word that begins like a keyword is a name",
         "iff funcs gopher mapping nils\n", [" @ @ @ @ @"]),

    # Numbers.
    show("integers with separators and bases",
         "0 42 1_000_000 0x1F_FF 0XffA 0b1010 0B1_1 0o17 0O7 017\n",
         [" @ @ @ @ @ @ @ @ @ @"]),
    show("floating numbers", "1.5 1. .5 1.5e10 6.02E23 1_0.2_5\n",
         [" @ @ @ @ @ @"]),
    show("signed exponents stay in their number",
         "1e-5 1.5E+3 .5e-2 1_0e-1_0\n", [" @ @ @ @"]),
    show("hexadecimal floating numbers", "0x1.8p3 0x1p-3 0X.8P+1 0x_1p-2\n",
         [" @ @ @ @"]),
    show("imaginary numbers", "2i 1.5i 1e-3i 0x1p-2i .5i 0b1i\n",
         [" @ @ @ @ @ @"]),
    show("a sign after a number without an exponent is an operator",
         "1-2 0x1e+1 a.b-1\n", [" @ - @ @ + @ @ . @ - @"]),

    # Strings and runes.
    show("interpreted strings of any content give one token",
         '"" "abc" "a \\"q\\" \\\\" "// not /* a comment" "\\u00e9\\x41"\n',
         [' " " " " "']),
    show("a string left open takes the rest of its line",
         '"abc def; x\nnext\n', [' "', " @"]),
    show("a string left open at the end of the input", 'x = "abc',
         [' @ = "']),
    show("a raw string is one string over its lines",
         's := `one\n"two" \\n // three\n  four` + x\ny\n',
         [' @ : = "', "", " + @", " @"]),
    show("a raw string holds no escapes: a backslash before its quote ends it",
         'a := `x\\` + b\n', [' @ : = " + @']),
    show("a raw string left open at the end of the input",
         'x = `abc\ndef', [' @ = "', ""]),
    show("runes", "'a' '\\n' '\\'' '\"' '\\u00e9' '\\x41' '\\\\' '\\000'\n",
         [" ' ' ' ' ' ' ' '"]),
    show("a quote left open is the quote token", "c = 'ab\n'\n",
         [" @ = ' @", " '"]),

    # Comments.
    show("a line comment takes the rest of its line",
         "a // b /* c\nd\n", [" @", " @"]),
    show("a block comment keeps its line ends",
         "a /* one\ntwo */ b /* doc\n */ c\n", [" @", " @", " @"]),
    show("block comments do not nest", "/* a /* b */ c */\n",
         [" @ * /"]),
    show("a comment opener inside a string is string",
         '"/*" x `//` y\n', [' " @ " @']),
    show("a block comment left open at the end of the input",
         "a /* b\nc", [" @", ""]),
    show("a comment between a name and its parenthesis with -F",
         "f/**/(x) g (y)\n", [" @ ( @ ) @ ( @ )"], args=["-F"]),

    # The package clause and imports.
    show("the package clause and imports give nothing",
         'package main\nimport "fmt"\nimport str "strings"\nimport . "math"\n'
         'import _ `embed`\nfunc f() {}\n',
         ["", "", "", "", "", " F @ ( ) { }"]),
    show("an import block gives nothing, over its lines",
         'import (\n\t"fmt"\n\tstr "strings" // a ) in a comment\n\t"a)b"\n'
         '\t/* ) */ _ "os"\n)\nvar x = 1\n',
         ["", "", "", "", "", "", " v @ = @"]),
    show("code after an import on its line is code",
         'import "fmt"; var x int\nimport ("os"); var y\n',
         [" v @ n", " v @"]),
    show("an import written over its lines is code",
         'import\n"fmt"\n', [" I", ' "']),
    show("a name that begins with import or package is a name",
         "imports := packages\n", [" @ : = @"]),

    # Operators and Go's forms.
    show(":= is a colon and an equals sign", "a, b := 1, 2\n",
         [" @ , @ : = @ , @"]),
    show("every operator character is a token",
         "a &^= b; c <<= d; e != f && g || !h; <-ch; x...; k ^ ~l % m | n\n",
         [" @ & ^ = @ @ < < = @ @ ! = @ & & @ | | ! @ < - @ @ . . . @ ^ ~ @ % @ | @"]),
    show("channels, maps, struct and interface types",
         "var c chan<- map[string]struct{}\ntype I interface{ M() }\n",
         [" v @ C < - m [ q ] S { }", " t @ j { @ ( ) }"]),
    show("a method with its receiver, a type parameter",
         "func (r *Ring[T]) Push(v T) {}\n",
         [" F ( @ * @ [ @ ] ) @ ( @ @ ) { }"]),
    show("-F: keywords before a parenthesis keep their tokens",
         "if(a) for(b) switch(c) func(d) return(e) go(f) defer(g) interface(h)\n",
         [" i ( @ ) f ( @ ) w ( @ ) F ( @ ) r ( @ ) g ( @ ) D ( @ ) j ( @ )"],
         args=["-F"]),
    show("-F: names before a parenthesis are hashed as written",
         "foo(x) Foo(y) foo (z) fmt.Println(1)\n",
         [hashed("foo") + " ( @ )" + hashed("Foo") + " ( @ ) @ ( @ ) @ ."
          + hashed("Println") + " ( @ )"], args=["-F"]),
    show("characters Go has no use for are tokens", "# ? \\ $ @\n",
         [" # ? \\ $ @"]),

    # Bytes 128 to 255: name bytes outside strings.
    show("bytes 128 to 255 are name bytes", "café := π * 2\n",
         [" @ : = @ * @"]),
    show("bytes 128 to 255 belong to strings, runes and comments",
         "\"é\" 'ü' `ß` /* ß */ x // ö\n", [' " \' " @']),

    # Blanks, line ends, the end of the input.
    show("blanks, tabs and form feeds vanish", b"\t a \x0c b \x0b c \n",
         [" @ @ @"]),
    show("CR LF is a line end", b"a\r\n// c\r\nb /* x\r\ny */\r\n",
         [" @", "", " @", ""]),
    show("a lone carriage return is a line end", b"a\rb \rc\r\n\rd",
         [" @", " @", " @", "", " @"]),
    show("a lone CR ends a line comment and a string left open",
         b"a // c\rb \"open\rc\n", [" @", ' @ "', " @"]),
    show("a lone CR inside a block comment and a raw string is a line end",
         b"/* a\rb */ x `r\rs` y\n", ["", ' @ "', " @"]),
    show("CR CR LF: two line ends", b"a\r\r\nb\n", [" @", "", " @"]),
    show("control characters are tokens", b"a\x01b\x7f\n", [" @^A @^?"]),
    show("a last line without a line end", "a\nb c", [" @", " @ @"]),
    show("empty lines", "\n\nx\n\n", ["", "", " @", ""]),
    show("a NUL byte ends the input", b"a b\x00 c\nd\n", [" @ @"]),
]
