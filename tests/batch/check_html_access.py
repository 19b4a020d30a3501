#!/usr/bin/env python3
"""The HTML view for every reader, in headless Chromium: no violation of
the WCAG 2.1 A and AA rules that axe-core checks, in the light and the
dark scheme, on the overview and on a pair; focus that shows and that
the keyboard can move through the histogram, the groups and the table
and back; and at phone width one file at a time, the passages as chips,
and names that break only between their parts.

axe-core comes from the npm registry (`npm install -g axe-core`, which
.ci/run does when it is missing); it is looked for in npm's global
folder, or at $TOKALIKE_AXE.  Without it, or without the browser, the
test is skipped (needs.py).

Usage: check_html_access.py --bin-dir DIR [--screenshots DIR]
--screenshots also saves the overview and a pair at desktop and at phone
size (docs/).
"""

import argparse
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
from html_checks import check, contrast, outcome, rgb_of, template_class  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402

WCAG = ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa"]

RUN_AXE = """var done = arguments[arguments.length - 1];
axe.run(document, {runOnly: {type: 'tag', values: arguments[0]}}).then(function (result) {
  done(result.violations.map(function (v) {
    return v.id + ' (' + v.nodes.length + '): ' + v.nodes.slice(0, 2).map(function (n) {
      return n.target.join(' ');
    }).join(', ');
  }));
}, function (error) { done(['axe failed: ' + error]); });"""


def find_axe():
    path = os.environ.get("TOKALIKE_AXE")
    if not path:
        try:
            root = subprocess.run(["npm", "root", "-g"], capture_output=True, text=True, timeout=60).stdout.strip()
        except OSError:
            root = ""
        path = os.path.join(root, "axe-core", "axe.min.js")
    return path if os.path.isfile(path) else None


def make_class(bin_dir, work):
    """The class with a template given as --base: the page, and the rank
    of a pair with counted, hatched and base passages."""
    page, report = template_class(bin_dir, work)
    pairs = [p for p in report["pairs"] if p["runs"] > 0]
    rank = next(i for i, p in enumerate(pairs)
                if any(q["base"] or q["counted"] < q["tokens"] for q in p["passages"])
                and not all(q["base"] for q in p["passages"]))
    return page, rank


def scheme(driver, dark, media=""):
    driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {
        "media": media, "features": [{"name": "prefers-color-scheme", "value": "dark" if dark else "light"}]})


def check_axe(browser, axe, page, rank):
    driver = browser.driver
    driver.set_script_timeout(120)
    for dark in (False, True):
        scheme(driver, dark)
        for label, fragment in (("overview", ""), ("pair", f"#pair-{rank + 1}")):
            browser.open(page, fragment)
            driver.execute_script(axe)
            violations = driver.execute_async_script(RUN_AXE, WCAG)
            what = f"axe, {'dark' if dark else 'light'} scheme, {label}"
            check(what + ": no WCAG A or AA violation", violations == [], violations)
            if label == "pair":
                # The passage numbers on their colours, which axe-core
                # leaves alone.
                badges = driver.execute_script(
                    "return Array.from(document.querySelectorAll('.pn, .swatch, .ruler .mark')).map(function (b) {"
                    " var s = getComputedStyle(b); return [b.textContent, s.color, s.backgroundColor]; })")
                weak = [b for b in badges if contrast(rgb_of(b[1]), rgb_of(b[2])) < 4.5]
                check(what + ": passage numbers at least 4.5:1", badges and not weak, repr(weak[:3]))
                # Text on every passage colour, current or not: any of
                # them can be the one selected.
                colours = driver.execute_script(
                    "var root = getComputedStyle(document.documentElement), out = {};"
                    "['ink', 'uncounted-ink'].concat([0, 1, 2, 3, 4, 5, 6, 7].map(function (k) { return 'p' + k; }),"
                    " [0, 1, 2, 3, 4, 5, 6, 7].map(function (k) { return 'p' + k + '-current'; }),"
                    " ['base-fill', 'base-current', 'shared-fill', 'shared-current']).forEach(function (name) {"
                    "  out[name] = root.getPropertyValue('--' + name).trim(); });"
                    "return out;")
                odd = [name for name, value in colours.items() if len(value) != 7 or value[0] != "#"]
                check(what + ": every colour set", not odd, repr(odd))
                rgb = {name: [int(value[i:i + 2], 16) for i in (1, 3, 5)] for name, value in colours.items()
                       if name not in odd}
                weak = [(name, ink) for name in rgb if name not in ("ink", "uncounted-ink") and
                        "ink" in rgb and "uncounted-ink" in rgb
                        for ink in (["ink", "uncounted-ink"] if name.startswith(("base", "shared")) else ["ink"])
                        if contrast(rgb[ink], rgb[name]) < 4.5]
                check(what + ": text on every passage colour at least 4.5:1", not weak, repr(weak))
            background = driver.execute_script("return getComputedStyle(document.body).backgroundColor")
            lightness = sum(rgb_of(background)) / 3
            check(what + ": the scheme applies", (lightness < 60) if dark else (lightness > 200), background)
    scheme(driver, False)


def check_keyboard(browser, page):
    driver = browser.driver
    browser.open(page)
    # Tab from the top of the page reaches the first row of the table,
    # which then shows its focus.
    driver.execute_script("document.activeElement.blur(); window.scrollTo(0, 0);")
    row = None
    for _ in range(200):
        browser.press(Keys.TAB)
        row = driver.execute_script(
            "var a = document.activeElement; return a && a.closest && a.closest('#pairs-body') ?"
            " [a.getAttribute('data-item'), getComputedStyle(a).outlineStyle, getComputedStyle(a).outlineWidth] : null")
        if row:
            break
    if check("keyboard: Tab reaches a row of the table", row is not None):
        check("keyboard: the row shows its focus", row[1] != "none" and row[2] != "0px", repr(row))
        browser.press(Keys.ENTER)
        opened = driver.execute_script("return location.hash")
        check("keyboard: Enter opens the row's pair", opened == f"#pair-{int(row[0]) + 1}", opened)
        browser.press(Keys.TAB)
        browser.press(Keys.ESCAPE)
        back = driver.execute_script(
            "var a = document.activeElement; return [!document.getElementById('overview').hidden,"
            " a && a.getAttribute('data-item')]")
        check("keyboard: Esc goes back with the focus on the row", back == [True, row[0]], repr(back))
    # A histogram bar and a group's node, focused and pressed.
    bar = driver.execute_script(
        "var bar = Array.from(document.querySelectorAll('#histogram .bar')).filter(function (b) {"
        " return Number(b.getAttribute('data-count')) > 0; }).pop(); bar.focus();"
        " return [bar.getAttribute('data-bin'), document.activeElement === bar, bar.getAttribute('tabindex')]")
    browser.press(Keys.ENTER)
    value = driver.execute_script("return document.getElementById('filter-min').value")
    check("keyboard: a histogram bar takes focus and Enter", bar[1] and bar[2] == "0" and
          value == f"{int(bar[0]) / 10:.1f}", f"{bar} {value}")
    node = driver.execute_script(
        "var r = document.getElementById('group-min'); r.value = '0'; r.dispatchEvent(new Event('input'));"
        "var node = document.querySelector('#groups .node'); node.focus();"
        "return [node.getAttribute('data-node'), document.activeElement === node]")
    browser.press(Keys.ENTER)
    listed = driver.execute_script(
        "return [document.getElementById('filter-node').hidden, document.querySelectorAll('#pairs-body tr').length]")
    check("keyboard: a node takes focus and Enter lists its pairs", node[1] and listed[0] is False and listed[1] > 0,
          f"{node} {listed}")
    # The code panes show their focus; their line numbers are legible.
    browser.open(page, "#pair-1")
    pane = driver.execute_script(
        "var pane = document.querySelector('#side-a .code'); return pane.getAttribute('tabindex')")
    for _ in range(40):
        browser.press(Keys.TAB)
        if driver.execute_script("return document.activeElement.classList.contains('code')"):
            break
    outline = driver.execute_script(
        "var a = document.activeElement; return a.classList.contains('code') ? getComputedStyle(a).outlineStyle : null")
    check("keyboard: a code pane takes focus and shows it", pane == "0" and outline not in (None, "none"), repr(outline))
    # Line numbers outside every passage, on the first pair that has some.
    colours = None
    for number in range(1, 6):
        browser.open(page, f"#pair-{number}")
        colours = driver.execute_script(
            "var row = Array.from(document.querySelectorAll('#side-a .ln, #side-b .ln')).filter(function (r) {"
            " return !r.classList.contains('in'); })[0];"
            "return row ? [getComputedStyle(row.querySelector('.num')).color,"
            " getComputedStyle(row.querySelector('.no')).backgroundColor] : null")
        if colours:
            break
    if not check("contrast: a line outside every passage", colours is not None):
        return
    ratio = contrast(rgb_of(colours[0]), rgb_of(colours[1]))
    check("contrast: line numbers at least 4.5:1", ratio >= 4.5, f"{colours} {ratio:.2f}")


def check_phone(browser, page, rank):
    driver = browser.driver
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                           {"width": 390, "height": 844, "deviceScaleFactor": 2, "mobile": True})
    try:
        browser.open(page)
        # Names break only between their parts: no part of a name spans
        # two lines.
        broken = driver.execute_script(
            "var out = [];"
            "document.querySelectorAll('#pairs-body bdi').forEach(function (bdi) {"
            " bdi.childNodes.forEach(function (n) {"
            "  if (n.nodeType !== 3) return; var r = document.createRange(); r.selectNodeContents(n);"
            "  var tops = new Set(Array.from(r.getClientRects()).map(function (x) { return Math.round(x.top); }));"
            "  if (tops.size > 1) out.push(n.textContent); }); });"
            "return [out, document.querySelectorAll('#pairs-body bdi').length]")
        check("phone: names break only at / _ - .", broken[0] == [] and broken[1] > 0, repr(broken))
        overflow = driver.execute_script("return document.documentElement.scrollWidth - window.innerWidth")
        check("phone: the overview fits the width", overflow <= 1, f"{overflow} px too wide")
        browser.open(page, f"#pair-{rank + 1}")
        sides = driver.execute_script(
            "return ['side-a', 'side-b'].map(function (id) { var s = document.getElementById(id);"
            " return [getComputedStyle(s).display, s.querySelector('.code').getBoundingClientRect().width]; })")
        check("phone: one file at a time, at full width", sides[0][0] != "none" and sides[1][0] == "none" and
              sides[0][1] >= 300, repr(sides))
        browser.click(driver.find_element("id", "show-b"))
        sides = driver.execute_script(
            "return ['side-a', 'side-b'].map(function (id) {"
            " return getComputedStyle(document.getElementById(id)).display; })")
        check("phone: the switch shows B", sides[0] == "none" and sides[1] != "none", repr(sides))
        chips = driver.execute_script(
            "return Array.from(document.querySelectorAll('#passage-list button')).map(function (b) {"
            " return Math.round(b.getBoundingClientRect().top); })")
        check("phone: the passages as one strip of chips", chips and len(set(chips)) == 1, repr(chips))
        browser.click(driver.find_element("id", "show-a"))
        moved = browser.run(
            "var row = document.querySelector('#side-a .ln.in'); row.scrollIntoView({block: 'center'}); row.click();"
            "return [getComputedStyle(document.getElementById('side-b')).display,"
            " document.getElementById('show-b').getAttribute('aria-pressed')]")
        check("phone: a click on a passage shows the partner's side", moved[0] != "none" and moved[1] == "true",
              repr(moved))
        # On a touch screen the key hints go.
        driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": "", "features": [
            {"name": "hover", "value": "none"}, {"name": "pointer", "value": "coarse"}]})
        hints = driver.execute_script(
            "return Array.from(document.querySelectorAll('.keys')).map(function (k) {"
            " return getComputedStyle(k).display; })")
        check("touch: no key hints", hints and all(h == "none" for h in hints), repr(hints))
        driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": "", "features": []})
    finally:
        driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})


def save_screenshots(browser, page, rank, directory):
    driver = browser.driver
    for size, metrics in (("", {"width": 1400, "height": 900, "deviceScaleFactor": 1, "mobile": False}),
                          ("-phone", {"width": 390, "height": 844, "deviceScaleFactor": 2, "mobile": True})):
        driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", metrics)
        for what, fragment in (("overview", ""), ("pair", f"#pair-{rank + 1}")):
            browser.open(page, fragment)
            driver.save_screenshot(os.path.join(directory, f"batch-view-{what}{size}.png"))
    driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--bin-dir", required=True)
    parser.add_argument("--screenshots")
    options = parser.parse_args()
    axe_path = find_axe()
    if not needs.npm(axe_path, "axe-core", "no axe-core/axe.min.js under npm root -g, nor TOKALIKE_AXE"):
        return needs.status(False)
    with open(axe_path, encoding="utf-8") as f:
        axe = f.read()
    browser = Browser(width=1400, height=900)
    try:
        with tempfile.TemporaryDirectory(prefix="tokalike-html-access-") as work:
            page, rank = make_class(os.path.abspath(options.bin_dir), work)
            check_axe(browser, axe, page, rank)
            check_keyboard(browser, page)
            check_phone(browser, page, rank)
            errors = browser.errors()
            check("no error on the console", not errors, errors)
            if options.screenshots:
                save_screenshots(browser, page, rank, os.path.abspath(options.screenshots))
    finally:
        browser.close()
    return outcome("the HTML view with axe-core, the keyboard and at phone width")


if __name__ == "__main__":
    sys.exit(main())
