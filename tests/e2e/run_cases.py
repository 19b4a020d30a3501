#!/usr/bin/env python3
"""Runs one table of end-to-end cases against the built programs.

A table is a Python file defining CASES, a list of tokalike_case.Case,
and PROGRAMS, the programs its cases apply to ("all" for every program
of the build).  A table whose fixtures depend on the language defines
cases_for(program) instead of CASES; it raises KeyError for a program it
has no fixtures for, which fails the table.  Every case runs in a fresh temporary directory that holds
its files; the programs are started with their plain name as argv[0], so
diagnostics read "tokalike-text: ..." whatever the build directory.
"""

import argparse
import difflib
import importlib.util
import os
import resource
import shlex
import socket
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from tokalike_case import Directory, NamedPipe, Socket  # noqa: E402

TIMEOUT_SECONDS = 120


def load_table(path):
    found = importlib.util.spec_from_file_location("table", path)
    module = importlib.util.module_from_spec(found)
    found.loader.exec_module(module)
    return module


def as_bytes(text, prog):
    if isinstance(text, str):
        text = text.encode("utf-8")
    return text.replace(b"{prog}", prog.encode())


def write_files(directory, files):
    """Creates the files; returns the sockets, which must stay open while
    the case runs."""
    sockets = []
    for name, content in files.items():
        path = os.path.join(directory, name)
        os.makedirs(os.path.dirname(path) or directory, exist_ok=True)
        if isinstance(content, Directory):
            os.makedirs(path, exist_ok=True)
            continue
        if isinstance(content, NamedPipe):
            os.mkfifo(path)
            continue
        if isinstance(content, Socket):
            listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
            listener.bind(path)
            listener.listen(1)
            sockets.append(listener)
            continue
        if isinstance(content, str):
            content = content.encode("utf-8")
        with open(path, "wb") as handle:
            handle.write(content)
    return sockets


def show_difference(label, expected, actual):
    lines = [f"  {label} differs:"]
    diff = difflib.unified_diff(
        expected.decode("latin-1").splitlines(keepends=True),
        actual.decode("latin-1").splitlines(keepends=True),
        "expected", "actual", lineterm="")
    for line in diff:
        lines.append("    " + repr(line))
    return "\n".join(lines)


def run_case(case, program, bin_dir):
    env = {**os.environ, **case.env}
    limit = None
    if case.address_space is not None:
        def limit():
            resource.setrlimit(resource.RLIMIT_AS, (case.address_space, case.address_space))
    with tempfile.TemporaryDirectory(prefix="tokalike-e2e-") as work:
        sockets = write_files(work, case.files)
        executable = os.path.join(os.path.abspath(bin_dir), program)
        for line in case.setup:
            step = subprocess.run(["sh", "-c", line.replace("{prog}", shlex.quote(executable))],
                                  cwd=work, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                  stderr=subprocess.PIPE, timeout=TIMEOUT_SECONDS, env=env)
            if step.returncode != 0:
                for listener in sockets:
                    listener.close()
                return [f"  setup step {line!r} exited {step.returncode}: {step.stderr[:200]!r}"]
        out = open(case.stdout_to, "wb") if case.stdout_to else subprocess.PIPE
        try:
            result = subprocess.run(
                [program] + list(case.args), executable=executable, cwd=work,
                stdin=subprocess.DEVNULL, stdout=out, stderr=subprocess.PIPE,
                timeout=TIMEOUT_SECONDS, env=env, preexec_fn=limit)
        finally:
            if case.stdout_to:
                out.close()
            for listener in sockets:
                listener.close()
        shown_after = b""
        for line in case.after:
            step = subprocess.run(["sh", "-c", line.replace("{prog}", shlex.quote(executable))],
                                  cwd=work, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                                  stderr=subprocess.PIPE, timeout=TIMEOUT_SECONDS, env=env)
            if step.returncode != 0:
                return [f"  after step {line!r} exited {step.returncode}: {step.stderr[:200]!r}"]
            shown_after += step.stdout
    problems = []
    stdout = (result.stdout if result.stdout is not None else b"") + shown_after
    expected_out = as_bytes(case.stdout, program)
    expected_err = as_bytes(case.stderr, program)
    if result.returncode != case.status:
        problems.append(f"  exit status {result.returncode}, expected {case.status}")
    if stdout != expected_out:
        problems.append(show_difference("standard output", expected_out, stdout))
    if result.stderr != expected_err:
        problems.append(show_difference("standard error", expected_err, result.stderr))
    return problems


def table_cases(table, built):
    """(case, programs) pairs of a table, for the programs built."""
    if hasattr(table, "cases_for"):
        targets = built if table.PROGRAMS == "all" else table.PROGRAMS
        for program in targets:
            try:
                cases = table.cases_for(program)
            except KeyError:
                print(f"FAIL [{program}]: the table has no fixtures for it")
                cases = [None]
            for case in cases:
                yield case, [program]
        return
    for case in table.CASES:
        programs = case.programs or table.PROGRAMS
        yield case, built if programs == "all" else programs


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--bin-dir", required=True)
    parser.add_argument("--programs", nargs="+", required=True)
    parser.add_argument("--table", required=True)
    parser.add_argument("--sanitized", action="store_true",
                        help="the programs are built with the sanitizers")
    options = parser.parse_args()

    table = load_table(options.table)
    passed = failed = 0
    for case, programs in table_cases(table, options.programs):
        for program in programs:
            if program not in options.programs:
                print(f"FAIL {case.name} [{program}]: program not built")
                failed += 1
                continue
            if case is None:
                failed += 1
                continue
            if options.sanitized and case.address_space is not None:
                print(f"not run under the sanitizers (they need more address space than "
                      f"its limit): {case.name}")
                continue
            try:
                problems = run_case(case, program, options.bin_dir)
            except subprocess.TimeoutExpired:
                problems = [f"  no end within {TIMEOUT_SECONDS} s"]
            if problems:
                failed += 1
                print(f"FAIL {case.name} [{program}]")
                print("\n".join(problems))
            else:
                passed += 1
    print(f"{passed} passed, {failed} failed")
    return 1 if failed or not passed else 0


if __name__ == "__main__":
    sys.exit(main())
