#!/usr/bin/python3
"""brindle.exe's real window under Wine, step by step against brindle-calc --replay.

Starts brindle-drive.exe under Wine; it starts brindle.exe, acts on each
control with the control's own messages and reads the window back. After every
step of each story the tab, the pages shown, the result label and every
control brindle-calc reports must be what brindle-calc --replay prints for the
same actions (a refused action leaves the window as it was).

    win32_replay.py --calc build/dev/cli/brindle-calc \\
        --drive build/windows/brindle-drive.exe --program build/windows/brindle.exe \\
        tests/cli/replays/*.replay

--program may be a Windows path (C:\\Program Files\\Brindle\\brindle.exe).
--command-line checks what brindle.exe answers to --version, --help and an
argument it does not take. --about checks the About box that the window menu's command opens, in the
language the environment names (BRINDLE_WINE_LANG): its caption, texts and
button. (Wine keeps a menu to its own process, so the entry itself is checked
by real input, in tests/windows/check-input.)
Exit 77 (skipped) when wine is missing; brindle-calc and the programs run
under scripts/wine-run, which keeps Wine's files in the build folder.
"""

import argparse
import json
import os
import shutil
import subprocess
import sys

SKIP = 77
HERE = os.path.dirname(os.path.abspath(__file__))
WINE_RUN = os.path.join(HERE, "..", "..", "scripts", "wine-run")
# The pages' dialog numbers, in tab order.
PAGES = [130, 136, 137, 138, 139]

ABOUT = {
    "en": {"caption": "About Brindle", "button": "OK"},
    "ko": {"caption": "Brindle 정보", "button": "확인"},
}


class Failure(Exception):
    pass


def windows_path(path):
    if len(path) > 1 and path[1] == ":":
        return path
    return "Z:" + os.path.abspath(path).replace("/", "\\")


class Driver:
    def __init__(self, drive):
        self.process = subprocess.Popen([WINE_RUN, drive], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, text=True, encoding="utf-8")

    def ask(self, line):
        self.process.stdin.write(line + "\n")
        self.process.stdin.flush()
        answer = self.process.stdout.readline()
        if not answer:
            raise Failure(f"brindle-drive.exe ended at {line!r}")
        return answer.rstrip("\n")

    def finish(self):
        self.process.stdin.close()
        self.process.wait(timeout=60)


def replay_states(calc, story):
    out = subprocess.run([calc, "--replay", story], capture_output=True, text=True, check=False)
    states = [json.loads(line) for line in out.stdout.splitlines()] if out.returncode in (0, 1) else []
    # 1: the story has actions a user could not take, each a "refused" state.
    if out.returncode != (1 if any("refused" in s for s in states) else 0):
        raise Failure(f"brindle-calc --replay {story} exited with {out.returncode}: {out.stderr}")
    return states


def expected_view(state):
    return {"tab": state["tab"], "visible": [PAGES[tab] for tab in state["visible"]],
            "label": state["label"], "controls": state["controls"]}


def differences(expected, shown):
    lines = []
    for key in ("tab", "visible", "label"):
        if expected[key] != shown.get(key):
            lines.append(f"  {key}: window {shown.get(key)!r}, brindle-calc {expected[key]!r}")
    for number, control in expected["controls"].items():
        seen = shown.get("controls", {}).get(number)
        if seen != control:
            lines.append(f"  control {number}: window {seen}, brindle-calc {control}")
    return lines


def run_story(driver, calc, program, story):
    states = replay_states(calc, story)
    answer = driver.ask("start " + program)
    if answer != "ready":
        raise Failure(answer)
    current = expected_view(states[0])
    closed = False
    for step in states:
        if step["action"] != "start":
            answer = driver.ask(step["action"])
            if answer == "closed":
                # Only the Close button ends the window.
                if step["action"].split() != ["click", "1"]:
                    raise Failure(f"step {step['step']} ({step['action']}): the window closed")
                closed = True
                break
            if answer != "done":
                raise Failure(f"step {step['step']} ({step['action']}): {answer}")
            if "refused" not in step:
                current = expected_view(step)
        shown = json.loads(driver.ask("state " + " ".join(current["controls"])))
        problems = differences(current, shown)
        if problems:
            raise Failure(f"step {step['step']} ({step['action']}):\n" + "\n".join(problems))
    if not closed:
        answer = driver.ask("close")
        if answer != "closed":
            raise Failure(f"closing: {answer}")
    return len(states)


def check_about(driver, program, language):
    want = ABOUT[language]
    answer = driver.ask("start " + program)
    if answer != "ready":
        raise Failure(answer)
    about = json.loads(driver.ask("about"))
    problems = []
    if about.get("caption") != want["caption"]:
        problems.append(f"caption {about.get('caption')!r}, expected {want['caption']!r}")
    if want["button"] not in about.get("texts", []):
        problems.append(f"no button {want['button']!r} among {about.get('texts')}")
    if not any(text.startswith("Brindle, ") for text in about.get("texts", [])):
        problems.append(f"no version line among {about.get('texts')}")
    if driver.ask("dismiss") != "done":
        problems.append("the About box did not close on its button")
    if driver.ask("close") != "closed":
        problems.append("the window did not close after the About box")
    if problems:
        raise Failure("; ".join(problems))


def check_command_line(driver, calc, program):
    """brindle.exe answers --version, --help and an argument it does not take in
    a message box, with the exit code the Linux window gives them."""
    version = subprocess.run([calc, "--version"], capture_output=True, text=True,
                             check=True).stdout.split()[-1]
    cases = [
        ("--version", 0, lambda text: text == f"brindle {version}"),
        ("--help", 0, lambda text: text.startswith("Usage: brindle.exe")),
        ("--bogus", 2, lambda text: text.startswith('brindle: unexpected argument "--bogus"')),
    ]
    problems = []
    for argument, code, good in cases:
        answer = json.loads(driver.ask(f"answer {program} {argument}"))
        if answer.get("exit") != code or not good(answer.get("text", "")):
            problems.append(f"{argument}: {answer}")
    if problems:
        raise Failure("; ".join(problems))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--calc", required=True)
    parser.add_argument("--drive", required=True)
    parser.add_argument("--program", required=True)
    parser.add_argument("--about", choices=sorted(ABOUT))
    parser.add_argument("--command-line", action="store_true")
    parser.add_argument("stories", nargs="*")
    args = parser.parse_args()
    if shutil.which("wine") is None:
        print("win32_replay: wine is not installed", file=sys.stderr)
        return SKIP
    program = windows_path(args.program)
    driver = Driver(args.drive)
    failed = 0
    try:
        if args.about:
            try:
                check_about(driver, program, args.about)
                print(f"ok   About box from the window menu ({args.about})")
            except Failure as failure:
                print(f"FAIL About box ({args.about}): {failure}")
                failed += 1
        if args.command_line:
            try:
                check_command_line(driver, args.calc, program)
                print("ok   --version, --help and a refused argument")
            except Failure as failure:
                print(f"FAIL command line: {failure}")
                failed += 1
        for story in args.stories:
            name = os.path.basename(story)
            try:
                steps = run_story(driver, args.calc, program, story)
                print(f"ok   {name} ({steps} steps)")
            except Failure as failure:
                print(f"FAIL {name}: {failure}")
                failed += 1
                driver.ask("close")
    finally:
        driver.finish()
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
