"""The token display of option "--" in tokalike-pascal: what each rule of
the Pascal scanner makes of a few bytes.

Each case gives the source and, per source line, the tokens the display
prints for it, two characters each (" @" for "@", "#d" for 228, "^E" for
5).  The helper adds the headers: line number, tokens before the line and
the byte offset of the line, counted from the source itself.
"""

import display_table
from display_table import TWO_CHAR, hashed  # noqa: F401
from tokalike_case import Case

PROGRAMS = ["tokalike-pascal"]

show = display_table.table("f.pas", TWO_CHAR)



EXAMPLE = ("program p; {c} (* d *) var x: integer; begin x := 'a''b'; "
           "Foo(x) end.\n")

# Every keyword once, in mixed case, with the tokens it gives; of,
# program and then give none.
KEYWORDS = [
    ("And", " &"), ("ARRAY", " A"), ("begin", " {"), ("Case", " c"),
    ("const", " C"), ("DIV", " /"), ("do", " D"), ("DownTo", " d"),
    ("else", " e"), ("End", " }"), ("extern", "^E"), ("FILE", " F"),
    ("for", " f"), ("Function", " p"), ("goto", " g"), ("IF", " i"),
    ("in", " I"), ("label", " l"), ("mod", " %"), ("Nil", " n"),
    ("not", " !"), ("OF", ""), ("or", " |"), ("packed", " P"),
    ("PROCEDURE", " p"), ("Program", ""), ("record", " r"),
    ("repeat", " R"), ("set", " s"), ("THEN", ""), ("to", " t"),
    ("type", " T"), ("until", " u"), ("Var", " v"), ("while", " w"),
    ("WITH", " W"),
]

CASES = [
    # The one-line program: program and the semicolons give nothing, the
    # doubled quote makes two strings, integer is an identifier.
    show("one-line program", EXAMPLE,
         [' @ v @ : @ { @ : = " " @ ( @ ) } .']),
    show("one-line program with -F: Foo( gets the hash of foo", EXAMPLE,
         [' @ v @ : @ { @ : = " "#l ( @ ) } .'], args=["-F"]),
    show("one-line program with -f: semicolons are tokens", EXAMPLE,
         [' @ ; v @ : @ ; { @ : = " " ; @ ( @ ) } .'], args=["-f"]),

    # Comments.
    show("either opener, either closer, no nesting", "{ (* } x\n(* { *) y\n",
         [" @", " @"]),
    show("a closer in quotes inside a comment still closes it", "{'}'}\n",
         [" ' }"]),
    show("a comment keeps its newlines", "a (* one\ntwo\n*) b\n",
         [" @", "", " @"]),
    show("an include line inside a comment keeps the closer",
         "{ #include x } y\n", [" @"]),
    show("an unclosed comment swallows the rest", "a { b\nc\n", [" @", ""]),
    show("closers outside a comment are characters", "*) } ( *\n",
         [" * ) } ( *"]),

    # Strings.
    show("a doubled quote makes two strings", "'it''s' ''\n", [' " " "']),
    show("a backslash takes the next character", r"'a\'b' 'c\\'" + "\n",
         [' " "']),
    show("a backslash takes the closing quote: unterminated", "'C:\\' x\n",
         [" ' @ : \\ ' @"]),
    show("a string does not go past its line", "'ab\ncd'\n",
         [" ' @", " @ '"]),
    show("a double quote is a character", '"ab" x\n', [' " @ " @']),

    # "#" lines.
    show("include line at the start of a file gives nothing",
         "#include <stdio.h>\nx\n", ["", " @"]),
    show("include swallows the rest of its line only",
         "a #  include \"x\" { b\nc\n", [" @", " @"]),
    show("includefile is an include line", "#includefile x y\n", [""]),
    show("#ifdef TRACE", "#ifdef TRACE\n", ["#I @"]),
    show("each directive word", "#define\n#else #endif\n#if\n#ifdef\n"
         "#ifndef\n#\tline\n# \t undef\n",
         ["#d", "#e#E", "#i", "#I", "#x", "#l", "#u"]),
    show("directive words are case-sensitive", "#Define X\n#DEFINE\n",
         [" # @", " #"]),
    show("any other word after # gives 35 with it", "a # b\n#pragma x\n",
         [" @ #", " # @"]),
    show("# anywhere in a line", "x := 1 #endif\n", [" @ : = @#E"]),
    show("# without a word after it", "# 7\n#\n",
         [" # @", " #"]),

    # Numbers and identifiers.
    show("numbers are decimal digits only", "3.14 1e5 $FF $1F\n",
         [" @ . @ @ @ $ @ $ @ @"]),
    show("identifiers take digits and underscores, not a leading one",
         "a_1b _c x2y\n", [" @ _ @ @"]),
    show("every keyword in any case",
         " ".join(word for word, _ in KEYWORDS) + "\n",
         ["".join(shown for _, shown in KEYWORDS)]),
    show("BEGIN, Begin and begin", "BEGIN Begin begin\n", [" { { {"]),
    show("-F: a name before a parenthesis is hashed in lower case",
         "Foo(x) FOO(y) foo (z) ab(\n",
         [hashed("foo") + " ( @ )" + hashed("foo") + " ( @ ) @ ( @ )"
          + hashed("ab") + " ("], args=["-F"]),
    show("-F: long names and names shaped like a keyword are hashed too",
         "SortAllTheCountsNow(a) Bexin(b) ENDS(c)\n",
         [hashed("sortallthecountsnow") + " ( @ )" + hashed("bexin")
          + " ( @ )" + hashed("ends") + " ( @ )"], args=["-F"]),
    show("-F: keywords before a parenthesis keep their tokens",
         "Begin(x) then(y) If(z)\n", [" { ( @ ) ( @ ) i ( @ )"],
         args=["-F"]),
    show("without -F a name before a parenthesis is @", "Foo(x)\n",
         [" @ ( @ )"]),
    show("a number before a parenthesis is @ with -F", "12(x)\n",
         [" @ ( @ )"], args=["-F"]),
    show("semicolons give nothing without -f", "a; ;b\n", [" @ @"]),
    show("-f: semicolons are tokens", "a; ;b\n", [" @ ; ; @"],
         args=["-f"]),

    # Characters.
    show("control characters are tokens", b"a\x0cb\x01\x7f c\n",
         [" @^L @^A^? @"]),
    show("a lone carriage return is a token", b"x\ry \r\n", [" @^M @"]),
    show("CR LF is a line end", b"x\r\ny\r\n", [" @", " @"]),
    show("bytes 128 to 255 end identifiers and numbers and give nothing",
         b"caf\xc3\xa9 ab\xe9cd 12\xb034 \xff\n", [" @ @ @ @ @"]),
    show("bytes 128 to 255 belong to strings, comments and include lines",
         b"'na\xefve' {\xe9\xe9} x (*\xc3\xa9*) #include \xe9\n",
         [' " @']),
    show("a carriage return belongs to a string, comment or include line",
         b"'a\rb' {\r} x (*\r*) #include a\rb\n", [' " @']),
]
