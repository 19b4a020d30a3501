"""The class the HTML view's browser test looks at: a class of
gen_class.py, and one source full of markup and bad bytes that shares a
passage, markup included, with a file of the class.

write_class(directory) writes it and returns what the page must show of
the hostile file: {"name": its name as tokalike-batch reports it when run
from the directory's parent, "lines": its lines as the view shows them}.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_class  # noqa: E402

HOSTILE_LINES = [
    b"<script>window.pwned = 1</script>",
    b"</pre></script><img src=x onerror=\"window.pwned=2\"><b>bold</b>",
    b"bad bytes \xff\xfe and \xc3( and \xe2\x82 end",
    b"<!-- <script> &amp; &lt; \"quotes\" 'single' -->",
    b"\tTabbed\tline \x01 with a control byte",
]
HOSTILE_NAME = "odd <name> & | x.txt"


def shown_lines(content):
    """The lines of content as the view shows them: a CR before LF is
    part of the line end, bad bytes are U+FFFD, control characters other
    than the tab are their control pictures."""
    text = content.decode("utf-8", "replace").replace("\r\n", "\n")
    lines = text.split("\n")
    if lines and lines[-1] == "":
        lines.pop()

    def picture(c):
        code = ord(c)
        if c == "\t" or (code >= 0x20 and code != 0x7F):
            return c
        return chr(0x2421) if code == 0x7F else chr(0x2400 + code)
    return ["".join(picture(c) for c in line) for line in lines]


def write_class(directory):
    """A class of gen_class.py (planted pairs of several sizes, a renamed
    copy, untouched files, odd names), and the hostile file: a middle part
    of a plain file, the hostile lines inserted in both, among words of
    its own."""
    manifest = gen_class.generate(directory, lang="text", files=12, tokens=1500, seed=7, planted=3,
                                  planted_tokens=[300, 150, 60], renamed=True, untouched=2,
                                  odd_names=True, manifest=directory.rstrip("/") + "-manifest.json")
    plain = next(f["path"] for f in manifest["files"] if f["role"] == "plain")
    with open(os.path.join(directory, plain), "rb") as f:
        lines = f.read().split(b"\n")
    if lines[-1] == b"":
        lines.pop()
    middle = len(lines) // 2
    lines[middle:middle] = HOSTILE_LINES
    with open(os.path.join(directory, plain), "wb") as f:
        f.write(b"\n".join(lines) + b"\n")
    own = [f"zq{i}".encode() for i in range(200)]
    hostile = [b" ".join(own[i:i + 8]) for i in range(0, len(own), 8)]
    hostile[10:10] = lines[middle - 15:middle + len(HOSTILE_LINES) + 15]
    content = b"\n".join(hostile) + b"\n"
    with open(os.path.join(directory, HOSTILE_NAME), "wb") as f:
        f.write(content)
    return {"name": os.path.join(os.path.basename(directory.rstrip("/")), HOSTILE_NAME),
            "lines": shown_lines(content)}
