#!/usr/bin/env python3
"""The step that makes the HTML view's page into C++ (batch/report/html/view/embed.cmake)
refuses a page that would break: each case changes one of the view's
files and expects the step to fail with its message, and the page as it
is to give the three parts html_page.h declares.

Usage: check_embed.py --cmake CMAKE
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile

VIEW = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "batch", "report", "html", "view")

# (what, file, text appended to it or None to replace a marker, message expected)
CASES = [
    ("a script end tag in the script", "view.js", "var x = '</SCRIPT>';\n", 'holds "</script"'),
    ("a comment opener in the script", "view.js", "var y = '<!--';\n", 'holds "<!--"'),
    ("a style end tag in the style sheet", "view.css", "/* </style> */\n", 'holds "</style"'),
    ("the raw string's end", "view.js", "// )tokalike_view\"\n", "ends the raw string"),
    ("a marker twice", "view.html", "@DATA@\n", "must hold @DATA@ exactly once"),
]


def run(cmake, view_dir, output):
    return subprocess.run([cmake, f"-DVIEW_DIR={view_dir}", f"-DOUTPUT={output}", "-P",
                           os.path.join(view_dir, "embed.cmake")], capture_output=True, text=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cmake", required=True)
    options = parser.parse_args()
    failures = []
    with tempfile.TemporaryDirectory(prefix="tokalike-embed-") as work:
        sound = os.path.join(work, "sound")
        shutil.copytree(VIEW, sound)
        done = run(options.cmake, sound, os.path.join(work, "page.cpp"))
        if done.returncode != 0:
            failures.append(f"the view as it is: {done.stderr}")
        else:
            with open(os.path.join(work, "page.cpp"), encoding="utf-8") as f:
                page = f.read()
            for part in ("html_page_head", "html_page_body", "html_page_tail"):
                if page.count(f"std::string_view {part}()") != 1:
                    failures.append(f"the view as it is: no {part} in the source made")
            if "@STYLE@" in page or "@SCRIPT@" in page or not all(
                    f"batch/report/html/view/view.{kind}" in page for kind in ("html", "css", "js")) or "SHA-256" not in page:
                failures.append("the view as it is: a marker left, or no word of what it was made from")
        for what, name, text, message in CASES:
            copy = os.path.join(work, what.replace(" ", "-"))
            shutil.copytree(VIEW, copy)
            with open(os.path.join(copy, name), "a", encoding="utf-8") as f:
                f.write(text)
            output = os.path.join(work, "refused.cpp")
            done = run(options.cmake, copy, output)
            if done.returncode == 0 or message not in done.stderr or os.path.exists(output):
                failures.append(f"{what}: status {done.returncode}, {done.stderr.strip()!r}")
    for failure in failures:
        print("FAIL", failure)
    if failures:
        return 1
    print(f"ok: the view's embedding step, {len(CASES)} refusals")
    return 0


if __name__ == "__main__":
    sys.exit(main())
