#!/usr/bin/env python3
"""Writes the seed inputs of the archive reader's fuzz target into the
folder given: a few tiny archives of each format, nested and hostile
ones among them, built here (tests/batch/archive_build.py)."""

import os
import sys
import zipfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "batch"))
from archive_build import Link, Tar, Zip, damaged, encrypted, tar_bytes, zip_bytes  # noqa: E402

MEMBERS = {"s01/a.txt": "p q r\n", "s02/b.txt": "u v w\n", "s02/c.md": "x\n"}
SEEDS = {
    "plain.zip": zip_bytes(MEMBERS),
    "stored.zip": zip_bytes(MEMBERS, zipfile.ZIP_STORED),
    "nested.zip": zip_bytes({"s01/w.zip": Zip(MEMBERS), "s02/w.tgz": Tar(MEMBERS)}),
    "links.tar": tar_bytes({**MEMBERS, "s01/l.txt": Link("../../x"), "s02/d": None}, "w"),
    "class.tgz": tar_bytes(MEMBERS, "w:gz"),
    "class.txz": tar_bytes(MEMBERS, "w:xz"),
    "class.tbz": tar_bytes(MEMBERS, "w:bz2"),
    "hostile.zip": zip_bytes({"../a.txt": "p\n", "/b.txt": "q\n", "s/./../c.txt": "r\n"}),
    "encrypted.zip": encrypted(zip_bytes(MEMBERS, zipfile.ZIP_STORED), "s01/a.txt"),
    "damaged.zip": damaged(zip_bytes(MEMBERS, zipfile.ZIP_STORED), "u v w"),
}

os.makedirs(sys.argv[1], exist_ok=True)
for name, data in SEEDS.items():
    with open(os.path.join(sys.argv[1], name), "wb") as f:
        f.write(data)
