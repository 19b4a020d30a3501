"""Pass 1 of tokalike-text: one line per file argument with its token
count, "separator" for "/", the cannot-open marker and diagnostic, the
total and the empty line after it, and the two limits of the token store
(59999 tokens, 65000 line ends) that end the process in the middle of a
file's line.

The inputs hold no passage of 24 shared tokens (or the run size is set
above the number of tokens), so nothing follows the pass-1 lines.
"""

from tokalike_case import DIRECTORY, NAMED_PIPE, SOCKET, Case

PROGRAMS = ["tokalike-text"]

CANNOT = "{prog}: file %s: cannot open\n"
TK_OVERFLOW = "{prog}: TK_INCR causes overflow\n"
NL_OVERFLOW = "{prog}: NL_INCR causes unsigned integer overflow\n"


def words(count, per_line=10):
    """count one-letter words, per_line of them on each line."""
    lines, left = [], count
    while left > 0:
        n = min(per_line, left)
        lines.append(" ".join(["a"] * n) + "\n")
        left -= n
    return "".join(lines)


# More words than any run can have: no run search result to print.
NO_RUN = ["-r", "65535"]

CASES = [
    Case("counts and the total", args=["a.txt", "b.txt", "c.txt"],
         files={"a.txt": "one two\nthree\n", "b.txt": "four", "c.txt": ""},
         stdout="File a.txt: 3 tokens\nFile b.txt: 1 token\nFile c.txt: 0 tokens\n"
                "Total: 4 tokens\n\n"),
    Case("a total of one token", args=["a.txt"], files={"a.txt": "\n\n  only \n"},
         stdout="File a.txt: 1 token\nTotal: 1 token\n\n"),
    Case("blank lines add no token", args=["a.txt"], files={"a.txt": "\n\n \t\n\n"},
         stdout="File a.txt: 0 tokens\nTotal: 0 tokens\n\n"),
    Case("no file arguments", args=[], stdout="Total: 0 tokens\n\n"),
    Case("no file arguments after options", args=["-s", "-r", "5"],
         stdout="Total: 0 tokens\n\n"),

    Case("a separator", args=["a.txt", "/", "b.txt"],
         files={"a.txt": "one two\n", "b.txt": "three\n"},
         stdout="File a.txt: 2 tokens\nFile /: separator\nFile b.txt: 1 token\n"
                "Total: 3 tokens\n\n"),
    Case("separators first, twice and last", args=["/", "a.txt", "/", "/"],
         files={"a.txt": "one two\n"},
         stdout="File /: separator\nFile a.txt: 2 tokens\nFile /: separator\n"
                "File /: separator\nTotal: 2 tokens\n\n"),
    Case("only a separator", args=["/"], stdout="File /: separator\nTotal: 0 tokens\n\n"),

    Case("cannot open", args=["a.txt", "missing.txt", "b.txt"],
         files={"a.txt": "one\n", "b.txt": "two three\n"},
         stdout="File a.txt: 1 token\nFile missing.txt: >>>cannot open<<< 0 tokens\n"
                "File b.txt: 2 tokens\nTotal: 3 tokens\n\n",
         stderr=CANNOT % "missing.txt"),
    Case("every file missing", args=["x", "y"],
         stdout="File x: >>>cannot open<<< 0 tokens\nFile y: >>>cannot open<<< 0 tokens\n"
                "Total: 0 tokens\n\n",
         stderr=CANNOT % "x" + CANNOT % "y"),
    Case("a directory cannot be opened", args=["d", "a.txt"],
         files={"d": DIRECTORY, "a.txt": "one\n"},
         stdout="File d: >>>cannot open<<< 0 tokens\nFile a.txt: 1 token\n"
                "Total: 1 token\n\n",
         stderr=CANNOT % "d"),
    # Every pass reads a file again, which a pipe, a socket or a device
    # does not allow: such an argument used to leave the program waiting
    # for a writer forever.
    Case("a named pipe cannot be opened and no pass waits on it", args=["-r", "1", "p", "a.txt"],
         files={"p": NAMED_PIPE, "a.txt": "one\n"},
         stdout="File p: >>>cannot open<<< 0 tokens\nFile a.txt: 1 token\n"
                "Total: 1 token\n\n",
         stderr=CANNOT % "p"),
    Case("a socket cannot be opened", args=["s", "a.txt"],
         files={"s": SOCKET, "a.txt": "one\n"},
         stdout="File s: >>>cannot open<<< 0 tokens\nFile a.txt: 1 token\n"
                "Total: 1 token\n\n",
         stderr=CANNOT % "s"),
    Case("a character device other than /dev/null cannot be opened",
         args=["/dev/zero", "/dev/null", "a.txt"], files={"a.txt": "one\n"},
         stdout="File /dev/zero: >>>cannot open<<< 0 tokens\nFile /dev/null: 0 tokens\n"
                "File a.txt: 1 token\nTotal: 1 token\n\n",
         stderr=CANNOT % "/dev/zero"),
    Case("./ and // are file names, not separators", args=["./", "//", "a.txt"],
         files={"a.txt": "one\n"},
         stdout="File ./: >>>cannot open<<< 0 tokens\nFile //: >>>cannot open<<< 0 tokens\n"
                "File a.txt: 1 token\nTotal: 1 token\n\n",
         stderr=CANNOT % "./" + CANNOT % "//"),
    Case("other names with slashes are ordinary file names", args=["sub/a.txt", "./a.txt", "/a.txt"],
         files={"sub/a.txt": "one two\n", "a.txt": "three\n"},
         stdout="File sub/a.txt: 2 tokens\nFile ./a.txt: 1 token\n"
                "File /a.txt: >>>cannot open<<< 0 tokens\nTotal: 3 tokens\n\n",
         stderr=CANNOT % "/a.txt"),
    Case("a file named twice is read twice", args=["a.txt", "a.txt"],
         files={"a.txt": "one two three\n"},
         stdout="File a.txt: 3 tokens\nFile a.txt: 3 tokens\nTotal: 6 tokens\n\n"),
    Case("an option-like word after the first file is a file name",
         args=["a.txt", "-x", "-r", "-"], files={"a.txt": "one\n", "-x": "two three\n"},
         stdout="File a.txt: 1 token\nFile -x: 2 tokens\nFile -r: >>>cannot open<<< 0 tokens\n"
                "File -: >>>cannot open<<< 0 tokens\nTotal: 3 tokens\n\n",
         stderr=CANNOT % "-r" + CANNOT % "-"),
    Case("an empty file name cannot be opened", args=["", "a.txt"], files={"a.txt": "one\n"},
         stdout="File : >>>cannot open<<< 0 tokens\nFile a.txt: 1 token\nTotal: 1 token\n\n",
         stderr=CANNOT % ""),
    Case("names are printed as given", args=["%d %s.txt"], files={"%d %s.txt": "one\n"},
         stdout="File %d %s.txt: 1 token\nTotal: 1 token\n\n"),

    # The token array holds 59999 tokens; the 60000th ends the process
    # with the current file's line unfinished.
    Case("59999 tokens fit", args=NO_RUN + ["a.txt", "b.txt"],
         files={"a.txt": words(50000), "b.txt": words(9999)},
         stdout="File a.txt: 50000 tokens\nFile b.txt: 9999 tokens\n"
                "Total: 59999 tokens\n\n"),
    Case("the 60000th token overflows", args=NO_RUN + ["a.txt", "b.txt", "c.txt"],
         files={"a.txt": words(50000), "b.txt": words(10000), "c.txt": "one\n"},
         stdout="File a.txt: 50000 tokens\nFile b.txt: ",
         stderr=TK_OVERFLOW, status=1),
    Case("the 60000th token overflows in a single file", args=NO_RUN + ["a.txt"],
         files={"a.txt": words(60000)}, stdout="File a.txt: ",
         stderr=TK_OVERFLOW, status=1),
    Case("the 60000th token overflows after a missing file",
         args=NO_RUN + ["a.txt", "missing.txt", "b.txt"],
         files={"a.txt": words(59999), "b.txt": "one\n"},
         stdout="File a.txt: 59999 tokens\nFile missing.txt: >>>cannot open<<< 0 tokens\n"
                "File b.txt: ",
         stderr=CANNOT % "missing.txt" + TK_OVERFLOW, status=1),

    # The line table holds 65000 line ends over all files; the 65001st
    # ends the process.  A last line with tokens but no newline counts as
    # a line end; a last line of blanks does not.
    Case("65000 line ends fit", args=["a.txt", "b.txt"],
         files={"a.txt": "\n" * 64999, "b.txt": "\n"},
         stdout="File a.txt: 0 tokens\nFile b.txt: 0 tokens\nTotal: 0 tokens\n\n"),
    Case("the 65001st line end overflows", args=["a.txt", "b.txt"],
         files={"a.txt": "\n" * 65000, "b.txt": "\n"},
         stdout="File a.txt: 0 tokens\nFile b.txt: ",
         stderr=NL_OVERFLOW, status=1),
    Case("the 65001st line end overflows in a single file", args=["a.txt"],
         files={"a.txt": "\n" * 65001}, stdout="File a.txt: ",
         stderr=NL_OVERFLOW, status=1),
    Case("a last line without newline is the 65001st line end", args=["a.txt"],
         files={"a.txt": "\n" * 65000 + "word"}, stdout="File a.txt: ",
         stderr=NL_OVERFLOW, status=1),
    Case("a last line ended by NUL is the 65001st line end", args=["a.txt"],
         files={"a.txt": b"\n" * 65000 + b"word\x00\n"}, stdout="File a.txt: ",
         stderr=NL_OVERFLOW, status=1),
    Case("a last line of blanks without newline is no line end", args=["a.txt"],
         files={"a.txt": "\n" * 65000 + " \t "},
         stdout="File a.txt: 0 tokens\nTotal: 0 tokens\n\n"),
    Case("line ends are not counted once a long line dropped the table",
         args=["a.txt"],
         files={"a.txt": "x" * 40000 + "\n" + "\n" * 70000 + "y\n"},
         stdout="File a.txt: 2 tokens\nTotal: 2 tokens\n\n"),

    # Counts are 16-bit: more file arguments are refused before any file
    # is read.
    Case("65535 file arguments are taken", args=["/"] * 65534 + ["a.txt"],
         files={"a.txt": "one\n"},
         stdout="File /: separator\n" * 65534 + "File a.txt: 1 token\nTotal: 1 token\n\n"),
    Case("65536 file arguments are refused", args=["a.txt"] * 65536,
         files={"a.txt": "one\n"}, stderr="{prog}: too many files\n", status=1),
]
