# Shared by the stand-in tools of the sample system. A tool sets $tree to the
# sample tree's root (links resolved) and sources this file, which logs the run
# and offers the checks that keep every tool inside the tree.

# Every run appends one line to the log: the local time, the tool's path as the
# system names it, then each argument, separated by tabs.
standin_log="$tree/private/var/log/vantor-standins.log"
standin_tool="$(cd -P -- "$(dirname -- "$0")" && pwd -P)/${0##*/}"
standin_tool="${standin_tool#"$tree"}"
mkdir -p "$tree/private/var/log"
{
    printf '%s\t%s' "$(date '+%Y-%m-%d %H:%M:%S')" "$standin_tool"
    for standin_arg do printf '\t%s' "$standin_arg"; done
    printf '\n'
} >>"$standin_log"

# The path, with its folder's links resolved, when it names an item inside the
# tree (not the tree itself, "." or ".."); nothing and status 1 otherwise. The
# last part is not resolved: a link is the link itself, never its target.
standin_inside() {
    [ "$tree" != / ] || return 1
    standin_path=$1
    while [ "${standin_path%/}" != "$standin_path" ] && [ "$standin_path" != / ]; do
        standin_path=${standin_path%/}
    done
    case $standin_path in
    */*) standin_dir=${standin_path%/*} standin_base=${standin_path##*/} ;;
    *) standin_dir=. standin_base=$standin_path ;;
    esac
    case $standin_base in '' | . | ..) return 1 ;; esac
    standin_dir=$(cd -P -- "${standin_dir:-/}" 2>/dev/null && pwd -P) || return 1
    case $standin_dir/ in
    "$tree"/*) printf '%s/%s\n' "${standin_dir%/}" "$standin_base" ;;
    *) return 1 ;;
    esac
}

# Removes each path inside the tree (recursively with "-r"), saying so with
# "-v"; a path outside it is refused with a message and status 1.
standin_remove() {
    standin_flags=$1
    shift
    standin_status=0
    for standin_target do
        if ! standin_real=$(standin_inside "$standin_target"); then
            echo "${0##*/}: $standin_target: outside the sample system, left alone" >&2
            standin_status=1
        elif [ -e "$standin_real" ] || [ -L "$standin_real" ]; then
            /bin/rm $standin_flags -- "$standin_real" || standin_status=1
        fi
    done
    return $standin_status
}
