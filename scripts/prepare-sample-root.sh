#!/usr/bin/env bash
# Completes a copy of the sample system with what the build makes: puts the
# drawn icon of each application bundle (build/sample-icons/<identifier>.icns)
# into the bundle as Contents/Resources/<CFBundleIconFile>, ".icns" added when
# the name has none. Icons are replaced on every run, so they follow the build.
#
#   scripts/prepare-sample-root.sh <run tree> <icons folder>
set -euo pipefail
tree=$1
icons=$2

# The text of a string key of an XML Info.plist as the sample system writes it.
info_value() {
    sed -n "/<key>$2<\/key>/{n;s/.*<string>\(.*\)<\/string>.*/\1/p;q;}" "$1"
}

find "$tree" -path '*.app/Contents/Info.plist' -type f -print0 |
    while IFS= read -r -d '' info; do
        contents=$(dirname "$info")
        identifier=$(info_value "$info" CFBundleIdentifier)
        icon=$(info_value "$info" CFBundleIconFile)
        [[ -n $identifier && -n $icon && $icon != */* && -f $icons/$identifier.icns ]] || continue
        [[ $icon == *.* ]] || icon=$icon.icns
        mkdir -p "$contents/Resources"
        cp -f "$icons/$identifier.icns" "$contents/Resources/$icon"
    done
