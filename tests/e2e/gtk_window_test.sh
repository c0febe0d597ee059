#!/usr/bin/env bash
# A real GTK window under Xvfb: exact title and client size, typed text (also
# Chinese) and keys through the input method, clicks at client coordinates,
# damaged-rectangle presents, no CPU while idle, and the close by Escape.
# Usage: gtk_window_test.sh E2E_GTK_WINDOW E2E_PIXEL E2E_CLOSE_WINDOW
source "$(dirname "$0")/lib.sh"
program="$1"
export E2E_PIXEL="$2"
close_window="$3"

e2e_start_xvfb
log="$E2E_TMP/input.log"
e2e_launch "$program" "$log"

framed="$(e2e_find_window '测试窗口')"
frameless="$(e2e_find_window '无框窗口')"
e2e_expect_size "$framed" '测试窗口' 400x300
e2e_expect_size "$frameless" '无框窗口' 200x100

# What was presented is on the screen.
shot="$E2E_TMP/shot.png"
e2e_capture "$framed" "$shot"
e2e_expect_pixel "$shot" 200 150 "255 128 0" "framed window before the click"
e2e_capture "$frameless" "$shot"
e2e_expect_pixel "$shot" 100 50 "0 0 255" "frameless window"

# Idle means idle: no timer, no polling.
before="$(e2e_cpu_ticks)"
sleep 2
after="$(e2e_cpu_ticks)"
[ $((after - before)) -le 10 ] || e2e_fail "idle window used $((after - before)) CPU ticks in 2 s"

e2e_focus "$framed"
e2e_wait_line "$log" "focus in"
e2e_type 'aZ7'
e2e_type_until "$log" "text 测" '测'
e2e_type_until "$log" "text 试" '试'
e2e_key Return KP_Enter BackSpace Tab shift+Tab ctrl+c shift+1 Escape KP_Delete
for line in "key 65 0" "text a" "key 90 1" "text Z" "key 55 0" "text 7" "text 测" "text 试" \
            "key 13 0" "key 8 0" "key 9 0" "key 9 1" "key 67 2" "key 49 1" "text !" "key 27 0" \
            "key 46 0"; do
    e2e_wait_line "$log" "$line"
done
[ "$(grep -cxF 'key 13 0' "$log")" = 2 ] || e2e_fail "Enter and the keypad's Enter must both be key 13"
# The key comes before its text, as edit boxes expect.
[ "$(grep -n -xF 'key 65 0' "$log" | cut -d: -f1)" -lt "$(grep -n -xF 'text a' "$log" | cut -d: -f1)" ] \
    || e2e_fail "the key a must be reported before its text"

e2e_click "$framed" 300 200
e2e_wait_line "$log" "down 300 200 4"
e2e_wait_line "$log" "up 300 200 0"
sleep 0.3
e2e_capture "$framed" "$shot"
e2e_expect_pixel "$shot" 300 200 "0 0 255" "the click's mark"
e2e_expect_pixel "$shot" 200 150 "255 128 0" "outside the click's mark"

# The wheel: a notch away from the user is positive.
xdotool click 4
e2e_wait_line "$log" "wheel 1"
xdotool click 5
e2e_wait_line "$log" "wheel -1"

# A disabled window takes no input.
e2e_focus "$framed"
e2e_key d
e2e_wait_line "$log" "disabled"
e2e_click "$frameless" 100 50
sleep 0.5
! grep -qxF "frameless down" "$log" || e2e_fail "the disabled window took a click"
e2e_focus "$framed"
e2e_key e
e2e_wait_line "$log" "enabled"
e2e_click "$frameless" 100 50
e2e_wait_line "$log" "frameless down"

e2e_focus "$framed"
e2e_key c v
e2e_wait_line "$log" "paste 剪贴板 text"

# The file chooser: modal, with its title; a typed path is chosen, Escape cancels.
# An ASCII name: xdotool's typing of Chinese into the chooser's own field can drop
# characters, and the chooser then answers with what it got.
picture="$E2E_TMP/team logo.PNG"
: >"$picture"
e2e_key o
chooser="$(e2e_find_window '选择队伍标志')"
e2e_choose_file "$chooser" "$picture"
e2e_wait_line "$log" "chosen $picture"
e2e_focus "$framed"
e2e_key o
chooser="$(e2e_find_window '选择队伍标志')"
e2e_focus "$chooser"
e2e_key Escape
e2e_wait_line "$log" "cancelled"

"$close_window" "$framed"
e2e_wait_line "$log" "close"
e2e_wait_exit 10
[ "$E2E_EXIT_CODE" = 0 ] || { e2e_show_app_output; e2e_fail "the program ended with $E2E_EXIT_CODE"; }
echo "PASS"
