"""The languages of the build, read from lang/languages.txt, the one list
of them: the test scripts take their languages, programs and
extensions from here, so that a language added there is tested
everywhere without another list to edit."""

import collections
import os

LIST = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lang",
                    "languages.txt")

Language = collections.namedtuple(
    "Language", "name program display sets extensions examples demo aliases")


def _items(field):
    return [] if field == "-" else field.split(",")


def read():
    """The rows of the list in order, as Language records."""
    rows = []
    with open(LIST, encoding="utf-8") as f:
        for line in f:
            if not line.strip() or line.startswith("#"):
                continue
            fields = line.split()
            if len(fields) != 8:
                raise ValueError("lang/languages.txt: 8 columns expected: %r" % line)
            name, program, display, sets = fields[:4]
            rows.append(Language(name, program, display, sets == "sets",
                                 *[_items(f) for f in fields[4:]]))
    return rows


LANGUAGES = read()
NAMES = [lang.name for lang in LANGUAGES]
PROGRAMS = {lang.name: lang.program for lang in LANGUAGES}
