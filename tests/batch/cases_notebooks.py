"""Jupyter notebooks in tokalike-batch python: the code cells, in order,
are compared as one Python source in which magics ("%...") and shell
lines ("!...") vanish; the reports name the notebook, and the JSON gives
the cell (counted among all the notebook's cells) and the line within it;
a notebook that is no valid JSON is named and makes the status 1, and the
rest of the class is still compared.

The notebook's code: cell 2 is a magic, "import math" and a shell line
(I @: 2 tokens), cell 3 a function of 23 tokens (d @ ( @ ) :, INDENT
@ = @, f @ n @ :, INDENT @ + = @, DEDENT r @); the script is the same
function under other names and indentation.  The run is its 23 tokens
less the name at its end, which a run may not end on: 22, lines 1-5 of
cell 3 and of the script."""

import io
import json
import os
import sys
import zipfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from batch_table import HEADER, row, summary  # noqa: E402
from tokalike_case import Case  # noqa: E402

PROGRAMS = ["tokalike-batch"]


def notebook(*cells):
    """A notebook of (kind, source) cells; a source given as a list is
    written as the format's list of lines."""
    return json.dumps({"cells": [{"cell_type": kind, "metadata": {}, "source": source}
                                 for kind, source in cells],
                       "metadata": {}, "nbformat": 4, "nbformat_minor": 5}, indent=1)


TOTALS = notebook(
    ("markdown", "# Totals\nA sum, step by step."),
    ("code", ["%time\n", "import math\n", "  !pip install nothing\n"]),
    ("code", ["def total(xs):\n", "    s = 0\n", "    for x in xs:\n", "        s += x\n",
              "    return s"]))
# The same cells in nbformat 3: in two worksheets, a code cell's text in
# "input", a heading cell of that format; the cells are counted through
# both worksheets, so the function is cell 3 still.
TOTALS_3 = json.dumps({
    "metadata": {"name": "totals"}, "nbformat": 3, "nbformat_minor": 0,
    "worksheets": [
        {"metadata": {}, "cells": [
            {"cell_type": "heading", "level": 1, "metadata": {}, "source": ["Totals"]},
            {"cell_type": "code", "collapsed": False, "input": ["%time\n", "import math\n",
                                                                 "  !pip install nothing\n"],
             "language": "python", "metadata": {}, "outputs": []}]},
        {"metadata": {}, "cells": [
            {"cell_type": "code", "collapsed": False, "language": "python", "metadata": {},
             "outputs": [], "prompt_number": 2,
             "input": "def total(xs):\n    s = 0\n    for x in xs:\n        s += x\n"
                      "    return s"}]}]}, indent=1)
SCRIPT = "def add_up(values):\n  acc = 0\n  for v in values:\n    acc += v\n  return acc\n"
FILES = {"a.ipynb": TOTALS, "b.py": SCRIPT}
ROW = row((25, 23), (22, 22), 1, 22, (5, 5), ("a.ipynb", "b.py"))
SUMMARY = summary(2, None, 1, 1, (44 / 48, "a.ipynb", "b.py"))


def zipped(files):
    """The bytes of a zip archive holding files (name -> text)."""
    out = io.BytesIO()
    with zipfile.ZipFile(out, "w") as z:
        for name, text in files.items():
            z.writestr(name, text)
    return out.getvalue()


JSON_PAIR = ('{"a": 0, "b": 1, "similarity": 0.916667, "coverage": 0.956522, '
             '"covered_a": 22, "covered_b": 22, "runs": 1, "longest": 22, '
             '"run_tokens": 22, "lines_a": 5, "lines_b": 5,\n   "passages": [\n    '
             '{"a_first": 1, "a_first_cell": 3, "a_last": 5, "a_last_cell": 3, '
             '"b_first": 1, "b_last": 5, "tokens": 22, "counted": 22, "base": false, '
             '"shared": false}]}')


def json_report(files, pair):
    """The JSON report of a.ipynb and b.py (and, if given, a third file
    that is unreadable) with one pair."""
    entries = []
    for i, (name, tokens, lines, unreadable) in enumerate(files):
        entries.append('\n  {"index": %d, "name": "%s", "role": "new", "submission": %d, '
                       '"tokens": %d, "lines": %d, "unreadable": %s}'
                       % (i, name, i, tokens, lines, "true" if unreadable else "false"))
    subs = ", ".join('"%s"' % name for name, _, _, _ in files)
    return ('{\n"language": "python",\n"program_options": ["-r", "4"],\n"files": ['
            + ",".join(entries) + '\n],\n"submissions": [' + subs + '],\n"pairs": [\n  '
            + pair + '\n],\n"submission_pairs": [\n],\n"base_runs": [\n]\n}\n')


CASES = [
    Case(name="a notebook's code cells against a script",
         args=["python", "--", "-r", "4", "a.ipynb", "b.py"], files=FILES,
         stdout=HEADER + ROW, stderr=SUMMARY),
    Case(name="the JSON gives the cell and the line within it",
         args=["python", "--json", "-", "--", "-r", "4", "a.ipynb", "b.py"], files=FILES,
         stdout=json_report([("a.ipynb", 25, 9, False), ("b.py", 23, 6, False)], JSON_PAIR),
         stderr=SUMMARY),
    Case(name="a directory holds its notebooks",
         args=["python", "--", "-r", "4", "."], files=FILES,
         stdout=HEADER + row((25, 23), (22, 22), 1, 22, (5, 5), ("./a.ipynb", "./b.py")),
         stderr=summary(2, None, 1, 1, (44 / 48, "./a.ipynb", "./b.py"))),
    Case(name="a notebook inside an archive",
         args=["python", "--", "-r", "4", "class.zip"],
         files={"class.zip": zipped({"ada/a.ipynb": TOTALS, "bob/b.py": SCRIPT})},
         stdout=HEADER + row((25, 23), (22, 22), 1, 22, (5, 5),
                             ("class.zip/ada/a.ipynb", "class.zip/bob/b.py")),
         stderr=summary(2, None, 1, 1, (44 / 48, "class.zip/ada/a.ipynb", "class.zip/bob/b.py"))),
    Case(name="a notebook that is no valid JSON is named; the rest is compared",
         args=["python", "--", "-r", "4", "a.ipynb", "b.py", "c.ipynb"],
         files=dict(FILES, **{"c.ipynb": '{"cells": [{"cell_type": "code", '}),
         stdout=HEADER + ROW,
         stderr="tokalike-batch: c.ipynb: not a notebook: invalid JSON at byte 34\n"
                + summary(2, None, 1, 1, (44 / 48, "a.ipynb", "b.py")),
         status=1),
    Case(name="a number too large for the JSON reader ended the batch: the notebook is named",
         args=["python", "--", "-r", "4", "a.ipynb", "b.py", "c.ipynb"],
         files=dict(FILES, **{"c.ipynb": '{"cells": [], "n": 1e999}'}),
         stdout=HEADER + ROW,
         stderr="tokalike-batch: c.ipynb: not a notebook: its JSON holds a number out of range\n"
                + summary(2, None, 1, 1, (44 / 48, "a.ipynb", "b.py")),
         status=1),
    Case(name="a notebook in a batch of another language is read as it is",
         args=["text", "--", "-r", "4", "a.ipynb"], files=FILES,
         stdout=HEADER, stderr=summary(1, None, 0, 0)),
    Case(name="a notebook of nbformat 3 is read as its cells are in nbformat 4",
         args=["python", "--", "-r", "4", "a.ipynb", "b.py"],
         files={"a.ipynb": TOTALS_3, "b.py": SCRIPT}, stdout=HEADER + ROW, stderr=SUMMARY),
    Case(name="nbformat 3: the cells are counted through every worksheet",
         args=["python", "--json", "-", "--", "-r", "4", "a.ipynb", "b.py"],
         files={"a.ipynb": TOTALS_3, "b.py": SCRIPT},
         stdout=json_report([("a.ipynb", 25, 9, False), ("b.py", 23, 6, False)], JSON_PAIR),
         stderr=SUMMARY),
    Case(name="worksheets without a list of cells are no notebook",
         args=["python", "--", "-r", "4", "a.ipynb", "b.py", "c.ipynb"],
         files=dict(FILES, **{"c.ipynb": '{"nbformat": 3, "worksheets": [{"cells": 1}]}'}),
         stdout=HEADER + ROW,
         stderr="tokalike-batch: c.ipynb: not a notebook: its JSON holds no list of cells\n"
                + summary(2, None, 1, 1, (44 / 48, "a.ipynb", "b.py")),
         status=1),
    Case(name="JSON that holds no list of cells is no notebook",
         args=["python", "--", "-r", "4", "a.ipynb", "b.py", "c.ipynb"],
         files=dict(FILES, **{"c.ipynb": '{"nbformat": 4}'}),
         stdout=HEADER + ROW,
         stderr="tokalike-batch: c.ipynb: not a notebook: its JSON holds no list of cells\n"
                + summary(2, None, 1, 1, (44 / 48, "a.ipynb", "b.py")),
         status=1),
]
