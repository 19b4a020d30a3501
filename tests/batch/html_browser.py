"""Headless Chromium for the HTML view's tests and benchmark, driven by
selenium.  Debian's chromium, chromium-driver and python3-selenium; the
selenium module is looked for in Debian's system site too, so that an
interpreter of another installation can run the tests.

The browser runs with a fresh, empty profile and nothing that would go
to the network by itself.

The page draws a new fragment on the hashchange event after a click or a
key changed it, not at once: every action that may change what is shown
goes through open(), click() or press(), which return only when the page
says it has caught up (settle()).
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
from selenium.webdriver.common.action_chains import ActionChains  # noqa: E402
from selenium.webdriver.support.ui import WebDriverWait  # noqa: E402

FLAGS = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
         "--disable-background-networking", "--disable-component-update",
         "--disable-sync"]


# The page has drawn its overview (window.tokalikeReady) and the fragment
# in the location bar (the root's data-route, set after each route).
SETTLED = """
return window.tokalikeReady !== undefined &&
       document.documentElement.getAttribute('data-route') === location.hash;"""

# Longest wait for the page to catch up: reached only when the page is
# broken, never in a run that passes.
SETTLE_LIMIT = 60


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
        self.settle()

    def settle(self):
        """Waits until the page has drawn what the last action asked for."""
        WebDriverWait(self.driver, SETTLE_LIMIT, poll_frequency=0.01).until(
            lambda driver: driver.execute_script(SETTLED),
            "the page did not finish drawing its fragment")

    def click(self, element):
        element.click()
        self.settle()

    def press(self, key):
        """One key to whatever has the focus."""
        ActionChains(self.driver).send_keys(key).perform()
        self.settle()

    def run(self, script, *args):
        """A script that may change the fragment (by a click in it, say),
        and its result once the page has caught up."""
        result = self.driver.execute_script(script, *args)
        self.settle()
        return result

    def errors(self):
        """The page's severe console messages since the last call."""
        return [entry["message"] for entry in self.driver.get_log("browser")
                if entry["level"] == "SEVERE"]

    def close(self):
        try:
            self.driver.quit()
        finally:
            shutil.rmtree(self.profile, ignore_errors=True)
