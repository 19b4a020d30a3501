#!/usr/bin/env python3
"""Writes the seed inputs of the batch readers' fuzz target into the
folder given: the first byte picks the reader (0 headings, 1 a sealed job
report, 2 the token display, 3 a plan and its token file, 4 a notebook,
5 a spans program's output),
the rest is a small input of the shape tokalike-batch writes and reads."""

import json
import os
import struct
import sys


def cksum(data):
    """The CRC that cksum(1) prints: CRC-32, most significant bit first,
    over the bytes and then their length."""
    crc = 0
    length = len(data)
    tail = b""
    while length:
        tail += bytes([length & 0xff])
        length >>= 8
    for byte in data + tail:
        crc ^= byte << 24
        for _ in range(8):
            crc = ((crc << 1) ^ 0x04C11DB7) if crc & 0x80000000 else crc << 1
            crc &= 0xffffffff
    return crc ^ 0xffffffff


REPORT = (b"File a.txt: 10 tokens\nFile a b.txt: 10 tokens\nFile /: separator\n"
          b"File x|y: line 1: 5 tokens\nFile b: >>>cannot open<<< 0 tokens\nTotal: 25 tokens\n\n"
          b"a.txt: line 1-2                        |a b.txt: line 1-2                 [10]\n\n"
          b"a b.txt: line 2-2                      |x|y: line 1: line 1-1             [5]\n\n"
          b"*** File a.txt modified\n")
SEALED = REPORT + b"tokalike-batch job end %d %d\n" % (cksum(REPORT), len(REPORT))
DISPLAY = (b"File a.txt:nl_cnt, tk_cnt, fs_pos: tokens\n1,0,0: q r s t u\n2,5,10:\n"
           b"File a b.txt:nl_cnt, tk_cnt, fs_pos: tokens\n1,0,0: q r\n"
           b"File b:nl_cnt, tk_cnt, fs_pos: tokens\n1,0,0:\n")
PLAN = (b"tokalike-batch plan 1\nlanguage text\nprogram /bin/tokalike-text\noption -r\noption 4\n"
        b"new-old-only 0\nby-submission 0\nskipped 0\nempty-submissions 0\n"
        b"submission a.txt\nsubmission b\\x7c.txt\n"
        b"file new 0 2 2 0 a.txt\nnul-bytes 1\nfile new 1 2 2 0 b\\x7c.txt\npath m/1\nsame-as 0\n"
        b"job 0 0 0 1 /\nerror a message\n")
TOKENS = b"tokalike-batch tokens 1\n" + (struct.pack("<II", 2, 2) + struct.pack("<II", 0, 1)
                                      + b"q r ") * 2
NOTEBOOK = json.dumps({"cells": [
    {"cell_type": "code", "source": ["x = 1\n", "%magic\n", "!ls\n", "print(x)"]},
    {"cell_type": "markdown", "source": "text"},
    {"cell_type": "code", "source": "y = 2\nz = 3\n"}]}).encode()

SPANS = (b"file 1\n1 0 5 64 n\n1 6 1 61 -\n2 -1 0 190 -\n2 9 2 64 l\nend 1 4\n"
         b"file 2 cannot open\nfile 3\nend 3 0\n")

SEEDS = {"headings": b"\x00" + REPORT, "sealed": b"\x01" + SEALED, "cut": b"\x01" + SEALED[:-60],
         "display": b"\x02" + DISPLAY, "plan": b"\x03" + PLAN + b"\ntokens\n" + TOKENS,
         "notebook": b"\x04" + NOTEBOOK, "spans": b"\x05" + SPANS}

os.makedirs(sys.argv[1], exist_ok=True)
for name, data in SEEDS.items():
    with open(os.path.join(sys.argv[1], name), "wb") as f:
        f.write(data)
