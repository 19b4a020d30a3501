"""One end-to-end case: a command line run in a fresh directory holding
the case's files, with the exact standard output, standard error and
exit status it must give.

Expected texts are str (encoded as UTF-8) or bytes; "{prog}" in them
stands for the invocation name, which is the program's own name.
"""

import re
from dataclasses import dataclass, field


def editor_lines(data):
    """data (bytes) split at its line ends as tokalike-cpp, -java and
    -python end lines: a newline, a CR LF pair or a CR alone.  Each piece
    but the last keeps its line end less the last byte, so that the
    line's length with its line end is len(piece) + 1."""
    return re.split(rb"\r(?!\n)|\n", data)


class Directory:
    """A file entry that is created as an empty directory."""


DIRECTORY = Directory()


class NamedPipe:
    """A file entry that is created as a named pipe (no writer ever)."""


NAMED_PIPE = NamedPipe()


class Socket:
    """A file entry that is created as a listening Unix-domain socket."""


SOCKET = Socket()


@dataclass
class Case:
    name: str
    args: list
    files: dict = field(default_factory=dict)  # name -> str | bytes | DIRECTORY | ...
    stdout: object = ""
    stderr: object = ""
    status: int = 0
    programs: object = None  # None: the table's PROGRAMS
    stdout_to: str = None    # a path to send standard output to, e.g. /dev/full
    # Shell lines run first in the case's directory, each to exit 0, as a
    # user's steps before the command ("{prog}": the program's path), e.g.
    # jobs printed and run, then a file changed, before --merge.
    setup: list = field(default_factory=list)
    # Shell lines run after the command in the same directory, each to
    # exit 0; what they print follows the command's standard output, so
    # that a case can show what the command left behind (a file written
    # whole, a temporary folder removed).
    after: list = field(default_factory=list)
    # Variables set for the command, setup and after lines (TMPDIR, say).
    env: dict = field(default_factory=dict)
    # A limit on the command's address space in bytes (ulimit -v), or None.
    # Not run under the sanitizers, which reserve terabytes of it.
    address_space: int = None
