#!/usr/bin/env python3
"""Writes the deterministic inputs of the whole-run timings into DIR.

  a1.txt .. a4.txt  59,000 words of prose in four files, with passages of
                    30 to 200 words planted in two files each (a few twice
                    in the same file)
  b.txt             59,999 copies of one word: every window hashes alike,
                    so every position lies on one long chain
  b2_1.txt b2_2.txt the same word, 30,000 + 29,999 copies in two files
  c1.txt c2.txt     20,000 words of prose in two files with planted
                    passages, for the exhaustive search of option -x
  p01.txt .. p13.txt
                    59,000 words of prose in thirteen files with planted
                    passages, for the side-by-side comparison with cat
  v.txt             59,999 words drawn evenly from 51, for -r 1
  m001.txt .. m538.txt
                    538 small prose files, 18,254 words in all, for
                    -r 1 -e -s: a report of hundreds of megabytes
  x.txt             59,999 words drawn evenly from 400, for -x

Every word is one token of the text front end (words never hold a blank,
tab or newline), so the counts below are exact.  The output depends on
SEED only: the generator is a splitmix64 of its own, not the random
module, so it does not change with the Python version.

Usage: gen_inputs.py DIR
"""
import bisect
import os
import sys

SEED = 0x70CA11CE

A_FILES, A_TOKENS = 4, 59_000
B_TOKENS = 59_999
C_FILES, C_TOKENS = 2, 20_000
P_FILES, P_TOKENS = 13, 59_000
V_TOKENS, V_WORDS = 59_999, 51
M_FILES, M_TOKENS = 538, 18_254
X_TOKENS, X_WORDS = 59_999, 400
LINE_WIDTH = 72


class Rng:
    """splitmix64: small, fast enough, and fixed for good."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFFFFFFFFFF

    def next64(self):
        self.state = (self.state + 0x9E3779B97F4A7C15) & 0xFFFFFFFFFFFFFFFF
        z = self.state
        z = ((z ^ (z >> 30)) * 0xBF58476D1CE4E5B9) & 0xFFFFFFFFFFFFFFFF
        z = ((z ^ (z >> 27)) * 0x94D049BB133111EB) & 0xFFFFFFFFFFFFFFFF
        return z ^ (z >> 31)

    def below(self, n):
        return self.next64() % n

    def between(self, lo, hi):
        """An integer from lo to hi, both included."""
        return lo + self.below(hi - lo + 1)

    def unit(self):
        return (self.next64() >> 11) / float(1 << 53)


SYLLABLES = ("ba be bi bo bu da de di do du fa fe fi fo ga ge go ha he "
             "hi ka ke ki ko la le li lo lu ma me mi mo na ne ni no pa pe "
             "pi po ra re ri ro sa se si so ta te ti to va ve vi wa we wi "
             "ar er in on or an en st th ng ck sh").split()


class Prose:
    """Words of a made-up language, drawn with a Zipf-like skew, with
    sentence capitals and punctuation attached to the words."""

    def __init__(self, rng, vocabulary=4000):
        self.rng = rng
        self.words = []
        self.cumulative = []
        total = 0.0
        for rank in range(vocabulary):
            parts = 1 + rng.below(2 if rank < 60 else 4)
            self.words.append("".join(SYLLABLES[rng.below(len(SYLLABLES))]
                                      for _ in range(parts)))
            total += 1.0 / (rank + 1)
            self.cumulative.append(total)
        self.total = total
        self.capital = True

    def word(self):
        rank = bisect.bisect_left(self.cumulative, self.rng.unit() * self.total)
        w = self.words[min(rank, len(self.words) - 1)]
        if self.capital:
            w = w[0].upper() + w[1:]
            self.capital = False
        p = self.rng.below(100)
        if p < 7:
            w += ","
        elif p < 13:
            w += "."
            self.capital = True
        elif p < 14:
            w += ";"
        elif p < 15:
            w = "(" + w + ")"
        elif p < 16:
            w = '"' + w + '"'
        elif p < 17:
            w += "?"
            self.capital = True
        return w

    def words_of(self, n):
        return [self.word() for _ in range(n)]


def distinct_words(rng, n):
    """n different words of syllables, no capitals, no punctuation."""
    words, seen = [], set()
    while len(words) < n:
        w = "".join(SYLLABLES[rng.below(len(SYLLABLES))]
                    for _ in range(1 + rng.below(3)))
        if w not in seen:
            seen.add(w)
            words.append(w)
    return words


def drawn_evenly(rng, vocabulary, n):
    return [vocabulary[rng.below(len(vocabulary))] for _ in range(n)]


def layout(words, rng):
    """Lines of at most LINE_WIDTH bytes where possible, an empty line
    between paragraphs, now and then a tab between two words."""
    lines, line, in_paragraph = [], "", 0
    paragraph = rng.between(3, 10)
    for w in words:
        if line and len(line) + 1 + len(w) > LINE_WIDTH:
            lines.append(line)
            line = ""
            in_paragraph += 1
            if in_paragraph >= paragraph:
                lines.append("")
                in_paragraph, paragraph = 0, rng.between(3, 10)
        if line:
            line += "\t" if rng.below(60) == 0 else " "
        line += w
    if line:
        lines.append(line)
    return "\n".join(lines) + "\n"


def split_total(total, parts):
    base = total // parts
    sizes = [base] * parts
    sizes[0] += total - base * parts
    return sizes


def planted_files(rng, prose, sizes, n_passages, min_len, max_len):
    """Files of fresh prose with passages planted in them.  Each passage
    goes into two files, or twice into one file now and then; the fresh
    prose between passages makes up each file's exact size.  Returns the
    word lists and a description of what was planted."""
    n = len(sizes)
    placed = [[] for _ in range(n)]  # per file: the passages it holds
    planted = []
    for k in range(n_passages):
        length = rng.between(min_len, max_len)
        if rng.below(8) == 0:
            f = rng.below(n)
            owners = [f, f]
        else:
            f = rng.below(n)
            g = (f + 1 + rng.below(n - 1)) % n
            owners = [f, g]
        if any(sum(map(len, placed[o])) + length * owners.count(o) > sizes[o] // 2
               for o in set(owners)):
            continue  # keep at least half of each file fresh
        passage = prose.words_of(length)
        for o in owners:
            placed[o].append(passage)
        planted.append((length, owners))
    files = []
    for f in range(n):
        passages = placed[f]
        # Shuffle the order in which the passages appear in this file.
        for i in range(len(passages) - 1, 0, -1):
            j = rng.below(i + 1)
            passages[i], passages[j] = passages[j], passages[i]
        fresh = sizes[f] - sum(map(len, passages))
        # Cut the fresh words into len(passages) + 1 gaps of random size.
        cuts = sorted(rng.below(fresh + 1) for _ in passages)
        gaps = [b - a for a, b in zip([0] + cuts, cuts + [fresh])]
        words = []
        for gap, passage in zip(gaps, passages + [[]]):
            words += prose.words_of(gap)
            words += passage
        assert len(words) == sizes[f]
        files.append(words)
    return files, planted


def write(directory, name, text):
    with open(os.path.join(directory, name), "w", encoding="ascii",
              newline="\n") as out:
        out.write(text)


def main(argv):
    if len(argv) != 2:
        sys.stderr.write(__doc__)
        return 2
    directory = argv[1]
    os.makedirs(directory, exist_ok=True)
    rng = Rng(SEED)
    prose = Prose(rng)

    a_files, a_planted = planted_files(rng, prose, split_total(A_TOKENS, A_FILES),
                                       n_passages=40, min_len=30, max_len=200)
    for k, words in enumerate(a_files, 1):
        write(directory, "a%d.txt" % k, layout(words, rng))

    write(directory, "b.txt", layout(["echo"] * B_TOKENS, rng))
    for k, size in enumerate(split_total(B_TOKENS, 2), 1):
        write(directory, "b2_%d.txt" % k, layout(["echo"] * size, rng))

    c_files, c_planted = planted_files(rng, prose, split_total(C_TOKENS, C_FILES),
                                       n_passages=16, min_len=30, max_len=200)
    for k, words in enumerate(c_files, 1):
        write(directory, "c%d.txt" % k, layout(words, rng))

    p_files, p_planted = planted_files(rng, prose, split_total(P_TOKENS, P_FILES),
                                       n_passages=60, min_len=30, max_len=200)
    for k, words in enumerate(p_files, 1):
        write(directory, "p%02d.txt" % k, layout(words, rng))

    write(directory, "v.txt",
          layout(drawn_evenly(rng, distinct_words(rng, V_WORDS), V_TOKENS), rng))

    # Small files of fresh prose: with -r 1 every word that two files
    # share is a run, so every pair of files gives a few runs.
    for k, size in enumerate(split_total(M_TOKENS, M_FILES), 1):
        write(directory, "m%03d.txt" % k, layout(prose.words_of(size), rng))

    write(directory, "x.txt",
          layout(drawn_evenly(rng, distinct_words(rng, X_WORDS), X_TOKENS), rng))

    print("a: %d files, %d tokens, %d passages planted (%d words)"
          % (len(a_files), sum(map(len, a_files)), len(a_planted),
             sum(n for n, _ in a_planted)))
    print("b: %d tokens in b.txt; %d in b2_1.txt and b2_2.txt"
          % (B_TOKENS, B_TOKENS))
    print("c: %d files, %d tokens, %d passages planted (%d words)"
          % (len(c_files), sum(map(len, c_files)), len(c_planted),
             sum(n for n, _ in c_planted)))
    print("p: %d files, %d tokens, %d passages planted"
          % (len(p_files), sum(map(len, p_files)), len(p_planted)))
    print("v: %d tokens of %d words; m: %d files, %d tokens; x: %d tokens of %d words"
          % (V_TOKENS, V_WORDS, M_FILES, M_TOKENS, X_TOKENS, X_WORDS))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
