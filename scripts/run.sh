#!/usr/bin/env bash
# Sets up and builds, then starts lexaro_app on the sample template family.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
# Without arguments the template dialog opens preset to the sample family's stub.
if [ $# -eq 0 ]; then
  set -- "$PWD/build/bin/sablonok/adasveteli.sab"
fi
exec build/bin/lexaro_app "$@"
