#!/usr/bin/env bash
# Installs what is missing, builds Vantor Reri and starts it against the sample
# system in sample-root/ (copied to .run/system-root, with its home inside it),
# so nothing on this machine is changed.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh

mkdir -p .run/system-root
cp -Rn sample-root/. .run/system-root/
scripts/prepare-sample-root.sh .run/system-root build/sample-icons
export VANTOR_SYSTEM_ROOT="$PWD/.run/system-root"
export HOME="$VANTOR_SYSTEM_ROOT/Users/demo"
exec "build/Vantor Reri.app/Contents/MacOS/Vantor Reri" "$@"
