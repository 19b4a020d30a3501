#!/usr/bin/env python3
"""--max-shared at the window index against a model of it applied to the
exact report: on generated classes in every language (submissions of
three files, a template at the start of every file, planted pairs), the
report of --max-shared N is the --all-pairs --max-shared 0 report with,
worked out here from the programs' token displays, the windows that more
than N submissions hold taken out: the same pairs (those of which some
passage holds tokens outside them on both sides), the same passages with the same marks, the same figures.
--all-pairs with the limit gives that report too.

Usage: check_max_shared.py --bin-dir DIR
"""

import os
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, ".."))
import languages  # noqa: E402
import batch_run  # noqa: E402
import gen_class  # noqa: E402

WINDOW = 24
LIMIT = 4
check = batch_run.check


def display(program, cwd, names):
    """{name: (tokens, line starts)} from the token display ("--")."""
    _, out, _ = batch_run.run([program, "--"] + names, cwd, check_status=0)
    files, pos = {}, 0
    for name in names:
        head = f"File {name}:nl_cnt, tk_cnt, fs_pos: tokens".encode()
        assert out.startswith(head, pos), out[pos:pos + 80]
        pos += len(head)
        tokens, starts = [], []
        while out[pos:pos + 1] == b"\n" and out[pos + 1:pos + 2].isdigit():
            colon = out.index(b":", pos + 1)
            end = out.index(b"\n", colon)
            starts.append(len(tokens))
            tokens += [out[k:k + 2] for k in range(colon + 1, end, 2)]
            pos = end
        assert out[pos:pos + 1] == b"\n"
        pos += 1
        files[name] = (tokens, starts)
    return files


def line_tokens(f, first, last):
    tokens, starts = f
    size = len(tokens)
    start = starts[first - 1] if 1 <= first <= len(starts) else size
    end = starts[last] if last < len(starts) else size
    return start, max(start, end)


def run_starts(f, first, last, n):
    first_from, first_to = line_tokens(f, first, first)
    last_from, last_to = line_tokens(f, last, last)
    lo = max(first_from, last_from + 1 - n if last_from + 1 > n else 0)
    hi = min(first_to, last_to - n + 1) if last_to >= n else 0
    return lo, max(lo, hi)


def locate(x, xf, xl, y, yf, yl, n):
    """Where a run of n tokens lies in x and in y: the first start in y
    (in order) with an equal start in x, the first such in x."""
    x_lo, x_hi = run_starts(x, xf, xl, n)
    y_lo, y_hi = run_starts(y, yf, yl, n)
    starts = {}
    for i in range(x_lo, x_hi):
        starts.setdefault(tuple(x[0][i:i + n]), i)
    for j in range(y_lo, y_hi):
        i = starts.get(tuple(y[0][j:j + n]))
        if i is not None:
            return i, j
    return x_lo, y_lo


def union(spans):
    out = []
    for a, b in sorted(s for s in spans if s[1] > s[0]):
        if out and a <= out[-1][1]:
            out[-1][1] = max(out[-1][1], b)
        else:
            out.append([a, b])
    return out


def inside(tokens_set, span):
    return sum(1 for t in range(span[0], span[1]) if t in tokens_set)


def model(report, files, limit):
    """The exact report with the windows of more than `limit` submissions
    taken out, the pairs of which some passage holds tokens outside them
    on both sides: {(a, b): (passages
    [(a_first, b_first, tokens, shared, counted)], covered_a, covered_b,
    runs)}."""
    names = [f["name"] for f in report["files"]]
    submission = [f["submission"] for f in report["files"]]
    holders = {}
    for k, name in enumerate(names):
        tokens = files[name][0]
        for i in range(len(tokens) - WINDOW + 1):
            holders.setdefault(tuple(tokens[i:i + WINDOW]), set()).add(k)
    common_tokens = [set() for _ in names]
    for window, held in holders.items():
        if len({submission[k] for k in held}) > limit:
            for k in held:
                tokens = files[names[k]][0]
                for i in range(len(tokens) - WINDOW + 1):
                    if tuple(tokens[i:i + WINDOW]) == window:
                        common_tokens[k].update(range(i, i + WINDOW))
    expected = {}
    for pair in report["pairs"]:
        a, b = pair["a"], pair["b"]
        fa, fb = files[names[a]], files[names[b]]
        passages, held, beside = [], ([], []), False
        for p in pair["passages"]:
            n = p["tokens"]
            at = locate(fa, p["a_first"], p["a_last"], fb, p["b_first"], p["b_last"], n)
            spans = [(at[0], min(at[0] + n, len(fa[0]))), (at[1], min(at[1] + n, len(fb[0])))]
            outside = [s[1] - s[0] - inside(common_tokens[k], s) for k, s in zip((a, b), spans)]
            beside = beside or min(outside) > 0
            counted = min(n, *outside)
            shared = counted < n and counted < WINDOW
            passages.append((p["a_first"], p["b_first"], n, shared, 0 if shared else counted))
            if not shared:
                held[0].append(spans[0])
                held[1].append(spans[1])
        covered = [sum(hi - lo - inside(common_tokens[k], (lo, hi)) for lo, hi in union(h))
                   for k, h in zip((a, b), held)]
        if beside:
            expected[(a, b)] = (sorted(passages), covered[0], covered[1],
                                sum(1 for p in passages if not p[3]))
    return expected


def found(report):
    return {(p["a"], p["b"]): (sorted((x["a_first"], x["b_first"], x["tokens"], x["shared"],
                                       x["counted"]) for x in p["passages"]),
                               p["covered_a"], p["covered_b"], p["runs"])
            for p in report["pairs"]}


def one_class(bin_dir, lang):
    with tempfile.TemporaryDirectory() as d:
        gen_class.generate(os.path.join(d, "class"), lang=lang, files=24, tokens=500,
                           seed=31, planted=3, planted_tokens=[200, 120, 60], template=80,
                           submissions=8)
        args = [lang, "--submissions", "class"]
        exact, _, _ = batch_run.batch(bin_dir, d, args[:1] + ["--all-pairs", "--max-shared", "0"]
                                      + args[1:])
        limited, out, _ = batch_run.batch(bin_dir, d, args[:1] + ["--max-shared", str(LIMIT)]
                                          + args[1:])
        every, every_out, _ = batch_run.batch(bin_dir, d, args[:1] + [
            "--all-pairs", "--max-shared", str(LIMIT)] + args[1:])
        names = [f["name"] for f in exact["files"]]
        files = display(os.path.join(bin_dir, languages.PROGRAMS[lang]), d, names)
        expected = model(exact, files, LIMIT)
        got = found(limited)
        check(f"{lang}: the same pairs", set(got) == set(expected),
              (sorted(set(got) ^ set(expected))[:6]))
        wrong = [(k, got[k], expected[k]) for k in got if k in expected and got[k] != expected[k]]
        check(f"{lang}: the same passages, marks and figures", not wrong, wrong[:2])
        check(f"{lang}: something is left out and something kept",
              0 < len(expected) < len(exact["pairs"]), (len(expected), len(exact["pairs"])))
        check(f"{lang}: --all-pairs with the limit gives the same report",
              out == every_out and limited["pairs"] == every["pairs"])


def main():
    return batch_run.each_language(one_class, languages.NAMES)


if __name__ == "__main__":
    sys.exit(main())
