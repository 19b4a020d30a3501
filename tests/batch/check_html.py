#!/usr/bin/env python3
"""The HTML view of tokalike-batch, looked at in a real browser.

A class is compared by `tokalike-batch text --json J --html H`; headless
Chromium opens H and the checks compare what the page shows with the
JSON and the text table: the histogram's counts, the ranked table, the
highlighted passages of the top pair, the partner scrolled into view by a
click, sorting, filtering, the groups, keyboard navigation, and a source
full of markup and bad bytes that must show as text.  Then reports made
by hand (html_fixture) show what a generated class does not: submissions,
base and shared passages, a file gone, control characters, CRLF, tabs
and long lines.

Then a second hand-made report shows the pairs to review first, names
that need escapes, the files, the palette and the passage numbers, copy,
print and CSV; a class with a template given as --base, the passages that
run on from it; and the same class with --top and --min, the pairs left
out; and what differs inside a passage, the names renamed and the
literals underlined.  check_html_access.py looks at accessibility and
phones.

Usage: check_html.py --bin-dir DIR --fixture PATH
"""

import argparse
import json
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.dirname(HERE))
import needs  # noqa: E402
# Nothing here runs without the browser: skipped whole.
if not all([needs.program("chromium", "chromium"),
            needs.program("chromedriver", "chromium-driver"),
            needs.module("selenium", "python3-selenium")]):
    sys.exit(needs.status(False))
from html_browser import Browser  # noqa: E402
import gen_class  # noqa: E402
from html_class import write_class  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402

from html_checks import (DEUTERANOPIA, PROTANOPIA, READ_MARKS, check, delta_e, outcome,  # noqa: E402
                         rgb_of, seen, template_class)


# What the page shows, read in one call each.
READ_TABLE = """
return Array.from(document.querySelectorAll('#pairs-body tr')).map(function (row) {
  var cells = {};
  row.querySelectorAll('td').forEach(function (td) { cells[td.className.split(' ')[0].slice(2)] = td.textContent; });
  return cells;
});"""

READ_HISTOGRAM = """
return Array.from(document.querySelectorAll('#histogram .bar')).map(function (bar) {
  var label = bar.nextElementSibling;
  return [Number(bar.getAttribute('data-bin')), Number(bar.getAttribute('data-count')),
          Number(label.textContent), bar.getBBox().height];
});"""

READ_PAIR = """
function painted(row) {
  var style = getComputedStyle(row);
  return style.backgroundImage !== 'none' || style.backgroundColor !== 'rgba(0, 0, 0, 0)';
}
var out = {sides: [], list: [], names: document.getElementById('pair-names').textContent,
           visible: !document.getElementById('pair-view').hidden, hash: location.hash};
['side-a', 'side-b'].forEach(function (id) {
  var rows = document.querySelectorAll('#' + id + ' .ln'), side = {lines: rows.length, passages: {},
      painted: [], uncounted: [], colour: {}, text: [], note: ''};
  rows.forEach(function (row, i) {
    var here = row.getAttribute('data-passages');
    side.text.push(row.lastChild.textContent);
    if (painted(row)) side.painted.push(i + 1);
    if (row.classList.contains('uncounted')) side.uncounted.push(i + 1);
    if (!here) return;
    here.split(' ').forEach(function (k) {
      (side.passages[k] = side.passages[k] || []).push(i + 1);
      if (here.indexOf(' ') < 0 && !(k in side.colour)) side.colour[k] = getComputedStyle(row).backgroundColor;
    });
  });
  var missing = document.querySelector('#' + id + ' .missing');
  side.note = missing ? missing.textContent : '';
  side.head = document.querySelector('#' + id + ' .side-head').textContent;
  out.sides.push(side);
});
document.querySelectorAll('#passage-list button').forEach(function (b) {
  out.list.push({k: Number(b.getAttribute('data-passage')), text: b.textContent,
                 number: b.querySelector('.swatch').textContent, size: b.querySelector('.size').textContent,
                 where: b.querySelector('.where').textContent,
                 uncounted: !!b.closest('.uncounted'), current: b.classList.contains('current')});
});
return out;"""

# Whether any line of passage k on a side lies within its pane's view.
PARTNER_IN_VIEW = """
var side = arguments[0], k = String(arguments[1]);
var pane = document.querySelector(side + ' .code'), box = pane.getBoundingClientRect();
return Array.from(pane.querySelectorAll('.ln')).some(function (row) {
  var here = (row.getAttribute('data-passages') || '').split(' ');
  var r = row.getBoundingClientRect();
  return here.indexOf(k) >= 0 && r.bottom > box.top + 1 && r.top < box.bottom - 1;
});"""


def expected_bin(similarity):
    return min(9, max(0, int(similarity * 10 + 1e-9)))


def text_table(out):
    """The rows of tokalike-batch's table: ten numbers, then the names."""
    lines = out.decode("utf-8", "replace").splitlines()
    assert lines and lines[0].startswith("similarity"), out[:200]
    rows = []
    for line in lines[1:]:
        fields = line.split(None, 10)
        rows.append((fields[:10], fields[10]))
    return rows


def common_folder(names):
    """The folder all names lie in, with its final slash, as the page
    shows it once and leaves out of every name."""
    common = os.path.commonprefix(names)
    return common[:common.rfind("/") + 1]


def counted_pairs(report):
    return [p for p in report["pairs"] if p["runs"] > 0]


def click_row(browser, rank):
    row = browser.driver.find_element(By.CSS_SELECTOR, f'#pairs-body tr[data-item="{rank}"]')
    browser.driver.execute_script("arguments[0].scrollIntoView({block: 'center'});", row)
    browser.click(row)


def check_passages(label, view, pair):
    """The highlighted lines on both sides are exactly the JSON's passages,
    and the list names each with its size and line ranges."""
    sides = ("a", "b")
    wanted = {}
    for k, p in enumerate(pair["passages"]):
        wanted[str(k)] = [list(range(p[s + "_first"], p[s + "_last"] + 1)) for s in sides]
    for s, side in enumerate(view["sides"]):
        got = side["passages"]
        check(f"{label}: passages on side {sides[s]}", set(got) == set(wanted),
              f"{sorted(got)} against {sorted(wanted)}")
        for k, lines in wanted.items():
            check(f"{label}: lines of passage {k} on side {sides[s]}", got.get(k) == lines[s],
                  f"{got.get(k)} against {lines[s]}")
        union = sorted({line for lines in wanted.values() for line in lines[s]})
        check(f"{label}: painted lines on side {sides[s]}", side["painted"] == union,
              f"{side['painted'][:20]} against {union[:20]}")
    for k in wanted:
        a, b = view["sides"][0]["colour"].get(k), view["sides"][1]["colour"].get(k)
        if a and b:
            check(f"{label}: passage {k} in one colour on both sides", a == b, f"{a} and {b}")
    listed = {str(entry["k"]): entry for entry in view["list"]}
    check(f"{label}: the passage list", set(listed) == set(wanted),
          f"{sorted(listed)} against {sorted(wanted)}")
    for k, p in enumerate(pair["passages"]):
        entry = listed.get(str(k))
        if entry is None:
            continue

        def span(s):
            first, last = p[s + "_first"], p[s + "_last"]
            return str(first) if first == last else f"{first}\u2013{last}"
        text = f"{p['tokens']} tokens" if p["tokens"] != 1 else "1 token"
        if not (p["base"] or p["shared"]) and p["counted"] < p["tokens"]:
            text = f"{p['counted']} of {text} counted"
        check(f"{label}: list entry {k}",
              entry["size"].startswith(text) and entry["where"] == f"A {span('a')} \u00b7 B {span('b')}",
              repr(entry))
        check(f"{label}: list entry {k} counted or not", entry["uncounted"] == (p["base"] or p["shared"]),
              repr(entry))


def check_class(browser, bin_dir, work):
    os.makedirs(os.path.join(work, "class"))
    hostile = write_class(os.path.join(work, "class"))
    done = subprocess.run([os.path.join(bin_dir, "tokalike-batch"), "text", "--json", "report.json",
                           "--html", "report.html", "class"], cwd=work, capture_output=True, timeout=300)
    if not check("tokalike-batch --html", done.returncode == 0, done.stderr.decode(errors="replace")):
        return
    with open(os.path.join(work, "report.json"), encoding="utf-8") as f:
        report = json.load(f)
    pairs = counted_pairs(report)
    prefix = common_folder([f["name"] for f in report["files"]])
    check("class: the common folder", prefix == "class/", repr(prefix))
    names = [f["name"][len(prefix):] for f in report["files"]]
    page = os.path.join(work, "report.html")
    driver = browser.driver
    browser.open(page)
    errors = browser.errors()
    check("class: no error on the console", not errors, errors)

    # The text table, the JSON and the page's table: the same pairs in the
    # same order with the same figures.
    table = text_table(done.stdout)
    check("class: text table against JSON", len(table) == len(pairs), f"{len(table)} rows, {len(pairs)} pairs")
    for rank, ((numbers, rest), p) in enumerate(zip(table, pairs)):
        files = [report["files"][p["a"]], report["files"][p["b"]]]
        check(f"class: text row {rank + 1}",
              numbers == [f"{p['similarity']:.3f}",
                          f"{p['coverage']:.3f}" + ("*" if p["coverage"] >= p["similarity"] + 0.25 else ""),
                          str(files[0]["tokens"]), str(files[1]["tokens"]), str(p["covered_a"]),
                          str(p["covered_b"]), str(p["runs"]), str(p["longest"]),
                          str(p["lines_a"]), str(p["lines_b"])]
              and rest == f"{files[0]['name']}  {files[1]['name']}", f"{numbers} {rest!r}")
    rows = driver.execute_script(READ_TABLE)
    check("class: page table rows", len(rows) == len(table), f"{len(rows)} against {len(table)}")
    for rank, (row, (numbers, _)) in enumerate(zip(rows, table)):
        p = pairs[rank]
        check(f"class: page row {rank + 1}",
              row["rank"] == str(rank + 1) and row["a"] == names[p["a"]] and row["b"] == names[p["b"]]
              and row["similarity"] == numbers[0] and row["coverage"] == numbers[1].rstrip("*")
              and row["tokens"] == f"{numbers[2]} / {numbers[3]}"
              and row["covered"] == f"{numbers[4]} / {numbers[5]}"
              and [row["runs"], row["longest"]] == numbers[6:8], repr(row))

    # The histogram: one bar per tenth, the counts of the JSON's scores.
    bars = driver.execute_script(READ_HISTOGRAM)
    counts = [0] * 10
    for p in pairs:
        counts[expected_bin(p["similarity"])] += 1
    check("class: histogram bins", [b[0] for b in bars] == list(range(10)), repr(bars))
    check("class: histogram counts add up", sum(b[1] for b in bars) == len(pairs), repr(bars))
    check("class: histogram counts per tenth", [b[1] for b in bars] == counts, f"{bars} against {counts}")
    check("class: histogram labels and heights",
          all(b[2] == b[1] and (b[3] > 0) == (b[1] > 0) for b in bars), repr(bars))

    # The groups, with every pair linking: the connected files.
    slider = driver.find_element(By.ID, "group-min")
    slider.send_keys(Keys.HOME)
    parent = {}

    def find(x):
        while parent.setdefault(x, x) != x:
            x = parent[x]
        return x
    for p in pairs:
        parent[find(p["a"])] = find(p["b"])
    groups = {find(x) for x in list(parent)}
    drawn = driver.execute_script(
        "return [document.querySelectorAll('#groups .group').length,"
        " document.querySelectorAll('#groups .node').length, document.querySelectorAll('#groups .edge').length,"
        " document.getElementById('group-min-value').textContent]")
    check("class: groups at 0", drawn == [len(groups), len(parent), len(pairs), "0.00"],
          f"{drawn} against {[len(groups), len(parent), len(pairs)]}")

    # The top pair, clicked: exactly its passages, highlighted.
    click_row(browser, 0)
    view = driver.execute_script(READ_PAIR)
    check("class: top pair shown", view["visible"] and view["hash"] == "#pair-1", repr(view["hash"]))
    check("class: top pair's names", view["names"] == f"A{names[pairs[0]['a']]}\u2194B{names[pairs[0]['b']]}",
          repr(view["names"]))
    check_passages("class: top pair", view, pairs[0])
    shown = driver.execute_script("return window.tokalikeShown")
    check("class: the page marks the pair shown", shown and shown["pair"] == 0, repr(shown))

    # Keys: next and previous passage, next and previous pair, back.
    order = [e["k"] for e in view["list"]]
    press = browser.press

    def current_passage():
        return [e["k"] for e in driver.execute_script(READ_PAIR)["list"] if e["current"]]
    if len(order) > 1:
        start = order.index(current_passage()[0])
        press("n")
        check("class: n selects the next passage", current_passage() == [order[(start + 1) % len(order)]],
              repr(current_passage()))
        press("p")
        check("class: p selects the previous passage", current_passage() == [order[start]],
              repr(current_passage()))
    if len(pairs) > 1:
        press("]")
        view = driver.execute_script(READ_PAIR)
        check("class: ] opens the next pair", view["hash"] == "#pair-2", view["hash"])
        check_passages("class: second pair", view, pairs[1])
        press("[")
        check("class: [ goes back a pair", driver.execute_script("return location.hash") == "#pair-1")
    press(Keys.ESCAPE)
    check("class: Esc goes back to the overview",
          driver.execute_script("return !document.getElementById('overview').hidden"))

    # A click on a passage brings its partner into view: a short passage
    # of a long file b, its partner first scrolled away.
    candidates = [(rank, k) for rank, p in enumerate(pairs) for k, q in enumerate(p["passages"])
                  if q["b_last"] - q["b_first"] < 25 and
                  (q["b_first"] > 50 or report["files"][p["b"]]["lines"] > q["b_last"] + 50)]
    if check("class: a passage whose partner can be out of view", candidates):
        rank, k = candidates[0]
        click_row(browser, rank)
        p = pairs[rank]["passages"][k]
        driver.execute_script(
            "var pane = document.querySelector('#side-b .code');"
            "pane.scrollTop = arguments[0] > 50 ? 0 : pane.scrollHeight;", p["b_first"])
        check("class: the partner is out of view before the click",
              not driver.execute_script(PARTNER_IN_VIEW, "#side-b", k), f"passage {k} at {p['b_first']}")
        row = driver.find_element(By.CSS_SELECTOR, f"#side-a .ln:nth-child({p['a_first']})")
        driver.execute_script("arguments[0].scrollIntoView({block: 'center'});", row)
        browser.click(row)
        check("class: a click on a passage scrolls its partner into view",
              driver.execute_script(PARTNER_IN_VIEW, "#side-b", k), f"passage {k}")
        current = [e["k"] for e in driver.execute_script(READ_PAIR)["list"] if e["current"]]
        check("class: the clicked passage is the current one", current == [k], repr(current))
        press(Keys.ESCAPE)

    # Sorting by a column, both ways, and back to the ranking.
    def column(key):
        return [row[key] for row in driver.execute_script(READ_TABLE)]

    def sort_by(label):
        browser.click(driver.find_element(By.XPATH, f"//th/button[text()='{label}']"))
    def both(text):
        return sum(int(x) for x in text.split(" / "))
    sort_by("Covered")
    covered = [both(x) for x in column("covered")]
    check("class: sorted by covered, most first", covered == sorted(covered, reverse=True) and
          sorted(covered) == sorted(p["covered_a"] + p["covered_b"] for p in pairs), repr(covered))
    sort_by("Covered")
    covered = [both(x) for x in column("covered")]
    check("class: sorted by covered, fewest first", covered == sorted(covered), repr(covered))
    sort_by("Coverage")
    coverage = [float(x) for x in column("coverage")]
    check("class: sorted by coverage", coverage == sorted(coverage, reverse=True), repr(coverage))
    sort_by("#")
    check("class: back to the ranking", column("rank") == [str(i + 1) for i in range(len(pairs))])

    # Filtering by a part of a name, then by a minimum score.
    part = os.path.basename(names[pairs[0]["b"]])[:5].upper()
    box = driver.find_element(By.ID, "filter-name")
    box.send_keys(part)
    want = [str(i + 1) for i, p in enumerate(pairs)
            if part.lower() in names[p["a"]].lower() or part.lower() in names[p["b"]].lower()]
    check(f"class: filtered by name {part!r}", column("rank") == want and 0 < len(want),
          f"{column('rank')} against {want}")
    box.clear()
    box.send_keys(" ")
    box.send_keys(Keys.BACKSPACE)
    least = round(pairs[len(pairs) // 2]["similarity"], 2)
    minimum = driver.find_element(By.ID, "filter-min")
    minimum.clear()
    minimum.send_keys(str(least))
    want = [str(i + 1) for i, p in enumerate(pairs) if p["similarity"] >= least]
    check(f"class: filtered by similarity {least}", column("rank") == want and 0 < len(want) < len(pairs) + 1,
          f"{column('rank')} against {want}")
    minimum.clear()
    minimum.send_keys("0")

    # The source full of markup and bad bytes: its pair, as text.
    hostile_index = names.index(hostile["name"][len(prefix):])
    rank = next(i for i, p in enumerate(pairs) if hostile_index in (p["a"], p["b"]))
    click_row(browser, rank)
    view = driver.execute_script(READ_PAIR)
    side = view["sides"][0 if pairs[rank]["a"] == hostile_index else 1]
    check("class: hostile pair shown", view["visible"] and hostile["name"][len(prefix):] in view["names"],
          view["names"])
    check("class: no script from a source ran", driver.execute_script("return window.pwned === undefined"))
    check("class: no element from a source",
          driver.execute_script("return document.querySelectorAll('.code img, .code b, .code script').length") == 0)
    check("class: hostile lines as text", side["text"] == hostile["lines"],
          f"{side['text'][:6]} against {hostile['lines'][:6]}")
    check("class: hostile lines visible", driver.execute_script(
        "return Array.from(document.querySelectorAll('.ln .tx')).some(function (t) {"
        " return t.textContent.indexOf('</pre>') >= 0 && t.getBoundingClientRect().height > 0; })"))
    check("class: hostile name as text in the table", any(hostile["name"][len(prefix):] in (r["a"], r["b"])
                                                          for r in driver.execute_script(READ_TABLE)))
    check_passages("class: hostile pair", view, pairs[rank])
    errors = browser.errors()
    check("class: no error on the console at the end", not errors, errors)



# ------------------------------------------------- template, review, limits

def check_template(browser, bin_dir, work):
    """Files that begin with a template given as --base: a passage that
    runs on from the template into copied code counts only its copied
    tokens, says so, and hatches the template's lines; the list adds up to
    the tokens of the pair's runs."""
    page, report = template_class(bin_dir, work)
    pairs = counted_pairs(report)
    base = {}
    for run in report["base_runs"]:
        base.setdefault(run["file"], set()).update(range(run["first"], run["last"] + 1))
    ranks = [i for i, p in enumerate(pairs)
             if any(not q["base"] and q["counted"] < q["tokens"] for q in p["passages"])]
    if not check("template: a passage that runs on from the template", ranks, repr(pairs[:2])):
        return
    for rank in ranks[:3]:
        p = pairs[rank]
        browser.open(page, f"#pair-{rank + 1}")
        view = browser.driver.execute_script(READ_PAIR)
        check_passages(f"template: pair {rank + 1}", view, p)
        counted = [q for q in p["passages"] if not (q["base"] or q["shared"])]
        check(f"template: pair {rank + 1}: the list adds up to the runs' tokens",
              sum(q["counted"] for q in counted) == p["run_tokens"] and
              browser.driver.execute_script("return document.getElementById('passage-sum').textContent") ==
              f"Together {p['run_tokens']} tokens counted, as the pair\u2019s runs add up.",
              f"{[q['counted'] for q in counted]} against {p['run_tokens']}")
        marks = browser.driver.execute_script(READ_MARKS)
        for s, side in enumerate("ab"):
            lines = set()
            for q in counted:
                lines.update(range(q[side + "_first"], q[side + "_last"] + 1))
            want = sorted(lines & base.get(p[side], set()))
            check(f"template: pair {rank + 1}: base lines hatched on side {side}", marks[s]["inBase"] == want,
                  f"{marks[s]['inBase']} against {want}")
        check(f"template: pair {rank + 1}: some lines hatched", marks[0]["inBase"] or marks[1]["inBase"])


def check_limits(browser, bin_dir, work):
    """--top and --min choose the pairs on the page; the page says how many
    were left out, and the histogram still counts every pair."""
    batch = os.path.join(bin_dir, "tokalike-batch")
    with open(os.path.join(work, "report.json"), encoding="utf-8") as f:
        pairs = counted_pairs(json.load(f))
    least = round(pairs[2]["similarity"] - 0.0005, 3)
    for options, kept, word in ((["--top", "2"], 2, "beyond --top 2"),
                                (["--min", str(least)], sum(p["similarity"] >= least for p in pairs),
                                 f"below --min {least:g} are left out"),
                                (["--min", "coverage=0.5"], sum(p["coverage"] >= 0.5 for p in pairs),
                                 "below --min coverage=0.5 are left out")):
        done = subprocess.run([batch, "text"] + options + ["--html", "limited.html", "class"], cwd=work,
                              capture_output=True, timeout=300)
        if not check(f"limits {options}: tokalike-batch", done.returncode == 0, done.stderr):
            continue
        browser.open(os.path.join(work, "limited.html"))
        shown = browser.driver.execute_script(
            "return [document.querySelectorAll('#pairs-body tr').length,"
            " document.getElementById('page-omitted').textContent,"
            " Array.from(document.querySelectorAll('#histogram .bar')).reduce(function (s, b) {"
            "   return s + Number(b.getAttribute('data-count')); }, 0)]")
        check(f"limits {options}: the table's pairs only", shown[0] == kept, f"{shown[0]} against {kept}")
        check(f"limits {options}: what was left out, and why",
              f"the other {len(pairs) - kept} pairs {word}" in shown[1], repr(shown[1]))
        check(f"limits {options}: the histogram counts every pair", shown[2] == len(pairs),
              f"{shown[2]} against {len(pairs)}")


# Pairs of the hand-made class: (a, b, runs, longest, matched, lines a,
# lines b, similarity, coverage, passages), a passage as (first a, last a,
# first b, last b, tokens).
def second_class():
    names = ["small.txt", "large.txt", "many runs-a.txt", "sub_dir/name.with-parts_x.txt",
             "\u202eevil\tname.txt", "plain.txt", "lonely.txt"] + [f"star-{i:02}.txt" for i in range(12)]
    lines = {0: 10, 1: 81}
    texts = {}
    for i, name in enumerate(names):
        count = lines.get(i, 30)
        body = [("" if n % 4 == 3 else f"line {n + 1} of {name} with words") for n in range(count)]
        texts[i] = "\n".join(body) + "\n"
    pairs = [
        (0, 1, 1, 50, 50, 10, 10, 0.283, 0.742, [(1, 10, 40, 49, 50)]),
        (2, 3, 12, 9, 80, 24, 24, 0.6, 0.6, [(2 * k + 1, 2 * k + 2, 2 * k + 1, 2 * k + 2, 9 if k == 0 else 6)
                                             for k in range(12)]),
        (1, 3, 9, 30, 150, 27, 27, 0.35, 0.4, [(8 * k + 2, 8 * k + 4, 3 * k + 1, 3 * k + 3, 30 - k)
                                              for k in range(9)]),
        (4, 5, 1, 8, 8, 2, 2, 0.1, 0.1, [(1, 2, 1, 2, 8)]),
    ] + [(1, 7 + i, 1, 6, 6, 1, 1, 0.05, 0.05, [(60 + i, 60 + i, 5, 5, 6)]) for i in range(12)]
    return names, lines, texts, pairs


def check_second(browser, fixture, work):
    names, lines, texts, pairs = second_class()
    files = {"cls/" + name: texts[i].encode() for i, name in enumerate(names)}
    records = [("language", "text")]
    for i, name in enumerate(names):
        records.append(("file", "cls/" + name.replace("\t", "\\t"), "new", i, 50 if i != 1 else 400, lines.get(i, 30), 0))
    for a, b, runs, longest, matched, la, lb, sim, cov, passages in pairs:
        records.append(("pair", a, b, runs, longest, matched, la, lb, f"{sim:.6f}", f"{cov:.6f}"))
        for q in passages:
            records.append(("passage",) + q + (0, 0))
    write_fixture(work, records, files)
    done = subprocess.run([fixture, "description", "page.html"], cwd=work, capture_output=True)
    if not check("second: fixture", done.returncode == 0, done.stderr.decode(errors="replace")):
        return
    driver = browser.driver
    page = os.path.join(work, "page.html")
    browser.open(page)
    shown = [escaped(n) for n in names]

    # Review first: the contained copy and the many short runs, the
    # higher of the two scores first.
    review = driver.execute_script(
        "return Array.from(document.querySelectorAll('#review-list button')).map(function (b) {"
        " return [b.querySelector('.names').textContent, b.querySelector('.facts').textContent,"
        "  Array.from(b.querySelectorAll('.why')).map(function (w) { return w.textContent; })]; })")
    check("review first: the pairs hot in either score, highest first",
          [r[0] for r in review] == [f"{shown[0]} \u2194 {shown[1]}", f"{shown[2]} \u2194 {shown[3]}"], repr(review))
    if len(review) == 2:
        check("review first: the contained copy",
              review[0][1] == "similarity 0.283 \u00b7 coverage 0.742 \u00b7 lines covered A 100 % \u00b7 B 12 %"
              and review[0][2] == ["one file nearly all in the other"], repr(review[0]))
        check("review first: many short runs", review[1][2] == ["12 runs, longest 9"], repr(review[1]))
    heat = driver.execute_script(
        "var row = document.querySelector('#pairs-body tr[data-item=\"0\"]');"
        "return [row.querySelector('.c-similarity .score').className, row.querySelector('.c-coverage .score').className]")
    check("coverage coloured on the similarity's scale", heat == ["score ", "score hot"], repr(heat))

    # Groups by coverage: at 0.7 only the contained copy links.
    driver.execute_script(
        "var s = document.getElementById('group-score'); s.value = 'coverage'; s.dispatchEvent(new Event('change'));"
        "var r = document.getElementById('group-min'); r.value = '0.7'; r.dispatchEvent(new Event('input'));")
    nodes = driver.execute_script(
        "return Array.from(document.querySelectorAll('#groups .group')).map(function (g) {"
        " return Array.from(g.querySelectorAll('.node')).map(function (n) { return Number(n.getAttribute('data-node')); }); })")
    check("groups by coverage", [sorted(g) for g in nodes] == [[0, 1]], repr(nodes))

    # Names: the folder once, escapes for bidirectional and format
    # characters and tabs, each name isolated, and graph labels that
    # neither overlap nor leave their frame.
    folder = driver.execute_script("return document.getElementById('page-folder').textContent")
    check("names: the common folder once", "cls/" in folder, repr(folder))
    cells = driver.execute_script(
        "return Array.from(document.querySelectorAll('td.name')).map(function (td) {"
        " return [td.textContent, td.querySelector('bdi') !== null]; })")
    check("names: every name in the tables isolated", cells and all(c[1] or c[0] == "no pair" for c in cells),
          repr([c for c in cells if not c[1]][:3]))
    check("names: escapes for format characters and tabs", "\\u202eevil\\tname.txt" in [c[0] for c in cells],
          repr(sorted({c[0] for c in cells})))
    check("names: no folder in the table", not any(c[0].startswith("cls/") for c in cells), repr(cells[:3]))
    driver.execute_script(
        "var s = document.getElementById('group-score'); s.value = 'similarity'; s.dispatchEvent(new Event('change'));"
        "var r = document.getElementById('group-min'); r.value = '0'; r.dispatchEvent(new Event('input'));")
    labels = driver.execute_script(LABEL_BOXES)
    check("graph: every node labelled", len(labels["labels"]) == len(names) - 1,
          f"{len(labels['labels'])} labels")
    check("graph: labels within their frames", not labels["outside"], repr(labels["outside"][:3]))
    check("graph: no label overlaps another", not labels["overlaps"], repr(labels["overlaps"][:3]))
    check("graph: labels are the names", sorted(labels["labels"]) == sorted(s for i, s in enumerate(shown) if i != 6),
          repr(sorted(labels["labels"])[:4]))

    # The files: one row each, with no pair too; a click lists its pairs.
    best = {}
    for a, b, *rest in pairs:
        sim = rest[5]
        for node, partner in ((a, b), (b, a)):
            count = best.get(node, (0, -1, 0))[2] + (sim >= 0.3)
            if node not in best or sim > best[node][0]:
                best[node] = (sim, partner, count)
            else:
                best[node] = (best[node][0], best[node][1], count)
    rows = driver.execute_script(
        "return Array.from(document.querySelectorAll('#files-body tr')).map(function (r) {"
        " return [Number(r.getAttribute('data-node'))].concat(Array.from(r.cells).map(function (c) { return c.textContent; })); })")
    want = []
    for node in range(len(names)):
        sim, partner, count = best.get(node, (0, -1, 0))
        want.append([node, shown[node], f"{sim:.3f}", shown[partner] if partner >= 0 else "no pair", str(count)])
    check("files: one row per file", sorted(rows) == sorted(want), f"{sorted(rows)[:3]} against {sorted(want)[:3]}")
    browser.click(driver.find_element(By.CSS_SELECTOR, '#files-body tr[data-node="3"]'))
    listed = [r["rank"] for r in driver.execute_script(READ_TABLE)]
    check("files: a click lists the file's pairs", listed == [str(i + 1) for i, p in enumerate(pairs) if 3 in p[:2]],
          repr(listed))
    browser.run("document.querySelector('#filter-node button').click()")

    # The palette: neighbouring passages apart also under deuteranopia
    # and protanopia, and each passage's number in gutter, ruler and list.
    browser.open(page, "#pair-3")
    marks = driver.execute_script(READ_MARKS)
    view = driver.execute_script(READ_PAIR)
    fills = [rgb_of(marks[0]["fill"][str(k)]) for k in range(9)]
    for label, matrix in (("", None), (" under deuteranopia", DEUTERANOPIA), (" under protanopia", PROTANOPIA)):
        seen_fills = [seen(c, matrix) for c in fills]
        gaps = [delta_e(seen_fills[k], seen_fills[k + 1]) for k in range(8)]
        check(f"palette: neighbouring passages apart{label}", min(gaps) >= 10, [round(g, 1) for g in gaps])
    for s, side in enumerate("ab"):
        want = {str(q[2 * s]): [str(k + 1)] for k, q in enumerate(pairs[2][9])}
        check(f"passage numbers in the gutter of {side}", marks[s]["badges"] == want,
              f"{marks[s]['badges']} against {want}")
        check(f"passage numbers in the ruler of {side}", marks[s]["ruler"] == [[k, str(k + 1)] for k in range(9)],
              repr(marks[s]["ruler"]))
    check("passage numbers in the list", [e["number"] for e in view["list"]] == [str(k + 1) for k in range(9)],
          repr(view["list"]))

    # Copying 15 lines keeps the blank ones; a passage copies both sides.
    copied = driver.execute_script(COPY_LINES, "#side-a", 1, 15)
    check("copy: 15 lines with the blank ones", copied == "\n".join(texts[1].split("\n")[:15]), repr(copied))
    driver.execute_script(
        "window.copiedText = null; navigator.clipboard.writeText = function (t) {"
        " window.copiedText = t; return Promise.resolve(); };")
    browser.click(driver.find_element(By.ID, "copy-passage"))
    text = driver.execute_script("return window.copiedText")
    q = pairs[2][9][0]
    a_lines = texts[1].split("\n")
    b_lines = texts[3].split("\n")
    want = ("Passage 1, 30 tokens\n\nA cls/large.txt, lines 2\u20134\n" +
            "".join(f"{n:>4}  {a_lines[n - 1]}\n" for n in range(q[0], q[1] + 1)) +
            f"\nB cls/sub_dir/name.with-parts_x.txt, lines 1\u20133\n" +
            "".join(f"{n:>4}  {b_lines[n - 1]}\n" for n in range(q[2], q[3] + 1)))
    check("copy passage: both sides with names and line numbers", text == want, f"{text!r} against {want!r}")

    # Print: both files, only the passages with a few lines about them,
    # long lines wrapped.
    driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": "print"})
    printed = driver.execute_script(
        "return ['side-a', 'side-b'].map(function (id) {"
        " var rows = Array.from(document.querySelectorAll('#' + id + ' .ln'));"
        " return [getComputedStyle(document.getElementById(id)).display,"
        "  rows.filter(function (r) { return getComputedStyle(r).display !== 'none'; }).length,"
        "  rows.length, rows.length ? getComputedStyle(rows[0]).whiteSpace : '']; })")
    driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": ""})
    for s, side in enumerate("ab"):
        near = set()
        for q in pairs[2][9]:
            near.update(range(max(1, q[2 * s] - 3), q[2 * s + 1] + 4))
        total = lines.get(pairs[2][s], 30)
        want = len([n for n in near if n <= total])
        check(f"print: side {side} with the passages in context", printed[s][0] != "none" and
              printed[s][1] == want and printed[s][2] == total and printed[s][3] == "pre-wrap",
              f"{printed[s]} against {want} of {total}")

    # The CSV of the filtered table, names in full.
    browser.open(page)
    box = driver.find_element(By.ID, "filter-name")
    box.send_keys("star-0")
    csv = driver.execute_script("return window.tokalikeView.csv()")
    want = "rank,file a,file b,similarity,coverage,tokens a,tokens b,runs,longest,covered a,covered b\r\n" + \
        "".join(f"{5 + i},cls/large.txt,cls/star-{i:02}.txt,0.050,0.050,400,50,1,6,6,6\r\n" for i in range(10))
    check("CSV of the filtered table", csv == want, f"{csv!r}")

    # The table's heading row sticks when the page scrolls.
    box.clear()
    box.send_keys(" ")
    box.send_keys(Keys.BACKSPACE)
    driver.set_window_size(1400, 420)
    head = driver.execute_script(
        "var table = document.getElementById('pairs');"
        "window.scrollTo(0, table.getBoundingClientRect().top + window.scrollY + 120);"
        "return [document.querySelector('#pairs th').getBoundingClientRect().top,"
        " table.getBoundingClientRect().top]")
    driver.set_window_size(1400, 860)
    check("the table's heading row sticks", abs(head[0]) < 1 and head[1] < -100, repr(head))
    errors = browser.errors()
    check("second: no error on the console", not errors, errors)


def escaped(name):
    """A name as the page shows it: format characters, tabs and
    backslashes as escapes."""
    out = ""
    for c in name:
        code = ord(c)
        if c == "\\":
            out += "\\\\"
        elif c == "\t":
            out += "\\t"
        elif c == "\n":
            out += "\\n"
        elif code < 0x20 or 0x7F <= code <= 0x9F:
            out += f"\\x{code:02x}"
        elif code in (0xAD, 0x61C, 0x180E, 0xFEFF) or 0x200B <= code <= 0x200F or 0x202A <= code <= 0x202E \
                or 0x2060 <= code <= 0x2069:
            out += f"\\u{code:04x}"
        else:
            out += c
    return out


# The labels of the groups drawn, whether each lies within its group's
# frame, and every pair of labels whose boxes overlap.
LABEL_BOXES = """
var out = {labels: [], outside: [], overlaps: []}, boxes = [];
document.querySelectorAll('#groups .group').forEach(function (g) {
  var frame = g.querySelector('.frame').getBBox();
  g.querySelectorAll('.node text').forEach(function (t) {
    var b = t.getBBox();
    out.labels.push(t.textContent);
    if (b.x < frame.x || b.y < frame.y || b.x + b.width > frame.x + frame.width ||
        b.y + b.height > frame.y + frame.height) out.outside.push(t.textContent);
    boxes.push([t.textContent, b]);
  });
});
for (var i = 0; i < boxes.length; i++) for (var j = i + 1; j < boxes.length; j++) {
  var p = boxes[i][1], q = boxes[j][1];
  if (p.x < q.x + q.width && q.x < p.x + p.width && p.y < q.y + q.height && q.y < p.y + p.height)
    out.overlaps.push([boxes[i][0], boxes[j][0]]);
}
return out;"""

# Selects lines first..last of a pane as a reader would and copies them:
# the text the copy puts on the clipboard.
COPY_LINES = """
var rows = document.querySelectorAll(arguments[0] + ' .ln'), first = arguments[1], last = arguments[2];
var range = document.createRange();
range.setStart(rows[first - 1].querySelector('.tx'), 0);
range.setEnd(rows[last - 1].querySelector('.tx'), rows[last - 1].querySelector('.tx').childNodes.length);
var selection = document.getSelection();
selection.removeAllRanges();
selection.addRange(range);
var transfer = new DataTransfer();
var event = new ClipboardEvent('copy', {clipboardData: transfer, bubbles: true, cancelable: true});
rows[first - 1].dispatchEvent(event);
selection.removeAllRanges();
return event.defaultPrevented ? transfer.getData('text/plain') : null;"""


# ---------------------------------------------------------- hand-made report

def write_fixture(work, records, files):
    for name, content in files.items():
        path = os.path.join(work, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(content)
    with open(os.path.join(work, "description"), "w", encoding="utf-8") as f:
        for record in records:
            f.write("\t".join(str(x) for x in record) + "\n")


def check_hand_made(browser, fixture, work):
    """Two submissions of two files each; base and shared passages; a file
    that is gone; control characters, CRLF, a tab and a long line."""
    long_line = "long " * 300
    files = {
        "alice/one.txt": b"first\r\nsecond\tand a tab\r\nthird\r\n" + long_line.encode() + b"\r\nlast\r\n",
        "alice/two.txt": b"nul \x00 here\nlone \r return\nthird\n",
        "bob/one.txt": b"alpha\nbeta\ngamma\ndelta\nepsilon\n",
        "bob/gone.txt": b"removed before the page is written\n",
    }
    records = [
        ("language", "text"), ("by-submission",), ("submission", "alice"), ("submission", "bob"),
        ("file", "alice/one.txt", "new", 0, 320, 5, 0), ("file", "alice/two.txt", "new", 0, 8, 3, 0),
        ("file", "bob/one.txt", "new", 1, 5, 5, 0), ("file", "bob/gone.txt", "new", 1, 5, 1, 0),
        ("pair", 0, 2, 1, 30, 30, 2, 2, "0.920000", "0.950000"),
        ("passage", 1, 2, 2, 3, 30, 0, 0),
        ("passage", 4, 4, 4, 4, 26, 1, 0),
        ("passage", 5, 5, 5, 5, 25, 0, 1),
        ("pair", 1, 3, 1, 25, 25, 1, 1, "0.400000", "0.500000"),
        ("passage", 2, 3, 1, 1, 25, 0, 0),
        ("pair", 1, 2, 0, 0, 0, 0, 0, "0", "0"),
        ("subpair", 0, 1, 328, 10, 2, 30, 55, 3, 3, "0.700000", "0.800000", "0,1,2"),
    ]
    write_fixture(work, records, files)
    os.remove(os.path.join(work, "bob/gone.txt"))
    done = subprocess.run([fixture, "description", "page.html"], cwd=work, capture_output=True)
    if not check("fixture", done.returncode == 0, done.stderr.decode(errors="replace")):
        return
    driver = browser.driver
    browser.open(os.path.join(work, "page.html"))
    rows = driver.execute_script(READ_TABLE)
    check("submissions: the table ranks submission pairs",
          [(r["a"], r["b"], r["similarity"], r["files"]) for r in rows] == [("alice", "bob", "0.700", "2")],
          repr(rows))
    bars = driver.execute_script(READ_HISTOGRAM)
    check("submissions: histogram of submission pairs", [b[1] for b in bars] == [0] * 7 + [1, 0, 0], repr(bars))
    click_row(browser, 0)
    strip = driver.execute_script(
        "return Array.from(document.querySelectorAll('#submission-files button')).map(function (b) {"
        " return [b.textContent, b.classList.contains('current')]; })")
    check("submissions: the file pairs to pick from",
          strip == [["alice/one.txt \u2194 bob/one.txt  0.920", True],
                    ["alice/two.txt \u2194 bob/gone.txt  0.400", False]], repr(strip))
    view = driver.execute_script(READ_PAIR)
    a, b = view["sides"]
    check("base and shared: listed apart", [(e["k"], e["uncounted"]) for e in view["list"]] ==
          [(0, False), (1, True), (2, True)], repr(view["list"]))
    check("base and shared: tagged", "base" in view["list"][1]["text"] and "shared" in view["list"][2]["text"],
          repr(view["list"]))
    check("base and shared: greyed lines", a["uncounted"] == [4, 5] and a["painted"] == [1, 2, 4, 5],
          f"{a['uncounted']} {a['painted']}")
    check("CRLF: no return shown", a["text"][:3] == ["first", "second\tand a tab", "third"], repr(a["text"][:3]))
    check("line numbers", driver.execute_script(
        "return Array.from(document.querySelectorAll('#side-a .ln .no .num')).map(function (n) {"
        " return n.textContent; }).join(' ')") == "1 2 3 4 5")
    layout = driver.execute_script(
        "var pane = document.querySelector('#side-a .code'), rows = pane.querySelectorAll('.ln');"
        "return [getComputedStyle(pane).tabSize, pane.scrollWidth > pane.clientWidth,"
        " rows[3].getBoundingClientRect().height, rows[0].getBoundingClientRect().height,"
        " rows[1].lastChild.getBoundingClientRect().width > rows[0].lastChild.getBoundingClientRect().width + 60]")
    check("tabs at 8 columns, long lines scroll unwrapped",
          layout[0] == "8" and layout[1] and layout[2] == layout[3] and layout[4], repr(layout))

    strip_buttons = driver.find_elements(By.CSS_SELECTOR, "#submission-files button")
    browser.click(strip_buttons[1])
    view = driver.execute_script(READ_PAIR)
    a, b = view["sides"]
    check("submissions: picking a file pair", view["hash"] == "#submission-1/pair-2", view["hash"])
    check("control characters as pictures", a["text"] == ["nul \u2400 here", "lone \u240d return", "third"],
          repr(a["text"]))
    check("a file gone: a note instead of its lines", b["lines"] == 0 and "could not be read" in b["note"]
          and "No such file or directory" in b["note"], repr(b["note"]))
    check("a file gone: its passage still listed", len(view["list"]) == 1 and view["list"][0]["where"].endswith("B 1"),
          repr(view["list"]))
    errors = browser.errors()
    check("hand-made: no error on the console", not errors, errors)


def check_notebook(browser, bin_dir, work):
    """A notebook against a script: the notebook's side shows its joined
    code cells, each line labelled cell:line, and the passage names its
    cell and the lines within it."""
    cells = [{"cell_type": "markdown", "metadata": {}, "source": "# Sums"},
             {"cell_type": "code", "metadata": {}, "source": ["%time\n", "import math"]},
             {"cell_type": "code", "metadata": {},
              "source": "def total(xs):\n    s = 0\n    for x in xs:\n        s += x\n    return s"}]
    with open(os.path.join(work, "a.ipynb"), "w") as f:
        json.dump({"cells": cells, "metadata": {}, "nbformat": 4, "nbformat_minor": 5}, f)
    with open(os.path.join(work, "b.py"), "w") as f:
        f.write("def add_up(values):\n  acc = 0\n  for v in values:\n    acc += v\n  return acc\n")
    page = os.path.join(work, "notebook.html")
    subprocess.run([os.path.join(bin_dir, "tokalike-batch"), "python", "--html", page, "--",
                    "-r", "4", "a.ipynb", "b.py"], cwd=work, capture_output=True, check=True)
    browser.open(page, "#pair-1")
    driver = browser.driver
    view = driver.execute_script(READ_PAIR)
    labels = driver.execute_script(
        "return Array.from(document.querySelectorAll('#side-a .ln .no .num')).map(function (n) {"
        " return n.textContent; }).join(' ')")
    check("notebook: its side shows the code cells", view["sides"][0]["text"] ==
          ["", "import math", "def total(xs):", "    s = 0", "    for x in xs:", "        s += x",
           "    return s"], repr(view["sides"][0]["text"]))
    check("notebook: lines labelled cell:line", labels == "2:1 2:2 3:1 3:2 3:3 3:4 3:5", labels)
    check("notebook: the passage names the cell and its lines",
          [e["where"] for e in view["list"]] == ["A cell 3 lines 1\u20135 \u00b7 B 1\u20135"],
          repr(view["list"]))
    check("notebook: no errors on the page", not browser.errors(), repr(browser.errors()))


def check_csv(browser, bin_dir, work):
    """The page's CSV download and --csv of the same class agree byte for
    byte: labels holding a separator are quoted, and a name that would be
    a formula begins with an apostrophe."""
    for name, text in (("s1/a.txt", "p q r s t\np q r s t\n"), ("=s2/b.txt", "p q r s t\nu v w\n"),
                       ("s3/c.txt", "p q r s t\nk l m\n")):
        os.makedirs(os.path.join(work, "class", os.path.dirname(name)), exist_ok=True)
        with open(os.path.join(work, "class", name), "w") as f:
            f.write(text)
    with open(os.path.join(work, "labels.csv"), "w") as f:
        f.write('name,group\ns1,"G1;=1+1;@SUM(1)"\ns3,"G3, late"\n')
    page = os.path.join(work, "csv.html")
    subprocess.run([os.path.join(bin_dir, "tokalike-batch"), "text", "-r", "4", "--submissions",
                    "--labels", "labels.csv", "--all", "--html", page, "--csv", "pairs.csv",
                    "class"], cwd=work, capture_output=True, check=True)
    with open(os.path.join(work, "pairs.csv"), newline="") as f:
        written = f.read()
    browser.open(page)
    shown = browser.driver.execute_script("return window.tokalikeView.csv()")
    check("CSV: the page's download is what --csv writes", shown == written,
          f"{shown!r} against {written!r}")
    check("CSV: a field with a separator is quoted, a formula's first character kept apart",
          '"class/s1 [G1;=1+1;@SUM(1)]"' in written and "'=s2" not in written and
          '"class/s3 [G3, late]"' in written and written.count("\r\n") == 4, repr(written))


def check_not_compared(browser, bin_dir, work):
    """A student who handed in no file of the language is named on the
    page with the reason, not on standard error alone; a class wholly
    compared shows no such note."""
    for name, text in (("s1/a.txt", "p q r s t\np q r s t\n"), ("s2/b.txt", "p q r s t\nu v w\n"),
                       ("s3/onlinetext.html", "<p>my answer</p>\n")):
        os.makedirs(os.path.join(work, "class", os.path.dirname(name)), exist_ok=True)
        with open(os.path.join(work, "class", name), "w") as f:
            f.write(text)
    batch = os.path.join(bin_dir, "tokalike-batch")
    for page, args in (("missed.html", ["class"]), ("whole.html", ["class/s1", "class/s2"])):
        subprocess.run([batch, "text", "-r", "4", "--submissions", "--html", page] + args,
                       cwd=work, capture_output=True)
    shown = {}
    for page in ("missed.html", "whole.html"):
        browser.open(os.path.join(work, page))
        shown[page] = browser.driver.execute_script(
            "var box = document.getElementById('page-not-compared');"
            "return [box.hidden, box.textContent];")
    check("not compared: the page names the student and the reason",
          shown["missed.html"] == [False, "Not compared: 1 student of the class, in no pair "
                                          "below.class/s3: no file ending in .txt or .text"],
          repr(shown["missed.html"]))
    check("not compared: no note for a class wholly compared", shown["whole.html"][0] is True,
          repr(shown["whole.html"]))


READ_DIFFS = """
var entry = document.querySelector('#passage-list .plist button');
var renames = entry.querySelector('.renames'), literals = entry.querySelector('.literals');
return {renames: renames ? renames.textContent : null, bdi: renames ? renames.querySelectorAll('bdi').length : 0,
        literals: literals ? literals.textContent : null,
        strong: getComputedStyle(entry.querySelector('.swatch')).backgroundColor,
        marks: ['side-a', 'side-b'].map(function (id) {
          return Array.from(document.querySelectorAll('#' + id + ' .ln .dl')).map(function (m) {
            var style = getComputedStyle(m);
            return [m.textContent, style.textDecorationLine, style.textDecorationColor];
          });
        })};"""


def check_diffs(browser, bin_dir, work):
    """What differs inside a passage: a copy with a name renamed and a
    number changed lists "count \u2192 total" in its passage and underlines
    the numbers in the passage's strong colour; two tables of numbers that
    match by chance list no rename, only how many literals differ."""
    body = ("var count, i: integer;\nbegin\n  count := 0;\n  for i := 1 to 10 do\n"
            "    count := count + i * 3;\n  writeln(count)\nend.\n")
    table = "const t: array[1..6] of integer = ({});\n"
    files = {"a.pas": body, "b.pas": body.replace("count", "total").replace("* 3", "* 4"),
             "c.pas": table.format("11, 12, 13, 14, 15, 16"),
             "d.pas": table.format("21, 22, 23, 24, 25, 26")}
    for name, text in files.items():
        with open(os.path.join(work, name), "w") as f:
            f.write(text)
    for label, names, want in (
            ("renamed copy", ["a.pas", "b.pas"],
             {"renames": "count \u2192 total", "bdi": 2, "literals": "1 literal differs",
              "marks": ["3"], "marksB": ["4"]}),
            ("chance match", ["c.pas", "d.pas"],
             {"renames": None, "bdi": 0, "literals": "6 literals differ",
              "marks": ["11", "12", "13", "14", "15", "16"], "marksB": ["21", "22", "23", "24", "25", "26"]})):
        page = os.path.join(work, names[0] + ".html")
        subprocess.run([os.path.join(bin_dir, "tokalike-batch"), "pascal", "--html", page, "--",
                        "-r", "8"] + names, cwd=work, capture_output=True, check=True)
        browser.open(page, "#pair-1")
        got = browser.driver.execute_script(READ_DIFFS)
        check(f"diffs, {label}: the passage lists the renames",
              (got["renames"], got["bdi"], got["literals"]) == (want["renames"], want["bdi"], want["literals"]),
              repr(got))
        texts = [[m[0] for m in side] for side in got["marks"]]
        check(f"diffs, {label}: the literals marked on both sides",
              texts == [want["marks"], want["marksB"]], repr(texts))
        check(f"diffs, {label}: underlined in the passage's strong colour",
              all(m[1] == "underline" and m[2] == got["strong"] for side in got["marks"] for m in side),
              repr(got))
    check("diffs: no error on the console", not browser.errors(), repr(browser.errors()))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--bin-dir", required=True)
    parser.add_argument("--fixture", required=True)
    options = parser.parse_args()
    browser = Browser(width=1400, height=860)
    try:
        with tempfile.TemporaryDirectory(prefix="tokalike-html-") as work:
            for part in ("batch", "hand", "second", "template", "notebook", "diffs", "csv",
                         "missed"):
                os.makedirs(os.path.join(work, part))
            check_class(browser, os.path.abspath(options.bin_dir), os.path.join(work, "batch"))
            check_limits(browser, os.path.abspath(options.bin_dir), os.path.join(work, "batch"))
            check_hand_made(browser, os.path.abspath(options.fixture), os.path.join(work, "hand"))
            check_second(browser, os.path.abspath(options.fixture), os.path.join(work, "second"))
            check_template(browser, os.path.abspath(options.bin_dir), os.path.join(work, "template"))
            check_notebook(browser, os.path.abspath(options.bin_dir), os.path.join(work, "notebook"))
            check_diffs(browser, os.path.abspath(options.bin_dir), os.path.join(work, "diffs"))
            check_csv(browser, os.path.abspath(options.bin_dir), os.path.join(work, "csv"))
            check_not_compared(browser, os.path.abspath(options.bin_dir),
                               os.path.join(work, "missed"))
    finally:
        browser.close()
    return outcome("the HTML view in Chromium")


if __name__ == "__main__":
    sys.exit(main())
