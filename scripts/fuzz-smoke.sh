#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz/ and runs each for a
# few seconds on its seeds in fuzz/corpus/<target>/, so that they keep
# building and running:
#   scripts/fuzz-smoke.sh            10 seconds a target
#   FUZZ_SECONDS=60 scripts/fuzz-smoke.sh
# Installs clang and libFuzzer when they are missing. Prints a line per target;
# a target that fails shows its output, and what it found is kept in
# build-fuzz/fuzz-artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --fuzzers

seconds=${FUZZ_SECONDS:-10}
targets=(fuzz_property_list fuzz_binary_property_list fuzz_LoadXMLStr)
log=$(mktemp)
trap 'rm -f "$log"' EXIT

if [ ! -f build-fuzz/CMakeCache.txt ]; then
    echo "Configuring the fuzz build in build-fuzz/."
    if ! CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DVANTOR_BUILD_FUZZERS=ON >"$log" 2>&1; then
        cat "$log" >&2
        echo "Configuring failed." >&2
        exit 1
    fi
fi

echo "Building the fuzz targets."
if ! cmake --build build-fuzz -j"$(nproc)" --target "${targets[@]}" >"$log" 2>&1; then
    cat "$log" >&2
    echo "Building the fuzz targets failed." >&2
    exit 1
fi

# What a run finds new goes to a scratch folder in the build, the seeds stay
# as they are.
mkdir -p build-fuzz/fuzz-artifacts
failed=0
for target in "${targets[@]}"; do
    scratch=build-fuzz/fuzz-corpus/$target
    mkdir -p "$scratch"
    if build-fuzz/fuzz/"$target" -max_total_time="$seconds" \
        -artifact_prefix=build-fuzz/fuzz-artifacts/"$target"- \
        "$scratch" fuzz/corpus/"$target" >"$log" 2>&1; then
        echo "$target: ${seconds} s, $(grep -o '^Done [0-9]* runs' "$log" | cut -d' ' -f2) runs, nothing found."
    else
        cat "$log" >&2
        echo "$target failed." >&2
        failed=1
    fi
done
exit $failed
