#!/usr/bin/python3
"""Real mouse and keyboard on brindle.exe's window under Wine.

xdotool clicks and types on the window as a user does (a tab chosen with the
mouse and the arrows, a Disk Size picked from its open list, a check box
clicked, "Calculation" pressed, Escape, the About entry of the window menu
and of the context menu by its access key, and the context menu from the
keyboard on each kind of control, chosen with one Enter), then on the Plan
window (its shortcut, its fields typed into, Tab, an access key, a click on
a row, Escape, its window-menu entry); after each, brindle-drive.exe reads
the windows back, and they must show what brindle-calc --replay shows for
the same actions.

    check_input.py --calc build/dev/cli/brindle-calc \\
        --drive build/windows/brindle-drive.exe --program build/windows/brindle.exe

Needs DISPLAY (a virtual X server); exit 77 (skipped) without xdotool or wine.
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import win32_replay  # noqa: E402  (beside this file)

SKIP = 77
SETTLE = 0.4  # seconds for real input to reach the window and be handled
SETTLE_LIMIT = 5  # seconds a step may take to show, on a machine under load


def xdotool(*words):
    subprocess.run(["xdotool", *map(str, words)], check=True)
    time.sleep(SETTLE)


def centre(driver, number, dx=None, dy=None):
    left, top, right, bottom = map(int, driver.ask(f"where {number}").split())
    return (left + (dx if dx is not None else (right - left) // 2),
            top + (dy if dy is not None else (bottom - top) // 2))


def click_at(point):
    xdotool("mousemove", point[0], point[1])
    xdotool("click", "1")


def expected_states(calc, actions):
    with tempfile.NamedTemporaryFile("w", suffix=".replay") as story:
        story.write("".join(line + "\n" for line in actions))
        story.flush()
        return [s for s in win32_replay.replay_states(calc, story.name) if "refused" not in s]


def settled(ask, done):
    """The driver's answer to `ask` once `done` holds for it, or the last one."""
    deadline = time.monotonic() + SETTLE_LIMIT
    while True:
        answer = ask()
        if done(answer) or time.monotonic() > deadline:
            return answer
        time.sleep(0.1)


def shows(driver, want):
    """Whether the screen comes to show `want` ("window", "window about")."""
    return settled(lambda: driver.ask("shown"), lambda shown: shown == want) == want


def check(driver, expected, what):
    # Real input goes through the program's queue after the driver's own
    # messages: the window is read until it shows the state, or for a while.
    view = win32_replay.expected_view(expected)
    deadline = time.monotonic() + SETTLE_LIMIT
    while True:
        shown = win32_replay.json.loads(driver.ask("state " + " ".join(view["controls"])))
        problems = win32_replay.differences(view, shown)
        if not problems or time.monotonic() > deadline:
            break
        time.sleep(0.1)
    if problems:
        raise win32_replay.Failure(f"after {what}:\n" + "\n".join(problems))
    print(f"ok   {what}")


def press(keys):
    """A key as the user presses it; what it did is waited for as a state."""
    subprocess.run(["xdotool", "key", keys], check=True)


def give_keyboard(driver, title, which):
    """Gives the window of this title the X input focus, as a window manager
    does for a dialog that shows and for its owner when the dialog goes, and
    waits until the program has it there (`which`: "window" or "about"). The
    virtual X server has no window manager, and Wine's own hand-over may still
    be under way when the dialog closes: the focus then goes nowhere, and no
    window takes another key."""
    try:
        subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$",
                        "windowfocus", "--sync"], check=True, timeout=SETTLE_LIMIT * 4)
    except subprocess.TimeoutExpired:
        raise win32_replay.Failure(f"{title} never took the X input focus") from None
    if settled(lambda: driver.ask("keyboard"), lambda k: k == which) != which:
        raise win32_replay.Failure(f"{title} has the X input focus, but not the keyboard")


def focus_on(driver, number):
    """Tab until control `number` has the focus, each Tab waited for."""
    for _ in range(60):
        focus = driver.ask("focus")
        if focus.split()[0] == str(number):
            return
        press("Tab")
        if settled(lambda: driver.ask("focus"), lambda now, before=focus: now != before) == focus:
            raise win32_replay.Failure(f"Tab left the focus on {focus} (looking for {number})")
    raise win32_replay.Failure(f"Tab never reaches control {number}")


# Controls of each kind on the MQ4/MQ4X page and beside it, and where the
# keyboard is on each: a control's rectangle, or the tab strip's chosen tab
# (the strip's window holds the pane too).
MENU_CONTROLS = [
    ("the tab strip", 1000, "tab"),
    ("a list on the page", 1082, "1082"),
    ("a check box on the page", 1111, "1111"),
    ("the Disk Size list", 1004, "1004"),
    ("the Calculation button", 1005, "1005"),
]
MENU_KEYS = ["shift+F10", "Menu"]


def check_keyboard_menu(driver, expected):
    """The window menu from the keyboard on each kind of control: it opens
    just below the control's left end, and one Enter chooses its
    highlighted entry, About; the control is left as it was."""
    give_keyboard(driver, "Brindle", "window")  # after the About box of the step before
    for what, number, place in MENU_CONTROLS:
        for keys in MENU_KEYS:
            focus_on(driver, number)
            left, _, _, bottom = map(int, driver.ask(f"where {place}").split())
            press(keys)
            menu = settled(lambda: driver.ask("menu"), lambda m: m != "none")
            if menu == "none":
                raise win32_replay.Failure(f"{keys} on {what} opened no menu")
            menu_left, menu_top = map(int, menu.split()[:2])
            if (menu_left, menu_top) != (left, bottom):
                raise win32_replay.Failure(
                    f"{keys} on {what} opened the menu at ({menu_left}, {menu_top}), "
                    f"not below the control at ({left}, {bottom})")
            press("Return")
            if not shows(driver, "window about"):
                raise win32_replay.Failure(f"{keys} on {what}, then one Enter, did not open "
                                           "the About box")
            give_keyboard(driver, "About Brindle", "about")
            press("Escape")
            if not shows(driver, "window"):
                raise win32_replay.Failure("Escape did not close the About box")
            give_keyboard(driver, "Brindle", "window")
            focus = settled(lambda: driver.ask("focus"), lambda f: f.split()[0] == str(number))
            if focus.split()[0] != str(number):
                raise win32_replay.Failure(f"after the About box, the keyboard is on {focus}, "
                                           f"not back on {what}")
            check(driver, expected, f"{keys} on {what}: the menu at the control, one Enter "
                                    "chooses About")


def run(driver, calc, program):
    if driver.ask("start " + program) != "ready":
        raise win32_replay.Failure("brindle.exe did not start")
    # Tab order: from the tab strip into the page, and back.
    click_at(centre(driver, 1000, dx=20, dy=10))
    xdotool("key", "Tab")
    focus, page = settled(lambda: driver.ask("focus").split(), lambda f: f[1] == "130")
    if page != "130":
        raise win32_replay.Failure(f"Tab from the tab strip went to control {focus} of {page}")
    xdotool("key", "shift+Tab")
    if settled(lambda: driver.ask("focus").split(), lambda f: f[0] == "1000")[0] != "1000":
        raise win32_replay.Failure("Shift+Tab from the page's first control missed the tab strip")
    print("ok   Tab goes from the tab strip into the page, Shift+Tab back")

    # The user's path, and the action lines that say the same.
    steps = [
        ("the first tab clicked, then Right twice", ["tab 2"],
         lambda: (click_at(centre(driver, 1000, dx=20, dy=10)), xdotool("key", "Right", "Right"))),
        ("the Disk Size list opened with the mouse, Down and Enter", ["select 1004 3"],
         lambda: (click_at(centre(driver, 1004, dy=8)), xdotool("key", "Down", "Return"))),
        ("the CH2 check box clicked", ["click 1111"], lambda: click_at(centre(driver, 1111, dx=6))),
        ("Calculation clicked", ["click 1005"], lambda: click_at(centre(driver, 1005))),
        ("Escape (no Cancel button to press)", [], lambda: xdotool("key", "Escape")),
    ]
    actions = []
    for what, lines, act in steps:
        act()
        actions += lines
        check(driver, expected_states(calc, actions)[-1], what)

    # The About entry of the window menu, by its access key, and Escape to close it.
    xdotool("key", "alt+space")
    xdotool("key", "a")
    if not shows(driver, "window about"):
        raise win32_replay.Failure("Alt+Space, A did not open the About box")
    print("ok   the window menu's About entry (Alt+Space, A)")
    xdotool("key", "Escape")
    if not shows(driver, "window"):
        raise win32_replay.Failure("Escape did not close the About box")
    print("ok   Escape closes the About box")
    check(driver, expected_states(calc, actions)[-1], "the About box")

    # The same entry on the context menu: a right click on the window's
    # background (below the result, inside the group), and Shift+F10.
    left, top, right, bottom = map(int, driver.ask("where 1001").split())
    for what, open_menu in [
        ("a right click", lambda: (xdotool("mousemove", (left + right) // 2, bottom - 12),
                                   xdotool("click", "3"))),
        ("Shift+F10", lambda: xdotool("key", "shift+F10")),
    ]:
        open_menu()
        xdotool("key", "a")
        if not shows(driver, "window about"):
            raise win32_replay.Failure(f"{what}, A did not open the About box")
        xdotool("key", "Escape")
        if not shows(driver, "window"):
            raise win32_replay.Failure("Escape did not close the About box")
        print(f"ok   the context menu's About entry ({what}, A)")

    check_keyboard_menu(driver, expected_states(calc, actions)[-1])

    click_at(centre(driver, 1))
    if driver.ask("close") != "closed":
        raise win32_replay.Failure("the Close button did not end the program")
    print("ok   Close clicked ends the program")


def run_plan(driver, calc, program):
    """The Plan window as a user reaches it: its shortcut, typing into its
    fields, Tab, an access key, a click on a row of its site, Escape, and its
    entry of the window menu by its access key; after each, the window and
    the Plan window show what brindle-calc --replay shows for the same
    actions."""
    if driver.ask("start " + program) != "ready":
        raise win32_replay.Failure("brindle.exe did not start")
    give_keyboard(driver, "Brindle", "window")
    actions = []

    def step(what, lines, act):
        act()
        actions.extend(lines)
        check(driver, expected_states(calc, actions)[-1], what)

    def focus_is(number, what):
        if settled(lambda: driver.ask("focus"), lambda f: f == number) != number:
            raise win32_replay.Failure(f"{what}: the focus is on {driver.ask('focus')}, not {number}")

    step("Ctrl+Shift+P opens the Plan window", ["menu 32"], lambda: press("ctrl+shift+p"))
    if settled(lambda: driver.ask("keyboard"), lambda k: k == "140") != "140":
        raise win32_replay.Failure("the Plan window opened without the keyboard")
    focus_is("1200 140", "the Plan window opened")
    step("1, 2 typed over the hours a day, which the field held selected",
         ["type 140:1200 1", "type 140:1200 12"],
         lambda: subprocess.run(["xdotool", "type", "--delay", "150", "12"], check=True))
    press("Tab")
    focus_is("1201 140", "Tab in the Plan window")
    step("7 typed into the days to keep, after Tab", ["type 140:1201 7"],
         lambda: subprocess.run(["xdotool", "type", "7"], check=True))
    step("Alt+A twice: Add to site by its access key", ["click 140:1221", "click 140:1221"],
         lambda: (press("alt+a"), time.sleep(SETTLE), press("alt+a")))
    left, top, _, bottom = map(int, driver.ask("where 140:1230 0").split())
    step("a click on the site's first recorder chooses it", ["row 140:1230 0"],
         lambda: click_at((left + 30, (top + bottom) // 2)))
    step("Escape closes the Plan window", ["click 140:2"], lambda: press("Escape"))
    if (driver.ask("dialogs"), driver.ask("shown")) != ("none", "window"):
        raise win32_replay.Failure("Escape in the Plan window did more than close it")
    give_keyboard(driver, "Brindle", "window")
    step("Alt+Space, P: the window menu's Plan entry by its access key", ["menu 32"],
         lambda: (press("alt+space"), time.sleep(SETTLE), press("p")))
    if driver.ask("close") != "closed":
        raise win32_replay.Failure("the window did not close with the Plan window open")
    print("ok   the window closes with the Plan window open")


def can_give_input(name):
    """Whether real input can be given here: wine, xdotool and a display;
    why not is said on stderr."""
    if shutil.which("wine") is None or shutil.which("xdotool") is None:
        print(f"{name}: wine or xdotool is not installed", file=sys.stderr)
        return False
    if not os.environ.get("DISPLAY"):
        print(f"{name}: no DISPLAY (run under a virtual X server)", file=sys.stderr)
        return False
    return True


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--calc", required=True)
    parser.add_argument("--drive", required=True)
    parser.add_argument("--program", required=True)
    args = parser.parse_args()
    if not can_give_input("check_input"):
        return SKIP
    driver = win32_replay.Driver(args.drive)
    program = win32_replay.windows_path(args.program)
    failed = 0
    try:
        for what, check_it in (("real input", run), ("real input on the Plan window", run_plan)):
            try:
                check_it(driver, args.calc, program)
            except (win32_replay.Failure, subprocess.CalledProcessError, ValueError) as failure:
                print(f"FAIL {what}: {failure}")
                driver.ask("close")
                failed += 1
        return 1 if failed else 0
    finally:
        driver.finish()


if __name__ == "__main__":
    sys.exit(main())
