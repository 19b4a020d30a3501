"""The installed programs run as a user runs them, checked the same way
for the Debian package (check_deb.py) and the portable tarball
(check_tarball.py): each language's examples (lang/languages.txt)
through the installed program with the demo's options, all of examples/
through the installed tokalike-batch, and a zip of two students' folders
of them, each in an environment of the caller's (nothing else on PATH),
so that tokalike-batch runs the installed programs beside it.  Each must
give the build's output, byte for byte.
"""

import os
import subprocess
import tempfile
import zipfile

import installed_tree
import languages

EXAMPLES = os.path.join(installed_tree.SOURCE, "examples")


def run(args, cwd, env=None):
    done = subprocess.run(args, cwd=cwd, env=env, stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE, timeout=120)
    return done.returncode, done.stdout, done.stderr


def batch_outputs(bin_dir, args, cwd, env, out, tag):
    """tokalike-batch's status, table, messages, JSON and HTML."""
    written = [os.path.join(out, f"{tag}.{kind}") for kind in ("json", "html")]
    status, stdout, stderr = run([os.path.join(bin_dir, "tokalike-batch"), args[0],
                                  "--json", written[0], "--html", written[1]] + args[1:], cwd, env)
    return (status, stdout, stderr) + tuple(
        installed_tree.read(w) if os.path.exists(w) else b"" for w in written)


def problems(installed, built, env):
    """What differs between the programs in the folder installed, run in
    env, and those of the build in built."""
    found = []
    built = os.path.abspath(built)

    def check(name, condition, detail=""):
        if not condition:
            found.append(f"{name}: {detail}")
    with tempfile.TemporaryDirectory(prefix="tokalike-installed-out-") as out:
        for language in languages.LANGUAGES:
            args = language.demo + language.examples
            program, first = [language.program], b"["
            if any(e.endswith(".ipynb") for e in language.examples):
                # The program reads no notebook: tokalike-batch joins its
                # code cells, and the JSON shows the run's cells.
                program, first = ["tokalike-batch", language.name, "--json", "-", "--"], b"_cell"
            mine = run([os.path.join(installed, program[0])] + program[1:] + args, EXAMPLES, env)
            theirs = run([os.path.join(built, program[0])] + program[1:] + args, EXAMPLES)
            check(f"installed {' '.join(program)} {' '.join(args)}: status 0 and a run",
                  mine[0] == 0 and first in mine[1], mine)
            check(f"installed {language.program}: the build's report", mine == theirs)
            args = [language.name, "--", "-r", "12", "examples"]
            mine = batch_outputs(installed, args, installed_tree.SOURCE, env, out, language.name + "-mine")
            theirs = batch_outputs(built, args, installed_tree.SOURCE, None, out, language.name + "-built")
            check(f"installed tokalike-batch {language.name} examples: status 0 and a pair",
                  mine[0] == 0 and mine[1].count(b"\n") > 1, mine[:3])
            check(f"installed tokalike-batch {language.name}: the table, JSON and HTML of the build's",
                  mine == theirs)
            print(f"installed {language.program} {' '.join(language.demo + language.examples)} and "
                  f"tokalike-batch {language.name} examples: as built")
        # A class handed in as a zip of two students' folders.
        texts = sorted(f for f in os.listdir(EXAMPLES) if f.endswith(".txt"))
        with zipfile.ZipFile(os.path.join(out, "class.zip"), "w", zipfile.ZIP_DEFLATED) as z:
            for k, name in enumerate(texts):
                z.write(os.path.join(EXAMPLES, name), f"s{k % 2 + 1}/{name}")
        args = ["text", "--submissions", "-r", "12", "class.zip"]
        mine = batch_outputs(installed, args, out, env, out, "zip-mine")
        theirs = batch_outputs(built, args, out, None, out, "zip-built")
        check("installed tokalike-batch on a zip: status 0 and a pair",
              mine[0] == 0 and mine[1].count(b"\n") > 1, mine[:3])
        check("installed tokalike-batch on a zip: the build's table, JSON and HTML", mine == theirs)
        print("installed tokalike-batch text --submissions class.zip: as built")
    return found
