// The markup and style sheet of the HTML view.  The markup is an empty
// frame: everything that comes from the report is put in by the script as
// text nodes, never as markup.  The layout relies on no feature older
// browsers lack beyond CSS grid, sticky positioning and tab-size.
#include "batch/html_page.h"

#include <string>

namespace {

// Supplies the fixed text of a self-contained HTML page in three pieces, between which the caller
// writes the two varying parts. The order is html_page_head, the title text, html_page_body, the
// JSON report, html_page_tail; each piece closes the element the one before left open, so leaving
// one out or swapping two breaks the markup. The first two pieces are string literals, while the
// tail is put together around the text of html_page_script on first use. The script comes last in
// the body, so when it runs the parser has already built the empty frame and the data block it
// reads.
constexpr std::string_view PAGE_HEAD = R"html(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<meta name="generator" content="tokalike-batch">
<title>)html";

// The raw literal needs its html delimiter: attributes such as title="Next pair (])" contain a
// parenthesis followed by a quote, which would end an undelimited one. Being raw, it also hands
// CSS escapes like \25B2 to the browser untouched, where an ordinary literal would read \25 as an
// octal character. In the style sheet, the [hidden] rule needs !important because #pair-view and
// #submission-files set display: flex, which would otherwise show them despite the attribute. The
// min-height: 0 settings down the pair view let each .code box shrink and scroll by itself instead
// of growing with its file.
constexpr std::string_view PAGE_STYLE = R"html(</title>
<style>
:root {
  --ink: #1d2433; --muted: #667085; --faint: #98a2b3; --rule: #e4e7ec;
  --page: #f5f6f8; --card: #ffffff; --accent: #2f55c8; --accent-soft: #e8eefc;
  --hot: #c8321e; --warm: #e0892b; --cool: #6d8fc7; --gutter: #f2f4f7;
  --mono: ui-monospace, "DejaVu Sans Mono", "Cascadia Mono", Menlo, Consolas, monospace;
  --sans: system-ui, -apple-system, "Segoe UI", Roboto, "Noto Sans", "DejaVu Sans", sans-serif;
}
* { box-sizing: border-box; }
[hidden] { display: none !important; }
html, body { margin: 0; }
body { font: 14px/1.45 var(--sans); color: var(--ink); background: var(--page); }
button { font: inherit; color: inherit; }
h1 { font-size: 22px; margin: 0 0 4px; font-weight: 650; }
h2 { font-size: 15px; margin: 0 0 10px; font-weight: 650; }
h3 { font-size: 12px; margin: 14px 0 6px; font-weight: 650; text-transform: uppercase;
     letter-spacing: .04em; color: var(--muted); }
kbd { font: 11px var(--mono); border: 1px solid #cfd4dc; border-bottom-width: 2px;
      border-radius: 4px; padding: 0 4px; background: #fff; color: var(--ink); }
.noscript { margin: 40px; font-size: 16px; }
.hint { color: var(--muted); font-size: 12px; margin: 6px 0 0; }

/* The overview: histogram and groups side by side, the table below. */
#overview { max-width: 1280px; margin: 0 auto; padding: 24px 24px 40px; }
.page-head { margin-bottom: 18px; }
.page-head p { margin: 2px 0; color: var(--muted); }
.page-head .tag { color: var(--ink); background: var(--accent-soft); border-radius: 4px; padding: 0 6px;
                  font-family: var(--mono); font-size: 12px; }
.cards { display: grid; grid-template-columns: minmax(300px, 1fr) minmax(300px, 1.3fr); gap: 16px;
         margin-bottom: 16px; }
@media (max-width: 860px) { .cards { grid-template-columns: 1fr; } }
.card { background: var(--card); border: 1px solid var(--rule); border-radius: 10px; padding: 16px 18px;
        box-shadow: 0 1px 2px rgba(16, 24, 40, .05); min-width: 0; }
svg text { font-family: var(--sans); }
#histogram { width: 100%; height: auto; display: block; }
#histogram .bar { fill: var(--cool); cursor: pointer; }
#histogram .bar.warm { fill: var(--warm); }
#histogram .bar.hot { fill: var(--hot); }
#histogram .bar:hover { opacity: .8; }
#histogram .count { font-size: 11px; fill: var(--ink); text-anchor: middle; font-weight: 600; }
#histogram .axis { font-size: 10px; fill: var(--muted); text-anchor: middle; }
#histogram .axis-line { stroke: var(--faint); stroke-width: 1; }
.control { display: flex; align-items: center; gap: 8px; flex-wrap: wrap; margin-bottom: 6px;
           color: var(--muted); font-size: 13px; }
.control output { font: 600 13px var(--mono); color: var(--ink); min-width: 3em; }
.groups-box { max-height: 380px; overflow: auto; border-radius: 6px; }
#groups { width: 100%; height: auto; display: block; margin: 0 auto; }
#groups .edge line.shown { stroke-linecap: round; }
#groups .edge line.hit { stroke: transparent; stroke-width: 12; cursor: pointer; }
#groups .edge:hover line.shown { stroke: var(--accent); }
#groups .node circle { stroke: #fff; stroke-width: 1.5; cursor: pointer; }
#groups .node text { font-size: 10px; fill: var(--ink); cursor: pointer; }
#groups .node:hover text { fill: var(--accent); text-decoration: underline; }
#groups .frame { fill: #fafbfc; stroke: var(--rule); }

/* The ranked table. */
.filters { display: flex; gap: 18px; align-items: center; flex-wrap: wrap; margin-bottom: 10px;
           font-size: 13px; color: var(--muted); }
.filters input { font: inherit; color: var(--ink); padding: 4px 8px; border: 1px solid #cfd4dc;
                 border-radius: 6px; margin-left: 6px; }
.filters input[type=search] { width: 16em; }
.filters input[type=number] { width: 6em; }
.table-wrap { overflow-x: auto; }
#pairs { border-collapse: collapse; width: 100%; font-size: 13px; }
#pairs th { text-align: left; font-weight: 600; color: var(--muted); border-bottom: 2px solid var(--rule);
            padding: 0; white-space: nowrap; position: sticky; top: 0; background: var(--card); }
#pairs th button { border: 0; background: none; padding: 6px 8px; cursor: pointer; font-weight: 600;
                   color: inherit; width: 100%; text-align: inherit; }
#pairs th[aria-sort=ascending] button::after { content: " \25B2"; font-size: 9px; }
#pairs th[aria-sort=descending] button::after { content: " \25BC"; font-size: 9px; }
#pairs th.num, #pairs td.num { text-align: right; }
#pairs td { padding: 5px 8px; border-bottom: 1px solid var(--rule); vertical-align: middle; }
#pairs td.name { font-family: var(--mono); font-size: 12px; max-width: 26em; overflow-wrap: anywhere; }
#pairs tbody tr { cursor: pointer; }
#pairs tbody tr:hover, #pairs tbody tr:focus { background: var(--accent-soft); outline: none; }
#pairs tbody tr.empty { cursor: default; color: var(--faint); }
.score { display: flex; align-items: center; gap: 8px; justify-content: flex-end; }
.score .track { width: 60px; height: 6px; border-radius: 3px; background: #eef0f3; overflow: hidden; flex: none; }
.score .fill { display: block; height: 100%; background: var(--cool); }
tr.warm .c-similarity .fill { background: var(--warm); }
tr.hot .c-similarity .fill { background: var(--hot); }
tr.hot .c-similarity .value { color: var(--hot); font-weight: 650; }
.score .value { font-family: var(--mono); font-size: 12px; min-width: 3.6em; text-align: right; }
#pairs-more { border: 1px solid #cfd4dc; background: #fff; border-radius: 6px; padding: 4px 14px; cursor: pointer; }
.keys { color: var(--muted); font-size: 12px; }

/* The pair view: a bar on top, then the passage list and the two files,
   each file scrolling on its own. */
#pair-view { display: flex; flex-direction: column; height: 100vh; }
.pair-bar { display: flex; align-items: center; gap: 10px; flex-wrap: wrap; padding: 10px 16px;
            background: var(--card); border-bottom: 1px solid var(--rule); }
.pair-bar button { border: 1px solid #cfd4dc; background: #fff; border-radius: 6px; padding: 3px 10px; cursor: pointer; }
.pair-bar button:disabled { color: var(--faint); cursor: default; }
#pair-position { font-size: 12px; color: var(--muted); min-width: 6em; text-align: center; }
.pair-title { flex: 1 1 420px; min-width: 0; }
.pair-names { font: 600 13px var(--mono); overflow-wrap: anywhere; }
.side-letter { font: 600 11px var(--sans); color: #fff; background: var(--ink); border-radius: 4px;
                padding: 0 5px; margin-right: 6px; }
.pair-names .between { color: var(--faint); padding: 0 8px; font-family: var(--sans); }
.pair-scores { font-size: 12px; color: var(--muted); }
.pair-scores b { color: var(--ink); font-weight: 650; }
.pair-scores b.hot { color: var(--hot); }
#submission-files { display: flex; gap: 6px; flex-wrap: wrap; align-items: center; padding: 8px 16px;
                    background: #fbfbfc; border-bottom: 1px solid var(--rule); font-size: 12px; color: var(--muted); }
#submission-files button { border: 1px solid #cfd4dc; background: #fff; border-radius: 14px; padding: 2px 10px;
                           cursor: pointer; font: 12px var(--mono); }
#submission-files button.current { background: var(--accent); border-color: var(--accent); color: #fff; }
.pair-main { flex: 1; min-height: 0; display: grid; grid-template-columns: 230px minmax(0, 1fr) minmax(0, 1fr); }
@media (max-width: 900px) { .pair-main { grid-template-columns: 160px minmax(0, 1fr) minmax(0, 1fr); } }
#passage-list { overflow: auto; padding: 4px 10px 16px; border-right: 1px solid var(--rule); background: #fbfbfc; }
.plist { list-style: none; margin: 0; padding: 0; }
.plist button { display: grid; grid-template-columns: 14px 1fr; column-gap: 8px; width: 100%; text-align: left;
                border: 1px solid transparent; background: none; border-radius: 6px; padding: 5px 6px; cursor: pointer; }
.plist button:hover { background: #f0f2f5; }
.plist button.current { border-color: var(--ink); background: #fff; }
.plist .swatch { grid-row: span 2; width: 14px; height: 14px; border-radius: 3px; margin-top: 2px;
                 border: 1px solid rgba(0, 0, 0, .15); }
.plist .size { font-weight: 600; font-size: 13px; }
.plist .where { font: 11px var(--mono); color: var(--muted); }
.plist.uncounted .size { color: var(--muted); font-weight: 500; }
.plist .kind { font: 10px var(--sans); text-transform: uppercase; letter-spacing: .04em; color: var(--muted);
               border: 1px solid var(--rule); border-radius: 3px; padding: 0 3px; margin-left: 4px; }
.side { display: flex; flex-direction: column; min-width: 0; min-height: 0; border-right: 1px solid var(--rule);
        background: var(--card); }
.side-head { padding: 6px 10px; border-bottom: 1px solid var(--rule); font-size: 12px; color: var(--muted); }
.side-head .file { font: 600 12px var(--mono); color: var(--ink); overflow-wrap: anywhere; }
.side-head .warning { color: var(--hot); }
.side-body { flex: 1; min-height: 0; display: flex; }
.ruler { flex: none; width: 14px; position: relative; background: #f7f8fa; border-left: 1px solid var(--rule); }
.ruler .mark { position: absolute; left: 2px; right: 2px; min-height: 3px; border-radius: 2px; cursor: pointer; }
.ruler .mark.current { left: 0; right: 0; box-shadow: 0 0 0 1px var(--ink); }
.ruler .view { position: absolute; left: 0; right: 0; border: 1px solid rgba(29, 36, 51, .35);
               background: rgba(29, 36, 51, .06); pointer-events: none; }
.code { flex: 1; min-width: 0; min-height: 0; overflow: auto; font: 12.5px/1.5 var(--mono); tab-size: 8; -moz-tab-size: 8; }
.code:focus { outline: none; }
.code .missing { margin: 24px; padding: 12px 14px; border: 1px dashed var(--hot); border-radius: 8px;
                 color: var(--hot); font-family: var(--sans); }
.lines { width: max-content; min-width: 100%; padding-bottom: 40vh; }
.ln { display: flex; white-space: pre; }
.ln .no { position: sticky; left: 0; flex: none; width: calc(var(--digits, 3ch) + 18px); padding: 0 10px 0 4px;
          text-align: right; color: var(--faint); background: var(--gutter); user-select: none; z-index: 1; }
.ln .tx { padding: 0 24px 0 10px; }
.ln.in { cursor: pointer; }
.ln.in .no { color: var(--muted); }
.ln.uncounted .tx { color: #6b7280; }
.ln.current .no { color: var(--ink); font-weight: 700; }
.ln.flash { animation: flash 0.9s ease-out; }
@keyframes flash { from { filter: brightness(0.82) saturate(1.6); } to { filter: none; } }
@media print {
  #pair-view { height: auto; }
  .code { overflow: visible; }
  .pair-bar button, .keys, .filters, .control { display: none; }
}
</style>
</head>
<body>
<noscript><p class="noscript">This report is drawn by JavaScript, which is turned off in this browser.</p></noscript>
<div id="overview">
 <header class="page-head">
  <h1 id="page-title">Similar files</h1>
  <p id="page-summary"></p>
  <p id="page-options"></p>
 </header>
 <div class="cards">
  <section class="card" id="histogram-card">
   <h2 id="histogram-title">Similarity of the pairs</h2>
   <svg id="histogram" viewBox="0 0 460 236" role="img" aria-labelledby="histogram-title"></svg>
   <p class="hint">How many pairs fall in each tenth of similarity. Click a bar to list the pairs from there up.</p>
  </section>
  <section class="card" id="groups-card">
   <h2 id="groups-title">Groups of files</h2>
   <div class="control"><label for="group-min">Linked by pairs with similarity at least</label>
    <input type="range" id="group-min" min="0" max="1" step="0.05" value="0.3">
    <output id="group-min-value" for="group-min"></output></div>
   <div class="groups-box"><svg id="groups" role="img" aria-label="Groups of files"></svg></div>
   <p class="hint" id="groups-note"></p>
  </section>
 </div>
 <section class="card" id="pairs-card">
  <h2 id="pairs-title">Pairs, most similar first</h2>
  <div class="filters">
   <label>Name <input type="search" id="filter-name" placeholder="part of a file name" autocomplete="off"></label>
   <label>Minimum similarity <input type="number" id="filter-min" min="0" max="1" step="0.05" value="0"></label>
   <span id="pairs-count"></span>
  </div>
  <div class="table-wrap"><table id="pairs"><thead><tr id="pairs-head"></tr></thead><tbody id="pairs-body"></tbody></table></div>
  <p><button type="button" id="pairs-more" hidden>Show more</button></p>
  <p class="keys">Click a row to see the two files side by side; <kbd>]</kbd> opens the first row.</p>
 </section>
</div>
<div id="pair-view" hidden>
 <div class="pair-bar">
  <button type="button" id="back" title="Back to all pairs (Esc)">&#8592; All pairs</button>
  <button type="button" id="prev-pair" title="Previous pair ([)">&#8249;</button>
  <span id="pair-position"></span>
  <button type="button" id="next-pair" title="Next pair (])">&#8250;</button>
  <div class="pair-title"><div class="pair-names" id="pair-names"></div><div class="pair-scores" id="pair-scores"></div></div>
  <span class="keys"><kbd>n</kbd> <kbd>p</kbd> next, previous passage &#183; <kbd>]</kbd> <kbd>[</kbd> pair &#183; <kbd>Esc</kbd> back</span>
 </div>
 <div id="submission-files" hidden></div>
 <div class="pair-main">
  <aside id="passage-list"></aside>
  <section class="side" id="side-a"><div class="side-head"></div>
   <div class="side-body"><div class="code" tabindex="0"></div><div class="ruler" title="Where the passages lie"></div></div></section>
  <section class="side" id="side-b"><div class="side-head"></div>
   <div class="side-body"><div class="code" tabindex="0"></div><div class="ruler" title="Where the passages lie"></div></div></section>
 </div>
</div>
<script type="application/json" id="report-data">)html";

// Closes the script element that html_page_tail opens, then the body and html elements opened by
// the two earlier pieces. Keep this a view of one whole literal without embedded NULs: the tail
// appends it through data(), which reads up to the terminating NUL and ignores the view's length,
// so a shortened view would still be appended in full.
constexpr std::string_view PAGE_END = "</script>\n</body>\n</html>\n";

}  // namespace

// The first piece stops just after the opening title tag, so the caller's next output is the title
// itself. That text must have its special characters written as references, as append_html_text
// does: a browser decodes references inside a title, but a raw closing title tag in a file name
// would end the element early. The charset declaration stands before the title on purpose, because
// browsers look for it only near the start of the document, and a long title placed ahead of it
// could push it out of reach.
std::string_view html_page_head() {
    // The view points into a string literal, so nothing is copied, the caller frees nothing, and
    // it stays valid for the whole run of the program.
    return PAGE_HEAD;
}

// The second piece begins by closing the title and ends inside the open report-data element, so
// the JSON document must follow directly. That text needs the JSON escaping, not the HTML one:
// browsers do not decode character references inside a script element, so an ampersand written as
// a reference would reach the JSON parser as five characters, while an unescaped closing script
// tag would cut the data short. The type application/json keeps the browser from executing the
// block; it is only text for the page's script to read.
std::string_view html_page_body() {
    // PAGE_STYLE holds more than the style sheet: the end of the head, the noscript notice, the
    // overview and the pair view are in it too, so a change to the page's elements is made in that
    // constant. The pair view starts out hidden, which leaves the overview as the first thing
    // displayed.
    return PAGE_STYLE;
}

// The last piece first ends the JSON block, then carries the page's script in an element of its
// own. The script text goes in unescaped, so it must not contain a closing script tag, not even
// inside a string or a comment, since the HTML parser would end the element there. The fixed parts
// add 19 bytes before the script and 26 after it: a script of 1,000 bytes gives a tail of 1,045.
// The explicit std::string around the script gives the + operators a string to work on, and
// PAGE_END joins through data() because std::string has had no + for a string_view.
std::string_view html_page_tail() {
    // Built once: the data's end tag, the script, the end of the page.
    static const std::string tail = "</script>\n<script>\n" +
                                    std::string(html_page_script()) +
                                    PAGE_END.data();
    // The returned view refers to the buffer of tail, so tail has to be static: with an ordinary
    // local the view would dangle as soon as the function returned. Later calls give a view of the
    // same bytes, and the language makes the first initialization safe when several threads arrive
    // at once. Unlike the views of the two literals, this one ends with the destruction of static
    // objects at program exit, so it must not be used after that.
    return tail;
}
