#!/usr/bin/env python3
"""The portable tarball, as `make package` makes it
(packaging/make-tarball.sh), unpacked into an empty folder as a user on
another distribution would: one folder holding the programs, the
manual pages, README.md and the copyright; programs that need nothing
but the C library, libm and the loader, and no newer C library than the
README promises; and every program run from that folder with nothing
in its environment but PATH=/usr/bin:/bin, giving the build's output.

Usage: check_tarball.py --bin-dir DIR --work DIR --programs NAME... --version V
"""

import argparse
import os
import platform
import re
import shutil
import subprocess
import sys
import tarfile
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.dirname(HERE))
import installed_runs  # noqa: E402
import installed_tree  # noqa: E402
import needs  # noqa: E402

# The static libraries the portable build links tokalike-batch with
# (packaging/portable.cmake), and their Debian packages.
STATIC_LIBRARIES = [("libarchive.a", "libarchive-dev"), ("libnettle.a", "nettle-dev"),
                    ("liblzma.a", "liblzma-dev"), ("libzstd.a", "libzstd-dev"),
                    ("libbz2.a", "libbz2-dev"), ("libz.a", "zlib1g-dev")]

# The oldest C library the tarball runs on, as the README says.
GLIBC_FLOOR = (2, 35)
# What ldd may list: the C library, libm, the loader and the kernel's
# virtual library.
ALLOWED = re.compile(r"(linux-vdso\.so\.1|libc\.so\.6|libm\.so\.6|/lib64/ld-linux-x86-64\.so\.2"
                     r"|ld-linux-x86-64\.so\.2)\b")
problems = []


def check(name, condition, detail=""):
    if not condition:
        problems.append(f"{name}: {detail}")
    return condition


def expected(programs):
    return sorted([f"bin/{p}" for p in programs + ["tokalike-batch"]]
                  + [installed_tree.private(p) for p in programs]
                  + [f"share/man/man1/{p}.1.gz" for p in programs]
                  + ["share/man/man1/tokalike.1.gz", "share/man/man1/tokalike-batch.1.gz",
                     "README.md", "copyright"])


def check_program(path):
    name = os.path.basename(path)
    listed = subprocess.run(["ldd", path], stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                            check=False).stdout.decode(errors="replace")
    libraries = [line.split()[0] for line in listed.splitlines() if line.strip()]
    check(f"{name}: ldd lists only the C library, libm and the loader",
          libraries and all(ALLOWED.fullmatch(x) for x in libraries), listed)
    versions = subprocess.run(["readelf", "-V", "-W", path], stdout=subprocess.PIPE,
                              check=True).stdout.decode()
    needed = [tuple(int(x) for x in v.split(".")) for v in re.findall(r"Name: GLIBC_([0-9.]+)", versions)]
    check(f"{name}: needs glibc {'.'.join(map(str, GLIBC_FLOOR))} at most",
          needed and max(needed) <= GLIBC_FLOOR, sorted(set(needed))[-3:])
    sections = subprocess.run(["readelf", "-S", "-W", path], stdout=subprocess.PIPE,
                              check=True).stdout.decode()
    check(f"{name}: stripped", " .symtab " not in sections)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--bin-dir", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--programs", nargs="+", required=True)
    parser.add_argument("--version", required=True)
    options = parser.parse_args()
    if not all([needs.library(name, package) for name, package in STATIC_LIBRARIES]):
        return needs.status(False)
    shutil.rmtree(options.work, ignore_errors=True)
    out = os.path.join(options.work, "out")
    made = subprocess.run([os.path.join(installed_tree.SOURCE, "packaging", "make-tarball.sh"),
                           os.path.join(options.work, "build"), out],
                          stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    if made.returncode != 0:
        print(made.stdout.decode(errors="replace"))
        print("FAIL make-tarball.sh")
        return 1
    folder = f"tokalike-{options.version}-linux-{platform.machine()}"
    tarball = os.path.join(out, folder + ".tar.gz")
    if not check("the tarball's name", os.listdir(out) == [folder + ".tar.gz"] or os.path.exists(tarball),
                 os.listdir(out)):
        print("FAIL " + problems[0])
        return 1
    with tempfile.TemporaryDirectory(prefix="tokalike-tarball-") as empty:
        with tarfile.open(tarball) as packed:
            names = packed.getnames()
            check("one folder", all(n == folder or n.startswith(folder + "/") for n in names), names[:5])
            packed.extractall(empty)
        root = os.path.join(empty, folder)
        check("its files", installed_tree.installed_files(root) == expected(options.programs),
              sorted(set(installed_tree.installed_files(root)) ^ set(expected(options.programs))))
        for p in options.programs:
            check(f"{p}.1.gz: a link to tokalike.1.gz",
                  os.readlink(os.path.join(root, f"share/man/man1/{p}.1.gz")) == "tokalike.1.gz")
        check("README.md", installed_tree.read(os.path.join(root, "README.md")) ==
              installed_tree.read(os.path.join(installed_tree.SOURCE, "README.md")))
        for program in ["tokalike-batch"] + options.programs:
            check_program(os.path.join(root, "bin", program))
        for program in options.programs:
            check_program(os.path.join(root, installed_tree.private(program)))
        problems.extend(installed_runs.problems(os.path.join(root, "bin"), options.bin_dir,
                                                {"PATH": "/usr/bin:/bin"}))
    for problem in problems:
        print("FAIL " + problem)
    print(f"{folder}.tar.gz: {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
