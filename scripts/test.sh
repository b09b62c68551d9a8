#!/usr/bin/env bash
# Sets up and builds, then runs every test under Qt's offscreen platform.
# With --sanitize it builds into build-asan/ with AddressSanitizer and UndefinedBehaviorSanitizer instead,
# runs the tests there and runs each fuzz target briefly on its seed corpus, from a fresh seed each time.
set -euo pipefail
cd "$(dirname "$0")/.."

export QT_QPA_PLATFORM=offscreen
# Tests never touch the user's own registry file or folders.
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export LEXARO_REGISTRY="$work/registry.reg"
export XDG_CONFIG_HOME="$work/config"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

# The maximise tests under openbox still fail now and then under the sanitizers' load, when the window
# manager's answer comes after a test's wait: a failed test runs again, up to three times in all.
if [ "${1:-}" = "--sanitize" ]; then
  export LEXARO_BUILD_DIR=build-asan
  export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  scripts/setup.sh -DLEXARO_SANITIZE=ON -DLEXARO_BENCH=OFF
  ctest --test-dir build-asan --output-on-failure -j"$(nproc)" --timeout 600 --repeat until-pass:3
  # Each target prints its seed; a failing input is written into this folder, named in the output.
  export LEXARO_FUZZ_FAILURES="${LEXARO_FUZZ_FAILURES:-$PWD/build-asan/fuzz-failures}"
  for target in build-asan/fuzz/*; do
    [ -f "$target" ] && [ -x "$target" ] || continue
    name="$(basename "$target")"
    "$target" "fuzz/corpus/${name#fuzz_}" "${LEXARO_FUZZ_SECONDS:-20}"
  done
else
  scripts/setup.sh
  ctest --test-dir build --output-on-failure -j"$(nproc)" --timeout 600 --repeat until-pass:3
  for bench in build/bench/*; do
    [ -f "$bench" ] && [ -x "$bench" ] || continue
    "$bench" --benchmark_min_time=0.01 >/dev/null
  done
fi
