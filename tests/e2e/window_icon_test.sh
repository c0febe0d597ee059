#!/usr/bin/env bash
# The real bpdesk under Xvfb: the desk's window carries the 16x16 program icon in
# _NET_WM_ICON, an overlay, whose form has no icon, carries none (under a window
# manager, none of ours: openbox gives an icon-less window its own 48x48 one).
# Usage: window_icon_test.sh BPDESK E2E_PIXEL
source "$(dirname "$0")/lib.sh"
bpdesk="$1"
export E2E_PIXEL="$2"
[ -x "$bpdesk" ] || e2e_skip "$bpdesk is not built"
command -v xprop >/dev/null || e2e_skip "xprop is not installed"

e2e_start_xvfb
e2e_launch "$bpdesk"
desk="$(e2e_find_window '后台')"
banpick="$(e2e_find_window 'bp前台')"

# The property is a list of cardinals: width, height, then width x height pixels.
icon_cardinals() { xprop -id "$1" -notype 32c _NET_WM_ICON | sed -n 's/^_NET_WM_ICON = //p' | tr -d ' '; }
desk_icon="$(icon_cardinals "$desk")"
[ -n "$desk_icon" ] || e2e_fail "后台 has no _NET_WM_ICON"
IFS=, read -r -a values <<<"$desk_icon"
[ "${values[0]}x${values[1]}" = 16x16 ] || e2e_fail "the icon of 后台 is ${values[0]}x${values[1]}, expected 16x16"
[ "${#values[@]}" -eq $((2 + 16 * 16)) ] || e2e_fail "the icon of 后台 has ${#values[@]} values, expected 258"
opaque=0
for v in "${values[@]:2}"; do [ $((v >> 24)) -eq 255 ] && opaque=$((opaque + 1)); done
[ "$opaque" -gt 0 ] || e2e_fail "the icon of 后台 has no opaque pixel"
overlay_icon="$(icon_cardinals "$banpick")"
if [ -z "$E2E_WM" ]; then
    [ -z "$overlay_icon" ] || e2e_fail "bp前台 has an icon"
else
    [ "$overlay_icon" != "$desk_icon" ] || e2e_fail "bp前台 has the program icon"
    [[ "$overlay_icon" != 16,16,* ]] || e2e_fail "bp前台 has an icon of 16x16"
fi
echo "PASS"
