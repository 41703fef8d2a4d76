#!/usr/bin/env bash
# Builds Vantor Reri in build/ (Release, with Ninja when it is installed):
#   scripts/build.sh               everything, tests included
#   scripts/build.sh <target>...   only these targets
# Configures only when build/ is new (later changes to the CMake files make the
# build configure itself again), prints a line per step and the build tool's
# own progress, and prints nothing when everything is up to date.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ ! -f build/CMakeCache.txt ]; then
    echo "Configuring the build in build/."
    generator=()
    command -v ninja >/dev/null && generator=(-G Ninja)
    log=$(mktemp)
    trap 'rm -f "$log"' EXIT
    if ! cmake -S . -B build "${generator[@]}" -DCMAKE_BUILD_TYPE=Release >"$log" 2>&1; then
        cat "$log" >&2
        echo "Configuring failed." >&2
        exit 1
    fi
fi

targets=()
[ $# -eq 0 ] || targets=(--target "$@")
# Ninja can tell in a dry run whether there is anything to do.
if [ -f build/build.ninja ] && ninja -C build -n "$@" 2>/dev/null | grep -q "^ninja: no work to do"; then
    exit 0
fi
echo "Building ${*:-everything}."
cmake --build build -j"$(nproc)" "${targets[@]}"
