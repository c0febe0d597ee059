#!/usr/bin/env bash
# Closing the desk by its close box ends the run as "确定" does: exit code 0.
# Usage: desk_close_box_test.sh BPDESK E2E_PIXEL E2E_CLOSE_WINDOW
source "$(dirname "$0")/lib.sh"
bpdesk="$1"
export E2E_PIXEL="$2"
close_window="$3"
[ -x "$bpdesk" ] || e2e_skip "$bpdesk is not built"

e2e_start_xvfb
e2e_launch "$bpdesk"
desk="$(e2e_find_window '后台')"
e2e_find_window 'bp前台' >/dev/null
"$close_window" "$desk"
e2e_wait_exit 20
[ "$E2E_EXIT_CODE" = 0 ] || { e2e_show_app_output; e2e_fail "bpdesk ended with $E2E_EXIT_CODE"; }
echo "PASS"
