"""tokalike-batch on a class as it comes from a course platform: the
layout seen from the names (a folder per student, a file-name prefix per
student, a repository per student, plain folders) or given by --layout,
each student one submission whatever lies below; --exclude; labels and
pseudonyms in the table; a student without any file of the language
named and counted.  Archives are built here (archive_build.py)."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from archive_build import Zip, tar_bytes, zip_bytes  # noqa: E402
from batch_table import HEADER, row, summary  # noqa: E402
from tokalike_case import Case  # noqa: E402

PROGRAMS = ["tokalike-batch"]
TRY = "Try 'tokalike-batch --help' for more information.\n"

A = "p q r s t\np q r s t\n"
B = "p q r s t\nu v w\n"
C = "k l m n o\n"
ADA = "Ada Lovelace_123456_assignsubmission_file_"
BOB = "Bob Byron_234567_assignsubmission_file_"
CARL = "Carl Carter_345678_assignsubmission_file_"
W = "export.zip/Assignment 1/"
# What a platform exports: the assignment's folder, a folder per student.
EXPORT = zip_bytes({f"Assignment 1/{ADA}/A.txt": A,
                    f"Assignment 1/{BOB}/work.zip": Zip({"src/B.txt": B, "src/B2.txt": A}),
                    f"Assignment 1/{CARL}/notes.doc": "not a text\n"})
FLAT = {"class/lovelaceada_123456_7890123_A.txt": A,
        "class/lovelaceada_123456_7890124_A2.txt": A,
        "class/byronbob_234567_7890125_work.zip": zip_bytes({"B.txt": B}),
        "class/grades.csv": "name,grade\n"}
M = "moodle.zip/Assignment 1/"
# A participant's file submission and online text: two folders, one student.
PLUGIN = {"Ada": "Ada Lovelace_123456_assignsubmission_", "Bob": "Bob Byron_234567_assignsubmission_"}
TWO_PLUGINS = zip_bytes({f"Assignment 1/{PLUGIN['Ada']}file_/A.txt": A,
                         f"Assignment 1/{PLUGIN['Ada']}onlinetext_/online.txt": B,
                         f"Assignment 1/{PLUGIN['Ada']}onlinetext_/onlinetext.html": "<p>x</p>",
                         f"Assignment 1/{PLUGIN['Bob']}file_/B.txt": B})
# A flat export of the same platform: the folder's name before each file's.
MOODLE_FLAT = {f"flat/{PLUGIN['Ada']}file_A.txt": A, f"flat/{PLUGIN['Ada']}file_A2.txt": A,
               f"flat/{PLUGIN['Bob']}file_B.txt": B}
# Uploads by prefix, one late, one handed in again (B.txt, then B-1.txt).
CANVAS = {"canvas/doejane_LATE_12345_7001_A.txt": A, "canvas/doejane_LATE_12345_7002_A2.txt": A,
          "canvas/smithbob_20155_7003_B.txt": C, "canvas/smithbob_20155_7004_B-1.txt": B}


def plugins_rows(a, b, online):
    return (HEADER + row((18, 8), (18, 8), 3, 8, (4, 2), (a, b))
            + row((8, 8), (8, 8), 1, 8, (2, 2), (online + "/online.txt", b + "/B.txt"), "  ")
            + row((10, 8), (10, 5), 2, 5, (2, 1), (a + "/A.txt", b + "/B.txt"), "  "))


def two_uploads(a, b, a1, a2, b1):
    return (HEADER + row((20, 8), (20, 5), 4, 5, (4, 1), (a, b))
            + row((10, 8), (10, 5), 2, 5, (2, 1), (a1, b1), "  ")
            + row((10, 8), (10, 5), 2, 5, (2, 1), (a2, b1), "  "))


LABELS = "name,group\nAda Lovelace,Group A\n234567,\"Group B, late\"\nNobody,Group C\n"


# The JSON of a class with a student who handed in no text: listed, with
# the reason, as not compared.
NOT_COMPARED_JSON = """{
"language": "text",
"program_options": ["-r", "4"],
"files": [
  {"index": 0, "name": "c/s01/A.txt", "role": "new", "submission": 0, "tokens": 10, "lines": 3, \
"unreadable": false},
  {"index": 1, "name": "c/s02/B.txt", "role": "new", "submission": 1, "tokens": 8, "lines": 3, \
"unreadable": false}
],
"submissions": ["c/s01", "c/s02"],
"pairs": [
  {"a": 0, "b": 1, "similarity": 0.833333, "coverage": 1.000000, "covered_a": 10, "covered_b": 5, \
"runs": 2, "longest": 5, "run_tokens": 10, "lines_a": 2, "lines_b": 1,
   "passages": [
    {"a_first": 1, "a_last": 1, "b_first": 1, "b_last": 1, "tokens": 5, "counted": 5, \
"base": false, "shared": false},
    {"a_first": 2, "a_last": 2, "b_first": 1, "b_last": 1, "tokens": 5, "counted": 5, \
"base": false, "shared": false}]}
],
"submission_pairs": [
  {"a": 0, "b": 1, "similarity": 0.833333, "coverage": 1.000000, "tokens_a": 10, "tokens_b": 8, \
"covered_a": 10, "covered_b": 5, "runs": 2, "longest": 5, "run_tokens": 10, "lines_a": 2, \
"lines_b": 1, "pairs": [0]}
],
"not_compared": [
  {"name": "c/s03", "reason": "no file ending in .txt or .text"}
],
"base_runs": [
]
}
"""


def rows(pairs):
    """Rows of (A, B) pairs: (indent, name a, name b, copy) where copy
    says B is a whole copy of A rather than the half one."""
    out = HEADER
    for indent, a, b, kind in pairs:
        if kind == "copy":
            out += row((10, 10), (10, 10), 1, 10, (2, 2), (a, b), indent)
        elif kind == "both":   # A against B and a copy of A, as one submission
            out += row((10, 18), (10, 15), 3, 10, (2, 3), (a, b), indent)
        else:
            out += row((10, 8), (10, 5), 2, 5, (2, 1), (a, b), indent)
    return out


def by_folder(names, labels=("", "")):
    """The export by submissions; names: (Ada's, Bob's) as shown."""
    a, b = names
    la, lb = labels
    return rows([("", a + la, b + lb, "both"),
                 ("  ", f"{a}/A.txt{la}", f"{b}/work.zip/src/B2.txt{lb}", "copy"),
                 ("  ", f"{a}/A.txt{la}", f"{b}/work.zip/src/B.txt{lb}", "half")])


def folder_summary(names, carl):
    """Carl's folder holds no text: named, and counted in the summary."""
    return (f"tokalike-batch: {carl}: a submission without any file ending in .txt or .text\n"
            + summary(3, 2, 1, 1, (25 / 28, names[0], names[1])).replace(
                "2 submissions,", "2 submissions (1 more without any source file), layout: "
                "per-student folders,"))


CASES = [
    Case(name="a platform's export: a folder per student below the assignment's folder",
         args=["text", "-r", "4", "--submissions", "export.zip"], files={"export.zip": EXPORT},
         stdout=by_folder((W + ADA, W + BOB)),
         stderr=folder_summary((W + ADA, W + BOB), W + CARL), status=1),
    Case(name="a file-name prefix per student: one submission each, whatever the upload",
         args=["text", "-r", "4", "--submissions", "class"], files=FLAT,
         stdout=HEADER + row((8, 20), (5, 10), 2, 5, (1, 2), ("class/byronbob_234567",
                                                            "class/lovelaceada_123456"))
         + row((8, 10), (5, 5), 1, 5, (1, 1), ("class/byronbob_234567_7890125_work.zip/B.txt",
                                              "class/lovelaceada_123456_7890123_A.txt"), "  ")
         + row((8, 10), (5, 5), 1, 5, (1, 1), ("class/byronbob_234567_7890125_work.zip/B.txt",
                                              "class/lovelaceada_123456_7890124_A2.txt"), "  "),
         stderr=summary(3, 2, 1, 1, (15 / 28, "class/byronbob_234567", "class/lovelaceada_123456"))
         .replace("2 submissions,", "2 submissions, layout: per-student file-name prefixes,")),
    Case(name="a repository per student: .git is skipped, and shows the layout",
         args=["text", "-r", "4", "--submissions", "class.tar"],
         files={"class.tar": tar_bytes({"s01/.git/HEAD": "ref\n", "s01/A.txt": A,
                                        "s02/.git/B.txt": A, "s02/B.txt": B}, "w")},
         stdout=rows([("", "class.tar/s01", "class.tar/s02", "half"),
                      ("  ", "class.tar/s01/A.txt", "class.tar/s02/B.txt", "half")]),
         stderr=summary(2, 2, 1, 1, (15 / 18, "class.tar/s01", "class.tar/s02"))
         .replace("2 submissions,", "2 submissions, layout: per-student repositories,")),
    Case(name="plain folders: no layout shown, a folder without a source named",
         args=["text", "-r", "4", "--submissions", "class"],
         files={"class/s01/A.txt": A, "class/s02/B.txt": B, "class/s03/notes.doc": "x\n"},
         stdout=rows([("", "class/s01", "class/s02", "half"),
                      ("  ", "class/s01/A.txt", "class/s02/B.txt", "half")]),
         stderr="tokalike-batch: class/s03: a submission without any file ending in .txt or "
         ".text\n" + summary(2, 2, 1, 1, (15 / 18, "class/s01", "class/s02"))
         .replace("2 submissions,", "2 submissions (1 more without any source file),"),
         status=1),
    Case(name="--layout plain takes the platform's folders as plain ones, and says so",
         args=["text", "-r", "4", "--layout", "plain", "--submissions", "export.zip"],
         files={"export.zip": EXPORT},
         stdout=by_folder((W + ADA, W + BOB)),
         stderr=folder_summary((W + ADA, W + BOB), W + CARL).replace(
             "layout: per-student folders", "layout: plain folders"), status=1),
    Case(name="a zip of the class's folder is looked through: a student per folder inside",
         args=["text", "-r", "4", "--submissions", "class.zip"],
         files={"class.zip": zip_bytes({"class/s01/A.txt": A, "class/s02/B.txt": B})},
         stdout=rows([("", "class.zip/class/s01", "class.zip/class/s02", "half"),
                      ("  ", "class.zip/class/s01/A.txt", "class.zip/class/s02/B.txt", "half")]),
         stderr=summary(2, 2, 1, 1, (15 / 18, "class.zip/class/s01", "class.zip/class/s02"))),
    Case(name="a tar.gz of a folder around the class's folder: every single folder looked through",
         args=["text", "-r", "4", "--submissions", "class.tar.gz"],
         files={"class.tar.gz": tar_bytes({"outer/class/s01/A.txt": A,
                                           "outer/class/s02/B.txt": B})},
         stdout=rows([("", "class.tar.gz/outer/class/s01", "class.tar.gz/outer/class/s02", "half"),
                      ("  ", "class.tar.gz/outer/class/s01/A.txt",
                       "class.tar.gz/outer/class/s02/B.txt", "half")]),
         stderr=summary(2, 2, 1, 1, (15 / 18, "class.tar.gz/outer/class/s01",
                                     "class.tar.gz/outer/class/s02"))),
    Case(name="a folder around the class's folder, and an old class zipped the same way",
         args=["text", "-r", "4", "--submissions", "outer", "/", "old.zip"],
         files={"outer/class/s01/A.txt": A, "outer/class/s02/B.txt": B,
                "old.zip": zip_bytes({"last/o01/C.txt": C, "last/o02/A.txt": A})},
         stdout=rows([("", "outer/class/s01", "old.zip/last/o02", "copy"),
                      ("  ", "outer/class/s01/A.txt", "old.zip/last/o02/A.txt", "copy"),
                      ("", "outer/class/s01", "outer/class/s02", "half"),
                      ("  ", "outer/class/s01/A.txt", "outer/class/s02/B.txt", "half"),
                      ("", "outer/class/s02", "old.zip/last/o02", "half")])[:-len(
             row((10, 8), (10, 5), 2, 5, (2, 1), ("outer/class/s02", "old.zip/last/o02")))]
         + row((8, 10), (5, 5), 1, 5, (1, 1), ("outer/class/s02", "old.zip/last/o02"))
         + row((8, 10), (5, 5), 1, 5, (1, 1), ("outer/class/s02/B.txt", "old.zip/last/o02/A.txt"),
               "  "),
         stderr=summary(4, 4, 5, 3, (1, "outer/class/s01", "old.zip/last/o02"))),
    Case(name="a participant's file submission and online text are one student",
         args=["text", "-r", "4", "--submissions", "moodle.zip"], files={"moodle.zip": TWO_PLUGINS},
         stdout=plugins_rows(M + PLUGIN["Ada"] + "file_", M + PLUGIN["Bob"] + "file_",
                             M + PLUGIN["Ada"] + "onlinetext_"),
         stderr=summary(3, 2, 1, 1, (1, M + PLUGIN["Ada"] + "file_", M + PLUGIN["Bob"] + "file_"))
         .replace("2 submissions,", "2 submissions, layout: per-student folders,")),
    Case(name="--anonymize gives a participant with two plugin folders one pseudonym",
         args=["text", "-r", "4", "--submissions", "--anonymize", "moodle.zip"],
         files={"moodle.zip": TWO_PLUGINS},
         stdout=plugins_rows(M + "S001", M + "S002", M + "S001_assignsubmission_onlinetext_"),
         stderr=summary(3, 2, 1, 1, (1, M + "S001", M + "S002"))
         .replace("2 submissions,", "2 submissions, layout: per-student folders,")),
    Case(name="a flat export named by the platform's folders: a student per name and number",
         args=["text", "-r", "4", "--submissions", "flat"], files=MOODLE_FLAT,
         stdout=two_uploads("flat/Ada Lovelace_123456", "flat/Bob Byron_234567",
                            "flat/" + PLUGIN["Ada"] + "file_A.txt",
                            "flat/" + PLUGIN["Ada"] + "file_A2.txt",
                            "flat/" + PLUGIN["Bob"] + "file_B.txt"),
         stderr=summary(3, 2, 1, 1, (25 / 28, "flat/Ada Lovelace_123456", "flat/Bob Byron_234567"))
         .replace("2 submissions,", "2 submissions, layout: per-student file-name prefixes,")),
    Case(name="late uploads are the student's, labels by number; the latest upload of a name",
         args=["text", "-r", "4", "--submissions", "--labels", "labels.csv", "canvas"],
         files={**CANVAS, "labels.csv": "name,group\n20155,G2\n12345,G1\n"},
         stdout=two_uploads("canvas/doejane_12345 [G1]", "canvas/smithbob_20155 [G2]",
                            "canvas/doejane_LATE_12345_7001_A.txt [G1]",
                            "canvas/doejane_LATE_12345_7002_A2.txt [G1]",
                            "canvas/smithbob_20155_7004_B-1.txt [G2]"),
         stderr=summary(3, 2, 1, 1, (25 / 28, "canvas/doejane_12345", "canvas/smithbob_20155"),
                        extra=" (1 earlier upload of a file set aside: the latest is compared)")
         .replace("2 submissions,", "2 submissions, layout: per-student file-name prefixes,")),
    Case(name="the JSON lists the student not compared, with the reason",
         args=["text", "-r", "4", "--submissions", "--json", "-", "c"],
         files={"c/s01/A.txt": A, "c/s02/B.txt": B, "c/s03/notes.md": "x\n"},
         stdout=NOT_COMPARED_JSON,
         stderr="tokalike-batch: c/s03: a submission without any file ending in .txt or .text\n"
         + summary(2, 2, 1, 1, (15 / 18, "c/s01", "c/s02")).replace(
             "2 submissions,", "2 submissions (1 more without any source file),"), status=1),
    Case(name="files that make one submission: said, and status 1",
         args=["text", "-r", "4", "--submissions", "class"],
         files={"class/s01/A.txt": A, "class/s01/B.txt": B, "class/grades.csv": "name\n"},
         stdout=HEADER,
         stderr="tokalike-batch: the files given make only one submission (class/s01): there is "
         "nothing to compare it with\n" + summary(2, 1, 0, 0), status=1),
    Case(name="an unknown --layout is refused", args=["text", "--layout", "moodle", "class"],
         files={"class/a.txt": A},
         stderr="tokalike-batch: unknown layout moodle (plain, folders, prefixes or "
         "repositories)\n" + TRY, status=1),
    Case(name="--max-member-size takes a size, not a word",
         args=["text", "--max-member-size", "big", "class"], files={"class/a.txt": A},
         stderr="tokalike-batch: option --max-member-size needs a size of at least 1, as 256M "
         "or 2G, not 'big'\n" + TRY, status=1),
    Case(name="--max-member-size 0 is refused",
         args=["text", "--max-member-size", "0", "class"], files={"class/a.txt": A},
         stderr="tokalike-batch: option --max-member-size needs a size of at least 1, as 256M "
         "or 2G, not '0'\n" + TRY, status=1),
    Case(name="--max-archive-size 0 is refused",
         args=["text", "--max-archive-size", "0", "class"], files={"class/a.txt": A},
         stderr="tokalike-batch: option --max-archive-size needs a size of at least 1, as 256M "
         "or 2G, not '0'\n" + TRY, status=1),
    Case(name="--exclude, repeated, leaves out files and folders in folders and archives",
         args=["text", "-r", "4", "--exclude", "*/test/*", "--exclude", "*_test.txt", "class",
               "more.zip"],
         files={"class/s01/A.txt": A, "class/s01/test/A.txt": A, "class/s02/B.txt": B,
                "class/s02/B_test.txt": A,
                "more.zip": zip_bytes({"s03/test/A.txt": A, "s03/x_test.txt": A, "s03/C.txt": C})},
         stdout=rows([("", "class/s01/A.txt", "class/s02/B.txt", "half")]),
         stderr="tokalike-batch: --exclude */test/*: 2 files of the language set aside\n"
         "tokalike-batch: --exclude *_test.txt: 2 files of the language set aside\n"
         + summary(3, None, 3, 1, (15 / 18, "class/s01/A.txt", "class/s02/B.txt"))),
    Case(name="--exclude that matches no name says so, and how to match a name in any folder",
         args=["text", "-r", "4", "--exclude", "tests", "--exclude", "test_*.txt",
               "--exclude", "*/tests", "class.zip"],
         files={"class.zip": zip_bytes({"s01/A.txt": A, "s01/tests/A.txt": A,
                                        "s01/tests/more/A2.txt": A, "s02/B.txt": B})},
         stdout=rows([("", "class.zip/s01/A.txt", "class.zip/s02/B.txt", "half")]),
         stderr="tokalike-batch: --exclude tests: matches no name (names are matched whole, as "
         "shown: '*/tests' matches it in any folder)\n"
         "tokalike-batch: --exclude test_*.txt: matches no name (names are matched whole, as "
         "shown: '*/test_*.txt' matches it in any folder)\n"
         "tokalike-batch: --exclude */tests: 2 files of the language set aside\n"
         + summary(2, None, 1, 1, (15 / 18, "class.zip/s01/A.txt", "class.zip/s02/B.txt"))),
    Case(name="--exclude of a folder on disk counts the files below it",
         args=["text", "-r", "4", "--exclude", "*/tests", "class"],
         files={"class/s01/A.txt": A, "class/s01/tests/A.txt": A, "class/s01/tests/m/A2.txt": A,
                "class/s01/tests/notes.md": "x", "class/s02/B.txt": B},
         stdout=rows([("", "class/s01/A.txt", "class/s02/B.txt", "half")]),
         stderr="tokalike-batch: --exclude */tests: 2 files of the language set aside\n"
         + summary(2, None, 1, 1, (15 / 18, "class/s01/A.txt", "class/s02/B.txt"))),
    Case(name="labels by the person's name and number, shown in the table; an unknown one named",
         args=["text", "-r", "4", "--submissions", "--labels", "labels.csv", "export.zip"],
         files={"export.zip": EXPORT, "labels.csv": LABELS},
         stdout=by_folder((W + ADA, W + BOB), (" [Group A]", " [Group B, late]")),
         stderr="tokalike-batch: labels.csv:4: no submission is named Nobody; its label is not "
         "shown\n" + folder_summary((W + ADA, W + BOB), W + CARL), status=1),
    *[Case(name=f"labels with {ends} line ends read alike, line numbers too",
           args=["text", "-r", "4", "--submissions", "--labels", "labels.csv", "export.zip"],
           files={"export.zip": EXPORT, "labels.csv": LABELS.replace("\n", end)},
           stdout=by_folder((W + ADA, W + BOB), (" [Group A]", " [Group B, late]")),
           stderr="tokalike-batch: labels.csv:4: no submission is named Nobody; its label is not "
           "shown\n" + folder_summary((W + ADA, W + BOB), W + CARL), status=1)
      for ends, end in (("CR", "\r"), ("CRLF", "\r\n"))],
    Case(name="a labels file of many rows that name no submission: ten named, the rest counted",
         args=["text", "-r", "4", "--submissions", "--labels", "labels.csv", "export.zip"],
         files={"export.zip": EXPORT,
                "labels.csv": "name,group\n" + "".join(f"p{k},G\n" for k in range(13))},
         stdout=by_folder((W + ADA, W + BOB)),
         stderr="".join(f"tokalike-batch: labels.csv:{k + 2}: no submission is named p{k}; its "
                        "label is not shown\n" for k in range(10))
         + "tokalike-batch: labels.csv: and 3 more rows that name no submission; their labels "
         "are not shown\n" + folder_summary((W + ADA, W + BOB), W + CARL), status=1),
    Case(name="a labels row that repeats a name is named as the repeat it is",
         args=["text", "-r", "4", "--submissions", "--labels", "labels.csv", "export.zip"],
         files={"export.zip": EXPORT,
                "labels.csv": "name,group\nAda Lovelace,Group A\nAda Lovelace,Group Z\n"},
         stdout=by_folder((W + ADA, W + BOB), (" [Group A]", "")),
         stderr="tokalike-batch: labels.csv:3: the same name as line 2 (Ada Lovelace); its label "
         "is not shown\n" + folder_summary((W + ADA, W + BOB), W + CARL), status=1),
    Case(name="a labels file that gives no row is named",
         args=["text", "-r", "4", "--submissions", "--labels", "labels.csv", "export.zip"],
         files={"export.zip": EXPORT, "labels.csv": "name,group\r"},
         stdout=by_folder((W + ADA, W + BOB)),
         stderr="tokalike-batch: labels.csv: no row of a name and a label, so no label is shown\n"
         + folder_summary((W + ADA, W + BOB), W + CARL), status=1),
    Case(name="a platform's folders that are exactly half the folders are still its layout",
         args=["text", "-r", "4", "--submissions", "--labels", "labels.csv", "class"],
         files={f"class/{ADA}/A.txt": A, f"class/{BOB}/B.txt": B, "class/feedback/f.txt": C,
                "class/handout/h.txt": "f g h i j\n", "labels.csv": LABELS.split("Nobody")[0]},
         stdout=rows([("", f"class/{ADA} [Group A]", f"class/{BOB} [Group B, late]", "half"),
                      ("  ", f"class/{ADA}/A.txt [Group A]", f"class/{BOB}/B.txt [Group B, late]",
                       "half")]),
         stderr=summary(4, 4, 6, 1, (15 / 18, f"class/{ADA}", f"class/{BOB}"))
         .replace("4 submissions,", "4 submissions, layout: per-student folders,")),
    Case(name="a quoted label with doubled quotes holds one quote for each pair",
         args=["text", "-r", "4", "--submissions", "--labels", "labels.csv", "class"],
         files={"class/s1/A.txt": A, "class/s2/B.txt": B,
                "labels.csv": 's1,"Ann ""Ace"" Lee"\n'},
         stdout=rows([("", 'class/s1 [Ann "Ace" Lee]', "class/s2", "half"),
                      ("  ", 'class/s1/A.txt [Ann "Ace" Lee]', "class/s2/B.txt", "half")]),
         stderr=summary(2, 2, 1, 1, (15 / 18, "class/s1", "class/s2"))),
    Case(name="a labels file that begins with a byte-order mark reads as one without it",
         args=["text", "-r", "4", "--submissions", "--labels", "labels.csv", "class"],
         files={"class/s1/A.txt": A, "class/s2/B.txt": B,
                "labels.csv": b"\xef\xbb\xbfname,group\ns2,Group B\n"},
         stdout=rows([("", "class/s1", "class/s2 [Group B]", "half"),
                      ("  ", "class/s1/A.txt", "class/s2/B.txt [Group B]", "half")]),
         stderr=summary(2, 2, 1, 1, (15 / 18, "class/s1", "class/s2"))),
    Case(name="--anonymize: students as S001.. in the order of the class, messages too",
         args=["text", "-r", "4", "--submissions", "--anonymize", "export.zip"],
         files={"export.zip": EXPORT},
         stdout=by_folder((W + "S001", W + "S002")),
         stderr=folder_summary((W + "S001", W + "S002"), W + "S003"), status=1),
    Case(name="--anonymize leaves the list's names out of the notice of an unknown one",
         args=["text", "-r", "4", "--submissions", "--anonymize", "--labels", "labels.csv",
               "export.zip"],
         files={"export.zip": EXPORT, "labels.csv": LABELS},
         stdout=by_folder((W + "S001", W + "S002"), (" [Group A]", " [Group B, late]")),
         stderr="tokalike-batch: labels.csv:4: names no submission; its label is not shown\n"
         + folder_summary((W + "S001", W + "S002"), W + "S003"), status=1),
    Case(name="a Mac's __MACOSX folder in a zip is no student",
         args=["text", "-r", "4", "--submissions", "class.zip"],
         files={"class.zip": zip_bytes({"s01/A.txt": A, "s02/B.txt": B,
                                        "__MACOSX/s01/._A.txt": "\0\0"})},
         stdout=rows([("", "class.zip/s01", "class.zip/s02", "half"),
                      ("  ", "class.zip/s01/A.txt", "class.zip/s02/B.txt", "half")]),
         stderr=summary(2, 2, 1, 1, (15 / 18, "class.zip/s01", "class.zip/s02"))),
    Case(name="a __MACOSX folder left by unpacking such a zip is no student either",
         args=["text", "-r", "4", "--submissions", "class"],
         files={"class/s01/A.txt": A, "class/s02/B.txt": B, "class/__MACOSX/s01/._A.txt": "\0\0"},
         stdout=rows([("", "class/s01", "class/s02", "half"),
                      ("  ", "class/s01/A.txt", "class/s02/B.txt", "half")]),
         stderr=summary(2, 2, 1, 1, (15 / 18, "class/s01", "class/s02"))),
    Case(name="--anonymize with prefixes keeps what follows the prefix",
         args=["text", "-r", "4", "--anonymize", "--top", "1", "class"], files=FLAT,
         stdout=HEADER + row((10, 10), (10, 10), 1, 10, (2, 2), ("class/S002_A.txt",
                                                                "class/S002_A2.txt")),
         stderr=summary(3, None, 3, 1, (1, "class/S002_A.txt", "class/S002_A2.txt"))
         .replace("3 files,", "3 files, layout: per-student file-name prefixes,")),
    Case(name="--anonymize with files named on the command line",
         args=["text", "-r", "4", "--anonymize", "ada.txt", "bob.txt"],
         files={"ada.txt": A, "bob.txt": B},
         stdout=rows([("", "S001.txt", "S002.txt", "half")]),
         stderr=summary(2, None, 1, 1, (15 / 18, "S001.txt", "S002.txt"))),
    Case(name="a labels file that cannot be read stops the batch before anything runs",
         args=["text", "--labels", "none.csv", "class"], files={"class/a.txt": A},
         stderr="tokalike-batch: none.csv: No such file or directory\n", status=1),
]
