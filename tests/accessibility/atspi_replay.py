#!/usr/bin/python3
"""The real window as assistive tools drive it, against brindle-calc --replay.

Starts brindle on a virtual X server with its own D-Bus session and Qt's
accessibility bridge on, acts on it through AT-SPI as a screen reader's tools
do (the Press and Toggle actions, an entry selected in a list, a real mouse
click at a control's place), and after every step compares what AT-SPI shows
of the window with the state brindle-calc --replay prints for the same
actions: the tab, the page, the label and every control of the page.

    atspi_replay.py path/to/brindle path/to/brindle-calc

Exit 77 (skipped) when xvfb-run, dbus-run-session or Debian's AT-SPI bindings
(python3-gi, gir1.2-atspi-2.0) are missing.
"""

import json
import os
import subprocess
import sys
import tempfile
import time
import warnings

from atspi_bus import APP_TIMEOUT, INSIDE, atspi, children, find_application, qt_accessibility, \
    run_in_session

SETTLE_TIMEOUT = 3  # seconds for a step's effects (Press clicks after an animation)


def eight_channel_page(check, resolution, fps, quality, audio):
    ids = {}
    for n in range(1, 9):
        ids[check + n - 1] = f"CH{n}"
        ids[resolution + n - 1] = f"CH{n} Resolution"
        ids[fps + n - 1] = f"CH{n} FPS"
        ids[quality + n - 1] = f"CH{n} Quality"
        ids[audio + n - 1] = f"CH{n} Audio"
    return ids


def small_page(rows, audio, fps_header=None, **lists):
    ids = {audio: "Audio"}
    if fps_header:
        ids[fps_header] = "FPS header"
    for n, (check, resolution, fps, quality) in enumerate(rows, start=1):
        ids.update({check: f"CH{n}", resolution: f"CH{n} Resolution", fps: f"CH{n} FPS",
                    quality: f"CH{n} Quality"})
    ids.update({number: name.replace("_", " ") for name, number in lists.items()})
    return ids


# Each control of the state brindle-calc prints, by the name a screen reader
# gives it (a list's description, a check box's description or else its text).
# The FPS header's first line names the video type: it is the page's text
# whose last line is "FPS".
MAIN_WINDOW = {1004: "Disk Size"}
PAGES = [
    ("TRV8010", {**eight_channel_page(1102, 1026, 1010, 1018, 1034), 1116: "Schema"}),
    ("TRV8110", eight_channel_page(1094, 1058, 1042, 1050, 1066)),
    ("MQ4/MQ4X", small_page([(1110, 1082, 1074, 1078), (1111, 1083, 1075, 1079),
                             (1112, 1084, 1076, 1080), (1113, 1085, 1077, 1081)], 1086,
                            fps_header=1117, Video_Type=1118, Model=1130)),
    ("MQ2", small_page([(1114, 1091, 1087, 1089), (1115, 1092, 1088, 1090)], 1093,
                       fps_header=1119, Video_Type=1120)),
    ("LQ2", small_page([(1121, 1122, 1123, 1124), (1125, 1126, 1127, 1128)], 1129)),
]
BUTTONS = {1005: "Calculation", 1: "Close"}

# What the user does, step by step:
#   ("tab", TAB)                 the accessible Press on the tab
#   ("toggle", NAME)             the accessible Toggle on a check box of the page
#   ("choose", NAME, ENTRY)      the accessible Toggle on an entry of a list
#   ("press", "Calculation")     the accessible Press on the button
#   ("click", NAME)              a mouse click at the control's place
# NAME may name another page's control as "TAB: NAME": Qt lets assistive tools
# act on a hidden page, brindle-calc refuses what a user could not reach, and
# the window must then stay as it was. A disabled control offers no action.
CASES = {
    "trv8010_channel_off_and_back": [
        ("toggle", "CH1"),
        ("choose", "CH3 Resolution", "1080p"),
        ("press", "Calculation"),
        ("click", "CH1"),
        ("press", "Calculation"),
    ],
    "trv8010_schema_then_a_refused_toggle": [
        ("choose", "Schema", "4ch RealTime Mode"),
        ("toggle", "CH4"),
        ("toggle", "CH2 Audio"),
        ("toggle", "TRV8110: CH1"),
        ("press", "Calculation"),
    ],
    "trv8110_audio_and_frame_rate": [
        ("tab", "TRV8110"),
        ("toggle", "CH3 Audio"),
        ("choose", "CH3 FPS", "15 (12)"),
        ("choose", "Disk Size", "2 TB"),
        ("press", "Calculation"),
    ],
    "mq4_channel_and_disk": [
        ("tab", "MQ4/MQ4X"),
        ("toggle", "CH2"),
        ("choose", "CH1 Resolution", "1080p"),
        ("choose", "Disk Size", "128GB"),
        ("press", "Calculation"),
    ],
    "mq2_audio_and_video_type": [
        ("tab", "MQ2"),
        ("toggle", "Audio"),
        ("choose", "Video Type", "PAL"),
        ("press", "Calculation"),
    ],
    "lq2_audio_on_then_clicked_off": [
        ("tab", "LQ2"),
        ("toggle", "Audio"),
        ("press", "Calculation"),
        ("click", "Audio"),
        ("press", "Calculation"),
    ],
}


class Failure(Exception):
    pass


def tab_index(tab):
    for index, (name, _) in enumerate(PAGES):
        if name == tab:
            return index
    raise Failure(f"no tab {tab!r}")


def control_number(page, name):
    if ": " in name:
        tab, name = name.split(": ", 1)
        page = tab_index(tab)
    for number, spoken in {**MAIN_WINDOW, **BUTTONS, **PAGES[page][1]}.items():
        if spoken == name:
            return page, name, number
    raise Failure(f"{PAGES[page][0]} has no control named {name!r}")


# ---------------------------------------------------------------- brindle-calc

def replay_states(brindle_calc, lines):
    """The state before the first action and after each, as brindle-calc prints
    them; a refused action leaves the state before it."""
    with tempfile.NamedTemporaryFile("w", suffix=".replay") as actions:
        actions.write("".join(line + "\n" for line in lines))
        actions.flush()
        out = subprocess.run([brindle_calc, "--replay", actions.name], capture_output=True,
                             text=True, check=False)
    # 1: some action was refused, which its state says.
    if out.returncode not in (0, 1) or (out.returncode == 1) != ('"refused":' in out.stdout):
        raise Failure(f"brindle-calc --replay exited with {out.returncode}: {out.stderr}")
    states = []
    for line in out.stdout.splitlines():
        step = json.loads(line)
        if "refused" in step:
            states.append(dict(states[-1], refused=step["refused"]))
        else:
            states.append(step)
    return states


def expected_view(state):
    page = state["tab"]
    names = {**MAIN_WINDOW, **PAGES[page][1]}
    controls = {}
    for number, control in state["controls"].items():
        name = names.get(int(number))
        if name is None:
            raise Failure(f"control {number} of {PAGES[page][0]} has no name in this script")
        if "text" in control:
            controls[name] = ("text", control["text"])
        elif "items" in control:
            items = [text for text, _ in control["items"]]
            shown = items[control["sel"]] if control["sel"] >= 0 else ""
            controls[name] = ("list", shown, items, control["enabled"])
        else:
            controls[name] = ("check box", control["checked"], control["enabled"])
    return {"tab": page, "visible": state["visible"], "label": state["label"],
            "controls": controls}


# ---------------------------------------------------------------- AT-SPI

class Window:
    """The main window as AT-SPI shows it."""

    def __init__(self, app, Atspi):
        self.Atspi = Atspi
        frames = children(app)
        if len(frames) != 1:
            raise Failure(f"brindle shows {len(frames)} windows on the bus, expected 1")
        self.frame = frames[0]
        top = children(self.frame)
        self.tab_list = next(n for c in top if c.get_role_name() == "filler"
                             for n in children(c) if n.get_role_name() == "page tab list")
        self.pages = [c for c in top if c.get_role_name() == "filler"
                      and any(n.get_role_name() == "combo box" for n in children(c))]
        if len(self.pages) != len(PAGES):
            raise Failure(f"{len(self.pages)} pages on the bus, expected {len(PAGES)}")
        self.main_controls = top
        self.named = {}
        self.labels = [c for c in top if c.get_role_name() == "label"]

    def has(self, node, state):
        return node.get_state_set().contains(getattr(self.Atspi.StateType, state))

    def tabs(self):
        return [t for t in children(self.tab_list) if t.get_role_name() == "page tab"]

    def control(self, page, name):
        if page not in self.named:
            # A list's description and a check box's or a button's text stay
            # as they are; a list's name is its current entry.
            self.named[page] = {}
            for node in self.main_controls + children(self.pages[page]):
                if node.get_role_name() in ("combo box", "check box", "push button"):
                    self.named[page][node.get_description() or node.get_name()] = node
        node = self.named[page].get(name)
        if node is None:
            raise Failure(f"no control named {name!r} on the bus for {PAGES[page][0]}")
        return node

    def entries(self, combo):
        return [e.get_name() for e in children(combo.get_child_at_index(0))]

    def view(self, names):
        # Qt 6.4 marks the current tab focused, and none selected.
        current = [i for i, t in enumerate(self.tabs())
                   if self.has(t, "SELECTED") or self.has(t, "FOCUSED")]
        visible = [i for i, p in enumerate(self.pages) if self.has(p, "SHOWING")]
        if len(current) != 1:
            return {"tab": current, "visible": visible, "label": None, "controls": {}}
        page = current[0]
        # The result label is the main window's label after "Disk Size".
        label = self.labels[[l.get_name() for l in self.labels].index("Disk Size") + 1]
        controls = {}
        for name in names:
            if name == "FPS header":
                texts = [c.get_name() for c in children(self.pages[page])
                         if c.get_role_name() == "label" and c.get_name().endswith("\nFPS")]
                controls[name] = ("text", texts[0] if len(texts) == 1 else texts)
                continue
            node = self.control(page, name)
            enabled = self.has(node, "SENSITIVE")
            if node.get_role_name() == "combo box":
                controls[name] = ("list", node.get_name(), self.entries(node), enabled)
            else:
                controls[name] = ("check box", self.has(node, "CHECKED"), enabled)
        return {"tab": page, "visible": visible, "label": label.get_name(),
                "controls": controls}

    def do(self, node, action):
        # The bindings mark get_action_name deprecated, but its successor
        # (atspi_action_get_name) is hidden behind Accessible.get_name.
        warnings.filterwarnings("ignore", "Atspi.Action.get_action_name", DeprecationWarning)
        Action = self.Atspi.Action
        available = [Action.get_action_name(node, i) for i in range(Action.get_n_actions(node))]
        if action not in available:
            raise Failure(f"{node.get_name()!r} offers {available}, not {action}")
        Action.do_action(node, available.index(action))

    def click(self, node):
        box = self.Atspi.Component.get_extents(node, self.Atspi.CoordType.SCREEN)
        self.Atspi.generate_mouse_event(box.x + box.width // 2, box.y + box.height // 2, "b1c")


def start_brindle(brindle, Atspi):
    """Starts brindle and finds it on the bus. The registry daemon sometimes fails
    its first start, so a window that does not appear gets one more try."""
    for attempt in (1, 2):
        process = subprocess.Popen([brindle], stdout=subprocess.DEVNULL,
                                   stderr=subprocess.PIPE, text=True)
        app = find_application(Atspi, process.pid)
        if app is not None:
            return process, Window(app, Atspi)
        process.kill()
        _, stderr = process.communicate()
        print(f"attempt {attempt}: brindle did not appear on the accessibility bus; "
              f"its stderr: {stderr.strip()}", file=sys.stderr)
    raise Failure("brindle never appeared on the accessibility bus")


def replay_line(step, state):
    """The brindle-calc action for a step, taken in the state before it."""
    kind = step[0]
    if kind == "tab":
        return f"tab {tab_index(step[1])}"
    _, name, number = control_number(state["tab"], step[1])
    if kind in ("toggle", "press", "click"):
        return f"click {number}"
    if kind == "choose":
        entries = [text for text, _ in state["controls"][str(number)]["items"]]
        if step[2] not in entries:
            raise Failure(f"{name} has no entry {step[2]!r}: {entries}")
        return f"select {number} {entries.index(step[2])}"
    raise Failure(f"unknown step {step!r}")


def plan(steps, brindle_calc):
    """The brindle-calc actions for the steps and the states they lead to, the
    first being the start."""
    lines = []
    state = replay_states(brindle_calc, lines)[0]
    for step in steps:
        lines.append(replay_line(step, state))
        state = replay_states(brindle_calc, lines)[-1]
    return lines, replay_states(brindle_calc, lines)


def act(window, page, step):
    """Performs one step through AT-SPI; returns the page shown after it."""
    kind = step[0]
    if kind == "tab":
        index = tab_index(step[1])
        window.do(window.tabs()[index], "Press")
        return index
    target_page, name, _ = control_number(page, step[1])
    node = window.control(target_page, name)
    if kind == "toggle":
        window.do(node, "Toggle")
    elif kind == "press":
        window.do(node, "Press")
    elif kind == "click":
        window.click(node)
    elif kind == "choose":
        position = window.entries(node).index(step[2])
        window.do(node.get_child_at_index(0).get_child_at_index(position), "Toggle")
    return page


def settled_view(window, expected):
    """The window's view once it matches, or as it is when the time is up."""
    deadline = time.monotonic() + SETTLE_TIMEOUT
    while True:
        seen = window.view(expected["controls"].keys())
        if seen == expected or time.monotonic() > deadline:
            return seen
        time.sleep(0.1)


def describe_difference(seen, expected):
    lines = []
    for key in ("tab", "visible", "label"):
        if seen[key] != expected[key]:
            lines.append(f"  {key}: window {seen[key]!r}, brindle-calc {expected[key]!r}")
    for name, want in expected["controls"].items():
        if seen["controls"].get(name) != want:
            lines.append(f"  {name}: window {seen['controls'].get(name)}, brindle-calc {want}")
    return "\n".join(lines)


def check(window, state, where):
    expected = expected_view(state)
    seen = settled_view(window, expected)
    if seen != expected:
        raise Failure(f"{where}: the window differs from brindle-calc --replay:\n"
                      + describe_difference(seen, expected))


def run_case(name, steps, brindle, brindle_calc, Atspi):
    lines, states = plan(steps, brindle_calc)
    process, window = start_brindle(brindle, Atspi)
    try:
        page = 0
        check(window, states[0], "at start")
        for number, (step, line) in enumerate(zip(steps, lines), start=1):
            page = act(window, page, step)
            check(window, states[number], f"after {step} ({line})")
        window.do(window.control(0, "Close"), "Press")
        code = process.wait(timeout=APP_TIMEOUT)
        if code != 0:
            raise Failure(f"brindle's exit code after Close is {code}")
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()
    print(f"ok: {name}: {len(steps)} steps, label {states[-1]['label']!r}")


def inside_session(brindle, brindle_calc):
    Atspi = atspi()
    failures = 0
    with qt_accessibility():
        for name, steps in CASES.items():
            try:
                run_case(name, steps, brindle, brindle_calc, Atspi)
            except Failure as failure:
                failures += 1
                print(f"FAIL: {name}: {failure}", file=sys.stderr)
    return 1 if failures else 0


def main(argv):
    if len(argv) >= 2 and argv[1] == INSIDE:
        return inside_session(argv[2], argv[3])
    if len(argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    return run_in_session(__file__, [os.path.abspath(a) for a in argv[1:]])


if __name__ == "__main__":
    sys.exit(main(sys.argv))
