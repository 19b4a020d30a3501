"""The spans programs (tokalike-<language>-spans), which tokalike-batch
runs for its HTML view: for each file "file K", then per token its line,
the byte offset and length of its text, its token value and its kind
(n a name, l a literal, - anything else), then "end K N".

Each case is a few bytes of one language family with its exact output,
offsets counted by hand from the bytes.
"""

from tokalike_case import Case

PROGRAMS = ["tokalike-pascal-spans", "tokalike-m2-spans", "tokalike-cpp-spans",
            "tokalike-java-spans", "tokalike-lisp-spans", "tokalike-python-spans",
            "tokalike-text-spans", "tokalike-csharp-spans",
            "tokalike-kotlin-spans", "tokalike-php-spans"]

CASES = [
    # A CR before the LF is part of line 1's bytes: line 2 begins at 18.
    # Keywords in any letter case are no names; "é" makes no token.
    Case("pascal names, a number and a string, over a CRLF line end",
         ["p.pas"],
         files={"p.pas": b"x := count + 10;\r\nBEGIN s := 'a b' END\n\xc3\xa9t := 1\n"},
         stdout="file 1\n"
                "1 0 1 64 n\n1 2 1 58 -\n1 3 1 61 -\n1 5 5 64 n\n1 11 1 43 -\n1 13 2 64 l\n"
                "2 18 5 123 -\n2 24 1 64 n\n2 26 1 58 -\n2 27 1 61 -\n2 29 5 34 l\n2 35 3 125 -\n"
                "3 41 1 64 n\n3 43 1 58 -\n3 44 1 61 -\n3 46 1 64 l\n"
                "end 1 16\n",
         programs=["tokalike-pascal-spans"]),
    # The input ends at the NUL, as the programs read it; a file that
    # cannot be opened says so and the next is still read.
    Case("pascal: a NUL ends the input, a missing file cannot open",
         ["n.pas", "missing.pas", "-F", "n.pas"],
         files={"n.pas": b"a\x00b := 2\n", "-F": b"y\n"},
         stdout="file 1\n1 0 1 64 n\nend 1 1\nfile 2 cannot open\n"
                "file 3\n1 0 1 64 n\nend 3 1\nfile 4\n1 0 1 64 n\nend 4 1\n",
         programs=["tokalike-pascal-spans"]),
    # The heading gives no token; a standard identifier keeps a token of
    # its own and is no name; "END M" is one match and one token.
    Case("m2: a standard identifier, a hexadecimal number, END and its name",
         ["m.mod"],
         files={"m.mod": 'MODULE M;\nVAR count: INTEGER;\nBEGIN count := 0FFH; s := "x" END M.\n'},
         stdout="file 1\n"
                "2 10 3 118 -\n2 14 5 64 n\n2 19 1 58 -\n2 21 7 137 -\n"
                "3 30 5 123 -\n3 36 5 64 n\n3 42 1 58 -\n3 43 1 61 -\n3 45 4 64 l\n"
                "3 51 1 64 n\n3 53 1 58 -\n3 54 1 61 -\n3 56 3 34 l\n3 60 5 125 -\n3 65 1 46 -\n"
                "end 1 15\n",
         programs=["tokalike-m2-spans"]),
    Case("java: an annotation is no name, a number with separators a literal",
         ["J.java"],
         files={"J.java": "@Override int size() { return count + 1_000; }\n"},
         stdout="file 1\n"
                "1 0 9 192 -\n1 10 3 110 -\n1 14 4 64 n\n1 18 1 40 -\n1 19 1 41 -\n"
                "1 21 1 123 -\n1 23 6 114 -\n1 30 5 64 n\n1 36 1 43 -\n1 38 5 64 l\n"
                "1 45 1 125 -\nend 1 11\n",
         programs=["tokalike-java-spans"]),
    # A Unicode escape is read as its character, but each token's place
    # is that of its text in the file, escapes included.
    Case("java: the places of tokens written with Unicode escapes",
         ["E.java"],
         files={"E.java": 'int \\u0061b\\u0063 = "\\u00e9" + x;\nString s = "caf\\u00e9"; y\n'},
         stdout="file 1\n"
                "1 0 3 110 -\n1 4 13 64 n\n1 18 1 61 -\n1 20 8 34 l\n1 29 1 43 -\n1 31 1 64 n\n"
                "2 34 6 64 n\n2 41 1 64 n\n2 43 1 61 -\n2 45 11 34 l\n2 58 1 64 n\n"
                "end 1 11\n",
         programs=["tokalike-java-spans"]),
    # An interpolated string's token is its opener; the hole's name is a
    # name although it is spelt like a keyword.
    Case("csharp: an interpolated string, a keyword after @, a decimal number",
         ["s.cs"],
         files={"s.cs": 'var s = $"{@if}" + 1.5m;\n'},
         stdout="file 1\n"
                "1 0 3 64 n\n1 4 1 64 n\n1 6 1 61 -\n1 8 2 34 l\n1 11 3 64 n\n"
                "1 17 1 43 -\n1 19 4 64 l\nend 1 7\n",
         programs=["tokalike-csharp-spans"]),
    # A modifier before a declaration is no name, a template's name is;
    # the string's token is its opening quote, the template's braces give
    # nothing.
    Case("kotlin: a modifier, a string template with a name and a call",
         ["k.kt"],
         files={"k.kt": 'data class P(val x: Int)\nval s = "$n ${f(x)}"\n'},
         stdout="file 1\n"
                "1 0 4 100 -\n1 5 5 107 -\n1 11 1 64 n\n1 12 1 40 -\n1 13 3 86 -\n"
                "1 17 1 64 n\n1 18 1 58 -\n1 20 3 64 n\n1 23 1 41 -\n"
                "2 25 3 86 -\n2 29 1 64 n\n2 31 1 61 -\n2 33 1 34 l\n2 34 2 64 n\n"
                "2 39 1 64 n\n2 40 1 40 -\n2 41 1 64 n\n2 42 1 41 -\nend 1 18\n",
         programs=["tokalike-kotlin-spans"]),
    # The page's string token lies at its first match, "<?=" is echo; a
    # variable is a name, a keyword in capitals no name.
    Case("php: the page, an echo tag, a variable, a {$...} part, a keyword in capitals",
         ["p.php"],
         files={"p.php": '<p><?= $n ?></p>\n<?php ECHO "x{$a}" . 0x1F;\n'},
         stdout="file 1\n"
                "1 0 1 34 l\n1 3 3 69 -\n1 7 2 64 n\n1 12 1 34 l\n"
                "2 23 4 69 -\n2 28 1 34 l\n2 31 2 64 n\n2 36 1 46 -\n2 38 4 64 l\n"
                "end 1 9\n",
         programs=["tokalike-php-spans"]),
    # "and" gives two tokens of one match: the second has no span.
    # Under -F the call's name is hashed and still a name.
    Case("cpp: a call, a keyword, numbers, a character, a spelled operator, under -F",
         ["-F", "c.c"],
         files={"c.c": "int f(int n) { return n and 0x1F + .5 + 'c'; } // x\n"},
         stdout="file 1\n"
                "1 0 3 73 -\n1 4 1 103 n\n1 5 1 40 -\n1 6 3 73 -\n1 10 1 64 n\n1 11 1 41 -\n"
                "1 13 1 123 -\n1 15 6 114 -\n1 22 1 64 n\n1 24 3 38 -\n1 -1 0 38 -\n"
                "1 28 4 64 l\n1 33 1 43 -\n1 35 2 64 l\n1 38 1 43 -\n1 40 3 39 l\n"
                "1 45 1 125 -\nend 1 17\n",
         programs=["tokalike-cpp-spans"]),
    # "atom" and "cdr" share a keyword token: no names.  Numbers with a
    # sign and "#" forms are literals, "+x" and a bar atom names.
    Case("lisp atoms: keywords, numbers, a character, names",
         ["l.lisp"],
         files={"l.lisp": '(atom cdr -3 +x "s" #\\a |b c|)\n'},
         stdout="file 1\n"
                "1 0 1 40 -\n1 1 4 116 -\n1 6 3 116 -\n1 10 2 64 l\n1 13 2 64 n\n"
                "1 16 3 34 l\n1 20 3 64 l\n1 24 5 64 n\n1 29 1 41 -\nend 1 9\n",
         programs=["tokalike-lisp-spans"]),
    # The name after an INDENT is matched before the INDENT comes out:
    # the span goes to the name, the INDENT and DEDENTs have none.
    Case("python: layout tokens have no span, the name after them has its own",
         ["a.py"],
         files={"a.py": "def f(x):\n    count = 1\n    if x:\n        return 'é'\nf(2)\n"},
         stdout="file 1\n"
                "1 0 3 100 -\n1 4 1 64 n\n1 5 1 40 -\n1 6 1 64 n\n1 7 1 41 -\n1 8 1 58 -\n"
                "2 -1 0 190 -\n2 14 5 64 n\n2 20 1 61 -\n2 22 1 64 l\n"
                "3 28 2 105 -\n3 31 1 64 n\n3 32 1 58 -\n"
                "4 -1 0 190 -\n4 42 6 114 -\n4 49 4 34 l\n"
                "5 -1 0 188 -\n5 -1 0 188 -\n5 54 1 64 n\n5 55 1 40 -\n5 56 1 64 l\n5 57 1 41 -\n"
                "end 1 22\n",
         programs=["tokalike-python-spans"]),
    # Every word is a token (its hash); one that begins with a digit is a
    # literal.  No file at all: no output.
    Case("text words and a number",
         ["t.txt"],
         files={"t.txt": "The 3 cats\n  sat.\n"},
         stdout="file 1\n1 0 3 140 n\n1 4 1 52 l\n1 6 4 10 n\n2 13 4 69 n\nend 1 4\n",
         programs=["tokalike-text-spans"]),
    Case("no file, no output", [], programs=["tokalike-text-spans"]),
]
