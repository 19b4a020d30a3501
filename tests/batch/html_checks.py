"""Checks of the HTML view that the browser tests share: what the page
shows read in one call each, the colour arithmetic of the palette check,
and the record of failures.
"""

import json
import math
import os
import subprocess

import gen_class

failures = []


def check(name, condition, detail=""):
    if not condition:
        failures.append(f"{name}: {detail}")
    return condition


def outcome(what):
    """Prints the failures, or that all went well; the exit status."""
    for failure in failures:
        print("FAIL", failure)
    if failures:
        return 1
    print("ok: " + what)
    return 0


def template_class(bin_dir, work):
    """A class whose files begin with a template handed out as --base,
    with planted copies and a renamed one, compared by tokalike-batch in
    work: the page's path and the JSON report."""
    gen_class.generate(os.path.join(work, "class"), lang="text", files=16, tokens=520, seed=3, planted=3,
                       planted_tokens=[200, 120, 60], renamed=True, untouched=2, template=70,
                       template_file=os.path.join(work, "template.txt"),
                       manifest=os.path.join(work, "manifest.json"))
    subprocess.run([os.path.join(bin_dir, "tokalike-batch"), "text", "--base", "template.txt",
                    "--json", "report.json", "--html", "report.html", "class"],
                   cwd=work, check=True, stdout=subprocess.DEVNULL, timeout=300)
    with open(os.path.join(work, "report.json"), encoding="utf-8") as f:
        return os.path.join(work, "report.html"), json.load(f)


# Per side of the pair shown: the lines hatched as base, the passage
# numbers in the gutter (line -> numbers), the ruler marks' numbers, and
# the fill of each passage on a line only it covers.
READ_MARKS = """
var out = [];
['side-a', 'side-b'].forEach(function (id) {
  var side = {inBase: [], badges: {}, ruler: [], fill: {}};
  document.querySelectorAll('#' + id + ' .ln').forEach(function (row, i) {
    if (row.classList.contains('in-base')) side.inBase.push(i + 1);
    var tags = Array.from(row.querySelectorAll('.pn')).map(function (t) { return t.textContent; });
    if (tags.length) side.badges[i + 1] = tags;
    var here = row.getAttribute('data-passages');
    if (here && here.indexOf(' ') < 0 && !row.classList.contains('in-base') && !(here in side.fill))
      side.fill[here] = getComputedStyle(row).backgroundColor;
  });
  document.querySelectorAll('#' + id + ' .ruler .mark').forEach(function (m) {
    side.ruler.push([Number(m.getAttribute('data-passage')), m.textContent]);
  });
  out.push(side);
});
return out;"""


def rgb_of(css):
    """The first rgb() colour in a computed style value."""
    start = css.index("rgb")
    inner = css[css.index("(", start) + 1:css.index(")", start)]
    return [float(x) for x in inner.split(",")[:3]]


# Simulated dichromacy (full severity) on linear RGB.
DEUTERANOPIA = [[0.367322, 0.860646, -0.227968], [0.280085, 0.672501, 0.047413],
                [-0.011820, 0.042940, 0.968881]]
PROTANOPIA = [[0.152286, 1.052583, -0.204868], [0.114503, 0.786281, 0.099216],
              [-0.003882, -0.048116, 1.051998]]


def _linear(c):
    c /= 255
    return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4


def _lab(linear):
    r, g, b = linear
    x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047
    y = 0.2126 * r + 0.7152 * g + 0.0722 * b
    z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883

    def f(t):
        return t ** (1 / 3) if t > 0.008856 else 7.787 * t + 16 / 116
    return (116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z)))


def seen(rgb, matrix=None):
    """The colour in CIE Lab as a reader sees it, with matrix simulating
    a colour vision deficiency."""
    linear = [_linear(c) for c in rgb]
    if matrix:
        linear = [max(0.0, min(1.0, sum(matrix[i][j] * linear[j] for j in range(3)))) for i in range(3)]
    return _lab(linear)


def delta_e(a, b):
    return math.dist(a, b)


def contrast(a, b):
    def luminance(rgb):
        r, g, b = (_linear(c) for c in rgb)
        return 0.2126 * r + 0.7152 * g + 0.0722 * b
    la, lb = sorted((luminance(a), luminance(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)
