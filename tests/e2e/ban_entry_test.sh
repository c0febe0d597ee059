#!/usr/bin/env bash
# One survivor ban on the real bpdesk under Xvfb, with a picture folder of the
# test's own: "zqj" and Enter in bans11 show pic/surban/zqj作曲家.png, a solid
# colour, in sb1 on "bp前台", fitted into its 41x41 box and nowhere else. Then a home
# logo from a folder named "back\slash" through the file chooser reaches "bp前台", and
# the chooser, used without a session bus, leaves no dconf warnings on stderr. A name
# typed into the list's own field shows the picture of that name.
# Usage: ban_entry_test.sh BPDESK E2E_PIXEL
source "$(dirname "$0")/lib.sh"
bpdesk="$1"
export E2E_PIXEL="$2"
[ -x "$bpdesk" ] || e2e_skip "$bpdesk is not built"
convert_tool=/usr/bin/convert
"$convert_tool" -version 2>/dev/null | grep -q ImageMagick || e2e_skip "ImageMagick's convert is not installed"

# bpdesk reads pictures next to its own executable, and /proc/self/exe sees
# through a symlink: run a copy, so that only our picture is there to find.
run_dir="$E2E_TMP/run"
mkdir -p "$run_dir/pic/surban"
cp "$bpdesk" "$run_dir/bpdesk"
"$convert_tool" -size 64x64 "xc:#c83232" "PNG32:$run_dir/pic/surban/zqj作曲家.png"
colour="200 50 50"
# A character that no list holds yet.
"$convert_tool" -size 64x64 "xc:#c8c832" "PNG32:$run_dir/pic/surban/newchar.png"
new_colour="200 200 50"

# Beside the chosen logo, a different picture where "\" read as a separator leads.
logo_dir="$E2E_TMP/back\\slash"
mkdir -p "$logo_dir" "$E2E_TMP/back/slash"
"$convert_tool" -size 64x64 "xc:#3264c8" "PNG32:$logo_dir/logo.png"
"$convert_tool" -size 64x64 "xc:#32c864" "PNG32:$E2E_TMP/back/slash/logo.png"
logo_colour="50 100 200"

e2e_start_xvfb
# As on a desktop without a session bus: no settings backend chosen, no bus anywhere.
e2e_launch env -u GSETTINGS_BACKEND -u DBUS_SESSION_BUS_ADDRESS -u XDG_RUNTIME_DIR "$run_dir/bpdesk"
desk="$(e2e_find_window '后台')"
banpick="$(e2e_find_window 'bp前台')"

# sb1 at 1388,568, 41x41; just outside it on either side, and two inner corners.
centre="1408 588"
inside=("1389 569" "1427 607")
outside=("1385 588" "1432 588" "1408 565" "1408 612")

before="$E2E_TMP/before.png"
e2e_capture "$banpick" "$before"
[ "$(e2e_pixel "$before" $centre)" != "$colour" ] || e2e_fail "sb1 shows the ban colour before any ban"

# bans11 is at 8,16 (96x24) in the group box "ban求生者" at 8,272.
e2e_click "$desk" $((8 + 8 + 48)) $((272 + 16 + 12))
e2e_focus "$desk"
e2e_type zqj
e2e_key Return

after="$E2E_TMP/after.png"
for i in $(seq 30); do
    e2e_capture "$banpick" "$after"
    [ "$(e2e_pixel "$after" $centre)" = "$colour" ] && break
    sleep 0.2
done
e2e_expect_pixel "$after" $centre "$colour" "sb1 after zqj and Enter"
for p in "${inside[@]}"; do e2e_expect_pixel "$after" $p "$colour" "sb1 near its corner"; done
for p in "${outside[@]}"; do
    e2e_expect_pixel "$after" $p "$(e2e_pixel "$before" $p)" "beside sb1, the 64x64 picture fitted into 41x41"
done

# Its name typed into the field of bans1z (8,48 in the group box, 96x20), then Enter
# in bans11, shows its picture in sb1.
e2e_click "$desk" $((8 + 8 + 30)) $((272 + 48 + 10))
e2e_focus "$desk"
e2e_key ctrl+a BackSpace
e2e_type newchar
e2e_click "$desk" $((8 + 8 + 48)) $((272 + 16 + 12))
e2e_focus "$desk"
e2e_key Return
new="$E2E_TMP/new.png"
for i in $(seq 30); do
    e2e_capture "$banpick" "$new"
    [ "$(e2e_pixel "$new" $centre)" = "$new_colour" ] && break
    sleep 0.2
done
e2e_expect_pixel "$new" $centre "$new_colour" "sb1 after newchar typed into bans1z and Enter in bans11"

# 换主场队伍LOGO at 952,104 (72x32); the ban/pick overlay's logos box at 45,1 (80x80).
e2e_click "$desk" $((952 + 36)) $((104 + 16))
chooser="$(e2e_find_window '打开图片文件')"
e2e_choose_file "$chooser" "$logo_dir/logo.png"
logo="$E2E_TMP/logo.png"
for i in $(seq 30); do
    e2e_capture "$banpick" "$logo"
    [ "$(e2e_pixel "$logo" 85 41)" = "$logo_colour" ] && break
    sleep 0.2
done
e2e_expect_pixel "$logo" 85 41 "$logo_colour" "the home logo from back\\slash in logos"
if grep -q "dconf-WARNING" "$E2E_TMP/app.err"; then
    e2e_show_app_output
    e2e_fail "$(grep -c "dconf-WARNING" "$E2E_TMP/app.err") dconf warnings without a session bus"
fi

# 一键关闭 at 1036,2 (88x32), then 确定 at 16,32 (72x40).
e2e_click "$desk" $((1036 + 44)) $((2 + 16))
confirm="$(e2e_find_window '确认关闭')"
e2e_click "$confirm" $((16 + 36)) $((32 + 20))
e2e_wait_exit 20
[ "$E2E_EXIT_CODE" = 0 ] || { e2e_show_app_output; e2e_fail "bpdesk ended with $E2E_EXIT_CODE"; }
echo "PASS"
