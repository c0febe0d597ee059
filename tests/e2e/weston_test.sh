#!/usr/bin/env bash
# The real bpdesk on a Wayland desktop (weston, headless, with XWayland): it runs
# through XWayland by itself, so X tools find its four windows by their exact
# titles, with their client sizes and UTF-8 names, and capture them: "bp前台"
# shows green where its background is transparent. The compositor places the
# windows; it keeps them running and sized. No input: weston's headless backend
# has no seat.
# Usage: weston_test.sh BPDESK E2E_PIXEL [E2E_CLOSE_WINDOW]
source "$(dirname "$0")/lib.sh"
bpdesk="$1"
export E2E_PIXEL="$2"
[ -x "$bpdesk" ] || e2e_skip "$bpdesk is not built"
command -v xprop >/dev/null || e2e_skip "xprop is not installed"

e2e_start_weston
e2e_launch "$bpdesk"

e2e_find_start_windows
e2e_expect_start_sizes
line="$(xprop -id "$banpick" WM_NAME)"
[ "$line" = 'WM_NAME(UTF8_STRING) = "bp前台"' ] || e2e_fail "bp前台: $line"

# The window shows white until its first paint has arrived: wait for the green.
shot="$E2E_TMP/banpick.png"
for i in $(seq 50); do
    import -window "$banpick" "png:$shot"
    [ "$(e2e_pixel "$shot" 720 400)" = "0 255 0" ] && break
    sleep 0.1
done
e2e_expect_pixel "$shot" 720 400 "0 255 0" "transparent background of bp前台"
[ "$(e2e_pixel "$shot" 720 20)" != "0 255 0" ] || e2e_fail "the banner of bp前台 is green at 720,20"

# A close request through weston's X window manager asks first, as on any desktop.
E2E_CLOSE_WINDOW="${3:-}"
if [ -n "$E2E_CLOSE_WINDOW" ]; then
    "$E2E_CLOSE_WINDOW" "$desk"
    e2e_find_window '确认关闭' >/dev/null
fi
kill -0 "$E2E_APP_PID" 2>/dev/null || { e2e_show_app_output; e2e_fail "bpdesk ended"; }
echo "PASS"
