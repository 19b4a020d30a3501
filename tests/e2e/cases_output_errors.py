"""Standard output that cannot be written: the program must not report
success.  /dev/full accepts the open and fails every write."""

from tokalike_case import Case

PROGRAMS = ["tokalike-text"]

FILES = {"a.txt": "a b c\n", "b.txt": "a b c\n"}
WRITE_ERROR = "{prog}: write error\n"


def full(name, args, stderr=WRITE_ERROR, status=1, files=FILES):
    return Case(name, args=args, files=files, stderr=stderr, status=status,
                stdout_to="/dev/full")


CASES = [
    full("a report", ["-r", "3", "a.txt", "b.txt"]),
    full("a report in diff layout, headings only", ["-d", "-n", "-r", "3",
                                                    "a.txt", "b.txt"]),
    full("no report: pass 1 alone", ["a.txt"]),
    full("no file arguments: only the total", []),
    full("a file that cannot be opened, then the write error",
         ["missing.txt"],
         stderr="{prog}: file missing.txt: cannot open\n" + WRITE_ERROR),
    full("the token display", ["--", "a.txt"]),
    full("the token display of nothing writes nothing", ["--"],
         stderr="", status=0),
    full("a bad setting ends before anything is written", ["-r", "0", "a.txt"],
         stderr="{prog}: bad run size; form is: -r N\n"),
]
