#!/usr/bin/env python3
"""Size and speed of tokalike-batch's HTML view on classes of 200 and of
1,000 files of about 3,000 tokens each (gen_class.py: planted copies of
several sizes, a renamed copy, untouched files); then on the same classes
with a 300-token template at the start of every file and no --base, so
that every pair is reported (19,900 and 499,500) and the page must choose
the pairs it holds.

Usage: html_view.py BUILD [--loads N] [--files N ...] [--tokens N] [--lang L]

Prints, for each class, the size of the page and, over N loads in
headless Chromium (a new document each time), the median time from
navigation start to the top pair's view drawn (the page sets
window.tokalikeShown when it has built the pair and forced its layout;
the page is opened at #pair-1) and to the overview drawn
(window.tokalikeReady, opened without a fragment).  Targets for every
class: under 5 MB, the overview and a pair each under 300 ms.  Nothing
here passes or fails.  --lang chooses the classes' language (text by
default; in a language with names, the renamed copy's passages list its
renames, which the page carries too; the classes with a template are
text only).
"""

import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "batch"))
import gen_class  # noqa: E402
from html_browser import Browser  # noqa: E402


def load_times(browser, page, fragment, marker, loads):
    times = []
    for _ in range(loads):
        browser.open(page, fragment)
        deadline = time.monotonic() + 30
        value = None
        while value is None and time.monotonic() < deadline:
            value = browser.driver.execute_script(f"return window.{marker} || null")
        if value is None:
            raise RuntimeError(f"the page never set {marker}")
        times.append(value["ms"] if isinstance(value, dict) else value)
    return times


def measure(browser, batch, work, label, options, files, template):
    directory = os.path.join(work, label)
    gen_class.generate(directory, lang=options.lang, files=files, tokens=options.tokens, seed=11,
                       planted=10, planted_tokens=[1500, 600, 200, 60], renamed=True, untouched=5,
                       template=template, manifest=directory + "-manifest.json")
    page = directory + ".html"
    started = time.monotonic()
    done = subprocess.run([batch, options.lang, "--html", page, label], cwd=work,
                          stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    elapsed = time.monotonic() - started
    if done.returncode != 0:
        raise RuntimeError(done.stderr.decode(errors="replace"))
    pairs = len(done.stdout.splitlines()) - 1
    size = os.path.getsize(page)
    pair = load_times(browser, page, "#pair-1", "tokalikeShown", options.loads)
    overview = load_times(browser, page, "", "tokalikeReady", options.loads)
    what = f"a {template}-token template in every file" if template else "planted copies"
    print(f"{label}: {files} files of about {options.tokens} tokens, {what}: {pairs} pairs; "
          f"tokalike-batch with --html {elapsed:.2f} s")
    print(f"  page size: {size} bytes ({size / 1e6:.2f} MB)")
    print(f"  top pair shown: median {statistics.median(pair):.0f} ms "
          f"({min(pair):.0f}..{max(pair):.0f}, {options.loads} loads)")
    print(f"  overview shown: median {statistics.median(overview):.0f} ms "
          f"({min(overview):.0f}..{max(overview):.0f})")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("--loads", type=int, default=7)
    parser.add_argument("--files", type=int, nargs="+", default=[200, 1000])
    parser.add_argument("--tokens", type=int, default=3000)
    parser.add_argument("--lang", default="text")
    options = parser.parse_args()
    batch = os.path.join(os.path.abspath(options.build), "tokalike-batch")
    print("targets: under 5 MB, the overview and the top pair each under 300 ms")
    browser = Browser(width=1400, height=900)
    try:
        with tempfile.TemporaryDirectory(prefix="tokalike-html-bench-") as work:
            for files in options.files:
                measure(browser, batch, work, f"planted-{files}", options, files, 0)
                # The generator plants a template in text alone: in the
                # other languages its end would meet the files' first token.
                if options.lang == "text":
                    measure(browser, batch, work, f"template-{files}", options, files, 300)
    finally:
        browser.close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
