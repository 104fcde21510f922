#!/usr/bin/python3
"""Real mouse and keyboard on brindle.exe's window under Wine.

xdotool clicks and types on the window as a user does (a tab chosen with the
mouse and the arrows, a Disk Size picked from its open list, a check box
clicked, "Calculation" pressed, Escape, the About entry of the window menu
and of the context menu by its access key); after each, brindle-drive.exe reads the window back, and it must
show what brindle-calc --replay shows for the same actions.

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

    click_at(centre(driver, 1))
    if driver.ask("close") != "closed":
        raise win32_replay.Failure("the Close button did not end the program")
    print("ok   Close clicked ends the program")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--calc", required=True)
    parser.add_argument("--drive", required=True)
    parser.add_argument("--program", required=True)
    args = parser.parse_args()
    if shutil.which("wine") is None or shutil.which("xdotool") is None:
        print("check_input: wine or xdotool is not installed", file=sys.stderr)
        return SKIP
    if not os.environ.get("DISPLAY"):
        print("check_input: no DISPLAY (run under a virtual X server)", file=sys.stderr)
        return SKIP
    driver = win32_replay.Driver(args.drive)
    try:
        run(driver, args.calc, win32_replay.windows_path(args.program))
        return 0
    except (win32_replay.Failure, subprocess.CalledProcessError, ValueError) as failure:
        print(f"FAIL real input: {failure}")
        driver.ask("close")
        return 1
    finally:
        driver.finish()


if __name__ == "__main__":
    sys.exit(main())
