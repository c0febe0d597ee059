#!/usr/bin/env bash
# Where the real bpdesk's windows stand: after start-up the desk is the topmost of
# its four windows; with "版权信息" or "确认关闭" open, a click on an empty spot of
# the blocked desk leaves the dialog above the desk, and the dialog takes the next
# click where it lies over the desk; the score panel opens above every window.
# Usage: window_stacking_test.sh BPDESK E2E_PIXEL E2E_CLOSE_WINDOW E2E_POINTER_WINDOWS
source "$(dirname "$0")/lib.sh"
bpdesk="$1"
export E2E_PIXEL="$2"
export E2E_CLOSE_WINDOW="$3"
export E2E_POINTER_WINDOWS="$4"
[ -x "$bpdesk" ] || e2e_skip "$bpdesk is not built"
command -v xwininfo >/dev/null || e2e_skip "xwininfo is not installed"

e2e_start_xvfb
e2e_launch "$bpdesk"
e2e_find_start_windows
e2e_wait_above "$desk" "the desk is not above the overlays after start-up" "$banpick" "$cutscene" "$names"

# The desk's buttons (client coordinates): 版权信息 at 1072,344 (56x32), 一键关闭 at
# 1036,2 (88x32). Its top-left corner holds no control. Both dialogs stand at 50,50
# like the desk, so they cover its top-left part.
open_dialog() {
    local title="$1" x="$2" y="$3"
    # Clicks on the desk's buttons; the stock xdotool moves the pointer there first.
    e2e_click "$desk" "$x" "$y"
    e2e_find_window "$title"
}

for dialog in 版权信息 确认关闭; do
    if [ "$dialog" = 版权信息 ]; then id="$(open_dialog 版权信息 $((1072 + 28)) $((344 + 16)))"
    else id="$(open_dialog 确认关闭 $((1036 + 44)) $((2 + 16)))"; fi
    e2e_wait_above "$id" "$dialog does not open above the desk" "$desk" "$banpick"

    # The operator clicks the blocked desk where the dialog does not cover it.
    xdotool mousemove --window "$desk" 600 300 click 1
    sleep 0.5
    e2e_wait_above "$id" "$dialog went beneath the desk after a click on the desk" "$desk"
    # And the next click, over both, lands on the dialog.
    xdotool mousemove --window "$id" 8 8
    sleep 0.2
    e2e_pointer_over "$id" || e2e_fail "$dialog is not what the pointer is over, where it lies above the desk"
    if [ "$dialog" = 确认关闭 ]; then
        # 取消 at 112,32, size 88x40, clicked without raising anything first.
        xdotool mousemove --window "$id" $((112 + 44)) $((32 + 20)) click 1
    else
        e2e_request_close "$id"
    fi
    for i in $(seq 50); do
        [ -z "$(xdotool search --onlyvisible --name "^${dialog}\$" 2>/dev/null)" ] && break
        sleep 0.1
    done
    [ -z "$(xdotool search --onlyvisible --name "^${dialog}\$" 2>/dev/null)" ] || e2e_fail "$dialog did not close"
done

# A window the operator opens comes above the others: the score panel (打开比分面板
# at 840,224, 104x40) above the desk and the two score windows that it loads.
e2e_click "$desk" $((840 + 52)) $((224 + 20))
panel="$(e2e_find_window '比分面板')"
e2e_wait_above "$panel" "the score panel does not open above the other windows" "$desk" "$banpick" \
    "$(e2e_find_window '游戏内比分求生者')" "$(e2e_find_window '游戏内比分监管者')"

# The desk takes input again: 一键关闭 and 确定 end the run.
id="$(open_dialog 确认关闭 $((1036 + 44)) $((2 + 16)))"
e2e_click "$id" $((16 + 36)) $((32 + 20))
e2e_wait_exit 20
[ "$E2E_EXIT_CODE" = 0 ] || { e2e_show_app_output; e2e_fail "bpdesk ended with $E2E_EXIT_CODE"; }
echo "PASS"
