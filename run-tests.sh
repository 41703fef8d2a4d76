#!/usr/bin/env bash
# Installs what is missing, builds Vantor Reri and runs all its tests.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh
cd build
ctest -j"$(nproc)" --output-on-failure
