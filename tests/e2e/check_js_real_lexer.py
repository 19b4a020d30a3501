#!/usr/bin/env python3
"""On real JavaScript, tokalike-js's regular expressions and divisions are
those of an independent lexer: every regular expression literal that
acorn finds is one token at the same bytes, every division a division,
and there is no other (bench/check_js_lexer.py, here on the library of
node-undici and on acorn itself, and on node-less and node-moment where they are
installed).  So on real code no regular expression
takes the code after it and no division opens one.  The real code and
the lexer are Debian packages that `make test` does not install
(node-undici, node-acorn, and nodejs to run the lexer): without them the
test is skipped and names them.

Usage: check_js_real_lexer.py --bin-dir DIR
"""

import argparse
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
sys.path.insert(0, os.path.join(HERE, "..", "..", "bench"))

import check_js_lexer  # noqa: E402
import needs  # noqa: E402

UNDICI = "/usr/share/nodejs/undici/lib"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--bin-dir", required=True)
    options = parser.parse_args()
    present = [needs.program("node", "nodejs")]
    for path, package in ((check_js_lexer.ACORN, "node-acorn"), (UNDICI, "node-undici")):
        if not os.path.exists(path):
            needs._missing(package, "no " + path)
            present.append(False)
    if not all(present):
        return needs.status(False)
    spans = os.path.join(os.path.abspath(options.bin_dir), "tokalike-js-spans")
    # node-less and node-moment hold most of the divisions; read where
    # they are installed.
    extra = [r for r in check_js_lexer.ROOTS if r.endswith(("/less", "/moment")) and
             os.path.isdir(r)]
    files = check_js_lexer.sources([UNDICI, os.path.dirname(check_js_lexer.ACORN)] + extra)
    compared, regexes, divisions, differences = check_js_lexer.compare(spans, files)
    for line in differences:
        print(line)
    print("%d files, %d regular expressions and %d divisions; %d differences"
          % (compared, regexes, divisions, len(differences)))
    failed = bool(differences) or compared == 0 or regexes == 0 or divisions == 0
    return needs.status(failed)


if __name__ == "__main__":
    sys.exit(main())
