#!/usr/bin/env bash
# Installs the Debian packages the program needs to build, run and be tested;
# with --benchmarks also what the benchmarks in bench/ need, with --fuzzers
# what the fuzz targets in fuzz/ need.
# Quiet and quick when everything is already there.
set -euo pipefail

packages=(
    # The build, with ccache's cache shared by every build folder.
    cmake g++ ninja-build ccache
    # The linker that lays the program's start-up code out in one place.
    lld
    qt6-base-dev libpugixml-dev
    # Spell checking in text areas: the library and its American English dictionary.
    libhunspell-dev hunspell-en-us
    # Speech: the library, its engine, and the QML module that its CMake
    # package asks for even in a program without QML.
    qt6-speech-dev qt6-speech-flite-plugin qt6-declarative-dev
    libgtest-dev
    xdg-utils # xdg-open, with which the program opens web pages, files and folders
    # The property-list tests compare our codec with Python's plistlib.
    python3
    # The shortcut tests type real keys on a virtual X display.
    xvfb xauth libxtst6
)
for option in "$@"; do
    case $option in
    --benchmarks)
        # The property-list benchmarks compare our codec with libplist; the
        # start-up and page benchmarks run on a private virtual X display.
        packages+=(libplist-dev xvfb xauth) ;;
    --fuzzers)
        # The fuzz targets (scripts/fuzz-smoke.sh): clang and its libFuzzer.
        packages+=(clang libclang-rt-dev) ;;
    *)
        echo "usage: $0 [--benchmarks] [--fuzzers]" >&2
        exit 2 ;;
    esac
done

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
# apt's own chatter (debconf's notes among it) shows only when it fails.
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! { $sudo apt-get update -qq &&
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"; } >"$log" 2>&1; then
    cat "$log" >&2
    echo "Installing the packages failed." >&2
    exit 1
fi
