#!/usr/bin/env bash
# A whole match on the real bpdesk under Xvfb, driven only through xdotool as a
# director would: rosters, team names, the line-up from the rosters and reordered,
# bans, picks and the map by code + Enter and from the lists, the score panel with
# round results, two settlements around a side swap, a correction in the modal manual
# window, the reset, and the close through "一键关闭" and "确定". Screenshots after each
# stage check the overlays.
# Usage: whole_match_test.sh BPDESK E2E_PIXEL E2E_CLOSE_WINDOW [SHOT_DIR]
# With SHOT_DIR the desk and each overlay are saved there after the bans and picks.
source "$(dirname "$0")/lib.sh"
bpdesk="$1"
export E2E_PIXEL="$2"
close_window="$3"
shot_dir="${4:-}"
[ -x "$bpdesk" ] || e2e_skip "$bpdesk is not built"
[ -d "$(dirname "$bpdesk")/pic/surban" ] || e2e_skip "no sample picture folder next to $bpdesk"
compare_tool=/usr/bin/compare
[ -x "$compare_tool" ] || e2e_skip "ImageMagick's compare is not installed"

e2e_start_xvfb
e2e_launch "$bpdesk"
e2e_find_start_windows

# Client coordinates of the desk: a control in a group box adds the box's place.
declare -A at=(
    [ms1]="108 45" [ms2]="107 70" [ms3]="107 97" [ms4]="107 125" [mh]="107 154" [mtn]="217 68"
    [ks1]="517 45" [ks2]="516 70" [ks3]="516 97" [ks4]="516 125" [kh]="516 154" [ktn]="626 68"
    [swap]="343 93" [nsn12]="844 68" [nsn34]="908 127"
    [bans11]="64 300" [bans22]="168 298" [banh11]="212 210" [picks11]="686 298" [pickh]="556 216"
    [bans3z]="312 330" [picks2z]="830 330" [pickhz]="596 240" [地图选择]="128 218"
    [打开比分面板]="892 244" [重置]="1024 60" [一键关闭]="1080 18"
)
click_desk() { e2e_click "$desk" ${at[$1]}; sleep 0.1; }
# Types into a desk box (clicked first, so the keys go to it), then Enter if asked.
fill() {
    click_desk "$1"
    e2e_focus "$desk"
    e2e_type "$2"
    [ "${3:-}" = enter ] && e2e_key Return
    sleep 0.1
}
# Opens a list with its drop-down button and chooses the entry N places down.
choose() {
    click_desk "$1"
    local i
    for i in $(seq "$2"); do e2e_key Down; done
    e2e_key Return
    sleep 0.2
}
# Opens a list with its drop-down button and clicks the entry at INDEX in the list
# window that drops down (COUNT entries, all visible: rows share its height).
click_entry() {
    click_desk "$1"
    sleep 0.3
    local popup="" height="" id geometry
    for id in $(xdotool search --onlyvisible --name '^$' 2>/dev/null); do
        geometry="$(xdotool getwindowgeometry "$id" | awk '/Geometry/ { print $2 }')"
        if [ "${geometry%x*}" -gt 50 ] 2>/dev/null && [ "${geometry%x*}" -lt 1000 ] && [ "${geometry#*x}" -gt 50 ]; then
            popup="$id"; height="${geometry#*x}"
        fi
    done
    [ -n "$popup" ] || e2e_fail "the list of $1 did not drop down"
    local row=$(( (height - 2) / $3 ))
    xdotool mousemove --window "$popup" 20 $(( 1 + $2 * row + row / 2 )) click 1
    sleep 0.3
}
shot() { e2e_capture "$1" "$E2E_TMP/$2.png"; }
crop() { /usr/bin/convert "$E2E_TMP/$1.png" -crop "$2" +repage "$E2E_TMP/$1-$3.png"; }
# Pixels that differ between two screenshots inside a region WxH+X+Y.
changed() {
    crop "$1" "$3" a; crop "$2" "$3" b
    "$compare_tool" -metric AE "$E2E_TMP/$1-a.png" "$E2E_TMP/$2-b.png" null: 2>&1 || true
}
expect_changed() {
    local n; n="$(changed "$1" "$2" "$3")"
    [ "${n%% *}" -gt "${5:-20}" ] 2>/dev/null || e2e_fail "$4: only $n pixels changed in $3"
}
expect_same() {
    local n; n="$(changed "$1" "$2" "$3")"
    [ "${n%% *}" -eq 0 ] 2>/dev/null || e2e_fail "$4: $n pixels changed in $3"
}
not_green() {
    [ "$(e2e_pixel "$E2E_TMP/$1.png" "$2" "$3")" != "0 255 0" ] || e2e_fail "$4: green at $2,$3"
}

shot "$banpick" bp0
shot "$cutscene" cut0
shot "$names" names0

# Rosters and names.
fill ms1 Alpha enter; fill ms2 Bravo enter; fill ms3 Carol enter; fill ms4 Delta enter
fill kh Hunter enter          # Home plays Survivor: hn comes from kh
fill mtn Wolves enter; fill ktn Ravens enter
fill ks1 Echo; fill ks2 Fox; fill ks3 Golf; fill ks4 Hotel; fill mh Mike
click_desk nsn12              # Bravo, Alpha, Carol, Delta
click_desk nsn34              # Bravo, Alpha, Delta, Carol
shot "$banpick" bp1
shot "$names" names1
expect_changed bp0 bp1 296x48+288+3 "home team name in sur"
expect_changed bp0 bp1 296x48+864+3 "away team name in hun"
for x in -2 144 287 434; do expect_changed bp0 bp1 144x40+$((x < 0 ? 0 : x))+767 "survivor name at x=$x"; done
expect_changed bp0 bp1 280x40+1015+767 "hunter name"
expect_changed names0 names1 152x32+112+480 "name strip sn1"

# Bans, picks and the map: codes + Enter, and choices in the lists.
fill bans11 zqj enter; fill bans22 ys enter; fill banh11 hd enter
fill picks11 kj enter; fill pickh jk enter
choose bans3z 3; choose picks2z 5; choose pickhz 2
click_entry 地图选择 2 9         # clicked in the list: 永眠镇
shot "$banpick" bp2
shot "$cutscene" cut2
for box in "1408 588 sb1" "1354 588 sb2" "1299 588 sb3" "32 589 hb1" "70 692 sp1" "215 692 sp2" "1148 692 hp" \
           "714 748 map"; do
    set -- $box
    not_green bp2 "$1" "$2" "$3"
    [ "$(e2e_pixel "$E2E_TMP/bp2.png" "$1" "$2")" != "$(e2e_pixel "$E2E_TMP/bp0.png" "$1" "$2")" ] ||
        e2e_fail "$3 shows no picture"
done
expect_changed cut0 cut2 344x456+24+240 "cutscene sur1" 500
expect_changed cut0 cut2 344x456+304+160 "cutscene sur2" 500
expect_changed cut0 cut2 416x560+528+0 "cutscene hun" 500
expect_same bp1 bp2 140x144+289+620 "sp3, never picked"
if [ -n "$shot_dir" ]; then
    mkdir -p "$shot_dir"
    shot "$desk" desk2
    cp "$E2E_TMP/desk2.png" "$shot_dir/desk.png"
    cp "$E2E_TMP/bp2.png" "$shot_dir/ban_pick_overlay.png"
    cp "$E2E_TMP/cut2.png" "$shot_dir/cutscene_overlay.png"
    cp "$E2E_TMP/names1.png" "$shot_dir/name_strip_overlay.png"
fi

# The score panel and its two score windows.
click_desk 打开比分面板
panel="$(e2e_find_window '比分面板')"
sur_score="$(e2e_find_window '游戏内比分求生者')"
hun_score="$(e2e_find_window '游戏内比分监管者')"
shot "$sur_score" ss0; shot "$hun_score" hs0
e2e_click "$panel" 88 64; sleep 0.2      # 四跑: Home (Survivor) 5
e2e_click "$panel" 212 88; sleep 0.2     # 平局: 7 : 2
shot "$sur_score" ss1; shot "$hun_score" hs1; shot "$banpick" bp3
expect_changed ss0 ss1 72x104+384+56 "survivor small score"
expect_changed hs0 hs1 72x104+0+56 "hunter small score"
expect_changed bp2 bp3 60x64+600+7 "sx"
e2e_click "$panel" 208 196; sleep 0.2    # 大比分结算: Home wins
shot "$sur_score" ss2; shot "$banpick" bp4
expect_changed ss1 ss2 64x72+216+72 "survivor wins"
expect_changed bp3 bp4 152x32+368+45 "wlds"

# Side swap, two more rounds, a second settlement.
click_desk swap
shot "$banpick" bp5; shot "$sur_score" ss3
expect_changed bp4 bp5 296x48+288+3 "team names after the swap"
expect_changed ss2 ss3 208x64+216+0 "survivor team name after the swap"
e2e_click "$panel" 332 56; sleep 0.2     # 四抓: Home, now Hunter, 5
e2e_click "$panel" 332 132; sleep 0.2    # 三抓
e2e_click "$panel" 208 196; sleep 0.2
shot "$hun_score" hs4
expect_changed hs1 hs4 200x72+61+72 "hunter record after the second settlement"

# A correction in the manual window, which is modal: the desk takes no input meanwhile.
e2e_click "$panel" 472 120; sleep 0.3    # 打开手动控制面板
manual="$(e2e_find_window '手动控制')"
e2e_click "$manual" 56 32; sleep 0.2     # 主场胜+1: Home now plays Hunter
shot "$hun_score" hs5
expect_changed hs4 hs5 64x72+176+72 "hunter wins after 主场胜+1"
shot "$banpick" bp5m
click_desk swap                          # refused while the manual window is open
shot "$banpick" bp5n
expect_same bp5m bp5n 296x48+288+3 "the desk took a click while the manual window was modal"
"$close_window" "$manual"; sleep 0.3

# The reset hides every ban and pick; the map stays.
click_desk 重置
# A busy machine may show the overlay before the reset has painted it: look again.
for try in $(seq 20); do
    shot "$banpick" bp6
    [ "$(e2e_pixel "$E2E_TMP/bp6.png" 1408 588)" = "$(e2e_pixel "$E2E_TMP/bp0.png" 1408 588)" ] && break
    sleep 0.2
done
[ "$(e2e_pixel "$E2E_TMP/bp6.png" 1408 588)" = "$(e2e_pixel "$E2E_TMP/bp0.png" 1408 588)" ] || e2e_fail "sb1 after the reset"
[ "$(e2e_pixel "$E2E_TMP/bp6.png" 70 692)" = "$(e2e_pixel "$E2E_TMP/bp0.png" 70 692)" ] || e2e_fail "sp1 after the reset"
[ "$(e2e_pixel "$E2E_TMP/bp6.png" 714 748)" = "$(e2e_pixel "$E2E_TMP/bp2.png" 714 748)" ] || e2e_fail "map after the reset"

click_desk 一键关闭
confirm="$(e2e_find_window '确认关闭')"
e2e_click "$confirm" 52 52
e2e_wait_exit 20
[ "$E2E_EXIT_CODE" = 0 ] || { e2e_show_app_output; e2e_fail "bpdesk ended with $E2E_EXIT_CODE"; }
echo "PASS"
