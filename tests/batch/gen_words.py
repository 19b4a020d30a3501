"""The made-up words every generated language draws on: a fixed list of
syllable words (the same list for every class, whatever its seed), names
for identifiers built from them, and the token the text program gives a
word, so that the generator knows its files' token streams without
running a program."""

from gen_rng import Rng

SYLLABLES = ("ba be bi bo bu da de di do du fa fe fi fo fu ga ge gi go gu "
             "ha he hi ho ka ke ki ko ku la le li lo lu ma me mi mo mu na "
             "ne ni no nu pa pe pi po pu ra re ri ro ru sa se si so su ta "
             "te ti to tu va ve vi vo wa we wi wo ya yo za zo "
             "bar ber dan den far fen gar kan ker lan len lor mar mer nar "
             "nor par per ran ren san sen tar ter tor van ver").split()
VOCABULARY_SEED = 0x5EED_0F_5A1AD
CONTENT_WORDS = 3000
SHORT_WORDS = 48


def _make_lists():
    rng = Rng(VOCABULARY_SEED)
    seen = set()
    short, content = [], []
    while len(short) < SHORT_WORDS:
        w = rng.pick(SYLLABLES)
        if len(w) == 2:
            w = w if rng.chance(50) else w + rng.pick("nrst")
        if w not in seen:
            seen.add(w)
            short.append(w)
    while len(content) < CONTENT_WORDS:
        w = "".join(rng.pick(SYLLABLES) for _ in range(rng.between(2, 4)))
        if w not in seen:
            seen.add(w)
            content.append(w)
    return short, content


# SHORT: words of one syllable, frequent as function words are in prose;
# CONTENT: words of two to four syllables.  No word is in both lists.
SHORT, CONTENT = _make_lists()


def text_token(word):
    """The text program's token of a word: (2h + byte) mod 253 over its
    UTF-8 bytes, plus 1 (1 to 253)."""
    h = 0
    for byte in word.encode():
        h = (2 * h + byte) % 253
    return h + 1


def capitalised(word):
    return word[:1].upper() + word[1:]


class Names:
    """Identifiers for one rendering of a source: each abstract name gets
    a spelling on first use, two words joined in the style asked for,
    never one already given and never one the caller forbids (keywords)."""

    __slots__ = ("rng", "style", "forbidden", "given", "used")

    def __init__(self, rng, style, forbidden=frozenset()):
        self.rng = rng
        self.style = style          # "camel", "Camel", "snake", "kebab"
        self.forbidden = forbidden  # spellings to avoid, compared lower-cased
        self.given = {}
        self.used = set()

    def __call__(self, key):
        name = self.given.get(key)
        if name is None:
            name = self._fresh()
            self.given[key] = name
        return name

    def _fresh(self):
        rng = self.rng
        while True:
            a, b, c, _ = rng.quarters(len(CONTENT))
            first = CONTENT[a] if c & 1 else SHORT[a % len(SHORT)]
            second = CONTENT[b]
            if self.style == "camel":
                name = first + capitalised(second)
            elif self.style == "Camel":
                name = capitalised(first) + capitalised(second)
            elif self.style == "snake":
                name = first + "_" + second
            else:
                name = first + "-" + second
            if c & 6 == 0:
                name += str(c >> 3 & 7)
            if name not in self.used and name.lower() not in self.forbidden:
                self.used.add(name)
                return name
