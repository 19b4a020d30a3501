"""Real TypeScript for bench/real_class.py --lang js --source ts: the
sources of the npm package rxjs 7.8.2 (its src/ folder: operators,
observables, schedulers, with their type annotations and generics),
installed under /var/tmp with npm when missing and never copied into the
repository, and the disguised copies a student would make of one of them.

The copies are those of disguise_js.py, made on the tokens of
TypeScript's own parser (the npm package typescript 5.4.5, run by node):
every leaf of the syntax tree is a token, so that a type argument's "<"
and a regular expression are told apart as the compiler tells them;
comments are what lies between the tokens."""

import json
import os
import re
import subprocess

import disguise_js

EXTENSION = ".ts"
PREFIX = "/var/tmp/tokalike-npm"
PACKAGES = ["rxjs@7.8.2", "typescript@5.4.5"]
ROOT = os.path.join(PREFIX, "node_modules", "rxjs", "src")
TYPESCRIPT = os.path.join(PREFIX, "node_modules", "typescript")

# Prints the leaves of the syntax tree as JSON: [kind, first byte, end
# byte], kinds as disguise_js.py knows them ("name", "privateId",
# "string", "num", "regexp", "template" for the text of a template, the
# delimiters of a template as their text, "other" for anything else).
LEXER = r"""
const ts = require(process.argv[1]);
const fs = require('fs');
const src = fs.readFileSync(process.argv[2], 'utf8');
const bytes = new Array(src.length + 1);
let b = 0;
for (let i = 0; i < src.length; i++) {
  bytes[i] = b;
  const c = src.charCodeAt(i);
  b += c < 0x80 ? 1 : c < 0x800 ? 2 : (c >= 0xd800 && c < 0xdc00) ? 4 : (c >= 0xdc00 && c < 0xe000) ? 0 : 3;
}
bytes[src.length] = b;
const file = ts.createSourceFile(process.argv[2], src, ts.ScriptTarget.Latest, true, ts.ScriptKind.TS);
const K = ts.SyntaxKind;
const out = [];
const put = (kind, start, end) => out.push([kind, bytes[start], bytes[end]]);
function leaf(node) {
  const start = node.getStart(file), end = node.getEnd();
  switch (node.kind) {
  case K.Identifier: return put('name', start, end);
  case K.PrivateIdentifier: return put('privateId', start, end);
  case K.StringLiteral: return put('string', start, end);
  case K.NumericLiteral: case K.BigIntLiteral: return put('num', start, end);
  case K.RegularExpressionLiteral: return put('regexp', start, end);
  case K.NoSubstitutionTemplateLiteral: case K.TemplateHead: case K.TemplateMiddle:
  case K.TemplateTail: {
    const text = src.slice(start, end);
    const open = 1, close = text.endsWith('${') ? 2 : 1;
    put(text.slice(0, open), start, start + open);
    put('template', start + open, end - close);
    return put(text.slice(text.length - close), end - close, end);
  }
  default: return put('other', start, end);
  }
}
function walk(node) {
  if (node.kind >= K.FirstJSDocNode && node.kind <= K.LastJSDocNode) return;
  const children = node.getChildren(file);
  if (children.length === 0) {
    if (node.kind !== K.EndOfFileToken && node.getEnd() > node.getStart(file)) leaf(node);
    return;
  }
  for (const c of children) walk(c);
}
walk(file);
process.stdout.write(JSON.stringify(out));
"""

COMMENT = re.compile(rb"//[^\n]*|/\*.*?\*/", re.S)


def _install():
    if not (os.path.isdir(ROOT) and os.path.isdir(TYPESCRIPT)):
        subprocess.run(["npm", "install", "--prefix", PREFIX, "--no-audit", "--no-fund"]
                       + PACKAGES, check=True, stdout=subprocess.DEVNULL)


def find_sources(limit):
    """Up to limit TypeScript files of the package's src/ in name order,
    each with 1,500 bytes of code outside its comments."""
    _install()
    out = []
    for folder, _, names in sorted(os.walk(ROOT)):
        for name in sorted(names):
            path = os.path.join(folder, name)
            if not name.endswith(".ts") or name.endswith(".d.ts"):
                continue
            with open(path, "rb") as f:
                if len(COMMENT.sub(b"", f.read())) >= disguise_js.MIN_CODE_BYTES:
                    out.append(path)
    return out[:limit]


def _items(source):
    path = "/tmp/tokalike-disguise-%d.ts" % os.getpid()
    with open(path, "wb") as f:
        f.write(source)
    try:
        out = subprocess.run(["node", "-e", LEXER, TYPESCRIPT, path], capture_output=True,
                             check=True).stdout
    finally:
        os.remove(path)
    items = []
    at = 0
    for kind, start, end in json.loads(out):
        # Between two tokens lie blanks and comments only.
        for m in COMMENT.finditer(source, at, start):
            items.append(["comment", m.start(), m.end()])
        items.append([kind, start, end])
        at = end
    for m in COMMENT.finditer(source, at):
        items.append(["comment", m.start(), m.end()])
    return items


def disguise(source, rng):
    _install()
    return disguise_js.disguise_items(source, _items(source), rng)
