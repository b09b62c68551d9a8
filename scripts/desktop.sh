#!/usr/bin/env bash
# Runs one command on a real X display of its own (Xvfb, 1280 x 1024), with Qt's xcb platform.
# With --wm a window manager runs there first, so windows get frames as on a user's desktop: openbox, or the
# one named by --wm=NAME (openbox, icewm, fluxbox, metacity, xfwm4). The command finds its name in
# $LEXARO_DESKTOP_WM (empty without one), since each draws its own frames and binds its own keys.
# Tests that need focus, window activation, menus or frames run through this; each gets a fresh display.
set -euo pipefail

wm=
case "${1:-}" in
  --wm) wm=openbox; shift ;;
  --wm=*) wm="${1#--wm=}"; shift ;;
esac

tmp="$(mktemp -d)"
pids=()
# The window manager goes before its display. One that does not end within two seconds (fluxbox can hang
# on a display going away) is killed, so the test never waits on it.
cleanup() {
  local i pid alive
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
  for _ in $(seq 40); do
    alive=0
    for pid in "${pids[@]}"; do kill -0 "$pid" 2>/dev/null && alive=1; done
    [ "$alive" = 0 ] && break
    sleep 0.05
  done
  for pid in "${pids[@]}"; do kill -9 "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT

# -displayfd lets the server pick a free display itself, so parallel tests never race for one. A server
# that has just ended on the same number can still remove the new one's socket as it goes: a display that
# does not answer is started again.
start_display() {
  : >"$tmp/display"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$tmp/display" 2>"$tmp/xvfb.log" &
  pids+=($!)
  for _ in $(seq 200); do [ -s "$tmp/display" ] && break; sleep 0.05; done
  [ -s "$tmp/display" ] || return 1
  export DISPLAY=":$(head -n1 "$tmp/display")"
  for _ in $(seq 50); do xprop -root >/dev/null 2>&1 && return 0; sleep 0.1; done
  kill "${pids[-1]}" 2>/dev/null || true
  return 1
}
started=0
for _ in 1 2 3; do start_display && { started=1; break; }; done
[ "$started" = 1 ] || { echo "Xvfb did not start:" >&2; cat "$tmp/xvfb.log" >&2; exit 1; }

if [ -n "$wm" ]; then
  # Each runs with its shipped defaults, and keeps its configuration in the scratch folder.
  case "$wm" in
    openbox) openbox --sm-disable >"$tmp/wm.log" 2>&1 & ;;
    icewm) HOME="$tmp" icewm >"$tmp/wm.log" 2>&1 & ;;
    fluxbox) HOME="$tmp" fluxbox >"$tmp/wm.log" 2>&1 & ;;
    metacity) HOME="$tmp" metacity >"$tmp/wm.log" 2>&1 & ;;
    # xfwm4 keeps its settings behind a session bus.
    xfwm4) HOME="$tmp" dbus-run-session xfwm4 --compositor=off >"$tmp/wm.log" 2>&1 & ;;
    *) echo "unknown window manager: $wm" >&2; exit 2 ;;
  esac
  pids+=($!)
  # The window manager is ready once it has announced itself on the root window.
  ready=0
  for _ in $(seq 200); do
    if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then ready=1; break; fi
    sleep 0.05
  done
  [ "$ready" = 1 ] || { echo "$wm did not start:" >&2; cat "$tmp/wm.log" >&2; exit 1; }
fi
export LEXARO_DESKTOP_WM="$wm"

export QT_QPA_PLATFORM=xcb
"$@"
