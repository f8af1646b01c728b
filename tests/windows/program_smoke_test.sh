#!/usr/bin/env bash
# End to end: the real program in an X server with a window manager. Starts it,
# presses the start window's button with the keyboard, waits for the
# calculator window "combo1.", and ends everything it started.
set -euo pipefail
program=$1

for tool in Xvfb openbox xdotool xprop; do
  command -v "$tool" >/dev/null || { echo "missing: $tool" >&2; exit 1; }
done

work=$(mktemp -d)
pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP PIPE

# Runs "$@" until it succeeds, for at most $1 tenths of a second.
retry() {
  local tries=$1
  shift
  until "$@"; do
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || return 1
    sleep 0.1
  done
}

# Xvfb picks a free display itself and writes its number once it is ready.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
retry 100 test -s "$work/display" || { echo "Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
# A window mapped while the window manager is still starting may stay unmapped.
wm_ready() { timeout 5 xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
retry 100 wm_ready || { echo "openbox did not start" >&2; cat "$work/openbox.log" >&2; exit 1; }

"$program" >"$work/program.log" 2>&1 &
pids+=($!)

find_window() { timeout 5 xdotool search --onlyvisible --name "$1" >"$work/found" 2>/dev/null; }

retry 150 find_window '^Form1$' || { echo "the start window did not appear" >&2; cat "$work/program.log" >&2; exit 1; }
start_window=$(head -n1 "$work/found")
timeout 5 xdotool windowactivate --sync "$start_window" || true
# The button has the focus when the start window opens; Return presses it.
timeout 5 xdotool key Return

retry 150 find_window '^combo1\.$' || { echo "the calculator window did not appear" >&2; cat "$work/program.log" >&2; exit 1; }
kill -0 "${pids[2]}" || { echo "the program ended" >&2; exit 1; }
echo "the calculator window is shown"
