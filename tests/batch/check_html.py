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

Usage: check_html.py --bin-dir DIR --fixture PATH [--screenshot PNG]
--screenshot also saves a view of one pair of a generated class, with a
copied passage and a passage of the base file (docs/batch-view.png).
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
from selenium.webdriver.common.action_chains import ActionChains  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402

failures = []


def check(name, condition, detail=""):
    if not condition:
        failures.append(f"{name}: {detail}")
    return condition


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


def counted_pairs(report):
    return [p for p in report["pairs"] if p["runs"] > 0]


def click_row(browser, rank):
    row = browser.driver.find_element(By.CSS_SELECTOR, f'#pairs-body tr[data-item="{rank}"]')
    browser.driver.execute_script("arguments[0].scrollIntoView({block: 'center'});", row)
    row.click()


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
        check(f"{label}: list entry {k}",
              entry["text"].startswith(text) and f"a {span('a')} \u00b7 b {span('b')}" in entry["text"],
              repr(entry["text"]))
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
    names = [f["name"] for f in report["files"]]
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
    check("class: top pair's names", view["names"] == f"a{names[pairs[0]['a']]}\u2194b{names[pairs[0]['b']]}",
          repr(view["names"]))
    check_passages("class: top pair", view, pairs[0])
    shown = driver.execute_script("return window.tokalikeShown")
    check("class: the page marks the pair shown", shown and shown["pair"] == 0, repr(shown))

    # Keys: next and previous passage, next and previous pair, back.
    order = [e["k"] for e in view["list"]]
    keys = ActionChains(driver)

    def press(key):
        keys.send_keys(key).perform()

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
        row.click()
        check("class: a click on a passage scrolls its partner into view",
              driver.execute_script(PARTNER_IN_VIEW, "#side-b", k), f"passage {k}")
        current = [e["k"] for e in driver.execute_script(READ_PAIR)["list"] if e["current"]]
        check("class: the clicked passage is the current one", current == [k], repr(current))
        press(Keys.ESCAPE)

    # Sorting by a column, both ways, and back to the ranking.
    def column(key):
        return [row[key] for row in driver.execute_script(READ_TABLE)]

    def sort_by(label):
        driver.find_element(By.XPATH, f"//th/button[text()='{label}']").click()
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
    hostile_index = names.index(hostile["name"])
    rank = next(i for i, p in enumerate(pairs) if hostile_index in (p["a"], p["b"]))
    click_row(browser, rank)
    view = driver.execute_script(READ_PAIR)
    side = view["sides"][0 if pairs[rank]["a"] == hostile_index else 1]
    check("class: hostile pair shown", view["visible"] and hostile["name"] in view["names"], view["names"])
    check("class: no script from a source ran", driver.execute_script("return window.pwned === undefined"))
    check("class: no element from a source",
          driver.execute_script("return document.querySelectorAll('.code img, .code b, .code script').length") == 0)
    check("class: hostile lines as text", side["text"] == hostile["lines"],
          f"{side['text'][:6]} against {hostile['lines'][:6]}")
    check("class: hostile lines visible", driver.execute_script(
        "return Array.from(document.querySelectorAll('.ln .tx')).some(function (t) {"
        " return t.textContent.indexOf('</pre>') >= 0 && t.getBoundingClientRect().height > 0; })"))
    check("class: hostile name as text in the table", any(hostile["name"] in (r["a"], r["b"])
                                                          for r in driver.execute_script(READ_TABLE)))
    check_passages("class: hostile pair", view, pairs[rank])
    errors = browser.errors()
    check("class: no error on the console at the end", not errors, errors)


def save_screenshot(browser, bin_dir, work, path):
    """A class whose files all begin with a template given as --base: the
    view of the first pair that has both a counted and a base passage."""
    gen_class.generate(os.path.join(work, "class"), lang="text", files=16, tokens=520, seed=3, planted=3,
                       planted_tokens=[200, 120, 60], renamed=True, untouched=2, template=70,
                       template_file=os.path.join(work, "template.txt"),
                       manifest=os.path.join(work, "manifest.json"))
    subprocess.run([os.path.join(bin_dir, "tokalike-batch"), "text", "--base", "template.txt",
                    "--json", "report.json", "--html", "report.html", "class"],
                   cwd=work, check=True, stdout=subprocess.DEVNULL, timeout=300)
    with open(os.path.join(work, "report.json"), encoding="utf-8") as f:
        pairs = counted_pairs(json.load(f))
    rank = next(i for i, p in enumerate(pairs)
                if any(q["base"] for q in p["passages"]) and not all(q["base"] for q in p["passages"]))
    browser.driver.set_window_size(1400, 1000)
    browser.open(os.path.join(work, "report.html"), f"#pair-{rank + 1}")
    # From the files' first lines: the base passage and the copy in view.
    browser.driver.execute_script("document.querySelectorAll('.code').forEach(function (pane) {"
                                  " pane.scrollTop = 0; });")
    browser.driver.save_screenshot(path)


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
        "return Array.from(document.querySelectorAll('#side-a .ln .no')).map(function (n) {"
        " return n.textContent; }).join(' ')") == "1 2 3 4 5")
    layout = driver.execute_script(
        "var pane = document.querySelector('#side-a .code'), rows = pane.querySelectorAll('.ln');"
        "return [getComputedStyle(pane).tabSize, pane.scrollWidth > pane.clientWidth,"
        " rows[3].getBoundingClientRect().height, rows[0].getBoundingClientRect().height,"
        " rows[1].lastChild.getBoundingClientRect().width > rows[0].lastChild.getBoundingClientRect().width + 60]")
    check("tabs at 8 columns, long lines scroll unwrapped",
          layout[0] == "8" and layout[1] and layout[2] == layout[3] and layout[4], repr(layout))

    strip_buttons = driver.find_elements(By.CSS_SELECTOR, "#submission-files button")
    strip_buttons[1].click()
    view = driver.execute_script(READ_PAIR)
    a, b = view["sides"]
    check("submissions: picking a file pair", view["hash"] == "#submission-1/pair-2", view["hash"])
    check("control characters as pictures", a["text"] == ["nul \u2400 here", "lone \u240d return", "third"],
          repr(a["text"]))
    check("a file gone: a note instead of its lines", b["lines"] == 0 and "could not be read" in b["note"]
          and "No such file or directory" in b["note"], repr(b["note"]))
    check("a file gone: its passage still listed", len(view["list"]) == 1 and "b 1" in view["list"][0]["text"],
          repr(view["list"]))
    errors = browser.errors()
    check("hand-made: no error on the console", not errors, errors)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--bin-dir", required=True)
    parser.add_argument("--fixture", required=True)
    parser.add_argument("--screenshot")
    options = parser.parse_args()
    screenshot = os.path.abspath(options.screenshot) if options.screenshot else None
    browser = Browser(width=1400, height=860)
    try:
        with tempfile.TemporaryDirectory(prefix="tokalike-html-") as work:
            for part in ("batch", "hand", "screenshot"):
                os.makedirs(os.path.join(work, part))
            check_class(browser, os.path.abspath(options.bin_dir), os.path.join(work, "batch"))
            check_hand_made(browser, os.path.abspath(options.fixture), os.path.join(work, "hand"))
            if screenshot:
                save_screenshot(browser, os.path.abspath(options.bin_dir), os.path.join(work, "screenshot"),
                                screenshot)
    finally:
        browser.close()
    for failure in failures:
        print("FAIL", failure)
    if failures:
        return 1
    print("ok: the HTML view in Chromium")
    return 0


if __name__ == "__main__":
    sys.exit(main())
