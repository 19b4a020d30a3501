"""What a test needs from the machine beyond the build: Debian packages
such as GNU parallel or Chromium, and npm packages such as axe-core,
which `make test` does not install.

A test that finds one absent runs whatever it can without it and then
exits with SKIPPED, the SKIP_RETURN_CODE its CTest test is given, so that
CTest reports it as skipped rather than failed or passed.  Each absent
package is named on a line of its own as soon as it is found (before any
output that CTest might cut off):

    missing Debian package: parallel (no parallel on PATH)
    missing npm package: axe-core (no axe-core/axe.min.js under npm root -g)

and tests/report_skips.py gathers these lines into the last lines of
`make test`: each skipped test with what it misses.
"""

import importlib.util
import os
import shutil

SKIPPED = 77
MARK = "missing Debian package: "
NPM_MARK = "missing npm package: "
# Where Debian installs its python3-* modules; the tests' interpreter may
# be another installation that does not look there (see html_browser.py).
DEBIAN_SITE = "/usr/lib/python3/dist-packages"

absent = []


def _missing(package, why, mark=MARK):
    if package not in absent:
        absent.append(package)
    print(f"{mark}{package} ({why})", flush=True)


def program(name, package):
    """True when `name` is on PATH; otherwise `package` is named missing."""
    if shutil.which(name) is not None:
        return True
    _missing(package, f"no {name} on PATH")
    return False


def module(name, package):
    """True when Python module `name` can be imported, also from Debian's
    site; otherwise `package` is named missing."""
    if (importlib.util.find_spec(name) is not None
            or os.path.isdir(os.path.join(DEBIAN_SITE, name))):
        return True
    _missing(package, f"no Python module {name}")
    return False


def library(name, package):
    """True when the static library `name` (libz.a, say) is where the
    linker looks; otherwise `package` is named missing."""
    machine = os.uname().machine
    for folder in (f"/usr/lib/{machine}-linux-gnu", "/usr/lib", "/usr/local/lib"):
        if os.path.exists(os.path.join(folder, name)):
            return True
    _missing(package, f"no {name}")
    return False


def npm(found, package, why):
    """found, the test's own finding of an npm package; when it is false,
    `package` is named missing for the reason why."""
    if not found:
        _missing(package, why, NPM_MARK)
    return bool(found)


def status(failed):
    """The test's exit status: 1 when a check failed, whatever was
    missing; SKIPPED when something could not be checked; else 0."""
    if failed:
        return 1
    if absent:
        print(f"skipped: install {' '.join(absent)} to run all of this test")
        return SKIPPED
    return 0
