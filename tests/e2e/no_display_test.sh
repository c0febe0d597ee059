#!/usr/bin/env bash
# Without a graphical session the real bpdesk ends at once with exit code 1 and one
# line on stderr that says so, naming the display it could not open.
# Usage: no_display_test.sh BPDESK
set -euo pipefail
bpdesk="$1"
[ -x "$bpdesk" ] || { echo "SKIP: $bpdesk is not built" >&2; exit 77; }
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# A display number that nothing serves: no socket and no lock file for it.
free=90
while [ -e "/tmp/.X11-unix/X$free" ] || [ -e "/tmp/.X$free-lock" ]; do free=$((free + 1)); done

check() {
    local expected="$1"; shift
    local code=0
    timeout 20 env -u DISPLAY -u WAYLAND_DISPLAY -u GDK_BACKEND "$@" "$bpdesk" >"$tmp/out" 2>"$tmp/err" || code=$?
    [ "$code" = 1 ] || fail "exit code $code with $*"
    [ ! -s "$tmp/out" ] || fail "stdout with $*: $(cat "$tmp/out")"
    [ "$(wc -l <"$tmp/err")" = 1 ] || fail "not one line on stderr with $*: $(cat "$tmp/err")"
    grep -qF -- "$expected" "$tmp/err" || fail "with $*: \"$(cat "$tmp/err")\" does not say \"$expected\""
}
check "bpdesk: no graphical session (DISPLAY and WAYLAND_DISPLAY are unset)"
check "bpdesk: cannot open the display (DISPLAY=:$free)" "DISPLAY=:$free"
check "WAYLAND_DISPLAY=bpdesk-none-$$)" "WAYLAND_DISPLAY=bpdesk-none-$$"
echo "PASS"
