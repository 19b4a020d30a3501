#!/usr/bin/env python3
"""Generated classes with a known answer, in every language: the renamed
whole copy and the planted pairs come first, an untouched file is in no
pair, and the pruned report is the all-pairs one, also when every file
begins with the same template; with that template as a base file the
planted pairs alone are listed.

Usage: check_classes.py --bin-dir DIR
"""

import argparse
import os
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, ".."))
import languages  # noqa: E402
import batch_run  # noqa: E402
import gen_class  # noqa: E402

failures = batch_run.failures
check = batch_run.check


def counted_pairs(report):
    names = [f["name"] for f in report["files"]]
    return [frozenset((names[p["a"]], names[p["b"]])) for p in report["pairs"] if p["runs"]]


def known_answer(bin_dir, lang):
    with tempfile.TemporaryDirectory() as d:
        cls = os.path.join(d, "class")
        m = gen_class.generate(cls, lang=lang, files=24, tokens=700, seed=11, planted=4,
                               planted_tokens=[400, 300, 250, 350], renamed=True,
                               untouched=2)
        report, out, _ = batch_run.batch(bin_dir, d, [lang, "class"])
        ranked = counted_pairs(report)
        expected = {frozenset(("class/" + p["a"], "class/" + p["b"])) for p in m["planted"]}
        expected.add(frozenset(("class/" + m["renamed"]["original"],
                                "class/" + m["renamed"]["copy"])))
        check(f"{lang}: planted and renamed first", set(ranked[:len(expected)]) == expected,
              (ranked[:len(expected) + 2], expected))
        check(f"{lang}: renamed copy scores 1", report["pairs"][0]["similarity"] == 1.0,
              report["pairs"][0])
        untouched = {"class/" + u for u in m["untouched"]}
        check(f"{lang}: untouched in no pair", not any(p & untouched for p in ranked),
              [sorted(p) for p in ranked if p & untouched])
        every, every_out, _ = batch_run.batch(bin_dir, d, [lang, "--all-pairs", "class"])
        check(f"{lang}: pruned is all-pairs", out == every_out and
              batch_run.json_runs(report) == batch_run.json_runs(every))


def template_class(bin_dir, lang):
    with tempfile.TemporaryDirectory() as d:
        cls = os.path.join(d, "class")
        m = gen_class.generate(cls, lang=lang, files=20, tokens=900, seed=12, planted=2,
                               planted_tokens=300, template=250)
        exact = [lang, "--max-shared", "0"]
        report, out, err = batch_run.batch(bin_dir, d, exact + ["--stats", "class"])
        every, every_out, _ = batch_run.batch(bin_dir, d, exact + ["--all-pairs", "class"])
        check(f"{lang} template: every pair shares it",
              len(counted_pairs(report)) == 190, len(counted_pairs(report)))
        check(f"{lang} template: pruned is all-pairs", out == every_out and
              batch_run.json_runs(report) == batch_run.json_runs(every))
        # By default the template, in all 20 files, is boilerplate: it
        # counts as if it were a base file.
        common, common_out, _ = batch_run.batch(bin_dir, d, [lang, "class"])
        common_every, common_every_out, _ = batch_run.batch(bin_dir, d,
                                                            [lang, "--all-pairs", "class"])
        check(f"{lang} template by default: pruned is all-pairs",
              common_out == common_every_out and common == common_every)
        based, _, _ = batch_run.batch(bin_dir, d, [lang, "--base", m["template"]["path"],
                                                   "class"])
        planted = {frozenset(("class/" + p["a"], "class/" + p["b"])) for p in m["planted"]}
        # Code shares stretches by chance, as real code does; prose does not.
        for what, found in (("with base", based), ("by default", common)):
            listed = counted_pairs(found)
            if lang == "text":
                check(f"text template {what}: only planted pairs", set(listed) == planted,
                      (listed, planted))
            else:
                check(f"{lang} template {what}: planted pairs first",
                      set(listed[:len(planted)]) == planted, (listed[:4], planted))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--bin-dir", required=True)
    # One test a language in the build: a language's missing piece fails
    # its own test alone.
    parser.add_argument("--lang", action="append", choices=languages.NAMES)
    args = parser.parse_args()
    bin_dir = os.path.abspath(args.bin_dir)
    cases = 0
    for lang in args.lang or languages.NAMES:
        for case in (known_answer, template_class):
            cases += 1
            before = len(failures)
            try:
                case(bin_dir, lang)
            except (AssertionError, OSError, KeyError, IndexError, ValueError,
                    RuntimeError) as e:
                failures.append(f"{case.__name__} {lang}: {e}")
            print(f"{'ok' if len(failures) == before else 'FAIL'} {case.__name__} {lang}")
    for f in failures:
        print("FAIL", f)
    failed = len({f.split(":")[0] for f in failures})
    print(f"{cases - failed} passed, {failed} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
