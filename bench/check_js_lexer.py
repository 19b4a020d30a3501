#!/usr/bin/env python3
"""Regular expressions and divisions of tokalike-js on real code, against
an independent lexer: every regular expression literal that acorn
(Debian's node-acorn, run by node) finds must be one token of
tokalike-js at the same byte with the same length, and every division
("/" and "/=") a division token at the same byte, and neither program
may find one the other does not.  A regular expression that swallowed
code, or a division read as the start of one, shows as a difference.

Usage: check_js_lexer.py --bin-dir BUILD [FILE|DIR ...]

Without files it reads the JavaScript that Debian's node-undici,
node-less, node-moment and node-acorn install (installed when missing,
read where Debian puts them, never copied into the repository).  The
tokens of tokalike-js come from its spans program, which gives the
tokens of the token display ("--") one for one, with their bytes.
Prints the files, literals and divisions compared and each difference;
exits 1 when there is one."""

import argparse
import json
import os
import subprocess
import sys

PACKAGES = ["node-undici", "node-less", "node-moment", "node-acorn"]
ROOTS = ["/usr/share/nodejs/undici", "/usr/share/nodejs/less", "/usr/share/nodejs/moment",
         "/usr/share/nodejs/acorn/dist"]
ACORN = "/usr/share/nodejs/acorn/dist/acorn.js"
REGEX, DIVIDE, DIVIDE_ASSIGN = 128 + ord("/"), ord("/"), 128 + ord("3")

# Prints, per file, its regular expressions ("R byte length") and
# divisions ("D byte") as JSON, or the lexer's error.
LEXER = r"""
const acorn = require(process.argv[1]);
const fs = require('fs');
const result = {};
for (const path of process.argv.slice(2)) {
  const src = fs.readFileSync(path, 'utf8');
  const bytes = (from, to) => Buffer.byteLength(src.slice(from, to));
  const found = [];
  try {
    const options = {ecmaVersion: 'latest', sourceType: 'module', allowHashBang: true,
                     allowReturnOutsideFunction: true};
    let at = 0, byte = 0;
    for (const t of acorn.tokenizer(src, options)) {
      byte += bytes(at, t.start);
      at = t.start;
      if (t.type.label === 'regexp')
        found.push(['R', byte, bytes(t.start, t.end)]);
      else if (t.type.label === '/' || (t.type.label === '_=' && t.value === '/='))
        found.push(['D', byte]);
    }
    result[path] = found;
  } catch (e) {
    result[path] = 'acorn: ' + e.message;
  }
}
process.stdout.write(JSON.stringify(result));
"""


def sources(paths):
    out = []
    for path in paths:
        if os.path.isdir(path):
            for folder, _, names in sorted(os.walk(path)):
                out += [os.path.join(folder, n) for n in sorted(names)
                        if n.endswith((".js", ".mjs", ".cjs"))]
        else:
            out.append(path)
    return out


def ours(spans, path):
    """The regular expressions and divisions of tokalike-js in path, or
    the program's message when it refuses the file (one of more than
    65,534 lines)."""
    found = set()
    run = subprocess.run([spans, path], capture_output=True, text=True)
    if run.returncode != 0:
        return run.stderr.strip()
    out = run.stdout
    for row in out.splitlines():
        fields = row.split()
        if len(fields) != 5 or not fields[0].isdigit():
            continue
        token = int(fields[3])
        if token == REGEX:
            found.add(("R", int(fields[1]), int(fields[2])))
        elif token in (DIVIDE, DIVIDE_ASSIGN):
            found.add(("D", int(fields[1])))
    return found


def compare(spans, files):
    """(files compared, regular expressions, divisions, the differences as
    lines) for the files, spans the path of tokalike-js-spans."""
    theirs = json.loads(subprocess.run(["node", "-e", LEXER, ACORN] + files,
                                       capture_output=True, check=True).stdout)
    compared = regexes = divisions = 0
    differences = []
    for path in files:
        expected = theirs[path]
        if isinstance(expected, str):
            print("%s: left out, %s" % (path, expected))
            continue
        expected = {tuple(e) for e in expected}
        found = ours(spans, path)
        if isinstance(found, str):
            print("%s: left out, %s" % (path, found))
            continue
        compared += 1
        regexes += sum(1 for e in expected if e[0] == "R")
        divisions += sum(1 for e in expected if e[0] == "D")
        differences += ["%s: acorn has %s at byte %d, tokalike-js not" % (path, e[0], e[1])
                        for e in sorted(expected - found)]
        differences += ["%s: tokalike-js has %s at byte %d, acorn not" % (path, e[0], e[1])
                        for e in sorted(found - expected)]
    return compared, regexes, divisions, differences


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--bin-dir", required=True)
    ap.add_argument("paths", nargs="*")
    args = ap.parse_args()
    if not args.paths and not all(os.path.exists(r) for r in ROOTS):
        subprocess.run(["apt-get", "install", "-y", "-q", "--no-install-recommends"] + PACKAGES,
                       check=True, stdout=subprocess.DEVNULL)
    spans = os.path.join(os.path.abspath(args.bin_dir), "tokalike-js-spans")
    compared, regexes, divisions, differences = compare(spans, sources(args.paths or ROOTS))
    for line in differences:
        print(line)
    print("%d files, %d regular expressions and %d divisions; %d differences"
          % (compared, regexes, divisions, len(differences)))
    return 1 if differences else 0


if __name__ == "__main__":
    sys.exit(main())
