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
by real input, in tests/windows/check-input.) --site-files checks the files
the Plan window writes and copies: its site's CSV, saved through the system's
Save As dialog over a file of that name, and its link on the clipboard.
A story's file dialog is answered with the file named as Windows names it
(Z:\\tmp\\... for /tmp/...), and the window's texts are read with the story's
name for it.
Exit 77 (skipped) when wine is missing; brindle-calc and the programs run
under scripts/wine-run, which keeps Wine's files in the build folder.
"""

import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile
import urllib.parse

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


def percent_decoded(word):
    """A text of an action line: "%" and two hex digits stand for a byte."""
    return urllib.parse.unquote_to_bytes(word).decode("utf-8", errors="replace")


def percent_encoded(text):
    """A text as one word of an action line (blanks, "%" and control
    characters as %XX), as the action lines write it."""
    return "".join(f"%{ord(ch):02X}" if ord(ch) <= 0x20 or ch in "%\x7f" else ch for ch in text)


def window_action(action, paths):
    """The action as brindle-drive.exe takes it: a file dialog's answer names
    the file as Windows does (Wine's Z: is /), and `paths` learns the two
    names, so that the window's texts are read with the story's."""
    words = action.split()
    if len(words) == 2 and words[0] == "file":
        story = percent_decoded(words[1])
        window = windows_path(story) if story.startswith("/") else story
        paths[window] = story
        return "file " + percent_encoded(window)
    return action


def story_names(value, paths):
    """The window's texts with the files named as the story names them."""
    if isinstance(value, str):
        for window, story in paths.items():
            value = value.replace(window, story)
        return value
    if isinstance(value, list):
        return [story_names(item, paths) for item in value]
    if isinstance(value, dict):
        return {key: story_names(item, paths) for key, item in value.items()}
    return value


def differences(expected, shown, paths=None):
    if paths:
        shown = story_names(shown, paths)
    lines = []
    for key in ("tab", "visible", "label"):
        if expected[key] != shown.get(key):
            lines.append(f"  {key}: window {shown.get(key)!r}, brindle-calc {expected[key]!r}")
    for number, control in expected["controls"].items():
        seen = shown.get("controls", {}).get(number)
        if seen != control:
            lines.append(f"  control {number}: window {seen}, brindle-calc {control}")
    return lines


def run_story(driver, calc, program, story, keep_open=False):
    states = replay_states(calc, story)
    answer = driver.ask("start " + program)
    if answer != "ready":
        raise Failure(answer)
    current = expected_view(states[0])
    closed = False
    paths = {}
    for step in states:
        if step["action"] != "start":
            action = step["action"]
            # brindle-calc --replay saves no file and refuses to be told where:
            # the window's file dialog is cancelled there, as "file" alone does.
            if "refused" in step and action.split()[0] == "file":
                action = "file"
            answer = driver.ask(window_action(action, paths))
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
        problems = differences(current, shown, paths)
        if problems:
            raise Failure(f"step {step['step']} ({step['action']}):\n" + "\n".join(problems))
    if not closed and not keep_open:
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


# The Plan window's site saved as CSV into a folder that is there, over a file
# of the same name, and its link copied: the story, with FILE for the path.
# The site is the LQ2 and the TRV8110 as they start, each added under the
# name the Plan gives it, which brindle-calc --batch --csv writes as SITE_BATCH.
SITE_FILES_STORY = """tab 4
menu 32
click 140:1221
tab 1
click 140:1221
file FILE
click 140:1232
click 140:1215
"""
SITE_BATCH = """LQ2 --name "Recorder 1"
TRV8110 --name "Recorder 2"
"""
LINK = "140:1214"


def check_site_files(driver, calc, program):
    """The files the Plan window writes: its site's CSV byte for byte as
    brindle-calc --batch --csv writes it for the same recorders, over the file
    it replaces and with nothing left beside it; and its link on the clipboard
    as the window shows it."""
    with tempfile.TemporaryDirectory(prefix="brindle-site-") as folder:
        csv = os.path.join(folder, "site.csv")
        want = subprocess.run([calc, "--batch", "-", "--csv"], input=SITE_BATCH.encode(),
                              capture_output=True, check=True).stdout
        # A file of that name already there, which the window replaces.
        with open(csv, "wb") as old:
            old.write(b"an older file\n")
        # The story's steps as a user takes them; brindle-calc --replay saves
        # no file, so the window's states are not compared here (the golden
        # stories compare them), only what it wrote.
        if driver.ask("start " + program) != "ready":
            raise Failure("the window did not start")
        paths = {}
        for line in SITE_FILES_STORY.replace("FILE", percent_encoded(csv)).splitlines():
            answer = driver.ask(window_action(line, paths))
            if answer != "done":
                raise Failure(f"{line}: {answer}")
        with open(csv, "rb") as written:
            got = written.read()
        if got != want:
            raise Failure(f"the window saved {len(got)} bytes, brindle-calc {len(want)}:\n"
                          f"  window:       {got[:160]!r}\n  brindle-calc: {want[:160]!r}")
        if sorted(os.listdir(folder)) != ["site.csv"]:
            raise Failure(f"files beside the CSV: {sorted(os.listdir(folder))}")
        link = json.loads(driver.ask("state " + LINK))["controls"][LINK]["text"]
        copied = json.loads(driver.ask("clipboard")).get("text")
        if copied != link:
            raise Failure(f"the clipboard holds {copied!r}, the window shows {link!r}")
        if driver.ask("close") != "closed":
            raise Failure("the window did not close")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--calc", required=True)
    parser.add_argument("--drive", required=True)
    parser.add_argument("--program", required=True)
    parser.add_argument("--about", choices=sorted(ABOUT))
    parser.add_argument("--command-line", action="store_true")
    parser.add_argument("--site-files", action="store_true")
    parser.add_argument("stories", nargs="*")
    args = parser.parse_args()
    if shutil.which("wine") is None:
        print("win32_replay: wine is not installed", file=sys.stderr)
        return SKIP
    program = windows_path(args.program)
    driver = Driver(args.drive)
    # What each check is called, and what runs it (its answer, if any, ends
    # the line that says it passed).
    checks = []
    if args.about:
        checks.append((f"About box from the window menu ({args.about})",
                       lambda: check_about(driver, program, args.about)))
    if args.command_line:
        checks.append(("--version, --help and a refused argument",
                       lambda: check_command_line(driver, args.calc, program)))
    if args.site_files:
        checks.append(("the Plan window's CSV and link, as brindle-calc writes them",
                       lambda: check_site_files(driver, args.calc, program)))
    for story in args.stories:
        checks.append((os.path.basename(story),
                       lambda story=story: f"{run_story(driver, args.calc, program, story)} steps"))
    failed = 0
    try:
        for name, check in checks:
            try:
                answer = check()
                print(f"ok   {name}" + (f" ({answer})" if answer else ""))
            except Failure as failure:
                print(f"FAIL {name}: {failure}")
                failed += 1
                driver.ask("close")
    finally:
        driver.finish()
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
