"""The shape of a run-boundary table (cases_*_bounds.py): two one-line
files share a stretch that ends (or begins) on the token under test and
differ right after (or before) it; the run size in the heading shows
whether the token was cut off."""

from tokalike_case import Case


class Side:
    """One shape of the two files: `line` holds the word at "{}",
    `differ` the two texts that tell the files apart (after the line for
    a run's end, before it for its start), `tokens` each file's count and
    `shared` the run's size when the word is not cut off."""

    def __init__(self, line, differ, tokens, shared):
        self.line, self.differ, self.tokens, self.shared = line, differ, tokens, shared


def report(ext, tokens, size):
    """Pass 1 of a.EXT and b.EXT and the heading of their run (-n, default
    width)."""
    a, b = f"a.{ext}", f"b.{ext}"
    out = (f"File {a}: {tokens[0]} tokens\nFile {b}: {tokens[1]} tokens\n"
           f"Total: {tokens[0] + tokens[1]} tokens\n\n")
    heading = f"{a}: line 1-1".ljust(39) + f"|{b}: line 1-1"
    return out + heading.ljust(76 - len(str(size))) + f"[{size}]\n\n"


def ending(ext, side, word, cut):
    line = side.line.format(word)
    return Case(f"a run {'may not' if cut else 'may'} end on {word}",
                args=["-n", "-r", "3", f"a.{ext}", f"b.{ext}"],
                files={f"a.{ext}": line + side.differ[0] + "\n",
                       f"b.{ext}": line + side.differ[1] + "\n"},
                stdout=report(ext, side.tokens, side.shared - 1 if cut else side.shared))


def starting(ext, side, word, cut, options=()):
    line = side.line.format(word) + "\n"
    return Case(f"a run {'may not' if cut else 'may'} begin on {word}"
                + (" with " + " ".join(options) if options else ""),
                args=list(options) + ["-n", "-r", "3", f"a.{ext}", f"b.{ext}"],
                files={f"a.{ext}": side.differ[0] + line, f"b.{ext}": side.differ[1] + line},
                stdout=report(ext, side.tokens, side.shared - 1 if cut else side.shared))


def boundary_cases(ext, end_side, start_side, may_not_end, may_end, may_not_start, may_start):
    """A case per word: cut off at the end, kept at the end, cut off at
    the start, kept at the start."""
    return ([ending(ext, end_side, word, True) for word in may_not_end]
            + [ending(ext, end_side, word, False) for word in may_end]
            + [starting(ext, start_side, word, True) for word in may_not_start]
            + [starting(ext, start_side, word, False) for word in may_start])
