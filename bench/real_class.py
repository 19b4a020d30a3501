#!/usr/bin/env python3
"""Detection on real code: a class of real source files of one language
with disguised copies planted among them, compared by tokalike-batch.

Usage: real_class.py --lang NAME --bin-dir BUILD [--files N] [--copies N]
                     [--seed N] [--source S] [--keep DIR] [--json FILE]
                     [-- batch options]

The language's module bench/disguise_<NAME>.py (or disguise_<S>.py, for a
language a program reads beside its first: --lang js --source ts) supplies
  find_sources(limit)       paths of real files of the language, read from
                            a Debian package that it installs when missing
                            (nothing of them is ever committed), and
  disguise(source, rng)     the bytes of a disguised copy: identifiers
                            renamed consistently, literals and comments
                            changed, the layout changed;
  EXTENSION                 optional: the extension of the class's files,
                            when not the language's first.
From the files it lists, --files (default 40) are drawn at --seed; --copies
(default 8) of them are copied in disguise into the class as well.  Every
file gets a neutral name (s001.ext, ...) in shuffled order, so no name
tells an original from a copy.  tokalike-batch then compares the class
(its JSON report; any batch options after "--" are passed on).

Figures, per planted copy and for the class:
  found        whether the pair of the original and its copy is reported;
  line recall  of the copy's lines that hold a token (the token display of
               the language's program says which), the share that some
               passage of that pair covers;
  separation   the lowest similarity of a copy pair against the highest of
               any other pair, the pairs of two untouched real files;
  ranking      each copy pair's rank among the pairs the table would list
               (those with a counted passage, in the report's order), and
               the average precision of the copy pairs over that ranking
               (1 when they are all first; a copy not found adds 0).
--json FILE writes these figures as one JSON object, for bench/real_scale.py.
Targets: every copy found, line recall at least 95 %, every copy pair
above every other pair.  Nothing here passes or fails on them; the script
exits 1 only if a command failed.
"""

import argparse
import importlib
import json
import os
import random
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "tests"))

import languages  # noqa: E402

# Files that fit a run beside their copy with room to spare, and that
# hold enough code to be worth copying.
MIN_BYTES = 1500
MAX_BYTES = 60000
# A file is copied only if it holds this many tokens: a file of 17 tokens
# (some are all comment and directives) holds no run of 24 for any
# setting to find, and its copy would count as missed.
MIN_COPY_TOKENS = 100


def token_lines(program, path):
    """The line numbers of path that hold at least one token, read from
    the token display ("--") of the language's program."""
    out = subprocess.run([program, "--", path], capture_output=True, check=True).stdout
    lines = set()
    for row in out.split(b"\n")[1:]:
        head, sep, tokens = row.partition(b":")
        if sep and tokens.strip():
            lines.add(int(head.split(b",")[0]))
    return lines


def token_count(program, path):
    """The tokens of path, from the first line of pass 1."""
    out = subprocess.run([program, "-r", "65000", path], capture_output=True,
                         check=True).stdout
    first = out.split(b"\n", 1)[0]
    return int(first.rsplit(b": ", 1)[1].split()[0])


def draw_class(module, rng, files, copies, ext, program):
    """[(name, bytes, origin)], origin None for an untouched real file or
    the name of the file the copy was made from; shuffled, named s001..."""
    sources = [p for p in module.find_sources(20 * files)
               if MIN_BYTES <= os.path.getsize(p) <= MAX_BYTES]
    sources.sort()
    if len(sources) < files:
        raise SystemExit("real_class: only %d real files of %d to %d bytes"
                         % (len(sources), MIN_BYTES, MAX_BYTES))
    chosen = rng.sample(sources, files)
    entries = []
    for path in chosen:
        with open(path, "rb") as f:
            entries.append([path, f.read(), None])
    worth_copying = [k for k in range(files) if token_count(program, chosen[k]) >= MIN_COPY_TOKENS]
    if len(worth_copying) < copies:
        raise SystemExit("real_class: only %d files of %d tokens or more to copy"
                         % (len(worth_copying), MIN_COPY_TOKENS))
    for k in rng.sample(worth_copying, copies):
        entries.append([chosen[k] + " (disguised)", module.disguise(entries[k][1], rng),
                        chosen[k]])
    rng.shuffle(entries)
    names = {}
    out = []
    for i, (label, data, origin) in enumerate(entries):
        name = "s%03d%s" % (i + 1, ext)
        names[label] = name
        out.append((name, data, origin, label))
    return [(name, data, names[origin] if origin else None, label)
            for name, data, origin, label in out]


def copy_ranks(pairs, copy_pairs):
    """The 1-based ranks of the copy pairs among the listed pairs (those
    with a counted passage, in the report's order), and their average
    precision: the mean over the copies of the share of copy pairs among
    the pairs down to each one's rank, a copy not listed counting 0."""
    listed = [p for p in pairs if p["runs"] != 0]
    ranks = [k + 1 for k, p in enumerate(listed)
             if (min(p["a"], p["b"]), max(p["a"], p["b"])) in copy_pairs]
    precision = sum((i + 1) / rank for i, rank in enumerate(ranks))
    return ranks, len(listed), precision / max(1, len(copy_pairs))


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--lang", required=True, choices=languages.NAMES)
    ap.add_argument("--bin-dir", required=True)
    ap.add_argument("--files", type=int, default=40)
    ap.add_argument("--copies", type=int, default=8)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--source", help="read disguise_SOURCE.py instead of the language's own")
    ap.add_argument("--keep", help="write the class here and keep it")
    ap.add_argument("--json", help="write the figures into this file as JSON")
    ap.add_argument("batch_options", nargs="*")
    args = ap.parse_args()

    lang = next(row for row in languages.LANGUAGES if row.name == args.lang)
    module = importlib.import_module("disguise_" + (args.source or lang.name))
    bin_dir = os.path.abspath(args.bin_dir)
    program = os.path.join(bin_dir, lang.program)
    rng = random.Random(args.seed)
    extension = getattr(module, "EXTENSION", lang.extensions[0])
    entries = draw_class(module, rng, args.files, args.copies, extension, program)

    work = args.keep or tempfile.mkdtemp(prefix="tokalike-real.")
    class_dir = os.path.join(work, "class")
    os.makedirs(class_dir, exist_ok=True)
    for name, data, _, _ in entries:
        with open(os.path.join(class_dir, name), "wb") as f:
            f.write(data)
    report = os.path.join(work, "report.json")
    subprocess.run([os.path.join(bin_dir, "tokalike-batch"), lang.name, "--json", report]
                   + args.batch_options + [class_dir],
                   stdout=subprocess.DEVNULL, check=True)
    with open(report, encoding="utf-8") as f:
        data = json.load(f)

    index = {os.path.basename(fi["name"]): fi["index"] for fi in data["files"]}
    pairs = {}
    for p in data["pairs"]:
        pairs[(p["a"], p["b"])] = p
        pairs[(p["b"], p["a"])] = p
    copies = [(name, origin, label) for name, _, origin, label in entries if origin]

    print("%s: %d real files, %d disguised copies (seed %d)"
          % (lang.display, args.files, len(copies), args.seed))
    print("%-6s %-6s %-10s %-8s %s" % ("copy", "of", "similarity", "recall", "original"))
    found = 0
    recall_lines = recall_total = 0
    copy_scores = []
    copy_pairs = set()
    for name, origin, label in copies:
        a, b = index[name], index[origin]
        copy_pairs.add((min(a, b), max(a, b)))
        pair = pairs.get((a, b))
        lines = token_lines(program, os.path.join(class_dir, name))
        covered = set()
        if pair:
            found += 1
            copy_is_a = pair["a"] == a
            for run in pair["passages"]:
                first, last = ((run["a_first"], run["a_last"]) if copy_is_a
                               else (run["b_first"], run["b_last"]))
                covered.update(range(first, last + 1))
        hit = len(lines & covered)
        recall_lines += hit
        recall_total += len(lines)
        score = pair["similarity"] if pair else 0.0
        copy_scores.append(score)
        print("%-6s %-6s %-10.3f %-8s %s" % (name, origin, score,
              "%.1f%%" % (100.0 * hit / max(1, len(lines))), label.replace(" (disguised)", "")))

    others = sorted(((p["similarity"], p["a"], p["b"]) for p in data["pairs"]
                     if (min(p["a"], p["b"]), max(p["a"], p["b"])) not in copy_pairs),
                    reverse=True)
    names = {fi["index"]: fi["name"] for fi in data["files"]}
    highest_other = others[0][0] if others else 0.0
    recall = 100.0 * recall_lines / max(1, recall_total)
    print("copies found: %d of %d" % (found, len(copies)))
    print("line recall of the copied lines: %.1f%% (%d of %d lines that hold a token)"
          % (recall, recall_lines, recall_total))
    print("separation: lowest copy pair %.3f, highest other pair %.3f (%d other pairs listed)"
          % (min(copy_scores), highest_other, len(others)))
    for score, a, b in others[:3]:
        print("  other pair %.3f: %s %s" % (score, os.path.basename(names[a]),
                                             os.path.basename(names[b])))
    ranks, listed, average_precision = copy_ranks(data["pairs"], copy_pairs)
    print("ranking: average precision %.3f; copy pairs at ranks %s of %d pairs listed"
          % (average_precision, ",".join(map(str, ranks)) or "-", listed))
    if args.json:
        with open(args.json, "w") as out:
            json.dump({"files": args.files, "copies": len(copies), "found": found,
                       "line_recall": recall / 100.0, "lowest_copy": min(copy_scores),
                       "highest_other": highest_other, "pairs_listed": listed,
                       "pairs_in_report": len(data["pairs"]), "copy_ranks": ranks,
                       "average_precision": average_precision}, out)
    met = found == len(copies) and recall >= 95.0 and min(copy_scores) > highest_other
    print("targets met: %s" % ("yes" if met else "no"))
    if args.keep:
        print("class and report kept in %s" % work)
    else:
        subprocess.run(["rm", "-rf", work], check=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
