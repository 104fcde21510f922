#!/usr/bin/python3
"""The window layer's edit fields, list views and modeless dialogs in the
Win32 backend, under Wine: brindle-controls.exe (tests/windows/controls_fixture.cpp)
writes every notification its dialogs receive into its main window's log, and
after each step the log must hold exactly the notifications the step is to
send (one for each user action, none for what the program set itself), and
the controls what the step leaves in them.

First each control gets its own messages from brindle-drive.exe (WM_SETTEXT,
LVM_SETITEMSTATE, WM_SYSCOMMAND, BM_CLICK, a file dialog answered); then
xdotool types, clicks and presses keys as a user does, in the modeless dialog
and in the main window beside it.

    check_controls.py --drive build/windows/brindle-drive.exe \\
        --program build/windows/brindle-controls.exe

Needs DISPLAY (a virtual X server); exit 77 (skipped) without wine or xdotool.
"""

import argparse
import json
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_input  # noqa: E402  (beside this file)
import win32_replay  # noqa: E402

SKIP = 77
LOG = "901"
FIELDS = "910"
OPEN_FIELDS = "menu 32"
NUMBER, NAME, READ_ONLY, DISKS = "910:911", "910:912", "910:913", "910:914"

START_ROWS = [["1 TB", "10"], ["2 TB", "20"], ["4 TB", "40"]]
# What Refill leaves in the list: a row inserted at the top, the last one
# deleted, a text changed and another row chosen, all by the program.
REFILLED_ROWS = [["512 GB", "5"], ["1 TB", "11"], ["2 TB", "20"]]


def disks(rows, chosen):
    return {"columns": ["Disk", "Days"], "rows": rows, "sel": chosen}


def field(text):
    return {"text": text, "enabled": True}


def message_steps(saved):
    """(action, the log's new lines, controls as the step leaves them)."""
    return [
        (OPEN_FIELDS, ["menu 32"],
         {NUMBER: field(""), READ_ONLY: field("read only"), DISKS: disks(START_ROWS, 0)}),
        ("type 910:911 12", ["EN_CHANGE 911 12"], {NUMBER: field("12")}),
        ("type 910:911 12", [], {NUMBER: field("12")}),  # the same text again
        ("type 910:911 4x", [], {NUMBER: field("12")}),  # digits only
        ("type 910:911 123", [], {NUMBER: field("12")}),  # two at most
        ("type 910:913 abc", [], {READ_ONLY: field("read only")}),
        ("type 910:912 Gate%2C%20north", ["EN_CHANGE 912 Gate, north"],
         {NAME: field("Gate, north")}),
        ("type 910:912 %EB%B6%81", ["EN_CHANGE 912 북"], {NAME: field("북")}),
        ("type 910:912", ["EN_CHANGE 912 "], {NAME: field("")}),
        ("row 910:914 1", ["LVN_ITEMCHANGED 914 row 0 left", "LVN_ITEMCHANGED 914 row 1 chosen"],
         {DISKS: disks(START_ROWS, 1)}),
        ("row 910:914 1", [], {DISKS: disks(START_ROWS, 1)}),
        ("click 910:915", ["BN_CLICKED 915"],
         {NAME: field("set by the program"), DISKS: disks(REFILLED_ROWS, 2)}),
        ("click 910:916", ["copied"], {}),
        ("file " + saved, [], {}),
        ("click 910:917", ["saved " + saved + ".csv"], {}),  # the default extension
        ("file", [], {}),
        ("click 910:917", ["cancelled"], {}),
        ("click 910:917", ["cancelled"], {}),  # no answer given: the dialog is closed
        ("close 910", ["closed"], {}),
        (OPEN_FIELDS, ["menu 32"], {NUMBER: field("12"), DISKS: disks(REFILLED_ROWS, 2)}),
        ("click 910:918", ["destroyed"], {}),
        (OPEN_FIELDS, ["menu 32"], {NUMBER: field(""), DISKS: disks(START_ROWS, 0)}),
    ]


class Log:
    """The notifications the fixture has logged, and the ones a step adds."""

    def __init__(self, driver):
        self.driver = driver
        self.lines = []

    def state(self, controls):
        answer = json.loads(self.driver.ask("state " + " ".join([LOG, *controls])))
        return answer["controls"]

    def expect(self, what, added, controls, settle=False):
        want = self.lines + added
        names = list(controls)

        def shown():
            now = self.state(names)
            text = now[LOG]["text"]
            return (text.split("\n") if text else []), {n: now[n] for n in names}

        if settle:  # real input reaches the window after the driver's messages
            lines, seen = check_input.settled(
                shown, lambda got: got[0] == want and got[1] == controls)
        else:
            lines, seen = shown()
        problems = []
        if lines != want:
            problems.append(f"  log: {lines[len(self.lines):]!r}, expected {added!r}")
        for name, control in controls.items():
            if seen.get(name) != control:
                problems.append(f"  {name}: {seen.get(name)}, expected {control}")
        if problems:
            raise win32_replay.Failure(f"{what}:\n" + "\n".join(problems))
        self.lines = want
        print(f"ok   {what}")


def clipboard(driver):
    return json.loads(driver.ask("clipboard")).get("text")


def check_beside(driver):
    """The modeless dialog opens beside its owner, on its right (the virtual
    screen has room there), its top at the owner's, a margin between."""
    window = list(map(int, driver.ask("where window").split()))
    fields = list(map(int, driver.ask("where dialog " + FIELDS).split()))
    if not (fields[1] == window[1] and 0 < fields[0] - window[2] < 20):
        raise win32_replay.Failure(f"the modeless dialog opened at {fields}, not on the right of "
                                   f"the window at {window}")
    print("ok   the modeless dialog opens on its owner's right")


def check_messages(driver, program, folder):
    if driver.ask("start " + program) != "ready":
        raise win32_replay.Failure("brindle-controls.exe did not start")
    log = Log(driver)
    saved = win32_replay.windows_path(os.path.join(folder, "fields"))
    for action, added, controls in message_steps(saved):
        if driver.ask(action) != "done":
            raise win32_replay.Failure(f"{action}: the window went")
        log.expect(action, added, controls)
        if len(log.lines) == 1:
            check_beside(driver)
        if action == "click 910:916" and clipboard(driver) != "set by the program":
            raise win32_replay.Failure(f"Copy left {clipboard(driver)!r} on the clipboard")
        if action in ("close 910", "click 910:918") and \
                (driver.ask("dialogs"), driver.ask("shown")) != ("none", "window"):
            raise win32_replay.Failure(f"{action}: the modeless dialog stayed, or the window went")
    if driver.ask("close") != "closed":
        raise win32_replay.Failure("the main window did not close")


def check_keyboard_and_mouse(driver, program):
    """The same controls as a user reaches them: the shortcut, Tab, typing, the
    arrows, a click on a row, a mnemonic and Escape in the modeless dialog,
    the window menu's entry in the main window."""
    if driver.ask("start " + program) != "ready":
        raise win32_replay.Failure("brindle-controls.exe did not start")
    log = Log(driver)
    press = check_input.press

    def keyboard_in(title, which):
        check_input.give_keyboard(driver, title, which)

    def focus_is(number, what):
        focus = check_input.settled(lambda: driver.ask("focus"), lambda f: f == number)
        if focus != number:
            raise win32_replay.Failure(f"{what}: the focus is on {focus}, not {number}")

    keyboard_in("Controls", "window")
    press("ctrl+shift+f")
    log.expect("Ctrl+Shift+F in the main window opens the modeless dialog", ["menu 32"], {},
               settle=True)
    keyboard_in("Fields", FIELDS)
    focus_is("911 910", "the dialog opened")

    subprocess.run(["xdotool", "type", "--delay", "100", "4x27"], check=True)
    log.expect("4, x, 2, 7 typed into the two-digit number field: one EN_CHANGE a digit it takes",
               ["EN_CHANGE 911 4", "EN_CHANGE 911 42"], {NUMBER: field("42")}, settle=True)

    press("Tab")
    focus_is("912 910", "Tab in the modeless dialog")
    subprocess.run(["xdotool", "type", "--delay", "100", "ab"], check=True)
    log.expect("a, b typed into the next field", ["EN_CHANGE 912 a", "EN_CHANGE 912 ab"],
               {NAME: field("ab")}, settle=True)

    press("shift+Tab")
    focus_is("911 910", "Shift+Tab in the modeless dialog")
    for _ in range(3):
        press("Tab")
    focus_is("914 910", "Tab past the read-only field to the list")
    press("Down")
    log.expect("Down in the list chooses the next row",
               ["LVN_ITEMCHANGED 914 row 0 left", "LVN_ITEMCHANGED 914 row 1 chosen"],
               {DISKS: disks(START_ROWS, 1)}, settle=True)

    _, top, right, bottom = map(int, driver.ask(f"where {DISKS} 2").split())
    check_input.click_at((right - 8, (top + bottom) // 2))
    log.expect("a click on the last row's second column chooses that row",
               ["LVN_ITEMCHANGED 914 row 1 left", "LVN_ITEMCHANGED 914 row 2 chosen"],
               {DISKS: disks(START_ROWS, 2)}, settle=True)

    press("alt+c")
    log.expect("Alt+C, the Copy button's mnemonic", ["copied"], {}, settle=True)
    if clipboard(driver) != "ab":
        raise win32_replay.Failure(f"Copy left {clipboard(driver)!r} on the clipboard")

    press("ctrl+shift+f")
    log.expect("Ctrl+Shift+F in the modeless dialog, the main window's shortcut", ["menu 32"], {},
               settle=True)

    press("Escape")
    log.expect("Escape in the modeless dialog closes it", ["closed"], {}, settle=True)
    if check_input.settled(lambda: driver.ask("dialogs"), lambda d: d == "none") != "none":
        raise win32_replay.Failure("Escape left the modeless dialog on the screen")
    if driver.ask("shown") != "window":
        raise win32_replay.Failure("Escape in the modeless dialog closed the main window")

    keyboard_in("Controls", "window")
    press("alt+space")
    press("f")
    log.expect("Alt+Space, F: the window menu's entry by its access key", ["menu 32"],
               {NUMBER: field("42")}, settle=True)
    if driver.ask("close") != "closed":
        raise win32_replay.Failure("the main window did not close")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--drive", required=True)
    parser.add_argument("--program", required=True)
    args = parser.parse_args()
    if not check_input.can_give_input("check_controls"):
        return SKIP
    driver = win32_replay.Driver(args.drive)
    program = win32_replay.windows_path(args.program)
    failed = 0
    with tempfile.TemporaryDirectory(prefix="brindle-controls-") as folder:
        for check in (lambda: check_messages(driver, program, folder),
                      lambda: check_keyboard_and_mouse(driver, program)):
            try:
                check()
            except (win32_replay.Failure, subprocess.CalledProcessError, ValueError) as failure:
                print(f"FAIL {failure}")
                failed += 1
                driver.ask("close")
    driver.finish()
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
