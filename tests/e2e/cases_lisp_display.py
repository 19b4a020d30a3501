"""The tokens of tokalike-lisp, through the token display of option "--".

Each case is a few bytes of Lisp and, for every line, the tokens it must
give, written as one character per token: "(" ")" "[" "]" "'" "." for the
punctuation, "@" for an atom that is none of the seventeen named forms,
the letter of a named form (car h, cdr t, defun u, ...), '"' for a string,
and "|" or '"' for a bar or a double quote that has no partner on its line.
The helper turns that into the exact display: the header of every line
with its counters, and each token as a blank and its character.
"""

import display_table
from display_table import ONE_CHAR
from tokalike_case import Case

PROGRAMS = ["tokalike-lisp"]

show = display_table.table("f.lisp", ONE_CHAR)


DEFUN = "(defun f (x) (car x))\n"
ALL_NAMES = ("append append1 atom car cdr cond cons defun do eq equal for if "
             "list nconc rplaca rplacd\n")

CASES = [
    # Worked examples.
    show("a function definition", DEFUN, "(u@(@)(h@))", ""),
    show("x in parentheses and a comment", "(x) ; the value\n", "(@)", ""),
    show("a line that is only a semicolon", ";\n", "", ""),
    show("strings of any content give one token", '"abc" "a longer one"\n', '""', ""),
    show("an escaped double quote stays inside its string",
         r'"say \"hi\"" x' + "\n", '"@', ""),
    show("the named forms need their exact case", "CAR Car car cAr\n", "@@h@", ""),
    show("append1 is named, append2 is not", "append1 append2\n", "b@", ""),
    show("every named form", ALL_NAMES, "abthtcsudeefilnAD", ""),
    show("a bar atom with a blank inside is one atom", "(|a b| c)\n", "(@@)", ""),
    show("a backslash escapes the next character of an atom", "\\(a\n", "@", ""),
    show("a comment on a last line without a newline is atoms and punctuation",
         "(a)\n; not (a) comment", "(@)", "@@(@)@"),

    # Comments.
    show("a comment takes the rest of its line", "(a b) ;; (c d) \"e\" |f\n(g)\n",
         "(@@)", "(@)", ""),
    show("a semicolon inside an atom is an atom character", "x;y (a;b) c ;d\n",
         "@(@)@", ""),
    show("a comment right after a parenthesis", "(a);(b)\n", "(@)", ""),
    show("a comment of only a semicolon keeps the line end", "a;\n;\nb\n",
         "@", "", "@", ""),
    show("a semicolon atom at the end of the input", "x ;", "@@"),
    show("a comment before a CR LF line end", "(a) ; c\r\n(b)\r\n", "(@)", "(@)", ""),

    # Strings.
    show("an empty string", '""\n', '"', ""),
    show("a string holds comment, bar and bracket characters",
         '"; | ( [ \' ."\n', '"', ""),
    show("an escaped backslash ends before the closing quote", r'"a\\" b' + "\n",
         '"@', ""),
    show("an unfinished string is a double quote token", '"abc def\n', '"@@', ""),
    show("a string never spans a line", '"ab\ncd"\n', '"@', '@"', ""),
    show("a backslash before the line end does not finish a string",
         '"ab\\\n', '"@', ""),
    show("an unfinished string at the end of the input", '(a "b', '(@"@'),
    show("a double quote right after an atom", 'a"b" c"\n', '@"@"', ""),

    # Atoms.
    show("an unfinished bar atom is a bar token", "|ab c\n", "|@@", ""),
    show("an empty bar atom", "|| x\n", "@@", ""),
    show("a backslash means nothing inside a bar atom", "|a\\|b|\n", "@@|", ""),
    show("bars and backslashes stay in the text looked up",
         "|car| c\\ar car\\\n", "@@@", ""),
    show("backquote, comma, number sign and at sign are atom characters",
         "`(a ,b ,@c #'d)\n", "@(@@@@'@)", ""),
    show("a number with a dot is split", "1.5 .5 x.y\n", "@.@.@@.@", ""),
    show("braces, colons and digits are atom characters", "{a:b} :key 42 -7\n",
         "@@@@", ""),
    show("the punctuation tokens", "'[a . b]\n", "'[@.@]", ""),
    show("an escaped blank and an escaped parenthesis", "a\\ b \\)\n", "@@", ""),
    show("a backslash before the line end is the last byte of its atom",
         "ab\\\n\\\n", "@", "@", ""),
    show("a backslash at the end of the input", "x \\", "@@"),
    show("a backslash before a CR LF line end", "a\\\r\n(b)\n", "@", "(@)", ""),
    show("a named form directly before a parenthesis", "car(x)\n", "h(@)", ""),
    show("control characters are atom characters", b"\x01 a\x7fb \x1b\n",
         "@@@", ""),

    # Blanks, line ends, the end of the input.
    show("blanks and tabs separate atoms and vanish", "\t(a\t  b )  \n",
         "(@@)", ""),
    show("empty lines", "\n\n(a)\n\n", "", "", "(@)", "", ""),
    show("a CR before LF is part of the line end", "(a)\r\n\r\nb\r\n",
         "(@)", "", "@", ""),
    show("a lone CR is an atom character", b"a\rb (\r)\n", "@(@)", ""),
    show("a NUL byte ends the input", b"(a b\x00c)\n", "(@@"),

    # Bytes from 128 up: atom characters, and parts of strings, comments
    # and bar atoms.
    show("bytes from 128 up inside and around an atom",
         "(λ x) café naïve\n", "(@@)@@", ""),
    show("an atom of bytes from 128 up only", b"\xff (\xc3\xa9)\n", "@(@)", ""),
    show("bytes from 128 up in a string, a bar atom and a comment",
         '"é" |ü ö| ; ß\n', '"@', ""),
    show("a byte from 128 up escaped in an atom", b"\\\xe9a\n", "@", ""),
    show("a byte from 128 up does not finish a bar atom", b"|a\x80\n", "|@", ""),

    # Option -F has no effect.
    show("-F changes no token", DEFUN + "(g (h y))\n", "(u@(@)(h@))", "(@(@@))", "",
         args=["-F"]),
]
