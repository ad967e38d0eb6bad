#!/usr/bin/env bash
# Sets up and builds (scripts/setup.sh), then starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
./scripts/install-data.sh
exec ./build/wxQVO "$@"
