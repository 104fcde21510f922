#!/bin/bash
# Starts the real brindle on a virtual X server, finds its window and ends it as
# a user does: a click on "Close", then Enter. Then starts it where no window
# system can be reached: it must say so in one line and exit with 1, not abort.
#
#   run_smoke.sh path/to/brindle
#
# Exit 77 (skipped) when xvfb-run is not installed.

set -u

readonly STEP_TIMEOUT=20    # seconds for one step: a window to appear, a program to end
readonly SERVER_TIMEOUT=60  # seconds for one run under xvfb-run

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Waits up to STEP_TIMEOUT for process $1, a child of this shell, to end and
# sets exit_code.
wait_for_exit() {
  local pid=$1
  for ((i = 0; i < STEP_TIMEOUT * 10; i++)); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    exit_code="none: still running after ${STEP_TIMEOUT} s"
    return
  fi
  wait "$pid"
  exit_code=$?
}

# Inside the virtual X server: one run of brindle, ended as $1 says.
run_on_display() {
  local how=$1 brindle=$2
  "$brindle" &
  local pid=$!
  local window
  window=$(timeout "$STEP_TIMEOUT" xdotool search --sync --onlyvisible --name '^Brindle$' | head -n 1)
  if [[ -z "$window" ]]; then
    kill "$pid" 2>/dev/null
    fail "$how: no window named \"Brindle\" appeared"
  fi

  case "$how" in
    close-button)
      # "Close" is the template's 202,166 97x14 in a 304x185 dialog: its centre
      # lies at these fractions of the window whatever the font's base units.
      local WIDTH HEIGHT X Y SCREEN WINDOW
      eval "$(xdotool getwindowgeometry --shell "$window")"
      local x=$((WIDTH * (2 * 202 + 97) / (2 * 304)))
      local y=$((HEIGHT * (2 * 166 + 14) / (2 * 185)))
      timeout "$STEP_TIMEOUT" xdotool mousemove --window "$window" "$x" "$y" click 1 ||
        fail "$how: xdotool could not click"
      ;;
    enter)
      timeout "$STEP_TIMEOUT" xdotool windowfocus --sync "$window" ||
        fail "$how: xdotool could not focus the window"
      timeout "$STEP_TIMEOUT" xdotool key Return || fail "$how: xdotool could not press Enter"
      ;;
  esac

  local exit_code
  wait_for_exit "$pid"
  [[ "$exit_code" == 0 ]] || fail "$how: brindle's exit code is $exit_code, expected 0"
  echo "ok: $how ends brindle with exit code 0"
}

# Starts brindle without a reachable window system ($1: what DISPLAY is).
run_without_display() {
  local what=$1 brindle=$2 work=$3
  local stderr="$work/stderr-$what"
  (
    cd "$work" || exit 1
    ulimit -c unlimited 2>/dev/null
    if [[ "$what" == unset ]]; then
      exec env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout "$STEP_TIMEOUT" "$brindle"
    else
      exec env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY="$what" \
        timeout "$STEP_TIMEOUT" "$brindle"
    fi
  ) 2>"$stderr" >/dev/null
  local code=$?
  [[ "$code" == 1 ]] || fail "DISPLAY $what: exit code $code, expected 1; stderr: $(cat "$stderr")"
  local lines
  lines=$(wc -l <"$stderr")
  [[ "$lines" == 1 ]] || fail "DISPLAY $what: $lines lines on stderr, expected 1: $(cat "$stderr")"
  grep -q '^brindle: cannot open the window: .*xvfb-run' "$stderr" ||
    fail "DISPLAY $what: unexpected message: $(cat "$stderr")"
  compgen -G "$work/core*" >/dev/null && fail "DISPLAY $what: a core file was left"
  echo "ok: DISPLAY $what: $(cat "$stderr")"
}

# A display number no X server listens on.
unused_display() {
  local n
  for ((n = 5000 + RANDOM % 1000; ; n++)); do
    [[ -e "/tmp/.X$n-lock" || -e "/tmp/.X11-unix/X$n" ]] || break
  done
  echo ":$n"
}

main() {
  if [[ "${1:-}" == --on-display ]]; then
    run_on_display "$2" "$3"
    return
  fi

  local brindle=${1:?usage: run_smoke.sh path/to/brindle}
  [[ -x "$brindle" ]] || fail "$brindle is not an executable"
  brindle=$(cd "$(dirname "$brindle")" && pwd)/$(basename "$brindle")
  if ! command -v xvfb-run >/dev/null; then
    echo "SKIP: xvfb-run is not installed"
    exit 77
  fi
  command -v xdotool >/dev/null || fail "xdotool is not installed"

  local self
  self=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/$(basename "${BASH_SOURCE[0]}")
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  # An AddressSanitizer build must not fail on the desktop libraries' leaks.
  export LSAN_OPTIONS="suppressions=$(dirname "$self")/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
  # Qt warns on every start unless its runtime folder is private to the user.
  export XDG_RUNTIME_DIR="$work/runtime"
  mkdir -m 700 "$XDG_RUNTIME_DIR"

  for how in close-button enter; do
    timeout "$SERVER_TIMEOUT" xvfb-run -a -s "-screen 0 1024x768x24" \
      "$self" --on-display "$how" "$brindle" || fail "$how: the run under xvfb-run failed"
  done

  run_without_display unset "$brindle" "$work"
  run_without_display "$(unused_display)" "$brindle" "$work"
}

main "$@"
