"""The pseudo-random numbers of the class generator: splitmix64, so that a
class depends on its seed alone and never on the Python version."""

MASK = 0xFFFFFFFFFFFFFFFF


class Rng:
    """splitmix64.  Drawing stays in plain integer arithmetic: the
    generator writes millions of words, and one call per word is most of
    its time, so callers that need many small numbers take them four at a
    time from one draw (quarters)."""

    __slots__ = ("state",)

    def __init__(self, seed):
        self.state = seed & MASK

    def next64(self):
        self.state = z = (self.state + 0x9E3779B97F4A7C15) & MASK
        z = ((z ^ (z >> 30)) * 0xBF58476D1CE4E5B9) & MASK
        z = ((z ^ (z >> 27)) * 0x94D049BB133111EB) & MASK
        return z ^ (z >> 31)

    def below(self, n):
        """0 <= k < n; the bias of the modulo is below 2^-40 for the
        sizes used here."""
        return self.next64() % n

    def between(self, lo, hi):
        """lo <= k <= hi."""
        return lo + self.next64() % (hi - lo + 1)

    def chance(self, percent):
        return self.next64() % 100 < percent

    def pick(self, seq):
        return seq[self.next64() % len(seq)]

    def quarters(self, n):
        """Four numbers below n (at most 65,536) from one draw."""
        z = self.next64()
        return ((z & 0xFFFF) * n >> 16, (z >> 16 & 0xFFFF) * n >> 16,
                (z >> 32 & 0xFFFF) * n >> 16, (z >> 48) * n >> 16)

    def shuffle(self, items):
        for i in range(len(items) - 1, 0, -1):
            j = self.next64() % (i + 1)
            items[i], items[j] = items[j], items[i]


def derive(seed, *salts):
    """An independent generator for one part of the class (a file, a
    copy) from the class seed and the part's names, so that a part does
    not depend on the order the parts are made in.  A salt is an integer
    or a string (FNV-1a of its UTF-8 bytes: str's own hash changes from
    one process to the next)."""
    state = seed & MASK
    for salt in salts:
        if isinstance(salt, str):
            h = 0xCBF29CE484222325
            for byte in salt.encode():
                h = ((h ^ byte) * 0x100000001B3) & MASK
            salt = h
        state = mix(state ^ mix(salt & MASK))
    return Rng(state)


def mix(value):
    """One splitmix64 output for a value."""
    return Rng(value).next64()
