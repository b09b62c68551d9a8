#!/usr/bin/env bash
# Sets up and builds, then starts lexaro_app on the sample template family.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
exec build/bin/lexaro_app "$@"
