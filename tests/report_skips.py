#!/usr/bin/env python3
"""The last lines of `make test`: each test CTest skipped, in each
build, with the packages that would let it run, then the commands that
install them all; read from each build's ctest-results.xml (ctest
--output-junit).  A test names what it misses through tests/needs.py; a
test skipped for another reason is named all the same:

    3 tests skipped:
      batch_html_browser (build): chromium chromium-driver python3-selenium
      batch_html_access (build): axe-core (npm)
      package_lintian (build): lintian
    to run them: apt-get install chromium chromium-driver python3-selenium lintian; npm install -g axe-core

Usage: report_skips.py [--fail] BUILD_DIR...
Prints nothing when no test was skipped.  --fail (make test NO_SKIPS=1,
as .ci/run runs it) makes a skipped test an error: exit status 1.
"""

import argparse
import os
import sys
import xml.etree.ElementTree as ElementTree

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from needs import MARK, NPM_MARK  # noqa: E402

RESULTS = "ctest-results.xml"


def skipped_tests(build_dir):
    """("name (build_dir)", output) of every test in the build's results
    that was skipped."""
    root = ElementTree.parse(os.path.join(build_dir, RESULTS)).getroot()
    return [(f"{case.get('name')} ({build_dir})", case.findtext("system-out") or "")
            for case in root.iter("testcase") if case.find("skipped") is not None]


def missing(output):
    """The Debian and the npm packages a test's output names missing, each
    once, in the order named."""
    found = {MARK: [], NPM_MARK: []}
    for line in output.splitlines():
        for mark, names in found.items():
            if line.startswith(mark):
                package = line[len(mark):].split(" ", 1)[0]
                if package not in names:
                    names.append(package)
    return found[MARK], found[NPM_MARK]


def summary(skipped):
    """The lines for a list of (name, output), or None when it is empty."""
    if not skipped:
        return None
    lines = [f"{len(skipped)} test{'s' if len(skipped) > 1 else ''} skipped:"]
    debian, npm = [], []
    for name, output in skipped:
        theirs, their_npm = missing(output)
        named = " ".join(theirs + [f"{p} (npm)" for p in their_npm])
        lines.append(f"  {name}: {named or 'see why in its output above'}")
        debian += [p for p in theirs if p not in debian]
        npm += [p for p in their_npm if p not in npm]
    commands = ([f"apt-get install {' '.join(debian)}"] if debian else []) + \
        ([f"npm install -g {' '.join(npm)}"] if npm else [])
    if commands:
        lines.append("to run them: " + "; ".join(commands))
    return "\n".join(lines)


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
