#!/usr/bin/env python3
"""Checks the class generator (gen_class.py) against the real language
programs, on small classes that one program run can hold:

  tokens     each file's token count in the manifest is what the
             program's token display (--) counts, and near the size asked
  untouched  no window of an untouched file beyond the template occurs in
             any other file's token stream, as the program gives it
  planted    the program reports a run between each planted pair, on the
             manifest's lines, of about the planted size
  renamed    the renamed copy and its original share (nearly) all tokens
  template   every file begins with the template's tokens, and the
             template file holds them
  layout     submission folders, odd names, both files of a pair in
             different folders, the same bytes for the same seed

Usage: gen_check.py --bin-dir DIR [--lang LANG ...]
"""

import argparse
import json
import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, ".."))

import languages  # noqa: E402
import gen_class  # noqa: E402

PROGRAMS = languages.PROGRAMS
HEADING = re.compile(r"^(.*?): line (\d+)-(\d+)\s+\|(.*): line (\d+)-(\d+)\s*\[(\d+)\]$")
WINDOW = 24

# name, parameters: each class fits one program run (under 59,999 tokens).
CLASSES = [
    ("plain", dict(files=12, tokens=1500, seed=7, planted=3, planted_tokens=[300, 150, 60],
                   renamed=True, untouched=2)),
    ("template", dict(files=10, tokens=1200, seed=8, planted=2, planted_tokens=[200, 90],
                      renamed=True, untouched=2, template=300)),
    ("folders", dict(files=14, tokens=600, seed=9, planted=2, planted_tokens=120,
                     untouched=1, submissions=5, odd_names=True)),
]


class Failures:
    def __init__(self):
        self.messages = []

    def check(self, ok, message):
        if not ok:
            self.messages.append(message)


def token_stream(program, path):
    """The tokens of a file as the program's token display shows them,
    two characters each."""
    out = subprocess.run([program, "--", path], capture_output=True, check=True).stdout
    tokens = []
    for line in out.decode("latin-1").split("\n")[1:]:
        head, sep, rest = line.partition(":")
        if not sep or not re.fullmatch(r"\d+,\d+,\d+", head):
            continue
        tokens += [rest[k:k + 2] for k in range(0, len(rest), 2)]
    return tokens


def runs(program, paths, cwd):
    """(a, b, a_first, a_last, b_first, b_last, size) of every run between
    two different files, headings only."""
    out = subprocess.run([program, "-e", "-s", "-n", "-w", "1000", "-r", str(WINDOW)] + paths,
                         capture_output=True, check=True, cwd=cwd).stdout.decode()
    found = []
    for line in out.split("\n"):
        m = HEADING.match(line.rstrip())
        if m:
            a, a1, a2, b, b1, b2, size = m.groups()
            found.append((a, b, int(a1), int(a2), int(b1), int(b2), int(size)))
    return found


def windows(stream, start=0):
    return {tuple(stream[i:i + WINDOW]) for i in range(start, len(stream) - WINDOW + 1)}


def overlaps(first, last, span):
    return first <= span[1] and span[0] <= last


def check_class(lang, name, params, bin_dir, work, f):
    program = os.path.abspath(os.path.join(bin_dir, PROGRAMS[lang]))
    where = os.path.join(work, "%s-%s" % (lang, name))
    manifest = gen_class.generate(where, lang=lang, **params)
    label = "%s/%s" % (lang, name)
    paths = [e["path"] for e in manifest["files"]]
    streams = {p: token_stream(program, os.path.join(where, p)) for p in paths}
    tokens = {e["path"]: e["tokens"] for e in manifest["files"]}
    size = params["tokens"]
    for p in paths:
        f.check(len(streams[p]) == tokens[p],
                "%s: %s has %d tokens, the manifest says %d" % (label, p, len(streams[p]), tokens[p]))
        slack = 0 if lang == "text" else size // 5
        f.check(abs(tokens[p] - size) <= slack,
                "%s: %s has %d tokens for %d asked" % (label, p, tokens[p], size))

    template = manifest["template"]
    prefix = 0
    if template:
        base = token_stream(program, template["path"])
        first = streams[paths[0]]
        # The template file is a whole source: its heading, the template
        # units, its own end.  Every class file begins alike up to the
        # template's last token.
        common = 0
        while common < min(len(base), len(first)) and base[common] == first[common]:
            common += 1
        f.check(common >= template["tokens"] - 4,
                "%s: the template file and %s share %d leading tokens, not %d"
                % (label, paths[0], common, template["tokens"]))
        prefix = common
        for p in paths:
            f.check(streams[p][:prefix] == first[:prefix],
                    "%s: %s does not begin with the template" % (label, p))

    for u in manifest["untouched"]:
        others = set()
        for p in paths:
            if p != u:
                others |= windows(streams[p])
        start = max(0, prefix - WINDOW + 1)
        shared = [w for w in windows(streams[u], start) if w in others]
        f.check(not shared, "%s: untouched %s shares %d windows" % (label, u, len(shared)))

    found = runs(program, paths, where)
    untouched = set(manifest["untouched"])
    for a, b, a1, a2, b1, b2, size_run in found:
        for side, (first, last) in ((a, (a1, a2)), (b, (b1, b2))):
            if side in untouched:
                inside = template and last <= template["lines"][1] + 2
                f.check(inside, "%s: untouched %s in a run with %s, lines %d-%d"
                        % (label, side, b if side == a else a, first, last))
    for p in manifest["planted"]:
        between = [r for r in found if {r[0], r[1]} == {p["a"], p["b"]}]
        best = 0
        for a, b, a1, a2, b1, b2, size_run in between:
            span_a, span_b = (a1, a2), (b1, b2)
            if a != p["a"]:
                span_a, span_b = span_b, span_a
            if overlaps(*span_a, p["a_lines"]) and overlaps(*span_b, p["b_lines"]):
                best = max(best, size_run)
        least = p["tokens"] if lang == "text" else p["tokens"] * 3 // 4
        f.check(best >= least, "%s: planted %s / %s (%d tokens): the longest run on its "
                "lines holds %d" % (label, p["a"], p["b"], p["tokens"], best))
    if manifest["renamed"]:
        r = manifest["renamed"]
        between = [x[6] for x in found if {x[0], x[1]} == {r["original"], r["copy"]}]
        whole = tokens[r["copy"]]
        f.check(sum(between) >= whole * 9 // 10 and tokens[r["original"]] == whole,
                "%s: renamed copy %s shares %d of %d tokens" % (label, r["copy"], sum(between), whole))

    if params.get("submissions"):
        folder = {e["path"]: e["submission"] for e in manifest["files"]}
        f.check(len(manifest["submissions"]) == params["submissions"]
                and all(folder[p] and p.startswith(folder[p] + "/") for p in paths),
                "%s: the files are not in %d folders" % (label, params["submissions"]))
        for p in manifest["planted"]:
            f.check(folder[p["a"]] != folder[p["b"]],
                    "%s: planted pair within one folder %s" % (label, folder[p["a"]]))
    if params.get("odd_names"):
        f.check(any(" " in p and "|" in p for p in paths),
                "%s: no name with a blank and a bar" % label)

    again = os.path.join(work, "%s-%s-again" % (lang, name))
    gen_class.generate(again, lang=lang, **params)
    for p in paths:
        with open(os.path.join(where, p), "rb") as x, open(os.path.join(again, p), "rb") as y:
            f.check(x.read() == y.read(), "%s: %s differs for the same seed" % (label, p))


def check_errors(work, f):
    """Parameters that cannot be met are refused."""
    for params in (dict(files=3, planted=2), dict(files=4, tokens=100, template=90),
                   dict(files=6, submissions=1, planted=1), dict(lang="cobol")):
        try:
            gen_class.generate(os.path.join(work, "refused"), **params)
            f.check(False, "%r was not refused" % params)
        except ValueError:
            pass


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--bin-dir", required=True)
    ap.add_argument("--lang", action="append", choices=sorted(PROGRAMS))
    args = ap.parse_args()
    f = Failures()
    with tempfile.TemporaryDirectory() as work:
        for lang in args.lang or sorted(PROGRAMS):
            for name, params in CLASSES:
                check_class(lang, name, params, args.bin_dir, work, f)
        check_errors(work, f)
    for m in f.messages:
        print("FAIL " + m)
    print("%d failures" % len(f.messages))
    return 1 if f.messages else 0


if __name__ == "__main__":
    sys.exit(main())
