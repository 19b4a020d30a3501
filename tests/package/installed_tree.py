"""What an installation of tokalike holds, checked the same way for
`make install` into a DESTDIR (check_install.py) and for the files of the
Debian package (check_deb.py).  Under the prefix:

- bin/: the language programs and tokalike-batch;
- lib/tokalike/: each language program's spans program (<program>-spans),
  which tokalike-batch alone runs;
- share/man/man1/: tokalike.1.gz and tokalike-batch.1.gz, the pages of
  man/ compressed as Debian does (gzip -9n: no name, no time stamp), and
  for each language program a symlink to tokalike.1.gz;
- share/doc/tokalike/: copyright, and changelog.gz made from
  packaging/changelog;
- share/lintian/overrides/tokalike;
and nothing else.
"""

import gzip
import os

SOURCE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def expected_files(prefix, programs):
    under = [f"bin/{p}" for p in programs + ["tokalike-batch"]] \
        + [private(p) for p in programs] \
        + [f"share/man/man1/{p}.1.gz" for p in programs] \
        + ["share/man/man1/tokalike.1.gz", "share/man/man1/tokalike-batch.1.gz",
           "share/doc/tokalike/copyright", "share/doc/tokalike/changelog.gz",
           "share/lintian/overrides/tokalike"]
    return sorted(os.path.join(prefix.strip("/"), name) for name in under)


def private(program):
    """Where the spans program of a language program is installed."""
    return f"lib/tokalike/{program}-spans"


def installed_files(root):
    """Every file and symlink below root, relative to it."""
    return sorted(os.path.relpath(os.path.join(d, f), root)
                  for d, _, files in os.walk(root) for f in files)


def changelog(maintainer):
    """The text of the installed changelog: packaging/changelog with the
    package's maintainer in its entries."""
    with open(os.path.join(SOURCE, "packaging/changelog")) as handle:
        return handle.read().replace("@TOKALIKE_MAINTAINER@", maintainer)


def read(path):
    with open(path, "rb") as handle:
        return handle.read()


def gzip_problem(path, source_bytes):
    """None when path is gzip -9n of source_bytes, else what differs."""
    packed = read(path)
    # The header: magic, method, flags (no FNAME), a zero time stamp.
    if packed[:3] != b"\x1f\x8b\x08" or packed[3] & 0x08 or packed[4:8] != b"\0\0\0\0":
        return "not compressed as gzip -9n does (a name or a time stamp in the header)"
    if gzip.decompress(packed) != source_bytes:
        return "does not hold its source"
    return None


def tree_problems(root, prefix, programs, changelog_text):
    """The problems of the installation into root under prefix, as a list
    of texts; changelog_text is what changelog.gz must hold."""
    problems = []
    base = root + prefix
    found = installed_files(root)
    wanted = expected_files(prefix, programs)
    if found != wanted:
        problems.append(f"installed {found}, expected {wanted}")
    man1 = os.path.join(base, "share/man/man1")
    for page in ("tokalike", "tokalike-batch"):
        path = os.path.join(man1, page + ".1.gz")
        if os.path.isfile(path) and not os.path.islink(path):
            problem = gzip_problem(path, read(os.path.join(SOURCE, "man", page + ".1")))
            if problem:
                problems.append(f"share/man/man1/{page}.1.gz {problem}")
        else:
            problems.append(f"share/man/man1/{page}.1.gz is not a file")
    for program in programs:
        link = os.path.join(man1, program + ".1.gz")
        if not os.path.islink(link) or os.readlink(link) != "tokalike.1.gz":
            problems.append(f"share/man/man1/{program}.1.gz is not a symlink to tokalike.1.gz")
    doc = os.path.join(base, "share/doc/tokalike")
    if os.path.isfile(os.path.join(doc, "copyright")) and \
            read(os.path.join(doc, "copyright")) != read(os.path.join(SOURCE, "packaging/copyright")):
        problems.append("share/doc/tokalike/copyright is not packaging/copyright")
    if os.path.isfile(os.path.join(doc, "changelog.gz")):
        problem = gzip_problem(os.path.join(doc, "changelog.gz"), changelog_text.encode())
        if problem:
            problems.append(f"share/doc/tokalike/changelog.gz {problem}")
    for program in programs + ["tokalike-batch"]:
        if not os.access(os.path.join(base, "bin", program), os.X_OK):
            problems.append(f"bin/{program} is not executable")
    for program in programs:
        if not os.access(os.path.join(base, private(program)), os.X_OK):
            problems.append(f"{private(program)} is not executable")
    return problems
