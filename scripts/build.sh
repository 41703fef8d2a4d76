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
what="Building Vantor Reri and its tests."
if [ $# -gt 0 ]; then
    targets=(--target "$@")
    what="Building Vantor Reri ($*)."
fi
# The build tool's own progress as it comes, less the lines it prints on every
# run (checking the source folders, nothing to do): an up-to-date build says
# nothing.
cmake --build build -j"$(nproc)" "${targets[@]}" 2>&1 | {
    shown=""
    while IFS= read -r line; do
        case $line in
        *"Re-checking globbed directories"* | "ninja: no work to do"*) continue ;;
        esac
        [ -n "$shown" ] || echo "$what"
        shown=1
        printf '%s\n' "$line"
    done
}
