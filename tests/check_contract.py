#!/usr/bin/env python3
"""The build checks that every row of lang/languages.txt has its pieces
(lang/check_contract.cmake): in a scratch copy of the source tree, each
piece of one language is taken away in turn, and the check names that
language, that piece and the file expected, on one line, and nothing
else; with every piece there it says nothing.  Then the copy without its
benchmark source is configured as a whole: the configuration stops on
the same line, before any target misses a file.  Without one language's
class generator, the class generator still makes classes of the others.

Usage: check_contract.py --source-dir DIR --cmake CMAKE
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile

LANGUAGE = "lisp"
PROGRAM = "tokalike-lisp"

# piece taken away (a path of the tree), and the line the check prints.
PIECES = [
    ("lang/lisp/lisp_scanner.cpp",
     "lisp: no scanner: lang/lisp/lisp_scanner.cpp expected"),
    ("lang/lisp/lisp_words.h",
     "lisp: no words: lang/lisp/lisp_words.h expected"),
    ("lang/lisp/lisp_token_sets.cpp",
     "lisp: no token sets: lang/lisp/lisp_token_sets.cpp expected"),
    ("lang/lisp/lisp_token_kind.cpp",
     "lisp: no token kinds: lang/lisp/lisp_token_kind.cpp expected"),
    ("tests/e2e/cases_lisp_display.py",
     "lisp: no display table: tests/e2e/cases_lisp_display.py expected"),
    ("tests/e2e/gen_lisp.py",
     "lisp: no property generator: tests/e2e/gen_lisp.py expected"),
    ("bench/source_lisp.cpp",
     "lisp: no bench source: bench/source_lisp.cpp expected"),
    ("tests/batch/gen_lisp_src.py",
     "lisp: no generator data: tests/batch/rows_lisp.py (or tests/batch/gen_lisp_src.py) "
     "expected"),
    ("examples/stock-report.lisp",
     "lisp: no example: examples/stock-report.lisp expected"),
    ("tests/fuzz/corpus/lisp",
     "lisp: no fuzz seeds: files in tests/fuzz/corpus/lisp/ expected"),
]
# The options fixture is a row of a table, not a file: it is written out.
FIXTURE_ROW = '"tokalike-lisp": Fixture('
FIXTURE_LINE = ('lisp: no options fixture: a row "tokalike-lisp": Fixture(...) in '
                "tests/e2e/cases_options.py expected")
# A text row ("none") needs no words header: taking its scanner away
# names the scanner alone.
TEXT_PIECE = ("lang/text/text_scanner.cpp",
              "text: no scanner: lang/text/text_scanner.cpp expected")
# A language of rows (Java) is missing its generator data when its rows
# are.
ROWS_PIECE = ("tests/batch/rows_java.py",
              "java: no generator data: tests/batch/rows_java.py (or "
              "tests/batch/gen_java_src.py) expected")

failures = []


def fault_lines(output):
    """The fault lines of the check's output: those that name a language."""
    return [line.strip() for line in output.splitlines()
            if line.startswith("  ") and ": no " in line]


def run_check(cmake, tree):
    done = subprocess.run([cmake, "-DSOURCE_DIR=" + tree, "-P",
                           os.path.join(tree, "lang", "check_contract.cmake")],
                          capture_output=True, text=True)
    return done.returncode, done.stdout + done.stderr


def expect_lines(what, status, output, lines):
    got = fault_lines(output)
    if got != lines:
        failures.append("%s: lines %r, expected %r\n%s" % (what, got, lines, output))
    elif lines and status == 0:
        failures.append("%s: status 0 with a piece missing" % what)
    elif not lines and status != 0:
        failures.append("%s: status %d with every piece there\n%s" % (what, status, output))


def aside(tree, path):
    """Takes the piece away; returns the place it was kept."""
    kept = os.path.join(tree, "..", "kept-" + os.path.basename(path))
    os.rename(os.path.join(tree, path), kept)
    return kept


def copy_tree(source, tree):
    def ignored(directory, names):
        if os.path.abspath(directory) == os.path.abspath(source):
            return [n for n in names if n == ".git" or n.startswith("build")]
        return [n for n in names if n == "__pycache__"]
    shutil.copytree(source, tree, ignore=ignored)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--source-dir", required=True)
    parser.add_argument("--cmake", required=True)
    args = parser.parse_args()
    with tempfile.TemporaryDirectory() as scratch:
        tree = os.path.join(scratch, "tree")
        copy_tree(args.source_dir, tree)
        status, output = run_check(args.cmake, tree)
        expect_lines("every piece there", status, output, [])

        for path, line in PIECES + [TEXT_PIECE, ROWS_PIECE]:
            kept = aside(tree, path)
            status, output = run_check(args.cmake, tree)
            os.rename(kept, os.path.join(tree, path))
            expect_lines("without " + path, status, output, [line])

        options = os.path.join(tree, "tests", "e2e", "cases_options.py")
        with open(options) as f:
            table = f.read()
        if table.count(FIXTURE_ROW) != 1:
            failures.append("cases_options.py holds no row %r" % FIXTURE_ROW)
        else:
            with open(options, "w") as f:
                f.write(table.replace(FIXTURE_ROW, '"tokalike-lisp-old": Fixture('))
            status, output = run_check(args.cmake, tree)
            with open(options, "w") as f:
                f.write(table)
            expect_lines("without the options fixture", status, output, [FIXTURE_LINE])

        # A class generator missing fails its own language alone: the
        # class generator loads, and makes classes of the others.
        kept = aside(tree, "tests/batch/gen_lisp_src.py")
        probe = (
            "import sys, tempfile, os\n"
            "sys.path.insert(0, %r)\n"
            "import gen_class\n"
            "d = tempfile.mkdtemp()\n"
            "gen_class.generate(os.path.join(d, 'c'), lang='cpp', files=3, tokens=200)\n"
            "try:\n"
            "    gen_class.generate(os.path.join(d, 'l'), lang='lisp', files=3, tokens=200)\n"
            "except ImportError as e:\n"
            "    print('lisp:', e)\n"
            % os.path.join(tree, "tests", "batch"))
        done = subprocess.run([sys.executable, "-c", probe], capture_output=True, text=True)
        os.rename(kept, os.path.join(tree, "tests/batch/gen_lisp_src.py"))
        if done.returncode != 0 or "lisp: No module named 'gen_lisp_src'" not in done.stdout:
            failures.append("without the lisp class generator: status %d\n%s%s"
                            % (done.returncode, done.stdout, done.stderr))

        # Two pieces of two languages: a line each, in the list's order.
        kept_a = aside(tree, "bench/source_lisp.cpp")
        kept_b = aside(tree, "tests/e2e/cases_m2_display.py")
        status, output = run_check(args.cmake, tree)
        expect_lines("two pieces missing", status, output, [
            "m2: no display table: tests/e2e/cases_m2_display.py expected",
            "lisp: no bench source: bench/source_lisp.cpp expected"])
        os.rename(kept_b, os.path.join(tree, "tests/e2e/cases_m2_display.py"))

        # The whole configuration, as a contributor meets it.
        done = subprocess.run([args.cmake, "-S", tree, "-B", os.path.join(scratch, "build")],
                              capture_output=True, text=True)
        output = done.stdout + done.stderr
        if done.returncode == 0:
            failures.append("the configuration went through without bench/source_lisp.cpp")
        elif fault_lines(output) != ["lisp: no bench source: bench/source_lisp.cpp expected"]:
            failures.append("the configuration stopped otherwise:\n" + output)
        elif "Cannot find source file" in output:
            failures.append("a target was made before the check:\n" + output)
        os.rename(kept_a, os.path.join(tree, "bench/source_lisp.cpp"))
    for failure in failures:
        print("FAIL " + failure)
    print("%d failures" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
