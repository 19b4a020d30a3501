"""C for the class generator, as rows (gen_rows.py says how they read):
include lines, global variables, functions with parameters, local
declarations and nested if, while and for statements over assignments,
calls and returns, and a main function at the end.

Ordinary files use the common part of the language.  The words in
MARKERS (do loops, goto, switch and case, unions and enums, the
conditional and the bit operators, the remainder) are kept for untouched
files, and every statement of an untouched file holds one.  Names are
made-up words and never a keyword of C or C++."""

EXTENSION = "c"
STEM = "solution"  # the class's files are named solution01 and on
# A comment stands on a line of its own or ends one, so "//" is safe.
COMMENT = ("/* %s */", "// %s")
STRING_FORM = '"%s"'
NAME_STYLE = ("snake", "camel")
INDENT = ("    ", "  ")
CALL_GLUE = True
SEMICOLON = ";"  # a token with -f
GLUE_BEFORE = [")", "]", ",", ";", "[", "++", "--", ".", "->"]
GLUE_AFTER = ["(", "[", "!", "~", ".", "->"]


def number(rng):
    """Decimal mostly; hexadecimal, floating, with digit separators or
    unsigned now and then: one token each."""
    roll = rng.below(10)
    if roll < 6:
        return str(rng.below(1000))
    if roll < 7:
        return "0x%X" % rng.below(4096)
    if roll < 8:
        return "%d.%de-%d" % (rng.below(10), rng.below(100), rng.below(9))
    if roll < 9:
        return "%d'%03d" % (1 + rng.below(99), rng.below(1000))
    return "%du" % rng.below(100)


HEADING = [";;", "`#include `<stdio.h>"]
CLOSING = []
MAIN = ["int @main ( void ) {", "> <body>", "> return # ;", "}"]
_TYPE = "int|long|double|unsigned"
FUNCTIONS = [
    [";;", _TYPE + " $f ( " + _TYPE + " $p ) {", "> <body>", "}"],
    [_TYPE + " $f ( " + _TYPE + " $p , " + _TYPE + " $p ) {", "> <body>", "}"],
    [_TYPE + " $f ( " + _TYPE + " $p , " + _TYPE + " $p , " + _TYPE + " $p ) {",
     "> <body>", "}"],
    [_TYPE + " $f ( void ) {", "> " + _TYPE + " $new = <e> ;", "> <body>", "}"],
]
# The functions, written three times, come twelve times as often as a
# global variable.
FUNCTIONS = FUNCTIONS * 3 + [["static " + _TYPE + " $new = # ;"]]
STATEMENTS = [
    ["if ( <c> ) {", "> <body>", "}"],
    ["if ( <c> ) {", "> <body>", "} else {", "> <body>", "}"],
    ["while ( <c> ) {", "> <body>", "}"],
    ["for ( int $new = # ; $v < $v ; $v ++ ) {", "> <body>", "}"],
    ["$v =|+=|-= <e> ;"],
    ["$v =|+=|-= <e> ;"],
    [";;", "$v = <e> ;"],
    [_TYPE + " $new = <e> ;"],
    ["@printf ( \" , <e> ) ;"],
    ["<call> ;"],
    ["$v ++|-- ;"],
    ["return <e> ;"],
]
TERMS = ["$v", "$v", "$v", "#", "#", "$v [ # ]", "( <e> )", "<call>"]
CONDITIONS = ["<e> <rel> <e>", "<e> <rel> <e>", "<e> <rel> <e> && $v <rel> #",
              "<e> <rel> <e> || $v <rel> #"]
OPERATORS = ["+", "-", "*", "/"]
RELATIONS = ["<", ">", "<=", ">=", "==", "!="]
CALL = ["(", ",", ")"]

MARKERS = ["do", "goto", "switch", "case", "default", "union", "enum", "?", ":", "~", "^",
           "%", "^=", "%="]
UNTOUCHED_FIRST = [
    ["union $new {", "> " + _TYPE + " $new ;", "> " + _TYPE + " $new ;", "} ;"],
    ["union $new {", "> " + _TYPE + " $new ;", "> " + _TYPE + " $new ;",
     "> " + _TYPE + " $new ;", "} ;"],
    ["enum $new {", "> $new = # ^ # ,", "> $new = # ^ # ,", "} ;"],
    ["enum $new {", "> $new = # ^ # ,", "> $new = # ^ # ,", "> $new = # ^ # ,", "} ;"],
]
UNTOUCHED_MAIN = ["int @main ( void ) {", "> <body>", "> return # ;", "}"]
UNTOUCHED_FUNCTIONS = [
    [_TYPE + " $f ( " + _TYPE + " $p ) {", "> $v %= # ;", "> <body>", "}"],
    [";;", _TYPE + " $f ( " + _TYPE + " $p , " + _TYPE + " $p ) {", "> $v ^= ~ # ;",
     "> <body>", "}"],
    [_TYPE + " $f ( void ) {", "> " + _TYPE + " $new = # % # ;", "> <body>", "}"],
    ["static " + _TYPE + " $new = # % # ;"],
]
UNTOUCHED_STATEMENTS = [
    ["do {", "> <body>", "} while ( $v % # ) ;"],
    ["switch ( $v ) {", "case # :", "> <body>", "> break ;", "default :", "> <body>", "}"],
    ["switch ( $v %|^ # ) {", "case # :", "> $v %=|^= # ;", "> break ;", "default :",
     "> <body>", "}"],
    ["$v = $v|# ? $v|# : $v|# ;"],
    ["$v = ( $v <|>|== # ) ? $v [ # ] : # ;"],
    ["$v ^= ~ $v|# ;"],
    ["$v [ # ] ^= # ;"],
    ["$v %=|^= # ;"],
    ["$v = $v|# % $v|# ^ # ;"],
    ["$v = ~ ( $v +|-|* # ) ;"],
    ["int|long|double|unsigned $new = $v % # ;"],
    ["int|long|double|unsigned $new = ~ $v ;"],
    ["@printf ( \" , $v % # ) ;"],
    ["goto $v ;"],
]
