#!/usr/bin/env bash
# Lists the functions of the program that run from its start to its first
# painted main window, for the linker to lay them out together (see
# cmake/StartupLayout.cmake), and writes them to cmake/startup-functions.txt.
# Run it again after larger changes to what start-up does; it needs valgrind
# and xvfb-run (apt install valgrind xvfb xauth) and takes a minute or two.
# The program starts against the sample system the build prepares, as a user
# who has been through the first-run setup, on a private virtual X display.
set -euo pipefail
cd "$(dirname "$0")/.."
for tool in valgrind xvfb-run python3; do
    command -v "$tool" >/dev/null || { echo "startup-functions: $tool is needed." >&2; exit 1; }
done
scripts/build.sh vantor_app vantor_screenshot_pictures

program="build/Vantor Reri.app/Contents/MacOS/Vantor Reri"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -a build/screenshot-root/Users/demo "$work/home"
cat >"$work/home/Library/Preferences/com.tarvelsw.VantorReri.plist" <<'PLIST'
<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
	<key>CheckUpdatesAtStartup</key>
	<false/>
	<key>CompletedInitialSetup</key>
	<true/>
	<key>WebNoticesCheckEnabled</key>
	<false/>
</dict>
</plist>
PLIST

HOME="$work/home" VANTOR_SYSTEM_ROOT="$PWD/build/screenshot-root" VANTOR_QUIT_WHEN_PAINTED=yes \
    QT_QPA_PLATFORM=xcb xvfb-run -a \
    valgrind --tool=callgrind --demangle=no --callgrind-out-file="$work/calls" "$program" 2>/dev/null

# The functions callgrind saw run in the program's own file, in the order it
# lists them, without the marks it gives recursive calls ('2, '3, ...).
python3 - "$work/calls" "$(basename "$program")" >cmake/startup-functions.txt <<'PY'
import re, sys
objects, functions, current, listed = {}, {}, None, {}
for line in open(sys.argv[1], errors="replace"):
    line = line.rstrip("\n")
    if m := re.match(r"^(c?ob)=\((\d+)\)(?: (.*))?$", line):
        if m.group(3):
            objects[m.group(2)] = m.group(3)
        if m.group(1) == "ob":
            current = objects.get(m.group(2), "")
    elif m := re.match(r"^(c?fn)=\((\d+)\)(?: (.*))?$", line):
        if m.group(3):
            functions[m.group(2)] = m.group(3)
        if m.group(1) == "fn" and current.endswith("/" + sys.argv[2]):
            listed.setdefault(re.sub(r"'\d+$", "", functions[m.group(2)]), None)
print("\n".join(listed))
PY
echo "cmake/startup-functions.txt: $(wc -l <cmake/startup-functions.txt) functions."
