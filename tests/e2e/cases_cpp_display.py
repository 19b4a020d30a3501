"""The token display of option "--" in tokalike-cpp: what each rule of the
C and C++ scanner makes of a few bytes.

Each case gives the source and, per source line, the tokens the display
prints for it.  A line's tokens are written with tk(): one character per
token whose display is a blank and that character (" @" for "@", " i"
for if), and the two characters of the display itself for the rest
("#a" for alignas, "$D" for #define).  The helper adds the headers: line
number, tokens before the line and the byte offset of the line, counted
from the source itself, up to its first NUL.
"""

import display_table
from display_table import TWO_CHAR, hashed, tk
from tokalike_case import Case

PROGRAMS = ["tokalike-cpp"]

show = display_table.table("f.cpp", TWO_CHAR, lone_cr=True)



# Every keyword of C23 and C++23 with the tokens it gives: the C spellings
# share the token of their C++ word; the alternative spellings give the
# characters they stand for.
KEYWORDS = [
    ("_Alignas", "#a"), ("_Alignof", "#b"), ("_Atomic", "#A"), ("_BitInt", "#B"),
    ("_Bool", " B"), ("_Complex", "#C"), ("_Decimal128", "#F"), ("_Decimal32", "#D"),
    ("_Decimal64", "#E"), ("_Generic", "#G"), ("_Imaginary", "#I"), ("_Noreturn", "#N"),
    ("_Static_assert", " 9"), ("_Thread_local", "#t"), ("alignas", "#a"),
    ("alignof", "#b"), ("and", " & &"), ("and_eq", " & ="), ("asm", "#s"),
    ("auto", " a"), ("bitand", " &"), ("bitor", " |"), ("bool", " B"),
    ("break", " b"), ("case", " c"), ("catch", " H"), ("char", " h"),
    ("char16_t", "#f"), ("char32_t", "#g"), ("char8_t", "#e"), ("class", " K"),
    ("co_await", "#w"), ("co_return", "#r"), ("co_yield", "#y"), ("compl", " ~"),
    ("concept", "#c"), ("const", " k"), ("const_cast", "#k"), ("consteval", "#v"),
    ("constexpr", " 1"), ("constinit", "#i"), ("continue", " C"), ("decltype", " 7"),
    ("default", " d"), ("delete", " Z"), ("do", " D"), ("double", " o"),
    ("dynamic_cast", "#d"), ("else", " e"), ("enum", " E"), ("explicit", " 3"),
    ("export", "#x"), ("extern", " x"), ("false", " n"), ("float", " F"),
    ("for", " f"), ("friend", " 2"), ("goto", " g"), ("if", " i"), ("inline", " Q"),
    ("int", " I"), ("long", " l"), ("mutable", " 4"), ("namespace", " A"),
    ("new", " W"), ("noexcept", " 5"), ("not", " !"), ("not_eq", " ! ="),
    ("nullptr", " 0"), ("operator", " O"), ("or", " | |"), ("or_eq", " | ="),
    ("private", " p"), ("protected", " q"), ("public", " P"), ("register", " R"),
    ("reinterpret_cast", "#R"), ("requires", "#q"), ("restrict", "#z"),
    ("return", " r"), ("short", " S"), ("signed", " U"), ("sizeof", " z"),
    ("static", " X"), ("static_assert", " 9"), ("static_cast", " 6"),
    ("struct", " T"), ("switch", " s"), ("template", " m"), ("this", " L"),
    ("thread_local", "#t"), ("throw", " G"), ("true", " y"), ("try", " Y"),
    ("typedef", " t"), ("typeid", "#T"), ("typename", " M"), ("typeof", "#o"),
    ("typeof_unqual", "#u"), ("union", " N"), ("unsigned", " u"), ("using", " j"),
    ("virtual", " J"), ("void", " v"), ("volatile", " V"), ("wchar_t", " 8"),
    ("while", " w"), ("xor", " ^"), ("xor_eq", " ^ ="),
]
assert len(KEYWORDS) == 109

DIRECTIVES = [
    ("define", "$D"), ("undef", "$U"), ("if", "$I"), ("ifdef", "$F"),
    ("ifndef", "$N"), ("elif", "$L"), ("elifdef", "$G"), ("elifndef", "$H"),
    ("else", "$E"), ("endif", "$Z"), ("line", "$K"), ("error", "$R"),
    ("warning", "$W"), ("pragma", "$P"), ("embed", "$B"),
]

CASES = [
    # Names, numbers and keywords.
    show("every keyword of C and C++", " ".join(w for w, _ in KEYWORDS) + "\n",
         "".join(t for _, t in KEYWORDS), ""),
    show("keywords need their exact case", "If IF if NULL\n", tk("@@i@"), ""),
    show("a keyword with more after it is a name", "iff int8_t classes\n", tk("@@@"), ""),
    show("names hold dollars, digits and UTF-8 bytes",
         b"caf\xc3\xa9 a$b _x9 \xff\n", tk("@@@@"), ""),
    show("the alternative spellings are their operators",
         "a and b or not c bitand d\n", tk("@&&@||!@&@"), ""),
    show("an alternative spelling at the end of the file gives both characters",
         "a and", tk("@&&")),
    show("a number with digit separators", "1'000'000 0b1010'1010\n", tk("@@"), ""),
    show("numbers with signed exponents", "1.5e+3f 2E-5 0x1p-3 0x1.8P+4\n", tk("@@@@"), ""),
    show("numbers with suffixes and a leading dot", "10ULL 0xFFu .5 3.14L 1.\n",
         tk("@@@@@"), ""),
    show("a sign after no exponent letter is an operator", "1-2 0x1-2 n+1\n",
         tk("@-@@-@@+@"), ""),
    show("a hexadecimal e takes a sign, as the preprocessor reads it", "0xe+1\n",
         tk("@"), ""),
    show("a dot alone and a range of dots", "a.b ... x\n", tk("@.@...@"), ""),

    # Option -F and the semicolon of -f.
    show("without -F a call gives the name token", "f(x) f (x) if(x)\n",
         tk("@(@)@(@)i(@)"), ""),
    show("with -F a name right before ( gets its hash", "f(x) f (x) if(x)\n",
         tk((hashed("f"),), "(@)@(@)i(@)"), "", args=["-F"]),
    show("with -F the hash keeps letter case", "ab(x) Ab(y)\n",
         tk((hashed("ab"),), "(@)", (hashed("Ab"),), "(@)"), "", args=["-F"]),
    show("with -F a keyword before ( stays a keyword", "sizeof(x) and(y)\n",
         tk("z(@)&&(@)"), "", args=["-F"]),
    show("a semicolon gives nothing without -f", "a; b;\n", tk("@@"), ""),
    show("a semicolon is a token with -f", "a; b;\n", tk("@;@;"), "", args=["-f"]),

    # Operators and other characters.
    show("every operator character is a token of its own", "a->b :: c <<= d ? e : f\n",
         tk("@->@::@<<=@?@:@"), ""),
    show("brackets and braces", "{ x[1] = (y); }\n", tk("{@[@]=(@)}"), ""),
    show("a backslash before a line end joins the lines", "a \\\nb\n", tk("@"), tk("@"), ""),
    show("a backslash elsewhere is a token", "a \\ b\n", tk("@\\@"), ""),
    show("form feed and vertical tab are blanks", "a\fb\vc d\n", tk("@@@@"), ""),

    # Line ends: a newline, CR LF and a lone CR each end a line.
    show("a lone carriage return ends a line", "a\rb c\rd", tk("@"), tk("@@"), tk("@")),
    show("the three line ends in one file", "a\rb\nc\r\nd\r", tk("@"), tk("@"), tk("@"),
         tk("@"), ""),
    show("a return before CR LF is a line end of its own", "a\r\r\nb\n", tk("@"), "",
         tk("@"), ""),
    show("a line comment ends at a lone return", "a // x\rb\r", tk("@"), tk("@"), ""),
    show("a backslash before a lone return joins the lines", "a \\\rb\r", tk("@"),
         tk("@"), ""),
    show("a backslash before a lone return continues a line comment",
         "// a \\\rb\rc\r", "", "", tk("@"), ""),
    show("a string left open ends at a lone return", 'x "ab\rcd\r', tk('@"'), tk("@"), ""),
    show("a block comment keeps lone returns as line ends", "a /* x\ry */ b\r",
         tk("@"), tk("@"), ""),
    show("a raw string over lines ended by returns", 'R"(x\r)" y\r', tk('"'), tk("@"), ""),
    show("a directive ends at a lone return", "#define A\rB\r", tk(("$D",), "@"),
         tk("@"), ""),
    show("an include line ends at a lone return", '#include "a.h"\rb\r', "", tk("@"), ""),
    show("a return that ends the first block, before its newline",
         "a" + " " * 65534 + "\r\nb\n", tk("@"), tk("@"), ""),
    show("a return that ends the first block, alone",
         "a" + " " * 65534 + "\rb\n", tk("@"), tk("@"), ""),
    show("a backquote is a token", "a`b\n", tk("@`@"), ""),
    show("a NUL byte ends the input", b"a b\0c d\n", tk("@@")),

    # Comments.
    show("a line comment takes the rest of its line", "a // b c\nd\n", tk("@"), tk("@"), ""),
    show("a block opener inside a line comment is comment text",
         "a // x /* y\nb */ c\n", tk("@"), tk("@*/@"), ""),
    show("a line comment inside a block comment is comment text",
         "/* a // b */ c\n", tk("@"), ""),
    show("a block comment keeps the line ends inside it", "a /* x\ny\n*/ b\n",
         tk("@"), "", tk("@"), ""),
    show("block comments do not nest", "/* /* */ x */\n", tk("@*/"), ""),
    show("a line comment that ends in a backslash goes on in the next line",
         "a // b \\\nc d\ne\n", tk("@"), "", tk("@"), ""),
    show("a continued line comment ends at a line without a backslash",
         "// a\\\n b\\\n\nc\n", "", "", "", tk("@"), ""),
    show("a backslash before a blank does not continue a line comment",
         "// a \\ \nb\n", "", tk("@"), ""),
    show("a line comment before a CR LF line end", "a // x\r\nb\r\n", tk("@"), tk("@"), ""),
    show("a backslash before a CR LF line end continues a line comment",
         "// a \\\r\nb\r\nc\r\n", "", "", tk("@"), ""),
    show("a backslash before a CR LF line end joins code lines", "a \\\r\nb\r\n",
         tk("@"), tk("@"), ""),
    show("a block comment open at the end of the file ends there", "a /* b\nc",
         tk("@"), ""),
    show("a line comment on a last line without a line end", "a // b", tk("@")),

    # Strings.
    show("a string with escapes is one token", 'x = "a\\"b\\\\" y\n', tk('@="@'), ""),
    show("strings with every prefix", 'L"a" u"b" U"c" u8"d"\n', tk('""""'), ""),
    show("adjacent strings are one token each", '"a" "b"\n', tk('""'), ""),
    show("a name before a quote that is no prefix", 'Lx"a" u16"b"\n', tk('@"@"'), ""),
    show("comment openers inside a string are text", '"/* // */" x\n', tk('"@'), ""),
    show("bytes 128 to 255 inside a string", b'"\xff\xc3\xa9" x\n', tk('"@'), ""),
    show("a string continued by a backslash line end", 'x = "ab\\\ncd" y\n',
         tk('@="'), tk("@"), ""),
    show("a string left open ends at its line end", 'x "ab\ncd\n', tk('@"'), tk("@"), ""),
    show("a string left open at the end of the file", 'x "ab', tk('@"')),

    # Raw strings.
    show("a raw string", 'R"(a\\n)" x\n', tk('"@'), ""),
    show("a raw string with )\" inside, closed by its delimiter",
         'R"xy(a)"b)xy" c\n', tk('"@'), ""),
    show("a closer with another delimiter is raw text", 'R"ab(x)a" y)ab" z\n',
         tk('"@'), ""),
    show("a raw string over several lines", 'a = R"(x\n"y\n)" b\n', tk('@="'), "",
         tk("@"), ""),
    show("a backslash in a raw string escapes nothing", 'R"(a\\)" x\n', tk('"@'), ""),
    show("a backslash line end in a raw string stays in it", 'R"(a\\\n)" x\n',
         tk('"'), tk("@"), ""),
    show("raw strings with every prefix", 'LR"(a)" uR"(b)" UR"(c)" u8R"(d)"\n',
         tk('""""'), ""),
    show("R and a string without ( is a name and a string", 'R"x" y\n', tk('@"@'), ""),
    show("a raw string open at the end of the file", 'x R"(a\nb', tk('@"'), ""),
    show("a raw string whose delimiter holds a quote", 'R"x"(a)x"" y\n', tk('"@'), ""),
    show("a closer with part of a quoted delimiter is raw text", 'R"x"(a)x" )x"" y\n',
         tk('"@'), ""),
    show("a quoted delimiter over lines", 'R""(a\n)"" y\n', tk('"'), tk("@"), ""),

    # User-defined-literal suffixes belong to their literal, as the suffix
    # of a number does.
    show("a suffix on a string adds no token", '"abc"_a 12_km "a"_b_2 u8"x"_y\n',
         tk('"@""'), ""),
    show("the library's string suffixes", '"abc"s "abc"sv\n', tk('""'), ""),
    show("a name right after a string that is no suffix stays a name",
         '"%"PRId64 "a"size "b"S\n', tk('"@"@"@'), ""),
    show("a suffix on a raw string and on a character", "R\"(a)\"_r 'c'_x\n", tk("\"'"), ""),

    # Character literals.
    show("character literals", "'a' '\\n' '\\'' '\"'\n", tk("''''"), ""),
    show("character literals with every prefix", "L'a' u'b' U'c' u8'd'\n",
         tk("''''"), ""),
    show("a character literal left open runs to the end of its line",
         "don't stop; x\ny\n", tk("@'"), tk("@"), ""),
    show("an open character literal at the end of the file", "a 'b", tk("@'")),

    # The preprocessor.
    show("include lines give nothing", '#include <stdio.h>\n#include "a/b.h"\n'
         "#  include MACRO\n\t#include <sys/types.h>\nx\n", "", "", "", "", tk("@"), ""),
    show("a comment after an include line", '#include "a.h" /* x\ny */ z\n'
         "#include <b.h> // c\nw\n", "", tk("@"), "", tk("@"), ""),
    show("every directive gives its token",
         "".join("#%s X\n" % w for w, _ in DIRECTIVES),
         *[tk((t,), "@") for _, t in DIRECTIVES], ""),
    show("blanks after the number sign", "# define A\n#\tifdef B\n", tk(("$D",), "@"),
         tk(("$F",), "@"), ""),
    show("a directive word is exact", "#Define A\n#ident \"v\"\n", tk('#@'), tk('#"'), ""),
    show("the rest of a directive line is code", "#if defined(A) && B > 1\n",
         tk(("$I",), "@(@)&&@>@"), ""),
    show("a directive continued by a backslash", "#define M(a) \\\n  ((a) + 1)\n",
         tk(("$D",), "@(@)"), tk("((@)+@)"), ""),
    show("a number sign alone", "#\n#\t\n", tk("#"), tk("#"), ""),
    show("a linemarker is the short form of #line", '# 1 "f.cc"\n#  42 "g.h" 2\n',
         tk(("$K",), '@"'), tk(("$K",), '@"@'), ""),
    show("the operators # and ## keep the name after them",
         "#define S(x) #x a ## b\n#define CAT(a, b) a ## b\n#define STR(x) #x\n",
         tk(("$D",), "@(@)#@@##@"), tk(("$D",), "@(@,@)@##@"), tk(("$D",), "@(@)#@"), ""),
    show("a directive word after code is a name", "x #define y # if\n", tk("@#@@#i"), ""),
    show("an include after code is code", "x #include <a.h>\n", tk("@#@<@.@>"), ""),
    show("a directive after a comment at the start of its line",
         "/* c */ #define A\n", tk(("$D",), "@"), ""),
    show("a # on a line continued by a backslash is an operator",
         "#define S(x) \\\n  #x\n", tk(("$D",), "@(@)"), tk("#@"), ""),
    show("a directive after a block comment over lines is no directive",
         "x /* a\nb */ #define\n", tk("@"), tk("#@"), ""),
    show("a directive after a raw string over lines is no directive",
         'R"(a\n)" #if\n', tk('"'), tk("#i"), ""),

    # Digraphs give the tokens of what they stand for.
    show("digraphs of brackets and braces", "int a<:2:> = <% 1, 2 %>;\nint a[2] = {1, 2};\n",
         tk("I@[@]={@,@}"), tk("I@[@]={@,@}"), ""),
    show("a digraph directive", "%:define X\n%:  if A\n%:include <a.h>\n%:endif\n",
         tk(("$D",), "@"), tk(("$I",), "@"), "", tk(("$Z",)), ""),
    show("the digraphs of # and ## in a macro body",
         "%:define S(x) %:x a %:%: b\n", tk(("$D",), "@(@)#@@##@"), ""),
    show("a digraph linemarker", '%: 7 "f.c"\n', tk(("$K",), '@"'), ""),
    show("<:: before neither : nor > is < and ::", "std::vector<::std::string> v;\n",
         tk("@::@<::@::@>@"), ""),
    show("<:: before : or > is a digraph", "a<::> b<:::x:>\n", tk("@[]@[::@]"), ""),
    show("a percent sign and a colon alone", "a % b ? c : d\n", tk("@%@?@:@"), ""),
]
