// The script of tokalike-batch's HTML view (view.html, view.css).  It
// reads the JSON data block once and builds the overview (what to review
// first, histogram, groups, files, ranked table) and, on demand, the one
// pair being looked at; nothing else is ever in the document, so a class
// of thousands of pairs opens as fast as one.  Everything from the report
// enters the document through textContent, setAttribute on SVG geometry,
// or style properties: never as markup.
//
// The page's state is the location's fragment: #pair-N (N the rank,
// from 1) or, by submission, #submission-S/pair-N, so that a link to one
// pair can be sent.  After a pair is drawn the page sets
// window.tokalikeShown = {pair, ms} (ms from navigation start), and after
// the overview window.tokalikeReady, which the tests and
// bench/html_view.py read.  Each time a fragment has been drawn, the
// root element's data-route is set to it: the fragment changes at once
// but is drawn on the next hashchange event, so a reader (a test) knows
// the page has caught up when data-route equals location.hash.
(function () {
'use strict';

var data = JSON.parse(document.getElementById('report-data').textContent);
// The records are arrays whose slots data.schema names (html_schema.h):
// each is read back into an object by those names, and a field the page
// needs that the schema lacks stops the page here, not later.
function reader(kind, needed) {
  var names = data.schema[kind];
  needed.forEach(function (name) {
    if (names.indexOf(name) < 0) throw new Error('the report has no field ' + kind + '.' + name);
  });
  return function (q) {
    var o = {};
    for (var i = 0; i < names.length; i++) o[names[i]] = q[i];
    return o;
  };
}
var readFile = reader('file', ['name', 'role', 'submission', 'tokens', 'lines', 'text', 'missing', 'base',
                               'best', 'partner', 'partners', 'cells']);
var readPair = reader('pair', ['a', 'b', 'similarity', 'coverage', 'coveredA', 'coveredB', 'runs', 'longest',
                               'runTokens', 'linesA',
                               'linesB', 'passages']);
var readPassage = reader('passage', ['aFirst', 'aLast', 'bFirst', 'bLast', 'tokens', 'counted', 'base',
                                     'shared', 'renames', 'moreRenames', 'literals', 'marksA', 'marksB']);
var readSubmission = reader('submission', ['name', 'best', 'partner', 'partners']);
var readSubmissionPair = reader('submissionPair', ['a', 'b', 'similarity', 'coverage', 'tokensA', 'tokensB',
                                                   'coveredA', 'coveredB', 'runs', 'longest', 'runTokens', 'linesA',
                                                   'linesB', 'pairs']);
data.files = data.files.map(readFile);
data.submissions = data.submissions.map(readSubmission);
data.pairs = data.pairs.map(function (q) {
  var p = readPair(q);
  return { files: [p.a, p.b], similarity: p.similarity, coverage: p.coverage, runs: p.runs, longest: p.longest,
           covered: [p.coveredA, p.coveredB], runTokens: p.runTokens, lines: [p.linesA, p.linesB],
           passages: p.passages.map(readPassage) };
});
data.submissionPairs = data.submissionPairs.map(function (q) {
  var s = readSubmissionPair(q);
  return { submissions: [s.a, s.b], similarity: s.similarity, coverage: s.coverage, tokens: [s.tokensA, s.tokensB],
           runs: s.runs, longest: s.longest, covered: [s.coveredA, s.coveredB], runTokens: s.runTokens,
           lines: [s.linesA, s.linesB], pairs: s.pairs };
});
var bySubmission = !!data.bySubmission;
var PAGE_ROWS = 300, REVIEW_MOST = 10;
var WARM = data.warm, HOT = data.hot;
var FLAG_BASE = 1, FLAG_SHARED = 2;
// The passage colours are view.css's --p0 .. --p7.
var PALETTE = 8;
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
function percent(x) { return Math.round(Math.max(0, Math.min(1, x)) * 100) + ' %'; }
function heat(x) { return x >= HOT ? 'hot' : x >= WARM ? 'warm' : ''; }
function plural(n, one, many) { return n + ' ' + (n === 1 ? one : many); }
function tenth(x) { return Math.min(9, Math.max(0, Math.floor(x * 10 + 1e-9))); }

// ----------------------------------------------------------------- names

// Names come as the table shows them (shown_name in text_escape.cpp):
// tabs, controls, the backslash and the characters that would reorder or
// hide the text around them are escapes already.

// The folder every file of the class lies in, shown once in the header
// and left out of every name below it.
var prefix = (function () {
  // Base files often lie elsewhere: they keep their whole names.
  var names = data.files.filter(function (f) { return f.role !== 'base'; }).map(function (f) { return f.name; });
  if (!names.length) return '';
  var common = names[0].slice(0, names[0].lastIndexOf('/') + 1);
  names.forEach(function (n) {
    while (common && n.slice(0, common.length) !== common) {
      common = common.slice(0, common.slice(0, -1).lastIndexOf('/') + 1);
    }
  });
  return common;
})();

function shortName(name) {
  return prefix && name.slice(0, prefix.length) === prefix ? name.slice(prefix.length) : name;
}

function fileName(index) { var f = data.files[index]; return f ? shortName(f.name) : '(file ' + index + ')'; }
function submissionName(index) {
  var s = data.submissions[index];
  return s ? shortName(s.name) : '(submission ' + index + ')';
}
function nodeName(index) { return bySubmission ? submissionName(index) : fileName(index); }

// A name as an isolated run of text that breaks only after / _ - and .
function nameNode(text) {
  var bdi = document.createElement('bdi');
  bdi.className = 'name';
  var parts = text.split(/(?<=[\/_\-.])/);
  parts.forEach(function (part, i) {
    if (i > 0) bdi.append(document.createElement('wbr'));
    bdi.append(part);
  });
  return bdi;
}

// ----------------------------------------------------------------- items

// What the overview ranks: file pairs, or submission pairs.
var items = [];
var submissionOfPair = [];
// A file's lines as an editor counts them, when its text is on the page:
// the programs count one more after a final line feed, which no passage
// can cover.
function fileLines(index) {
  var f = data.files[index];
  if (!f) return 0;
  if (f.editorLines === undefined) {
    var text = f.text;
    if (typeof text !== 'string') f.editorLines = f.lines;
    else {
      var count = 0;
      for (var at = text.indexOf('\n'); at >= 0; at = text.indexOf('\n', at + 1)) count++;
      f.editorLines = count + (text !== '' && text[text.length - 1] !== '\n' ? 1 : 0);
    }
  }
  return f.editorLines;
}
var submissionLines = [];
data.files.forEach(function (f, i) {
  if (f.submission >= 0) submissionLines[f.submission] = (submissionLines[f.submission] || 0) + fileLines(i);
});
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
                 covered: sp.covered, runTokens: sp.runTokens, files: sp.pairs.length, pairs: sp.pairs,
                 share: sp.submissions.map(function (s, side) {
                   return submissionLines[s] ? sp.lines[side] / submissionLines[s] : 0;
                 }),
                 search: words.join('\n').toLowerCase() });
  });
} else {
  data.pairs.forEach(function (p, index) {
    var names = p.files.map(fileName);
    items.push({ index: index, names: names, nodes: p.files, similarity: p.similarity,
                 coverage: p.coverage,
                 tokens: p.files.map(function (f) { return data.files[f] ? data.files[f].tokens : 0; }),
                 runs: p.runs, longest: p.longest, covered: p.covered, runTokens: p.runTokens, files: 1,
                 pairs: [index],
                 share: p.files.map(function (f, side) {
                   return fileLines(f) ? p.lines[side] / fileLines(f) : 0;
                 }),
                 search: names.join('\n').toLowerCase() });
  });
}
var unit = bySubmission ? ['submission pair', 'submission pairs'] : ['pair', 'pairs'];

// ---------------------------------------------------------------- header

function renderHeader() {
  var roles = { new: 0, old: 0, base: 0 };
  data.files.forEach(function (f) { roles[f.role] = (roles[f.role] || 0) + 1; });
  byId('page-title').textContent = 'Similar files: ' + plural(data.ranked, unit[0], unit[1]) +
    ' among ' + plural(data.files.length - roles.base, 'file', 'files');
  var parts = ['language ' + data.language];
  if (roles.old) parts.push(plural(roles.old, 'old file', 'old files'));
  if (roles.base) parts.push(plural(roles.base, 'base file', 'base files') + ' (passages they hold do not count)');
  if (bySubmission) parts.push(plural(data.submissions.length, 'submission', 'submissions'));
  byId('page-summary').textContent = parts.join(' \u00b7 ');
  if (prefix) {
    var folder = byId('page-folder');
    folder.hidden = false;
    folder.append('All files are in ', nameNode(prefix), '; names below leave it out.');
  }
  var options = byId('page-options');
  if (data.options.length) {
    options.append('program options ');
    options.append(make('span', 'tag', data.options.join(' ')));
  }
  if (data.omitted > 0) {
    var note = byId('page-omitted');
    note.hidden = false;
    var kept = plural(items.length, unit[0], unit[1]);
    var left = plural(data.omitted, unit[0], unit[1]);
    var why = data.cut === 'min'
      ? 'below --min ' + (data.min.score === 'coverage' ? 'coverage=' : '') + data.min.value +
        ' are left out, as in the table'
      : data.cut === 'top' ? 'beyond --top ' + items.length + ' are left out, as in the table'
      : 'of similarity ' + score(data.below) + ' and less are left out to keep the page small (at most ' +
        plural(data.limits.pairs, 'pair', 'pairs') + ' and ' +
        String(Math.round(data.limits.text / 104857.6) / 10) + ' MiB of file text); run tokalike-batch with --min or --top to choose';
    note.textContent = 'This page holds the ' + kept + ' ranked first; the other ' + left + ' ' + why +
      '. The histogram and the files count them all.';
  }
  // Who is in the class but was not compared: a reader of the page alone
  // must learn it too.
  var missed = data.notCompared || [];
  if (missed.length) {
    var box = byId('page-not-compared');
    box.hidden = false;
    box.append(make('p', '', 'Not compared: ' + plural(missed.length, 'student', 'students') +
                    ' of the class, in no pair below.'));
    var list = make('ul');
    missed.forEach(function (m) {
      var li = make('li');
      li.append(nameNode(m[0]), ': ' + m[1]);
      list.append(li);
    });
    box.append(list);
  }
  document.title = byId('page-title').textContent;
  byId('histogram-title').textContent = 'Similarity of the ' + unit[1];
  if (bySubmission) {
    byId('groups-title').textContent = 'Groups of submissions';
    byId('pairs-title').textContent = 'Submission pairs, most similar first';
    byId('files-title').textContent = 'Submissions';
    byId('groups').setAttribute('aria-label', 'Groups of submissions');
  }
}

// ---------------------------------------------------------- review first

// The pairs a reader should look at first: those whose similarity or
// coverage reaches HOT, by the higher of the two.  A small file copied
// whole into a large one has a low similarity but a high coverage, and
// one side nearly all covered; a score made of many short runs has a
// longest run far below its sum.
function renderReview() {
  var chosen = items.filter(function (it) { return it.pairs.length && (it.similarity >= HOT || it.coverage >= HOT); });
  chosen.sort(function (x, y) {
    return Math.max(y.similarity, y.coverage) - Math.max(x.similarity, x.coverage) || x.index - y.index;
  });
  var list = byId('review-list');
  list.replaceChildren();
  chosen.slice(0, REVIEW_MOST).forEach(function (it) {
    var item = make('li');
    var button = make('button', it.similarity >= HOT ? 'hot' : 'warm');
    button.type = 'button';
    button.setAttribute('data-item', it.index);
    var names = make('span', 'names');
    names.append(nameNode(it.names[0]), ' \u2194 ', nameNode(it.names[1]));
    var facts = make('span', 'facts');
    facts.append('similarity ', make('b', '', score(it.similarity)), ' \u00b7 coverage ',
                 make('b', '', score(it.coverage)), ' \u00b7 lines covered A ', make('b', 'share', percent(it.share[0])),
                 ' \u00b7 B ', make('b', 'share', percent(it.share[1])));
    button.append(names, facts);
    var whole = Math.max(it.share[0], it.share[1]), part = Math.min(it.share[0], it.share[1]);
    if (whole >= 0.8 && part < 0.5) button.append(make('span', 'why', 'one file nearly all in the other'));
    if (it.runs >= 8 && it.longest * 4 < it.runTokens) {
      button.append(make('span', 'why', plural(it.runs, 'run', 'runs') + ', longest ' + it.longest));
    }
    item.append(button);
    list.append(item);
  });
  var more = chosen.length - Math.min(chosen.length, REVIEW_MOST);
  byId('review-note').textContent = chosen.length
    ? 'The ' + unit[1] + ' whose similarity or coverage reaches ' + HOT.toFixed(1) + ', highest first' +
      (more ? '; ' + more + ' more are in the table.' : '.')
    : 'No ' + unit[0] + ' reaches ' + HOT.toFixed(1) + ' in similarity or coverage.';
  list.addEventListener('click', function (event) {
    var button = event.target.closest('button');
    if (button) openItem(Number(button.getAttribute('data-item')));
  });
}

// ------------------------------------------------------------- histogram

// Over every ranked pair of the class, on the page or not.  The heights
// follow the logarithm of the count, so that 14 pairs stay visible
// beside 335,000.
function renderHistogram() {
  var counts = data.histogram;
  var chart = byId('histogram');
  chart.replaceChildren();
  var left = 36, right = 450, top = 22, base = 196;
  var most = Math.max.apply(null, counts.concat([1]));
  var step = (right - left) / 10;
  chart.append(makeSvg('line', { 'class': 'axis-line', x1: left, y1: base + 0.5, x2: right, y2: base + 0.5 }));
  for (var bin = 0; bin < 10; bin++) {
    var count = counts[bin];
    var height = count === 0 ? 0 : Math.max(4, Math.round(Math.log(1 + count) / Math.log(1 + most) * (base - top)));
    var x = left + bin * step + 4;
    var label = (bin / 10).toFixed(1) + '\u2013' + ((bin + 1) / 10).toFixed(1) + ': ' + plural(count, unit[0], unit[1]);
    var bar = makeSvg('rect', { 'class': 'bar ' + heat(bin / 10), x: x, y: base - height, width: step - 8,
                                height: height, rx: 2, 'data-bin': bin, 'data-count': count,
                                tabindex: 0, role: 'button', 'aria-label': label + '; list them from ' + (bin / 10).toFixed(1) });
    bar.append(makeSvg('title', {}, label));
    chart.append(bar);
    chart.append(makeSvg('text', { 'class': 'count', x: x + (step - 8) / 2, y: base - height - 5, 'aria-hidden': 'true' },
                         count));
    chart.append(makeSvg('text', { 'class': 'axis', x: left + bin * step, y: base + 15, 'aria-hidden': 'true' },
                         bin === 0 ? '0' : (bin / 10).toFixed(1)));
  }
  chart.append(makeSvg('text', { 'class': 'axis', x: right, y: base + 15, 'aria-hidden': 'true' }, '1'));
  chart.append(makeSvg('text', { 'class': 'axis', x: (left + right) / 2, y: base + 34, 'aria-hidden': 'true' },
                       'similarity'));
  function pick(bar) {
    byId('filter-min').value = (Number(bar.getAttribute('data-bin')) / 10).toFixed(1);
    readFilters();
    byId('pairs-card').scrollIntoView({ block: 'start' });
  }
  chart.addEventListener('click', function (event) {
    var bar = event.target.closest('.bar');
    if (bar) pick(bar);
  });
  chart.addEventListener('keydown', function (event) {
    var bar = event.target.closest('.bar');
    if (bar && (event.key === 'Enter' || event.key === ' ')) { event.preventDefault(); pick(bar); }
  });
  byId('histogram-note').textContent = 'How many of all ' + plural(data.ranked, unit[0], unit[1]) +
    ' fall in each tenth of similarity; the heights grow with the logarithm of the count. ' +
    'Click a bar (or Enter on it) to list the pairs from there up.';
}

// ---------------------------------------------------------------- groups

function groupScore() { return byId('group-score').value === 'coverage' ? 'coverage' : 'similarity'; }

function groupsOf(threshold, key) {
  var parent = {};
  function find(x) { while (parent[x] !== x) { parent[x] = parent[parent[x]]; x = parent[x]; } return x; }
  var linking = items.filter(function (it) { return it[key] >= threshold - 1e-9 && it.nodes[0] !== it.nodes[1]; });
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
    group.best = Math.max(group.best, it[key]);
  });
  return Object.keys(groups).map(function (k) { return groups[k]; }).sort(function (x, y) {
    return y.nodes.length - x.nodes.length || y.best - x.best;
  });
}

// Beyond these the drawing says nothing more and takes long to build:
// 19,900 links took 1.25 s to draw, 1,500 take 60 ms.
var GROUPS_DRAWN = 60, LABELS_UP_TO = 36, LINKS_DRAWN = 1500;
var LABEL_HEIGHT = 13, LABEL_GAP = 14;
var measurer = document.createElement('canvas').getContext('2d');

var labelFont = '';
function textWidth(text) {
  if (!labelFont) labelFont = '10px ' + getComputedStyle(document.body).getPropertyValue('--sans');
  measurer.font = labelFont;
  return Math.ceil(measurer.measureText(text).width) + 2;
}

// Labels in two columns beside the circle, each in the column of its
// node's side and in its node's order from the top, pushed apart so that
// none overlaps another; the frame is as wide as the longest label needs.
function placeLabels(group, place, cx, cy, radius) {
  var columns = [[], []];
  group.nodes.forEach(function (node) {
    var p = place[node];
    columns[p.x < cx - 0.5 || (Math.abs(p.x - cx) <= 0.5 && p.y > cy) ? 0 : 1].push(node);
  });
  var widths = [0, 0];
  var spans = [0, 0];
  columns.forEach(function (column, side) {
    column.sort(function (m, n) { return place[m].y - place[n].y; });
    var y = -Infinity;
    column.forEach(function (node) {
      var p = place[node];
      p.text = nodeName(node);
      p.width = textWidth(p.text);
      widths[side] = Math.max(widths[side], p.width);
      p.ly = Math.max(p.y, y + LABEL_HEIGHT);
      y = p.ly;
      p.side = side;
    });
    if (column.length) {
      // Pushed below the circle: centred on it again.
      var first = place[column[0]].ly, last = place[column[column.length - 1]].ly;
      var shift = last > cy + radius ? Math.max(0, (first + last) / 2 - cy) : 0;
      column.forEach(function (node) { place[node].ly -= shift; });
      spans[side] = [place[column[0]].ly, place[column[column.length - 1]].ly];
    }
  });
  return { widths: widths, spans: spans };
}

function renderGroups() {
  var threshold = Number(byId('group-min').value);
  var key = groupScore();
  byId('group-min-value').textContent = threshold.toFixed(2);
  var groups = groupsOf(threshold, key);
  var chart = byId('groups');
  chart.replaceChildren();
  var width = 640, gap = 12, x = 0, y = 0, rowHeight = 0, widest = 0;
  var drawn = groups.slice(0, GROUPS_DRAWN);
  var links = [];
  drawn.forEach(function (group) { links = links.concat(group.edges); });
  var strongest = null;
  if (links.length > LINKS_DRAWN) {
    links.sort(function (x, y) { return y[key] - x[key] || x.index - y.index; });
    strongest = new Set(links.slice(0, LINKS_DRAWN));
  }
  drawn.forEach(function (group) {
    var n = group.nodes.length;
    var labels = n <= LABELS_UP_TO;
    var radius = n <= 2 ? 40 : Math.max(40, n * 7);
    var place = {};
    group.nodes.forEach(function (node, i) {
      var angle = n === 2 ? Math.PI * i : 2 * Math.PI * i / n - Math.PI / 2;
      place[node] = { x: radius * Math.cos(angle), y: radius * Math.sin(angle) };
    });
    var layout = labels ? placeLabels(group, place, 0, 0, radius) : { widths: [0, 0], spans: [0, 0] };
    var leftWidth = labels ? layout.widths[0] + LABEL_GAP + 8 : 16;
    var rightWidth = labels ? layout.widths[1] + LABEL_GAP + 8 : 16;
    var top = -radius, bottom = radius;
    layout.spans.forEach(function (span) {
      if (span) { top = Math.min(top, span[0] - LABEL_HEIGHT); bottom = Math.max(bottom, span[1] + 4); }
    });
    var w = leftWidth + 2 * radius + rightWidth, h = bottom - top + 24;
    if (x > 0 && x + w > width) { x = 0; y += rowHeight + gap; rowHeight = 0; }
    var cx = x + leftWidth + radius, cy = y + 12 - top;
    Object.keys(place).forEach(function (node) {
      var p = place[node];
      p.x += cx; p.y += cy;
      if (p.ly !== undefined) p.ly += cy;
    });
    var box = makeSvg('g', { 'class': 'group' });
    box.append(makeSvg('rect', { 'class': 'frame', x: x, y: y, width: w, height: h, rx: 8 }));
    group.edges.forEach(function (it) {
      if (strongest && !strongest.has(it)) return;
      var a = place[it.nodes[0]], b = place[it.nodes[1]];
      var strength = threshold >= 1 ? 1 : (it[key] - threshold) / (1 - threshold);
      var edge = makeSvg('g', { 'class': 'edge', 'data-item': it.index });
      edge.append(makeSvg('title', {}, it.names[0] + ' \u2194 ' + it.names[1] + ': similarity ' + score(it.similarity) +
                                       ', coverage ' + score(it.coverage)));
      edge.append(makeSvg('line', { 'class': 'hit', x1: a.x, y1: a.y, x2: b.x, y2: b.y }));
      edge.append(makeSvg('line', { 'class': 'shown', x1: a.x, y1: a.y, x2: b.x, y2: b.y,
                                    stroke: it[key] >= HOT ? 'var(--hot-bar)' : it[key] >= WARM ? 'var(--warm-bar)' : 'var(--cool-bar)',
                                    'stroke-width': (1.5 + 4 * Math.max(0, strength)).toFixed(2) }));
      box.append(edge);
    });
    group.nodes.forEach(function (node) {
      var p = place[node];
      var name = nodeName(node);
      var role = bySubmission ? 'new' : (data.files[node] || {}).role;
      var dot = makeSvg('g', { 'class': 'node', 'data-node': node, tabindex: 0, role: 'button',
                               'aria-label': name + ': list its pairs' });
      dot.append(makeSvg('title', {}, name));
      if (labels) {
        var lx = p.side === 0 ? cx - radius - LABEL_GAP : cx + radius + LABEL_GAP;
        dot.append(makeSvg('line', { 'class': 'leader', x1: p.x, y1: p.y, x2: lx + (p.side === 0 ? 3 : -3), y2: p.ly - 3 }));
        dot.append(makeSvg('text', { x: lx, y: p.ly, 'text-anchor': p.side === 0 ? 'end' : 'start',
                                     'data-width': p.width }, p.text));
      }
      dot.append(makeSvg('circle', { cx: p.x, cy: p.y, r: 6, fill: role === 'old' ? 'var(--muted)' : 'var(--accent)' }));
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
    chart.append(makeSvg('text', { x: widest / 2, y: 24, 'text-anchor': 'middle', fill: 'var(--muted)', 'font-size': 13 },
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

function listPairsOf(node) {
  table.node = node;
  byId('filter-min').value = '0';
  readFilters();
  byId('pairs-card').scrollIntoView({ block: 'start' });
}

function setUpGroups() {
  byId('group-min').addEventListener('input', renderGroups);
  byId('group-score').addEventListener('change', renderGroups);
  var chart = byId('groups');
  chart.addEventListener('click', function (event) {
    var edge = event.target.closest('.edge');
    if (edge) { openItem(Number(edge.getAttribute('data-item'))); return; }
    var node = event.target.closest('.node');
    if (node) listPairsOf(Number(node.getAttribute('data-node')));
  });
  chart.addEventListener('keydown', function (event) {
    var node = event.target.closest('.node');
    if (node && (event.key === 'Enter' || event.key === ' ')) {
      event.preventDefault();
      listPairsOf(Number(node.getAttribute('data-node')));
    }
  });
}

// ----------------------------------------------------------------- files

// One row per file (or submission) with its highest similarity over the
// whole class, the partner of it and how many pairs of at least WARM it
// is in; files with no pair are listed too.  A click lists its pairs.
function renderFiles() {
  var rows = [];
  if (bySubmission) {
    data.submissions.forEach(function (s, i) { rows.push({ node: i, name: submissionName(i), record: s }); });
  } else {
    data.files.forEach(function (f, i) { if (f.role !== 'base') rows.push({ node: i, name: fileName(i), record: f }); });
  }
  rows.sort(function (x, y) { return y.record.best - x.record.best || x.node - y.node; });
  var head = byId('files-head');
  [['File', ''], ['Highest similarity', 'num'], ['With', ''], ['Pairs of ' + WARM.toFixed(1) + ' or more', 'num']]
    .forEach(function (c, i) {
      var th = make('th', c[1]);
      th.append(make('span', '', i === 0 && bySubmission ? 'Submission' : c[0]));
      th.scope = 'col';
      head.append(th);
    });
  var body = byId('files-body');
  var all = document.createDocumentFragment();
  rows.forEach(function (r) {
    var row = make('tr', heat(r.record.best));
    row.setAttribute('data-node', r.node);
    row.tabIndex = 0;
    var name = make('td', 'name');
    name.append(nameNode(r.name));
    var best = make('td', 'num');
    scoreCell(best, r.record.best);
    var partner = make('td', 'name');
    if (r.record.partner >= 0) partner.append(nameNode(nodeName(r.record.partner)));
    else partner.textContent = 'no pair';
    row.append(name, best, partner, make('td', 'num', r.record.partners));
    all.append(row);
  });
  body.append(all);
  var none = rows.filter(function (r) { return r.record.partner < 0; }).length;
  byId('files-note').textContent = plural(rows.length, bySubmission ? 'submission' : 'file',
                                          bySubmission ? 'submissions' : 'files') +
    (none ? ', ' + none + ' of them in no pair' : '') + '. Click a row to list its pairs.';
  function pick(row) { if (row) listPairsOf(Number(row.getAttribute('data-node'))); }
  body.addEventListener('click', function (event) { pick(event.target.closest('tr')); });
  body.addEventListener('keydown', function (event) {
    if (event.key === 'Enter') pick(event.target.closest('tr'));
  });
}

// ----------------------------------------------------------------- table

var columns = [
  { key: 'rank', label: '#', numeric: true, value: function (it) { return it.index; },
    show: function (it) { return it.index + 1; } },
  { key: 'a', label: bySubmission ? 'Submission a' : 'File a', name: true, value: function (it) { return it.names[0]; } },
  { key: 'b', label: bySubmission ? 'Submission b' : 'File b', name: true, value: function (it) { return it.names[1]; } },
  { key: 'similarity', label: 'Similarity', numeric: true, descending: true, bar: true,
    value: function (it) { return it.similarity; } },
  { key: 'coverage', label: 'Coverage', numeric: true, descending: true, bar: true,
    value: function (it) { return it.coverage; } },
  { key: 'tokens', label: 'Tokens', numeric: true, descending: true, narrow: true,
    value: function (it) { return it.tokens[0] + it.tokens[1]; },
    show: function (it) { return it.tokens[0] + ' / ' + it.tokens[1]; } },
  { key: 'runs', label: 'Runs', numeric: true, descending: true, narrow: true, value: function (it) { return it.runs; } },
  { key: 'longest', label: 'Longest', numeric: true, descending: true, narrow: true,
    value: function (it) { return it.longest; } },
  { key: 'covered', label: 'Covered', numeric: true, descending: true, narrow: true,
    value: function (it) { return it.covered[0] + it.covered[1]; },
    show: function (it) { return it.covered[0] + ' / ' + it.covered[1]; } }
];
if (bySubmission) {
  columns.push({ key: 'files', label: 'File pairs', numeric: true, descending: true, narrow: true,
                 value: function (it) { return it.files; } });
}

var table = { key: 'rank', descending: false, name: '', min: 0, node: -1, limit: PAGE_ROWS, order: items.slice() };

function sortedItems() {
  var name = table.name.toLowerCase();
  var kept = items.filter(function (it) {
    return it.similarity >= table.min - 1e-9 && (name === '' || it.search.indexOf(name) >= 0) &&
           (table.node < 0 || it.nodes[0] === table.node || it.nodes[1] === table.node);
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
  var box = make('div', 'score ' + heat(value));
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
      var cell = make('td', 'c-' + c.key + (c.numeric ? ' num' : ' name') + (c.narrow ? ' narrow-hide' : ''));
      if (c.bar) scoreCell(cell, c.value(it));
      else if (c.name) cell.append(nameNode(c.value(it)));
      else cell.textContent = String(c.show ? c.show(it) : c.value(it));
      row.append(cell);
    });
    rows.append(row);
  });
  body.append(rows);
  byId('pairs-count').textContent = table.order.length === items.length
    ? plural(items.length, unit[0], unit[1])
    : table.order.length + ' of ' + plural(items.length, unit[0], unit[1]);
  var only = byId('filter-node');
  only.replaceChildren();
  only.hidden = table.node < 0;
  if (table.node >= 0) {
    var clear = make('button', 'tool', 'show all');
    clear.type = 'button';
    clear.addEventListener('click', function () { table.node = -1; readFilters(); });
    only.append('only the pairs of ', nameNode(nodeName(table.node)), ' ', clear);
  }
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

// The table's rows as they are filtered and sorted, all of them, with the
// names in full.  A field that a spreadsheet would take for a formula
// starts with an apostrophe.
function tableCsv() {
  function field(value) {
    var text = String(value);
    if (/^[=+\-@\t\r]/.test(text)) text = "'" + text;
    // Quoted when it holds any separator a spreadsheet may split on.
    return /[",;\t\r\n]/.test(text) ? '"' + text.replace(/"/g, '""') + '"' : text;
  }
  var what = bySubmission ? 'submission' : 'file';
  var lines = [['rank', what + ' a', what + ' b', 'similarity', 'coverage', 'tokens a', 'tokens b', 'runs',
                'longest', 'covered a', 'covered b'].join(',')];
  table.order.forEach(function (it) {
    var full = it.nodes.map(function (n) {
      var r = bySubmission ? data.submissions[n] : data.files[n];
      return r ? r.name : '';
    });
    lines.push([it.index + 1, full[0], full[1], score(it.similarity), score(it.coverage), it.tokens[0], it.tokens[1],
                it.runs, it.longest, it.covered[0], it.covered[1]].map(field).join(','));
  });
  return lines.join('\r\n') + '\r\n';
}

function downloadCsv() {
  var blob = new Blob([tableCsv()], { type: 'text/csv;charset=utf-8' });
  var link = make('a');
  link.href = URL.createObjectURL(blob);
  link.download = 'pairs.csv';
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(function () { URL.revokeObjectURL(link.href); }, 1000);
}

function setUpTable() {
  var head = byId('pairs-head');
  columns.forEach(function (c) {
    var th = make('th', (c.numeric ? 'num' : '') + (c.narrow ? ' narrow-hide' : ''));
    th.setAttribute('data-key', c.key);
    th.scope = 'col';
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
  byId('download-csv').addEventListener('click', downloadCsv);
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

// The overview item last opened: focus goes back to its row.
var lastItem = -1;

function openItem(index) {
  var it = items[index];
  if (!it || it.pairs.length === 0) return;
  lastItem = index;
  go(bySubmission ? index : -1, it.pairs[0]);
}

var overviewScroll = 0;

function route() {
  showFragment(location.hash);
  document.documentElement.setAttribute('data-route', location.hash);
}

function showFragment(hash) {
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
  drawOverview();
  var wasHidden = byId('overview').hidden;
  byId('pair-view').hidden = true;
  byId('overview').hidden = false;
  if (wasHidden) {
    window.scrollTo(0, overviewScroll);
    var row = lastItem >= 0 && byId('pairs-body').querySelector('tr[data-item="' + lastItem + '"]');
    if (row) {
      Array.prototype.forEach.call(byId('pairs-body').querySelectorAll('tr.current'), function (r) {
        r.classList.remove('current');
      });
      row.classList.add('current');
      row.focus({ preventScroll: true });
      var box = row.getBoundingClientRect();
      if (box.top < 0 || box.bottom > window.innerHeight) row.scrollIntoView({ block: 'center' });
    }
  }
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
    it.pairs.forEach(function (p) { sequence.push([bySubmission ? it.index : -1, p, it.index]); });
  });
  return sequence;
}

function stepPair(direction) {
  var sequence = pairSequence();
  var at = -1;
  sequence.forEach(function (entry, i) { if (entry[0] === view.submission && entry[1] === view.pair) at = i; });
  var next = at < 0 ? 0 : at + direction;
  if (next >= 0 && next < sequence.length) {
    lastItem = sequence[next][2];
    go(sequence[next][0], sequence[next][1]);
  }
}

// ------------------------------------------------------------- pair view

// cells: per side, a notebook's [cell, line, cell, line, ...] for each
// line of its joined code cells, or null.
var view = { pair: -1, submission: -1, passages: [], order: [], current: -1, rows: [[], []], panes: [],
             rulers: [], lines: [[], []], names: ['', ''], shown: 0, cells: [null, null] };

function passageColours(rank) {
  var k = rank % PALETTE;
  return { fill: 'var(--p' + k + ')', strong: 'var(--p' + k + '-strong)', current: 'var(--p' + k + '-current)',
           cls: 'c' + k };
}

var UNCOUNTED = {
  base: { fill: 'var(--base-fill)', strong: 'var(--base-strong)', current: 'var(--base-current)', cls: 'cb' },
  shared: { fill: 'var(--shared-fill)', strong: 'var(--shared-strong)', current: 'var(--shared-current)', cls: 'cs' }
};
// Drawn over a passage's colour on the lines a base file holds too.
var HATCH = 'repeating-linear-gradient(135deg, var(--base-hatch) 0 4px, transparent 4px 8px)';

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

// A line as its file counts it: in a notebook the cell and the line in it.
function lineLabel(n, side) {
  var cells = view.cells[side];
  if (!cells || n < 1 || 2 * n > cells.length) return String(n);
  return 'cell ' + cells[2 * n - 2] + ' line ' + cells[2 * n - 1];
}

function lineRange(passage, side) {
  var first = passage.first[side], last = passage.last[side];
  var cells = view.cells[side];
  if (cells && first !== last && 2 * last <= cells.length && first >= 1 &&
      cells[2 * first - 2] === cells[2 * last - 2])
    return 'cell ' + cells[2 * first - 2] + ' lines ' + cells[2 * first - 1] + '\u2013' + cells[2 * last - 1];
  return first === last ? lineLabel(first, side) : lineLabel(first, side) + '\u2013' + lineLabel(last, side);
}

function sizeText(p) {
  if (p.flags === 0 && p.counted < p.tokens) return p.counted + ' of ' + plural(p.tokens, 'token', 'tokens') + ' counted';
  return plural(p.tokens, 'token', 'tokens');
}

// A line of one passage takes the passage's class (view.css colours it,
// and .current, and the hatch over base lines), which is much faster to
// draw than a style of its own on every line (a pair of two 500-line
// files shown in a median 115 ms against 160 ms, on a busy machine).  A
// line where passages meet has bands.
function paintRow(row, covering) {
  if (covering.length === 1) {
    row.classList.add(view.passages[covering[0]].colours.cls);
    return;
  }
  var fills = covering.map(function (k) {
    var p = view.passages[k];
    return k === view.current ? p.colours.current : p.colours.fill;
  });
  // Two passages meet on this line: one band each, top to bottom.
  var background = fills.map(function (fill, i) {
    return 'linear-gradient(' + fill + ', ' + fill + ') 0 ' + (100 * i / fills.length).toFixed(2) +
           '% / 100% ' + (100 / fills.length).toFixed(2) + '% no-repeat';
  }).join(', ');
  row.style.background = (row.inBase ? HATCH + ', ' : '') + background;
  var lead = view.passages[covering.indexOf(view.current) >= 0 ? view.current : covering[0]];
  row.firstChild.style.boxShadow = 'inset -4px 0 0 ' + lead.colours.strong;
}

// What the copier changed inside a passage, from the programs' own tokens
// (tokalike-batch aligns them): the names renamed, "count \u2192 total",
// as names are shown everywhere (bdi), and how many literals differ.
function renamesNode(p) {
  var box = make('span', 'renames');
  p.renames.forEach(function (r, i) {
    if (i > 0) box.append(', ');
    box.append(nameNode(r[0]), ' \u2192 ', nameNode(r[1]));
  });
  if (p.moreRenames > 0)
    box.append(p.renames.length ? ' +' + p.moreRenames + ' more' : plural(p.moreRenames, 'name', 'names') + ' renamed');
  return box;
}

function renamesText(p) {
  var text = p.renames.map(function (r) { return r[0] + ' \u2192 ' + r[1]; }).join(', ');
  if (!text) return plural(p.moreRenames, 'name', 'names');
  return p.moreRenames > 0 ? text + ' +' + p.moreRenames + ' more' : text;
}

function changesText(p) {
  var parts = [];
  if (p.renames.length || p.moreRenames) parts.push('renamed ' + renamesText(p));
  if (p.literals) parts.push(plural(p.literals, 'literal differs', 'literals differ'));
  return parts.join('; ');
}

// The differing literals of side `side` on each line: line -> [[column,
// length, passage], ...] in the line's UTF-16 code units.
function literalMarks(side) {
  var marks = {};
  view.passages.forEach(function (p, k) {
    var flat = p.marks[side] || [];
    for (var i = 0; i + 2 < flat.length; i += 3)
      (marks[flat[i]] || (marks[flat[i]] = [])).push([flat[i + 1], flat[i + 2], k]);
  });
  Object.keys(marks).forEach(function (line) { marks[line].sort(function (x, y) { return x[0] - y[0]; }); });
  return marks;
}

// The text of a line into `text`, each differing literal underlined in
// its passage's strong colour.  visible() keeps every code unit in place,
// so the columns hold on the shown text.
function fillLine(text, line, marks) {
  var shown = visible(line);
  if (!marks) { text.textContent = shown; return; }
  var at = 0;
  marks.forEach(function (m) {
    var from = Math.max(at, Math.min(m[0], shown.length)), to = Math.min(shown.length, m[0] + m[1]);
    if (to <= from) return;
    if (from > at) text.append(shown.slice(at, from));
    var mark = make('span', 'dl', shown.slice(from, to));
    mark.style.textDecorationColor = view.passages[m[2]].colours.strong;
    mark.title = 'A literal that differs in passage ' + view.passages[m[2]].number;
    text.append(mark);
    at = to;
  });
  if (at < shown.length) text.append(shown.slice(at));
}

function rowTitle(row) {
  return row.covering.map(function (k) {
    var p = view.passages[k];
    var changes = changesText(p);
    return 'Passage ' + p.number + ', ' + sizeText(p) + ': A ' + lineRange(p, 0) + ' \u2194 B ' + lineRange(p, 1) +
           (p.flags & FLAG_BASE ? ' (base, not counted)' : p.flags & FLAG_SHARED ? ' (shared, not counted)' : '') +
           (changes ? '; ' + changes : '');
  }).join('\n') + (row.inBase ? '\nThis line is in a base file too: it does not count.' : '') +
    '\nClick to show the other side.';
}

function inRanges(ranges, line) {
  for (var i = 0; i < ranges.length; i++) if (ranges[i][0] <= line && line <= ranges[i][1]) return true;
  return false;
}

function buildSide(side, pair) {
  var fileIndex = pair.files[side];
  var file = data.files[fileIndex] || { name: '?', tokens: 0, lines: 0, role: 'new', base: [] };
  view.cells[side] = Array.isArray(file.cells) ? file.cells : null;
  var section = byId(side === 0 ? 'side-a' : 'side-b');
  var head = section.firstElementChild;
  var pane = section.querySelector('.code');
  view.panes[side] = pane;
  view.rulers[side] = section.querySelector('.ruler');
  view.names[side] = file.name;
  head.replaceChildren();
  var title = make('div');
  var letter = side === 0 ? 'A' : 'B';
  title.append(make('span', 'side-letter', letter), make('span', 'file'));
  title.lastChild.append(nameNode(shortName(file.name)));
  head.append(title);
  pane.setAttribute('aria-label', 'Text of file ' + letter + ', ' + shortName(file.name));
  // The lines as an editor counts them; the report's count is the
  // programs' own, one more after a final line feed.
  var lines = typeof file.text === 'string' ? splitLines(file.text) : null;
  view.lines[side] = lines || [];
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
    pane.append(make('div', 'missing', file.missing !== null && file.missing !== undefined
      ? 'This file could not be read when the report was written (' + file.missing + ').'
      : 'The text of this file is not in the report.'));
    return;
  }
  var covering = new Array(lines.length + 1);
  var firstOf = {};
  var beyond = 0;
  view.passages.forEach(function (p, k) {
    beyond = Math.max(beyond, p.last[side]);
    var last = Math.min(p.last[side], lines.length);
    for (var line = Math.max(1, p.first[side]); line <= last; line++) {
      (covering[line] || (covering[line] = [])).push(k);
    }
    var start = Math.max(1, p.first[side]);
    if (start <= lines.length) (firstOf[start] || (firstOf[start] = [])).push(k);
  });
  if (beyond > lines.length) {
    head.append(make('div', 'warning', 'The report names line ' + beyond + ', but the file now has ' +
                     plural(lines.length, 'line', 'lines') + ': it changed after the comparison.'));
  }
  // Lines more than CONTEXT from every passage are left out of a print.
  var CONTEXT = 3;
  var near = new Array(lines.length + 2);
  view.passages.forEach(function (p) {
    var from = Math.max(1, p.first[side] - CONTEXT), to = Math.min(lines.length, p.last[side] + CONTEXT);
    for (var line = from; line <= to; line++) near[line] = true;
  });
  var box = make('div', 'lines');
  var digits = String(lines.length).length;
  if (view.cells[side]) {
    var widest = 0;
    view.cells[side].forEach(function (n) { widest = Math.max(widest, n); });
    digits = String(widest).length * 2 + 1;
  }
  box.style.setProperty('--digits', digits + 'ch');
  var all = document.createDocumentFragment();
  var base = file.base || [];
  var marks = literalMarks(side);
  for (var i = 1; i <= lines.length; i++) {
    var row = document.createElement('div');
    row.className = 'ln';
    var number = document.createElement('span');
    number.className = 'no';
    if (firstOf[i]) {
      firstOf[i].forEach(function (k) {
        var tag = make('span', 'pn', view.passages[k].number);
        tag.style.background = view.passages[k].colours.strong;
        tag.title = 'Passage ' + view.passages[k].number + ' begins';
        number.append(tag);
      });
    }
    number.append(make('span', 'num', view.cells[side] && 2 * i <= view.cells[side].length
      ? view.cells[side][2 * i - 2] + ':' + view.cells[side][2 * i - 1] : i));
    var text = document.createElement('span');
    text.className = 'tx';
    fillLine(text, lines[i - 1], marks[i]);
    row.append(number, text);
    if (!near[i]) row.classList.add('far');
    else if (i > 1 && !near[i - 1]) row.classList.add('gap-before');
    var here = covering[i];
    if (here) {
      row.classList.add('in');
      if (here.every(function (k) { return view.passages[k].flags !== 0; })) row.classList.add('uncounted');
      row.inBase = base.length > 0 && inRanges(base, i) &&
                   here.some(function (k) { return view.passages[k].flags === 0; });
      if (row.inBase) row.classList.add('in-base');
      row.setAttribute('data-passages', here.join(' '));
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
// with its number, and the part of the file in view.
function buildRuler(side, count) {
  var ruler = view.rulers[side];
  ruler.replaceChildren();
  if (!count) return;
  view.passages.forEach(function (p, k) {
    var first = Math.max(1, Math.min(p.first[side], count)), last = Math.max(first, Math.min(p.last[side], count));
    var mark = make('div', 'mark', p.number);
    mark.style.top = ((first - 1) / count * 100).toFixed(3) + '%';
    mark.style.height = ((last - first + 1) / count * 100).toFixed(3) + '%';
    mark.style.background = p.colours.strong;
    mark.setAttribute('data-passage', k);
    mark.title = 'Passage ' + p.number + ', ' + sizeText(p) + ', lines ' + lineRange(p, side);
    ruler.append(mark);
  });
  ruler.append(make('div', 'view'));
  updateRuler(side);
}

function updateRuler(side) {
  var ruler = view.rulers[side], pane = view.panes[side];
  var shown = ruler && ruler.querySelector('.view');
  if (!shown) return;
  var total = view.rows[side].length > 1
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
  var swatch = make('span', 'swatch', p.number);
  swatch.style.background = p.colours.strong;
  var size = make('span', 'size', sizeText(p));
  if (p.flags & FLAG_BASE) size.append(make('span', 'kind', 'base'));
  if (p.flags & FLAG_SHARED) size.append(make('span', 'kind', 'shared'));
  button.append(swatch, size, make('span', 'where', 'A ' + lineRange(p, 0) + ' \u00b7 B ' + lineRange(p, 1)));
  var changes = changesText(p);
  if (p.renames.length || p.moreRenames) button.append(renamesNode(p));
  if (p.literals) button.append(make('span', 'literals', plural(p.literals, 'literal differs', 'literals differ')));
  button.title = 'Lines ' + lineRange(p, 0) + ' of A and ' + lineRange(p, 1) + ' of B' +
                 (changes ? '; ' + changes : '');
  item.append(button);
  return item;
}

function buildPassageList(pair) {
  var list = byId('passage-list');
  list.replaceChildren();
  var counted = view.order.filter(function (k) { return view.passages[k].flags === 0; });
  var other = view.order.filter(function (k) { return view.passages[k].flags !== 0; });
  list.append(make('h3', '', 'Common passages (' + counted.length + ')'));
  var ol = make('ol', 'plist');
  counted.forEach(function (k) { ol.append(passageEntry(view.passages[k], k)); });
  list.append(ol);
  if (!counted.length) list.append(make('p', 'hint', 'None that counts.'));
  else {
    var sum = counted.reduce(function (total, k) { return total + view.passages[k].counted; }, 0);
    list.append(make('p', '', 'Together ' + plural(sum, 'token', 'tokens') + ' counted' +
                     (sum === pair.runTokens ? ', as the pair\u2019s runs add up.' : '.')));
    list.lastChild.id = 'passage-sum';
  }
  if (view.order.length && !data.diffs)
    list.append(make('p', 'hint', 'Renamed names and changed literals are not marked: tokalike-batch ' +
                     'found no spans program to read the tokens\u2019 texts.'));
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

// One file at a time on a narrow screen (view.css); the switch and the
// pane shown follow view.shown.
function narrow() { return window.matchMedia('(max-width: 700px)').matches; }

function showSide(side) {
  view.shown = side;
  byId('side-a').classList.toggle('shown', side === 0);
  byId('side-b').classList.toggle('shown', side === 1);
  byId('show-a').setAttribute('aria-pressed', String(side === 0));
  byId('show-b').setAttribute('aria-pressed', String(side === 1));
}

// Makes passage k the current one.  From a click on line `line` of side
// `side`, the partner's corresponding line is brought level with it (on
// a narrow screen the partner's side is shown instead); otherwise both
// sides show the passage's start near their top.
function selectPassage(k, side, line) {
  var before = view.current;
  view.current = k;
  [before, k].forEach(function (changed) {
    if (changed < 0) return;
    for (var s = 0; s < 2; s++) {
      rowsOf(changed, s).forEach(function (row) {
        row.classList.toggle('current', changed === k && row.covering.indexOf(k) >= 0);
        if (row.covering.length > 1) paintRow(row, row.covering);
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
    if (mine) b.scrollIntoView({ block: 'nearest', inline: 'nearest' });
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
  if (narrow()) showSide(other);
  placeLine(other, p.first[other] + offset, y);
  flash(rowsOf(k, other));
}

function stepPassage(direction) {
  if (!view.order.length) return;
  var at = view.order.indexOf(view.current);
  var next = at < 0 ? 0 : (at + direction + view.order.length) % view.order.length;
  selectPassage(view.order[next]);
}

// The current passage, both sides, each line with its number, as text.
function passageText(k) {
  var p = view.passages[k];
  if (!p) return '';
  var out = ['Passage ' + p.number + ', ' + sizeText(p)];
  if (changesText(p)) out.push(changesText(p).replace(/^./, function (c) { return c.toUpperCase(); }));
  for (var side = 0; side < 2; side++) {
    var lines = view.lines[side];
    var last = Math.min(p.last[side], lines.length);
    var width = String(last).length;
    out.push('');
    out.push((side === 0 ? 'A ' : 'B ') + view.names[side] + ', lines ' + lineRange(p, side));
    for (var line = Math.max(1, p.first[side]); line <= last; line++) {
      out.push(('        ' + line).slice(-Math.max(width, 4)) + '  ' + lines[line - 1]);
    }
  }
  return out.join('\n') + '\n';
}

function toClipboard(text) {
  if (navigator.clipboard && navigator.clipboard.writeText) {
    return navigator.clipboard.writeText(text).catch(function () { fallbackCopy(text); });
  }
  fallbackCopy(text);
  return Promise.resolve();
}

function fallbackCopy(text) {
  var area = make('textarea');
  area.value = text;
  area.setAttribute('readonly', '');
  area.style.position = 'fixed';
  area.style.opacity = '0';
  document.body.append(area);
  area.select();
  document.execCommand('copy');
  area.remove();
}

// Lines copied from a pane keep their blank ones and leave the line
// numbers out: the rows are blocks, which a browser's own copy joins
// without the empty ones.
function copyLines(event) {
  var selection = document.getSelection();
  if (!selection || selection.rangeCount === 0 || selection.isCollapsed) return;
  var range = selection.getRangeAt(0);
  var pane = event.currentTarget;
  if (!pane.contains(range.commonAncestorContainer)) return;
  var fragment = range.cloneContents();
  var rows = fragment.querySelectorAll('.ln');
  if (rows.length === 0) return;
  var text = Array.prototype.map.call(rows, function (row) {
    var tx = row.querySelector('.tx');
    return tx ? tx.textContent : '';
  }).join('\n');
  event.clipboardData.setData('text/plain', text);
  event.preventDefault();
}

function renderSubmissionFiles(submission) {
  var strip = byId('submission-files');
  strip.replaceChildren();
  if (submission < 0) { strip.hidden = true; return; }
  var sp = data.submissionPairs[submission];
  strip.hidden = false;
  strip.append(make('span', '', 'Files of '), nameNode(submissionName(sp.submissions[0])), ' and ',
               nameNode(submissionName(sp.submissions[1])), ':');
  sp.pairs.forEach(function (p) {
    var pair = data.pairs[p];
    var button = make('button', p === view.pair ? 'current' : '');
    button.append(nameNode(fileName(pair.files[0])), ' \u2194 ', nameNode(fileName(pair.files[1])),
                  '  ' + score(pair.similarity));
    button.type = 'button';
    button.setAttribute('data-pair', p);
    strip.append(button);
  });
}

function renderPairBar(pair) {
  var names = byId('pair-names');
  names.replaceChildren();
  names.append(make('span', 'side-letter', 'A'), nameNode(fileName(pair.files[0])), make('span', 'between', '\u2194'),
               make('span', 'side-letter', 'B'), nameNode(fileName(pair.files[1])));
  var scores = byId('pair-scores');
  scores.replaceChildren();
  function fact(label, value, className) {
    if (scores.childNodes.length) scores.append(' \u00b7 ');
    scores.append(label + ' ');
    scores.append(make('b', className || '', value));
  }
  var shares = pair.files.map(function (f, side) { return fileLines(f) ? pair.lines[side] / fileLines(f) : 0; });
  fact('similarity', score(pair.similarity), heat(pair.similarity));
  fact('coverage', score(pair.coverage), heat(pair.coverage));
  fact('lines covered', 'A ' + percent(shares[0]) + ' \u00b7 B ' + percent(shares[1]));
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
    var flags = (q.base ? FLAG_BASE : 0) | (q.shared ? FLAG_SHARED : 0);
    var colours = flags & FLAG_BASE ? UNCOUNTED.base : flags & FLAG_SHARED ? UNCOUNTED.shared : passageColours(rank++);
    return { first: [q.aFirst, q.bFirst], last: [q.aLast, q.bLast], tokens: q.tokens, counted: q.counted,
             flags: flags, colours: colours, number: 0, renames: q.renames, moreRenames: q.moreRenames,
             literals: q.literals, marks: [q.marksA, q.marksB] };
  });
  var indices = view.passages.map(function (p, k) { return k; });
  view.order = indices.filter(function (k) { return view.passages[k].flags === 0; })
    .concat(indices.filter(function (k) { return view.passages[k].flags !== 0; }));
  // Numbered as listed, so that a passage is named without its colour.
  view.order.forEach(function (k, i) { view.passages[k].number = i + 1; });
  byId('overview').hidden = true;
  byId('pair-view').hidden = false;
  window.scrollTo(0, 0);
  showSide(0);
  renderPairBar(pair);
  renderSubmissionFiles(submission);
  buildSide(0, pair);
  buildSide(1, pair);
  buildPassageList(pair);
  byId('copy-passage').disabled = view.order.length === 0;
  if (view.order.length) selectPassage(view.order[0]);
  void document.body.offsetHeight;
  window.tokalikeShown = { pair: index, ms: performance.now() };
}

function setUpPairView() {
  byId('back').addEventListener('click', back);
  byId('prev-pair').addEventListener('click', function () { stepPair(-1); });
  byId('next-pair').addEventListener('click', function () { stepPair(1); });
  byId('show-a').addEventListener('click', function () { showSide(0); });
  byId('show-b').addEventListener('click', function () { showSide(1); });
  byId('copy-passage').addEventListener('click', function () {
    var button = byId('copy-passage');
    toClipboard(passageText(view.current)).then(function () {
      button.textContent = 'Copied';
      setTimeout(function () { button.textContent = 'Copy passage'; }, 1200);
    });
  });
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
    pane.addEventListener('copy', copyLines);
    // A line's tip is made when the pointer first comes to it: building
    // one for every line of both files costs more than the rest of a row.
    pane.addEventListener('mouseover', function (event) {
      var row = event.target.closest('.ln');
      if (row && row.covering && !row.title) row.title = rowTitle(row);
    });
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

// The overview is drawn when it is first shown: a page opened at a pair
// shows the pair first and draws the overview after it.
var overviewDrawn = false;
function drawOverview() {
  if (overviewDrawn) return;
  overviewDrawn = true;
  renderReview();
  renderHistogram();
  setUpGroups();
  renderGroups();
  renderFiles();
  setUpTable();
  renderTable();
  window.tokalikeReady = performance.now();
}

renderHeader();
setUpPairView();
window.addEventListener('hashchange', route);
route();
setTimeout(drawOverview, 0);
window.tokalikeView = { csv: tableCsv, passageText: function () { return passageText(view.current); } };
})();
