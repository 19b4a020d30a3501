"""Command-line options: letters, grouping, the numeric values of -r and -w
with their two forms and their wrap-around, the three option diagnostics,
the checks of the two settings and the exit statuses.

The settings are observed through their effect: two files that share
one line of exactly ten tokens give one run of 10 tokens when the run
size is at most 10 and none when it is larger; the heading of that run
shows the page width.

Every program runs every case, on fixtures written in its own language
(FIXTURES): the same cases must hold for each front end.
"""

from dataclasses import dataclass

from tokalike_case import Case

PROGRAMS = "all"


@dataclass
class Fixture:
    ten: str         # one line of ten tokens that is one whole run, as it is
                     # (no token cut from its start or its end, with -f too)
    two: str         # a file of two tokens on one line
    two_shown: str   # the tokens of `two` as the token display shows them
    one: str         # a file of one token
    two_f_more: str = ""  # what -f adds to the display of `two` (Python's
                          # logical line end), shown


FIXTURES = {
    "tokalike-text": Fixture(ten="w1 w2 w3 w4 w5 w6 w7 w8 w9 w10\n",
                             two="alpha beta\n", two_shown="$F#}",
                             one="gamma\n"),
    "tokalike-lisp": Fixture(ten="(setq a (list b c d))\n", two="car x\n",
                             two_shown=" h @", one="nil\n"),
    "tokalike-pascal": Fixture(ten="begin x := y * (z) end\n", two="alpha beta\n",
                               two_shown=" @ @", one="gamma\n"),
    "tokalike-python": Fixture(ten="x = a * b(c + d)\n", two="x y\n",
                               two_shown=" @ @", one="x\n", two_f_more=" ;"),
    "tokalike-m2": Fixture(ten="BEGIN a := b + c * d END\n",
                           two="VAR x\n", two_shown=" v @",
                           one="BEGIN\n"),
    "tokalike-cpp": Fixture(ten="{ a += (c * d) }\n", two="alpha beta\n",
                            two_shown=" @ @", one="gamma\n"),
    "tokalike-java": Fixture(ten="{ x = -y * (z) }\n", two="alpha beta\n",
                             two_shown=" @ @", one="gamma\n"),
    "tokalike-csharp": Fixture(ten="{ x = -y * (z) }\n", two="alpha beta\n",
                               two_shown=" @ @", one="gamma\n"),
    "tokalike-kotlin": Fixture(ten="{ x = -y * (z) }\n", two="alpha beta\n",
                               two_shown=" @ @", one="gamma\n"),
    "tokalike-php": Fixture(ten="<?php { $x = -y * (z) }\n", two="<?php alpha $beta\n",
                            two_shown=" @ @", one="<?php gamma\n"),
}

# Option -x does without the hash tables and says so after pass 1.
NOTICE = ">>> Not enough memory for the hash tables, this is going to take time!\n\n"
PASS1 = "File a.txt: 10 tokens\nFile b.txt: 10 tokens\nTotal: 20 tokens\n\n"
ONE_PASS1 = "File a.txt: 2 tokens\nTotal: 2 tokens\n\n"
# The run of the ten tokens, as headings only (-d -n).
HEADINGS = PASS1 + "a.txt: line 1-1\nb.txt: line 1-1\n\n"

# Set by cases_for() for the program whose cases are being built; the
# _F forms are those under -f.
TEN = PAIR = ONE = ONE_SHOWN = ONE_F_SHOWN = ONE_F_PASS1 = None


def side_by_side_heading(width):
    """The heading line of the ten-word run for a page width."""
    column = width // 2 - 2
    line = "a.txt: line 1-1"
    line += " " * max(0, column + 1 - len(line)) + "|" + "b.txt: line 1-1"
    line += " " * max(0, 2 * column - 2 - len(line)) + "[10]\n"
    return line


def side_by_side(width, body=True):
    column = width // 2 - 2
    text = PASS1 + side_by_side_heading(width)
    if body:
        text += TEN[:-1][:column].ljust(column) + " |" + TEN[:-1][:column] + "\n"
    return text + "\n"


LISTING = (
    "Possible options  are:\n"
    "\t-r N\tminimum run size\n"
    "\t-w N\tpage width\n"
    "\t-f\tfunction-like forms only\n"
    "\t-d\tuse diff format for output\n"
    "\t-e\tcompare each file to each file separately\n"
    "\t-s\tdo not compare file to itself\n"
    "\t-S\tcompare new files to old files only\n"
    "\t-F\tkeep function identifiers in tact\n"
    "\t-n\tdisplay headings only\n"
    "\t-x\tdo not use hashing\n"
    "\t--\tlanguage processor output\n"
)


def unknown(letter):
    return "{prog}: option -" + letter + " unknown\n" + LISTING


def no_argument(letter):
    return "{prog}: option " + letter + " requires another argument\n"


def not_numeric(char):
    return "{prog}: " + char + " is not numeric\n"


RUN_SIZE = "{prog}: bad run size; form is: -r N\n"
PAGE_WIDTH = "{prog}: bad page width; form is: -w N\n"


def heads(name, args):
    """A case whose run-size setting is 10 or less: the run is reported."""
    return Case(name, args=["-d", "-n"] + args + ["a.txt", "b.txt"],
                files=PAIR, stdout=HEADINGS)


def no_run(name, args):
    """A case whose run-size setting is above 10: pass 1 lines only."""
    return Case(name, args=["-d", "-n"] + args + ["a.txt", "b.txt"],
                files=PAIR, stdout=PASS1)


def refused(name, args, stderr, files=None):
    return Case(name, args=args, files=files if files is not None else ONE,
                stderr=stderr, status=1)


def cases_for(program):
    global TEN, PAIR, ONE, ONE_SHOWN, ONE_F_SHOWN, ONE_F_PASS1
    fixture = FIXTURES[program]
    TEN = fixture.ten
    PAIR = {"a.txt": TEN, "b.txt": TEN}
    ONE = {"a.txt": fixture.two}
    ONE_SHOWN = ("File a.txt:nl_cnt, tk_cnt, fs_pos: tokens\n1,0,0:" + fixture.two_shown
                 + "\n2,2,%d:\n" % len(fixture.two.encode()))
    f_count = 2 + len(fixture.two_f_more) // 2
    ONE_F_SHOWN = ("File a.txt:nl_cnt, tk_cnt, fs_pos: tokens\n1,0,0:" + fixture.two_shown
                   + fixture.two_f_more + "\n2,%d,%d:\n" % (f_count, len(fixture.two.encode())))
    ONE_F_PASS1 = "File a.txt: %d tokens\nTotal: %d tokens\n\n" % (f_count, f_count)
    return cases(fixture)


def cases(fixture):
    return [
        # The default run size is 24, so ten shared words are no run.
        Case("default run size finds no run of 10", args=["a.txt", "b.txt"],
             files=PAIR, stdout=PASS1),

        # -r: attached or separate value, digits only, modulo 65536.
        heads("-r value attached", ["-r10"]),
        heads("-r value in the next word", ["-r", "10"]),
        no_run("-r 11 is above the run", ["-r", "11"]),
        heads("options go on after a value in the next word", ["-r", "10", "-dn"]),
        heads("-r trailing non-digits are ignored", ["-r10x"]),
        heads("-r next-word value with trailing non-digits", ["-r", "9abc"]),
        heads("-r leading zeros", ["-r", "0010"]),
        heads("-r 65546 wraps to 10", ["-r", "65546"]),
        no_run("-r 65547 wraps to 11", ["-r65547"]),
        heads("-r 131082 wraps twice to 10", ["-r", "131082"]),
        heads("the last -r wins", ["-r", "11", "-r", "10"]),
        no_run("the last -r wins the other way", ["-r10", "-r11"]),

        # Letters grouped before a numeric option are options; after it the
        # rest of the word is the value.
        heads("letters before -r in one word", ["-nr10"]),
        Case("letters after the -r value are not options",
             args=["-r10n", "a.txt", "b.txt"], files=PAIR,
             stdout=side_by_side(80)),
        Case("-- after a numeric value is part of the value",
             args=["-r10-", "a.txt", "b.txt"], files=PAIR,
             stdout=side_by_side(80)),
        Case("grouped letters act one by one", args=["-dn", "-r10", "a.txt", "b.txt"],
             files=PAIR, stdout=HEADINGS),

        # -w, observed in the side-by-side heading.
        Case("default page width", args=["-n", "-r10", "a.txt", "b.txt"], files=PAIR,
             stdout=side_by_side(80, body=False)),
        Case("-w value attached", args=["-n", "-r10", "-w60", "a.txt", "b.txt"],
             files=PAIR, stdout=side_by_side(60, body=False)),
        Case("-w value in the next word", args=["-nr10", "-w", "60", "a.txt", "b.txt"],
             files=PAIR, stdout=side_by_side(60, body=False)),
        Case("-w 65596 wraps to 60", args=["-nw", "65596", "-r10", "a.txt", "b.txt"],
             files=PAIR, stdout=side_by_side(60, body=False)),
        Case("-w 4 is the smallest width", args=["-r10", "-w4", "a.txt", "b.txt"],
             files=PAIR, stdout=side_by_side(4)),
        Case("-w 32767 is the largest width", args=["-n", "-r10", "-w32767", "a.txt", "b.txt"],
             files=PAIR, stdout=side_by_side(32767, body=False)),

        # Every letter of the table is accepted in every program.
        Case("every letter at once", args=["-fdesSFnx", "-r", "24", "-w", "80", "a.txt"],
             files=ONE, stdout=ONE_F_PASS1 + NOTICE),
        Case("every letter one by one",
             args=["-f", "-d", "-e", "-s", "-S", "-F", "-n", "-x", "a.txt"],
             files=ONE, stdout=ONE_F_PASS1 + NOTICE),
        Case("a repeated letter acts once", args=["-ff", "-xx", "a.txt"], files=ONE,
             stdout=ONE_F_PASS1 + NOTICE),
        Case("a lone - is consumed and ignored", args=["-", "a.txt"], files=ONE,
             stdout=ONE_PASS1),
        Case("a lone - before --", args=["-", "--", "a.txt"], files=ONE,
             stdout=ONE_SHOWN),
        Case("-- selects the token display", args=["--", "a.txt"], files=ONE,
             stdout=ONE_SHOWN),
        Case("- grouped with other letters", args=["-f-", "a.txt"], files=ONE,
             stdout=ONE_F_SHOWN),
        Case("--- is -- repeated", args=["---", "a.txt"], files=ONE, stdout=ONE_SHOWN),
        Case("-- with a numeric option behind it", args=["--r", "5", "a.txt"], files=ONE,
             stdout=ONE_SHOWN),
        Case("-- without files prints nothing", args=["--"]),
        Case("-- after the first file is a file name", args=["a.txt", "--"], files=ONE,
             stdout="File a.txt: 2 tokens\nFile --: >>>cannot open<<< 0 tokens\n"
                    "Total: 2 tokens\n\n",
             stderr="{prog}: file --: cannot open\n"),
        Case("an unknown letter after the first file is a file name",
             args=["a.txt", "-z"], files={"a.txt": fixture.two, "-z": fixture.one},
             stdout="File a.txt: 2 tokens\nFile -z: 1 token\nTotal: 3 tokens\n\n"),

        # Unknown letters: message and listing.
        refused("unknown letter", ["-z", "a.txt"], unknown("z")),
        refused("unknown letter after known ones", ["-fdz", "a.txt"], unknown("z")),
        refused("letters are case-sensitive", ["-D", "a.txt"], unknown("D")),
        refused("unknown letter in a later word", ["-f", "-n", "-q", "a.txt"], unknown("q")),
        refused("unknown letter with no files", ["-z"], unknown("z")),
        refused("a non-ASCII byte is one unknown letter", ["-\u00e9"],
                b"{prog}: option -\xc3 unknown\n" + LISTING.encode()),
        refused("a percent sign is one unknown letter", ["-%"], unknown("%")),
        refused("parsing goes on after a lone -", ["-", "-z", "a.txt"], unknown("z")),
        refused("a word of blanks is an option word", ["- ", "a.txt"], unknown(" ")),

        # Missing and non-numeric values: message only.
        refused("-r as the last word", ["-r"], no_argument("r")),
        refused("-w as the last word", ["-w"], no_argument("w")),
        refused("-r last after grouped letters", ["-fr"], no_argument("r")),
        refused("-rf is not numeric", ["-rf", "a.txt"], not_numeric("f")),
        refused("-w value not numeric", ["-w", "wide", "a.txt"], not_numeric("w")),
        refused("a value with a sign", ["-r", "-5", "a.txt"], not_numeric("-")),
        refused("a value with a plus sign", ["-r+5", "a.txt"], not_numeric("+")),
        refused("a value with a leading blank", ["-r", " 5", "a.txt"], not_numeric(" ")),
        refused("an empty value word", ["-r", "", "a.txt"], b"{prog}: \x00 is not numeric\n"),
        refused("the value of -r is the next word even if it is a file name",
                ["-r", "a.txt"], not_numeric("a")),

        # The first error ends the process; nothing before it takes effect.
        refused("first error wins: unknown before missing value", ["-z", "-r"], unknown("z")),
        refused("first error wins: not numeric before unknown", ["-rx", "-z"], not_numeric("x")),
        refused("an option error comes before the run-size check", ["-r0", "-z"], unknown("z")),
        refused("an option error comes before the token display", ["--", "-z", "a.txt"],
                unknown("z")),

        # The checks of the settings: run size, then page width, then --.
        refused("run size 0", ["-r0", "a.txt"], RUN_SIZE),
        refused("run size 0 in the next word", ["-r", "0", "a.txt"], RUN_SIZE),
        refused("run size 65536 wraps to 0", ["-r", "65536", "a.txt"], RUN_SIZE),
        refused("run size 000", ["-r000", "a.txt"], RUN_SIZE),
        refused("run size 0 without files", ["-r0"], RUN_SIZE),
        refused("page width 0", ["-w0", "a.txt"], PAGE_WIDTH),
        refused("page width 65536 wraps to 0", ["-w", "65536", "a.txt"], PAGE_WIDTH),
        refused("page width 3", ["-w3", "a.txt"], PAGE_WIDTH),
        refused("page width 65539 wraps to 3", ["-w65539", "a.txt"], PAGE_WIDTH),
        refused("page width 32768", ["-w", "32768", "a.txt"], PAGE_WIDTH),
        refused("page width 65535", ["-w", "65535", "a.txt"], PAGE_WIDTH),
        refused("both zero: only the run size", ["-r0", "-w0", "a.txt"], RUN_SIZE),
        refused("both zero in the other order: only the run size", ["-w0", "-r0", "a.txt"],
                RUN_SIZE),
        refused("run size before a narrow page width", ["-w3", "-r", "65536"], RUN_SIZE),
        refused("run size 0 with --", ["--", "-r0", "a.txt"], RUN_SIZE),
        refused("page width 0 with --", ["-w0", "--", "a.txt"], PAGE_WIDTH),
        refused("page width 2 with --", ["---w2", "a.txt"], PAGE_WIDTH),
        refused("a bad setting is refused before any file is read", ["-r0", "missing.txt"],
                RUN_SIZE, files={}),
    ]
