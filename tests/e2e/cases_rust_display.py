"""The token display of option "--" in tokalike-rust: what each rule of
the Rust scanner makes of a few bytes.

Each case gives the source and, per source line, the tokens the display
prints for it, two characters each (" @" for "@", "#a" for 128 + "a").
The helper adds the headers: line number, tokens before the line and the
byte offset of the line, counted from the source itself, where LF, CR LF
and a lone CR each end a line; a source without a final line end ends on
its last line's tokens.
"""

import display_table
from display_table import TWO_CHAR, hashed

PROGRAMS = ["tokalike-rust"]

# A lone carriage return, CR LF and LF each end a line.
show = display_table.table("f.rs", TWO_CHAR, lone_cr=True)


# Every keyword and word literal once, with the token it gives.
KEYWORDS = [
    ("Self", " Y"), ("as", "#a"), ("async", "#A"), ("await", "#w"), ("break", " B"),
    ("const", " K"), ("continue", " N"), ("crate", "#c"), ("dyn", " d"), ("else", " e"),
    ("enum", " E"), ("extern", "#x"), ("false", " 0"), ("fn", " F"), ("for", " f"),
    ("if", " i"), ("impl", " I"), ("in", " n"), ("let", " l"), ("loop", " L"),
    ("match", " M"), ("mod", "#m"), ("move", "#v"), ("mut", " u"), ("pub", " p"),
    ("ref", "#r"), ("return", " r"), ("self", " s"), ("static", "#S"), ("struct", " S"),
    ("super", "#u"), ("trait", " T"), ("true", " 1"), ("type", " t"), ("unsafe", " U"),
    ("where", " w"), ("while", " W"),
]

FUNCTION = ("fn sum(values: &[i32]) -> i32 {\n"
            "    let mut total = 0; // running\n"
            "    for v in values.iter() { total += v; }\n"
            "    total\n"
            "}\n")

CASES = [
    # A function: the semicolons and the comment give nothing.
    show("a function", FUNCTION,
         [" F @ ( @ : & [ @ ] ) - > @ {", " l u @ = @", " f @ n @ . @ ( ) { @ + = @ }",
          " @", " }"]),
    show("a function with -f: semicolons are tokens", FUNCTION,
         [" F @ ( @ : & [ @ ] ) - > @ {", " l u @ = @ ;",
          " f @ n @ . @ ( ) { @ + = @ ; }", " @", " }"], args=["-f"]),
    show("a function with -F: the names before their parenthesis are hashed",
         FUNCTION,
         [" F" + hashed("sum") + " ( @ : & [ @ ] ) - > @ {", " l u @ = @",
          " f @ n @ ." + hashed("iter") + " ( ) { @ + = @ }", " @", " }"], args=["-F"]),

    # Words.
    show("every keyword and word literal",
         " ".join(word for word, _ in KEYWORDS) + "\n",
         ["".join(shown for _, shown in KEYWORDS)]),
    show("keywords need their exact case", "If FN SELF True self Self\n",
         [" @ @ @ @ s Y"]),
    show("primitive types, reserved and contextual words are names",
         "i32 u8 str bool char usize abstract box yield union macro_rules try\n",
         [" @ @ @ @ @ @ @ @ @ @ @ @"]),
    show("names take letters, digits and _", "a1 _x x_2 __ _\n",
         [" @ @ @ @ @"]),
    show("a raw name is a name, keywords among them", "r#match r#type r#x\n",
         [" @ @ @"]),
    show("a word that begins like a keyword is a name",
         "iff fns letter selfish types\n", [" @ @ @ @ @"]),

    # Numbers.
    show("integers with separators, bases and suffixes",
         "0 42 1_000_000 0xFF 0o17 0b1010 7u8 1_000i64 0xFF_u32 1usize\n",
         [" @ @ @ @ @ @ @ @ @ @"]),
    show("floating numbers with suffixes", "1.5 2.0f64 1e10 6.02E23 1.5e-3f32 2E+5\n",
         [" @ @ @ @ @ @"]),
    show("a range of numbers is a number, two points and a number",
         "0..10 1..=n a[2..] 1.5..2.5\n",
         [" @ . . @ @ . . = @ @ [ @ . . ] @ . . @"]),
    show("a point after a number before no digit is a token", "1.max(2) x.0\n",
         [" @ . @ ( @ ) @ . @"]),
    show("a sign after a number without an exponent is an operator",
         "1-2 0x1e+1 a.b-1\n", [" @ - @ @ + @ @ . @ - @"]),

    # Strings.
    show("strings of any content give one token",
         '"" "abc" "a \\"q\\" \\\\" "// not /* a comment"\n',
         [' " " " "']),
    show("a string runs over its lines", 'let s = "one\ntwo \\" three\nfour"; x\n',
         [' l @ = "', "", " @"]),
    show("a backslash before the line end continues the string",
         '"a\\\n  b" x\n', [' "', " @"]),
    show("byte and C strings", 'b"bytes" c"text" b"\\x00"\n', [' " " "']),
    show("raw strings with any number of #",
         'r"a\\b" r#"say "hi""# r##"a "# b"## x\n', [' " " " @']),
    show("a raw string closes only at its own number of #",
         'r##"a"#b"# c"## d\n', [' " @']),
    show("a raw string over its lines", 'x = br#"one\n"two"\n"#;\n',
         [' @ = "', "", ""]),
    show("more # than opened it close the string and stay code", 'r#"a"## x\n',
         [' " # @']),
    show("a string left open at the end of the input", 'x = "abc\ndef',
         [' @ = "', ""]),
    show("a raw string left open at the end of the input", 'x = r#"abc"\ndef',
         [' @ = "', ""]),

    # Characters and lifetimes.
    show("characters", "'a' '\\n' '\\'' '\"' '\\u{1F600}' '\\x41' '\\\\' ' '\n",
         [" ' ' ' ' ' ' ' '"]),
    show("a character of several UTF-8 bytes", "'é' 'π' '€'\n", [" ' ' '"]),
    show("byte characters", "b'a' b'\\n' b'\\''\n", [" ' ' '"]),
    show("a lifetime is a token of its own, not a character",
         "fn f<'a>(x: &'a str) -> &'a str\n",
         [" F @ <#' > ( @ : &#' @ ) - > &#' @"]),
    show("'static, loop labels and a lifetime beside a character",
         "&'static str 'outer: loop { break 'outer; } 'a' 'a\n",
         [" &#' @#' : L { B#' } '#'"]),
    show("a lifetime after a character on the line", "('x', 'y) ('x','y')\n",
         [" ( ' ,#' ) ( ' , ' )"]),
    show("a quote left open is the quote token; 'ab' is a lifetime and a quote",
         "c = '\n'ab'\n", [" @ = '", "#' '"]),

    # Comments.
    show("line and doc comments vanish", "a // b\n/// doc\n//! inner doc\nc\n",
         [" @", "", "", " @"]),
    show("a block comment keeps its line ends",
         "a /* one\ntwo */ b /** doc\n */ c\n", [" @", " @", " @"]),
    show("block comments nest", "/* a /* b */ c */ x /* /* /* */ */ */ y\n",
         [" @ @"]),
    show("a nested comment over its lines",
         "a /* one /* two\n*/ still\n*/ b\n", [" @", "", " @"]),
    show("a comment opener inside a string is string",
         '"/*" x r"//" y\n', [' " @ " @']),
    show("a block comment left open at the end of the input",
         "a /* b /* c */\nd", [" @", ""]),
    show("a comment between a name and its parenthesis with -F",
         "f/**/(x) g (y)\n", [" @ ( @ ) @ ( @ )"], args=["-F"]),

    # Attributes and macros.
    show("an attribute is one token, whatever it holds",
         "#[derive(Debug, Clone)] #[inline] #[cfg(test)]\n", ["######"]),
    show("an inner attribute is a token of its own", "#![allow(unused)]\n#![no_std]\n",
         ["#!", "#!"]),
    show("an attribute over its lines, brackets and strings inside it",
         '#[cfg(all(\n  feature = "a]b",\n  x[0]))] fn f() {}\n',
         ["##", "", " F @ ( ) { }"]),
    show("a blank after the # of an attribute", "# [test] #! [x] x\n",
         ["###! @"]),
    show("an attribute left open at the end of the input", "#[a(\nb", ["##", ""]),
    show("a macro call is a name and !",
         'println!("{}", x); vec![1, 2]; my_macro!{a}\n',
         [' @ ! ( " , @ ) @ ! [ @ , @ ] @ ! { @ }']),
    show("-F: a macro's name is no call", "println!(x) f(y)\n",
         [" @ ! ( @ )" + hashed("f") + " ( @ )"], args=["-F"]),

    # Use declarations.
    show("use declarations give nothing, over their lines",
         "use std::io;\nuse std::collections::{\n    HashMap,\n    HashSet,\n};\nfn f() {}\n",
         ["", "", "", "", "", " F @ ( ) { }"]),
    show("a comment inside a use declaration",
         "use a::{b, // c;\n  d /* e; */};\nx\n", ["", "", " @"]),
    show("code after a use declaration on its line is code", "use a::b; let x = 1;\n",
         [" l @ = @"]),
    show("pub use: pub is a token", "pub use self::a::*;\n", [" p"]),
    show("a name that begins with use is a name", "used user = uses;\n",
         [" @ @ = @"]),

    # Operators.
    show("every operator character is a token",
         "a::b -> c => d ..= e != f && g || !h; x?; k ^ l % m | &n\n",
         [" @ : : @ - > @ = > @ . . = @ ! = @ & & @ | | ! @ @ ? @ ^ @ % @ | & @"]),
    show("generics close with >>", "Vec<Vec<u8>> x;\n", [" @ < @ < @ > > @"]),
    show("closures", "|a, b| a + b; move || x\n",
         [" | @ , @ | @ + @#v | | @"]),
    show("-F: keywords before a parenthesis keep their tokens",
         "if(a) while(b) match(c) return(d) in(e) fn(f)\n",
         [" i ( @ ) W ( @ ) M ( @ ) r ( @ ) n ( @ ) F ( @ )"], args=["-F"]),
    show("-F: names before a parenthesis are hashed as written",
         "foo(x) Foo(y) foo (z) a.len()\n",
         [hashed("foo") + " ( @ )" + hashed("Foo") + " ( @ ) @ ( @ ) @ ."
          + hashed("len") + " ( )"], args=["-F"]),
    show("characters Rust has no use for are tokens", "$ ` \\ @ ~\n",
         [" $ ` \\ @ ~"]),

    # Bytes 128 to 255: name bytes outside strings.
    show("bytes 128 to 255 are name bytes", "let café = π * 2;\n",
         [" l @ = @ * @"]),
    show("bytes 128 to 255 belong to strings, characters and comments",
         "\"é\" 'ü' r\"ß\" /* ß */ x // ö\n", [' " \' " @']),

    # Blanks, line ends, the end of the input.
    show("blanks, tabs and form feeds vanish", b"\t a \x0c b \x0b c \n",
         [" @ @ @"]),
    show("CR LF is a line end", b"a\r\n// c\r\nb /* x\r\ny */\r\n",
         [" @", "", " @", ""]),
    show("a lone carriage return is a line end", b"a\rb \rc\r\n\rd",
         [" @", " @", " @", "", " @"]),
    show("a lone CR ends a line comment", b"a // c\rb\n", [" @", " @"]),
    show("a lone CR inside comments, strings, raw strings, attributes and uses",
         b"/* a\rb */ x \"s\rt\" r#\"u\rv\"# #[w\rz] use a\r::b; y\n",
         ["", ' @ "', ' "', "##", "", " @"]),
    show("CR CR LF: two line ends", b"a\r\r\nb\n", [" @", "", " @"]),
    show("control characters are tokens", b"a\x01b\x7f\n", [" @^A @^?"]),
    show("a last line without a line end", "a\nb c", [" @", " @ @"]),
    show("empty lines", "\n\nx\n\n", ["", "", " @", ""]),
    show("a NUL byte ends the input", b"a b\x00 c\nd\n", [" @ @"]),
]
