#!/usr/bin/env python3
"""How a test that lacks a tool is reported: needs.py's exit statuses and
lines, CTest's verdict on them (SKIP_RETURN_CODE), and the last line of
`make test` that report_skips.py makes from CTest's results.

A scratch CTest project holds one test per case of CASES; each runs a
script that asks needs.py for a program or module that exists or one
that does not, and may fail a check of its own.

Usage: check_skips.py
"""

import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import needs  # noqa: E402

ABSENT = "tokalike-no-such-program"
# name: (what the test asks for, whether its own check fails, its exit
#        status, CTest's verdict, the packages it names as missing)
CASES = {
    "present": ([("program", "sh", "pkg-sh")], False, 0, "run", []),
    "program_absent": ([("program", ABSENT, "pkg-one")], False, needs.SKIPPED, "notrun",
                       ["pkg-one"]),
    "module_absent": ([("module", "tokalike_no_such_module", "pkg-two"),
                       ("program", ABSENT, "pkg-one")], False, needs.SKIPPED, "notrun",
                      ["pkg-two", "pkg-one"]),
    "absent_and_failed": ([("program", ABSENT, "pkg-three")], True, 1, "fail", ["pkg-three"]),
    "npm_absent": ([("npm", None, "pkg-npm", "no pkg-npm")], False, needs.SKIPPED, "notrun",
                   ["pkg-npm"]),
    "failed": ([("module", "os", "pkg-os")], True, 1, "fail", []),
}

SCRIPT = """import sys
sys.path.insert(0, {here!r})
import needs
for kind, *args in {asks!r}:
    getattr(needs, kind)(*args)
sys.exit(needs.status({fails!r}))
"""

failures = []


def check(name, condition, detail=""):
    if not condition:
        failures.append(f"{name}: {detail}")


def ctest_project(d, names):
    lines = ["cmake_minimum_required(VERSION 3.20)", "project(skips NONE)", "enable_testing()"]
    for name in names:
        asks, fails = CASES[name][:2]
        with open(os.path.join(d, name + ".py"), "w") as handle:
            handle.write(SCRIPT.format(here=HERE, asks=asks, fails=fails))
        lines.append(f'add_test(NAME {name} COMMAND "{sys.executable}" '
                     f'"{os.path.join(d, name + ".py")}")')
        lines.append(f"set_tests_properties({name} PROPERTIES SKIP_RETURN_CODE {needs.SKIPPED})")
    with open(os.path.join(d, "CMakeLists.txt"), "w") as handle:
        handle.write("\n".join(lines) + "\n")
    build = os.path.join(d, "build")
    subprocess.run(["cmake", "-S", d, "-B", build], stdout=subprocess.DEVNULL, check=True)
    # Two of the tests fail, so ctest's own status says nothing here.
    subprocess.run(["ctest", "--output-junit", "ctest-results.xml"], cwd=build,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return build


def report(builds, *flags):
    done = subprocess.run([sys.executable, os.path.join(HERE, "report_skips.py"), *flags, *builds],
                          stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    return done.returncode, done.stdout.decode(), done.stderr.decode()


def main():
    env_path = os.environ.get("PATH", "")
    check("no such program on PATH", all(not os.path.exists(os.path.join(p, ABSENT))
                                         for p in env_path.split(os.pathsep)))
    with tempfile.TemporaryDirectory(prefix="tokalike-skips-") as d:
        os.makedirs(os.path.join(d, "a"))
        os.makedirs(os.path.join(d, "b"))
        build_a = ctest_project(os.path.join(d, "a"), list(CASES))
        build_b = ctest_project(os.path.join(d, "b"), ["present", "program_absent"])
        # Each case's own exit status and lines, then CTest's verdict.
        root = ElementTree.parse(os.path.join(build_a, "ctest-results.xml")).getroot()
        verdicts = {case.get("name"): (case.get("status"), case.findtext("system-out") or "")
                    for case in root.iter("testcase")}
        for name, (_, _, status, verdict, named) in CASES.items():
            script = os.path.join(d, "a", name + ".py")
            done = subprocess.run([sys.executable, script], stdout=subprocess.PIPE, text=True)
            check(f"{name}: exit status", done.returncode == status, done.returncode)
            marks = [line.split(" (")[0].split(": ", 1)[1] for line in done.stdout.splitlines()
                     if line.startswith((needs.MARK, needs.NPM_MARK))]
            check(f"{name}: the packages named", marks == named, done.stdout)
            check(f"{name}: CTest's verdict", verdicts.get(name, ("?",))[0] == verdict,
                  verdicts.get(name))
        # The summary over two builds: each skipped test named with what it
        # misses, then each package once, in the order first met, in the
        # commands that install them; --fail fails.
        line = (f"4 tests skipped:\n"
                f"  program_absent ({build_a}): pkg-one\n"
                f"  module_absent ({build_a}): pkg-two pkg-one\n"
                f"  npm_absent ({build_a}): pkg-npm (npm)\n"
                f"  program_absent ({build_b}): pkg-one\n"
                "to run them: apt-get install pkg-one pkg-two; npm install -g pkg-npm\n")
        got = report([build_a, build_b])
        check("summary", got == (0, line, ""), got)
        got = report([build_a, build_b], "--fail")
        check("summary with --fail", got == (1, line + "every test must run here: "
                                            f"program_absent ({build_a}), module_absent ({build_a}), "
                                            f"npm_absent ({build_a}), program_absent ({build_b})\n", ""), got)
        # Nothing skipped: nothing said, also with --fail.
        os.makedirs(os.path.join(d, "c"))
        build_c = ctest_project(os.path.join(d, "c"), ["present"])
        check("nothing skipped", report([build_c], "--fail") == (0, "", ""),
              report([build_c], "--fail"))
    for failure in failures:
        print("FAIL", failure)
    if failures:
        return 1
    print(f"ok: {len(CASES)} kinds of test, and the summary of their skips")
    return 0


if __name__ == "__main__":
    sys.exit(main())
