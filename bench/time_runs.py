#!/usr/bin/env python3
"""Times whole runs of one command: median wall time and peak memory.

Usage: time_runs.py [--runs N] [--warmup N] [--out FILE] LABEL -- CMD [ARG ...]

Wall and CPU time: the command is started with posix_spawn, its standard
output going to /dev/null (the first warm-up run's to FILE, if given, for a
look at what it printed), and reaped with wait4, which hands back the
kernel's accounting of that child.  Wall time is a monotonic clock read just
before the spawn and just after the reaping, so it includes the process's
start-up and exit.

Peak memory (maximum resident set size) is taken from /usr/bin/time -f %M,
one more run each, for --peak-runs runs.  The figure wait4 returns for a child
of this script cannot be used for it: a child's peak starts at the resident
size of the process that spawned it, and a Python interpreter is about
10 MiB.  GNU time is a small C program, so the figure it reads for its own
child is the command's.  Without /usr/bin/time the wait4 figure is printed
with that floor (the peak of `true` spawned the same way) beside it.

Prints one line:
  LABEL  wall median (min..max) ms  cpu median ms  peak median (max) KiB  exit
"""
import os
import shutil
import statistics
import sys
import tempfile
import time

GNU_TIME = "/usr/bin/time"


def spawn(argv, stdout_path, stderr_path=None):
    """Runs argv to its end, standard error left as it is unless
    stderr_path is given; returns wall ms, cpu ms, wait4's peak KiB and the
    exit code."""
    actions = [(os.POSIX_SPAWN_OPEN, 1, stdout_path,
                os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o644),
               (os.POSIX_SPAWN_OPEN, 0, os.devnull, os.O_RDONLY, 0)]
    if stderr_path is not None:
        actions.append((os.POSIX_SPAWN_OPEN, 2, stderr_path,
                        os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o644))
    start = time.perf_counter_ns()
    pid = os.posix_spawnp(argv[0], argv, os.environ, file_actions=actions)
    _, status, usage = os.wait4(pid, 0)
    wall = (time.perf_counter_ns() - start) / 1e6
    cpu = (usage.ru_utime + usage.ru_stime) * 1e3
    return wall, cpu, usage.ru_maxrss, os.waitstatus_to_exitcode(status)


def peak_by_gnu_time(argv, stderr_path=None):
    """Peak RSS in KiB of one run, as GNU time reads it."""
    with tempfile.NamedTemporaryFile("r", suffix=".time") as report:
        spawn([GNU_TIME, "-q", "-f", "%M", "-o", report.name] + argv, os.devnull, stderr_path)
        lines = [line for line in report.read().splitlines() if line.strip()]
    return int(lines[-1])


def main(args):
    runs, warmup, peak_runs, out = 9, 1, 3, None
    while args and args[0].startswith("--") and args[0] != "--":
        option, value = args[0], args[1]
        args = args[2:]
        if option == "--runs":
            runs = int(value)
        elif option == "--warmup":
            warmup = int(value)
        elif option == "--peak-runs":
            peak_runs = int(value)
        elif option == "--out":
            out = value
        else:
            sys.exit("time_runs.py: unknown option " + option)
    if len(args) < 3 or args[1] != "--" or runs < 1:
        sys.exit(__doc__)
    label, argv = args[0], args[2:]
    for k in range(warmup):
        spawn(argv, out if (k == 0 and out) else os.devnull)
    walls, cpus, raw_peaks, codes = [], [], [], set()
    for _ in range(runs):
        wall, cpu, peak, code = spawn(argv, os.devnull)
        walls.append(wall)
        cpus.append(cpu)
        raw_peaks.append(peak)
        codes.add(code)
    if os.access(GNU_TIME, os.X_OK) and peak_runs > 0:
        peaks = [peak_by_gnu_time(argv) for _ in range(peak_runs)]
        peak_note = ""
    else:
        peaks = raw_peaks
        floor = spawn([shutil.which("true") or "/bin/true"], os.devnull)[2]
        peak_note = "  (floor %d KiB: no %s)" % (floor, GNU_TIME)
    print("%-26s wall %8.1f ms (%.1f..%.1f)  cpu %8.1f ms  peak %6d KiB (max %d)%s  exit %s"
          % (label, statistics.median(walls), min(walls), max(walls),
             statistics.median(cpus), statistics.median(peaks), max(peaks),
             peak_note, ",".join(map(str, sorted(codes)))))
    sys.stdout.flush()
    return 0 if codes == {0} else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
