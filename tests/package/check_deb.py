#!/usr/bin/env python3
"""The Debian package that make_deb.py made, as a user gets it: its
control fields, its files (installed_tree.py, plus stripped programs),
and every program run from a scratch root that the package was
unpacked into (dpkg-deb -x), on the examples of lang/languages.txt,
against the same program of the build: the same output, byte for byte.

Usage: check_deb.py --bin-dir DIR --deb-dir DIR --programs NAME...
                    --version V --maintainer TEXT --homepage=URL
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.dirname(HERE))
import installed_runs  # noqa: E402
import installed_tree  # noqa: E402
from make_deb import package_in  # noqa: E402

problems = []


def check(name, condition, detail=""):
    if not condition:
        problems.append(f"{name}: {detail}")


def check_fields(deb, options):
    fields = {}
    text = subprocess.run(["dpkg-deb", "-f", deb], stdout=subprocess.PIPE,
                          check=True).stdout.decode()
    for line in text.splitlines():
        if not line.startswith(" "):
            name, _, value = line.partition(":")
            fields[name] = value.strip()
    check("Package", fields.get("Package") == "tokalike", fields)
    check("Version", fields.get("Version") == options.version, fields)
    check("Section", fields.get("Section") == "utils", fields)
    check("Maintainer", fields.get("Maintainer") == options.maintainer, fields)
    check("Homepage", fields.get("Homepage") == (options.homepage or None), fields)
    # A long description after the synopsis line.
    check("Description", len(re.findall(r"^Description: .+\n( .+\n){3,}", text, re.M)) == 1, text)
    # Versions read from the programs: the C and C++ runtimes at least.
    depends = [d.strip() for d in fields.get("Depends", "").split(",")]
    check("Depends: every one with a version", depends and
          all(re.fullmatch(r"[a-z0-9.+-]+ \(>= [^)]+\)", d) for d in depends), depends)
    names = [d.split(" ")[0] for d in depends]
    check("Depends: libc6 and libstdc++6", "libc6" in names and "libstdc++6" in names, depends)
    # tokalike-batch reads archives with libarchive.
    check("Depends: libarchive13", "libarchive13" in names, depends)


def installed(root, programs):
    """The paths of every program in the package: the language programs,
    tokalike-batch, and the spans programs."""
    return [os.path.join(root, "usr/bin", p) for p in programs + ["tokalike-batch"]] + \
        [os.path.join(root, "usr", installed_tree.private(p)) for p in programs]


def check_links(root, programs):
    """The language programs and their spans programs need nothing beyond
    the C and C++ runtimes; tokalike-batch alone links libarchive."""
    for path in installed(root, programs):
        program = os.path.basename(path)
        dynamic = subprocess.run(["readelf", "-d", "-W", path], stdout=subprocess.PIPE,
                                 check=True).stdout.decode()
        needed = set(re.findall(r"\(NEEDED\).*\[(.+?)\]", dynamic))
        runtime = {n for n in needed if re.match(r"lib(c|m|stdc\+\+|gcc_s)\.so", n)}
        extra = needed - runtime
        wanted = {"libarchive.so.13"} if program == "tokalike-batch" else set()
        check(f"{program}: links {sorted(wanted) or 'only the runtimes'}", extra == wanted,
              sorted(needed))


def check_stripped(root, programs):
    for path in installed(root, programs):
        program = os.path.basename(path)
        sections = subprocess.run(["readelf", "-S", "-W", path], stdout=subprocess.PIPE,
                                  check=True).stdout.decode()
        for section in (".symtab", ".comment"):
            check(f"{program} stripped of {section}", f" {section} " not in sections)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--bin-dir", required=True)
    parser.add_argument("--deb-dir", required=True)
    parser.add_argument("--programs", nargs="+", required=True)
    parser.add_argument("--version", required=True)
    parser.add_argument("--maintainer", required=True)
    parser.add_argument("--homepage", default="")
    options = parser.parse_args()
    deb = package_in(options.deb_dir)
    check_fields(deb, options)
    with tempfile.TemporaryDirectory(prefix="tokalike-deb-root-") as root:
        subprocess.run(["dpkg-deb", "-x", deb, root], check=True)
        problems.extend(installed_tree.tree_problems(root, "/usr", options.programs,
                                                     installed_tree.changelog(options.maintainer)))
        check_stripped(root, options.programs)
        check_links(root, options.programs)
        problems.extend(installed_runs.problems(os.path.join(root, "usr/bin"), options.bin_dir,
                                                {"PATH": "/nonexistent"}))
    for problem in problems:
        print("FAIL " + problem)
    print(f"{os.path.basename(deb)}: {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
