"""tokalike-batch on C and C++: the language is named cpp or c, and a
directory stands for its files of every C and C++ extension, in either
letter case; other files in it are left out."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from batch_table import HEADER, row, summary  # noqa: E402
from tokalike_case import Case  # noqa: E402

PROGRAMS = ["tokalike-batch"]

# I@(I@){r@*@}: 12 tokens each, the semicolon none.
PAIR = {"d/A.C": "int twice(int x) { return x * 2; }\n",
        "d/b.H++": "int dbl(int y) {\n  return y * 2;\n}\n",
        "d/notes.txt": "int twice(int x) { return x * 2; }\n"}
LISTED = HEADER + row((12, 12), (12, 12), 1, 12, (1, 3), ("d/A.C", "d/b.H++"))
RANKED = summary(2, None, 1, 1, (1.0, "d/A.C", "d/b.H++"))

EXTENSIONS = [".c", ".H", ".cc", ".CPP", ".cxx", ".c++", ".hh", ".hpp", ".HXX", ".h++",
              ".ipp", ".tpp", ".Inl"]
# Two tokens a file: no run of four.
EVERY = {f"e/f{k:02d}{ext}": "x y\n" for k, ext in enumerate(EXTENSIONS)}
EVERY.update({"e/f.txt": "x y\n", "e/f.pas": "x y\n", "e/f.cp": "x y\n"})

CASES = [
    Case(name="cpp takes C and C++ files of a directory", args=["cpp", "-r", "4", "d"],
         files=PAIR, stdout=LISTED, stderr=RANKED),
    Case(name="c is the same language", args=["c", "-r", "4", "d"],
         files=PAIR, stdout=LISTED, stderr=RANKED),
    Case(name="every C and C++ extension, in either case, and no other",
         args=["cpp", "-r", "4", "e"], files=EVERY, stdout=HEADER,
         stderr=summary(13, None, 78, 0)),
]
