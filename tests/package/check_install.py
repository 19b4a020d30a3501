#!/usr/bin/env python3
"""Installs the build into a temporary DESTDIR, the way `make install`
does, and checks what arrived (installed_tree.py: the programs, their
compressed manual pages and links, the copyright and changelog) and that
the installed programs run.

Usage: check_install.py --bin-dir DIR --programs NAME... --maintainer TEXT
"""

import argparse
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import installed_tree  # noqa: E402

PREFIX = "/usr/local"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--bin-dir", required=True)
    parser.add_argument("--programs", nargs="+", required=True)
    parser.add_argument("--maintainer", required=True)
    options = parser.parse_args()
    problems = []
    with tempfile.TemporaryDirectory(prefix="tokalike-install-") as root, \
            tempfile.TemporaryDirectory(prefix="tokalike-samples-") as samples:
        env = dict(os.environ, DESTDIR=root)
        done = subprocess.run(["cmake", "--install", options.bin_dir,
                               "--prefix", PREFIX], env=env,
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        if done.returncode != 0:
            print(done.stdout.decode(errors="replace"))
            print("FAIL cmake --install")
            return 1
        base = root + PREFIX
        problems += installed_tree.tree_problems(root, PREFIX, options.programs,
                                                 installed_tree.changelog(options.maintainer))
        for program in options.programs:
            binary = os.path.join(base, "bin", program)
            if not os.access(binary, os.X_OK):
                continue
            sample = os.path.join(samples, "sample")
            with open(sample, "w") as handle:
                handle.write("\n")
            shown = subprocess.run([binary, "--", sample], stdout=subprocess.PIPE,
                                   stderr=subprocess.PIPE)
            expected = (f"File {sample}:nl_cnt, tk_cnt, fs_pos: tokens\n"
                        "1,0,0:\n2,0,1:\n").encode()
            if shown.returncode != 0 or shown.stdout != expected or shown.stderr:
                problems.append(f"installed {program} -- gave status "
                                f"{shown.returncode}, {shown.stdout!r}, {shown.stderr!r}")
        # The installed tokalike-batch runs the installed program beside
        # it, with nothing on PATH.
        words = " ".join(f"w{k}" for k in range(30)) + "\n"
        for name in ("sample-a.txt", "sample-b.txt"):
            with open(os.path.join(samples, name), "w") as handle:
                handle.write(words)
        ranked = subprocess.run([os.path.join(base, "bin", "tokalike-batch"), "text",
                                 "sample-a.txt", "sample-b.txt"], cwd=samples,
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                env={"PATH": "/nonexistent"})
        row = b"     1.000    1.000        30        30        30        30     1      30"
        if ranked.returncode != 0 or row not in ranked.stdout:
            problems.append(f"installed tokalike-batch gave status {ranked.returncode}, "
                            f"{ranked.stdout!r}, {ranked.stderr!r}")
    for problem in problems:
        print("FAIL " + problem)
    print(f"{len(options.programs)} programs checked, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
