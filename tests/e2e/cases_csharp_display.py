"""The token display of option "--" in tokalike-csharp: what each rule
of the C# scanner makes of a few bytes.

Each case gives the source and, per source line, the tokens the display
prints for it, two characters each (" @" for "@", "#a" for 128 + "a",
"^L" for 12).  The helper adds the headers: line number, tokens before
the line and the byte offset of the line, counted from the source itself;
a source without a final newline ends on its last line's tokens.
"""

import display_table
from display_table import TWO_CHAR, hashed

PROGRAMS = ["tokalike-csharp"]

show = display_table.table("f.cs", TWO_CHAR, lone_cr=True)


# Every reserved word and word literal once, with the token it gives.
KEYWORDS = [
    ("abstract", " A"), ("as", "#a"), ("base", " U"), ("bool", " b"), ("break", " B"),
    ("byte", "#b"), ("case", " c"), ("catch", " C"), ("char", "#c"), ("checked", "#C"),
    ("class", " k"), ("const", "#k"), ("continue", " K"), ("decimal", "#D"),
    ("default", " d"), ("delegate", " g"), ("do", " D"), ("double", "#d"),
    ("else", " e"), ("enum", " E"), ("event", "#E"), ("explicit", "#x"),
    ("extern", "#X"), ("false", " 0"), ("finally", "#F"), ("fixed", "#H"),
    ("float", "#f"), ("for", " f"), ("foreach", " h"), ("goto", "#g"), ("if", " i"),
    ("implicit", "#I"), ("in", "#j"), ("int", " n"), ("interface", " j"),
    ("internal", " q"), ("is", "#i"), ("lock", "#l"), ("long", " l"),
    ("namespace", "#N"), ("new", " N"), ("null", " o"), ("object", " O"),
    ("operator", "#O"), ("out", "#o"), ("override", " V"), ("params", "#P"),
    ("private", " p"), ("protected", " P"), ("public", " u"), ("readonly", " Q"),
    ("ref", "#r"), ("return", " r"), ("sbyte", "#B"), ("sealed", "#e"),
    ("short", "#s"), ("sizeof", "#z"), ("stackalloc", "#Z"), ("static", " S"),
    ("string", " s"), ("struct", " z"), ("switch", " w"), ("this", " t"),
    ("throw", " T"), ("true", " 1"), ("try", " y"), ("typeof", "#T"), ("uint", "#U"),
    ("ulong", "#L"), ("unchecked", "#K"), ("unsafe", "#h"), ("ushort", "#S"),
    ("using", " I"), ("virtual", "#v"), ("void", " v"), ("volatile", "#V"),
    ("while", " W"),
]

METHOD = ("public static int Sum(int[] values) {\n"
          "    int total = 0; // running\n"
          "    foreach (var v in values) total += v;\n"
          "    return total;\n"
          "}\n")

CASES = [
    # A method: the semicolons and the comment give nothing.
    show("a method", METHOD,
         [" u S n @ ( n [ ] @ ) {", " n @ = @", " h ( @ @#j @ ) @ + = @",
          " r @", " }"]),
    show("a method with -f: semicolons are tokens", METHOD,
         [" u S n @ ( n [ ] @ ) {", " n @ = @ ;",
          " h ( @ @#j @ ) @ + = @ ;", " r @ ;", " }"], args=["-f"]),
    show("a method with -F: the name before its parenthesis is hashed",
         METHOD, [" u S n" + hashed("Sum") + " ( n [ ] @ ) {", " n @ = @",
                  " h ( @ @#j @ ) @ + = @", " r @", " }"], args=["-F"]),

    # Words.
    show("every reserved word and word literal",
         " ".join(word for word, _ in KEYWORDS) + "\n",
         ["".join(shown for _, shown in KEYWORDS)]),
    show("keywords need their exact case", "If WHILE Class Null True String\n",
         [" @ @ @ @ @ @"]),
    show("the contextual words are names",
         "var async await get set value record where select partial dynamic nameof\n",
         [" @ @ @ @ @ @ @ @ @ @ @ @"]),
    show("a keyword after @ is a name", "@class @if = @this + @x;\n",
         [" @ @ = @ + @"]),
    show("names take letters, digits and _", "a1 _x x_2 __\n", [" @ @ @ @"]),
    show("a word that begins like a keyword is a name",
         "iff classes newer int2 nulls usings\n", [" @ @ @ @ @ @"]),

    # yield.
    show("yield before return or break is a keyword",
         "yield return x; yield  break;\n", [" Y r @ Y B"]),
    show("yield elsewhere is a name", "yield = yield + 1; f(yield);\n",
         [" @ = @ + @ @ ( @ )"]),

    # using directives and statements.
    show("using directives give nothing",
         "using System;\nusing static System.Math;\nusing Map = System.Collections."
         "Generic.Dictionary<string, int>;\nglobal using global::System.Linq;\nclass A {}\n",
         ["", "", "", "", " k @ { }"]),
    show("a using statement keeps its keyword",
         "using (var f = Open(p)) { }\nusing var g = new R();\n",
         [" I ( @ @ = @ ( @ ) ) { }", " I @ @ = N @ ( )"]),
    show("a using directive without its semicolon on the line is code",
         "using System\n  .Text;\n", [" I @", " . @"]),

    # Preprocessor lines.
    show("a directive is one token and the rest of its line is code",
         "#if DEBUG && !TRACE\n#elif X\n#else\n#endif\n",
         ["$I @ & & ! @", "$L @", "$E", "$Z"]),
    show("every directive word",
         "#define A\n#undef A\n#pragma warning disable CS1\n#nullable enable\n#line 5\n",
         ["$D @", "$U @", "$P @ @ @", "$N @", "$K @"]),
    show("a region's name and a message give nothing",
         "#region The fields (all)\n#endregion fields\n#error Not \"here\n"
         "#warning Old /* code\nx\n",
         ["$R", "$Q", "$X", "$W", " @"]),
    show("blanks after the hash sign, and an unknown directive",
         "  #  if A\n#foo x\n", ["$I @", " # @"]),

    # Numbers.
    show("integers with separators, suffixes and bases",
         "0 42 1_000_000 7L 10UL 0x1F_FF 0XffL 0b1010 0B1_1u\n",
         [" @ @ @ @ @ @ @ @ @"]),
    show("real numbers", "1.5 .5 1.5f 2d 3F 2.5m 1e10 6.02E23D\n",
         [" @ @ @ @ @ @ @ @"]),
    show("signed exponents stay in their number",
         "1e-5 1.5E+3f .5e-2 1_0e-1_0\n", [" @ @ @ @"]),
    show("two points are two tokens, before a digit too",
         "r = x[0..5] + y[1..n];\n", [" @ = @ [ @ . . @ ] + @ [ @ . . @ ]"]),
    show("a point after a number before no digit is a token",
         "1.ToString() x[0..^1] a.b-1\n",
         [" @ . @ ( ) @ [ @ . . ^ @ ] @ . @ - @"]),

    # Regular strings and characters.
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

    # Verbatim strings.
    show("a verbatim string takes doubled quotes and backslashes",
         's = @"C:\\dir\\" + @"say ""hi""" + x;\n', [' @ = " + " + @']),
    show("a verbatim string goes on over its lines",
         'x = @"one\n"" two\nthree" + y;\nz\n', [' @ = "', "", " + @", " @"]),
    show("a verbatim string left open at the end of the input",
         'x = @"abc\nd', [' @ = "', ""]),

    # Interpolated strings.
    show("the holes of an interpolated string are code",
         's = $"{a} and {b + f(c)} done";\n',
         [' @ = " @ @ + @ ( @ )']),
    show("doubled braces are text, nested braces and brackets stay in the hole",
         '$"{{x}} {new[] { 1, 2 }[0]} {d["k"]}"\n',
         [' " N [ ] { @ , @ } [ @ ] @ [ " ]']),
    show("a hole's format text and alignment",
         '$"{when:yyyy-MM-dd} {n,5:D3} {(c ? 1 : 2)}"\n',
         [' " @ @ , @ ( @ ? @ : @ )']),
    show("a string in a hole, and an interpolated string in a hole",
         '$"{name ?? "none"} {$"{inner}"}" + x\n', [' " @ ? ? " " @ + @']),
    show("escapes in an interpolated string",
         '$"tab\\t \\"{x}\\" \\\\" + y\n', [' " @ + @']),
    show("a verbatim interpolated string, written either way",
         '$@"C:\\{dir}\\""x""" @$"{a}\n{b}" + c\n', [' " @ " @', ' @ + @']),
    show("a hole over several lines",
         '$"{Call(\n  a)} x" + y\n', [' " @ (', ' @ ) + @']),
    show("an interpolated string left open takes the rest of its line",
         '$"abc {x} def\ny\n', [' " @', " @"]),

    # Raw strings.
    show("a raw string over several lines",
         'var s = """\n    say "hi" and ""so""\n    """;\nx\n',
         [' @ @ = "', "", "", " @"]),
    show("a raw string on one line, and one of four quotes",
         '"""one "" two""" + """"a """ b"""" + x\n', [' " + " + @']),
    show("an interpolated raw string: one dollar, one brace",
         '$"""{a} "{b}" """ + x\n', [' " @ @ + @']),
    show("two dollars: a hole opens at two braces, one is text",
         '$$"""{x} {{y}} {{{z}}}""" + w\n', [' " @ @ + @']),
    show("a raw string left open at the end of the input",
         'x = """\nabc\n"', [' @ = "', "", ""]),

    # Comments.
    show("a line comment takes the rest of its line",
         "a // b /* c\nd\n", [" @", " @"]),
    show("documentation comments vanish", "/// <summary>x</summary>\nint a;\n",
         ["", " n @"]),
    show("a block comment keeps its newlines",
         "a /* one\ntwo */ b /** doc\n */ c\n", [" @", " @", " @"]),
    show("block comments do not nest", "/* a /* b */ c */\n",
         [" @ * /"]),
    show("a comment opener inside a string is string",
         '"/*" x "//" y @"/*" z\n', [' " @ " @ " @']),
    show("a block comment left open at the end of the input",
         "a /* b\nc", [" @", ""]),

    # Attributes, operators, calls.
    show("attributes are code", '[Serializable] [Obsolete("old")] class A {}\n',
         [' [ @ ] [ @ ( " ) ] k @ { }']),
    show("every operator character is a token",
         "a ??= b?.c ?? d; e => f; x is not null; p::q; ~m ^ n % o\n",
         [" @ ? ? = @ ? . @ ? ? @ @ = > @ @#i @ o @ : : @ ~ @ ^ @ % @"]),
    show("generics close with >>", "Dictionary<string, List<int>> m;\n",
         [" @ < s , @ < n > > @"]),
    show("-F: keywords before a parenthesis keep their tokens",
         "if(a) while(b) switch(c) catch(d) lock(e) typeof(f) base(g) using(h)\n",
         [" i ( @ ) W ( @ ) w ( @ ) C ( @ )#l ( @ )#T ( @ ) U ( @ ) I ( @ )"],
         args=["-F"]),
    show("-F: names before a parenthesis are hashed as written",
         "foo(x) Foo(y) foo (z) new Point(1)\n",
         [hashed("foo") + " ( @ )" + hashed("Foo") + " ( @ ) @ ( @ ) N"
          + hashed("Point") + " ( @ )"], args=["-F"]),
    show("characters C# has no use for are tokens", "` \\ $ x\n", [" ` @ $ @"]),

    # Bytes 128 to 255 outside strings: name bytes.
    show("bytes 128 to 255 are name bytes", "café naïve = π * 2;\n",
         [" @ @ = @ * @"]),
    show("bytes 128 to 255 belong to strings, characters and comments",
         "\"é\" 'ü' /* ß */ x // ö\n", [' " \' @']),

    # Blanks, line ends, the end of the input.
    show("blanks, tabs, vertical tabs and form feeds vanish", b"\t a \x0b\x0c b  \n",
         [" @ @"]),
    show("CR LF is a line end", b"a\r\n// c\r\nb /* x\r\ny */\r\n",
         [" @", "", " @", ""]),
    show("a lone carriage return ends a line, a line comment too",
         b"a\rb // c\rd\r\n", [" @", " @", " @"]),
    show("control characters are tokens", b"a\x01b\x7f\n", [" @^A @^?"]),
    show("a last line without a newline", "a\nb c", [" @", " @ @"]),
    show("empty lines", "\n\nx\n\n", ["", "", " @", ""]),
    show("a NUL byte ends the input", b"a b\x00 c\nd\n", [" @ @"]),
]
