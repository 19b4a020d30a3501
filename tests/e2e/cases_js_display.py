"""The token display of option "--" in tokalike-js: what each rule of the
JavaScript and TypeScript scanner makes of a few bytes, the places where
it needs the token before (a regular expression against a division, a
"<" that opens a JSX element) and the nesting of templates and JSX.

Each case gives the source and, per source line, the tokens the display
prints for it, two characters each (" @" for "@", "#/" for 128 + "/",
"^L" for 12).  The helper adds the headers: line number, tokens before
the line and the byte offset of the line, counted from the source itself
with a lone CR, CRLF and LF each ending a line; a source without a final
line end ends on its last line's tokens.
"""

import display_table
from display_table import TWO_CHAR, hashed

PROGRAMS = ["tokalike-js"]

show = display_table.table("f.js", TWO_CHAR, lone_cr=True)
show_ts = display_table.table("f.ts", TWO_CHAR, lone_cr=True)
show_tsx = display_table.table("f.tsx", TWO_CHAR, lone_cr=True)


# Every word of the tables once, with the token it gives.
KEYWORDS = [
    ("abstract", "#A"), ("any", "#y"), ("as", " a"), ("async", " q"), ("await", " Q"),
    ("bigint", "#b"), ("boolean", " b"), ("break", " B"), ("case", " c"), ("catch", " C"),
    ("class", " k"), ("const", " K"), ("continue", "#c"), ("debugger", "#g"),
    ("declare", "#D"), ("default", " d"), ("delete", " D"), ("do", " o"), ("else", " e"),
    ("enum", " E"), ("extends", " x"), ("false", " 0"), ("finally", " z"), ("for", " f"),
    ("function", " F"), ("if", " i"), ("implements", "#X"), ("in", " n"), ("infer", "#f"),
    ("instanceof", "#i"), ("interface", " j"), ("is", "#I"), ("keyof", "#k"), ("let", " L"),
    ("namespace", "#N"), ("never", "#v"), ("new", " N"), ("null", " l"), ("number", " m"),
    ("of", " O"), ("override", "#o"), ("package", "#p"), ("private", " p"),
    ("protected", " P"), ("public", " U"), ("readonly", " R"), ("return", " r"),
    ("satisfies", "#s"), ("static", " S"), ("string", " g"), ("super", " s"),
    ("switch", " w"), ("symbol", "#Y"), ("this", " t"), ("throw", " T"), ("true", " 1"),
    ("try", " y"), ("type", " Z"), ("typeof", " h"), ("undefined", " u"),
    ("unknown", "#u"), ("var", " V"), ("void", " v"), ("while", " W"), ("with", "#W"),
    ("yield", " Y"),
]

FUNCTION = ("function sum(values) {\n"
            "  let total = 0; // running\n"
            "  for (const v of values) total += v;\n"
            "  return total;\n"
            "}\n")

CASES = [
    # A function: the semicolons and the comment give nothing.
    show("a function", FUNCTION,
         [" F @ ( @ ) {", " L @ = @", " f ( K @ O @ ) @#0 @", " r @", " }"]),
    show("a function with -f: semicolons are tokens", FUNCTION,
         [" F @ ( @ ) {", " L @ = @ ;", " f ( K @ O @ ) @#0 @ ;", " r @ ;", " }"],
         args=("-f",)),
    show("a function with -F: the name before its parenthesis is hashed", FUNCTION,
         [" F" + hashed("sum") + " ( @ ) {", " L @ = @", " f ( K @ O @ ) @#0 @",
          " r @", " }"], args=("-F",)),
    show("a missing semicolon gives no token under -f", "a = 1\nb = 2;\n",
         [" @ = @", " @ = @ ;"], args=("-f",)),

    # Words.
    show("every word of both languages' tables",
         " ".join(word for word, _ in KEYWORDS) + "\n",
         ["".join(shown for _, shown in KEYWORDS)]),
    show("keywords need their exact case", "If WHILE Class Null True\n",
         [" @ @ @ @ @"]),
    show("get, set, from, require, module, constructor and object are names",
         "get set from require module constructor object global accessor\n",
         [" @ @ @ @ @ @ @ @ @"]),
    show("a word after a point is a property's name",
         "x.default = a.type + b.return; c?.new; d.import; e.export\n",
         [" @ . @ = @ . @ + @ . @ @#: @ @ . @ @ . @"]),
    show("a word after a spread is a word", "[...new Set(a), ...this.b]\n",
         [" [#. N @ ( @ ) ,#. t . @ ]"]),
    show("names take letters, digits, _, $ and escapes", "a1 _x $y x$_2 \\u0061b\n",
         [" @ @ @ @ @"]),
    show("#private names are names, hashed with -F before a parenthesis",
         "this.#count = #count in o; this.#step()\n",
         [" t . @ = @ n @ t ." + hashed("#step") + " ( )"], args=("-F",)),

    # Numbers.
    show("integers with separators, bases and BigInt",
         "0 42 1_000_000 0x1F_FF 0b1010 0o17 017 10n 0xFFn\n",
         [" @ @ @ @ @ @ @ @ @"]),
    show("floating numbers and signed exponents", "1.5 1. .5 1e10 1.5e-3 .5E+2 2e+1_0\n",
         [" @ @ @ @ @ @ @"]),
    show("a sign after a number without an exponent is an operator", "1-2 0x1e+1\n",
         [" @ - @ @ + @"]),

    # Strings.
    show("strings of any content give one token",
         '"" \'\' "a \\"q\\" \\\\" \'it\\\'s\' "// not /* a comment"\n',
         [' " " " " "']),
    show("a string left open takes the rest of its line",
         '"abc def; x\nnext\n', [' "', " @"]),
    show("a string left open at the end of the input", "x = 'abc", [' @ = "']),
    show("a backslash at its line's end continues a string on the next line",
         "a = 'one \\\ntwo \\' x \\\r\nthree'; b\nc = \"d \\\re\nf\" + 1\n",
         [' @ = "', "", " @", ' @ = "', "", ' @ "']),
    show("an escaped backslash at the line's end does not continue it",
         "a = 'x\\\\\nb'\n", [' @ = "', ' @ "']),

    # Template literals.
    show("a template is one string token, its text and escapes included",
         "a = `one ${'$'} \\` \\${x} two`;\n", [' @ = " "']),
    show("a template's ${} holds code", "`${a + b(c)} and ${d}`\n",
         [' " @ + @ ( @ ) @']),
    show("templates nest inside ${}", "`a ${ `b ${ `c ${x}` } d` } e` + y\n",
         [' " " " @ + @']),
    show("braces inside ${} are code and the brace that opened it closes it",
         "`${ {k: 1}.k } ${ f(() => { return 2 }) }` / 2\n",
         [' " { @ : @ } . @ @ ( ( )#} { r @ } ) / @']),
    show("a template over several lines gives its token where it opens",
         "x = `one\ntwo ${y}\nthree`; z\n", [' @ = "', " @", " @"]),
    show("a template left open at the end of the input", "x = `abc ${y", [' @ = " @']),

    # Regular expressions against division, by the token before.
    show("a regular expression is one token, its class and flags included",
         "r = /ab[/]c\\/d/gi; s = /=/.test(t)\n", [" @ =#/ @ =#/ . @ ( @ )"]),
    show("after a name, a number, a literal or a closing bracket / divides",
         "a / b / c; 4 / 2 / 1; (x) / y / z; q[0] / 2 / 3; 'a' / 2 / 3\n",
         [" @ / @ / @ @ / @ / @ ( @ ) / @ / @ @ [ @ ] / @ / @ \" / @ / @"]),
    show("after this, super and the word literals / divides",
         "this / 2 / 3; true / x / 1; null / a / b; undefined / 1 / 2\n",
         [" t / @ / @ 1 / @ / @ l / @ / @ u / @ / @"]),
    show("after an operator, a bracket, a comma or a keyword / opens one",
         "f(/a/, /b/); x = [/c/]; return /d/; y = !/e/.test(s) && /f/; case /g/:\n",
         [" @ (#/ ,#/ ) @ = [#/ ] r#/ @ = !#/ . @ ( @ )#&#/ c#/ :"]),
    show("at a line start and after a brace / opens one",
         "}\n/re/.exec(s)\n{ /x/g }\n", [" }", "#/ . @ ( @ )", " {#/ }"]),
    show("a postfix ++ or -- is followed by a division",
         "i++ / 2 / 3; j-- / 4 / n; x = ++k / 2\n",
         [" @#+ / @ / @ @#- / @ / @ @ =#+ @ / @"]),
    show("a regular expression that does not close on its line is a division",
         "x = a\n  / b; y = (/ c\n", [" @ = @", " / @ @ = ( / @"]),
    show("a division never opens a string or a comment", "a / '/' / b /* c */ / d\n",
         [" @ / \" / @ / @"]),
    show("a regular expression holds quotes, backquotes and comment openers",
         "s.replace(/\"|'|`|\\/\\*/g, '')\n", [" @ . @ (#/ , \" )"]),
    show("type words and TypeScript's soft keywords are followed by a division",
         "n = type / 2 / k; m = number / 3 / j; as / 4 / 5\n",
         [" @ = Z / @ / @ @ = m / @ / @ a / @ / @"]),

    # Comments.
    show("a line comment takes the rest of its line", "a // b /* c\nd\n", [" @", " @"]),
    show("a block comment keeps its line ends", "a /* one\ntwo */ b /** doc\n */ c\n",
         [" @", " @", " @"]),
    show("block comments do not nest", "/* a /* b */ c */\n", [" @ * /"]),
    show("a comment keeps the context before it", "x /* c */ / 2 / y; z = /* c */ /r/\n",
         [" @ / @ / @ @ =#/"]),
    show("a first line #! vanishes", "#!/usr/bin/env node\nrun()\n", ["", " @ ( )"]),
    show("a block comment left open at the end of the input", "a /* b\nc", [" @", ""]),

    # Decorators.
    show("a decorator is an at sign and a name", "@Component({a: 1}) class A { @input x }\n",
         ["#@ @ ( { @ : @ } ) k @ {#@ @ @ }"]),

    # Imports, exports and require.
    show("import declarations give nothing",
         "import a from 'a';\nimport * as b from \"b\";\nimport {c, d as e} from './c'\n"
         "import './side.css';\nimport type { T } from './t';\nx\n",
         ["", "", "", "", "", " @"]),
    show("an import list over several lines gives nothing",
         "import {\n  a,\n  b, // the second\n} from 'm';\nx\n", ["", "", "", "", " @"]),
    show("import() and import.meta are code",
         "const m = await import('./m'); import.meta.url\n",
         [" K @ = Q I ( \" ) I . @ . @"]),
    show("export lists and export-from give nothing, export declarations are code",
         "export * from 'a';\nexport { b, c as d };\nexport {\n  e,\n} from 'e'\n"
         "export const f = 1;\nexport default function g() {}\n",
         ["", "", "", "", "", " X K @ = @", " X d F @ ( ) { }"]),
    show("an import without its module's name ends with its line",
         "import x\ny = 1\n", ["", " @ = @"]),
    show("require lines give nothing, what follows the call is code",
         "const fs = require('fs');\nlet { join } = require(\"path\").posix;\n"
         "var a = require ( 'a' )\nconst b = require(name);\n",
         ["", " . @", "", " K @ = @ ( @ )"]),

    # JSX.
    show("a JSX element: tags, attributes, text as one string, {} as code",
         "x = <div className=\"a\" id={y}>Hello, {name}! <b>bold</b><br/></div>;\n",
         [' @ = < @ @ = " @ = { @ } > " { @ } " < @ > "#< < @#>#<']),
    show("JSX text over several lines is one string, blank text none",
         "return (\n  <p>\n    one\n    two {n}\n  </p>\n);\n",
         [" r (", " < @ >", ' "', " { @ }", "#<", " )"]),
    show("fragments, spread attributes and elements inside expressions",
         "<>{xs.map(x => <li key={x} {...p}>{x}</li>)}</>\n",
         [" < > { @ . @ ( @#} < @ @ = { @ } {#. @ } > { @ }#< ) }#<"]),
    show("a JSX element ends like an operand: / after it divides",
         "a = <b/> / 2 / c\n", [" @ = < @#> / @ / @"]),
    show("after a name < compares", "if (a <b && c> d) {}\n",
         [" i ( @ < @#& @ > @ ) { }"]),
    show("JSX text holds quotes, slashes and comment openers as text",
         "<p>it's // not /* code */ 'a'</p>\n", [' < @ > "#<']),
    show_ts("in a .ts file < is never JSX", "const f = <T>(x: T) => x;\n",
            [" K @ = < @ > ( @ : @ )#} @"]),
    show_tsx("in a .tsx file it is", "const e = <T>x</T>;\n", [' K @ = < @ > "#<']),
    show_tsx("in a .tsx file <T,> and <T extends> are type parameters, not elements",
         "const f = <T,>(x: T) => x / 2 / 3;\nconst g = <T extends object>(y: T) => <b>y</b>;\n",
         [" K @ = < @ , > ( @ : @ )#} @ / @ / @", ' K @ = < @ x @ > ( @ : @ )#} < @ > "#<']),
    show("a name and a comma inside an element's tag stay the tag's",
         "<a><b c, d>t</b></a>\n", [' < @ > < @ @ , @ > "#<#<']),

    # TypeScript.
    show("type annotations stay tokens",
         "function f(a: number, b?: string[]): Promise<void> { return g<T>(a) as any }\n",
         [" F @ ( @ : m , @ ? : g [ ] ) : @ < v > { r @ < @ > ( @ ) a#y }"]),
    show("interfaces, types, enums and modifiers",
         "interface P { readonly x: number }\ntype Q = keyof P | null;\n"
         "enum E { A }\nclass C implements P { private static y = 1 }\n",
         [" j @ { R @ : m }", " Z @ =#k @ | l", " E @ { @ }",
          " k @#X @ { p S @ = @ }"]),

    show_ts("generics, optional and definite marks, a decorator with arguments",
         "@Input() m: Map<string, Array<number>> = new Map();\nx!.y ?? z?.w; f<T>(a?: T)\n",
         ["#@ @ ( ) @ : @ < g , @ < m#) = N @ ( )", " @ ! . @#? @#: @ @ < @ > ( @ ? : @ )"]),
    show_ts("abstract classes, overrides and access words",
         "abstract class A { protected abstract f(): void; override g() {} }\n",
         ["#A k @ { P#A @ ( ) : v#o @ ( ) { } }"]),

    # Operators.
    show("every other operator character is a token, ... is one",
         "a = b + c - d * e / f % g < h > i & j | k ^ ~l ? !m : n; ...o\n",
         [" @ = @ + @ - @ * @ / @ % @ < @ > @ & @ | @ ^ ~ @ ? ! @ : @#. @"]),
    show("operators of several characters are one token each",
         "a === b !== c == d != e <= f >= g && h || i ?? j ** k << l >> m >>> n\n",
         [" @#_ @#~ @#= @#! @#[ @#] @#& @#| @#? @#* @#( @#) @#^ @"]),
    show("assignments of several characters are one token each",
         "a += b -= c *= d %= e **= f <<= g >>= h >>>= i &= j |= k ^= l &&= m ||= n ??= o\n",
         [" @#0 @#1 @#2 @#4 @#5 @#6 @#7 @#8 @#9 @#; @#, @## @#$ @#% @"]),
    show("the longest operator wins, and => ++ -- ?. are one token",
         "a ==== b; c =>= d; e +++ f; g?.h; (x) => x; i--\n",
         [" @#_ = @ @#} = @ @#+ + @ @#: @ ( @ )#} @ @#-"]),
    show("/= is one token where / divides, a regular expression where it may not",
         "x /= 2; y = /=a/\n", [" @#3 @ @ =#/"]),
    show("?. before a digit is ? and a number", "a?.5:1\n", [" @ ? @ : @"]),
    show("-F: keywords before a parenthesis keep their tokens",
         "if(a) while(b) switch(c) catch(d) super(e) function(f)\n",
         [" i ( @ ) W ( @ ) w ( @ ) C ( @ ) s ( @ ) F ( @ )"], args=("-F",)),
    show("-F: names before a parenthesis are hashed as written",
         "foo(x) Foo(y) foo (z) new Point(1) a.then(b)\n",
         [hashed("foo") + " ( @ )" + hashed("Foo") + " ( @ ) @ ( @ ) N" + hashed("Point")
          + " ( @ ) @ ." + hashed("then") + " ( @ )"], args=("-F",)),

    # Bytes 128 to 255: name bytes outside strings, comments and text.
    show("bytes 128 to 255 are name bytes", "café naïve = π * 2;\n", [" @ @ = @ * @"]),
    show("bytes 128 to 255 belong to strings, templates and comments",
         "\"é\" `ü` /* ß */ x // ö\n", [' " " @']),

    # Blanks, line ends, the end of the input.
    show("blanks, tabs, vertical tabs and form feeds vanish", b"\t a \x0b\x0c b  \n",
         [" @ @"]),
    show("CR LF is a line end", b"a\r\n// c\r\nb /* x\r\ny */\r\n", [" @", "", " @", ""]),
    show("a lone carriage return is a line end, in code, comments and strings",
         b"a\r// c\rb /* x\ry */ 'q\r`t\ru` c\r", [" @", "", " @", ' "', ' "', " @"]),
    show("control characters are tokens", b"a\x01b\x7f\n", [" @^A @^?"]),
    show("a last line without a line end", "a\nb c", [" @", " @ @"]),
    show("empty lines", "\n\nx\n\n", ["", "", " @", ""]),
    show("a NUL byte ends the input", b"a b\x00 c\nd\n", [" @ @"]),
]
