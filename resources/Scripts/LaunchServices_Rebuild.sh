#!/bin/sh
# Rebuilds the Launch Services database (Mac OS X 10.5 and later): the
# system's lsregister throws the old database away and registers the
# applications of every domain again, saying what it does. Runs as root, with
# no arguments, against the system whose root folder VANTOR_SYSTEM_ROOT names
# ("/" when it is unset). Paths are shown as the system names them.
PATH=/usr/bin:/bin:/usr/sbin:/sbin
export PATH

root=${VANTOR_SYSTEM_ROOT:-/}
case $root in
/*) ;;
*) echo "The system's root folder is not an absolute path: $root"; exit 64 ;;
esac
while [ "${root%/}" != "$root" ]; do root=${root%/}; done

lsregister=/System/Library/Frameworks/CoreServices.framework/Frameworks/LaunchServices.framework/Support/lsregister
if [ ! -x "$root$lsregister" ]; then
    echo "$lsregister was not found."
    exit 69
fi
exec "$root$lsregister" -kill -r -v -f -domain local -domain system -domain user
