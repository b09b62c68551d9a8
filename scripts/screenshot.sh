#!/usr/bin/env bash
# Takes a screenshot of the real main window under Xvfb into docs/main-window.png.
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
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  "$0" & pid=$!
  sleep "${LEXARO_SHOT_DELAY:-3}"
  import -window root "$1"
  kill "$pid"
' "$program" "$PWD/docs/main-window.png"
echo "docs/main-window.png"
