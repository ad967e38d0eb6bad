#!/usr/bin/env bash
# Sets up and builds (scripts/setup.sh), then runs every test under a
# virtual display.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
cd build
xvfb-run -a -s "-screen 0 1920x1080x24" ctest --output-on-failure -j"$(nproc)" "$@"
