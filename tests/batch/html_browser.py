"""Headless Chromium for the HTML view's tests and benchmark, driven by
selenium.  Debian's chromium, chromium-driver and python3-selenium; the
selenium module is looked for in Debian's system site too, so that an
interpreter of another installation can run the tests.

The browser runs with a fresh, empty profile and nothing that would go
to the network by itself.
"""

import os
import shutil
import sys
import tempfile

try:
    import selenium  # noqa: F401
except ImportError:
    sys.path.append("/usr/lib/python3/dist-packages")

from selenium import webdriver  # noqa: E402
from selenium.webdriver.chrome.service import Service  # noqa: E402

FLAGS = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
         "--disable-background-networking", "--disable-component-update",
         "--disable-sync"]


class Browser:
    """A running Chromium and its profile; close() ends both."""

    def __init__(self, width=1400, height=900):
        chromium = shutil.which("chromium")
        driver = shutil.which("chromedriver")
        if chromium is None or driver is None:
            raise RuntimeError("chromium and chromedriver must be on PATH "
                               "(Debian: chromium, chromium-driver)")
        self.profile = tempfile.mkdtemp(prefix="tokalike-chromium-")
        options = webdriver.ChromeOptions()
        options.binary_location = chromium
        for flag in FLAGS + [f"--user-data-dir={self.profile}",
                             f"--window-size={width},{height}"]:
            options.add_argument(flag)
        if os.geteuid() == 0:
            options.add_argument("--no-sandbox")
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        try:
            self.driver = webdriver.Chrome(service=Service(driver), options=options)
        except Exception:
            shutil.rmtree(self.profile, ignore_errors=True)
            raise

    def open(self, path, fragment=""):
        """Loads a local file afresh (a new document even when only the
        fragment differs from the page shown)."""
        self.driver.get("about:blank")
        self.driver.get("file://" + os.path.abspath(path) + fragment)

    def errors(self):
        """The page's severe console messages since the last call."""
        return [entry["message"] for entry in self.driver.get_log("browser")
                if entry["level"] == "SEVERE"]

    def close(self):
        try:
            self.driver.quit()
        finally:
            shutil.rmtree(self.profile, ignore_errors=True)
