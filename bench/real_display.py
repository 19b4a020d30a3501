#!/usr/bin/env python3
"""The awkward cases of a front end on real code: for each case, the first
lines of the real files of bench/disguise_<NAME>.py that hold it, each
beside the tokens the language's program shows for it (option "--").

Usage: real_display.py --lang NAME --bin-dir BUILD [--lines N]

A case is a pattern that picks the lines where the construct stands; the
tokens of the line (and of the line after it, where the construct goes
on) are printed as the display gives them, for a reader to check against
the token design.  Nothing here passes or fails.
"""

import argparse
import glob
import importlib
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "tests"))

import languages  # noqa: E402

CASES = {
    "csharp": [
        ("interpolated string, holes as code", rb'\$@?"[^"\n]*\{[^}\n]+\}'),
        ("verbatim string", rb'(?<![$\w])@"'),
        ("raw string", rb'"""'),
        ("keyword after @", rb'@(?:class|event|object|params|string|base|this|in)\b'),
        ("preprocessor line", rb'^\s*#\s*(?:if|region|endregion|pragma|nullable)\b'),
        ("using directive and using statement", rb'^\s*using\b'),
        ("yield return", rb'\byield\s+(?:return|break)\b'),
    ],
    "kotlin": [
        ("string template with a name", rb'"[^"\n]*\$[A-Za-z_]'),
        ("string template with an expression", rb'"[^"\n]*\$\{'),
        ("raw string", rb'"""'),
        ("modifier before a declaration", rb'\b(?:data|open|override|private|internal|'
                                          rb'companion|lateinit|const|sealed|inline)\s+'
                                          rb'(?:class|fun|val|var|object|interface)\b'),
        ("soft or modifier word as a name", rb'\b(?:val|var)\s+(?:value|data|field|open|'
                                            rb'internal|inner|out)\b'),
        ("annotation", rb'^\s*@[A-Za-z]'),
        ("import and package lines", rb'^(?:import|package)\s'),
    ],
    "php": [
        ("text outside the tags", rb'\?>\s*<'),
        ("variables and variable variables", rb'\$\$?[A-Za-z_]'),
        ("heredoc and nowdoc", rb'<<<'),
        ("{$...} in a double-quoted string", rb'"[^"\n]*\{\$'),
        ("keyword in capitals", rb'\b(?:TRUE|FALSE|NULL|Null|True|False|AND|OR|NEW|ECHO)\b'),
        ("attribute", rb'#\['),
        ("use and namespace lines", rb'^(?:use|namespace)\s'),
        ("hash comment", rb'(?:^|\s)#(?!\[)'),
    ],
}


# Real files that show what the detection class lacks: the page templates
# of Debian's dokuwiki (text outside the tags, <?php ... ?> within it) and
# its other code, downloaded and unpacked under /var/tmp like the class's
# package.
EXTRA = {"php": ("dokuwiki", "/var/tmp/tokalike-dokuwiki-src",
                 ("**/tpl/**/*.php", "**/inc/**/*.php"))}


def extra_sources(name):
    if name not in EXTRA:
        return []
    package, cache, patterns = EXTRA[name]
    if not os.path.isdir(cache):
        os.makedirs(cache + ".part", exist_ok=True)
        subprocess.run(["apt-get", "download", "-q", package], cwd=cache + ".part", check=True,
                       stdout=subprocess.DEVNULL)
        deb = glob.glob(os.path.join(cache + ".part", "*.deb"))[0]
        subprocess.run(["dpkg-deb", "-x", deb, cache + ".part"], check=True)
        os.remove(deb)
        os.replace(cache + ".part", cache)
    return [path for pattern in patterns
            for path in sorted(glob.glob(os.path.join(cache, pattern), recursive=True))]


def display(program, path):
    """The display's tokens of each line of path, by line number."""
    out = subprocess.run([program, "--", path], capture_output=True, check=True).stdout
    shown = {}
    for row in out.split(b"\n")[1:]:
        head, sep, tokens = row.partition(b":")
        if sep:
            shown[int(head.split(b",")[0])] = tokens.decode("latin-1")
    return shown


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--lang", required=True, choices=sorted(CASES))
    ap.add_argument("--bin-dir", required=True)
    ap.add_argument("--lines", type=int, default=3)
    args = ap.parse_args()
    lang = next(row for row in languages.LANGUAGES if row.name == args.lang)
    module = importlib.import_module("disguise_" + lang.name)
    program = os.path.join(os.path.abspath(args.bin_dir), lang.program)
    files = extra_sources(args.lang) + module.find_sources(1000)
    for title, pattern in CASES[args.lang]:
        found = 0
        print("== %s" % title)
        for path in files:
            with open(path, "rb") as f:
                text = f.read().replace(b"\r\n", b"\n").split(b"\n")
            shown = None
            for k, line in enumerate(text):
                if found == args.lines:
                    break
                if not re.search(pattern, line):
                    continue
                shown = shown or display(program, path)
                print("%s:%d" % (os.path.basename(path), k + 1))
                print("  source: %s" % line.strip().decode("utf-8", "replace")[:100])
                print("  tokens:%s" % shown.get(k + 1, "")[:100])
                found += 1
            if found == args.lines:
                break
        if not found:
            print("  (no line of the package holds it)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
