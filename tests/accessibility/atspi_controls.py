#!/usr/bin/python3
"""The layer's edit field, list view and modeless dialog as a screen reader
meets them on the real desktop, through AT-SPI.

Starts controls_window (the test form of tests/support/tool_dialogs.h) on a
virtual X server with its own D-Bus session and
Qt's accessibility bridge on, and checks what a screen reader reads there: a
field is an editable text named by its label, a list view a table with its
column headings and its cells. Then it acts as assistive tools do (a new text
for the field, a row chosen in the table, Press on buttons) and checks that
each action reached the program once (the program says so on stdout), that
a text the field refuses leaves it as it was, and that the modeless tool
closes without ending the form.

    atspi_controls.py path/to/controls_window

Exit 77 (skipped) when xvfb-run, dbus-run-session or Debian's AT-SPI bindings
(python3-gi, gir1.2-atspi-2.0) are missing.
"""

import os
import queue
import subprocess
import sys
import threading
import time
import warnings

from atspi_bus import APP_TIMEOUT, INSIDE, atspi, children, find_application, qt_accessibility, \
    run_in_session

SETTLE_TIMEOUT = 3  # seconds for an action's line to come


class Failure(Exception):
    pass


class Program:
    """The running window and the lines it says, one for each notification."""

    def __init__(self, path, Atspi):
        self.Atspi = Atspi
        self.process = subprocess.Popen([path], stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                        text=True)
        self.lines = queue.Queue()
        threading.Thread(target=self._read, daemon=True).start()
        self.app = find_application(Atspi, self.process.pid)
        if self.app is None:
            self.process.kill()
            raise Failure(f"the window never appeared on the bus: {self.process.stderr.read()}")

    def _read(self):
        for line in self.process.stdout:
            self.lines.put(line.rstrip("\n"))

    def said(self, expected):
        """The lines said since the last call, once `expected` have come (or
        the time is up); a line more shows in the comparison."""
        lines = []
        deadline = time.monotonic() + SETTLE_TIMEOUT
        while len(lines) < len(expected) and time.monotonic() < deadline:
            try:
                lines.append(self.lines.get(timeout=0.1))
            except queue.Empty:
                pass
        time.sleep(0.3)  # anything said twice says it now
        while not self.lines.empty():
            lines.append(self.lines.get())
        if lines != expected:
            raise Failure(f"the program said {lines}, expected {expected}")

    def frame(self, title):
        deadline = time.monotonic() + APP_TIMEOUT
        while time.monotonic() < deadline:
            for frame in children(self.app):
                if frame.get_name() == title and self.has(frame, "SHOWING"):
                    return frame
            time.sleep(0.1)
        raise Failure(f"no window {title!r} on the bus")

    def has(self, node, state):
        return node.get_state_set().contains(getattr(self.Atspi.StateType, state))

    def find(self, frame, role, name):
        for node in descendants(frame):
            if node.get_role_name() == role and node.get_name() == name:
                return node
        seen = [(n.get_role_name(), n.get_name()) for n in descendants(frame)]
        raise Failure(f"no {role} named {name!r}; the window holds {seen}")

    def press(self, node):
        warnings.filterwarnings("ignore", "Atspi.Action.get_action_name", DeprecationWarning)
        Action = self.Atspi.Action
        names = [Action.get_action_name(node, i) for i in range(Action.get_n_actions(node))]
        if "Press" not in names:
            raise Failure(f"{node.get_name()!r} offers {names}, not Press")
        Action.do_action(node, names.index("Press"))

    def text(self, node):
        return self.Atspi.Text.get_text(node, 0, -1)


def descendants(node):
    for child in children(node):
        yield child
        yield from descendants(child)


def expect(what, seen, wanted):
    if seen != wanted:
        raise Failure(f"{what}: {seen!r}, expected {wanted!r}")


def labelled_by(program, node):
    labels = []
    for relation in node.get_relation_set():
        if relation.get_relation_type() == program.Atspi.RelationType.LABELLED_BY:
            labels += [relation.get_target(i).get_name() for i in range(relation.get_n_targets())]
    return labels


def check_field(program, form):
    Atspi = program.Atspi
    hours = program.find(form, "text", "Hours a day")
    expect("the field is editable", program.has(hours, "EDITABLE"), True)
    expect("the field's label", labelled_by(program, hours), ["Hours a day"])
    expect("the field's text", program.text(hours), "24")

    Atspi.EditableText.set_text_contents(hours, "12")
    program.said(["hours 12"])
    # Only digits: the layer refuses the text and the field shows its own.
    Atspi.EditableText.set_text_contents(hours, "1 day")
    program.said([])
    expect("the field's text after a refused one", program.text(hours), "12")


def check_table(program, form):
    Table = program.Atspi.Table
    disks = program.find(form, "table", "Disk sizes")
    expect("columns", Table.get_n_columns(disks), 2)
    expect("column headings", [Table.get_column_description(disks, c) for c in range(2)],
           ["Disk", "Days"])
    expect("the heading cells", [Table.get_column_header(disks, c).get_name() for c in range(2)],
           ["Disk", "Days"])
    expect("rows", Table.get_n_rows(disks), 4)
    expect("the third row", [Table.get_accessible_at(disks, 2, c).get_name() for c in range(2)],
           ["4 TB", "28"])
    expect("the row chosen at start", Table.is_row_selected(disks, 0), True)

    Table.add_row_selection(disks, 2)
    program.said(["left 1 TB", "disk 4 TB"])
    expect("the row chosen", [Table.is_row_selected(disks, r) for r in range(4)],
           [False, False, True, False])


def check_tool(program, form):
    program.press(program.find(form, "push button", "Open tool"))
    program.said(["tool opened"])
    tool = program.frame("Tool")
    name = program.find(tool, "text", "Name")
    program.Atspi.EditableText.set_text_contents(name, "north door")
    program.said(["name north door"])
    program.press(program.find(tool, "push button", "Close"))
    program.said(["tool closed"])
    deadline = time.monotonic() + SETTLE_TIMEOUT
    while program.has(tool, "SHOWING") and time.monotonic() < deadline:
        time.sleep(0.1)
    expect("the tool shows after its Close", program.has(tool, "SHOWING"), False)
    expect("the form shows after the tool's Close", program.has(form, "SHOWING"), True)
    expect("the program runs after the tool's Close", program.process.poll(), None)


def inside_session(path):
    Atspi = atspi()
    with qt_accessibility():
        program = Program(path, Atspi)
        try:
            form = program.frame("Form")
            for check in (check_field, check_table, check_tool):
                check(program, form)
            program.press(program.find(form, "push button", "Close"))
            program.said(["closed"])
            code = program.process.wait(timeout=APP_TIMEOUT)
            if code != 0:
                raise Failure(f"the window's exit code after Close is {code}")
        except Failure as failure:
            print(f"FAIL: {failure}", file=sys.stderr)
            return 1
        finally:
            if program.process.poll() is None:
                program.process.kill()
                program.process.wait()
    print("ok: a field, a table and a modeless tool as a screen reader meets them")
    return 0


def main(argv):
    if len(argv) >= 2 and argv[1] == INSIDE:
        return inside_session(argv[2])
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    return run_in_session(__file__, [os.path.abspath(argv[1])])


if __name__ == "__main__":
    sys.exit(main(sys.argv))
