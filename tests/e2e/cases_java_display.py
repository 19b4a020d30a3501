"""The token display of option "--" in tokalike-java: what each rule of
the Java scanner makes of a few bytes.

Each case gives the source and, per source line, the tokens the display
prints for it, two characters each (" @" for "@", "#a" for 128 + "a",
"^L" for 12).  The helper adds the headers: line number, tokens before
the line and the byte offset of the line, counted from the source itself;
a source without a final newline ends on its last line's tokens.
"""

import display_table
from display_table import TWO_CHAR, hashed
from tokalike_case import Case

PROGRAMS = ["tokalike-java"]

show = display_table.table("f.java", TWO_CHAR, lone_cr=True)



# Every reserved word and word literal once, with the token it gives.
KEYWORDS = [
    ("abstract", " A"), ("assert", "#a"), ("boolean", " b"), ("break", " B"),
    ("byte", "#b"), ("case", " c"), ("catch", " C"), ("char", "#c"),
    ("class", " k"), ("const", "#k"), ("continue", " K"), ("default", " d"),
    ("do", " D"), ("double", "#d"), ("else", " e"), ("enum", " E"),
    ("extends", " x"), ("final", " F"), ("finally", "#F"), ("float", "#f"),
    ("for", " f"), ("goto", "#g"), ("if", " i"), ("implements", " X"),
    ("import", " I"), ("instanceof", "#i"), ("int", " n"),
    ("interface", " j"), ("long", " l"), ("native", "#n"), ("new", " N"),
    ("package", "#p"), ("private", " p"), ("protected", " P"),
    ("public", " u"), ("return", " r"), ("short", "#s"), ("static", " S"),
    ("strictfp", "#S"), ("super", " U"), ("switch", " w"),
    ("synchronized", "#y"), ("this", " t"), ("throw", " T"),
    ("throws", "#T"), ("transient", "#t"), ("try", " y"), ("void", " v"),
    ("volatile", "#v"), ("while", " W"), ("true", " 1"), ("false", " 0"),
    ("null", " o"),
]

METHOD = ("public static int sum(int[] values) {\n"
          "    int total = 0; // running\n"
          "    for (int v : values) total += v;\n"
          "    return total;\n"
          "}\n")

CASES = [
    # A method: the semicolons and the comment give nothing.
    show("a method", METHOD,
         [" u S n @ ( n [ ] @ ) {", " n @ = @", " f ( n @ : @ ) @ + = @",
          " r @", " }"]),
    show("a method with -f: semicolons are tokens", METHOD,
         [" u S n @ ( n [ ] @ ) {", " n @ = @ ;",
          " f ( n @ : @ ) @ + = @ ;", " r @ ;", " }"], args=["-f"]),
    show("a method with -F: the name before its parenthesis is hashed",
         METHOD, [" u S n" + hashed("sum") + " ( n [ ] @ ) {", " n @ = @",
                  " f ( n @ : @ ) @ + = @", " r @", " }"], args=["-F"]),

    # Words.
    show("every reserved word and word literal",
         " ".join(word for word, _ in KEYWORDS) + "\n",
         ["".join(shown for _, shown in KEYWORDS)]),
    show("keywords need their exact case", "If WHILE Class Null True\n",
         [" @ @ @ @ @"]),
    show("var, _, when and the module words are names",
         "var _ when module requires exports opens to with\n",
         [" @ @ @ @ @ @ @ @ @"]),
    show("names take letters, digits, _ and $", "a1 _x $y x$_2 __\n",
         [" @ @ @ @ @"]),
    show("a word that begins like a keyword is a name",
         "iff classes newer int2 nulls\n", [" @ @ @ @ @"]),

    # Contextual words.
    show("record declares a record before a name and its parenthesis",
         "record Point(int x) {}\nrecord Pair <A, B>(A a) {}\n",
         [" R @ ( n @ ) { }", " R @ < @ , @ > ( @ @ ) { }"]),
    show("record elsewhere is a name",
         "Record record = record.next(); if (record instanceof X) {}\n",
         [" @ @ = @ . @ ( ) i ( @#i @ ) { }"]),
    show("a method called record is a name, hashed with -F",
         "void record(int x) { record (x); }\n",
         [" v" + hashed("record") + " ( n @ ) { @ ( @ ) }"], args=["-F"]),
    show("sealed and permits before a name",
         "sealed interface S permits A, B {}\nnon-sealed class A {}\n",
         ["#e j @#m @ , @ { }", " @ -#e k @ { }"]),
    show("sealed and permits elsewhere are names",
         "sealed = permits; f(sealed, permits)\n",
         [" @ = @ @ ( @ , @ )"]),
    show("yield before a value yields it",
         "yield x; yield 1; yield \"s\"; yield (a); yield!c; yield'c';\n",
         [' Y @ Y @ Y " Y ( @ ) Y ! @ Y \'']),
    show("yield as a variable is a name",
         "yield = yield - 1; x = yield.value; yield++; yieldx y\n",
         [" @ = @ - @ @ = @ . @ @ + + @ @"]),
    show("yield before its parenthesis is a call, hashed with -F",
         "Thread.yield(); yield(b);\n",
         [" @ ." + hashed("yield") + " ( )" + hashed("yield") + " ( @ )"], args=["-F"]),

    # Numbers.
    show("integers with separators, suffixes and bases",
         "0 42 1_000_000 7L 0x1F_FF 0XffL 0b1010 0B1_1L 017\n",
         [" @ @ @ @ @ @ @ @ @"]),
    show("floating numbers", "1.5 1. .5 1.5f 2d 3F 1.5e10 6.02E23D\n",
         [" @ @ @ @ @ @ @ @"]),
    show("signed exponents stay in their number",
         "1e-5 1.5E+3f .5e-2 1_0e-1_0\n", [" @ @ @ @"]),
    show("hexadecimal floating numbers", "0x1.8p3 0x1p-3 0X.8P+1f 0x1P-1d\n",
         [" @ @ @ @"]),
    show("a sign after a number without an exponent is an operator",
         "1-2 0x1e+1 a.b-1\n", [" @ - @ @ + @ @ . @ - @"]),
    show("a point after a name is a token", "a.b x.length obj.f()\n",
         [" @ . @ @ . @ @ . @ ( )"]),

    # Strings and characters.
    show("strings of any content give one token",
         '"" "abc" "a \\"q\\" \\\\" "// not /* a comment"\n',
         [' " " " "']),
    show("a string left open takes the rest of its line",
         '"abc def; x\nnext\n', [' "', " @"]),
    show("a string left open at the end of the input", 'x = "abc',
         [' @ = "']),
    show("character literals", "'a' '\\n' '\\'' '\"' '\\u0041' '\\\\'\n",
         [" ' ' ' ' ' '"]),
    show("a quote left open is the quote token", "c = 'ab\n'\n",
         [" @ = ' @", " '"]),
    show("a quote left open at the end of the input", "c = 'a", [" @ = ' @"]),

    # Text blocks.
    show("a text block is one string over its lines",
         'String s = """\n    one "two" and ""three""\n    """;\nx\n',
         [' @ @ = "', "", "", " @"]),
    show("an escaped quote does not close a text block",
         'a("""\n  \\""" still in\n  \\\\""" + b\n',
         [' @ ( "', "", " + @"]),
    show("four quotes close after three", 'x = """\nq""""\n',
         [' @ = "', ' "']),
    show("an empty string and a text block opener", '"" """\n"""\n',
         [' " "', ""]),
    show("a text block left open at the end of the input",
         'x = """\nabc\n"', [' @ = "', "", ""]),

    # Comments.
    show("a line comment takes the rest of its line",
         "a // b /* c\nd\n", [" @", " @"]),
    show("a block comment keeps its newlines",
         "a /* one\ntwo */ b /** doc\n */ c\n", [" @", " @", " @"]),
    show("block comments do not nest", "/* a /* b */ c */\n",
         [" @ * /"]),
    show("a comment opener inside a string is string",
         '"/*" x "//" y\n', [' " @ " @']),
    show("\\u000a ends a line comment but no line: the code after it counts",
         "x // \\u000a y = 1;\nz\n", [" @ @ = @", " @"]),
    show("\\u000d ends a line comment too", "x // c \\u000d return;\n", [" @ r"]),
    show("\\u000a in a block comment is comment text", "a /* \\u000a b */ c\n",
         [" @ @"]),
    show("\\u000a ends a string left open", 'x = "ab\\u000a y;\n', [' @ = " @']),
    show("a block comment left open at the end of the input",
         "a /* b\nc", [" @", ""]),
    show("a comment between a name and its parenthesis with -F",
         "f/**/(x) g (y)\n", [" @ ( @ ) @ ( @ )"], args=["-F"]),

    # Annotations.
    show("an annotation is one token, whatever its name",
         "@Override @Test @Deprecated\n", ["#@#@#@"]),
    show("an annotation's arguments are code",
         '@SuppressWarnings("unchecked") @Retention(value = RUNTIME)\n',
         ['#@ ( " )#@ ( @ = @ )']),
    show("qualified annotations and blanks after the at sign",
         "@java.lang.Override @ Nullable x\n", ["#@#@ @"]),
    show("@interface declares an annotation type",
         "public @interface Marker {}\n@ interface M2 {}\n",
         [" u#j @ { }", "#j @ { }"]),
    show("a lone at sign", "@ (\n@\n", ["#@ (", "#@"]),

    # Imports and packages.
    show("import and package declarations give nothing",
         "package a.b;\nimport java.util.List;\nimport static java.lang.Math.*;\nclass A {}\n",
         ["", "", "", " k @ { }"]),
    show("an import without its semicolon on the line is code",
         "import java.util\n  .List;\n", [" I @ . @", " . @"]),
    show("a name that begins with import is a name", "imports; importer = 1;\n",
         [" @ @ = @"]),

    # Operators.
    show("every operator character is a token",
         "a >>>= b; c <<= d; e != f && g || !h ? i : j; k ^ ~l % m\n",
         [" @ > > > = @ @ < < = @ @ ! = @ & & @ | | ! @ ? @ : @ @ ^ ~ @ % @"]),
    show("generics close with >>", "Map<String, List<Integer>> m;\n",
         [" @ < @ , @ < @ > > @"]),
    show("lambdas and method references", "x -> x * 2; String::length; (a, b) -> {}\n",
         [" @ - > @ * @ @ : : @ ( @ , @ ) - > { }"]),
    show("-F: keywords before a parenthesis keep their tokens",
         "if(a) while(b) switch(c) catch(d) synchronized(e) this(f) super(g)\n",
         [" i ( @ ) W ( @ ) w ( @ ) C ( @ )#y ( @ ) t ( @ ) U ( @ )"],
         args=["-F"]),
    show("-F: names before a parenthesis are hashed as written",
         "foo(x) Foo(y) foo (z) new Point(1)\n",
         [hashed("foo") + " ( @ )" + hashed("Foo") + " ( @ ) @ ( @ ) N"
          + hashed("Point") + " ( @ )"], args=["-F"]),
    show("characters Java has no use for are tokens", "# ` \\\n",
         [" # ` @"]),

    # Unicode escapes are read as the characters they stand for, before
    # anything else; bytes 128 to 255 outside strings are name bytes.
    show("an escaped keyword and operator give the plain form's tokens",
         "\\u0070ublic int y = 4 \\u002b 5;\npublic int y = 4 + 5;\n",
         [" u n @ = @ + @", " u n @ = @ + @"]),
    show("escapes inside names and between them", "ab\\u0063d \\u0041 x\\u003by\n",
         [" @ @ @ @"]),
    show("any number of u", "\\uuuu0069f (a) \\uu007Bx\\u007d\n", [" i ( @ ) { @ }"]),
    show("an escape after an odd number of backslashes is no escape",
         '"\\\\u0022" x\n', [' " @']),
    show("an escaped quote opens and closes a string", "\\u0022a b\\u0022 x\n",
         [' " @']),
    show("a backslash an escape gives begins no escape", "\\u005cu0041 x\n", [" @ @"]),
    show("an escape without four hexadecimal digits stays as written",
         "\\u12 \\u00g1 x\n", [" @ @ @"]),
    show("\\u0000 stays as written", "a\\u0000b c\n", [" @ @"]),
    show("an escaped character beyond ASCII is a name byte", "x\\u00e9y = \\u03c0;\n",
         [" @ = @"]),
    show("a string of escapes is one string", '"\\u0041\\u0042" + \\u0027\\u0043\\u0027\n',
         [" \" + '"]),
    show("escaped comment openers open comments", "a \\u002f\\u002f b\nc \\u002F* d */ e\n",
         [" @", " @ @"]),
    show("bytes 128 to 255 are name bytes", "café naïve = π * 2;\n",
         [" @ @ = @ * @"]),
    show("bytes 128 to 255 belong to strings, characters and comments",
         "\"é\" 'ü' /* ß */ x // ö\n", [' " \' @']),

    # Blanks, line ends, the end of the input.
    show("blanks, tabs and form feeds vanish", b"\t a \x0c b  \n",
         [" @ @"]),
    show("CR LF is a line end", b"a\r\n// c\r\nb /* x\r\ny */\r\n",
         [" @", "", " @", ""]),
    show("a lone carriage return ends a line", b"a\rb \r\n", [" @", " @"]),
    show("the three line ends in one file", b"a\rb\nc\r\nd\r", [" @", " @", " @", " @"]),
    show("a return before CR LF is a line end of its own", b"a\r\r\nb\n",
         [" @", "", " @"]),
    show("a line comment ends at a lone return", b"a // c\rb\r", [" @", " @"]),
    show("a block comment keeps lone returns as line ends", b"a /* x\ry */ b\r",
         [" @", " @"]),
    show("a text block over lines ended by returns", b'x = """\r  a\r  """; y\r',
         [' @ = "', "", " @"]),
    show("control characters are tokens", b"a\x01b\x7f\n", [" @^A @^?"]),
    show("a last line without a newline", "a\nb c", [" @", " @ @"]),
    show("empty lines", "\n\nx\n\n", ["", "", " @", ""]),
    show("a NUL byte ends the input", b"a b\x00 c\nd\n", [" @ @"]),
]
