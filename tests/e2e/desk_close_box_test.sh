#!/usr/bin/env bash
# Close requests on the real bpdesk, as a window manager's close box or a taskbar
# sends them: "bp前台" ignores them and stays mapped at 1440x810; the desk's close
# box shows "确认关闭" and the run goes on, "取消" keeps it going, and "确定" after a
# second close request ends it with exit code 0.
# Usage: desk_close_box_test.sh BPDESK E2E_PIXEL E2E_CLOSE_WINDOW
source "$(dirname "$0")/lib.sh"
bpdesk="$1"
export E2E_PIXEL="$2"
export E2E_CLOSE_WINDOW="$3"
[ -x "$bpdesk" ] || e2e_skip "$bpdesk is not built"

e2e_start_xvfb
e2e_launch "$bpdesk"
desk="$(e2e_find_window '后台')"
banpick="$(e2e_find_window 'bp前台')"

if [ -n "$E2E_WM" ]; then wmctrl -c 'bp前台'; else e2e_request_close "$banpick"; fi
sleep 0.5
[ "$(e2e_find_window 'bp前台')" = "$banpick" ] || e2e_fail "bp前台 was replaced after a close request"
xwininfo -id "$banpick" | grep -q 'Map State: IsViewable' || e2e_fail "bp前台 is not mapped after a close request"
e2e_expect_size "$banpick" 'bp前台' 1440x810
kill -0 "$E2E_APP_PID" 2>/dev/null || { e2e_show_app_output; e2e_fail "bpdesk ended on a close request for bp前台"; }

# 取消 at 112,32, size 88x40; 确定 at 16,32, size 72x40.
e2e_request_close "$desk"
confirm="$(e2e_find_window '确认关闭')"
sleep 0.5
kill -0 "$E2E_APP_PID" 2>/dev/null || { e2e_show_app_output; e2e_fail "bpdesk ended on the desk's close box"; }
e2e_click "$confirm" $((112 + 44)) $((32 + 20))
e2e_wait_exit 1
[ "$E2E_EXIT_CODE" = still-running ] || { e2e_show_app_output; e2e_fail "取消 ended the run with $E2E_EXIT_CODE"; }
for i in $(seq 50); do
    [ -z "$(xdotool search --onlyvisible --name '^确认关闭$' 2>/dev/null)" ] && break
    sleep 0.1
done
[ -z "$(xdotool search --onlyvisible --name '^确认关闭$' 2>/dev/null)" ] || e2e_fail "确认关闭 stayed after 取消"

e2e_request_close "$desk"
confirm="$(e2e_find_window '确认关闭')"
e2e_click "$confirm" $((16 + 36)) $((32 + 20))
e2e_wait_exit 20
[ "$E2E_EXIT_CODE" = 0 ] || { e2e_show_app_output; e2e_fail "bpdesk ended with $E2E_EXIT_CODE"; }
echo "PASS"
