#!/usr/bin/env bash
# Takes a screenshot of the real main window under Xvfb into docs/main-window.png, or, given a document
# and a picture name, of the window with that document opened: scripts/screenshot.sh FILE docs/NAME.png.
# Uses the build in $LEXARO_BUILD_DIR (default build/); the registry and settings live in a temporary folder.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${LEXARO_BUILD_DIR:-build}"
program="$build_dir/bin/lexaro_app"
[ -x "$program" ] || { echo "no $program: build first (scripts/setup.sh)" >&2; exit 1; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export LEXARO_REGISTRY="$work/registry.reg"
export XDG_CONFIG_HOME="$work/config"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=xcb
document="${1:-}"
picture="${2:-docs/main-window.png}"
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  if [ -n "$2" ]; then "$0" "$2" & else "$0" & fi
  pid=$!
  sleep "${LEXARO_SHOT_DELAY:-4}"
  import -window root "$1"
  kill "$pid"
' "$program" "$PWD/$picture" "$document"
echo "$picture"
