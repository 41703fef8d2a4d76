#!/usr/bin/env bash
# Configures and builds everything in build/, printing the compiler's output
# only when the build fails.
set -euo pipefail
cd "$(dirname "$0")/.."

log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! { cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo && cmake --build build -j"$(nproc)"; } >"$log" 2>&1; then
    cat "$log"
    echo "Build failed." >&2
    exit 1
fi
