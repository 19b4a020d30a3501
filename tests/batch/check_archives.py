#!/usr/bin/env python3
"""tokalike-batch on a course platform's export, past what a case table
can hold: labels and pseudonyms in the JSON and in the HTML view's page
data, no student's name left anywhere in any output under --anonymize,
the key file; the member directory gone after a run, after a signal, and
kept beside printed jobs, whose merged report is the direct one.

Usage: check_archives.py --bin-dir DIR
"""

import argparse
import json
import os
import re
import signal
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from archive_build import Zip, zip_bytes  # noqa: E402

A = "p q r s t\np q r s t\n"
B = "p q r s t\nu v w\n"
C = "k l m n o\n"
W = "Assignment 1/"
PEOPLE = ["Ada Lovelace", "Bob Byron", "Carl Carter"]
EXPORT = {W + "Ada Lovelace_123456_assignsubmission_file_/A.txt": A,
          W + "Bob Byron_234567_assignsubmission_file_/work.zip": Zip({"src/B.txt": B}),
          W + "Carl Carter_345678_assignsubmission_file_/C.txt": C}
LABELS = "name,group\nAda Lovelace,Group A\n234567,Group B\n"

failures = []


def check(name, condition, detail=""):
    if not condition:
        failures.append(f"{name}: {str(detail)[:1500]}")


def run(bin_dir, work, args, env=None):
    return subprocess.run([os.path.join(bin_dir, "tokalike-batch")] + args, cwd=work,
                          capture_output=True, timeout=300, env=env)


def page_data(path):
    with open(path, "rb") as f:
        page = f.read()
    found = re.search(rb'<script type="application/json" id="report-data">(.*?)</script>', page,
                      re.S)
    return page, json.loads(found[1])


def fresh_tmpdir(work):
    tmp = os.path.join(work, "tmp")
    os.makedirs(tmp)
    return tmp, {**os.environ, "TMPDIR": tmp}


def labels_and_pseudonyms(bin_dir, work):
    with open(os.path.join(work, "export.zip"), "wb") as f:
        f.write(zip_bytes(EXPORT))
    with open(os.path.join(work, "labels.csv"), "w") as f:
        f.write(LABELS)
    tmp, env = fresh_tmpdir(work)
    done = run(bin_dir, work, ["text", "-r", "4", "--submissions", "--labels", "labels.csv",
                               "--anonymize-key", "key.csv", "--json", "r.json",
                               "--html", "r.html", "export.zip"], env)
    check("anonymized run: status 0", done.returncode == 0, done.stderr)
    check("anonymized run: member directory removed", os.listdir(tmp) == [], os.listdir(tmp))
    with open(os.path.join(work, "r.json"), "rb") as f:
        raw_json = f.read()
    report = json.loads(raw_json)
    page, data = page_data(os.path.join(work, "r.html"))
    root = "export.zip/Assignment 1/"
    check("JSON: submissions by pseudonym", report["submissions"] ==
          [root + "S001", root + "S002", root + "S003"], report["submissions"])
    check("JSON: submission labels", report.get("submission_labels") ==
          ["Group A", "Group B", ""], report.get("submission_labels"))
    names = {f["name"]: f.get("label") for f in report["files"]}
    check("JSON: files by pseudonym, with labels", names ==
          {root + "S001/A.txt": "Group A", root + "S002/work.zip/src/B.txt": "Group B",
           root + "S003/C.txt": None}, names)
    # The page's records are arrays, their fields named by its schema.
    file_name = data["schema"]["file"].index("name")
    submission_name = data["schema"]["submission"].index("name")
    shown = [f[file_name] for f in data["files"]]
    check("HTML: files by pseudonym, with labels", shown ==
          [root + "S001/A.txt [Group A]", root + "S002/work.zip/src/B.txt [Group B]",
           root + "S003/C.txt"], shown)
    shown = [s[submission_name] for s in data["submissions"]]
    check("HTML: submissions by pseudonym, with labels", shown ==
          [root + "S001 [Group A]", root + "S002 [Group B]", root + "S003"], shown)
    for person in PEOPLE + ["123456", "234567", "345678", "assignsubmission"]:
        for label, text in (("table", done.stdout), ("messages", done.stderr),
                            ("JSON", raw_json), ("HTML", page)):
            check(f"{label}: no {person}", person.encode() not in text)
    with open(os.path.join(work, "key.csv")) as f:
        key = f.read()
    check("key file", key == "pseudonym,name\n" + "".join(
        f"{root}S00{k + 1},{root}{p}_{n}_assignsubmission_file_\n"
        for k, (p, n) in enumerate(zip(PEOPLE, ["123456", "234567", "345678"]))), key)
    # Without --anonymize-key no key is written anywhere.
    os.remove(os.path.join(work, "key.csv"))
    before = set(os.listdir(work))
    done = run(bin_dir, work, ["text", "-r", "4", "--anonymize", "export.zip"], env)
    check("--anonymize alone writes no file", set(os.listdir(work)) == before,
          set(os.listdir(work)) - before)


FAKE_PROGRAM = """#!/bin/sh
echo $$ > "$0.pid"
touch "$0.started"
exec sleep 120
"""


def removed_on_signal(bin_dir, work, sig):
    d = os.path.join(work, f"signal-{sig}")
    os.makedirs(d)
    with open(os.path.join(d, "class.zip"), "wb") as f:
        f.write(zip_bytes({"s01/A.txt": A, "s02/B.txt": B}))
    program = os.path.join(d, "slow-program")
    with open(program, "w") as f:
        f.write(FAKE_PROGRAM)
    os.chmod(program, 0o755)
    tmp, env = fresh_tmpdir(d)
    batch = subprocess.Popen([os.path.join(bin_dir, "tokalike-batch"), "text", "-j", "1",
                              "--program", program, "class.zip"], cwd=d, env=env,
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    # The program starts once the members are copied out.
    for _ in range(600):
        if os.path.exists(program + ".started") or batch.poll() is not None:
            break
        time.sleep(0.1)
    members = [os.listdir(os.path.join(tmp, x)) for x in os.listdir(tmp)]
    check(f"signal {sig}: members exist while the program runs",
          sorted(sum(members, [])) == ["1", "2"], members)
    batch.send_signal(sig)
    status = batch.wait(timeout=60)
    with open(program + ".pid") as f:
        os.kill(int(f.read()), signal.SIGKILL)
    check(f"signal {sig}: the batch ends by it", status == -sig, status)
    check(f"signal {sig}: member directory removed", os.listdir(tmp) == [], os.listdir(tmp))


def printed_jobs(bin_dir, work):
    d = os.path.join(work, "jobs-class")
    os.makedirs(d)
    with open(os.path.join(d, "class.zip"), "wb") as f:
        f.write(zip_bytes({"s01/A.txt": A, "s02/B.txt": B, "s03/C.txt": C}))
    tmp, env = fresh_tmpdir(d)
    direct = run(bin_dir, d, ["text", "-r", "4", "--json", "direct.json", "class.zip"], env)
    printed = run(bin_dir, d, ["text", "-r", "4", "--print-jobs", "jobs", "class.zip"], env)
    check("--print-jobs: status 0", printed.returncode == 0, printed.stderr)
    check("--print-jobs: members kept beside the jobs",
          sorted(os.listdir(os.path.join(d, "jobs", "members"))) == ["1", "2", "3"])
    check("--print-jobs: no member directory left", os.listdir(tmp) == [], os.listdir(tmp))
    with open(os.path.join(d, "jobs", "jobs")) as f:
        for line in f:
            subprocess.run(["sh", "-c", line], check=True, timeout=120)
    merged = run(bin_dir, d, ["text", "--merge", "jobs", "--json", "merged.json"], env)
    check("--merge: the direct table", merged.stdout == direct.stdout and
          merged.stderr == direct.stderr, (merged.stdout, direct.stdout, merged.stderr))
    with open(os.path.join(d, "direct.json")) as f, open(os.path.join(d, "merged.json")) as g:
        check("--merge: the direct JSON", f.read() == g.read())


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--bin-dir", required=True)
    bin_dir = os.path.abspath(parser.parse_args().bin_dir)
    with tempfile.TemporaryDirectory(prefix="tokalike-archives-") as work:
        labels_and_pseudonyms(bin_dir, work)
        for sig in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
            removed_on_signal(bin_dir, work, sig)
        printed_jobs(bin_dir, work)
    for f in failures:
        print("FAIL", f)
    print(f"{len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
