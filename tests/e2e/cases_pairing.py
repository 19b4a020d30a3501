"""Which files are compared with which, and which runs the search finds.

Every word of the fixtures is a single letter, so each word has its own
token (the token of a one-byte word is the byte plus one) and the only
runs are the ones planted.  Most cases print headings only: -d -n gives
two heading lines per run, -n one line with the run size.
"""

from report_text import pass1
from tokalike_case import Case

PROGRAMS = ["tokalike-text"]


def chunk(name, first, last):
    return f"{name}: line {first}-{last}"


def runs_dn(*runs):
    """-d -n report: per run two heading lines and an empty line.  A run
    is (name0, first0, last0, name1, first1, last1)."""
    return "".join(f"{chunk(*r[:3])}\n{chunk(*r[3:])}\n\n" for r in runs)


def runs_n(*runs):
    """-n report at the default width (columns of 38): the left heading
    padded to 39 characters, "|", the right heading, blanks up to
    76 - digits, the bracketed size.  A run is (chunk0, chunk1, size)."""
    out = []
    for left, right, size in runs:
        line = left.ljust(39) + "|" + right
        line = line.ljust(76 - len(str(size))) + f"[{size}]\n"
        out.append(line + "\n")
    return "".join(out)


# Three files: A repeats its line, B and C hold A's line and one more.
ABC = {
    "A.txt": "p q r\np q r\n",
    "B.txt": "p q r\ns t u\n",
    "C.txt": "s t u\np q r\n",
}
A1, A2 = ("A.txt", 1, 1), ("A.txt", 2, 2)
B1, B2 = ("B.txt", 1, 1), ("B.txt", 2, 2)
C1, C2 = ("C.txt", 1, 1), ("C.txt", 2, 2)
P_ABC = (("A.txt", 6), ("B.txt", 6), ("C.txt", 6))


def pairing(name, options, args, runs):
    entries = [("/" if a == "/" else (a, 6)) for a in args]
    return Case(name, args=["-r", "3", "-d", "-n"] + options + args,
                files=ABC, stdout=pass1(*entries) + runs_dn(*runs))


CASES = [
    # Partner ranges, no separator.
    pairing("no option: every file against itself and all later files",
            [], ["A.txt", "B.txt", "C.txt"],
            [A1 + A2, A2 + B1, B1 + C2, B2 + C1]),
    pairing("-s: never against itself; a partner chunk may serve twice",
            ["-s"], ["A.txt", "B.txt", "C.txt"],
            [A1 + B1, A2 + B1, B1 + C2, B2 + C1]),
    pairing("-e: each later file on its own, in ascending order",
            ["-e"], ["A.txt", "B.txt", "C.txt"],
            [A1 + A2, A1 + B1, A2 + B1, A1 + C2, A2 + C2, B1 + C2, B2 + C1]),
    pairing("-e -s: each later file on its own, never itself",
            ["-e", "-s"], ["A.txt", "B.txt", "C.txt"],
            [A1 + B1, A2 + B1, A1 + C2, A2 + C2, B1 + C2, B2 + C1]),
    pairing("-S without a separator compares nothing",
            ["-S"], ["A.txt", "B.txt", "C.txt"], []),
    # Separators.
    pairing("separator: old files are never compared with each other",
            [], ["A.txt", "/", "B.txt", "C.txt"], [A1 + A2, A2 + B1]),
    pairing("-S: the new file against the old files only",
            ["-S"], ["A.txt", "/", "B.txt", "C.txt"], [A1 + B1, A2 + B1]),
    pairing("-e -S: each old file on its own",
            ["-e", "-S"], ["A.txt", "/", "B.txt", "C.txt"],
            [A1 + B1, A2 + B1, A1 + C2, A2 + C2]),
    pairing("-s with two new files pairs them with each other",
            ["-s"], ["A.txt", "B.txt", "/", "C.txt"],
            [A1 + B1, A2 + B1, B1 + C2, B2 + C1]),
    pairing("-S takes precedence over -s",
            ["-s", "-S"], ["A.txt", "B.txt", "/", "C.txt"],
            [A1 + C2, A2 + C2, B1 + C2, B2 + C1]),
    pairing("separator first: no file is new",
            [], ["/", "A.txt", "B.txt", "C.txt"], []),
    pairing("separator last: every file is new",
            [], ["A.txt", "B.txt", "C.txt", "/"],
            [A1 + A2, A2 + B1, B1 + C2, B2 + C1]),
    pairing("separator last with -S: no old file to compare with",
            ["-S"], ["A.txt", "B.txt", "C.txt", "/"], []),
    pairing("two separators: the last one divides, the first is a new slot",
            ["-S"], ["A.txt", "/", "B.txt", "/", "C.txt"],
            [A1 + C2, A2 + C2, B1 + C2, B2 + C1]),
    pairing("two separators without -S",
            [], ["A.txt", "/", "B.txt", "/", "C.txt"],
            [A1 + A2, A2 + B1, B1 + C2, B2 + C1]),

    # A file compared with itself.
    Case("repeat inside one file: the chunks adjoin and never overlap",
         args=["-r", "2", "-n", "R.txt"],
         files={"R.txt": "a\na\na\na\na\na\n"},
         stdout=pass1(("R.txt", 6))
         + runs_n((chunk("R.txt", 1, 3), chunk("R.txt", 4, 6), 3))),
    Case("repeat inside one file without hashing",
         args=["-x", "-r", "2", "-n", "R.txt"],
         files={"R.txt": "a\na\na\na\na\na\n"},
         stdout=pass1(("R.txt", 6))
         + ">>> Not enough memory for the hash tables, "
         "this is going to take time!\n\n"
         + runs_n((chunk("R.txt", 1, 3), chunk("R.txt", 4, 6), 3))),
    Case("three copies in one file give two runs, not one overlapping run",
         args=["-r", "3", "-d", "-n", "R.txt"],
         files={"R.txt": "a b c\na b c\na b c\n"},
         stdout=pass1(("R.txt", 9))
         + runs_dn(("R.txt", 1, 1, "R.txt", 2, 2),
                   ("R.txt", 2, 2, "R.txt", 3, 3))),
    Case("-s: a repeat inside one file is not reported",
         args=["-s", "-r", "2", "-n", "R.txt"],
         files={"R.txt": "a\na\na\na\na\na\n"},
         stdout=pass1(("R.txt", 6))),

    # Which run is taken, and where the scan goes on.
    Case("largest run first, equal sizes in the order found",
         args=["-s", "-r", "3", "-n", "A.txt", "B.txt"],
         files={"A.txt": "a b c\nd e f g h\ni j k\nl m n o\n",
                "B.txt": "l m n o\ni j k\nd e f g h\na b c\n"},
         stdout=pass1(("A.txt", 15), ("B.txt", 15))
         + runs_n((chunk("A.txt", 2, 2), chunk("B.txt", 3, 3), 5),
                  (chunk("A.txt", 4, 4), chunk("B.txt", 1, 1), 4),
                  (chunk("A.txt", 1, 1), chunk("B.txt", 4, 4), 3),
                  (chunk("A.txt", 3, 3), chunk("B.txt", 2, 2), 3))),
    Case("the scan goes on after the run: its tokens start no other run",
         args=["-r", "3", "-n", "A.txt", "B.txt", "C.txt"],
         files={"A.txt": "a b c d e\n", "B.txt": "a b c d e\n",
                "C.txt": "c d e\n"},
         stdout=pass1(("A.txt", 5), ("B.txt", 5), ("C.txt", 3))
         + runs_n((chunk("A.txt", 1, 1), chunk("B.txt", 1, 1), 5),
                  (chunk("B.txt", 1, 1), chunk("C.txt", 1, 1), 3))),
    Case("a longer match in a later file beats a shorter one in an earlier",
         args=["-r", "3", "-n", "A.txt", "B.txt", "C.txt"],
         files={"A.txt": "a b c d\n", "B.txt": "a b c\n",
                "C.txt": "a b c d\n"},
         stdout=pass1(("A.txt", 4), ("B.txt", 3), ("C.txt", 4))
         + runs_n((chunk("A.txt", 1, 1), chunk("C.txt", 1, 1), 4),
                  (chunk("B.txt", 1, 1), chunk("C.txt", 1, 1), 3))),

    # File boundaries and short files.
    Case("a partner chunk stops at the end of its file",
         args=["-r", "3", "-d", "-n", "X.txt", "Y.txt", "Z.txt"],
         files={"X.txt": "a b c d e f\n", "Y.txt": "a b c\n",
                "Z.txt": "d e f\n"},
         stdout=pass1(("X.txt", 6), ("Y.txt", 3), ("Z.txt", 3))
         + runs_dn(("X.txt", 1, 1, "Y.txt", 1, 1),
                   ("X.txt", 1, 1, "Z.txt", 1, 1))),
    Case("files shorter than -r: adjoining spans never make a run together",
         args=["-r", "4", "-d", "-n", "Y.txt", "Z.txt", "X.txt"],
         files={"X.txt": "a b c d e f\n", "Y.txt": "a b c\n",
                "Z.txt": "d e f\n"},
         stdout=pass1(("Y.txt", 3), ("Z.txt", 3), ("X.txt", 6))),
    Case("a partner shorter than -r yields nothing",
         args=["-r", "4", "-d", "-n", "A.txt", "B.txt"],
         files={"A.txt": "a b c d\n", "B.txt": "a b c\n"},
         stdout=pass1(("A.txt", 4), ("B.txt", 3))),
]
