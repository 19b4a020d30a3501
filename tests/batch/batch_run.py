"""Shared by the batch checks: running tokalike-batch and the language
programs, and reading their reports into comparable sets of runs."""

import argparse
import json
import os
import re
import subprocess

HEADING = re.compile(rb"^(.*): line (\d+)-(\d+) *\|(.*): line (\d+)-(\d+) *\[(\d+)\]$")


def run(argv, cwd, check_status=None):
    """Runs argv in cwd; returns (status, stdout, stderr) as bytes."""
    done = subprocess.run(argv, cwd=cwd, capture_output=True, timeout=600)
    if check_status is not None and done.returncode != check_status:
        raise AssertionError(
            f"{argv[:6]}... exited {done.returncode}, not {check_status}:\n"
            + done.stderr.decode(errors="replace")[-2000:])
    return done.returncode, done.stdout, done.stderr


def direct_runs(program, cwd, options, new, old, new_old_only):
    """The runs of one -e run of the program over all files, as a sorted
    list of (file a, first, last, file b, first, last, tokens).  The file
    names must hold no ": line " and no newline."""
    argv = [program] + options + ["-e", "-n", "-S" if new_old_only else "-s"]
    argv += new + (["/"] + old if old else [])
    _, out, _ = run(argv, cwd, check_status=0)
    body = out.split(b"Total: ", 1)[1].split(b"\n", 2)[2]
    runs = []
    for line in body.split(b"\n"):
        if not line or line.startswith(b">>> Not enough memory"):
            continue
        m = HEADING.match(line)
        assert m, f"not a heading: {line!r}"
        runs.append((m[1].decode(), int(m[2]), int(m[3]), m[4].decode(),
                     int(m[5]), int(m[6]), int(m[7])))
    return sorted(runs)


def json_runs(report, counted_only=False):
    """The passages of a batch's JSON report, in the form of direct_runs."""
    names = [f["name"] for f in report["files"]]
    runs = []
    for pair in report["pairs"]:
        for p in pair["passages"]:
            if counted_only and (p["base"] or p["shared"]):
                continue
            runs.append((names[pair["a"]], p["a_first"], p["a_last"],
                         names[pair["b"]], p["b_first"], p["b_last"],
                         p["tokens"]))
    return sorted(runs)


def batch(bin_dir, cwd, args, status=0):
    """Runs tokalike-batch with --json; returns (report, stdout, stderr)."""
    path = os.path.join(cwd, "batch-report.json")
    if os.path.exists(path):
        os.remove(path)
    code, out, err = run([os.path.join(bin_dir, "tokalike-batch")] +
                         args[:1] + ["--json", path] + args[1:], cwd)
    if code != status:
        raise AssertionError(f"tokalike-batch {args[:8]} exited {code}, not "
                             f"{status}:\n{err.decode(errors='replace')[-2000:]}")
    report = None
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            report = json.load(f)
    return report, out, err


def table_rows(out):
    """The table's rows (header left out) as lists of fields."""
    lines = out.decode().splitlines()
    assert lines and lines[0].startswith("similarity"), out[:200]
    return [line.split() for line in lines[1:]]


# The failures of a check script, each a line: what failed and why.
failures = []


def check(name, condition, detail=""):
    if not condition:
        failures.append(f"{name}: {str(detail)[:1500]}")


def each_language(one_class, languages):
    """The main of a check run once per language: one_class(bin_dir, lang)
    for every language of the build, or for those of --lang (the build
    runs one test a language, so that a language's missing piece fails
    its own test alone), a line "ok LANG" or "FAIL LANG" each, the
    failures at the end; status 1 if any."""
    parser = argparse.ArgumentParser()
    parser.add_argument("--bin-dir", required=True)
    parser.add_argument("--lang", action="append", choices=list(languages))
    args = parser.parse_args()
    bin_dir = os.path.abspath(args.bin_dir)
    for lang in args.lang or languages:
        before = len(failures)
        try:
            one_class(bin_dir, lang)
        except (AssertionError, OSError, KeyError, IndexError, ValueError) as e:
            failures.append(f"{lang}: {e}")
        print(f"{'ok' if len(failures) == before else 'FAIL'} {lang}")
    for f in failures:
        print("FAIL", f)
    return 1 if failures else 0
