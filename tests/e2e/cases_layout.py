"""The report, byte for byte: side by side at several page widths, the
diff layout (-d), headings only (-n), blank compression, cut lines, line
ranges, last lines without a newline, CRLF files and the -x notice.

Words are single letters unless a case needs a long one, so every word
has its own token and the only runs are the planted ones.  Blank counts
are spelt out: at the default width a column holds 38 characters, the
"|" of a heading stands in column 40 and its "]" in column 78.
"""

from tokalike_case import Case

PROGRAMS = ["tokalike-text"]

NOTICE = (">>> Not enough memory for the hash tables, "
          "this is going to take time!\n\n")


def sp(n):
    return " " * n


def totals(*counts):
    """Pass-1 lines for (name, token count) pairs."""
    lines = [f"File {name}: {n} tokens\n" for name, n in counts]
    return "".join(lines) + f"Total: {sum(n for _, n in counts)} tokens\n\n"


# One run of 24 tokens, lines 3-5 of x against lines 10-12 of y.
LINES_24 = "a b c d e f g h\ni j k l m n o p\nq r s t u v w x\n"

# Indented lines, a tab inside a line and a line longer than a column,
# against the same eleven words on one line.
LONG_WORD = "j" * 42
INDENTED = [
    sp(16) + "a b",     # sixteen blanks: two blanks
    "\t    c d",        # tab and four blanks: one blank
    sp(7) + "e",        # seven blanks: none
    "   \tf",           # blanks before a tab: one blank
    sp(9) + "g\th",     # nine blanks: one; the inner tab: one blank
    "\t\ti",            # two tabs: two blanks
    LONG_WORD + " k",   # cut at 38 characters
]
FLAT = "a b c d e f g h i " + LONG_WORD + " k"
INDENT_FILES = {"a.txt": "".join(line + "\n" for line in INDENTED),
                "b.txt": FLAT + "\n"}

# A run of 3 tokens on line 1 of a.txt and b.txt.
ABC_FILES = {"a.txt": "a b c\n", "b.txt": "a b c\n"}
ABC_TOTALS = totals(("a.txt", 3), ("b.txt", 3))

CASES = [
    # Heading arithmetic.
    Case("default width: heading and body columns",
         args=["x", "y"],
         files={"x": "\n\n" + LINES_24, "y": "\n" * 9 + LINES_24},
         stdout=totals(("x", 24), ("y", 24))
         + "x: line 3-5" + sp(28) + "|y: line 10-12" + sp(21) + "[24]\n"
         + "a b c d e f g h" + sp(23) + " |a b c d e f g h\n"
         + "i j k l m n o p" + sp(23) + " |i j k l m n o p\n"
         + "q r s t u v w x" + sp(23) + " |q r s t u v w x\n"
         + "\n"),
    Case("a run of 99 tokens",
         args=["-s", "-n", "A.txt", "B.txt"],
         files={"A.txt": "a b c d e f g h i j\n" * 9 + "a b c d e f g h i\n",
                "B.txt": "a b c d e f g h i j\n" * 9 + "a b c d e f g h i\n"},
         stdout=totals(("A.txt", 99), ("B.txt", 99))
         + "A.txt: line 1-10" + sp(23) + "|B.txt: line 1-10" + sp(18)
         + "[99]\n\n"),
    Case("a run of 100 tokens: one blank less before its size",
         args=["-s", "-n", "A.txt", "B.txt"],
         files={"A.txt": "a b c d e f g h i j\n" * 10,
                "B.txt": "a b c d e f g h i j\n" * 10},
         stdout=totals(("A.txt", 100), ("B.txt", 100))
         + "A.txt: line 1-10" + sp(23) + "|B.txt: line 1-10" + sp(17)
         + "[100]\n\n"),
    Case("a long left heading pushes the bar right, the size stays put",
         args=["-r", "3", "long-name-on-the-left-side.txt", "b.txt"],
         files={"long-name-on-the-left-side.txt": "a b c\n",
                "b.txt": "a b c\n"},
         stdout=totals(("long-name-on-the-left-side.txt", 3), ("b.txt", 3))
         + "long-name-on-the-left-side.txt: line 1-1|b.txt: line 1-1"
         + sp(19) + "[3]\n"
         + "a b c" + sp(33) + " |a b c\n\n"),
    Case("two long headings push the size right",
         args=["-r", "3", "long-name-on-the-left-side.txt",
               "long-name-on-the-right-side.tx"],
         files={"long-name-on-the-left-side.txt": "a b c\n",
                "long-name-on-the-right-side.tx": "a b c\n"},
         stdout=totals(("long-name-on-the-left-side.txt", 3),
                       ("long-name-on-the-right-side.tx", 3))
         + "long-name-on-the-left-side.txt: line 1-1"
         + "|long-name-on-the-right-side.tx: line 1-1[3]\n"
         + "a b c" + sp(33) + " |a b c\n\n"),

    # Page widths.
    Case("width 81 lays out like 80",
         args=["-w", "81", "-r", "3", "a.txt", "b.txt"], files=ABC_FILES,
         stdout=ABC_TOTALS
         + "a.txt: line 1-1" + sp(24) + "|b.txt: line 1-1" + sp(20) + "[3]\n"
         + "a b c" + sp(33) + " |a b c\n\n"),
    Case("width 200: columns of 98",
         args=["-w200", "-r", "3", "a.txt", "b.txt"], files=ABC_FILES,
         stdout=ABC_TOTALS
         + "a.txt: line 1-1" + sp(84) + "|b.txt: line 1-1" + sp(80) + "[3]\n"
         + "a b c" + sp(93) + " |a b c\n\n"),
    Case("width 32767: columns of 16381",
         args=["-w", "32767", "-r", "3", "a.txt", "b.txt"], files=ABC_FILES,
         stdout=ABC_TOTALS
         + "a.txt: line 1-1" + sp(16367) + "|b.txt: line 1-1" + sp(16363)
         + "[3]\n"
         + "a b c" + sp(16376) + " |a b c\n\n"),
    Case("width 6: columns of one character",
         args=["-w", "6", "-r", "3", "a.txt", "b.txt"], files=ABC_FILES,
         stdout=ABC_TOTALS
         + "a.txt: line 1-1|b.txt: line 1-1[3]\n"
         + "a |a\n\n"),
    Case("width 5: columns of no character",
         args=["-w", "5", "-r", "3", "a.txt", "b.txt"], files=ABC_FILES,
         stdout=ABC_TOTALS
         + "a.txt: line 1-1|b.txt: line 1-1[3]\n"
         + " |\n\n"),
    Case("width 4 with -d: the diff layout has no columns",
         args=["-w", "4", "-r", "3", "-d", "a.txt", "b.txt"],
         files=ABC_FILES,
         stdout=ABC_TOTALS
         + "a.txt: line 1-1\nb.txt: line 1-1\n<a b c\n---\n>a b c\n\n"),
    Case("width 4 side by side",
         args=["-w", "4", "-r", "3", "a.txt", "b.txt"], files=ABC_FILES,
         stdout=ABC_TOTALS
         + "a.txt: line 1-1|b.txt: line 1-1[3]\n"
         + " |\n\n"),
    Case("width 3 is refused",
         args=["-w", "3", "a.txt", "b.txt"], files=ABC_FILES,
         stderr="{prog}: bad page width; form is: -w N\n", status=1),
    Case("width 32768 is refused",
         args=["-w", "32768", "a.txt", "b.txt"], files=ABC_FILES,
         stderr="{prog}: bad page width; form is: -w N\n", status=1),
    Case("width 21: lines cut at 8 characters, the next line follows",
         args=["-w", "21", "-r", "3", "a.txt", "b.txt"],
         files={"a.txt": "abcdefghijk lmn o\np q\n",
                "b.txt": "abcdefghijk lmn o\np q\n"},
         stdout=totals(("a.txt", 5), ("b.txt", 5))
         + "a.txt: line 1-2|b.txt: line 1-2[5]\n"
         + "abcdefgh |abcdefgh\n"
         + "p q" + sp(5) + " |p q\n\n"),

    # Column text: blank compression, tabs, cut lines, uneven chunks.
    Case("leading blanks compressed, tabs as blanks, long lines cut",
         args=["-r", "3", "a.txt", "b.txt"], files=INDENT_FILES,
         stdout=totals(("a.txt", 11), ("b.txt", 11))
         + "a.txt: line 1-7" + sp(24) + "|b.txt: line 1-1" + sp(19)
         + "[11]\n"
         + "  a b" + sp(33) + " |a b c d e f g h i " + "j" * 20 + "\n"
         + " c d" + sp(34) + " |\n"
         + "e" + sp(37) + " |\n"
         + " f" + sp(36) + " |\n"
         + " g h" + sp(34) + " |\n"
         + "  i" + sp(35) + " |\n"
         + "j" * 38 + " |\n"
         + "\n"),
    Case("the shorter chunk on the left: empty left column padded",
         args=["-r", "3", "b.txt", "a.txt"], files=INDENT_FILES,
         stdout=totals(("b.txt", 11), ("a.txt", 11))
         + "b.txt: line 1-1" + sp(24) + "|a.txt: line 1-7" + sp(19)
         + "[11]\n"
         + "a b c d e f g h i " + "j" * 20 + " |  a b\n"
         + sp(38) + " | c d\n"
         + sp(38) + " |e\n"
         + sp(38) + " | f\n"
         + sp(38) + " | g h\n"
         + sp(38) + " |  i\n"
         + sp(38) + " |" + "j" * 38 + "\n"
         + "\n"),
    Case("-d: lines unchanged, whole, behind < and >",
         args=["-d", "-r", "3", "a.txt", "b.txt"], files=INDENT_FILES,
         stdout=totals(("a.txt", 11), ("b.txt", 11))
         + "a.txt: line 1-7\nb.txt: line 1-1\n"
         + "".join("<" + line + "\n" for line in INDENTED)
         + "---\n"
         + ">" + FLAT + "\n"
         + "\n"),
    Case("-n: the heading and the empty line only",
         args=["-n", "-r", "3", "a.txt", "b.txt"], files=INDENT_FILES,
         stdout=totals(("a.txt", 11), ("b.txt", 11))
         + "a.txt: line 1-7" + sp(24) + "|b.txt: line 1-1" + sp(19)
         + "[11]\n\n"),
    Case("-d -n: two heading lines and the empty line",
         args=["-d", "-n", "-r", "3", "a.txt", "b.txt"], files=INDENT_FILES,
         stdout=totals(("a.txt", 11), ("b.txt", 11))
         + "a.txt: line 1-7\nb.txt: line 1-1\n\n"),

    # Line ranges.
    Case("an empty line after every run",
         args=["-r", "3", "a.txt", "b.txt"],
         files={"a.txt": "a b c\nd e f\n", "b.txt": "d e f\nx\na b c\n"},
         stdout=totals(("a.txt", 6), ("b.txt", 7))
         + "a.txt: line 1-1" + sp(24) + "|b.txt: line 3-3" + sp(20) + "[3]\n"
         + "a b c" + sp(33) + " |a b c\n"
         + "\n"
         + "a.txt: line 2-2" + sp(24) + "|b.txt: line 1-1" + sp(20) + "[3]\n"
         + "d e f" + sp(33) + " |d e f\n"
         + "\n"),
    Case("an empty line after every run, -d",
         args=["-d", "-r", "3", "a.txt", "b.txt"],
         files={"a.txt": "a b c\nd e f\n", "b.txt": "d e f\nx\na b c\n"},
         stdout=totals(("a.txt", 6), ("b.txt", 7))
         + "a.txt: line 1-1\nb.txt: line 3-3\n<a b c\n---\n>a b c\n\n"
         + "a.txt: line 2-2\nb.txt: line 1-1\n<d e f\n---\n>d e f\n\n"),
    Case("whole lines around a chunk; its last line is the one of its "
         "last token",
         args=["-r", "4", "a.txt", "b.txt"],
         files={"a.txt": "u v a b\nc d\n\nw\n", "b.txt": "a b c d y\n"},
         stdout=totals(("a.txt", 7), ("b.txt", 5))
         + "a.txt: line 1-2" + sp(24) + "|b.txt: line 1-1" + sp(20) + "[4]\n"
         + "u v a b" + sp(31) + " |a b c d y\n"
         + "c d" + sp(35) + " |\n"
         + "\n"),
    Case("both chunks in one file, each read from its own line",
         args=["-r", "3", "r.txt"],
         files={"r.txt": "a b c\nd\na b c\n"},
         stdout=totals(("r.txt", 7))
         + "r.txt: line 1-1" + sp(24) + "|r.txt: line 3-3" + sp(20) + "[3]\n"
         + "a b c" + sp(33) + " |a b c\n"
         + "\n"),

    # Last line without a newline, CRLF line ends.
    Case("last line without a newline",
         args=["-r", "3", "a.txt", "b.txt"],
         files={"a.txt": "p q\nr s t", "b.txt": "r s t"},
         stdout=totals(("a.txt", 5), ("b.txt", 3))
         + "a.txt: line 2-2" + sp(24) + "|b.txt: line 1-1" + sp(20) + "[3]\n"
         + "r s t" + sp(33) + " |r s t\n"
         + "\n"),
    Case("last line without a newline, -d",
         args=["-d", "-r", "3", "a.txt", "b.txt"],
         files={"a.txt": "p q\nr s t", "b.txt": "r s t"},
         stdout=totals(("a.txt", 5), ("b.txt", 3))
         + "a.txt: line 2-2\nb.txt: line 1-1\n<r s t\n---\n>r s t\n\n"),
    Case("last line without a newline after a line too long for the table",
         args=["-r", "3", "a.txt", "b.txt"],
         files={"a.txt": sp(40000) + "\np q\nr s t", "b.txt": "r s t"},
         stdout=totals(("a.txt", 5), ("b.txt", 3))
         + "a.txt: line 3-3" + sp(24) + "|b.txt: line 1-1" + sp(20) + "[3]\n"
         + "r s t" + sp(33) + " |r s t\n"
         + "\n"),
    Case("CRLF file against its LF twin: the carriage returns not shown",
         args=["-r", "3", "a.txt", "b.txt"],
         files={"a.txt": b"p q\r\nr s t\r\n", "b.txt": b"r s t\nv\n"},
         stdout=totals(("a.txt", 5), ("b.txt", 4))
         + "a.txt: line 2-2" + sp(24) + "|b.txt: line 1-1" + sp(20) + "[3]\n"
         + "r s t" + sp(33) + " |r s t\n"
         + "\n"),
    Case("CRLF files, -d: the carriage returns not shown",
         args=["-d", "-r", "3", "a.txt", "b.txt"],
         files={"a.txt": b"p q\r\nr s t\r\n", "b.txt": b"v\r\nr s t\r\n"},
         stdout=totals(("a.txt", 5), ("b.txt", 4))
         + "a.txt: line 2-2\nb.txt: line 2-2\n<r s t\n---\n>r s t\n\n"),
    Case("only the carriage return right before the line feed is dropped",
         args=["-d", "-r", "3", "a.txt", "b.txt"],
         files={"a.txt": b"a b c\r\r\n", "b.txt": b"a b c\r\r\n"},
         stdout=totals(("a.txt", 3), ("b.txt", 3))
         + "a.txt: line 1-1\nb.txt: line 1-1\n<a b c\r\n---\n>a b c\r\n\n"),
    Case("-d: a line is shown up to a NUL byte",
         args=["-d", "-r", "3", "a.txt", "b.txt"],
         files={"a.txt": b"a b c\0zz\nq\n", "b.txt": b"a b c\n"},
         stdout=totals(("a.txt", 3), ("b.txt", 3))
         + "a.txt: line 1-1\nb.txt: line 1-1\n<a b c\n---\n>a b c\n\n"),

    # The notice of -x.
    Case("-x: the notice after pass 1, then the same report",
         args=["-x", "-r", "3", "a.txt", "b.txt"], files=ABC_FILES,
         stdout=ABC_TOTALS + NOTICE
         + "a.txt: line 1-1" + sp(24) + "|b.txt: line 1-1" + sp(20) + "[3]\n"
         + "a b c" + sp(33) + " |a b c\n\n"),
    Case("-x without runs: the notice only",
         args=["-x", "a.txt"], files=ABC_FILES,
         stdout=totals(("a.txt", 3)) + NOTICE),
]
