#!/usr/bin/env python3
"""What differs inside a passage, in the HTML view's data: tokalike-batch
runs the language's spans program over the files its page embeds, and
each passage carries the names renamed ("renames", [a's, b's]), the
literals that differ ("literals") and where they are on each side
("marksA", "marksB": line, column, length in UTF-16 code units).

One table of cases: two files, the options, and the exact fields of the
first pair's longest passage.  Then the same through --print-jobs and
--merge, and a tokalike-batch that finds no spans program: its page says
so ("diffs" false) and marks nothing.

Usage: check_html_diffs.py --bin-dir DIR
"""

import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from html_checks import check, outcome  # noqa: E402

PASCAL_A = """program tally;
var count, i: integer;
begin
  count := 0;
  for i := 1 to 10 do
  begin
    count := count + i * 3;
    writeln('step ', i, ' gives ', count)
  end;
  writeln('done: ', count / 2.5)
end.
"""
PASCAL_B = (PASCAL_A.replace("count", "total").replace("i * 3", "i * 4")
            .replace("begin\n    total", "BEGIN\n    total"))

# Seventy numbers in each, none alike: a chance match of two tables.
TABLE_A = "static const int table[] = {\n" + "".join(f"  {n},\n" for n in range(100, 170)) + "};\n"
TABLE_B = "static const int table[] = {\n" + "".join(f"  {n},\n" for n in range(500, 570)) + "};\n"

# Ten names, each renamed: eight are listed.
NAMES = [f"v{k}" for k in range(10)]
MANY_A = "int f(void) {\n" + "".join(f"  int {n} = 1;\n" for n in NAMES) + \
    "  return " + " + ".join(NAMES) + ";\n}\n"
MANY_B = MANY_A
for k, n in enumerate(NAMES):
    MANY_B = MANY_B.replace(f"{n} ", f"w{k} ").replace(f"{n};", f"w{k};")

PYTHON_A = 'def grow(count):\n    count = count + 1\n    x = "\U0001F600"; y = 5\n    return count\n'
PYTHON_B = 'def grow(total):\n    total = total + 1\n    x = "\U0001F600"; y = 6\n    return total\n'

LISP_A = "(defun area (w |x\ty|)\n  (* w |x\ty| 2))\n"
LISP_B = "(defun area (width |z|)\n  (* width |z| 3))\n"

# (name, language, file a, file b, options, expected fields of the
# longest passage of the first pair)
CASES = [
    ("pascal: a renamed name and a changed number; a keyword in capitals is no rename",
     "pascal", ("a.pas", PASCAL_A), ("b.pas", PASCAL_B.replace("\n", "\r\n")), ["-r", "8"],
     {"renames": [["count", "total"]], "moreRenames": 0, "literals": 1,
      "marksA": [7, 25, 1], "marksB": [7, 25, 1]}),
    ("cpp: two tables of numbers match by chance: literals differ, nothing renamed",
     "cpp", ("a.c", TABLE_A), ("b.c", TABLE_B), ["-r", "8"],
     {"renames": [], "moreRenames": 0, "literals": 70,
      "marksA": [x for line in range(2, 66) for x in (line, 2, 3)],
      "marksB": [x for line in range(2, 66) for x in (line, 2, 3)]}),
    ("cpp: ten renamed names, the first eight listed",
     "cpp", ("a.c", MANY_A), ("b.c", MANY_B), ["-r", "8"],
     {"renames": [[f"v{k}", f"w{k}"] for k in range(8)], "moreRenames": 2, "literals": 0,
      "marksA": [], "marksB": []}),
    # The name after an INDENT; a column after a character of two UTF-16
    # code units.
    ("python: names after an indentation, a literal after an emoji",
     "python", ("a.py", PYTHON_A), ("b.py", PYTHON_B), ["-r", "8"],
     {"renames": [["count", "total"]], "moreRenames": 0, "literals": 1,
      "marksA": [3, 18, 1], "marksB": [3, 18, 1]}),
    # A symbol holding a tab is shown as names are shown everywhere.
    ("lisp: symbols renamed, one with a tab; a number changed",
     "lisp", ("a.lisp", LISP_A), ("b.lisp", LISP_B), ["-r", "8"],
     {"renames": [["w", "width"], ["|x\\ty|", "|z|"]], "moreRenames": 0, "literals": 1,
      "marksA": [2, 13, 1], "marksB": [2, 15, 1]}),
]


def page_data(path):
    with open(path, encoding="utf-8") as f:
        page = f.read()
    block = page.split('id="report-data">', 1)[1].split("</script>", 1)[0]
    return json.loads(block)


def first_passage(data):
    """The first pair's longest passage, by the schema's names."""
    pair = dict(zip(data["schema"]["pair"], data["pairs"][0]))
    return dict(zip(data["schema"]["passage"], pair["passages"][0]))


def run_case(bin_dir, work, case):
    name, language, (a, text_a), (b, text_b), options, want = case
    d = os.path.join(work, a.split(".")[1] + str(CASES.index(case)))
    os.makedirs(d)
    for file_name, text in ((a, text_a), (b, text_b)):
        with open(os.path.join(d, file_name), "w", encoding="utf-8", newline="") as f:
            f.write(text)
    done = subprocess.run([os.path.join(bin_dir, "tokalike-batch"), language, "--html", "p.html",
                           "--"] + options + [a, b], cwd=d, capture_output=True, timeout=300)
    if not check(f"{name}: tokalike-batch", done.returncode == 0, done.stderr):
        return None
    data = page_data(os.path.join(d, "p.html"))
    if not check(f"{name}: a pair", data["pairs"], repr(data)[:300]):
        return None
    passage = first_passage(data)
    got = {key: passage[key] for key in want}
    check(f"{name}: the page data", data["diffs"] and got == want, f"{got} against {want}")
    return d


def check_merge(bin_dir, d):
    """Jobs printed, run apart and merged: the page of the merge marks the
    same as the direct one."""
    batch = os.path.join(bin_dir, "tokalike-batch")
    direct = first_passage(page_data(os.path.join(d, "p.html")))
    steps = [[batch, "pascal", "--print-jobs", "jobs", "--", "-r", "8", "a.pas", "b.pas"],
             ["sh", "jobs/jobs"], [batch, "pascal", "--merge", "jobs", "--html", "merged.html"]]
    for step in steps:
        done = subprocess.run(step, cwd=d, capture_output=True, timeout=300)
        if not check(f"merge: {step[:3]}", done.returncode == 0, done.stderr):
            return
    merged = first_passage(page_data(os.path.join(d, "merged.html")))
    check("merge: the same marks as the direct run", merged == direct, f"{merged} against {direct}")


def check_no_spans(bin_dir, d):
    """A tokalike-batch with no spans program beside it or on PATH: the
    page is written, says that it marks nothing, and marks nothing."""
    alone = os.path.join(d, "alone")
    os.makedirs(alone)
    shutil.copy(os.path.join(bin_dir, "tokalike-batch"), alone)
    done = subprocess.run([os.path.join(alone, "tokalike-batch"), "pascal", "--program",
                           os.path.join(bin_dir, "tokalike-pascal"), "--html", "alone.html", "--",
                           "-r", "8", "a.pas", "b.pas"], cwd=d, capture_output=True, timeout=300,
                          env={"PATH": "/nonexistent"})
    if not check("no spans program: tokalike-batch", done.returncode == 0, done.stderr):
        return
    data = page_data(os.path.join(d, "alone.html"))
    passage = first_passage(data)
    check("no spans program: no marks, and the page says so",
          not data["diffs"] and passage["renames"] == [] and passage["literals"] == 0 and
          passage["marksA"] == [] and passage["marksB"] == [], repr(passage))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--bin-dir", required=True)
    options = parser.parse_args()
    bin_dir = os.path.abspath(options.bin_dir)
    with tempfile.TemporaryDirectory(prefix="tokalike-diffs-") as work:
        dirs = [run_case(bin_dir, work, case) for case in CASES]
        if dirs[0]:
            check_merge(bin_dir, dirs[0])
            check_no_spans(bin_dir, dirs[0])
    return outcome("what differs inside passages, in the HTML view's data")


if __name__ == "__main__":
    sys.exit(main())
