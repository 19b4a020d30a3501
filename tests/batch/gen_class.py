#!/usr/bin/env python3
"""Generates a class of submissions for tokalike-batch: N files of about T
tokens each in one language, with what the tests and the benchmark look
for planted in them, and a manifest (JSON) that says where.

  planted copies  K pairs (a, b): b holds a passage of L tokens of a, under
                  other names, numbers, strings and comments in code, the
                  same words wrapped anew in text
  renamed copy    one file that is a whole copy of another, every name,
                  number, string and comment changed (text: the lines
                  wrapped anew, the spacing changed), the tokens the same
  untouched       files that share no window of W tokens with any other
                  file, apart from the template
  template        every file begins with the same M tokens, also written
                  as a file of its own outside the class, for --base
  submissions     the files in S folders, a few files each
  odd names       names with blanks and "|"

Everything depends on the seed alone (gen_rng.py).  The token counts in
the manifest are those of the language program without options (-f
makes semicolons tokens, -F names before "("); ordinary files may share
windows by chance in the code languages, as real code does, but never
with an untouched file.

As a module: generate(directory, **parameters) returns the manifest.
As a program: gen_class.py DIR [options]; --help lists them.

The manifest:
  {"language": "text", "seed": 1, "directory": DIR, "window": 24,
   "files": [{"path": "essay-001.txt", "tokens": 1003,
              "submission": null, "role": "plain"}, ...],
   "planted": [{"a": PATH, "b": PATH, "tokens": 200,
                "a_lines": [first, last], "b_lines": [first, last]}, ...],
   "renamed": {"original": PATH, "copy": PATH} or null,
   "untouched": [PATH, ...],
   "template": {"path": FILE, "tokens": 300, "lines": [first, last]} or null,
   "submissions": [FOLDER, ...]}
Paths of class files are relative to DIR, with "/" between a submission
folder and its file; roles are plain, planted-a, planted-b,
renamed-original, renamed-copy and untouched.  "tokens" of a planted pair
counts the passage copied; the run the program reports may be a few
tokens longer (neighbours equal by chance) or shorter (the languages'
rules for where a run begins and ends).  Line ranges are 1-based and
inclusive, as in the programs' headings.
"""

import argparse
import importlib
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

import gen_code  # noqa: E402
import gen_rows  # noqa: E402
import gen_text_src  # noqa: E402
import languages  # noqa: E402
from gen_rng import derive  # noqa: E402


class Generators:
    """The generator of each language of the build, made when a class of
    that language is first asked for: from its rows, rows_<name>.py here
    (gen_rows.py), or from a generator of its own, gen_<name>_src.py.  A
    language whose generator is missing or broken fails its own classes
    only.  Its STEM begins the names of the class's files."""

    def __init__(self):
        self.made = {}

    def __contains__(self, name):
        return name in languages.NAMES

    def __iter__(self):
        return iter(languages.NAMES)

    def __len__(self):
        return len(languages.NAMES)

    def __getitem__(self, name):
        if name not in languages.NAMES:
            raise KeyError(name)
        if name not in self.made:
            here = os.path.dirname(os.path.abspath(__file__))
            if os.path.exists(os.path.join(here, "rows_%s.py" % name)):
                self.made[name] = gen_rows.language(name)
            else:
                self.made[name] = importlib.import_module("gen_%s_src" % name)
        return self.made[name]


LANGUAGES = Generators()
ODD_SUFFIX = "|draft 2"
# The code languages' untouched statements keep markers at most 15 tokens
# apart, not closer.
MIN_CODE_WINDOW = 16


class Shape:
    """The parameters of one class, checked."""

    def __init__(self, lang="text", files=20, tokens=1000, seed=1, planted=0,
                 planted_tokens=200, renamed=False, untouched=0, template=0,
                 template_file=None, submissions=0, odd_names=False, window=24,
                 manifest=None):
        if lang not in LANGUAGES:
            raise ValueError("language %r: one of %s" % (lang, ", ".join(LANGUAGES)))
        if isinstance(planted_tokens, int):
            planted_tokens = [planted_tokens]
        self.lang = lang
        self.files = files
        self.tokens = tokens
        self.seed = seed
        self.planted = planted
        self.planted_tokens = list(planted_tokens)
        self.renamed = bool(renamed)
        self.untouched = untouched
        self.template = template
        self.template_file = template_file
        self.submissions = submissions
        self.odd_names = odd_names
        self.window = window
        self.manifest = manifest
        special = 2 * planted + 2 * self.renamed + untouched
        if files < max(special, 1):
            raise ValueError("%d files cannot hold %d planted pairs, %d renamed copy "
                             "and %d untouched files" % (files, planted, self.renamed, untouched))
        if submissions and (submissions > files or (submissions < 2 and (planted or renamed))):
            raise ValueError("%d submissions for %d files" % (submissions, files))
        if window < (2 if lang == "text" else MIN_CODE_WINDOW):
            raise ValueError("a window of %d tokens is too small for %s" % (window, lang))
        if planted and (not self.planted_tokens or min(self.planted_tokens) < 1):
            raise ValueError("planted passages need a length")
        openers = LANGUAGES[lang].OPENERS
        if template and untouched > openers:
            raise ValueError("with a template, %s has room for %d untouched files: more would "
                             "share the template's end and their first token" % (lang, openers))
        room = tokens - template - (max(self.planted_tokens) if planted else 0)
        if room < 40:
            raise ValueError("%d tokens a file leave no room beside the template of %d "
                             "and the passages" % (tokens, template))


def generate(directory, **parameters):
    """Writes the class into directory (made if missing, and it must hold
    nothing yet) and the manifest; returns the manifest."""
    shape = Shape(**parameters)
    os.makedirs(directory, exist_ok=True)
    if os.listdir(directory):
        raise ValueError("%s is not empty" % directory)
    lang = LANGUAGES[shape.lang]
    layout = _assign(shape)
    base = directory.rstrip("/") or directory
    template_path = shape.template_file or "%s-template.%s" % (base, lang.EXTENSION)
    manifest_path = shape.manifest or base + "-manifest.json"
    maker = _Maker(shape, lang, layout["pair_of"])

    template_entry = None
    if shape.template:
        text, span, tokens = maker.template_text()
        _write(template_path, text)
        template_entry = {"path": template_path, "tokens": tokens, "lines": list(span)}

    entries = []
    planted = []
    for index in layout["order"]:
        role, partner = layout["roles"][index]
        path = layout["paths"][index]
        text, tokens, spans = maker.file_text(index, role, partner)
        target = os.path.join(directory, *path.split("/"))
        os.makedirs(os.path.dirname(target), exist_ok=True)
        _write(target, text)
        entries.append({"path": path, "tokens": tokens,
                        "submission": layout["folders"][index], "role": role})
        if role == "planted-b":
            a_span, passage_tokens = maker.passages[partner]
            planted.append({"a": layout["paths"][partner], "b": path,
                            "tokens": passage_tokens, "a_lines": list(a_span),
                            "b_lines": list(spans["passage"]),
                            "pair": layout["pair_of"][index]})
    planted.sort(key=lambda p: p.pop("pair"))
    entries.sort(key=lambda e: e["path"])
    roles = {e["role"]: e["path"] for e in entries if e["role"].startswith("renamed")}
    manifest = {
        "language": shape.lang,
        "seed": shape.seed,
        "directory": directory,
        "window": shape.window,
        "files": entries,
        "planted": planted,
        "renamed": ({"original": roles["renamed-original"], "copy": roles["renamed-copy"]}
                    if shape.renamed else None),
        "untouched": sorted(e["path"] for e in entries if e["role"] == "untouched"),
        "template": template_entry,
        "submissions": sorted(set(f for f in layout["folders"] if f is not None)),
    }
    with open(manifest_path, "w", encoding="utf-8") as out:
        json.dump(manifest, out, indent=1)
        out.write("\n")
    return manifest


def _write(path, text):
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        out.write(text)


# -- who is what, and what the files are called ------------------------------

def _assign(shape):
    """Roles, folders and paths of the files, and the order to make them
    in (each planted a before its b, the original before its copy).
    Both files of a pair lie in different submissions."""
    rng = derive(shape.seed, "roles")
    n = shape.files
    folders = [None] * n
    if shape.submissions:
        folders = [i * shape.submissions // n for i in range(n)]
    free = list(range(n))
    rng.shuffle(free)
    roles = [("plain", None)] * n
    pair_of = {}

    def take_pair():
        a = free.pop()
        for k in range(len(free) - 1, -1, -1):
            if folders[free[k]] != folders[a] or folders[a] is None:
                return a, free.pop(k)
        raise ValueError("no two submissions left for a pair")

    pairs = []
    for p in range(shape.planted):
        a, b = take_pair()
        roles[a], roles[b] = ("planted-a", b), ("planted-b", a)
        pair_of[a] = pair_of[b] = p
        pairs.append((a, b))
    if shape.renamed:
        a, b = take_pair()
        roles[a], roles[b] = ("renamed-original", b), ("renamed-copy", a)
        pairs.append((a, b))
    for _ in range(shape.untouched):
        u = free.pop()
        roles[u] = ("untouched", None)

    odd = set()
    if shape.odd_names:
        odd = {i for i in range(n) if i % 2}
        if shape.planted:
            odd.add(pairs[0][0])
        if shape.renamed:
            odd.add(pairs[-1][1])
    names = _names(shape, folders, odd)
    first = [a for a, _ in pairs]
    later = [b for _, b in pairs]
    order = first + [i for i in range(n) if i not in set(first) | set(later)] + later
    folder_names = [None if f is None else _folder_name(f, shape) for f in folders]
    return {"roles": roles, "paths": names, "folders": folder_names, "order": order,
            "pair_of": pair_of}


def _folder_name(f, shape):
    name = "student-%02d" % (f + 1)
    if shape.odd_names and f % 2:
        name = "student %02d%s" % (f + 1, ODD_SUFFIX)
    return name


def _names(shape, folders, odd):
    ext = LANGUAGES[shape.lang].EXTENSION
    stem = LANGUAGES[shape.lang].STEM
    names = []
    within = {}
    for i, folder in enumerate(folders):
        if folder is None:
            base, number = stem, i + 1
        else:
            within[folder] = within.get(folder, 0) + 1
            base, number = "part", within[folder]
        if i in odd:
            name = "%s %03d%s.%s" % (base, number, ODD_SUFFIX, ext)
        else:
            name = "%s-%03d.%s" % (base, number, ext)
        if folder is not None:
            name = _folder_name(folder, shape) + "/" + name
        names.append(name)
    return names


# -- the files ----------------------------------------------------------------

class _Maker:
    """Makes the text of each file in turn, keeping what later files need:
    the template, the passages of the planted a files and the units of the
    originals, until their partners are made."""

    def __init__(self, shape, lang, pair_of):
        self.shape = shape
        self.lang = lang
        self.pair_of = pair_of  # planted a and b: the number of their pair
        self.code = lang is not gen_text_src
        self.gap = shape.window - 1
        self.template_units = []
        self.template_tokens = 0
        if shape.template:
            rng = derive(shape.seed, "template")
            if self.code:
                state = lang.new_state(rng, "template", False)
                self.template_units, counts, _ = gen_code.make_units(
                    lang, state, shape.template, self.gap)
                self.template_tokens = sum(counts)
            else:
                self.template_units = gen_text_src.units(rng, shape.template)
                self.template_tokens = len(self.template_units)
        self.passages = {}     # planted a: (lines of the passage in a, tokens)
        self._passage_units = {}
        self._originals = {}
        self._untouched_windows = {}

    def template_text(self):
        """The template as a file of its own: for code a whole source."""
        rng = derive(self.shape.seed, "template file")
        if not self.code:
            text, spans = gen_text_src.render([self.template_units], rng, 0, "template")
            return text, spans[0], self.template_tokens
        lang = self.lang
        state = lang.new_state(rng, "template file", False)
        key = ("template file", 0)
        head = lang.heading(state, key)
        tail = lang.closing(state, key, 0)
        text, spans = gen_code.render(lang, [head, self.template_units, tail], rng, 0,
                                      "template")
        tokens = sum(len(gen_code.token_list(lang, u)) for u in head + tail)
        return text, spans[1], tokens + self.template_tokens

    def file_text(self, index, role, partner):
        """The text of file index, its tokens, and the lines of its parts."""
        shape = self.shape
        if role == "renamed-copy":
            segments, tokens = self._originals.pop(partner)
            rng = derive(shape.seed, "copy", index)
            return self._render(segments, rng, 1, tokens)
        untouched = role == "untouched"
        for attempt in range(100):
            made = self._make(index, role, partner, untouched, attempt)
            if not untouched or self._alone(made[2]):
                break
        else:
            raise RuntimeError("untouched files keep sharing windows")
        segments, tokens, _ = made
        if role == "renamed-original":
            self._originals[index] = (segments, tokens)
        rng = derive(shape.seed, "render", index)
        text, tokens, spans = self._render(segments, rng, 0, tokens)
        if role == "planted-a":
            self.passages[index] = (spans["passage"], self._passage_units[index][1])
        return text, tokens, spans

    def _render(self, segments, rng, variant, tokens):
        parts = [s for _, s in segments]
        if self.code:
            text, spans = gen_code.render(self.lang, parts, rng, variant, "file")
        else:
            text, spans = gen_text_src.render(parts, rng, variant, "file")
        return text, tokens, {name: span for (name, _), span in zip(segments, spans)}

    def _make(self, index, role, partner, untouched, attempt):
        """The named segments of a file, its tokens, and for an untouched
        file the token stream from the end of the template on."""
        shape = self.shape
        lang = self.lang
        rng = derive(shape.seed, "file", index, attempt)
        passage = None
        if role == "planted-b":
            passage = self._passage_units.pop(partner)[0]
        passage_tokens = self._count(passage) if passage else 0
        if not self.code:
            budget = shape.tokens - self.template_tokens - passage_tokens
            body = gen_text_src.units(rng, budget, untouched)
            counts = [1] * len(body)
            head, tail = [], []
            head_tokens = tail_tokens = 0
        else:
            tag = "file %d.%d" % (index, attempt)
            state = lang.new_state(rng, tag, untouched)
            key = (tag, 0)
            head = lang.heading(state, key)
            head_tokens = self._count_units(head)
            closing = min(40, shape.tokens // 12)
            budget = shape.tokens - self.template_tokens - head_tokens - closing - passage_tokens
            body, counts, behind = gen_code.make_units(lang, state, max(budget, 1), self.gap)
            tail = self._closing(state, key, closing, behind)
            # Units and the closing run past their budgets: drop the last
            # units while that brings the file nearer its size.
            tail_tokens = self._count_units(tail)
            fixed = self.template_tokens + head_tokens + passage_tokens + tail_tokens
            total = fixed + sum(counts)
            while len(body) > 1 and abs(total - counts[-1] - shape.tokens) < abs(total - shape.tokens):
                total -= counts.pop()
                body.pop()
            if untouched:
                behind = gen_code.keeps_gap(body, lang, self.gap, self.gap)
                if gen_code.keeps_gap(tail, lang, behind, self.gap) is None:
                    tail = self._closing(state, key, closing, behind)
                    tail_tokens = self._count_units(tail)
        segments = [("heading", head), ("template", self.template_units)]
        if role == "planted-a":
            start, end = self._choose_passage(rng, body, counts, index)
            segments += [("before", body[:start]), ("passage", body[start:end]),
                         ("after", body[end:])]
        elif role == "planted-b":
            at = rng.below(len(body) + 1)
            segments += [("before", body[:at]), ("passage", passage), ("after", body[at:])]
        else:
            segments.append(("body", body))
        segments.append(("closing", tail))
        tokens = (head_tokens + self.template_tokens + passage_tokens + sum(counts)
                  + tail_tokens)
        stream = None
        if untouched:
            prefix = self._stream(head) + self._stream(self.template_units)
            keep = prefix[max(0, len(prefix) - shape.window + 1):]
            stream = keep + self._stream(body) + self._stream(tail)
        return segments, tokens, stream

    def _closing(self, state, key, statements, behind):
        """The closing units; in an untouched file drawn until they keep
        the markers close enough after the body's last one."""
        for _ in range(200):
            tail = self.lang.closing(state, key, statements)
            if not state.untouched or \
                    gen_code.keeps_gap(tail, self.lang, behind, self.gap) is not None:
                return tail
        raise RuntimeError("no closing keeps the markers apart")

    def _choose_passage(self, rng, body, counts, index):
        """A stretch of body units of the planted length (text: exactly;
        code: whole units, at least that many tokens where the body has
        them)."""
        p = self.pair_of[index]
        want = self.shape.planted_tokens[p % len(self.shape.planted_tokens)]
        if not self.code:
            want = min(want, len(body))
            start = rng.below(len(body) - want + 1)
            end = start + want
        else:
            start = rng.below(len(body))
            end = start
            total = 0
            while total < want and (end < len(body) or start > 0):
                if end < len(body):
                    total += counts[end]
                    end += 1
                else:
                    start -= 1
                    total += counts[start]
        units = body[start:end]
        self._passage_units[index] = (units, sum(counts[start:end]))
        return start, end

    def _count(self, units):
        if not self.code:
            return len(units)
        return self._count_units(units)

    def _count_units(self, units):
        return sum(len(gen_code.token_list(self.lang, u)) for u in units)

    def _stream(self, units):
        if not self.code:
            return [gen_text_src.text_token(w) for w in units]
        out = []
        for u in units:
            out += gen_code.token_list(self.lang, u)
        return out

    def _alone(self, stream):
        """Whether no window of stream was seen in an untouched file made
        before; records its windows if so."""
        w = self.shape.window
        windows = {tuple(stream[i:i + w]) for i in range(len(stream) - w + 1)}
        if any(x in self._untouched_windows for x in windows):
            return False
        for x in windows:
            self._untouched_windows[x] = True
        return True


def main(argv=None):
    ap = argparse.ArgumentParser(
        description="Writes a generated class of submissions and its manifest.")
    ap.add_argument("directory", help="where the class files go (made, must be empty)")
    ap.add_argument("--lang", default="text", choices=sorted(LANGUAGES))
    ap.add_argument("--files", type=int, default=20, help="number of files (20)")
    ap.add_argument("--tokens", type=int, default=1000, help="tokens a file, about (1000)")
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--planted", type=int, default=0, help="planted pairs (0)")
    ap.add_argument("--planted-tokens", default="200",
                    help="tokens of each planted passage; a comma list gives one a pair, "
                         "used in turn (200)")
    ap.add_argument("--renamed", action="store_true", help="add a renamed whole copy")
    ap.add_argument("--untouched", type=int, default=0, help="untouched files (0)")
    ap.add_argument("--template", type=int, default=0,
                    help="tokens of the template every file begins with (0: none)")
    ap.add_argument("--template-file", help="where the template goes (DIR-template.EXT)")
    ap.add_argument("--submissions", type=int, default=0,
                    help="student folders to spread the files over (0: none)")
    ap.add_argument("--odd-names", action="store_true",
                    help='names with blanks and "|" for half of the files')
    ap.add_argument("--window", type=int, default=24,
                    help="window size the untouched files keep clear of (24)")
    ap.add_argument("--manifest", help="where the manifest goes (DIR-manifest.json)")
    args = ap.parse_args(argv)
    try:
        lengths = [int(x) for x in args.planted_tokens.split(",")]
        generate(args.directory, lang=args.lang, files=args.files, tokens=args.tokens,
                 seed=args.seed, planted=args.planted, planted_tokens=lengths,
                 renamed=args.renamed, untouched=args.untouched, template=args.template,
                 template_file=args.template_file, submissions=args.submissions,
                 odd_names=args.odd_names, window=args.window, manifest=args.manifest)
    except ValueError as e:
        print("gen_class.py: %s" % e, file=sys.stderr)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main())
