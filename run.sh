#!/usr/bin/env bash
# Installs what is missing, builds Vantor Reri and starts it against the sample
# system in sample-root/ (copied to .run/system-root, with its home inside it),
# so nothing on this machine is changed.
set -euo pipefail
cd "$(dirname "$0")"

# Said before anything is installed or built, so nobody waits for nothing.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    hint=""
    command -v xvfb-run >/dev/null || hint=" (from the Debian package xvfb)"
    echo "Vantor Reri needs a desktop session; without one, start it under a virtual display with: xvfb-run -a ./run.sh$hint" >&2
    exit 1
fi

scripts/install-deps.sh
# Only the program and the pictures its bundle ships; the tests are left out.
scripts/build.sh vantor_app vantor_resources

mkdir -p .run/system-root
cp -Rn sample-root/. .run/system-root/
scripts/prepare-sample-root.sh .run/system-root build/sample-icons
export VANTOR_SYSTEM_ROOT="$PWD/.run/system-root"
export HOME="$VANTOR_SYSTEM_ROOT/Users/demo"
# The program's debug log, unless one is named already.
export VANTOR_DEBUG_LOG="${VANTOR_DEBUG_LOG:-$PWD/.run/debug.log}"
# Qt keeps its runtime files in a folder of the user's own (mode 0700); a
# session without one gets a folder in the run tree.
if [ -z "${XDG_RUNTIME_DIR:-}" ] || [ ! -d "$XDG_RUNTIME_DIR" ] || [ ! -O "$XDG_RUNTIME_DIR" ] ||
    [ "$(stat -c %a "$XDG_RUNTIME_DIR")" != 700 ]; then
    export XDG_RUNTIME_DIR="$PWD/.run/runtime"
    mkdir -p "$XDG_RUNTIME_DIR"
    chmod 0700 "$XDG_RUNTIME_DIR"
fi
echo "Starting Vantor Reri."
exec "build/Vantor Reri.app/Contents/MacOS/Vantor Reri" "$@"
