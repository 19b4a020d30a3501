#!/usr/bin/env python3
"""Installs the build into a temporary DESTDIR, the way `make install`
does, and checks what arrived: every program and its manual page link,
the one manual page they share, and that an installed program runs.

Usage: check_install.py --bin-dir DIR --programs NAME...
"""

import argparse
import os
import subprocess
import sys
import tempfile

PREFIX = "/usr/local"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--bin-dir", required=True)
    parser.add_argument("--programs", nargs="+", required=True)
    options = parser.parse_args()
    problems = []
    with tempfile.TemporaryDirectory(prefix="tokalike-install-") as root:
        env = dict(os.environ, DESTDIR=root)
        done = subprocess.run(["cmake", "--install", options.bin_dir,
                               "--prefix", PREFIX], env=env,
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        if done.returncode != 0:
            print(done.stdout.decode(errors="replace"))
            print("FAIL cmake --install")
            return 1
        base = root + PREFIX
        page = os.path.join(base, "share/man/man1/tokalike.1")
        if not os.path.isfile(page):
            problems.append("no share/man/man1/tokalike.1")
        for program in options.programs:
            binary = os.path.join(base, "bin", program)
            if not os.access(binary, os.X_OK):
                problems.append(f"no executable bin/{program}")
                continue
            link = os.path.join(base, "share/man/man1", program + ".1")
            if not os.path.isfile(link) or open(link).read() != ".so man1/tokalike.1\n":
                problems.append(f"no manual page link for {program}")
            sample = os.path.join(root, "sample")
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
            with open(os.path.join(root, name), "w") as handle:
                handle.write(words)
        ranked = subprocess.run([os.path.join(base, "bin", "tokalike-batch"), "text",
                                 "sample-a.txt", "sample-b.txt"], cwd=root,
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                env={"PATH": "/nonexistent"})
        row = b"     1.000    1.000        30        30        30        30     1      30"
        if ranked.returncode != 0 or row not in ranked.stdout:
            problems.append(f"installed tokalike-batch gave status {ranked.returncode}, "
                            f"{ranked.stdout!r}, {ranked.stderr!r}")
        # Nothing but the programs and the manual pages is installed.
        installed = sorted(os.path.relpath(os.path.join(d, f), base)
                           for d, _, files in os.walk(root) for f in files
                           if not f.startswith("sample"))
        wanted = sorted([f"bin/{p}" for p in options.programs]
                        + [f"share/man/man1/{p}.1" for p in options.programs]
                        + ["share/man/man1/tokalike.1", "bin/tokalike-batch",
                           "share/man/man1/tokalike-batch.1"])
        if installed != wanted:
            problems.append(f"installed {installed}, expected {wanted}")
    for problem in problems:
        print("FAIL " + problem)
    print(f"{len(options.programs)} programs checked, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
