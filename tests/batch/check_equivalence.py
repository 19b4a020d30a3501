#!/usr/bin/env python3
"""tokalike-batch reports exactly the runs that one -e run of the
language program over all files reports, on generated sets that fit into
one run: in every pairing (all new, new and old, new against old only),
with program options passed through, when the runs are cut into blocks
(--run-tokens), and with the pairs pruned or not (--all-pairs).

The files are random words of each language's test vocabulary with
stretches planted in several of them, so there are many runs, of many
sizes, between many pairs.

Usage: check_equivalence.py --bin-dir DIR [--count N]
"""

import argparse
import os
import random
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, ".."))
sys.path.insert(0, os.path.join(HERE, "..", "e2e"))

import languages  # noqa: E402
import batch_run  # noqa: E402
from check_properties import load_generator, random_file  # noqa: E402

SEED = 9071
LANGUAGES = languages.NAMES
FORMS = [[], ["-f"], ["-F"], ["-f", "-F"], ["-x"]]


def load_language(name):
    return load_generator(os.path.join(HERE, "..", "e2e", f"gen_{name}.py"))


def generate(rng, language, directory):
    """Writes 4 to 9 files; returns their names in order."""
    vocabulary = language.VOCABULARY
    planted = [[rng.choice(vocabulary) for _ in range(rng.randint(8, 30))]
               for _ in range(rng.randint(2, 4))]
    names = []
    for k in range(rng.randint(4, 9)):
        name = f"f{k}.{language.EXTENSION}"
        text = random_file(rng, planted, language)
        # Longer files, so that blocks hold several of them.
        text += random_file(rng, planted, language)
        with open(os.path.join(directory, name), "wb") as f:
            f.write(text)
        names.append(name)
    return names


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--bin-dir", required=True)
    parser.add_argument("--count", type=int, default=12)
    args = parser.parse_args()
    rng = random.Random(SEED)
    checks = 0
    blocked_sets_missing = 0
    for language_name in LANGUAGES:
        language = load_language(language_name)
        program = os.path.join(args.bin_dir, f"tokalike-{language_name}")
        for case in range(args.count):
            with tempfile.TemporaryDirectory() as d:
                names = generate(rng, language, d)
                pairing = case % 3
                split = rng.randint(1, len(names) - 1)
                new, old = (names, []) if pairing == 0 else (names[:split], names[split:])
                new_old_only = pairing == 2
                options = ["-r", str(rng.choice([3, 4, 6, 10, 24]))] + rng.choice(FORMS)
                program_options = options + (["-S"] if new_old_only else [])
                expected = batch_run.direct_runs(program, d, options, new, old,
                                                 new_old_only)
                files = new + (["/"] + old if old else [])
                command = [language_name, "--stats"]
                report, _, _ = batch_run.batch(args.bin_dir, d,
                                               command + ["--"] + program_options + files)
                # Room for the two largest files together, so that no pair
                # is too large, but too little for the whole set.
                tokens = sorted(f["tokens"] for f in report["files"])
                limit = str(tokens[-1] + tokens[-2] + 1)
                runs_made = set()
                for extra in ([], ["--run-tokens", limit], ["--all-pairs"],
                              ["--all-pairs", "--run-tokens", limit], ["-j", "1"]):
                    report, _, err = batch_run.batch(
                        args.bin_dir, d, command + extra + ["--"] + program_options + files)
                    runs_made.add(int(err.split(b"runs ")[1].split(b",")[0]))
                    got = batch_run.json_runs(report)
                    if got != expected:
                        missing = sorted(set(expected) - set(got))[:5]
                        surplus = sorted(set(got) - set(expected))[:5]
                        print(f"FAIL {language_name} case {case} {options} {extra} "
                              f"pairing {pairing}: {len(expected)} runs expected, "
                              f"{len(got)} got; missing {missing}, surplus {surplus}")
                        return 1
                    checks += 1
                if len(expected) and max(runs_made) < 2:
                    blocked_sets_missing += 1
    # Most sets must have been cut into several runs, or the blocks went
    # untested.
    if blocked_sets_missing > checks // 10:
        print(f"FAIL: {blocked_sets_missing} sets were never cut into blocks")
        return 1
    print(f"{checks} passed, 0 failed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
