#!/usr/bin/env python3
"""The last line of `make test`: how many tests CTest skipped and which
Debian packages would let them run, read from each build's
ctest-results.xml (ctest --output-junit).  A test names what it misses
through tests/needs.py; a test skipped for another reason is counted all
the same.

Usage: report_skips.py [--fail] BUILD_DIR...
Prints nothing when no test was skipped.  --fail (make test NO_SKIPS=1,
as .ci/run runs it) makes a skipped test an error: exit status 1.
"""

import argparse
import os
import sys
import xml.etree.ElementTree as ElementTree

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from needs import MARK  # noqa: E402

RESULTS = "ctest-results.xml"


def skipped_tests(build_dir):
    """("name (build_dir)", output) of every test in the build's results
    that was skipped."""
    root = ElementTree.parse(os.path.join(build_dir, RESULTS)).getroot()
    return [(f"{case.get('name')} ({build_dir})", case.findtext("system-out") or "")
            for case in root.iter("testcase") if case.find("skipped") is not None]


def summary(skipped):
    """The line for a list of (name, output), or None when it is empty."""
    if not skipped:
        return None
    packages = []
    for _, output in skipped:
        for line in output.splitlines():
            if line.startswith(MARK):
                package = line[len(MARK):].split(" ", 1)[0]
                if package not in packages:
                    packages.append(package)
    count = f"{len(skipped)} test{'s' if len(skipped) > 1 else ''} skipped"
    if not packages:
        return f"{count}: see why in the output above"
    return f"{count}: install {' '.join(packages)} to run them"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--fail", action="store_true")
    parser.add_argument("build_dirs", nargs="+")
    options = parser.parse_args()
    skipped = []
    for build_dir in options.build_dirs:
        skipped += skipped_tests(build_dir)
    line = summary(skipped)
    if line is None:
        return 0
    print(line)
    if options.fail:
        print("every test must run here: " + ", ".join(name for name, _ in skipped))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
