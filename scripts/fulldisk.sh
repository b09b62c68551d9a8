#!/usr/bin/env bash
# Runs a test program with a small tmpfs of its own, mounted in a private mount namespace, so that its
# tests fill a real filesystem without touching the machine's: the folder is named by $LEXARO_FULL_DISK
# and the mount goes with the namespace when the program ends. Needs root (CI runs as root); without it
# the program runs without the folder and its full-disk tests skip themselves, except under CI, where
# that is a failure.
set -euo pipefail
program="$1"
shift

if [ -z "${LEXARO_FULL_DISK_NAMESPACE:-}" ]; then
  if [ "$(id -u)" -eq 0 ] && unshare --mount --propagation private true 2>/dev/null; then
    exec unshare --mount --propagation private env LEXARO_FULL_DISK_NAMESPACE=1 "$0" "$program" "$@"
  fi
  if [ "${CI:-}" = true ]; then
    echo "fulldisk.sh: a private mount namespace needs root" >&2
    exit 1
  fi
  echo "fulldisk.sh: not root, the full-disk tests are skipped" >&2
  exec "$program" "$@"
fi

# Inside the namespace: the folder is made on the machine's /tmp, the tmpfs covers it only here.
dir="$(mktemp -d)"
trap 'umount "$dir" 2>/dev/null; rmdir "$dir"' EXIT
mount -t tmpfs -o size=8m,mode=0755 lexaro-full-disk "$dir"
export LEXARO_FULL_DISK="$dir"
"$program" "$@"
