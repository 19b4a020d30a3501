#!/usr/bin/env python3
"""Times two commands side by side: A B A B ..., the ratio of the medians.

Usage: side_by_side.py [--runs N] [--warmup N] LABEL -- CMD_A [ARG ...] --vs CMD_B [ARG ...]

Both commands are started directly (posix_spawn, no shell), with standard
output to /dev/null, in turn: first each one WARMUP times (default 2), not
counted, then A and B alternately RUNS times each (default 21).  Taking
them in turn spreads a drift in the machine's speed over both; the figure
is the median wall time of A divided by that of B, with the two medians
and the spread of the ratio of each pair (A's run over the B run right
after it) beside it.  Wall and CPU time as in time_runs.py.

Prints one line:
  LABEL  A median ms  B median ms  A/B median (pairs min..max)  exit
"""
import os
import statistics
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from time_runs import spawn  # noqa: E402


def main(args):
    runs, warmup = 21, 2
    while args and args[0].startswith("--") and args[0] != "--":
        option, value = args[0], args[1]
        args = args[2:]
        if option == "--runs":
            runs = int(value)
        elif option == "--warmup":
            warmup = int(value)
        else:
            sys.exit("side_by_side.py: unknown option " + option)
    if len(args) < 5 or args[1] != "--" or "--vs" not in args or runs < 1:
        sys.exit(__doc__)
    label = args[0]
    split = args.index("--vs")
    a, b = args[2:split], args[split + 1:]
    if not a or not b:
        sys.exit(__doc__)
    for _ in range(warmup):
        spawn(a, os.devnull)
        spawn(b, os.devnull)
    walls_a, walls_b, codes = [], [], set()
    for _ in range(runs):
        wall, _, _, code = spawn(a, os.devnull)
        walls_a.append(wall)
        codes.add(code)
        wall, _, _, code = spawn(b, os.devnull)
        walls_b.append(wall)
        codes.add(code)
    pairs = [x / y for x, y in zip(walls_a, walls_b) if y > 0]
    med_a, med_b = statistics.median(walls_a), statistics.median(walls_b)
    print("%-26s A %8.2f ms  B %8.2f ms  A/B %5.2f (pairs %.2f..%.2f)  exit %s"
          % (label, med_a, med_b, med_a / med_b if med_b > 0 else float("inf"),
             min(pairs) if pairs else 0, max(pairs) if pairs else 0,
             ",".join(map(str, sorted(codes)))))
    sys.stdout.flush()
    return 0 if codes == {0} else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
