#!/usr/bin/env python3
"""Debian's checks of a binary package (lintian) on the package that
make_deb.py made: no error, no warning and no informational tag, unless
packaging/lintian-overrides overrides it with its reason.  Pedantic tags
are shown, not counted.  Skipped when lintian is not installed.

Usage: check_lintian.py --deb-dir DIR
"""

import argparse
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.dirname(HERE))
import needs  # noqa: E402
from make_deb import package_in  # noqa: E402


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--deb-dir", required=True)
    options = parser.parse_args()
    if not needs.program("lintian", "lintian"):
        return needs.status(False)
    deb = package_in(options.deb_dir)
    done = subprocess.run(["lintian", "--pedantic", "--display-info", "--fail-on",
                           "error,warning,info", deb],
                          stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=600)
    shown = done.stdout.decode(errors="replace")
    print(shown, end="")
    tags = [line for line in shown.splitlines() if line[:3] in ("E: ", "W: ", "I: ")]
    if done.returncode != 0 or tags:
        print(f"FAIL lintian: status {done.returncode}, {len(tags)} tags")
        return 1
    print(f"lintian: {os.path.basename(deb)} clean")
    return 0


if __name__ == "__main__":
    sys.exit(main())
