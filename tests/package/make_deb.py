#!/usr/bin/env python3
"""Makes the Debian package of a build, as `make package` does, into a
folder of its own (emptied first), for the package's tests: check_deb.py
and check_lintian.py look at the one package it holds.

Usage: make_deb.py --bin-dir DIR --deb-dir DIR
"""

import argparse
import glob
import os
import shutil
import subprocess
import sys


def package_in(deb_dir):
    """The one .deb in deb_dir."""
    found = glob.glob(os.path.join(deb_dir, "*.deb"))
    if len(found) != 1:
        raise SystemExit(f"FAIL {deb_dir} holds {len(found)} packages, not one "
                         "(made by the test package_build)")
    return found[0]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--bin-dir", required=True)
    parser.add_argument("--deb-dir", required=True)
    options = parser.parse_args()
    shutil.rmtree(options.deb_dir, ignore_errors=True)
    os.makedirs(options.deb_dir)
    done = subprocess.run(["cpack", "--config", os.path.join(options.bin_dir, "CPackConfig.cmake"),
                           "-G", "DEB", "-B", options.deb_dir],
                          stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    print(done.stdout.decode(errors="replace"))
    if done.returncode != 0:
        print("FAIL cpack")
        return 1
    print("made " + package_in(options.deb_dir))
    return 0


if __name__ == "__main__":
    sys.exit(main())
