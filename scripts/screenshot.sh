#!/usr/bin/env bash
# Takes a screenshot of a real window under Xvfb, cut to the window: the main window into
# docs/main-window.png; given a document and a picture name, the main window with that document opened
# (scripts/screenshot.sh FILE docs/NAME.png); with --lexprep [docs/NAME.png], the environment preparation
# tool (default docs/lexprep.png).
# Uses the build in $LEXARO_BUILD_DIR (default build/); the registry and settings live in a temporary folder.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${LEXARO_BUILD_DIR:-build}"
program="$build_dir/bin/lexaro_app"
document=""
picture="docs/main-window.png"
if [ "${1:-}" = "--lexprep" ]; then
  program="$build_dir/bin/lexprep"
  picture="${2:-docs/lexprep.png}"
else
  document="${1:-}"
  picture="${2:-$picture}"
fi
case "$picture" in /*) ;; *) picture="$PWD/$picture" ;; esac
[ -x "$program" ] || { echo "no $program: build first (scripts/setup.sh)" >&2; exit 1; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export LEXARO_REGISTRY="$work/registry.reg"
export XDG_CONFIG_HOME="$work/config"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=xcb
# There is no window manager: the window stands alone on the black root, which -trim cuts away.
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  if [ -n "$2" ]; then "$0" "$2" & else "$0" & fi
  pid=$!
  sleep "${LEXARO_SHOT_DELAY:-4}"
  import -window root -trim +repage "$1"
  kill "$pid"
' "$program" "$picture" "$document"
echo "$picture"
