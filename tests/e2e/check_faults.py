#!/usr/bin/env python3
"""Faults as a user meets them, on the real program.

Files that change between the passes: thousands of /dev/null arguments
follow the two files, so that pass 1 writes more lines about them than a
pipe holds and waits on standard output, which the test stops reading
once b.txt has been read; then the test removes, truncates, replaces or
rewrites b.txt and reads on.  Nothing in the program knows about the
test.  With the line table the change is seen only by pass 3 (a removed
file has disappeared; any other change is "modified" and prints empty
lines, never another file's lines under the old heading); without it (a
first line longer than a line-table entry) pass 2 reads the files again
and says "disappeared" and "modified" too.

Output into a pipe whose reader has gone: the program ends by SIGPIPE,
as a filter does, and writes no diagnostic.

A line of hundreds of megabytes under a lowered address-space limit
ends with "out of memory" and status 1.  And a whole comparison under
ever lower limits: first the same report, then the same report behind the
notice that the hash tables could not be had, then "out of memory" with
status 1, and never a crash.  Both are skipped with --sanitized, where the
sanitizers need the address space themselves.

Usage: check_faults.py --bin-dir DIR --program NAME [--sanitized]
"""

import argparse
import os
import resource
import signal
import subprocess
import sys
import tempfile

PASSAGE = b"one two three\nfour five\n"
LONG_LINE = b" " * 33000 + b"\n"
TIMEOUT = 60


# Empty files after the two: their pass-1 lines (25 bytes each) are more
# than the 64 KiB a pipe holds, so the program waits on its output before
# pass 1 ends.
FILLERS = 4000
FILLER_LINE = b"File /dev/null: 0 tokens\n"
B_READ = b"File b.txt: 5 tokens\n"


def between_passes(program, executable, with_table, change, old_time=True):
    """Runs `-r 3 a.txt b.txt /dev/null...`; applies `change` to b.txt
    while pass 1 waits to write.  Returns (status, stdout, stderr)."""
    with tempfile.TemporaryDirectory(prefix="tokalike-faults-") as work:
        first = (b"" if with_table else LONG_LINE) + b"x " + PASSAGE
        with open(os.path.join(work, "a.txt"), "wb") as handle:
            handle.write(first)
        with open(os.path.join(work, "b.txt"), "wb") as handle:
            handle.write(PASSAGE)
        # An old time, so that a rewrite in place shows in the time even
        # on a file system with coarse timestamps; without it, the rewrite
        # comes within the same second as the file was written, often
        # within the same tick of the clock that stamps files.
        if old_time:
            os.utime(os.path.join(work, "b.txt"), (946684800, 946684800))
        proc = subprocess.Popen([program, "-r", "3", "a.txt", "b.txt"]
                                + ["/dev/null"] * FILLERS,
                                executable=executable, cwd=work,
                                stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                                stderr=subprocess.PIPE)
        seen = b""
        # Standard output is unbuffered in pass 1: b.txt's count is out
        # once the file has been read, and the program cannot get beyond
        # pass 1 before the test reads more.
        while B_READ not in seen:
            chunk = proc.stdout.read1(1)
            if not chunk:
                break
            seen += chunk
        change(os.path.join(work, "b.txt"))
        rest, err = proc.communicate(timeout=TIMEOUT)
        return proc.returncode, seen + rest, err


def remove(path):
    os.remove(path)


def truncate(path):
    open(path, "wb").close()


OTHER = b"six seven eight\nnine ten\n"


def replace(path):
    """Another file of the same size and lines put in its place."""
    with open(path + ".new", "wb") as handle:
        handle.write(OTHER)
    os.replace(path + ".new", path)


# Other lines of PASSAGE's size.
SAME_SIZE = b"six seven eigh\nnine ten\n"
assert len(SAME_SIZE) == len(PASSAGE)


def rewrite(path):
    """Other bytes of the same size written into the same file."""
    with open(path, "r+b") as handle:
        handle.write(SAME_SIZE)


def column(text, width=38):
    return text.ljust(width)


PASS1_TABLE = (b"File a.txt: 6 tokens\n" + B_READ + FILLER_LINE * FILLERS
               + b"Total: 11 tokens\n\n")
HEADING_TABLE = (b"a.txt: line 1-2                        |b.txt: line 1-2"
                 b"                    [5]\n")
HEADING_RESCAN = (b"a.txt: line 2-3                        |b.txt: line 1-0"
                  b"                    [5]\n")
LEFT_LINES = (column("x one two three").encode() + b" |\n"
              + column("four five").encode() + b" |\n")
GONE = b"*** File b.txt disappeared\n"
MODIFIED = b"*** File b.txt modified\n"

CASES = [
    ("removed, line table kept: pass 3 finds it gone", True, remove,
     PASS1_TABLE + HEADING_TABLE + GONE + LEFT_LINES + b"\n"),
    ("truncated, line table kept: pass 3 finds it modified, its lines print empty",
     True, truncate, PASS1_TABLE + HEADING_TABLE + MODIFIED + LEFT_LINES + b"\n"),
    ("replaced, line table kept: the other file's lines are not printed as its own",
     True, replace, PASS1_TABLE + HEADING_TABLE + MODIFIED + LEFT_LINES + b"\n"),
    ("rewritten in place, line table kept: pass 3 finds it modified",
     True, rewrite, PASS1_TABLE + HEADING_TABLE + MODIFIED + LEFT_LINES + b"\n"),
    ("rewritten in place within the second it was written, its size kept: pass 3 finds it "
     "modified", True, rewrite, PASS1_TABLE + HEADING_TABLE + MODIFIED + LEFT_LINES + b"\n",
     False),
    # Without the table every Position of b.txt keeps line 1 and offset 0,
    # so its chunk is line 1-0 and holds no line.
    ("removed, line table given up: pass 2 finds it gone and modified", False, remove,
     PASS1_TABLE + GONE + MODIFIED + HEADING_RESCAN + GONE + LEFT_LINES + b"\n"),
    ("truncated, line table given up: passes 2 and 3 find it modified", False, truncate,
     PASS1_TABLE + MODIFIED + HEADING_RESCAN + MODIFIED + LEFT_LINES + b"\n"),
    ("replaced, line table given up: pass 2 does not read the other file's lines",
     False, replace,
     PASS1_TABLE + MODIFIED + HEADING_RESCAN + MODIFIED + LEFT_LINES + b"\n"),
]


def closed_pipe(program, executable):
    with tempfile.TemporaryDirectory(prefix="tokalike-faults-") as work:
        name = os.path.join(work, "a.txt")
        with open(name, "wb") as handle:
            handle.write(b"alpha beta gamma\n" * 20000)
        read_end, write_end = os.pipe()
        os.close(read_end)
        done = subprocess.run([program, "-r", "3", name, name], executable=executable,
                              stdin=subprocess.DEVNULL, stdout=write_end,
                              stderr=subprocess.PIPE, timeout=TIMEOUT)
        os.close(write_end)
        return done.returncode, done.stderr


def huge_line(program, executable):
    limit = 256 << 20

    def lower_limit():
        resource.setrlimit(resource.RLIMIT_AS, (limit, limit))

    with tempfile.TemporaryDirectory(prefix="tokalike-faults-") as work:
        name = os.path.join(work, "a.txt")
        with open(name, "wb") as handle:
            block = b"word " * (1 << 18)
            for _ in range(400 * (1 << 20) // len(block)):
                handle.write(block)
            handle.write(b"\n")
        done = subprocess.run([program, name], executable=executable,
                              stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                              stderr=subprocess.PIPE, preexec_fn=lower_limit,
                              timeout=TIMEOUT)
        return done.returncode, done.stdout, done.stderr


NOTICE = (b">>> Not enough memory for the hash tables, "
          b"this is going to take time!\n\n")


def under_limit(program, executable, work, args, limit):
    def lower_limit():
        resource.setrlimit(resource.RLIMIT_AS, (limit, limit))

    return subprocess.run([program] + args, executable=executable, cwd=work,
                          stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE, preexec_fn=lower_limit,
                          timeout=TIMEOUT)


def memory_pressure(program, executable):
    """Problems found while the address-space limit is lowered step by
    step under a comparison of 59,000 tokens."""
    problems = []
    with tempfile.TemporaryDirectory(prefix="tokalike-faults-") as work:
        shared = " ".join("s%d" % (k % 61) for k in range(300)) + "\n"
        for name, seed in (("a.txt", 3), ("b.txt", 7)):
            words = [f"w{(k * seed) % 499}" for k in range(29000)]
            lines = [" ".join(words[k:k + 12]) for k in range(0, len(words), 12)]
            with open(os.path.join(work, name), "w") as handle:
                handle.write("\n".join(lines[:1000]) + "\n" + shared
                             + "\n".join(lines[1000:]) + "\n")
        args = ["-r", "40", "a.txt", "b.txt"]
        normal = under_limit(program, executable, work, args, resource.RLIM_INFINITY)
        split = normal.stdout.index(b"Total: ")
        split = normal.stdout.index(b"\n\n", split) + 2
        with_notice = normal.stdout[:split] + NOTICE + normal.stdout[split:]
        if normal.returncode != 0 or b"[" not in normal.stdout[split:]:
            return [f"the comparison itself: status {normal.returncode}"]
        def kind_at(limit):
            done = under_limit(program, executable, work, args, limit)
            if done.returncode == 0 and done.stdout == normal.stdout:
                return "report"
            if done.returncode == 0 and done.stdout == with_notice:
                return "notice"
            if (done.returncode == 1 and done.stderr == program.encode()
                    + b": out of memory\n"):
                return "out of memory"
            if done.returncode == 127 and b"shared librar" in done.stderr:
                return "no start"  # the loader itself ran short
            problems.append(f"limit {limit}: status {done.returncode}, "
                            f"stderr {done.stderr[:200]!r}")
            return "broken"

        # The lowest limit that still gives the report, by bisection, then
        # down from there in small steps through every other outcome.
        low, high = 1 << 20, 256 << 20
        if kind_at(high) != "report":
            return problems + [f"no report under a limit of {high}"]
        while high - low > 4096:
            middle = (low + high) // 2
            if kind_at(middle) == "report":
                high = middle
            else:
                low = middle
        kinds = {}
        limit = high
        while limit > (1 << 20) and not problems:
            kind = kind_at(limit)
            kinds.setdefault(kind, limit)
            if kind in ("out of memory", "no start"):
                break
            limit -= 4096
        if list(kinds) != ["report", "notice", "out of memory"]:
            problems.append(f"the limits gave {kinds}, not a report, then the "
                            "notice, then out of memory")
    return problems


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--bin-dir", required=True)
    parser.add_argument("--program", required=True)
    parser.add_argument("--sanitized", action="store_true")
    options = parser.parse_args()
    program = options.program
    executable = os.path.join(os.path.abspath(options.bin_dir), program)
    failed = passed = 0

    def check(label, ok, detail):
        nonlocal failed, passed
        if ok:
            passed += 1
        else:
            failed += 1
            print(f"FAIL {label}: {detail}")

    for label, with_table, change, expected, *old_time in CASES:
        status, out, err = between_passes(program, executable, with_table, change, *old_time)
        check(label, status == 0 and out == expected and err == b"",
              f"status {status}, stdout {out!r}, stderr {err!r}")

    status, err = closed_pipe(program, executable)
    check("output into a closed pipe", status == -signal.SIGPIPE and err == b"",
          f"status {status}, stderr {err!r}")

    if not options.sanitized:
        status, out, err = huge_line(program, executable)
        check("a line of 400 MB under a 256 MiB address-space limit",
              status == 1 and err == program.encode() + b": out of memory\n"
              and out.startswith(b"File ") and b"Total" not in out,
              f"status {status}, stdout {out[:200]!r}, stderr {err!r}")
        problems = memory_pressure(program, executable)
        check("ever lower address-space limits under a comparison", not problems,
              "; ".join(problems))

    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
