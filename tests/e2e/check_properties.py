#!/usr/bin/env python3
"""Properties of whole reports over many generated inputs.

Every input is a few files of random words from a small vocabulary, with
stretches planted in several places, "/" separators here and there, one
pairing option, one run size, one layout and maybe -f and -F.  The words come from a
generator module of the program's language (gen_<language>.py beside
this file), which defines
  VOCABULARY  source fragments, each one or more tokens on one line, that
              may stand side by side with blanks or tabs between them;
  FIRST_LINE  a line that begins every file ("" for none);
  EXTENSION   the file name extension.  For each input the program
must give:

  hashing   the same report with -x as without it; -x only adds its
            notice (one line and an empty line) right after pass 1;
  re-scan   the same report when one file ends in a line too long for
            the line table (blanks only, so it holds no token and lies
            in no run), which makes pass 2 scan the files again instead
            of replaying the table;
  crlf      the same report for the same files with CRLF line ends;
  lone cr   for a language whose lone carriage returns end lines
            (LONE_CR_ENDS_LINES in its generator), the same report with
            lone CR line ends.

Every run must end with status 0 and write nothing to standard error.
The inputs come from a fixed seed, so a failure is reproducible.

Usage: check_properties.py --bin-dir DIR --program NAME --generator FILE
                           [--count N]
"""

import argparse
import importlib.util
import os
import random
import subprocess
import sys
import tempfile

SEED = 5207
PAIRINGS = [[], ["-s"], ["-S"], ["-e"], ["-e", "-s"], ["-e", "-S"],
            ["-s", "-S"]]
RUN_SIZES = ["2", "3", "4", "6", "8"]
# The options that some front ends consult while scanning or cutting runs.
FORMS = [[], [], ["-f"], ["-F"], ["-f", "-F"]]
LAYOUTS = [[], ["-d"], ["-n"], ["-d", "-n"], ["-w", "21"], ["-w", "120"],
           ["-w", "41"]]
NOTICE = (b">>> Not enough memory for the hash tables, "
          b"this is going to take time!\n\n")
LONG_BLANK_LINE = b" " * 33000 + b"\n"


def random_line(rng, words):
    """One source line of the given words, with random spacing."""
    indent = rng.choice(["", "", " ", "  ", "\t", " " * 9, "\t  ", " " * 17])
    text = indent
    for k, word in enumerate(words):
        if k:
            text += rng.choice([" ", " ", "  ", "\t"])
        text += word
    if rng.random() < 0.1:
        text += " "
    return text


def random_file(rng, planted, language):
    """File text: random words with the planted stretches spliced in,
    cut into lines of up to six words, sometimes with empty lines."""
    words = [rng.choice(language.VOCABULARY)
             for _ in range(rng.randint(0, 30))]
    for stretch in planted:
        if rng.random() < 0.9:
            at = rng.randint(0, len(words))
            words[at:at] = stretch
    lines = []
    while words:
        take = rng.randint(1, 6)
        lines.append(random_line(rng, words[:take]))
        words = words[take:]
        if rng.random() < 0.1:
            lines.append(rng.choice(["", "   ", "\t"]))
    text = "\n".join(lines)
    if lines and rng.random() < 0.85:
        text += "\n"
    if language.FIRST_LINE:
        text = language.FIRST_LINE + "\n" + text
    return text.encode()


def generate(rng, language):
    """One input: the files by name, the file arguments and the options."""
    vocabulary = language.VOCABULARY
    planted = [[rng.choice(vocabulary) for _ in range(rng.randint(6, 16))]
               for _ in range(rng.randint(1, 3))]
    count = rng.choice([1, 2, 2, 3, 3, 4])
    files = {}
    for k in range(count):
        files[f"f{k}.{language.EXTENSION}"] = random_file(rng, planted,
                                                          language)
    # The first file always ends with a line end, so that the long line
    # of the re-scan check can follow its last line.
    first = next(iter(files))
    if files[first] and not files[first].endswith(b"\n"):
        files[first] += b"\n"
    args = list(files)
    for _ in range(rng.choice([0, 0, 1, 1, 2])):
        first = 0 if rng.random() < 0.1 else 1
        args.insert(rng.randint(first, len(args)), "/")
    if rng.random() < 0.1:
        args.append(rng.choice(args))  # a file named twice
    options = (rng.choice(PAIRINGS) + ["-r", rng.choice(RUN_SIZES)]
               + rng.choice(LAYOUTS))
    options += rng.choice(FORMS)
    return files, args, options


def run(program, executable, directory, files, argv):
    os.makedirs(directory)
    for name, content in files.items():
        with open(os.path.join(directory, name), "wb") as handle:
            handle.write(content)
    result = subprocess.run([program] + argv, executable=executable,
                            cwd=directory, stdin=subprocess.DEVNULL,
                            stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                            timeout=120)
    return result


def pass1_end(report):
    """Offset just past the empty line that closes the pass-1 output."""
    total = report.index(b"Total: ")
    return report.index(b"\n\n", total) + 2


def first_difference(expected, actual):
    k = 0
    while k < min(len(expected), len(actual)) and expected[k] == actual[k]:
        k += 1
    return (f"first difference at byte {k}: expected "
            f"{expected[max(0, k - 40):k + 40]!r}, got "
            f"{actual[max(0, k - 40):k + 40]!r}")


def load_generator(path):
    """The language generator module (tests/e2e/gen_LANGUAGE.py) at path."""
    found = importlib.util.spec_from_file_location("language", path)
    language = importlib.util.module_from_spec(found)
    found.loader.exec_module(language)
    return language


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--bin-dir", required=True)
    parser.add_argument("--program", required=True)
    parser.add_argument("--generator", required=True)
    parser.add_argument("--count", type=int, default=200)
    options = parser.parse_args()
    language = load_generator(options.generator)
    executable = os.path.join(os.path.abspath(options.bin_dir), options.program)

    rng = random.Random(SEED)
    passed = failed = with_runs = 0
    with tempfile.TemporaryDirectory(prefix="tokalike-prop-") as work:
        for number in range(options.count):
            files, args, argv = generate(rng, language)
            argv = argv + args
            label = f"input {number}: {' '.join(argv)}"
            place = os.path.join(work, str(number))

            def attempt(tag, variant_files, variant_argv):
                result = run(options.program, executable,
                             os.path.join(place, tag), variant_files,
                             variant_argv)
                trouble = []
                if result.returncode != 0:
                    trouble.append(f"exit status {result.returncode}")
                if result.stderr:
                    trouble.append(f"standard error {result.stderr[:200]!r}")
                return result.stdout, trouble

            base, trouble = attempt("base", files, argv)
            if trouble:
                failed += 1
                print(f"FAIL {label} [base]: {'; '.join(trouble)}")
                continue
            split = pass1_end(base)
            if len(base) > split:
                with_runs += 1

            long_files = dict(files)
            first = next(iter(files))
            long_files[first] = files[first] + LONG_BLANK_LINE
            crlf_files = {name: content.replace(b"\n", b"\r\n")
                          for name, content in files.items()}
            checks = [
                ("hashing", files, ["-x"] + argv,
                 base[:split] + NOTICE + base[split:]),
                ("re-scan", long_files, argv, base),
                ("crlf", crlf_files, argv, base),
            ]
            if getattr(language, "LONE_CR_ENDS_LINES", False):
                cr_files = {name: content.replace(b"\n", b"\r")
                            for name, content in files.items()}
                checks.append(("lone cr", cr_files, argv, base))
            for tag, variant_files, variant_argv, expected in checks:
                actual, trouble = attempt(tag, variant_files, variant_argv)
                if not trouble and actual != expected:
                    trouble.append(first_difference(expected, actual))
                if trouble:
                    failed += 1
                    print(f"FAIL {label} [{tag}]: {'; '.join(trouble)}")
                else:
                    passed += 1

    # The checks say little if the inputs rarely give a report (under -f
    # a language with brackets reports fewer runs).
    if with_runs * 3 < options.count:
        failed += 1
        print(f"FAIL only {with_runs} of {options.count} inputs gave runs")
    print(f"{passed} passed, {failed} failed")
    return 1 if failed or not passed else 0


if __name__ == "__main__":
    sys.exit(main())
