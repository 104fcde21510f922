"""What the AT-SPI tests share: a virtual X server with its own D-Bus session
and Qt's accessibility bridge on, and finding a program on the bus.

A test script calls run_in_session(__file__, args) from its main: that exits
77 (skipped) when xvfb-run, dbus-run-session or Debian's AT-SPI bindings
(python3-gi, gir1.2-atspi-2.0) are missing, and otherwise runs the script
again inside the session with INSIDE as its first argument.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time
from contextlib import contextmanager

SKIP = 77
INSIDE = "--inside-session"
APP_TIMEOUT = 20  # seconds for a window to appear on the accessibility bus


def atspi():
    import gi
    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi
    return Atspi


@contextmanager
def qt_accessibility():
    """The environment a Qt program needs to show itself on the bus."""
    runtime = tempfile.mkdtemp()
    os.chmod(runtime, 0o700)
    os.environ["XDG_RUNTIME_DIR"] = runtime  # Qt warns unless it is private
    os.environ["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
    os.environ.pop("QT_QPA_PLATFORM", None)
    try:
        yield
    finally:
        shutil.rmtree(runtime, ignore_errors=True)


def children(node):
    return [c for c in (node.get_child_at_index(i) for i in range(node.get_child_count())) if c]


def find_application(Atspi, pid):
    deadline = time.monotonic() + APP_TIMEOUT
    while time.monotonic() < deadline:
        desktop = Atspi.get_desktop(0)
        for app in children(desktop):
            if app.get_process_id() == pid and app.get_child_count() > 0:
                return app
        time.sleep(0.2)
    return None


def run_in_session(script, args):
    for tool, package in (("xvfb-run", "xvfb"), ("dbus-run-session", "dbus-daemon")):
        if shutil.which(tool) is None:
            print(f"SKIP: {tool} is not installed (Debian package {package})")
            return SKIP
    try:
        atspi()
    except (ImportError, ValueError) as error:
        print(f"SKIP: no AT-SPI bindings ({error}; Debian: python3-gi gir1.2-atspi-2.0)")
        return SKIP
    # An AddressSanitizer build must not fail on the desktop libraries' leaks.
    smoke = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "smoke", "lsan.supp")
    lsan = os.environ.get("LSAN_OPTIONS")
    os.environ["LSAN_OPTIONS"] = f"suppressions={os.path.abspath(smoke)}" + (
        f":{lsan}" if lsan else "")
    command = ["xvfb-run", "-a", "-s", "-screen 0 1024x768x24", "dbus-run-session", "--",
               sys.executable, os.path.abspath(script), INSIDE, *args]
    return subprocess.run(command, check=False).returncode
