#!/usr/bin/env python3
"""tokalike-batch's own behaviours on small text classes: directories,
file names that a heading could confuse, base files, submissions,
--max-shared, the table's limits and exit statuses, the error paths,
and the round trip through --print-jobs, GNU parallel and --merge.

Every class is built here from words of a seeded generator: a passage
"planted" in two files is the same words in both, re-wrapped.

Usage: check_batch.py --bin-dir DIR
"""

import argparse
import json
import os
import pty
import random
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.dirname(HERE))
import batch_run  # noqa: E402
import needs  # noqa: E402

BIN = None
failures = []


def words(rng, n):
    """n words no other call is likely to repeat 24 at a time."""
    return [rng.choice("bcdfghjklmnprstvz") + rng.choice("aeiou") +
            rng.choice("bcdfghjklmnprstvz") + rng.choice("aeiouy") for _ in range(n)]


def write(path, word_list, rng):
    os.makedirs(os.path.dirname(path) or ".", exist_ok=True)
    lines, line = [], []
    for w in word_list:
        line.append(w)
        if len(line) >= rng.randint(5, 12):
            lines.append(" ".join(line))
            line = []
    if line:
        lines.append(" ".join(line))
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")


def check(name, condition, detail=""):
    if not condition:
        failures.append(f"{name}: {detail}")


def batch(d, args, status=0):
    return batch_run.batch(BIN, d, args, status)


def pair_names(report):
    """The pairs with a counted run, as (name a, name b), ranked."""
    names = [f["name"] for f in report["files"]]
    return [(names[p["a"]], names[p["b"]]) for p in report["pairs"] if p["runs"]]


def case_directories_and_names(d):
    """Directories expand recursively in sorted order to the language's
    extensions; names with blanks, "|", ": line " or a leading "-" are
    read back exactly."""
    rng = random.Random(1)
    shared = words(rng, 60)
    odd = ["cls/b/two words.txt", "cls/a/x|y.txt", "cls/c/-dash.txt",
           "cls/a/z: line 1-2 |q.txt"]
    for k, name in enumerate(odd):
        write(os.path.join(d, name), words(rng, 40) + shared + words(rng, 30), rng)
    write(os.path.join(d, "cls/a/skip.md"), shared, rng)        # not text's extension
    write(os.path.join(d, "cls/.hidden/h.txt"), shared, rng)    # hidden folder
    write(os.path.join(d, "-lead.txt"), shared + words(rng, 10), rng)
    report, out, _ = batch(d, ["text", "cls", "--", "-lead.txt"])
    names = [f["name"] for f in report["files"]]
    check("directory order", names == ["cls/a/x|y.txt", "cls/a/z: line 1-2 |q.txt",
                                       "cls/b/two words.txt", "cls/c/-dash.txt",
                                       "-lead.txt"], names)
    check("odd names: every pair", len(pair_names(report)) == 10, pair_names(report))
    # The same runs as one run of the program (whose headings this test
    # can only split for names without ": line ").
    plain = [n for n in names if ": line " not in n]
    direct = batch_run.direct_runs(os.path.join(BIN, "tokalike-text"), d, [],
                                   ["./" + n if n[0] == "-" else n for n in plain], [], False)
    direct = [tuple(x[2:] if isinstance(x, str) and x.startswith("./") else x for x in r)
              for r in direct]
    got = [r for r in batch_run.json_runs(report) if ": line " not in r[0] + r[3]]
    check("odd names: same runs as one run", got == sorted(direct), (got, direct))
    report, _, _ = batch(d, ["text", "--ext", "md,txt", "cls"])
    check("--ext", "cls/a/skip.md" in [f["name"] for f in report["files"]])
    write(os.path.join(d, "caps/MAIN.TXT"), shared, rng)
    write(os.path.join(d, "caps/notes.Text"), shared, rng)
    report, _, _ = batch(d, ["text", "caps"])
    check("extensions in any case", [f["name"] for f in report["files"]] ==
          ["caps/MAIN.TXT", "caps/notes.Text"], report["files"])
    _, _, err = batch(d, ["text", "--", "-r", "12", "--json", "x.json", "cls"], status=1)
    check("a batch option after --", b"--json is a batch option: batch options go before --" in err,
          err)


def case_planted_ranking(d):
    """A planted whole copy ranks above a planted passage; an untouched
    file is in no pair; --top, --min and --fail-above."""
    rng = random.Random(2)
    a = words(rng, 300)
    write(f"{d}/a.txt", a, rng)
    write(f"{d}/a-copy.txt", a, rng)                       # the whole of a
    write(f"{d}/b.txt", words(rng, 200) + a[50:110] + words(rng, 100), rng)
    write(f"{d}/untouched.txt", words(rng, 300), rng)
    report, out, _ = batch(d, ["text", "a.txt", "a-copy.txt", "b.txt", "untouched.txt"])
    ranked = pair_names(report)
    check("copy first", ranked[0] == ("a.txt", "a-copy.txt"), ranked)
    check("untouched in no pair", all("untouched.txt" not in p for p in ranked), ranked)
    top = report["pairs"][0]
    check("copy scores 1", top["similarity"] == 1.0 and top["coverage"] == 1.0, top)
    rows = batch_run.table_rows(out)
    check("table rows", len(rows) == 3 and rows[0][-2:] == ["a.txt", "a-copy.txt"], rows)
    check("table numbers", rows[0][:10] == ["1.000", "1.000", "300", "300", "300", "300", "1",
                                            "300", rows[0][8], rows[0][9]], rows[0])
    _, out, _ = batch(d, ["text", "--top", "1", "a.txt", "a-copy.txt", "b.txt"])
    check("--top 1", len(batch_run.table_rows(out)) == 1)
    _, out, _ = batch(d, ["text", "--min", "0.5", "a.txt", "a-copy.txt", "b.txt"])
    check("--min", len(batch_run.table_rows(out)) == 1)
    batch(d, ["text", "--fail-above", "0.9", "a.txt", "a-copy.txt"], status=2)
    batch(d, ["text", "--fail-above", "0.9", "a.txt", "b.txt"], status=0)
    # The partner side matches the same tokens twice: they are covered once.
    write(f"{d}/twice.txt", a + a, rng)
    report, _, _ = batch(d, ["text", "twice.txt", "a.txt"])
    p = report["pairs"][0]
    check("a passage held twice", p["run_tokens"] == 600 and p["covered_a"] == 600 and
          p["covered_b"] == 300 and p["similarity"] == 1 and p["coverage"] == 1, p)
    firsts = [x["a_first"] for x in p["passages"]]
    check("passages of one size by their first line", len(set(firsts)) == 2 and
          firsts == sorted(firsts), firsts)


def case_base(d):
    """Passages within what a file shares with a base file are marked and
    not counted; the base file is compared with old files too."""
    rng = random.Random(3)
    template = words(rng, 120)
    write(f"{d}/template.txt", template, rng)
    copied = words(rng, 80)
    write(f"{d}/s1.txt", template + words(rng, 100) + copied, rng)
    write(f"{d}/s2.txt", template + copied + words(rng, 100), rng)
    write(f"{d}/s3.txt", template + words(rng, 150), rng)
    write(f"{d}/old.txt", template + words(rng, 150), rng)
    args = ["text", "s1.txt", "s2.txt", "s3.txt", "/", "old.txt"]
    plain, _, _ = batch(d, args)
    check("without base: template pairs", len(pair_names(plain)) == 6, pair_names(plain))
    report, out, _ = batch(d, args[:1] + ["--base", "template.txt"] + args[1:])
    check("with base: only the copy counts", pair_names(report) == [("s1.txt", "s2.txt")],
          pair_names(report))
    check("base runs of old files",
          any(report["files"][b["file"]]["name"] == "old.txt" for b in report["base_runs"]))
    top = [p for p in report["pairs"] if p["runs"]][0]
    check("base passage kept, marked", any(x["base"] for x in top["passages"]) and
          sum(x["tokens"] for x in top["passages"] if not x["base"]) == top["run_tokens"], top)
    check("table without base pairs", len(batch_run.table_rows(out)) == 1, out)
    check("a base passage counts nothing", all(x["counted"] == 0 for pair in report["pairs"]
                                                for x in pair["passages"] if x["base"]), report["pairs"])
    check("all passages as without base",
          batch_run.json_runs(report) == batch_run.json_runs(plain))


def case_submissions_and_max_shared(d):
    """Files of one submission are never compared; pairs of submissions
    are ranked and scored over all their files; --max-shared marks a
    passage that many submissions share."""
    rng = random.Random(4)
    common = words(rng, 70)     # in a file of every submission
    copied = words(rng, 90)     # between alice and bob only
    own = words(rng, 100)       # in both of alice's files
    write(f"{d}/class/alice/one.txt", own + copied, rng)
    write(f"{d}/class/alice/two.txt", own + common, rng)
    write(f"{d}/class/bob/main.txt", words(rng, 50) + copied + common, rng)
    write(f"{d}/class/carol/main.txt", common + words(rng, 120), rng)
    write(f"{d}/class/dave/main.txt", words(rng, 30) + common + words(rng, 60), rng)
    report, out, _ = batch(d, ["text", "--submissions", "class"])
    subs = report["submissions"]
    check("submissions", subs == ["class/alice", "class/bob", "class/carol", "class/dave"],
          subs)
    names = pair_names(report)
    check("one submission's files not compared",
          ("class/alice/one.txt", "class/alice/two.txt") not in names, names)
    sp = report["submission_pairs"]
    top = sp[0]
    check("alice and bob first", (subs[top["a"]], subs[top["b"]]) ==
          ("class/alice", "class/bob"), sp)
    alice = sum(f["tokens"] for f in report["files"] if f["submission"] == 0)
    check("scored over all files", top["tokens_a"] == alice and
          top["run_tokens"] == sum(report["pairs"][i]["run_tokens"] for i in top["pairs"]), top)
    rows = out.decode().splitlines()
    check("table: submission rows with file rows", rows[1].split()[-2:] ==
          ["class/alice", "class/bob"] and rows[2].startswith("  "), rows[:4])
    # The common passage is in four submissions.
    shared, _, _ = batch(d, ["text", "--submissions", "--max-shared", "3", "class"])
    kept = pair_names(shared)
    check("--max-shared 3 keeps the copy alone",
          kept == [("class/alice/one.txt", "class/bob/main.txt")], kept)
    exact, _, _ = batch(d, ["text", "--submissions", "--max-shared", "0", "class"])
    none, _, _ = batch(d, ["text", "--submissions", "--max-shared", "4", "class"])
    check("--max-shared 4 marks nothing, as no limit",
          not any(p["shared"] for pair in none["pairs"] for p in pair["passages"]) and
          none["pairs"] == exact["pairs"] and
          ("class/carol/main.txt", "class/dave/main.txt") in pair_names(exact))


def case_submission_scores(d):
    """A submission's covered lines count each line once, whatever the
    number of partner files; --fail-above looks at the submission pairs
    that the table ranks."""
    rng = random.Random(11)
    x, y = words(rng, 100), words(rng, 100)
    write(f"{d}/s/A/a.txt", x + y, rng)
    write(f"{d}/s/B/b1.txt", x, rng)
    write(f"{d}/s/B/b2.txt", y, rng)
    write(f"{d}/s/C/c1.txt", x, rng)
    write(f"{d}/s/C/c2.txt", x, rng)
    report, _, _ = batch(d, ["text", "--submissions", "s"])
    subs = report["submissions"]
    by_name = {(subs[p["a"]], subs[p["b"]]): p for p in report["submission_pairs"]}
    ac = by_name[("s/A", "s/C")]
    a_lines = [p["lines_a"] for p in report["pairs"] if p["runs"] and
               report["files"][p["a"]]["name"] == "s/A/a.txt" and
               report["files"][p["b"]]["name"] == "s/C/c1.txt"]
    check("submission lines: each line once", a_lines and ac["lines_a"] == a_lines[0], (ac, a_lines))
    # A and B alone: B's two files hold all of A between them.
    for name in ("A/a.txt", "B/b1.txt", "B/b2.txt"):
        os.renames(f"{d}/s/{name}", f"{d}/t/{name}")
    report, _, _ = batch(d, ["text", "--submissions", "t"])
    file_scores = [p["similarity"] for p in report["pairs"] if p["runs"]]
    top = max(p["similarity"] for p in report["submission_pairs"])
    check("submission scores above every file pair's", top > max(file_scores), (top, file_scores))
    threshold = f"{(top + max(file_scores)) / 2:.3f}"
    batch(d, ["text", "--submissions", "--fail-above", threshold, "t"], status=2)


def case_one_file_by_other_names(d):
    """"x", "./x", "d/../x" and a link to x are one file, never a pair of
    itself; a base file that also lies in the class is a base file only."""
    rng = random.Random(12)
    handout = words(rng, 60)
    write(f"{d}/real/x.txt", words(rng, 80), rng)
    os.makedirs(f"{d}/links")
    os.symlink("../real/x.txt", f"{d}/links/alias.txt")
    report, _, _ = batch(d, ["text", "real/x.txt", "./real/x.txt", "links/../real/x.txt", "links"])
    check("one file by other names", [f["name"] for f in report["files"]] == ["real/x.txt"] and
          report["submissions"] == ["real/x.txt"] and not report["pairs"], report)
    write(f"{d}/class/handout.txt", handout, rng)
    write(f"{d}/class/s1.txt", handout + words(rng, 40), rng)
    write(f"{d}/class/s2.txt", words(rng, 40) + handout, rng)
    report, out, _ = batch(d, ["text", "--base", "class/handout.txt", "class"])
    roles = {f["name"]: f["role"] for f in report["files"]}
    check("a base file in the class is base", roles == {"class/s1.txt": "new", "class/s2.txt": "new",
                                                         "class/handout.txt": "base"}, roles)
    check("nothing but the handout shared: no pair listed", batch_run.table_rows(out) == [], out)


def case_files_before_the_table(d):
    """The JSON and HTML files are written before the table, so a reader
    that stops reading early does not cost them."""
    rng = random.Random(13)
    shared = words(rng, 40)
    for k in range(3):
        write(f"{d}/e{k}.txt", words(rng, 30) + shared, rng)
    argv = [os.path.join(BIN, "tokalike-batch"), "text", "--json", "early.json", "--html",
            "early.html", "e0.txt", "e1.txt", "e2.txt"]
    reader = subprocess.Popen(argv, cwd=d, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    reader.stdout.close()
    reader.wait(timeout=120)
    with open(os.path.join(d, "early.json")) as f:
        check("early reader: the JSON is whole", len(json.load(f)["pairs"]) == 3)
    check("early reader: the HTML page is written", os.path.getsize(os.path.join(d, "early.html")) > 0)


def case_errors(d):
    """An unreadable file and a pair too large for one run are named on
    standard error with status 1; every other pair is still compared."""
    rng = random.Random(5)
    shared = words(rng, 80)
    write(f"{d}/big1.txt", words(rng, 300) + shared, rng)
    write(f"{d}/big2.txt", shared + words(rng, 300), rng)
    write(f"{d}/small1.txt", words(rng, 20) + shared, rng)
    write(f"{d}/small2.txt", shared + words(rng, 20), rng)
    report, _, err = batch(d, ["text", "big1.txt", "missing.txt", "small1.txt", "small2.txt"],
                           status=1)
    check("missing named", b"tokalike-batch: missing.txt: No such file or directory\n" in err, err)
    check("others compared", len(pair_names(report)) == 3, pair_names(report))
    report, _, err = batch(d, ["text", "--run-tokens", "500", "big1.txt", "big2.txt",
                               "small1.txt", "small2.txt"], status=1)
    check("too large named", b"big1.txt and big2.txt: too large to be compared "
          b"in one run (380 + 380 tokens, at most 500 in all)" in err, err)
    check("too large: others compared", len(pair_names(report)) == 5, pair_names(report))
    os.mkdir(f"{d}/no-text")
    write(f"{d}/no-text/notes.md", shared, rng)
    report, _, err = batch(d, ["text", "no-text", "small1.txt", "small2.txt"], status=1)
    check("a directory without the language's files is named",
          b"tokalike-batch: no-text: no file ending in .txt or .text\n" in err, err)
    check("beside it, others compared", pair_names(report) == [("small1.txt", "small2.txt")],
          pair_names(report))
    many_lines = "\n" * 33000
    for k in (1, 2):
        with open(f"{d}/tall{k}.txt", "w") as f:
            f.write(many_lines + " ".join(shared) + "\n")
    _, _, err = batch(d, ["text", "tall1.txt", "tall2.txt"], status=1)
    check("too many lines named", b"tall1.txt and tall2.txt: too large to be compared "
          b"in one run (33002 + 33002 line ends, at most 65000 in all)" in err, err)
    _, _, err = batch(d, ["text", "--merge", "jobs", "small1.txt"], status=1)
    check("--merge takes no files", b"--merge takes no files" in err, err)
    _, _, err = batch(d, ["text", "--max-shared", "1", "small1.txt"], status=1)
    check("--max-shared 1 refused",
          b"--max-shared needs 0 (no limit) or a number of at least 2" in err, err)
    _, _, err = batch(d, ["text", "--", "-d", "small1.txt"], status=1)
    check("program option refused", b"-d does not apply" in err, err)
    _, _, err = batch(d, ["cobol", "small1.txt"], status=1)
    check("language refused", b"unknown language cobol" in err, err)


def case_blocks_of_one_file(d):
    """Runs so small that each block holds one file: every pair is a run
    of its own, and the runs are still those of one run over all files."""
    rng = random.Random(8)
    shared = words(rng, 40)
    names = []
    for k in range(5):
        names.append(f"b{k}.txt")
        write(f"{d}/{names[-1]}", words(rng, 30) + shared + words(rng, 30), rng)
    report, _, err = batch(d, ["text", "--stats", "--run-tokens", "201"] + names)
    check("one file a block: a run a pair", b"candidate pairs 10, runs 10" in err, err)
    direct = batch_run.direct_runs(os.path.join(BIN, "tokalike-text"), d, [], names, [],
                                   False)
    check("one file a block: same runs", batch_run.json_runs(report) == direct and
          len(direct) == 10, (batch_run.json_runs(report), direct))


def case_large_file(d):
    """A file of nearly 59,999 tokens is compared with what fits beside it
    and named with each partner that does not fit."""
    rng = random.Random(7)
    shared = words(rng, 40)
    write(f"{d}/huge.txt", words(rng, 59000) + shared + words(rng, 900), rng)
    write(f"{d}/fits.txt", shared + words(rng, 50), rng)       # 59,940 + 90 > 59,999
    write(f"{d}/x.txt", words(rng, 30), rng)
    write(f"{d}/y.txt", words(rng, 30), rng)
    report, _, err = batch(d, ["text", "--stats", "huge.txt", "x.txt", "y.txt"])
    check("alone: no runs needed", b"candidate pairs 0, runs 0" in err and
          not report["pairs"] and report["files"][0]["tokens"] == 59940, err)
    report, _, err = batch(d, ["text", "huge.txt", "fits.txt", "x.txt"], status=1)
    check("too large with its partner", b"huge.txt and fits.txt: too large" in err,
          err)
    write(f"{d}/small.txt", shared + words(rng, 10), rng)      # 59,940 + 50 fits
    report, _, err = batch(d, ["text", "huge.txt", "small.txt"])
    check("fits beside it", pair_names(report) == [("huge.txt", "small.txt")] and
          report["pairs"][0]["run_tokens"] == 40 and report["pairs"][0]["covered_b"] == 40,
          report["pairs"])


def case_long_command_lines(d):
    """Thousands of small files with long names: their tokens fit into one
    run, their names would not fit onto one command line."""
    rng = random.Random(9)
    folder = "/".join(["n" * 250, "m" * 250])
    chain = [words(rng, 6) for _ in range(3001)]
    names = []
    for k in range(3000):
        names.append(f"{folder}/{'f' * 200}{k:04d}.txt")
        write(f"{d}/{names[-1]}", chain[k] + chain[k + 1], rng)
    args = ["text", "--stats", "--", "-r", "6", "n" * 250]
    report, out, err = batch(d, args)
    check("long names: each neighbour pair, nothing else",
          sorted(pair_names(report)) == [(names[k], names[k + 1]) for k in range(2999)],
          pair_names(report)[:3])
    check("long names: several runs", b"runs 1," not in err, err)
    # Each printed job is a line that GNU parallel takes.
    if not needs.program("parallel", "parallel"):
        return
    jobs = os.path.join(d, "long jobs")
    batch_run.run([os.path.join(BIN, "tokalike-batch"), "text", "--print-jobs", jobs] + args[1:],
                  d, check_status=0)
    batch_run.run(["parallel", "--will-cite", "-j", "8", "--arg-file",
                   os.path.join(jobs, "jobs")], "/", check_status=0)
    _, merged_out, _ = batch(d, ["text", "--merge", jobs])
    check("long names: the merged table", merged_out == out)


def case_progress_on_a_terminal(d):
    """On a terminal, standard error shows runs done, runs in all and the
    time left, and clears the line; through a pipe it stays empty."""
    rng = random.Random(10)
    shared = words(rng, 40)
    names = []
    for k in range(6):
        names.append(f"t{k}.txt")
        write(f"{d}/{names[-1]}", words(rng, 30) + shared + words(rng, 30), rng)
    args = [os.path.join(BIN, "tokalike-batch"), "text", "--run-tokens", "201"] + names
    _, piped_out, piped_err = batch_run.run(args, d, check_status=0)
    summary = (b"tokalike-batch: 6 files, 15 pairs compared, 15 listed; "
               b"highest 0.400: t0.txt and t1.txt\n")
    check("progress: through a pipe only the summary", piped_err == summary, piped_err)
    master, slave = pty.openpty()
    try:
        done = subprocess.run(args, cwd=d, stdout=subprocess.PIPE, stderr=slave, timeout=120)
        os.close(slave)
        slave = -1
        seen = b""
        while True:
            try:
                chunk = os.read(master, 4096)
            except OSError:   # the terminal's far end has closed
                break
            if not chunk:
                break
            seen += chunk
    finally:
        os.close(master)
        if slave >= 0:
            os.close(slave)
    check("progress: the same report on a terminal", done.returncode == 0 and done.stdout == piped_out)
    counts = re.findall(rb"\rruns (\d+)/(\d+), about \d+ s left", seen)
    check("progress: lines of runs done and runs in all",
          counts and all(int(n) <= int(total) for n, total in counts) and
          any(n == total for n, total in counts), seen)
    check("progress: the line is cleared before the summary",
          seen.endswith(b"\r" + summary.replace(b"\n", b"\r\n")), seen[-160:])


def case_parallel_round_trip(d):
    """The printed jobs run under GNU parallel; the merged report equals
    the direct one."""
    if not needs.program("parallel", "parallel"):
        return
    rng = random.Random(6)
    pool = [words(rng, 60) for _ in range(6)]
    names = []
    for k in range(12):
        text = words(rng, 50)
        for p in rng.sample(pool, 2):
            text += p + words(rng, 20)
        names.append(f"f {k:02d}.txt")
        write(f"{d}/{names[-1]}", text, rng)
    args = ["--run-tokens", "700"] + names[:9] + ["/"] + names[9:]
    direct, direct_out, _ = batch(d, ["text", "--html", "direct.html"] + args)
    jobs = os.path.join(d, "jobs dir")
    batch_run.run([os.path.join(BIN, "tokalike-batch"), "text", "--print-jobs", jobs] + args,
                  d, check_status=0)
    with open(os.path.join(jobs, "jobs")) as f:
        lines = f.read().splitlines()
    check("several jobs", len(lines) > 3, len(lines))
    batch_run.run(["parallel", "--will-cite", "-j", "4", "--arg-file",
                   os.path.join(jobs, "jobs")], "/", check_status=0)
    merged, merged_out, _ = batch(d, ["text", "--merge", jobs, "--html", "merged.html"])
    check("merged table", merged_out == direct_out, (merged_out, direct_out))
    check("merged runs", batch_run.json_runs(merged) == batch_run.json_runs(direct))
    with open(os.path.join(d, "direct.html"), "rb") as a, open(os.path.join(d, "merged.html"), "rb") as b:
        check("merged HTML view", a.read() == b.read())
    _, _, err = batch(d, ["text", "--print-jobs", jobs] + args, status=1)
    check("no jobs printed over earlier outputs", b"holds the jobs of another --print-jobs" in err, err)
    # A source gone before the page is written: named, and the status says so.
    paired = merged["files"][merged["pairs"][0]["a"]]["name"]
    os.rename(os.path.join(d, paired), os.path.join(d, "moved away"))
    _, gone_out, err = batch(d, ["text", "--merge", jobs, "--html", "gone.html"], status=1)
    os.rename(os.path.join(d, "moved away"), os.path.join(d, paired))
    check("a source gone before the page", gone_out == direct_out and
          f"tokalike-batch: {paired}: No such file or directory".encode() in err, err)
    os.remove(os.path.join(jobs, "run-000001.out"))
    _, _, err = batch(d, ["text", "--merge", jobs], status=1)
    check("a missing output is named", b"run 1 (" in err and b"no report" in err, err)


def case_covering_sets(d):
    """Files that share passages in groups spread over the blocks of a
    large part are run as sets of files that cover their pairs, some pairs
    in two sets: the report is the --all-pairs one, each pair once, in
    fewer runs than the blocks would take."""
    rng = random.Random(8)
    groups = [list(range(0, 40, 5)), list(range(2, 40, 7)), [1, 13, 26, 38]]
    passages = [words(rng, 40) for _ in groups]
    names = [f"g{k:02d}.txt" for k in range(40)]
    for k, name in enumerate(names):
        text = words(rng, 60)
        for group, passage in zip(groups, passages):
            if k in group:
                text += passage + words(rng, 10)
        write(f"{d}/{name}", text, rng)
    args = ["--run-tokens", "700", "--max-shared", "0", "--stats"] + names
    covered, out, err = batch(d, ["text"] + args)
    every, every_out, _ = batch(d, ["text", "--all-pairs"] + args)
    check("covering sets: the --all-pairs report", out == every_out and
          covered["pairs"] == every["pairs"] and len(pair_names(covered)) == 28 + 15 + 6,
          (len(pair_names(covered)), err))
    # Blocks of half a run (350 tokens) would take 14 runs here.
    runs = int(re.search(rb"runs (\d+)", err).group(1))
    check("covering sets: fewer runs than groups of blocks", runs < 14, err)


def case_slurm_scripts(d):
    """--print-jobs also writes a Slurm job array and its merge: read back
    and run here task by task (no cluster is needed for that), the merge
    gives the direct report, and the submit script makes the merge wait
    for the array."""
    rng = random.Random(7)
    pool = [words(rng, 60) for _ in range(5)]
    names = []
    for k in range(10):
        text = words(rng, 40)
        for p in rng.sample(pool, 2):
            text += p + words(rng, 20)
        names.append(f"it's {k}.txt")
        write(f"{d}/{names[-1]}", text, rng)
    args = ["--run-tokens", "600"] + names
    direct, direct_out, _ = batch(d, ["text"] + args)
    jobs = os.path.join(d, "slurm $jobs")
    batch_run.run([os.path.join(BIN, "tokalike-batch"), "text", "--print-jobs", jobs] + args,
                  d, check_status=0)
    with open(os.path.join(jobs, "jobs")) as f:
        count = len(f.read().splitlines())
    with open(os.path.join(jobs, "slurm-array.sh")) as f:
        array = f.read()
    check("one task a job", count > 3 and f"#SBATCH --array=1-{count}\n" in array, array)
    for task in range(1, count + 1):
        done = subprocess.run(["sh", os.path.join(jobs, "slurm-array.sh")], cwd="/",
                              env=dict(os.environ, SLURM_ARRAY_TASK_ID=str(task)),
                              capture_output=True)
        check(f"task {task} ran", done.returncode == 0, done.stderr)
    check("every job's report", sorted(n for n in os.listdir(jobs) if n.endswith(".out")) ==
          ["run-%06d.out" % (k + 1) for k in range(count)], os.listdir(jobs))
    _, merged_out, _ = batch_run.run(["sh", os.path.join(jobs, "slurm-merge.sh")], "/",
                                     check_status=0)
    with open(os.path.join(jobs, "report.json"), encoding="utf-8") as f:
        merged = json.load(f)
    check("merged by the merge job", merged_out == direct_out and
          batch_run.json_runs(merged) == batch_run.json_runs(direct), merged_out)
    with open(os.path.join(jobs, "slurm-submit.sh")) as f:
        submit = f.read().splitlines()
    quoted = "'" + jobs + "/slurm-"
    check("the merge waits for the array",
          submit[-2] == f"array=$(sbatch --parsable {quoted}array.sh')" and
          submit[-1] == 'sbatch --parsable --dependency=afterany:"${array%%;*}" '
          f"{quoted}merge.sh'", submit)


def case_json_names_and_streams(d):
    """The JSON stays valid for any name and decodes it as the HTML view
    does; --json - puts it on standard output without the table; --help
    and --version answer on standard output with status 0."""
    rng = random.Random(14)
    shared = words(rng, 40)
    names = ["back\\slash.txt", "over\udcc0\udcaflong.txt", "cut\udce2\udc82A.txt"]
    for name in names:
        write(os.path.join(d, name), words(rng, 20) + shared, rng)
    report, out, _ = batch(d, ["text", "--html", "names.html"] + names)
    got = {f["name"]: f.get("name_hex") for f in report["files"]}
    check("JSON names repaired as a browser decodes, exact bytes beside",
          got == {"back\\slash.txt": None, "over\ufffd\ufffdlong.txt": os.fsencode(names[1]).hex(),
                  "cut\ufffdA.txt": os.fsencode(names[2]).hex()}, got)
    with open(os.path.join(d, "names.html"), encoding="utf-8") as f:
        page = f.read()
    block = page.split('id="report-data">', 1)[1].split("</script>", 1)[0]
    data = json.loads(block)
    # The page's records are arrays whose slots its schema names.
    name_slot = data["schema"]["file"].index("name")
    shown = [f[name_slot] for f in data["files"]]
    check("the page shows the JSON's names, backslashes doubled",
          shown == [f["name"].replace("\\", "\\\\") for f in report["files"]], shown)
    _, streamed, err = batch_run.run([os.path.join(BIN, "tokalike-batch"), "text", "--json", "-"]
                                     + names, d, check_status=0)
    check("--json -: the JSON alone on standard output", json.loads(streamed) == report, streamed[:200])
    check("--json -: the summary on standard error", err.startswith(b"tokalike-batch: 3 files"), err)
    _, text, err = batch_run.run([os.path.join(BIN, "tokalike-batch"), "--help"], d, check_status=0)
    check("--help on standard output", text.startswith(b"usage: tokalike-batch ") and err == b"", text)
    _, text, _ = batch_run.run([os.path.join(BIN, "tokalike-batch"), "text", "x", "-h"], d,
                               check_status=0)
    check("-h anywhere", text.startswith(b"usage: tokalike-batch "), text)
    with open(os.path.join(HERE, "..", "..", "CMakeLists.txt")) as f:
        version = re.search(r"project\(tokalike VERSION (\S+)", f.read())[1]
    _, text, _ = batch_run.run([os.path.join(BIN, "tokalike-batch"), "--version"], d, check_status=0)
    check("--version: the build's", text == f"tokalike-batch {version}\n".encode(), text)


def case_plan_round_trip(d):
    """A plan carries any name (a backslash among them) to --merge and
    back; a damaged plan or token file is named, never read past its
    end."""
    rng = random.Random(15)
    shared = words(rng, 40)
    names = ["back\\slash.txt", "x\\.txt", "plain.txt"]
    for name in names:
        write(os.path.join(d, name), words(rng, 20) + shared, rng)
    _, direct_out, _ = batch(d, ["text"] + names)
    tool = os.path.join(BIN, "tokalike-batch")
    batch_run.run([tool, "text", "--print-jobs", "jobs"] + names, d, check_status=0)
    with open(os.path.join(d, "jobs", "jobs")) as f:
        for line in f:
            batch_run.run(["sh", "-c", line], d, check_status=0)
    _, merged_out, _ = batch(d, ["text", "--merge", "jobs"])
    check("a backslash in a name: the merged table is the direct one", merged_out == direct_out,
          (merged_out, direct_out))
    # Damaged outputs and plans, one row each: what the merge must say.
    def merged_from(path, change):
        with open(path, "rb") as f:
            original = f.read()
        with open(path, "wb") as f:
            f.write(change(original))
        try:
            return batch_run.run([tool, "text", "--merge", "jobs"], d, check_status=1)[2]
        finally:
            with open(path, "wb") as f:
                f.write(original)

    def resealed(change):
        """What the program would have printed, sealed as its job seals it."""
        def reseal(report):
            body = change(report[:report.rindex(b"tokalike-batch job end ")])
            crc = subprocess.run(["cksum"], input=body, stdout=subprocess.PIPE, check=True).stdout
            return body + b"tokalike-batch job end " + crc
        return reseal

    run_1, plan, tokens = (os.path.join(d, "jobs", n) for n in ("run-000001.out", "plan", "tokens"))
    rows = [
        ("a run's notice of a modified file is named", run_1,
         resealed(lambda b: b.replace(b"\n\n", b"\n\n*** File plain.txt modified\n", 1)),
         b"tokalike-batch: plain.txt: modified while it was compared\n"),
        ("a file a run could not open is named", run_1,
         resealed(lambda b: b.replace(b"File plain.txt: ", b"File plain.txt: >>>cannot open<<< ",
                                      1)),
         b"tokalike-batch: plain.txt: its run could not open it\n"),
        ("a job index out of range is a damaged plan", plan,
         lambda b: re.sub(rb"^job 0 0 .*$", b"job 0 0 0 1 7 /", b, count=1, flags=re.M),
         b"tokalike-batch: damaged plan jobs/plan: job 0 0 0 1 7 /\n"),
        ("a submission index out of range is a damaged plan", plan,
         lambda b: re.sub(rb"^file new 0 ", b"file new 7 ", b, count=1, flags=re.M),
         b"tokalike-batch: damaged plan jobs/plan: file new 7 "),
        ("a cut token file is named", tokens, lambda b: b[:-3],
         b"tokalike-batch: damaged or missing jobs/tokens\n"),
    ]
    for name, path, change, expected in rows:
        err = merged_from(path, change)
        check(name, err.startswith(expected), err)


def case_parts_by_lines(d):
    """Parts of the class that fit one run by tokens but not together by
    lines go into runs of their own."""
    rng = random.Random(17)
    names = []
    for k in range(3):
        shared = words(rng, 40)
        for side in "ab":
            names.append(f"tall{k}{side}.txt")
            with open(os.path.join(d, names[-1]), "w") as f:
                f.write("\n" * 22000 + " ".join(words(rng, 10) + shared) + "\n")
    report, _, err = batch(d, ["text", "--stats"] + names)
    check("tall parts: each pair found", sorted(pair_names(report)) ==
          [(names[k], names[k + 1]) for k in (0, 2, 4)], pair_names(report))
    check("tall parts: a run each", b"candidate pairs 3, runs 3," in err, err)


def case_one_line_files(d):
    """Files that are one line of thousands of words (prose without line
    breaks): each passage is placed apart, however many share the line."""
    rng = random.Random(18)
    a, b, planted = [], [], 0
    for _ in range(60):
        passage = words(rng, 40)
        a += words(rng, 30) + passage
        b += words(rng, 30) + passage
        planted += 40
    for name, text in (("a.txt", a), ("b.txt", b)):
        with open(os.path.join(d, name), "w") as f:
            f.write(" ".join(text) + "\n")
    report, _, _ = batch(d, ["text", "a.txt", "b.txt"])
    p = report["pairs"][0]
    check("one line: every passage covered", p["runs"] == 60 and
          p["covered_a"] == p["covered_b"] == p["run_tokens"] >= planted, p)


def case_base_runs_split(d):
    """Files too many to share one run with the base file: each run of
    them against it starts afresh, so every file has its base run and
    no run is given more than the programs take."""
    rng = random.Random(16)
    template = words(rng, 100)
    write(f"{d}/template.txt", template, rng)
    names = []
    for k in range(5):
        names.append(f"big{k}.txt")
        write(f"{d}/{names[-1]}", template + words(rng, 14000), rng)
    report, out, err = batch(d, ["text", "--stats", "--base", "template.txt"] + names)
    based = sorted(report["files"][b["file"]]["name"] for b in report["base_runs"])
    check("every file has its base run", based == names, based)
    batch_run.run([os.path.join(BIN, "tokalike-batch"), "text", "--print-jobs", "jobs", "--base",
                   "template.txt"] + names, d, check_status=0)
    with open(os.path.join(d, "jobs", "jobs")) as f:
        base_jobs = [line.split("'-S' ", 1)[1].split(" >")[0].replace("'", "")
                     for line in f if "template.txt" in line]
    check("the base runs split, each with files of its own",
          base_jobs == [" ".join(names[:4]) + " / template.txt", names[4] + " / template.txt"],
          base_jobs)
    check("nothing but the template shared: no pair listed", batch_run.table_rows(out) == [], out)


def main():
    global BIN
    parser = argparse.ArgumentParser()
    parser.add_argument("--bin-dir", required=True)
    BIN = os.path.abspath(parser.parse_args().bin_dir)
    cases = [case_directories_and_names, case_planted_ranking, case_base,
             case_submissions_and_max_shared, case_errors, case_blocks_of_one_file, case_large_file,
             case_long_command_lines, case_progress_on_a_terminal, case_submission_scores,
             case_one_file_by_other_names, case_files_before_the_table, case_parallel_round_trip,
             case_slurm_scripts, case_covering_sets,
             case_json_names_and_streams, case_plan_round_trip, case_base_runs_split,
             case_parts_by_lines, case_one_line_files]
    for case in cases:
        with tempfile.TemporaryDirectory() as d:
            before = len(failures)
            try:
                case(d)
            except (AssertionError, subprocess.SubprocessError, OSError, KeyError,
                    IndexError) as e:
                failures.append(f"{case.__name__}: {e}")
            status = "ok" if len(failures) == before else "FAIL"
            print(f"{status} {case.__name__}")
    for f in failures:
        print("FAIL", f)
    print(f"{len(cases) - len(set(f.split(':')[0] for f in failures))} passed, "
          f"{len(set(f.split(':')[0] for f in failures))} failed")
    return needs.status(failures)


if __name__ == "__main__":
    sys.exit(main())
