#!/usr/bin/env bash
# The real bpdesk under Xvfb: the desk and the three overlays come up with their
# exact titles and client sizes, the ban/pick overlay shows green where its
# background is transparent, and "一键关闭" then "确定" end the run with code 0.
# Usage: desk_start_test.sh BPDESK E2E_PIXEL [E2E_CLOSE_WINDOW]
source "$(dirname "$0")/lib.sh"
bpdesk="$1"
export E2E_PIXEL="$2"
[ -x "$bpdesk" ] || e2e_skip "$bpdesk is not built"

e2e_start_xvfb
e2e_launch "$bpdesk"

e2e_find_start_windows
e2e_expect_start_sizes

shot="$E2E_TMP/banpick.png"
e2e_capture "$banpick" "$shot"
e2e_expect_pixel "$shot" 720 400 "0 255 0" "transparent background of bp前台"
[ "$(e2e_pixel "$shot" 720 20)" != "0 255 0" ] || e2e_fail "the banner of bp前台 is green at 720,20"

# 一键关闭 at 1036,2, size 88x32; 确定 at 16,32, size 72x40.
e2e_click "$desk" $((1036 + 44)) $((2 + 16))
confirm="$(e2e_find_window '确认关闭')"
e2e_expect_size "$confirm" '确认关闭' 217x109
e2e_click "$confirm" $((16 + 36)) $((32 + 20))

e2e_wait_exit 20
[ "$E2E_EXIT_CODE" = 0 ] || { e2e_show_app_output; e2e_fail "bpdesk ended with $E2E_EXIT_CODE"; }
echo "PASS"
