#!/usr/bin/env bash
# Completes a copy of the sample system with what the build makes: puts the
# drawn icon of each application bundle (build/sample-icons/<identifier>.icns)
# into the bundle as Contents/Resources/<CFBundleIconFile>, ".icns" added when
# the name has none. Icons are replaced on every run, so they follow the build.
# It also makes the larger logs and caches that are not checked in; one that
# is there already is left as it is, one that the program erased comes back.
# Last it dates the periodic scripts' outputs and the logs as the sample
# system left them, since neither git nor a copy keeps dates.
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

# The sample system was left on the morning of Friday 4 December 2026, its
# logs last written at 9:41. The dates are fixed rather than counted back from
# today, so that every run and every screenshot shows the same ones.
left="2026-12-04 09:41:00"

# A file of the given length in kilobytes, made of the given line repeated,
# unless something is at that path already; dated as the sample was left.
fill() {
    [[ -e $tree/$1 || -L $tree/$1 ]] && return 0
    mkdir -p "$(dirname "$tree/$1")"
    { yes "$3" || true; } | head -c "$(($2 * 1024))" >"$tree/$1"
    touch -d "$left" "$tree/$1"
}
fill Library/Logs/install.log 900 "2026-11-20 18:02:11 localhost Installer[214]: Installed \"Mac OS X Update\" (10.6.8)"
fill Users/demo/Library/Logs/CrashReporter/Mail_2026-12-01-081502_Demo-MacBook.crash 92 "Thread 0 Crashed:  Dispatch queue: com.apple.main-thread"
fill Users/demo/Library/Logs/DiagnosticReports/Safari_2026-12-03-201144_Demo-MacBook.hang 340 "  1000 ??? (in Safari) [0x100001234]"
fill System/Library/Caches/com.apple.kext.caches/Startup/Extensions.mkext 6200 "mkext"
fill System/Library/Caches/com.apple.kernelcaches/kernelcache.8F3A2C41 9800 "kernelcache"
fill System/Library/Caches/com.apple.datadetectorscore.cache.full.system 1200 "datadetectors"
fill private/var/spool/cups/tmp/cups-job-0014.ps 240 "%!PS-Adobe-3.0 showpage"
fill Users/demo/Library/Caches/QuickTime/downloads/trailer.mov.partial 2600 "moov"
fill Users/demo/Library/Caches/com.apple.mail/Envelope\ Index-wal 1300 "envelope"
fill private/var/folders/demo/-Caches-/com.apple.QuickLook.thumbnailcache/thumbnails.data 3400 "thumbnail"
fill private/var/folders/demo/-Caches-/com.apple.SoftwareUpdate/MacOSXUpdCombo10.6.8.pkg 4700 "pkg"
fill private/var/folders/demo/-Tmp-/TemporaryItems/Safari-download.tmp 180 "tmp"

# The system's temporary folder, where the program writes the pages it shows
# from memory, with /tmp linking to it as on a Mac (git keeps no empty folder,
# and a link to a missing folder would not copy).
mkdir -p "$tree/private/tmp"
[[ -e $tree/tmp || -L $tree/tmp ]] || ln -s private/tmp "$tree/tmp"

# The periodic scripts last ran when a Mac runs them (the daily script on the
# day the sample was left at 3:15, the weekly on the Saturday before, the
# monthly on the 1st at 5:30), and the logs were written as the sample was
# left. Only a file as the sample has it is dated: one that the program has
# changed since (a periodic run adds to its output) keeps the date of that
# change. The outputs are named by the path the program reads, through /var,
# whether that is the sample's link to private/var or a copy of the folder.
sample=$(cd "$(dirname "$0")/../sample-root" && pwd)
date_as_left() {
    if [[ -f $tree/$1 ]] && cmp -s "$tree/$1" "$sample/$1"; then
        touch -d "$2" "$tree/$1"
    fi
}
date_as_left var/log/daily.out "2026-12-04 03:15:00"
date_as_left var/log/weekly.out "2026-11-28 03:15:00"
date_as_left var/log/monthly.out "2026-12-01 05:30:00"
while IFS= read -r -d '' log; do
    date_as_left "${log#"$sample"/}" "$left"
done < <(find "$sample/Library/Logs" "$sample/Users/demo/Library/Logs" -type f -print0)
