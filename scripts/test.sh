#!/usr/bin/env bash
# Sets up and builds (scripts/setup.sh), then runs every test, each on a
# virtual display of its own (tests/support/own-display.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
cd build
ctest --output-on-failure -j"$(nproc)" "$@"
