"""tokalike-batch on JavaScript and TypeScript: the language is named js,
ts, javascript or typescript, in any letter case, and a directory stands
for its files of every JavaScript and TypeScript extension, in either
letter case; other files in it are left out."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from batch_table import HEADER, row, summary  # noqa: E402
from tokalike_case import Case  # noqa: E402

PROGRAMS = ["tokalike-batch"]

# F@(@){r@*@}: 11 tokens, the semicolon none; the annotation ": number"
# is two tokens more in the .mts file: 13 there.
PAIR = {"d/A.JS": "function twice(x) { return x * 2; }\n",
        "d/b.mts": "function dbl(y: number) {\n  return y * 2;\n}\n",
        "d/notes.txt": "function twice(x) { return x * 2; }\n"}
# The annotation breaks the shared stretch, and a run does not begin on
# ")": the run is "{ return y * 2; }", 6 tokens.
LISTED = HEADER + row((11, 13), (6, 6), 1, 6, (1, 3), ("d/A.JS", "d/b.mts"))
RANKED = summary(2, None, 1, 1, (12 / 24, "d/A.JS", "d/b.mts"))

EXTENSIONS = [".js", ".MJS", ".cjs", ".jsx", ".ts", ".Tsx", ".mts", ".cts"]
# Two tokens a file: no run of four.
EVERY = {f"e/f{k:02d}{ext}": "x y\n" for k, ext in enumerate(EXTENSIONS)}
EVERY.update({"e/f.txt": "x y\n", "e/f.java": "x y\n", "e/f.json": "x y\n"})

CASES = [Case(name=f"{name} takes JavaScript and TypeScript files of a directory",
              args=[name, "-r", "4", "d"], files=PAIR, stdout=LISTED, stderr=RANKED)
         for name in ("js", "ts", "javascript", "typescript", "JS", "TypeScript")] + [
    Case(name="every JavaScript and TypeScript extension, in either case, and no other",
         args=["js", "-r", "4", "e"], files=EVERY, stdout=HEADER,
         stderr=summary(8, None, 28, 0)),
]
