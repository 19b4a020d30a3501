"""The class the HTML view's browser test looks at: files with planted
copies, and one source full of markup and bad bytes that shares a
passage, markup included, with another file.

write_class(directory) writes it and returns what the page must show of
the hostile file: {"name": its name as tokalike-batch reports it when run
from the directory's parent, "lines": its lines as the view shows them}.
"""

import os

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


def words(prefix, count):
    return [f"{prefix}{i}" for i in range(count)]


def lines_of(word_list, per_line):
    return [" ".join(word_list[i:i + per_line]).encode() for i in range(0, len(word_list), per_line)]


def write(directory, name, lines, ending=b"\n"):
    content = ending.join(lines) + ending
    with open(os.path.join(directory, name), "wb") as f:
        f.write(content)
    return content


def write_class(directory):
    sources = {k: lines_of(words(k, 640), 8) for k in ("ka", "kb", "kc", "kd", "ke", "kf")}
    sources["kb"][50:50] = sources["ka"][10:30]          # 160 tokens deep in kb
    sources["kc"][5:5] = sources["ka"][40:52]             # 96 tokens
    sources["kc"][60:60] = sources["kb"][2:8]             # 48 tokens, a second passage
    sources["kd"] = lines_of(b" ".join(sources["ke"]).decode().split(), 11)   # re-wrapped copy
    sources["kf"][35:35] = HOSTILE_LINES
    for name, lines in sources.items():
        write(directory, name + ".txt", lines, b"\r\n" if name == "kd" else b"\n")
    hostile = lines_of(words("kz", 200), 8)
    hostile[10:10] = sources["kf"][20:35 + len(HOSTILE_LINES) + 15]
    content = write(directory, HOSTILE_NAME, hostile)
    return {"name": os.path.join(os.path.basename(directory), HOSTILE_NAME), "lines": shown_lines(content)}
