"""The tokens of tokalike-python, through the token display of option "--".

Each case is a few bytes of Python and, for every line, the tokens it
must give, one character per token: "@" for a name or a number, '"' for a
string, the letter of a keyword (def d, return r, if i, ...), a
punctuation character for itself, and three signs for the tokens shown
in two characters: ">" INDENT (#>), "<" DEDENT (#<), "$" the at sign of a
decorator or of matrix multiplication (#@).  "<" and ">" of the source
are therefore not used here.  The helper turns that into the exact
display: the header of every line with its counters, and each token.
"""

import display_table
from tokalike_case import Case

PROGRAMS = ["tokalike-python"]

SHOWN = {">": "#>", "<": "#<", "$": "#@"}
show = display_table.table("f.py", SHOWN, lone_cr=True)


KEYWORDS = ("False None True and as assert async await break class continue def "
            "del elif else except finally for from global if import in is lambda "
            "nonlocal not or pass raise return try while with yield\n")

CASES = [
    # Blocks.
    show("a function and its body", "def f(x):\n    return x\n", "d@(@):", ">r@", ""),
    show("a line back at the left closes two blocks",
         "if a:\n    if b:\n        c\nd\n", "i@:", ">i@:", ">@", "<<@", ""),
    show("a tab counts to the next multiple of 8 columns",
         "if a:\n\tb\n        c\n  \td\n", "i@:", ">@", "@", "@", ""),
    show("a dedent to a level that never opened closes and opens one",
         "if a:\n    b\n  c\n", "i@:", ">@", "<>@", ""),
    show("lines inside brackets are no indentation",
         "x = (a,\n  b)\ny\n", "@=(@,", "@)", "@", ""),
    show("a backslash continuation is no indentation",
         "x = a + \\\n    b\ny\n", "@=@+", "@", "@", ""),
    show("blank and comment-only lines open no block",
         "if a:\n\n  # note\n    b\n   \n", "i@:", "", "", ">@", "", ""),
    show("a form feed sets the column back to 0",
         "if a:\n    b\n    \fc\n", "i@:", ">@", "<@", ""),
    show("a block still open at the end of the file is not closed",
         "if a:\n  b", "i@:", ">@"),
    show("a body on its header's line gives the tokens of one below it",
         "if a: b; c\nelse: d\nx = {1: 2}\n", "i@:>@@<", "e:>@<", "@={@:@}", ""),
    show("a docstring on its def line vanishes", 'def f(): "doc"\n', "d@():><", ""),
    show("a dict over several lines is no indentation",
         'd = {\n    "a": 1,\n    "b": 2,\n}\nx = 1\n', "@={", '":@,', '":@,', "}", "@=@", ""),
    show("a with statement's body on its line is a block of its own",
         "def f(p):\n    with open(p) as g: data = g.read()\n    return data\n",
         "d@(@):", ">W@(@)a@:>@=@.@()<", "r@", ""),
    show("the header's colon is the first one outside brackets",
         "def f(d):\n    if d[1:2]: return 1\n    return 0\n", "d@(@):", ">i@[@:@]:>r@<", "r@", ""),
    show("-f: a body on its header's line has the line ends of two lines",
         "for i in y: a; b\n", "f@n@:;>@;@;<", "", args=["-f"]),

    # Docstrings.
    show("a module docstring vanishes", '"""About."""\nx\n', "", "@", ""),
    show("a docstring after a decorator vanishes",
         '@d\ndef f():\n    """Doc\n    more."""\n    return 1\n',
         "$@", "d@():", ">", "", "r@", ""),
    show("a class docstring in single quotes vanishes",
         "class A:\n    'doc'\n    x = 1\n", "C@:", ">", "@=@", ""),
    show("a string that is not the first statement stays",
         'def f():\n    x\n    "s"\n', "d@():", ">@", '"', ""),
    show("a string that begins an expression is no docstring",
         'def f():\n    """a""".join(b)\n', "d@():", '>".@(@)', ""),
    show("a first string of a block that no def opens stays",
         'if a:\n    "s"\n', "i@:", '>"', ""),

    # Strings.
    show("every prefix in any case",
         "rb'a' Rb'a' BR'a' u'a' F'a' fR'a' Rf'{x}' b\"\"\n", '""""""""', ""),
    show("escapes stay inside the string", "'a\\'b' + \"c\\\\\\\" d\" + e\n",
         '"+"+@', ""),
    show("a string in single quotes ends at the line end when it is open",
         "x = 'abc\ny\n", '@="', "@", ""),
    show("a backslash before the line end continues a string",
         "x = 'a\\\nb' + c\n", '@="', "+@", ""),
    show("triple quotes hold newlines and single quotes",
         "x = '''a\n' '' \"\nb''' + y\n", '@="', "", "+@", ""),
    show("unterminated triple quotes end at the end of the file",
         'x = """abc\ndef', '@="', ""),
    show("an f-string with its fields is one token",
         "f'{a + b!r:>{w}} {{c}}' d\n", '"@', ""),
    show("nested f-strings with the same quotes",
         "f\"{f'{x}' + f\"{y}\"}\" z\n", '"@', ""),
    show("quotes and brackets inside a field", "f\"{d['}']}\" x\n", '"@', ""),
    show("a field written over several lines",
         "f\"{a +\n  b}\" c\n", '"', "@", ""),
    show("a named character is no field", 'f"\\N{BULLET} {x}" y\n', '"@', ""),
    show("a comment holding quotes", "x # it's \"q\nz\n", "@", "@", ""),

    # Numbers, names, keywords and operators.
    show("numbers of every form",
         "1_000 0x_ff 1e-3j .5 1.5E+10 0o17 10j 3.\n", "@@@@@@@@", ""),
    show("every keyword", KEYWORDS, "ONTKaAqQbCcdDEexzfmgiInsLGkopRrtwWy", ""),
    show("soft keywords are names", "match case type _\n", "@@@@", ""),
    show("keywords need their exact case", "If NONE true\n", "@@@", ""),
    show("a decorator's at sign and matrix multiplication", "@d\na @ b\n",
         "$@", "@$@", ""),
    show("operators are one token per character", "a //= b ** -c != d\n",
         "@//=@**-@!=@", ""),
    show("bytes from 128 up are name bytes", "café = naïve\n", "@=@", ""),

    # Line ends and the end of the input.
    show("CR LF line ends", "if a:\r\n    b\r\n\r\nc\r\n", "i@:", ">@", "", "<@", ""),
    show("a lone CR ends a line", b"a\rb\n", "@", "@", ""),
    show("blocks in lines ended by lone CRs", b"if a:\r    b\r\rc\r", "i@:", ">@", "",
         "<@", ""),
    show("the three line ends in one file", b"if a:\r    b\n    c\r\nd\r", "i@:", ">@",
         "@", "<@", ""),
    show("a comment ends at a lone CR", b"a # x\rb\r", "@", "@", ""),
    show("a backslash before a lone CR joins the lines", b"a = \\\r  b\r", "@=", "@",
         ""),
    show("a triple-quoted string over lines ended by lone CRs", b'x = """a\rb"""\ry\r',
         '@="', "", "@", ""),
    show("a NUL byte ends the input", b"x = (a\x00b)\n", "@=(@"),
    show("an empty file", "", ""),

    # -f: logical line ends and ";" are tokens.
    show("-f: a token at each logical line end and at each semicolon",
         "a; b\nc = (d,\n e)\n\nif f:\n    g\n",
         "@;@;", "@=(@,", "@);", "", "i@:;", ">@;<", "", args=["-f"]),
    show("-f: a docstring leaves no line end", 'def f():\n    "doc"\n    x\n',
         "d@():;", ">", "@;<", "", args=["-f"]),
    show("-f: a block's DEDENT ends its last line", "if a:\n    b\n\n# c\nd\n",
         "i@:;", ">@;<", "", "", "@;", "", args=["-f"]),
    show("-f: the blocks a line closes end the line before it",
         "if a:\n    if b:\n        c\n    d\ne\n",
         "i@:;", ">i@:;", ">@;<", "@;<", "@;", "", args=["-f"]),
    show("-f: the blocks still open at the end of the file end its last line",
         "if a:\n    if b:\n        c\n\n  # x\n", "i@:;", ">i@:;", ">@;<<", "", "", "",
         args=["-f"]),
    show("-f: a last line without a line end closes its blocks", "if a:\n    b",
         "i@:;", ">@;<", args=["-f"]),
    show("-f: a body on its header's line at the end of the file", "if a:\n    for x in y: z",
         "i@:;", ">f@n@:;>@;<<", args=["-f"]),
    show("-f: a docstring alone at the end of the file", 'def f():\n    "doc"\n',
         "d@():;", "><", "", args=["-f"]),
    show("without -f the end of the file closes no block", "if a:\n    b\n", "i@:", ">@", ""),
    show("-f: reading ahead past a comment longer than a read block",
         "if a:\r\n    b\r\n#" + "x" * 70000 + "\r\nc\r\n", "i@:;", ">@;<", "", "@;", "",
         args=["-f"]),
    show("-f: reading ahead to the end of the file past a long comment",
         "if a:\n    b\n\t# " + "x" * 70000 + "\r", "i@:;", ">@;<", "", "", args=["-f"]),
    show("-f: the last line without a newline ends its logical line", "a", "@;",
         args=["-f"]),
    # -F: a name directly before "(" is the hash of its spelling.
    show("-F: names before a parenthesis keep their hash", "f(x) g (y) if(z)\n",
         "g(@)@(@)i(@)", "", args=["-F"]),
]
