"""The token display of option "--" in tokalike-kotlin: what each rule
of the Kotlin scanner makes of a few bytes.

Each case gives the source and, per source line, the tokens the display
prints for it, two characters each (" @" for "@", "#a" for 128 + "a",
"^L" for 12).  The helper adds the headers: line number, tokens before
the line and the byte offset of the line, counted from the source itself;
a source without a final newline ends on its last line's tokens.
"""

import display_table
from display_table import TWO_CHAR, hashed

PROGRAMS = ["tokalike-kotlin"]

show = display_table.table("f.kt", TWO_CHAR, lone_cr=True)


# Every hard keyword and word literal once, with the token it gives.
KEYWORDS = [
    ("as", "#a"), ("break", " B"), ("class", " k"), ("continue", " K"), ("do", " D"),
    ("else", " e"), ("false", " 0"), ("for", " f"), ("fun", " F"), ("if", " i"),
    ("in", "#j"), ("interface", " j"), ("is", "#i"), ("null", " o"), ("object", " O"),
    ("return", " r"), ("super", " U"), ("this", " t"),
    ("throw", " T"), ("true", " 1"), ("try", " y"), ("typealias", "#A"),
    ("typeof", "#T"), ("val", " V"), ("var", " v"), ("when", " w"), ("while", " W"),
    # Last: "package" and a blank begin a package line.
    ("package", "#p"),
]

# Every modifier, with the token it gives before "fun".
MODIFIERS = [
    ("abstract", " A"), ("actual", "#X"), ("annotation", "#n"), ("companion", " m"),
    ("const", "#k"), ("constructor", "#C"), ("crossinline", "#x"), ("data", " d"),
    ("enum", " E"), ("expect", "#E"), ("external", "#e"), ("final", "#F"),
    ("infix", "#I"), ("inline", " I"), ("inner", "#N"), ("internal", " q"),
    ("lateinit", " L"), ("noinline", "#o"), ("open", " g"), ("operator", "#O"),
    ("out", "#q"), ("override", " R"), ("private", " p"), ("protected", " P"),
    ("public", " u"), ("reified", "#r"), ("sealed", " S"), ("suspend", " s"),
    ("tailrec", "#t"), ("value", "#V"), ("vararg", "#v"),
]

FUNCTION = ("fun sum(values: IntArray): Int {\n"
            "    var total = 0; // running\n"
            "    for (v in values) total += v\n"
            "    return total\n"
            "}\n")

CASES = [
    # A function: the semicolon and the comment give nothing.
    show("a function", FUNCTION,
         [" F @ ( @ : @ ) : @ {", " v @ = @", " f ( @#j @ ) @ + = @", " r @", " }"]),
    show("a function with -f: a semicolon is a token", FUNCTION,
         [" F @ ( @ : @ ) : @ {", " v @ = @ ;", " f ( @#j @ ) @ + = @", " r @", " }"],
         args=["-f"]),
    show("a function with -F: the name before its parenthesis is hashed",
         FUNCTION, [" F" + hashed("sum") + " ( @ : @ ) : @ {", " v @ = @",
                    " f ( @#j @ ) @ + = @", " r @", " }"], args=["-F"]),

    # Words.
    show("every hard keyword and word literal",
         " ".join(word for word, _ in KEYWORDS) + "\n",
         ["".join(shown for _, shown in KEYWORDS)]),
    show("keywords need their exact case", "If WHILE Class Null True Fun\n",
         [" @ @ @ @ @ @"]),
    show("every modifier before fun",
         "".join(word + " fun\n" for word, _ in MODIFIERS),
         [shown + " F" for _, shown in MODIFIERS]),
    show("modifiers before other modifiers, declarations and annotations",
         "private data class P\noverride suspend fun f\nconst val c\nlateinit var v\n"
         "companion object\nenum class E\nsealed interface S\nprivate @Volatile var w\n",
         [" p d k @", " R s F @", "#k V @", " L v @", " m O", " E k @", " S j @",
          " p#@ v @"]),
    show("modifiers elsewhere are names",
         "val data = open(value)\ndata.override = private + inner\nenum in sealed\n",
         [" V @ = @ ( @ )", " @ . @ = @ + @", " @#j @"]),
    show("parameter modifiers before any name",
         "fun f(vararg xs: Int, noinline g: () -> Unit, crossinline h: X) {}\n"
         "inline fun <reified T> t() {}\n",
         [" F @ (#v @ : @ ,#o @ : ( ) - > @ ,#x @ : @ ) { }",
          " I F <#r @ > @ ( ) { }"]),
    show("catch, finally, init and constructor where they stand as keywords",
         "try { } catch (e: E) { } finally { }\ninit { }\nclass A private constructor(x: Int)\n",
         [" y { } C ( @ : @ ) { }#f { }", " N { }", " k @ p#C ( @ : @ )"]),
    show("finally and init before a line end, their brace on the next line",
         "try {\n} finally\n{ }\ninit  \n{ }\n", [" y {", " }#f", " { }", " N", " { }"]),
    show("catch, finally, init and constructor elsewhere are names",
         "catch = finally + init; f(constructor)\n", [" @ = @ + @ @ ( @ )"]),
    show("by before a name delegates", "val x by lazy { 1 }\nval by = 2\n",
         [" V @ b @ { @ }", " V @ = @"]),
    show("a name in backquotes is a name", "fun `adds two numbers`() = `in` + 1\n",
         [" F @ ( ) = @ + @"]),
    show("names take letters, digits and _", "a1 _x x_2 __\n", [" @ @ @ @"]),

    # Numbers.
    show("integers with separators, suffixes and bases",
         "0 42 1_000_000 7L 0x1F_FF 0XffL 0b1010 7u 9uL\n",
         [" @ @ @ @ @ @ @ @ @"]),
    show("real numbers", "1.5 .5 1.5f 3F 1e10 6.02E23\n", [" @ @ @ @ @ @"]),
    show("signed exponents stay in their number", "1e-5 1.5E+3f .5e-2\n",
         [" @ @ @"]),
    show("ranges keep their points", "0..n 0..5 1.5..2 1 until 9 a.b-1 1.toString()\n",
         [" @ . . @ @ . . @ @ . . @ @ @ @ @ . @ - @ @ . @ ( )"]),

    # Strings and templates.
    show("strings of any content give one token",
         '"" "abc" "a \\"q\\" \\\\" "// not /* a comment"\n',
         [' " " " "']),
    show("a template name in a string is a name",
         '"Hello, $name! $a$b"\n', [' " @ @ @']),
    show("the expression of a template is code",
         '"sum ${a + f(b)} of ${xs.size}"\n', [' " @ + @ ( @ ) @ . @']),
    show("braces and strings inside a template",
         '"${m.map { "${it.key}=$v" }}" + x\n',
         [' " @ . @ { " @ . @ @ } + @']),
    show("a dollar that begins no template, and an escaped one",
         '"cost: $5 \\$x ${\'$\'}" + y\n', [" \" ' + @"]),
    show("a string left open takes the rest of its line",
         '"abc $x def\nnext\n', [' " @', " @"]),
    show("a string left open at the end of the input", 'x = "abc', [' @ = "']),
    show("character literals", "'a' '\\n' '\\'' '\"' '\\u0041' '$'\n",
         [" ' ' ' ' ' '"]),

    # Raw strings.
    show("a raw string over several lines, its templates code",
         'val s = """\n    say "hi" $who\n    ${n + 1} \\n\n    """\nx\n',
         [' V @ = "', " @", " @ + @", "", " @"]),
    show("quotes before the last three of a raw string are text",
         'x = """a""""\ny\n', [' @ = "', " @"]),
    show("a raw string left open at the end of the input",
         'x = """\nabc\n"', [' @ = "', "", ""]),

    # Comments.
    show("a line comment takes the rest of its line", "a // b /* c\nd\n", [" @", " @"]),
    show("block comments nest", "a /* one /* two */ still\n */ b\n", [" @", " @"]),
    show("a block comment keeps its newlines",
         "a /* one\ntwo */ b /** doc\n */ c\n", [" @", " @", " @"]),
    show("a comment opener inside a string is string", '"/*" x "//" y\n',
         [' " @ " @']),
    show("a block comment left open at the end of the input", "a /* b /* c */\nc",
         [" @", ""]),

    # Annotations.
    show("an annotation is one token, whatever its name",
         "@Test @Deprecated(\"x\") @file:JvmName(\"N\") @kotlin.jvm.JvmStatic\n",
         ['#@#@ ( " )#@ ( " )#@']),
    show("a label is the annotation token", "loop@ for (x in xs) break@loop\n",
         [" @#@ f ( @#j @ ) B#@"]),

    # Imports and packages.
    show("import and package lines give nothing",
         "package a.b\nimport kotlin.math.max\nimport a.*\nimport a.B as C\nclass A\n",
         ["", "", "", "", " k @"]),
    show("a name that begins with import is a name", "imports = importer\n", [" @ = @"]),

    # Operators and calls.
    show("every operator character is a token",
         "a ?: b?.c!! ; x::y; p -> q; m..n; e !in f\n",
         [" @ ? : @ ? . @ ! ! @ : : @ @ - > @ @ . . @ @ !#j @"]),
    show("-F: keywords before a parenthesis keep their tokens",
         "if(a) while(b) when(c) catch(d) super(g) this(h)\n",
         [" i ( @ ) W ( @ ) w ( @ ) C ( @ ) U ( @ ) t ( @ )"], args=["-F"]),
    show("-F: names before a parenthesis are hashed as written",
         "foo(x) Foo(y) foo (z) open(w)\n",
         [hashed("foo") + " ( @ )" + hashed("Foo") + " ( @ ) @ ( @ )" + hashed("open")
          + " ( @ )"], args=["-F"]),
    show("characters Kotlin has no use for are tokens", "# \\ $ x\n", [" # \\ $ @"]),

    # Bytes 128 to 255 outside strings: name bytes.
    show("bytes 128 to 255 are name bytes", "café naïve = π * 2\n", [" @ @ = @ * @"]),
    show("bytes 128 to 255 belong to strings, characters and comments",
         "\"é\" 'ü' /* ß */ x // ö\n", [' " \' @']),

    # Blanks, line ends, the end of the input.
    show("blanks, tabs and form feeds vanish", b"\t a \x0c b  \n", [" @ @"]),
    show("CR LF is a line end", b"a\r\n// c\r\nb /* x\r\ny */\r\n",
         [" @", "", " @", ""]),
    show("a lone carriage return ends a line, a line comment too",
         b"a\rb // c\rd\r\n", [" @", " @", " @"]),
    show("control characters are tokens", b"a\x01b\x7f\n", [" @^A @^?"]),
    show("a last line without a newline", "a\nb c", [" @", " @ @"]),
    show("empty lines", "\n\nx\n\n", ["", "", " @", ""]),
    show("a NUL byte ends the input", b"a b\x00 c\nd\n", [" @ @"]),
]
