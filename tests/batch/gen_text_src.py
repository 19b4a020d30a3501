"""Prose for the text program: sentences of made-up words with capitals
and punctuation attached, laid out in lines and paragraphs.

The text program's tokens are a hash of each word with 253 values.  The
values divisible by five are kept for the words of untouched files
(UNTOUCHED_TOKENS); every other file draws only words whose token lies
outside them.  So every window of an untouched file's own words holds
tokens that no other file has, and no untouched file can share a window
with any other file, whatever the window size.

A unit is one word (one token): a passage of exactly n tokens is n
consecutive words."""

from gen_words import CONTENT, SHORT, capitalised, text_token

EXTENSION = "txt"
STEM = "essay"  # the class's files are named essay01 and on
UNTOUCHED_TOKENS = frozenset(range(5, 254, 5))
MARKERS = UNTOUCHED_TOKENS
# Untouched words begin with any of the untouched tokens.
OPENERS = len(UNTOUCHED_TOKENS)
# How often a frequent short word stands for every content word.
SHORT_WEIGHT = 20


def _forms(keep):
    """The word lists of one vocabulary: words within a sentence, first
    words, words before a comma and last words, each only if its token
    passes keep."""
    def kept(words):
        return [w for w in words if keep(text_token(w))]

    every = SHORT + CONTENT
    middle = kept(SHORT) * SHORT_WEIGHT + kept(CONTENT)
    first = kept([capitalised(w) for w in every])
    comma = kept([w + "," for w in every])
    last = kept([w + p for w in CONTENT for p in ".....?!"])
    return middle, first, comma, last


NORMAL_FORMS = _forms(lambda t: t not in UNTOUCHED_TOKENS)
UNTOUCHED_FORMS = _forms(lambda t: t in UNTOUCHED_TOKENS)


def units(rng, tokens, untouched=False):
    """tokens words of sentences of 4 to 19 words, the last one cut to fit
    and ended with a full stop."""
    middle, first, comma, last = UNTOUCHED_FORMS if untouched else NORMAL_FORMS
    n_mid, n_first, n_comma, n_last = len(middle), len(first), len(comma), len(last)
    out = []
    append = out.append
    while len(out) < tokens:
        z = rng.next64()
        length = 4 + (z & 15)
        append(first[(z >> 4 & 0xFFFF) * n_first >> 16])
        append_comma = z >> 20 & 7
        q = 0
        draws = ()
        for k in range(length - 2):
            if q == len(draws):
                draws = rng.quarters(n_mid)
                q = 0
            if k == append_comma and length > 8:
                append(comma[draws[q] * n_comma // n_mid])
            else:
                append(middle[draws[q]])
            q += 1
        append(last[(z >> 36 & 0xFFFF) * n_last >> 16])
    del out[tokens:]
    if out and out[-1][-1] not in ".?!":
        out[-1] = last[rng.below(n_last)]
    return out


def unit_tokens(unit):
    return 1


def unit_token_list(unit):
    return [text_token(unit)]


def frame(rng, name, untouched=False):
    """Text has no heading and no ending: nothing before the first word."""
    return [], []


def render(segments, rng, variant, name):
    """The text of a file whose words are the segments in turn, and each
    segment's first and last line (1-based; (0, 0) for an empty one).
    A segment is a list of words and makes paragraphs of its own, so that
    the template looks alike in every file.  Variant 0 writes single
    spaces and lines of 8 to 12 words; variant 1 (a copy) wraps lines of
    3 to 17 words and changes the spacing: tabs, doubled blanks,
    indentation."""
    lines = []
    spans = []
    for words in segments:
        if not words:
            spans.append((0, 0))
            continue
        if lines:
            lines.append("")
        first = len(lines) + 1
        last = _layout(words, rng, variant, lines)
        spans.append((first, first + last))
    return "\n".join(lines) + "\n", spans


def _layout(words, rng, variant, lines):
    """Appends the lines of words to lines, with an empty line between
    paragraphs; returns the offset of the last line from the first."""
    base = len(lines)
    i = 0
    n = len(words)
    lo, span = (8, 5) if variant == 0 else (3, 15)
    in_paragraph = 0
    paragraph = 3 + rng.below(6)
    indent = ""
    while i < n:
        z = rng.next64()
        k = lo + (z & 0xFF) % span
        if variant == 0:
            sep = " "
        else:
            sep = ("  ", " ", "\t", " ", " \t")[(z >> 8 & 0xFF) % 5]
            if in_paragraph == 0:
                indent = ("", "    ", "\t", "  ")[(z >> 16 & 0xFF) % 4]
        lines.append(indent + sep.join(words[i:i + k]))
        i += k
        in_paragraph += 1
        if in_paragraph == paragraph and i < n:
            lines.append("")
            in_paragraph = 0
            paragraph = 3 + (z >> 24 & 0xFF) % 6
    return len(lines) - 1 - base
