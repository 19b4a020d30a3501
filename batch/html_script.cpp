// The script of the HTML view.  It reads the JSON data block once and
// builds the overview (histogram, groups, ranked table) and, on demand,
// the one pair being looked at; nothing else is ever in the document, so
// a class of hundreds of pairs opens as fast as one.  Everything from the
// report enters the document through textContent, setAttribute on SVG
// geometry, or style properties: never as markup.
//
// The page's state is the location's fragment: #pair-N (N the rank,
// from 1) or, by submission, #submission-S/pair-N, so that a link to one
// pair can be sent.  After a pair is drawn the page sets
// window.tokalikeShown = {pair, ms} (ms from navigation start), which the
// tests and bench/html_view.py read.
#include "batch/html_page.h"

namespace {

// A raw string, so the script's backslash escapes reach the browser unchanged; the text must not
// contain the closing delimiter, nor a script end tag, which would end its element early. The
// calls at the script's end come after every var they use is assigned, since hoisting alone leaves
// those undefined. route() runs last because a fragment may open a pair at once, and showPair()
// takes its position from table.order, which renderTable() fills. Fragments count from 1 and the
// arrays from 0: #pair-3 shows data.pairs[2], and hashFor() adds the 1 back.
constexpr std::string_view SCRIPT = R"js((function () {
'use strict';

var data = JSON.parse(document.getElementById('report-data').textContent);
// Pairs and submission pairs come as arrays (html_data.cpp): named here.
data.pairs = data.pairs.map(function (q) {
  return { files: [q[0], q[1]], similarity: q[2], coverage: q[3], runs: q[4], longest: q[5], covered: [q[6], q[7]],
           lines: [q[8], q[9]], passages: q[10] };
});
data.submissionPairs = data.submissionPairs.map(function (q) {
  return { submissions: [q[0], q[1]], similarity: q[2], coverage: q[3], tokens: [q[4], q[5]], runs: q[6],
           longest: q[7], covered: [q[8], q[9]], lines: [q[10], q[11]], pairs: q[12] };
});
var bySubmission = !!data.bySubmission;
var PAGE_ROWS = 300;
var WARM = 0.3, HOT = 0.5;
var FLAG_BASE = 1, FLAG_SHARED = 2;
var SVG_NS = 'http://www.w3.org/2000/svg';

function byId(id) { return document.getElementById(id); }

function make(tag, className, text) {
  var node = document.createElement(tag);
  if (className) node.className = className;
  if (text !== undefined && text !== null) node.textContent = String(text);
  return node;
}

function makeSvg(tag, attributes, text) {
  var node = document.createElementNS(SVG_NS, tag);
  for (var key in attributes) node.setAttribute(key, String(attributes[key]));
  if (text !== undefined) node.textContent = String(text);
  return node;
}

function score(x) { return x.toFixed(3); }
function heat(x) { return x >= HOT ? 'hot' : x >= WARM ? 'warm' : ''; }
function fileName(index) { var f = data.files[index]; return f ? f.name : '(file ' + index + ')'; }
function submissionName(index) { var s = data.submissions[index]; return s !== undefined ? s : '(submission ' + index + ')'; }
function shorten(name, most) { return name.length <= most ? name : '\u2026' + name.slice(name.length - most + 1); }
function plural(n, one, many) { return n + ' ' + (n === 1 ? one : many); }
function tenth(x) { return Math.min(9, Math.max(0, Math.floor(x * 10 + 1e-9))); }

// What the overview ranks: file pairs, or submission pairs.
var items = [];
var submissionOfPair = [];
if (bySubmission) {
  data.submissionPairs.forEach(function (sp, index) {
    var names = sp.submissions.map(submissionName);
    var words = names.slice();
    sp.pairs.forEach(function (p) {
      submissionOfPair[p] = index;
      data.pairs[p].files.forEach(function (f) { words.push(fileName(f)); });
    });
    items.push({ index: index, names: names, nodes: sp.submissions, similarity: sp.similarity,
                 coverage: sp.coverage, tokens: sp.tokens, runs: sp.runs, longest: sp.longest,
                 covered: sp.covered, files: sp.pairs.length, pairs: sp.pairs,
                 search: words.join('\n').toLowerCase() });
  });
} else {
  data.pairs.forEach(function (p, index) {
    var names = p.files.map(fileName);
    items.push({ index: index, names: names, nodes: p.files, similarity: p.similarity,
                 coverage: p.coverage,
                 tokens: p.files.map(function (f) { return data.files[f] ? data.files[f].tokens : 0; }),
                 runs: p.runs, longest: p.longest, covered: p.covered, files: 1, pairs: [index],
                 search: names.join('\n').toLowerCase() });
  });
}
var unit = bySubmission ? ['submission pair', 'submission pairs'] : ['pair', 'pairs'];

// ---------------------------------------------------------------- header

function renderHeader() {
  var files = data.files.length;
  var roles = { new: 0, old: 0, base: 0 };
  data.files.forEach(function (f) { roles[f.role] = (roles[f.role] || 0) + 1; });
  byId('page-title').textContent = 'Similar files: ' + plural(data.pairs.length, 'pair', 'pairs') +
    ' among ' + plural(files - roles.base, 'file', 'files');
  var parts = ['language ' + data.language];
  if (roles.old) parts.push(plural(roles.old, 'old file', 'old files'));
  if (roles.base) parts.push(plural(roles.base, 'base file', 'base files') + ' (passages they hold do not count)');
  if (bySubmission) parts.push(plural(data.submissions.length, 'submission', 'submissions') + ', ' +
                               plural(data.submissionPairs.length, 'submission pair', 'submission pairs'));
  byId('page-summary').textContent = parts.join(' \u00b7 ');
  var options = byId('page-options');
  if (data.options.length) {
    options.append('program options ');
    options.append(make('span', 'tag', data.options.join(' ')));
  }
  document.title = byId('page-title').textContent;
  byId('histogram-title').textContent = 'Similarity of the ' + unit[1];
  if (bySubmission) byId('groups-title').textContent = 'Groups of submissions';
  if (bySubmission) byId('pairs-title').textContent = 'Submission pairs, most similar first';
}

// ------------------------------------------------------------- histogram

function renderHistogram() {
  var counts = [0, 0, 0, 0, 0, 0, 0, 0, 0, 0];
  items.forEach(function (it) { counts[tenth(it.similarity)]++; });
  var chart = byId('histogram');
  chart.replaceChildren();
  var left = 36, right = 450, top = 22, base = 196;
  var most = Math.max.apply(null, counts.concat([1]));
  var step = (right - left) / 10;
  chart.append(makeSvg('line', { 'class': 'axis-line', x1: left, y1: base + 0.5, x2: right, y2: base + 0.5 }));
  for (var bin = 0; bin < 10; bin++) {
    var count = counts[bin];
    // A bin that holds any pair is at least a few pixels high, so that
    // the one suspicious pair among hundreds is seen.
    var height = count === 0 ? 0 : Math.max(4, Math.round(count / most * (base - top)));
    var x = left + bin * step + 4;
    var bar = makeSvg('rect', { 'class': 'bar ' + heat(bin / 10), x: x, y: base - height, width: step - 8,
                                height: height, rx: 2, 'data-bin': bin, 'data-count': count });
    bar.append(makeSvg('title', {}, (bin / 10).toFixed(1) + '\u2013' + ((bin + 1) / 10).toFixed(1) + ': ' +
                                    plural(count, unit[0], unit[1])));
    chart.append(bar);
    chart.append(makeSvg('text', { 'class': 'count', x: x + (step - 8) / 2, y: base - height - 5 }, count));
    chart.append(makeSvg('text', { 'class': 'axis', x: left + bin * step, y: base + 15 }, bin === 0 ? '0' : (bin / 10).toFixed(1)));
  }
  chart.append(makeSvg('text', { 'class': 'axis', x: right, y: base + 15 }, '1'));
  chart.append(makeSvg('text', { 'class': 'axis', x: (left + right) / 2, y: base + 34 }, 'similarity'));
  chart.addEventListener('click', function (event) {
    var bar = event.target.closest('.bar');
    if (!bar) return;
    byId('filter-min').value = (Number(bar.getAttribute('data-bin')) / 10).toFixed(1);
    readFilters();
    byId('pairs-card').scrollIntoView({ block: 'start' });
  });
}

// ---------------------------------------------------------------- groups

function groupsOf(threshold) {
  var parent = {};
  function find(x) { while (parent[x] !== x) { parent[x] = parent[parent[x]]; x = parent[x]; } return x; }
  var linking = items.filter(function (it) { return it.similarity >= threshold - 1e-9 && it.nodes[0] !== it.nodes[1]; });
  linking.forEach(function (it) {
    it.nodes.forEach(function (n) { if (!(n in parent)) parent[n] = n; });
    var a = find(it.nodes[0]), b = find(it.nodes[1]);
    if (a !== b) parent[a] = b;
  });
  var groups = {};
  Object.keys(parent).forEach(function (n) {
    var root = find(n);
    if (!groups[root]) groups[root] = { nodes: [], edges: [], best: 0 };
    groups[root].nodes.push(Number(n));
  });
  linking.forEach(function (it) {
    var group = groups[find(it.nodes[0])];
    group.edges.push(it);
    group.best = Math.max(group.best, it.similarity);
  });
  return Object.keys(groups).map(function (k) { return groups[k]; }).sort(function (x, y) {
    return y.nodes.length - x.nodes.length || y.best - x.best;
  });
}

// Beyond these the drawing says nothing more and takes long to build:
// 19,900 links took 1.25 s to draw, 1,500 take 60 ms.
var GROUPS_DRAWN = 60, LABELS_UP_TO = 36, LINKS_DRAWN = 1500;

function renderGroups() {
  var threshold = Number(byId('group-min').value);
  byId('group-min-value').textContent = threshold.toFixed(2);
  var groups = groupsOf(threshold);
  var chart = byId('groups');
  chart.replaceChildren();
  var width = 640, gap = 12, x = 0, y = 0, rowHeight = 0, widest = 0;
  var drawn = groups.slice(0, GROUPS_DRAWN);
  var links = [];
  drawn.forEach(function (group) { links = links.concat(group.edges); });
  var strongest = null;
  if (links.length > LINKS_DRAWN) {
    links.sort(function (x, y) { return y.similarity - x.similarity || x.index - y.index; });
    strongest = new Set(links.slice(0, LINKS_DRAWN));
  }
  drawn.forEach(function (group) {
    var n = group.nodes.length;
    var labels = n <= LABELS_UP_TO;
    var radius = n <= 2 ? 46 : Math.max(40, n * 7);
    var margin = labels ? 112 : 16;
    var w = 2 * radius + 2 * margin, h = 2 * radius + (labels ? 36 : 24);
    if (x > 0 && x + w > width) { x = 0; y += rowHeight + gap; rowHeight = 0; }
    var cx = x + w / 2, cy = y + h / 2;
    var place = {};
    group.nodes.forEach(function (node, i) {
      var angle = n === 2 ? Math.PI * i : 2 * Math.PI * i / n - Math.PI / 2;
      place[node] = { x: cx + radius * Math.cos(angle), y: cy + radius * Math.sin(angle), angle: angle };
    });
    var box = makeSvg('g', { 'class': 'group' });
    box.append(makeSvg('rect', { 'class': 'frame', x: x, y: y, width: w, height: h, rx: 8 }));
    group.edges.forEach(function (it) {
      if (strongest && !strongest.has(it)) return;
      var a = place[it.nodes[0]], b = place[it.nodes[1]];
      var strength = threshold >= 1 ? 1 : (it.similarity - threshold) / (1 - threshold);
      var edge = makeSvg('g', { 'class': 'edge', 'data-item': it.index });
      edge.append(makeSvg('title', {}, it.names[0] + ' \u2194 ' + it.names[1] + ': similarity ' + score(it.similarity)));
      edge.append(makeSvg('line', { 'class': 'hit', x1: a.x, y1: a.y, x2: b.x, y2: b.y }));
      edge.append(makeSvg('line', { 'class': 'shown', x1: a.x, y1: a.y, x2: b.x, y2: b.y,
                                    stroke: it.similarity >= HOT ? '#c8321e' : it.similarity >= WARM ? '#e0892b' : '#8ea6d4',
                                    'stroke-width': (1.5 + 4 * Math.max(0, strength)).toFixed(2) }));
      box.append(edge);
    });
    group.nodes.forEach(function (node) {
      var p = place[node];
      var name = bySubmission ? submissionName(node) : fileName(node);
      var role = bySubmission ? 'new' : (data.files[node] || {}).role;
      var dot = makeSvg('g', { 'class': 'node', 'data-node': node });
      dot.append(makeSvg('title', {}, name));
      dot.append(makeSvg('circle', { cx: p.x, cy: p.y, r: 6, fill: role === 'old' ? '#98a2b3' : '#2f55c8' }));
      if (labels) {
        var cos = Math.cos(p.angle), sin = Math.sin(p.angle);
        var anchor = cos > 0.3 ? 'start' : cos < -0.3 ? 'end' : 'middle';
        var tx = p.x + (anchor === 'start' ? 10 : anchor === 'end' ? -10 : 0);
        var ty = p.y + (anchor === 'middle' ? (sin < 0 ? -11 : 17) : 4);
        dot.append(makeSvg('text', { x: tx, y: ty, 'text-anchor': anchor }, shorten(name, 20)));
      }
      box.append(dot);
    });
    chart.append(box);
    x += w + gap;
    rowHeight = Math.max(rowHeight, h);
    widest = Math.max(widest, x - gap);
  });
  if (!drawn.length) widest = 320;
  var height = drawn.length ? y + rowHeight : 40;
  chart.setAttribute('viewBox', '0 0 ' + widest + ' ' + height);
  // Drawn at its own size at most: a single pair is not blown up.
  chart.style.maxWidth = widest + 'px';
  if (!drawn.length) {
    chart.append(makeSvg('text', { x: widest / 2, y: 24, 'text-anchor': 'middle', fill: '#667085', 'font-size': 13 },
                         'No ' + unit[0] + ' reaches ' + threshold.toFixed(2) + '.'));
  }
  var members = groups.reduce(function (sum, g) { return sum + g.nodes.length; }, 0);
  var what = bySubmission ? ['submission', 'submissions'] : ['file', 'files'];
  var note = plural(groups.length, 'group', 'groups') + ' of ' + plural(members, what[0], what[1]) + '.';
  if (groups.length > GROUPS_DRAWN) note += ' The ' + GROUPS_DRAWN + ' largest are drawn.';
  if (strongest) note += ' The ' + LINKS_DRAWN + ' strongest of ' + links.length + ' links are drawn.';
  note += ' Click a line to open its pair, a name to list its pairs.';
  byId('groups-note').textContent = note;
}

function setUpGroups() {
  var control = byId('group-min');
  control.addEventListener('input', renderGroups);
  byId('groups').addEventListener('click', function (event) {
    var edge = event.target.closest('.edge');
    if (edge) { openItem(Number(edge.getAttribute('data-item'))); return; }
    var node = event.target.closest('.node');
    if (node) {
      var index = Number(node.getAttribute('data-node'));
      byId('filter-name').value = bySubmission ? submissionName(index) : fileName(index);
      byId('filter-min').value = '0';
      readFilters();
      byId('pairs-card').scrollIntoView({ block: 'start' });
    }
  });
}

// ----------------------------------------------------------------- table

var columns = [
  { key: 'rank', label: '#', numeric: true, value: function (it) { return it.index; },
    show: function (it) { return it.index + 1; } },
  { key: 'a', label: bySubmission ? 'Submission a' : 'File a', value: function (it) { return it.names[0]; } },
  { key: 'b', label: bySubmission ? 'Submission b' : 'File b', value: function (it) { return it.names[1]; } },
  { key: 'similarity', label: 'Similarity', numeric: true, descending: true, bar: true,
    value: function (it) { return it.similarity; } },
  { key: 'coverage', label: 'Coverage', numeric: true, descending: true, bar: true,
    value: function (it) { return it.coverage; } },
  { key: 'tokens', label: 'Tokens', numeric: true, descending: true,
    value: function (it) { return it.tokens[0] + it.tokens[1]; },
    show: function (it) { return it.tokens[0] + ' / ' + it.tokens[1]; } },
  { key: 'runs', label: 'Runs', numeric: true, descending: true, value: function (it) { return it.runs; } },
  { key: 'longest', label: 'Longest', numeric: true, descending: true, value: function (it) { return it.longest; } },
  { key: 'covered', label: 'Covered', numeric: true, descending: true,
    value: function (it) { return it.covered[0] + it.covered[1]; },
    show: function (it) { return it.covered[0] + ' / ' + it.covered[1]; } }
];
if (bySubmission) {
  columns.push({ key: 'files', label: 'File pairs', numeric: true, descending: true,
                 value: function (it) { return it.files; } });
}

var table = { key: 'rank', descending: false, name: '', min: 0, limit: PAGE_ROWS, order: items.slice() };

function sortedItems() {
  var name = table.name.toLowerCase();
  var kept = items.filter(function (it) {
    return it.similarity >= table.min - 1e-9 && (name === '' || it.search.indexOf(name) >= 0);
  });
  var column = columns.filter(function (c) { return c.key === table.key; })[0];
  var sign = table.descending ? -1 : 1;
  kept.sort(function (x, y) {
    var a = column.value(x), b = column.value(y);
    var order = typeof a === 'string' ? a.localeCompare(b) : a - b;
    return order !== 0 ? sign * order : x.index - y.index;
  });
  return kept;
}

function scoreCell(cell, value) {
  var box = make('div', 'score');
  var track = make('span', 'track');
  var fill = make('span', 'fill');
  fill.style.width = (Math.max(0, Math.min(1, value)) * 100).toFixed(1) + '%';
  track.append(fill);
  box.append(track, make('span', 'value', score(value)));
  cell.append(box);
}

function renderTable() {
  table.order = sortedItems();
  var body = byId('pairs-body');
  body.replaceChildren();
  var rows = document.createDocumentFragment();
  table.order.slice(0, table.limit).forEach(function (it) {
    var row = make('tr', heat(it.similarity));
    row.setAttribute('data-item', it.index);
    if (it.pairs.length === 0) row.classList.add('empty');
    else row.tabIndex = 0;
    columns.forEach(function (c) {
      var cell = make('td', 'c-' + c.key + (c.numeric ? ' num' : ' name'));
      if (c.bar) scoreCell(cell, c.value(it));
      else cell.textContent = String(c.show ? c.show(it) : c.value(it));
      if (!c.numeric) cell.title = c.value(it);
      row.append(cell);
    });
    rows.append(row);
  });
  body.append(rows);
  byId('pairs-count').textContent = table.order.length === items.length
    ? plural(items.length, unit[0], unit[1])
    : table.order.length + ' of ' + plural(items.length, unit[0], unit[1]);
  var more = byId('pairs-more');
  more.hidden = table.order.length <= table.limit;
  more.textContent = 'Show ' + Math.min(PAGE_ROWS, table.order.length - table.limit) + ' more of ' +
                     (table.order.length - table.limit);
  Array.prototype.forEach.call(byId('pairs-head').children, function (th) {
    th.setAttribute('aria-sort', th.getAttribute('data-key') === table.key
      ? (table.descending ? 'descending' : 'ascending') : 'none');
  });
}

function readFilters() {
  table.name = byId('filter-name').value.trim();
  var min = Number(byId('filter-min').value);
  table.min = isFinite(min) ? min : 0;
  table.limit = PAGE_ROWS;
  renderTable();
}

function setUpTable() {
  var head = byId('pairs-head');
  columns.forEach(function (c) {
    var th = make('th', c.numeric ? 'num' : '');
    th.setAttribute('data-key', c.key);
    var button = make('button', '', c.label);
    button.type = 'button';
    button.title = 'Sort by ' + c.label.toLowerCase();
    th.append(button);
    head.append(th);
  });
  head.addEventListener('click', function (event) {
    var th = event.target.closest('th');
    if (!th) return;
    var key = th.getAttribute('data-key');
    var column = columns.filter(function (c) { return c.key === key; })[0];
    if (table.key === key) table.descending = !table.descending;
    else { table.key = key; table.descending = !!column.descending; }
    renderTable();
  });
  var body = byId('pairs-body');
  body.addEventListener('click', function (event) {
    var row = event.target.closest('tr');
    if (row) openItem(Number(row.getAttribute('data-item')));
  });
  body.addEventListener('keydown', function (event) {
    if (event.key !== 'Enter') return;
    var row = event.target.closest('tr');
    if (row) openItem(Number(row.getAttribute('data-item')));
  });
  byId('filter-name').addEventListener('input', readFilters);
  byId('filter-min').addEventListener('input', readFilters);
  byId('pairs-more').addEventListener('click', function () {
    table.limit += PAGE_ROWS;
    renderTable();
  });
}

// --------------------------------------------------------------- routing

function hashFor(submission, pair) {
  return submission >= 0 ? '#submission-' + (submission + 1) + '/pair-' + (pair + 1) : '#pair-' + (pair + 1);
}

function go(submission, pair) {
  var hash = hashFor(submission, pair);
  if (location.hash === hash) route();
  else location.hash = hash;
}

function openItem(index) {
  var it = items[index];
  if (!it || it.pairs.length === 0) return;
  go(bySubmission ? index : -1, it.pairs[0]);
}

var overviewScroll = 0;

function route() {
  var hash = location.hash;
  var m = /^#submission-(\d+)(?:\/pair-(\d+))?$/.exec(hash);
  if (bySubmission && m) {
    var sp = data.submissionPairs[Number(m[1]) - 1];
    if (sp && sp.pairs.length) {
      var wanted = m[2] ? Number(m[2]) - 1 : sp.pairs[0];
      showPair(sp.pairs.indexOf(wanted) >= 0 ? wanted : sp.pairs[0], Number(m[1]) - 1);
      return;
    }
  }
  m = /^#pair-(\d+)$/.exec(hash);
  if (m && data.pairs[Number(m[1]) - 1]) {
    var pair = Number(m[1]) - 1;
    showPair(pair, bySubmission && submissionOfPair[pair] !== undefined ? submissionOfPair[pair] : -1);
    return;
  }
  showOverview();
}

function showOverview() {
  var wasHidden = byId('overview').hidden;
  byId('pair-view').hidden = true;
  byId('overview').hidden = false;
  if (wasHidden) window.scrollTo(0, overviewScroll);
  view.pair = -1;
}

function back() {
  if (location.hash === '' || location.hash === '#') showOverview();
  else location.hash = '';
}

// What ] and [ step through: the table's rows in their order, each
// submission pair's file pairs in theirs.
function pairSequence() {
  var sequence = [];
  table.order.forEach(function (it) {
    it.pairs.forEach(function (p) { sequence.push([bySubmission ? it.index : -1, p]); });
  });
  return sequence;
}

function stepPair(direction) {
  var sequence = pairSequence();
  var at = -1;
  sequence.forEach(function (entry, i) { if (entry[0] === view.submission && entry[1] === view.pair) at = i; });
  var next = at < 0 ? 0 : at + direction;
  if (next >= 0 && next < sequence.length) go(sequence[next][0], sequence[next][1]);
}

// ------------------------------------------------------------- pair view

var view = { pair: -1, submission: -1, passages: [], order: [], current: -1, rows: [[], []], panes: [],
             rulers: [] };

function passageColours(rank) {
  var hue = (rank * 137.508 + 205) % 360;
  return { fill: 'hsl(' + hue.toFixed(1) + ', 80%, 89%)', strong: 'hsl(' + hue.toFixed(1) + ', 60%, 42%)',
           current: 'hsl(' + hue.toFixed(1) + ', 75%, 78%)' };
}

var UNCOUNTED = {
  base: { fill: 'repeating-linear-gradient(135deg, #eceef2 0 5px, #dadee5 5px 10px)', strong: '#8a94a6',
          current: 'repeating-linear-gradient(135deg, #d9dde4 0 5px, #c3c9d3 5px 10px)' },
  shared: { fill: 'repeating-linear-gradient(45deg, #efebf3 0 5px, #ddd5e6 5px 10px)', strong: '#9b8fb0',
            current: 'repeating-linear-gradient(45deg, #dfd7e8 0 5px, #cabfd9 5px 10px)' }
};

function splitLines(text) {
  if (text === '') return [];
  var lines = text.split('\n');
  if (lines[lines.length - 1] === '') lines.pop();
  return lines;
}

// Control characters other than the tab show as their control pictures,
// as an editor shows them, instead of as nothing.
function visible(line) {
  return line.replace(/[\u0000-\u0008\u000b-\u001f\u007f]/g, function (c) {
    var code = c.charCodeAt(0);
    return String.fromCharCode(code === 0x7f ? 0x2421 : 0x2400 + code);
  });
}

function lineRange(passage, side) {
  return passage.first[side] === passage.last[side] ? String(passage.first[side])
    : passage.first[side] + '\u2013' + passage.last[side];
}

function paintRow(row, covering) {
  var fills = covering.map(function (k) {
    var p = view.passages[k];
    return k === view.current ? p.colours.current : p.colours.fill;
  });
  if (fills.length === 1) {
    row.style.background = fills[0];
  } else {
    // Two passages meet on this line: one band each, top to bottom.
    row.style.background = fills.map(function (fill, i) {
      var band = fill.indexOf('gradient') >= 0 ? '#e3e6eb' : fill;
      return 'linear-gradient(' + band + ', ' + band + ') 0 ' + (100 * i / fills.length).toFixed(2) +
             '% / 100% ' + (100 / fills.length).toFixed(2) + '% no-repeat';
    }).join(', ');
  }
  var lead = view.passages[covering.indexOf(view.current) >= 0 ? view.current : covering[0]];
  row.firstChild.style.boxShadow = 'inset -4px 0 0 ' + lead.colours.strong;
}

function buildSide(side, pair) {
  var fileIndex = pair.files[side];
  var file = data.files[fileIndex] || { name: '?', tokens: 0, lines: 0, role: 'new' };
  var section = byId(side === 0 ? 'side-a' : 'side-b');
  var head = section.firstElementChild;
  var pane = section.querySelector('.code');
  view.panes[side] = pane;
  view.rulers[side] = section.querySelector('.ruler');
  head.replaceChildren();
  var title = make('div');
  title.append(make('span', 'side-letter', side === 0 ? 'a' : 'b'), make('span', 'file', file.name));
  head.append(title);
  // The lines as an editor counts them; the report's count is the
  // programs' own, one more after a final line feed.
  var lines = typeof file.text === 'string' ? splitLines(file.text) : null;
  var facts = [plural(file.tokens, 'token', 'tokens'),
               plural(lines ? lines.length : file.lines, 'line', 'lines')];
  if (file.role !== 'new') facts.push(file.role + ' file');
  if (bySubmission && file.submission >= 0) facts.push('submission ' + submissionName(file.submission));
  head.append(make('div', '', facts.join(' \u00b7 ')));
  pane.replaceChildren();
  pane.scrollTop = 0;
  pane.scrollLeft = 0;
  var rows = [null];
  view.rows[side] = rows;
  view.rulers[side].replaceChildren();
  if (lines === null) {
    pane.append(make('div', 'missing', file.missing !== undefined
      ? 'This file could not be read when the report was written (' + file.missing + ').'
      : 'The text of this file is not in the report.'));
    return;
  }
  var covering = new Array(lines.length + 1);
  var beyond = 0;
  view.passages.forEach(function (p, k) {
    beyond = Math.max(beyond, p.last[side]);
    var last = Math.min(p.last[side], lines.length);
    for (var line = Math.max(1, p.first[side]); line <= last; line++) {
      (covering[line] || (covering[line] = [])).push(k);
    }
  });
  if (beyond > lines.length) {
    head.append(make('div', 'warning', 'The report names line ' + beyond + ', but the file now has ' +
                     plural(lines.length, 'line', 'lines') + ': it changed after the comparison.'));
  }
  var box = make('div', 'lines');
  box.style.setProperty('--digits', String(lines.length).length + 'ch');
  var all = document.createDocumentFragment();
  for (var i = 1; i <= lines.length; i++) {
    var row = document.createElement('div');
    row.className = 'ln';
    var number = document.createElement('span');
    number.className = 'no';
    number.textContent = String(i);
    var text = document.createElement('span');
    text.className = 'tx';
    text.textContent = visible(lines[i - 1]);
    row.append(number, text);
    var here = covering[i];
    if (here) {
      row.classList.add('in');
      if (here.every(function (k) { return view.passages[k].flags !== 0; })) row.classList.add('uncounted');
      row.setAttribute('data-passages', here.join(' '));
      row.title = here.map(function (k) {
        var p = view.passages[k];
        return plural(p.tokens, 'token', 'tokens') + ': a ' + lineRange(p, 0) + ' \u2194 b ' + lineRange(p, 1) +
               (p.flags & FLAG_BASE ? ' (base, not counted)' : p.flags & FLAG_SHARED ? ' (shared, not counted)' : '');
      }).join('\n') + '\nClick to show the other side.';
      row.covering = here;
      paintRow(row, here);
    }
    rows.push(row);
    all.append(row);
  }
  box.append(all);
  pane.append(box);
  buildRuler(side, lines.length);
}

// The ruler beside a file: every passage where it lies in the whole file,
// and the part of the file in view.
function buildRuler(side, count) {
  var ruler = view.rulers[side];
  ruler.replaceChildren();
  if (!count) return;
  view.passages.forEach(function (p, k) {
    var first = Math.max(1, Math.min(p.first[side], count)), last = Math.max(first, Math.min(p.last[side], count));
    var mark = make('div', 'mark');
    mark.style.top = ((first - 1) / count * 100).toFixed(3) + '%';
    mark.style.height = ((last - first + 1) / count * 100).toFixed(3) + '%';
    mark.style.background = p.colours.strong;
    mark.setAttribute('data-passage', k);
    mark.title = plural(p.tokens, 'token', 'tokens') + ', lines ' + lineRange(p, side);
    ruler.append(mark);
  });
  ruler.append(make('div', 'view'));
  updateRuler(side);
}

function updateRuler(side) {
  var ruler = view.rulers[side], pane = view.panes[side];
  var shown = ruler && ruler.querySelector('.view');
  if (!shown) return;
  var lines = pane.firstElementChild;
  var total = lines && view.rows[side].length > 1
    ? view.rows[side][view.rows[side].length - 1].getBoundingClientRect().bottom -
      view.rows[side][1].getBoundingClientRect().top : 0;
  if (total <= 0) { shown.hidden = true; return; }
  var top = pane.scrollTop / total, height = pane.clientHeight / total;
  shown.hidden = false;
  shown.style.top = (Math.min(1, top) * 100).toFixed(2) + '%';
  shown.style.height = (Math.max(0, Math.min(1 - top, height)) * 100).toFixed(2) + '%';
}

function passageEntry(p, k) {
  var item = make('li');
  var button = make('button');
  button.type = 'button';
  button.setAttribute('data-passage', k);
  var swatch = make('span', 'swatch');
  swatch.style.background = p.colours.fill;
  swatch.style.borderColor = p.colours.strong;
  var size = make('span', 'size', plural(p.tokens, 'token', 'tokens'));
  if (p.flags & FLAG_BASE) size.append(make('span', 'kind', 'base'));
  if (p.flags & FLAG_SHARED) size.append(make('span', 'kind', 'shared'));
  button.append(swatch, size, make('span', 'where', 'a ' + lineRange(p, 0) + ' \u00b7 b ' + lineRange(p, 1)));
  button.title = 'Lines ' + lineRange(p, 0) + ' of a and ' + lineRange(p, 1) + ' of b';
  item.append(button);
  return item;
}

function buildPassageList() {
  var list = byId('passage-list');
  list.replaceChildren();
  var counted = view.order.filter(function (k) { return view.passages[k].flags === 0; });
  var other = view.order.filter(function (k) { return view.passages[k].flags !== 0; });
  list.append(make('h3', '', 'Common passages (' + counted.length + ')'));
  var ol = make('ol', 'plist');
  counted.forEach(function (k) { ol.append(passageEntry(view.passages[k], k)); });
  list.append(ol);
  if (!counted.length) list.append(make('p', 'hint', 'None that counts.'));
  if (other.length) {
    list.append(make('h3', '', 'Not counted (' + other.length + ')'));
    list.append(make('p', 'hint', 'Base: also in a file handed to everyone. Shared: found in too many submissions.'));
    var rest = make('ol', 'plist uncounted');
    other.forEach(function (k) { rest.append(passageEntry(view.passages[k], k)); });
    list.append(rest);
  }
}

function rowsOf(k, side) {
  var p = view.passages[k], rows = view.rows[side], found = [];
  var last = Math.min(p.last[side], rows.length - 1);
  for (var line = Math.max(1, p.first[side]); line <= last; line++) found.push(rows[line]);
  return found;
}

// Scrolls pane side so that line lies y pixels below the pane's top.
function placeLine(side, line, y) {
  var rows = view.rows[side];
  if (!rows.length || rows.length < 2) return;
  var row = rows[Math.max(1, Math.min(line, rows.length - 1))];
  var pane = view.panes[side];
  pane.scrollTop += row.getBoundingClientRect().top - pane.getBoundingClientRect().top - y;
}

function flash(rows) {
  rows.forEach(function (row) { row.classList.remove('flash'); });
  if (rows.length) void rows[0].offsetWidth;
  rows.forEach(function (row) { row.classList.add('flash'); });
}

// Makes passage k the current one.  From a click on line `line` of side
// `side`, the partner's corresponding line is brought level with it;
// otherwise both sides show the passage's start near their top.
function selectPassage(k, side, line) {
  var before = view.current;
  view.current = k;
  [before, k].forEach(function (changed) {
    if (changed < 0) return;
    for (var s = 0; s < 2; s++) {
      rowsOf(changed, s).forEach(function (row) {
        row.classList.toggle('current', changed === k && row.covering.indexOf(k) >= 0);
        paintRow(row, row.covering);
      });
    }
  });
  view.rulers.forEach(function (ruler) {
    Array.prototype.forEach.call(ruler.querySelectorAll('.mark'), function (mark) {
      mark.classList.toggle('current', Number(mark.getAttribute('data-passage')) === k);
    });
  });
  Array.prototype.forEach.call(byId('passage-list').querySelectorAll('button'), function (b) {
    var mine = Number(b.getAttribute('data-passage')) === k;
    b.classList.toggle('current', mine);
    if (mine) b.scrollIntoView({ block: 'nearest' });
  });
  var p = view.passages[k];
  var lineHeight = 18;
  if (side === undefined) {
    placeLine(0, p.first[0], 3 * lineHeight);
    placeLine(1, p.first[1], 3 * lineHeight);
    return;
  }
  var other = 1 - side;
  var clicked = view.rows[side][line];
  var pane = view.panes[side];
  var y = clicked.getBoundingClientRect().top - pane.getBoundingClientRect().top;
  y = Math.max(0, Math.min(y, pane.clientHeight - 2 * lineHeight));
  var offset = Math.max(0, Math.min(line - p.first[side], p.last[other] - p.first[other]));
  placeLine(other, p.first[other] + offset, y);
  flash(rowsOf(k, other));
}

function stepPassage(direction) {
  if (!view.order.length) return;
  var at = view.order.indexOf(view.current);
  var next = at < 0 ? 0 : (at + direction + view.order.length) % view.order.length;
  selectPassage(view.order[next]);
}

function renderSubmissionFiles(submission) {
  var strip = byId('submission-files');
  strip.replaceChildren();
  if (submission < 0) { strip.hidden = true; return; }
  var sp = data.submissionPairs[submission];
  strip.hidden = false;
  strip.append(make('span', '', 'Files of ' + submissionName(sp.submissions[0]) + ' and ' +
                                submissionName(sp.submissions[1]) + ':'));
  sp.pairs.forEach(function (p) {
    var pair = data.pairs[p];
    var button = make('button', p === view.pair ? 'current' : '',
                      fileName(pair.files[0]) + ' \u2194 ' + fileName(pair.files[1]) + '  ' + score(pair.similarity));
    button.type = 'button';
    button.setAttribute('data-pair', p);
    strip.append(button);
  });
}

function renderPairBar(pair) {
  var names = byId('pair-names');
  names.replaceChildren();
  names.append(make('span', 'side-letter', 'a'), fileName(pair.files[0]), make('span', 'between', '\u2194'),
               make('span', 'side-letter', 'b'), fileName(pair.files[1]));
  var scores = byId('pair-scores');
  scores.replaceChildren();
  function fact(label, value, className) {
    if (scores.childNodes.length) scores.append(' \u00b7 ');
    scores.append(label + ' ');
    scores.append(make('b', className || '', value));
  }
  fact('similarity', score(pair.similarity), heat(pair.similarity));
  fact('coverage', score(pair.coverage));
  fact('covered', pair.covered[0] + ' / ' + plural(pair.covered[1], 'token', 'tokens'));
  fact('in', plural(pair.runs, 'run', 'runs'));
  fact('longest', pair.longest);
  if (view.submission >= 0) {
    var sp = data.submissionPairs[view.submission];
    fact('submissions', submissionName(sp.submissions[0]) + ' \u2194 ' + submissionName(sp.submissions[1]) +
                        ' (' + score(sp.similarity) + ')');
  }
  var sequence = pairSequence();
  var at = -1;
  sequence.forEach(function (entry, i) { if (entry[0] === view.submission && entry[1] === view.pair) at = i; });
  byId('pair-position').textContent = at >= 0 ? (at + 1) + ' of ' + sequence.length : 'rank ' + (view.pair + 1);
  byId('prev-pair').disabled = at <= 0;
  byId('next-pair').disabled = at < 0 ? sequence.length === 0 : at + 1 >= sequence.length;
}

function showPair(index, submission) {
  if (!byId('overview').hidden) overviewScroll = window.scrollY;
  var pair = data.pairs[index];
  view.pair = index;
  view.submission = submission;
  view.current = -1;
  var rank = 0;
  view.passages = pair.passages.map(function (q) {
    var flags = q[5];
    var colours = flags & FLAG_BASE ? UNCOUNTED.base : flags & FLAG_SHARED ? UNCOUNTED.shared : passageColours(rank++);
    return { first: [q[0], q[2]], last: [q[1], q[3]], tokens: q[4], flags: flags, colours: colours };
  });
  var indices = view.passages.map(function (p, k) { return k; });
  view.order = indices.filter(function (k) { return view.passages[k].flags === 0; })
    .concat(indices.filter(function (k) { return view.passages[k].flags !== 0; }));
  byId('overview').hidden = true;
  byId('pair-view').hidden = false;
  window.scrollTo(0, 0);
  renderPairBar(pair);
  renderSubmissionFiles(submission);
  buildSide(0, pair);
  buildSide(1, pair);
  buildPassageList();
  if (view.order.length) selectPassage(view.order[0]);
  void document.body.offsetHeight;
  window.tokalikeShown = { pair: index, ms: performance.now() };
}

function setUpPairView() {
  byId('back').addEventListener('click', back);
  byId('prev-pair').addEventListener('click', function () { stepPair(-1); });
  byId('next-pair').addEventListener('click', function () { stepPair(1); });
  byId('passage-list').addEventListener('click', function (event) {
    var button = event.target.closest('button');
    if (button) selectPassage(Number(button.getAttribute('data-passage')));
  });
  byId('submission-files').addEventListener('click', function (event) {
    var button = event.target.closest('button');
    if (button) go(view.submission, Number(button.getAttribute('data-pair')));
  });
  [0, 1].forEach(function (side) {
    var section = byId(side === 0 ? 'side-a' : 'side-b');
    var pane = section.querySelector('.code');
    pane.addEventListener('scroll', function () { updateRuler(side); });
    section.querySelector('.ruler').addEventListener('click', function (event) {
      var mark = event.target.closest('.mark');
      if (mark) selectPassage(Number(mark.getAttribute('data-passage')));
    });
    pane.addEventListener('click', function (event) {
      var row = event.target.closest('.ln');
      if (!row || !row.covering) return;
      // A line in two passages: each click takes the next of them.
      var here = row.covering;
      var at = here.indexOf(view.current);
      var k = at < 0 ? here[0] : here[(at + 1) % here.length];
      selectPassage(k, side, view.rows[side].indexOf(row));
    });
  });
}

document.addEventListener('keydown', function (event) {
  if (event.ctrlKey || event.metaKey || event.altKey) return;
  var target = event.target;
  if (target && (target.tagName === 'INPUT' || target.tagName === 'TEXTAREA' || target.tagName === 'SELECT' ||
                 target.isContentEditable)) return;
  if (!byId('pair-view').hidden) {
    switch (event.key) {
      case 'n': case 'j': stepPassage(1); break;
      case 'p': case 'k': stepPassage(-1); break;
      case ']': stepPair(1); break;
      case '[': stepPair(-1); break;
      case 'Escape': back(); break;
      default: return;
    }
    event.preventDefault();
  } else if (event.key === ']' && table.order.length) {
    openItem(table.order[0].index);
    event.preventDefault();
  }
});

renderHeader();
renderHistogram();
setUpGroups();
renderGroups();
setUpTable();
renderTable();
setUpPairView();
window.addEventListener('hashchange', route);
route();
window.tokalikeReady = performance.now();
})();
)js";

}  // namespace

std::string_view html_page_script() {
    return SCRIPT;
}
