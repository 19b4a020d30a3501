"""tokalike-batch's command line as people type it: options anywhere
before a bare "--", --name=value, the program options as batch options;
words that name an option where a value or a file belongs refused before
anything runs; messages as "NAME: reason"; names shown so that none can
pass for another.  Every word of the fixtures is one letter (-r 4)."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from archive_build import zip_bytes  # noqa: E402
from batch_table import HEADER, row, summary  # noqa: E402
from languages import NAMES  # noqa: E402
from tokalike_case import Case  # noqa: E402

PROGRAMS = ["tokalike-batch"]

TRY = "Try 'tokalike-batch --help' for more information.\n"
# The language names as messages list them, in the order of the list.
LANGUAGE_NAMES = ", ".join(NAMES[:-1]) + " or " + NAMES[-1]
A = "p q r s t\np q r s t\n"
B = "p q r s t\nu v w\n"
PAIR = {"A.txt": A, "B.txt": B}


def listed(a="A.txt", b="B.txt"):
    return HEADER + row((10, 8), (10, 5), 2, 5, (2, 1), (a, b))


def ranked(a="A.txt", b="B.txt", files=2, compared=1):
    return summary(files, None, compared, 1, (15 / 18, a, b))


# Eleven files that share one passage of five tokens beside six of their
# own (words whose tokens differ, no three of them in a row twice): 55
# pairs of similarity 10/22, below the table's default cut.
TAILS = ["ou qu fe ga fo ho", "go lu zu gi iu nu", "su fo nu gi fa tu", "ho ge ju go ga zu",
         "ru wu hu ga xu fi", "xu fu ou ju fa zu", "pu fa ge wu ga zu", "lu ga gu hi ge nu",
         "fa ru qu gi ge su", "ju ge hu gu fa ho", "gi ju ga fu gu fi"]
ELEVEN = {f"f{k + 1:02d}.txt": "a b c d e\n" + tail + "\n" for k, tail in enumerate(TAILS)}
ELEVEN_PAIRS = [(f"f{a:02d}.txt", f"f{b:02d}.txt") for a in range(1, 12) for b in range(a + 1, 12)]


def eleven_rows(count):
    return HEADER + "".join(row((11, 11), (5, 5), 1, 5, (1, 1), names)
                            for names in ELEVEN_PAIRS[:count])


def refused(message):
    return dict(stderr=f"tokalike-batch: {message}\n" + TRY, status=1)


# The same two files in Go and Rust: keywords and operators in the place
# of the words, tokens that may begin and end a run, so that they stand
# as the words' do; a text file beside them that neither language takes.
GO_PAIR = {"d/A.go": "true false nil break continue\ntrue false nil break continue\n",
           "d/B.go": "true false nil break continue\nfallthrough * -\n", "d/C.txt": A}
RUST_PAIR = {"d/A.rs": "true false self break continue\ntrue false self break continue\n",
             "d/B.rs": "true false self break continue\nSelf * -\n", "d/C.txt": A}


def language_case(name, word, files, ext):
    return Case(name=name, args=[word, "-r", "4", "--top", "1", "d"], files=files,
                stdout=listed(f"d/A.{ext}", f"d/B.{ext}"),
                stderr=ranked(f"d/A.{ext}", f"d/B.{ext}"))


CSV_HEAD = ("rank,{0} a,{0} b,similarity,coverage,tokens a,tokens b,runs,longest,covered a,"
            "covered b\r\n")


NOTEBOOK = ('{"cells": [{"cell_type": "code", "metadata": {}, "source": "x = 1\\n"}], '
            '"metadata": {}, "nbformat": 4, "nbformat_minor": 5}')


PNG = b"\x89PNG\r\n\x1a\n" + b"\x00\x00\x00\x0dIHDR"
CASES = [
    Case(name="the language in any letter case", args=["TEXT", "A.txt", "B.txt", "-r", "4",
                                                        "--top", "1"],
         files=PAIR, stdout=listed(), stderr=ranked()),
    language_case("go and its extension", "go", GO_PAIR, "go"),
    language_case("golang is go, in any letter case", "GoLang", GO_PAIR, "go"),
    language_case("rust and its extension", "rust", RUST_PAIR, "rs"),
    language_case("rs is rust, in any letter case", "RS", RUST_PAIR, "rs"),
    Case(name="options after the files", args=["text", "A.txt", "B.txt", "-r", "4", "--top", "1"],
         files=PAIR, stdout=listed(), stderr=ranked()),
    Case(name="options before the language, --name=value, -rN",
         args=["--top=1", "-r4", "text", "A.txt", "B.txt"], files=PAIR,
         stdout=listed(), stderr=ranked()),
    Case(name="-- ends the options: a file named -dash.txt",
         args=["text", "-r", "4", "A.txt", "--", "-dash.txt"], files={"A.txt": A, "-dash.txt": B},
         stdout=listed("A.txt", "-dash.txt"), stderr=ranked("A.txt", "-dash.txt")),
    Case(name="program options right after -- are still read as options",
         args=["text", "--", "-r", "4", "A.txt", "B.txt"], files=PAIR,
         stdout=listed(), stderr=ranked()),
    Case(name="an unknown option is refused before anything runs",
         args=["text", "-r", "4", "--json", "r.json", "A.txt", "B.txt", "--tpo", "1"], files=PAIR,
         **refused("unknown option --tpo (a file of that name is written ./--tpo)")),
    Case(name="an unknown program option letter is refused",
         args=["text", "-z", "A.txt", "B.txt"], files=PAIR,
         **refused("unknown option -z (a file of that name is written ./-z)")),
    Case(name="a value missing at the end", args=["text", "A.txt", "B.txt", "--json"],
         files=PAIR, **refused("option --json needs a value")),
    Case(name="an option where a value is expected", args=["text", "--base", "--submissions", "A.txt"],
         files=PAIR, **refused("option --base needs a value before --submissions (for a value "
                               "that begins with -, write --base=VALUE)")),
    Case(name="an option where a file is expected after --",
         args=["text", "A.txt", "B.txt", "--", "--top"], files=PAIR,
         **refused("--top is a batch option: batch options go before --")),
    Case(name="the language missing", args=["A.txt", "B.txt"], files=PAIR,
         **refused(f"unknown language A.txt ({LANGUAGE_NAMES}): the language comes first, "
                   "as in tokalike-batch pascal class")),
    *[Case(name=f"a language name {word} close to one is refused with the one it likely means",
           args=[word, "A.txt", "B.txt"], files=PAIR,
           **refused(f"unknown language {word} ({LANGUAGE_NAMES}): did you mean {meant}?"))
      for word, meant in (("python3", "python"), ("py", "python"),
                          (".java", "java"), ("pas", "pascal"))],
    Case(name="--ext naming another language's files is said, and done as asked",
         args=["text", "-r", "4", "--ext", "py", "d"], files={"d/A.py": A, "d/B.py": B},
         stdout=listed("d/A.py", "d/B.py"),
         stderr="tokalike-batch: --ext .py: files ending in .py are python's (tokalike-batch "
         "python reads them); they are read as text, as asked\n" + ranked("d/A.py", "d/B.py")),
    Case(name="a class of another language: what it holds, and the program that reads it",
         args=["java", "--submissions", "c.zip"],
         files={"c.zip": zip_bytes({"c/s1/a.py": "x = 1\n", "c/s2/b.py": "y = 2\n",
                                    "c/s2/b.PY": "y = 3\n", "c/s2/notes.txt": "n\n"})},
         stdout=HEADER,
         stderr="tokalike-batch: the files given hold 3 python files (.py) and 0 of java: "
         "tokalike-batch python reads them\n"
         "tokalike-batch: c.zip: no file ending in .java\n"
         "tokalike-batch: c.zip/c/s1: a submission without any file ending in .java\n"
         "tokalike-batch: c.zip/c/s2: a submission without any file ending in .java\n"
         + summary(0, 0, 0, 0).replace("0 submissions,", "0 submissions (2 more without any "
                                                         "source file),"), status=1),
    Case(name="-r 0 is refused", args=["text", "-r", "0", "A.txt"], files=PAIR,
         **refused("a run size of 0 is refused: the programs read it as 0")),
    Case(name="-r 65536 is refused: the programs read it as 0", args=["text", "-r65536", "A.txt"],
         files=PAIR, **refused("a run size of 65536 is refused: the programs read it as 0")),
    Case(name="--top +1 is refused", args=["text", "--top", "+1", "A.txt"], files=PAIR,
         **refused("option --top needs a whole number, not '+1'")),
    Case(name="--top ' 1' is refused", args=["text", "--top", " 1", "A.txt"], files=PAIR,
         **refused("option --top needs a whole number, not ' 1'")),
    Case(name="--min 1 is accepted and lists a whole copy",
         args=["text", "-r", "4", "--min", "1", "A.txt", "B.txt", "C.txt"],
         files={**PAIR, "C.txt": A},
         stdout=HEADER + row((10, 10), (10, 10), 1, 10, (2, 2), ("A.txt", "C.txt")),
         stderr=summary(3, None, 3, 1, (1, "A.txt", "C.txt"))),
    Case(name="--merge refuses --base, which the plan holds",
         args=["text", "--merge", "jobs", "--base", "A.txt"], files=PAIR,
         **refused("--base does not apply to --merge: the plan holds the files and the options")),
    Case(name="--json with its file name forgotten would replace the first source: refused",
         args=["text", "--json", "A.txt", "B.txt"], files=PAIR,
         **refused("--json A.txt ends in .txt, as the files compared do: is its file name "
                   "missing?")),
    Case(name="--json naming a file compared would overwrite it: refused",
         args=["text", "--json", "B.md", "A.txt", "B.md"], files={"A.txt": A, "B.md": B},
         **refused("--json B.md is one of the files compared: it would be overwritten")),
    Case(name="--json with its file name forgotten before two archives would replace the first",
         args=["text", "--json", "class.zip", "last-year.zip"],
         files={"class.zip": b"PK\x05\x06" + bytes(18), "last-year.zip": b"PK\x05\x06" + bytes(18)},
         **refused("--json class.zip is named as an archive, as the classes compared are: is "
                   "its file name missing?")),
    Case(name="--html named as a tar.gz is refused, whether it exists or not",
         args=["text", "--html", "old.tar.gz", "d"], files={"d/A.txt": A, "d/B.txt": B},
         **refused("--html old.tar.gz is named as an archive, as the classes compared are: is "
                   "its file name missing?")),
    Case(name="--json that took the only class for its file: the slip is named",
         args=["text", "--json", "class.zip"], files={"class.zip": b"PK\x05\x06" + bytes(18)},
         **refused("no files given: --json took class.zip as the file to write; the report's "
                   "own name goes right after --json (--json report.json class.zip)")),
    Case(name="--html that took the only folder for its file: the slip is named",
         args=["text", "--html", "d"], files={"d/A.txt": A},
         **refused("no files given: --html took d as the file to write; the report's own "
                   "name goes right after --html (--html report.html d)")),
    Case(name="an output in a folder that does not exist is named before anything is compared",
         args=["text", "-r", "4", "--json", "none/r.json", "A.txt", "B.txt"], files=PAIR,
         stderr="tokalike-batch: cannot write none/r.json: No such file or directory\n", status=1),
    Case(name="an output that is a folder is named before anything is compared",
         args=["text", "-r", "4", "--html", "out", "A.txt", "B.txt"],
         files={**PAIR, "out/keep": "x"},
         stderr="tokalike-batch: cannot write out: Is a directory\n", status=1),
    Case(name="a write that fails gives the system's reason",
         args=["text", "-r", "4", "--json", "/dev/full", "A.txt", "B.txt"], files=PAIR,
         stdout=listed(), stderr="tokalike-batch: cannot write /dev/full: No space left on "
         "device\n" + ranked(), status=1),
    Case(name="--html inside a class folder is refused, by any path to it",
         args=["text", "--html", "d/../d/r.html", "d"], files={"d/A.txt": A, "d/B.txt": B},
         **refused("--html d/../d/r.html lies inside d, a folder compared: write it outside "
                   "the class")),
    Case(name="a file that does not exist is named with the system's reason; the rest is compared",
         args=["text", "-r", "4", "A.txt", "nofile.txt", "B.txt"], files=PAIR,
         stdout=listed(), stderr="tokalike-batch: nofile.txt: No such file or directory\n"
         + ranked(), status=1),
    Case(name="a folder that does not exist counts as no file",
         args=["text", "nosuchdir"],
         stdout=HEADER, stderr="tokalike-batch: nosuchdir: No such file or directory\n"
         + summary(0, None, 0, 0), status=1),
    Case(name="a zip archive named on the command line is refused",
         args=["text", "-r", "4", "A.txt", "B.txt", "z.txt"],
         files={**PAIR, "z.txt": b"PK\x03\x04\x14\x00\x00\x00"}, stdout=listed(),
         stderr="tokalike-batch: z.txt: not a source file (a zip archive)\n" + ranked(),
         status=1),
    Case(name="files of a directory that are no sources are skipped and counted",
         args=["text", "-r", "4", "d"],
         files={"d/A.txt": A, "d/B.txt": B, "d/image.txt": PNG, "d/nul.txt": b"p q\x00r s t\n"},
         stdout=listed("d/A.txt", "d/B.txt"),
         stderr=summary(2, None, 1, 1, (15 / 18, "d/A.txt", "d/B.txt"),
                        extra=" (2 files in directories skipped: no source)")),
    Case(name="a bidirectional control in a name is shown escaped",
         args=["text", "-r", "4", "A.txt", "\u202eB.txt"], files={"A.txt": A, "\u202eB.txt": B},
         stdout=listed("A.txt", "\\u202eB.txt"), stderr=ranked("A.txt", "\\u202eB.txt")),
    Case(name="an ill-formed name: one replacement character for its maximal subpart",
         args=["text", "-r", "4", "A.txt", "a\udce2\udc82B.txt"],
         files={"A.txt": A, "a\udce2\udc82B.txt": B},
         stdout=listed("A.txt", "a\ufffdB.txt"), stderr=ranked("A.txt", "a\ufffdB.txt")),
    Case(name="a backslash in a name is doubled, a newline written \\n",
         args=["text", "-r", "4", "a\\b.txt", "c\nd.txt"], files={"a\\b.txt": A, "c\nd.txt": B},
         stdout=listed("a\\\\b.txt", "c\\nd.txt"), stderr=ranked("a\\\\b.txt", "c\\nd.txt")),
    Case(name="--csv - writes the table as CSV instead: a field with a separator quoted, a "
         "formula's first character after an apostrophe",
         args=["text", "-r", "4", "--csv", "-", "--labels", "l.csv", "A.txt", "=B.txt"],
         files={"A.txt": A, "=B.txt": B, "l.csv": 'name,group\nA.txt,"G1;=1+1;@SUM(1)"\n'},
         stdout=CSV_HEAD.format("file") + '1,"A.txt [G1;=1+1;@SUM(1)]",\'=B.txt,0.833,1.000,10,8,'
         '2,5,10,5\r\n', stderr=ranked("A.txt", "=B.txt")),
    Case(name="--csv FILE by submissions: the submission pairs the table lists, quotes doubled; "
         "a pipe is written in place, before the table",
         args=["text", "-r", "4", "--submissions", "--csv", "/dev/stdout", "d"],
         files={"d/s\"1/A.txt": A, "d/s,2/B.txt": B},
         stdout=CSV_HEAD.format("submission") + '1,"d/s""1","d/s,2",0.833,1.000,10,8,2,5,10,5\r\n'
         + HEADER + row((10, 8), (10, 5), 2, 5, (2, 1), ('d/s"1', "d/s,2"))
         + row((10, 8), (10, 5), 2, 5, (2, 1), ('d/s"1/A.txt', "d/s,2/B.txt"), "  "),
         stderr=summary(2, 2, 1, 1, (15 / 18, 'd/s"1', "d/s,2"))),
    Case(name="--csv - lists what the table would: --top 2 of eleven files",
         args=["text", "-r", "4", "--max-shared", "0", "--top", "2", "--csv", "-"] + sorted(ELEVEN),
         files=ELEVEN,
         stdout=CSV_HEAD.format("file") + "".join(
             f"{k + 1},{a},{b},0.455,0.455,11,11,1,5,5,5\r\n"
             for k, (a, b) in enumerate(ELEVEN_PAIRS[:2])),
         stderr=summary(11, None, 55, 2, (10 / 22, "f01.txt", "f02.txt"))),
    Case(name="--json - and --csv - cannot both go to standard output",
         args=["text", "--json", "-", "--csv", "-", "A.txt", "B.txt"], files=PAIR,
         **refused("--json - and --csv - both write to standard output: give one a file name")),
    Case(name="--print-jobs into a directory that holds another's plan is refused, nothing made",
         args=["text", "--print-jobs", "jobs", "B.txt", "A.txt"], files=PAIR,
         setup=["{prog} text --print-jobs jobs A.txt B.txt"],
         stderr="tokalike-batch: jobs holds the jobs of another --print-jobs (plan): remove them "
         "or print the jobs into another directory\n", status=1),
    Case(name="--print-jobs into a directory whose members another batch is writing is refused",
         args=["text", "--print-jobs", "jobs", "A.txt", "B.txt"], files={**PAIR, "jobs/members/1": A},
         stderr="tokalike-batch: jobs holds the jobs of another --print-jobs (members): remove "
         "them or print the jobs into another directory\n", status=1),
    Case(name="SIGTERM while notebooks are read removes their code cells with the members",
         args=["python", "--program", "./stop", "a.ipynb", "b.ipynb"],
         files={"a.ipynb": NOTEBOOK, "b.ipynb": NOTEBOOK,
                # A program that ends the batch as soon as it is run,
                # noting the files it was given.
                "stop": "#!/bin/sh\nfor a; do echo \"$a\" >> seen; done\nkill -TERM $PPID\n"},
         setup=["chmod +x stop"],
         after=["for f in $(cat seen); do case $f in /*) test -e \"$(dirname $f)\" && "
                "echo \"left $f\";; esac; done; echo checked"],
         stdout="checked\n", status=-15),
    Case(name="a file changed during the run loses its own pairs only: the others are run again",
         args=["text", "-r", "4", "--program", "./wrap", "A.txt", "B.txt", "C.txt"],
         files={"A.txt": A, "B.txt": A, "C.txt": B},
         # The program empties B.txt as the first comparison starts.
         setup=["printf '#!/bin/sh\\ncase \" $* \" in *\" -e \"*) test -e done || "
                "{ : >B.txt; touch done; };; esac\\nexec %s/tokalike-text \"$@\"\\n' "
                "\"$(dirname {prog})\" >wrap && chmod +x wrap"],
         stdout=listed("A.txt", "C.txt"),
         stderr="tokalike-batch: B.txt: changed since its tokens were read (10 tokens then, 0 "
         "in run 1): its pairs are left out, and the run's others compared again without it\n"
         + summary(3, None, 3, 1, (15 / 18, "A.txt", "C.txt")), status=1),
    Case(name="a notebook of 11 MB of outputs is read in little more than its size: its outputs "
         "are not held",
         args=["python", "-j", "1", "run.ipynb", "b.py"],
         files={"run.ipynb": '{"cells": [{"cell_type": "code", "metadata": {}, "source": '
                '"x = 1\\n", "outputs": [{"output_type": "stream", "name": "stdout", "text": ['
                + ", ".join(f'"{k} "' for k in range(1000000)) + ']}]}], "metadata": {}, '
                '"nbformat": 4, "nbformat_minor": 5}', "b.py": "x = 1\n"},
         address_space=150 << 20, stdout=HEADER, stderr=summary(2, None, 1, 0)),
    Case(name="the table lists the top 50 pairs by default and says how many it left out",
         args=["text", "-r", "4", "--max-shared", "0"] + sorted(ELEVEN), files=ELEVEN,
         stdout=eleven_rows(50) + "... and 5 more pairs of similarity below 0.5: --all lists "
         "every pair\n",
         stderr=summary(11, None, 55, 50, (10 / 22, "f01.txt", "f02.txt"))),
    Case(name="--all lists every pair",
         args=["text", "-r", "4", "--max-shared", "0", "--all"] + sorted(ELEVEN), files=ELEVEN,
         stdout=eleven_rows(55), stderr=summary(11, None, 55, 55, (10 / 22, "f01.txt", "f02.txt"))),
    Case(name="--top replaces the default cut",
         args=["text", "-r", "4", "--max-shared", "0", "--top", "52"] + sorted(ELEVEN),
         files=ELEVEN, stdout=eleven_rows(52),
         stderr=summary(11, None, 55, 52, (10 / 22, "f01.txt", "f02.txt"))),
]
