"""C# for the class generator, as rows (gen_rows.py says how they
read): a class heading, static methods with local variables and nested
statements, and a Main method that closes the class.

Ordinary files use a plain part of the language: int, double, bool,
arrays, if, else, while, counting for loops, calls, WriteLine and return.
The words in MARKERS (long and char, do, switch with case, default and
break, try with catch and finally, character literals, the conditional
operator, "%" and the shifts) are kept for untouched files, and every
statement of an untouched file holds one.  Names are two made-up words
and never a keyword."""

EXTENSION = "cs"
STEM = "Exercise"  # the class's files are named Exercise01 and on
COMMENT = ("// %s", "/* %s */")
STRING_FORM = '"%s"'
NAME_STYLE = ("camel", "snake")
INDENT = ("    ", "  ")
CALL_GLUE = True
SEMICOLON = ";"  # a token with -f
GLUE_BEFORE = [")", "]", "[", ",", ";", ".", "++"]
GLUE_AFTER = ["(", "[", ".", "!"]
# Every character literal is the header's one character token.
NAMED = {"'a'": "CHARACTER", "'0'": "CHARACTER", "'\\n'": "CHARACTER"}

HEADING = ["public class $name {"]
CLOSING = ["}"]
MAIN = [
    "> public static void @Main ( string [ ] @args ) {",
    ">> <body>",
    "> }",
]
FUNCTIONS = [
    ["> public static int $f ( int $p , int $p ) {", ">> int $new = <e> ;", ">> <body>",
     ">> return <e> ;", "> }"],
    ["> ;;", "> private static int $f ( int $p ) {", ">> int $new = <e> ;", ">> <body>",
     ">> return <e> ;", "> }"],
    ["> public static void $f ( int [ ] @values , int $p ) {", ">> int $new = <e> ;",
     ">> <body>", "> }"],
    ["> private static double $f ( double $p , int $p ) {", ">> double $new = <e> ;",
     ">> <body>", ">> return <e> ;", "> }"],
    ["> private|public const int|double|bool $new = #|true|false ;"],
]
# The rows of a list are drawn alike: the methods, written twice, come
# four times as often as the constant.
FUNCTIONS = FUNCTIONS[:-1] * 2 + FUNCTIONS[-1:]
STATEMENTS = [
    ["if ( <c> ) {", "> <body>", "}"],
    ["if ( <c> ) {", "> <body>", "} else {", "> <body>", "}"],
    ["while ( <c> ) {", "> <body>", "}"],
    ["for ( int $new = # ; $v < <e> ; $v ++ ) {", "> <body>", "}"],
    [";;"],
    ["$v = <e> ;"],
    ["$v += <e> ;"],
    ["$v -= <e> ;"],
    ["int $new = <e> ;"],
    ["@Console . @WriteLine ( <e> ) ;"],
    ["@Console . @WriteLine ( \" + <e> ) ;"],
    ["$v ++ ;"],
    ["bool $new = <c> ;"],
]
TERMS = ["$v", "$v", "#", "( <e> )", "<call>", "@Math . @Max ( <e> , <e> )"]
CONDITIONS = ["<e> <rel> <e>", "<e> <rel> <e> && <e> <rel> <e>",
              "<e> <rel> <e> || <e> <rel> <e>", "! ( <e> <rel> <e> )", "true", "false"]
OPERATORS = ["+", "-", "*", "+", "/"]
RELATIONS = ["<", ">", "<=", ">=", "==", "!="]
CALL = ["(", ",", ")"]

# The shifts are written by untouched files alone, but their tokens are
# two of "<" or ">": no marker.
MARKERS = ["long", "char", "do", "switch", "case", "default", "break", "try", "catch",
           "finally", "?", ":", "%", "'a'", "'0'", "'\\n'"]
UNTOUCHED_FIRST = [["> long $new = # ;"], ["> char $new = 'a'|'0'|'\\n' ;"],
                   ["> long $new = # % # ;"], ["> char $new = '0' ;", "> long $new = # ;"]]
UNTOUCHED_MAIN = [
    "> public static void @Main ( string [ ] @args ) {",
    ">> <body>",
    ">> char|long $new = 'a'|'0'|# ;",
    "> }",
]
UNTOUCHED_FUNCTIONS = [
    ["> public|private static long|char $f ( long|char $p , long|char $p ) {",
     ">> long|char $new = $v %|>>|<< # ;", ">> <body>", ">> return ( long ) $v <<|>>|% # ;",
     "> }"],
    ["> ;;", "> private|public static long $f ( char|long $p ) {", ">> char $new = '0'|'a' ;",
     ">> <body>", ">> return ( $v > # ? $v : # ) ;", "> }"],
    ["> static long|char $f ( ) {", ">> long $new = # % # ;", ">> <body>",
     ">> return $v % # ;", "> }"],
]
UNTOUCHED_STATEMENTS = [
    ["do {", "> <body>", "} while ( $v % # < # ) ;"],
    ["switch ( $v % # ) {", "> case # :", ">> <body>", ">> break ;", "> default :",
     ">> $v = $v >>|<<|% # ;", ">> break ;", "}"],
    ["switch ( $v ) {", "> case # :", "> case # :", ">> <body>", ">> break ;", "> default :",
     ">> break ;", "}"],
    ["try {", "> <body>", "} catch ( @InvalidOperationException|@ArithmeticException $new ) {",
     "> <body>", "}"],
    ["try {", "> <body>", "} finally {", "> <body>", "}"],
    ["while ( ( $v % # ) <|>|<=|!= # ) {", "> <body>", "}"],
    ["if ( $v % # == # ) {", "> <body>", "}"],
    [";;", "$v = $v % # ;"],
    ["$v = ( $v >|< # ? $v : # ) ;"],
    ["$v +=|-= ( $v >>|<< # ) % # ;"],
    ["long $new = $v <<|>>|% # ;"],
    ["char $new = '\\n'|'a'|'0' ;"],
    ["long $new = ( long ) $v % # ;"],
    ["@Console . @Write|@WriteLine ( $v % # ) ;"],
    ["$v = $v % #|$v ;"],
]
