"""The token display of option "--" in tokalike-php: what each rule
of the PHP scanner makes of a few bytes.

Each case gives the source and, per source line, the tokens the display
prints for it, two characters each (" @" for "@", "#a" for 128 + "a",
"^L" for 12).  The helper adds the headers: line number, tokens before
the line and the byte offset of the line, counted from the source itself;
a source without a final newline ends on its last line's tokens.
"""

import display_table
from display_table import TWO_CHAR, hashed

PROGRAMS = ["tokalike-php"]

show = display_table.table("f.php", TWO_CHAR, lone_cr=True)


# Every keyword once, with the token it gives.
KEYWORDS = [
    ("abstract", " A"), ("and", "#&"), ("array", " a"), ("as", "#a"), ("break", " B"),
    ("callable", "#b"), ("case", " c"), ("catch", " C"), ("class", " k"),
    ("clone", "#c"), ("const", "#k"), ("continue", " K"), ("declare", "#D"),
    ("default", " d"), ("die", " X"), ("do", " D"), ("echo", " E"), ("else", " e"),
    ("elseif", " z"), ("empty", "#m"), ("enddeclare", "$D"), ("endfor", "$F"),
    ("endforeach", "$H"), ("endif", "$I"), ("endswitch", "$S"), ("endwhile", "$W"),
    ("enum", "#E"), ("eval", "#v"), ("exit", " X"), ("extends", " x"), ("false", " 0"),
    ("final", " F"), ("finally", "#F"), ("fn", "#u"), ("for", " f"), ("foreach", " h"),
    ("function", " u"), ("global", " g"), ("goto", "#g"), ("if", " i"),
    ("implements", "#X"), ("include", " I"), ("include_once", "#I"),
    ("instanceof", "#i"), ("insteadof", "#o"), ("interface", " j"), ("isset", " q"),
    ("list", " l"), ("match", " M"), ("namespace", "#N"), ("new", " N"),
    ("null", " o"), ("or", "#|"), ("parent", " t"), ("print", " m"), ("private", " p"),
    ("protected", " P"), ("public", " U"), ("readonly", " Q"), ("require", " R"),
    ("require_once", "#R"), ("return", " r"), ("self", " s"), ("static", " S"),
    ("switch", " w"), ("throw", " T"), ("trait", "#t"), ("true", " 1"), ("try", " y"),
    ("unset", "#U"), ("use", " Z"), ("var", " v"), ("while", " W"), ("xor", "#^"),
    ("yield", " Y"),

]

FUNCTION = ("<?php\n"
            "function total(array $values): int {\n"
            "    $sum = 0; // running\n"
            "    foreach ($values as $v) $sum += $v;\n"
            "    return $sum;\n"
            "}\n")

CASES = [
    # A function: the opening tag, the semicolons and the comment give
    # nothing.
    show("a function", FUNCTION,
         ["", " u @ ( a @ ) : @ {", " @ = @", " h ( @#a @ ) @ + = @", " r @", " }"]),
    show("a function with -f: semicolons are tokens", FUNCTION,
         ["", " u @ ( a @ ) : @ {", " @ = @ ;", " h ( @#a @ ) @ + = @ ;", " r @ ;", " }"],
         args=["-f"]),
    show("a function with -F: the name before its parenthesis is hashed in lower case",
         FUNCTION.replace("total", "ToTal"),
         ["", " u" + hashed("total") + " ( a @ ) : @ {", " @ = @", " h ( @#a @ ) @ + = @",
          " r @", " }"], args=["-F"]),

    # The page around the code.
    show("each line of the page is one string token",
         "<h1>Title</h1>\n\n  <p>one two</p>  \n<?php $x ?>\n",
         [' "', "", ' "', " @"]),
    show("the page between tags, and <?= as echo",
         "<p><?= $name ?> of <?= count($all) ?></p>\n<?php\nx ?>after\n",
         [' " E @ " E @ ( @ ) "', "", ' @ "']),
    show("opening tags in any letter case, and the short tag",
         "a <?PHP b ?> c <? d ?> <?php\ne\n", [' " @ " @', " @"]),
    show("a less-than sign alone is page text", "< <<\n<?php x\n", [' "', " @"]),
    show("a page left open at the end of the input", "<?php a ?> b", [" @ \""]),

    # Words.
    show("every keyword", "<?php " + " ".join(word for word, _ in KEYWORDS) + "\n",
         ["".join(shown for _, shown in KEYWORDS)]),
    show("keywords in any letter case",
         "<?php IF Function ELSEIF Null TRUE Echo NEW\n",
         [" i u z o 1 E N"]),
    show("type names and magic constants are names",
         "<?php int string bool mixed void __CLASS__ __LINE__ this\n",
         [" @ @ @ @ @ @ @ @"]),
    show("the backslashes of a qualified name are tokens",
         "<?php \\strlen(App\\Models\\User::class)\n",
         [" \\ @ ( @ \\ @ \\ @ : : k )"]),

    # Variables.
    show("a variable is a name", "<?php $x $this $_GET $äb $a1\n", [" @ @ @ @ @"]),
    show("a variable variable is a dollar and a name", "<?php $$x ${'y'} $\n",
         [" $ @ $ { \" } $"]),

    # Numbers.
    show("integers with separators and bases", "<?php 0 42 1_000_000 0x1F 0b101 0o17 017\n",
         [" @ @ @ @ @ @ @"]),
    show("real numbers", "<?php 1.5 .5 1. 1e10 1.5e-3 .5E+2\n", [" @ @ @ @ @ @"]),
    show("a point between numbers joins strings", "<?php $a . 1 . $b.$c\n",
         [" @ . @ . @ . @"]),

    # Strings.
    show("single-quoted strings, escapes and several lines",
         "<?php 'a' 'it\\'s' '\\\\' 'one\ntwo' x\n", [' " " " "', " @"]),
    show("double-quoted strings: a {$...} part is code, a plain $name is text",
         '<?php "a $b {$c->d[1]} \\{$e} {$f}"\n', [' " @ - > @ [ @ ] @']),
    show("braces inside a {$...} part stay in it", '<?php "{$a[f({1})]}" . x\n',
         [' " @ [ @ ( { @ } ) ] . @']),
    show("a double-quoted string over several lines", '<?php "one\ntwo" x\n',
         [' "', " @"]),
    show("a string left open at the end of the input", "<?php x = 'abc", [' @ = "']),

    # Heredoc and nowdoc.
    show("a heredoc is one string, its {$...} parts code",
         "<?php $s = <<<EOT\n  Dear {$name},\n  EOTX is no end\n  EOT;\nx\n",
         [' @ = "', " @", "", "", " @"]),
    show("a quoted heredoc marker, and one closed at the head of its line",
         '<?php f(<<<"END"\nline $a\nEND, 2);\n', [' @ ( "', "", " , @ )"]),
    show("a nowdoc is one string with no code in it",
         "<?php $s = <<<'RAW'\n  {$not} code\n  RAW;\nx\n", [' @ = "', "", "", " @"]),
    show("the marker closes only at the head of a line",
         "<?php <<<EOT\nsay EOT here\nEOT\n;\n", [' "', "", "", ""]),
    show("a heredoc left open at the end of the input", "<?php <<<EOT\nabc\n", [' "', ""]),

    # Comments and attributes.
    show("three kinds of comment", "<?php a // b\nc # d\ne /* f\ng */ h\n",
         [" @", " @", " @", " @"]),
    show("a line comment ends at the closing tag", "<?php a // b ?> page\n<?php # c ?>x\n",
         [' @ "', ' "']),
    show("an attribute is one token up to its bracket",
         "<?php #[Route('/x', methods: ['GET'])] #[A] #[\nB(1)\n] f\n",
         ["#@#@#@", "", " @"]),
    show("a hash sign alone begins a comment", "<?php a #\nb\n", [" @", " @"]),

    # use and namespace lines.
    show("use and namespace lines give nothing",
         "<?php\nnamespace App\\Models;\nuse Foo\\Bar, Baz\\{Qux, Quux};\n"
         "USE function strlen;\nclass A { use Helper; }\n",
         ["", "", "", "", " k @ { }"]),
    show("a closure's use keeps its keyword, and so does a namespace block",
         "<?php function () use ($x) {};\nnamespace A {}\n",
         [" u ( ) Z ( @ ) { }", "#N @ { }"]),

    # Operators and calls.
    show("every operator character is a token",
         "<?php $a?->b ?? $c; $d => $e; A::B; $f .= 'g'; $h === $i <=> $j\n",
         [" @ ? - > @ ? ? @ @ = > @ @ : : @ @ . = \" @ = = = @ < = > @"]),
    show("-F: keywords before a parenthesis keep their tokens",
         "<?php if(a) while(b) foreach(c) isset(d) empty(e) array(f) list(g)\n",
         [" i ( @ ) W ( @ ) h ( @ ) q ( @ )#m ( @ ) a ( @ ) l ( @ )"], args=["-F"]),
    show("-F: names before a parenthesis are hashed in lower case",
         "<?php foo(x) FOO(y) foo (z) new Point(1)\n",
         [hashed("foo") + " ( @ )" + hashed("foo") + " ( @ ) @ ( @ ) N" + hashed("point")
          + " ( @ )"], args=["-F"]),

    # Bytes 128 to 255.
    show("bytes 128 to 255 are name bytes", "<?php café = π * 2\n", [" @ = @ * @"]),
    show("bytes 128 to 255 belong to strings, comments and the page",
         "«é» <?php 'ü' /* ß */ x // ö\n", [' " " @']),

    # Blanks, line ends, the end of the input.
    show("blanks, tabs and form feeds vanish", b"<?php\t a \x0b\x0c b  \n", [" @ @"]),
    show("CR LF is a line end", b"<?php a\r\n// c\r\nb /* x\r\ny */\r\n",
         [" @", "", " @", ""]),
    show("a lone carriage return ends a line, a line comment too",
         b"<?php a\rb // c\rd\r\n", [" @", " @", " @"]),
    show("control characters are tokens", b"<?php a\x01b\x7f\n", [" @^A @^?"]),
    show("a last line without a newline", "<?php a\nb c", [" @", " @ @"]),
    show("empty lines", "\n\n<?php x\n\n", ["", "", " @", ""]),
    show("a NUL byte ends the input", b"<?php a b\x00 c\nd\n", [" @ @"]),
]
