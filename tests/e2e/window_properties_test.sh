#!/usr/bin/env bash
# What tools that find windows read from the real bpdesk's windows: WM_NAME equal
# to the title (as _NET_WM_NAME), of type UTF8_STRING, or STRING for the ASCII title
# "name"; WM_CLASS "bpdesk", "Bpdesk"; WM_TRANSIENT_FOR on the dialogs naming the
# window that opened them and on no other window. Without a window manager,
# GStreamer's ximagesrc xname=name finds "name" by that title and records 1440x810
# rather than the whole screen (it reads WM_NAME of type STRING only, and under a
# reparenting window manager it finds no window by name at all: xid= serves there).
# Usage: window_properties_test.sh BPDESK E2E_PIXEL E2E_CLOSE_WINDOW
source "$(dirname "$0")/lib.sh"
bpdesk="$1"
export E2E_PIXEL="$2"
export E2E_CLOSE_WINDOW="$3"
[ -x "$bpdesk" ] || e2e_skip "$bpdesk is not built"
command -v xprop >/dev/null || e2e_skip "xprop is not installed"

e2e_start_xvfb
e2e_launch "$bpdesk"

# TITLE OPENER-ID (empty: a window of its own)
expect_properties() {
    local id="$1" title="$2" opener="$3" line
    local type=STRING
    if printf '%s' "$title" | LC_ALL=C grep -q '[^ -~]'; then type=UTF8_STRING; fi
    line="$(xprop -id "$id" WM_NAME)"
    [ "$line" = "WM_NAME($type) = \"$title\"" ] || e2e_fail "$title: $line"
    line="$(xprop -id "$id" _NET_WM_NAME)"
    [ "$line" = "_NET_WM_NAME(UTF8_STRING) = \"$title\"" ] || e2e_fail "$title: $line"
    line="$(xprop -id "$id" WM_CLASS)"
    [ "$line" = 'WM_CLASS(STRING) = "bpdesk", "Bpdesk"' ] || e2e_fail "$title: $line"
    line="$(xprop -id "$id" WM_TRANSIENT_FOR)"
    if [ -z "$opener" ]; then
        case "$line" in *"not found"*) ;; *) e2e_fail "$title is a dialog: $line" ;; esac
    else
        local named="${line##*# }"
        [[ "$named" == 0x* ]] && [ "$((named))" = "$opener" ] ||
            e2e_fail "$title: $line, expected the window $opener"
    fi
}

desk="$(e2e_find_window '后台')"
for title in 后台 bp前台 过场画面 name; do
    expect_properties "$(e2e_find_window "$title")" "$title" ""
done

# 打开比分面板 at 840,224 (104x40) on the desk; 打开手动控制面板 at 416,104 (112x32) on the panel.
e2e_click "$desk" $((840 + 52)) $((224 + 20))
panel="$(e2e_find_window '比分面板')"
for title in 比分面板 游戏内比分求生者 游戏内比分监管者; do
    expect_properties "$(e2e_find_window "$title")" "$title" ""
done
e2e_click "$panel" $((416 + 56)) $((104 + 16))
expect_properties "$(e2e_find_window '手动控制')" '手动控制' "$panel"
manual="$(e2e_find_window '手动控制')"
e2e_request_close "$manual"
for i in $(seq 50); do
    [ -z "$(xdotool search --onlyvisible --name '^手动控制$' 2>/dev/null)" ] && break
    sleep 0.1
done

# 版权信息 at 1072,344 (56x32), then 一键关闭 at 1036,2 (88x32).
e2e_click "$desk" $((1072 + 28)) $((344 + 16))
credits="$(e2e_find_window '版权信息')"
expect_properties "$credits" '版权信息' "$desk"
e2e_request_close "$credits"
for i in $(seq 50); do
    [ -z "$(xdotool search --onlyvisible --name '^版权信息$' 2>/dev/null)" ] && break
    sleep 0.1
done

if [ -z "$E2E_WM" ] && command -v gst-launch-1.0 >/dev/null && gst-inspect-1.0 ximagesrc >/dev/null 2>&1; then
    e2e_raise "$(e2e_find_window 'name')"
    frame="$E2E_TMP/ximagesrc.png"
    gst-launch-1.0 -q ximagesrc xname=name num-buffers=1 ! videoconvert ! pngenc ! filesink location="$frame" \
        >"$E2E_TMP/gst.log" 2>&1 || { cat "$E2E_TMP/gst.log" >&2; e2e_fail "ximagesrc could not record"; }
    size="$(identify -format '%wx%h' "$frame")"
    [ "$size" = 1440x810 ] || e2e_fail "ximagesrc xname=name recorded $size, not the window"
fi

e2e_click "$desk" $((1036 + 44)) $((2 + 16))
confirm="$(e2e_find_window '确认关闭')"
expect_properties "$confirm" '确认关闭' "$desk"
e2e_click "$confirm" $((16 + 36)) $((32 + 20))
e2e_wait_exit 20
[ "$E2E_EXIT_CODE" = 0 ] || { e2e_show_app_output; e2e_fail "bpdesk ended with $E2E_EXIT_CODE"; }
echo "PASS"
