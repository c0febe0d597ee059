#!/usr/bin/env bash
# The score panel on the real bpdesk under Xvfb: "打开比分面板" opens "比分面板" and
# both score windows with their client sizes; with the home team on Survivor, two
# clicks on "四抓" give the hunter side 5 and then 10 points: the hunter window's
# small score shows "5", then "10" (wider than its box and drawn beyond it), the
# survivor window's stays "0", and on "bp前台" hx shows "10" while sx keeps "0".
# Each score is compared with ImageMagick's own rendering of the expected text in
# the same font, placed as the label places it: the text's pixels must agree in
# number and lie within 2 pixels of each other, not match exactly.
# Usage: score_panel_test.sh BPDESK E2E_PIXEL
source "$(dirname "$0")/lib.sh"
bpdesk="$1"
export E2E_PIXEL="$2"
[ -x "$bpdesk" ] || e2e_skip "$bpdesk is not built"
convert_tool=/usr/bin/convert
identify_tool=/usr/bin/identify
"$convert_tool" -version 2>/dev/null | grep -q ImageMagick || e2e_skip "ImageMagick's convert is not installed"
[ -x "$identify_tool" ] || e2e_skip "ImageMagick's identify is not installed"
command -v fc-match >/dev/null || e2e_skip "fc-match is not installed"
font_file="$(fc-match -f '%{file}' 'Noto Sans CJK SC:bold')"
case "$font_file" in *NotoSansCJK*Bold*) ;; *) e2e_skip "Noto Sans CJK SC Bold is not installed" ;; esac

# The text pixels (red: the score windows' small scores; black: everything else)
# inside the region WxH+X+Y of a PNG, as "X Y" lines in region coordinates.
# Anti-aliased edges count as neither.
ink() {
    local class="$1" file="$2" region="$3"
    "$convert_tool" "$file" -crop "$region" +repage -depth 8 txt:- |
        awk -F'[(),: ]+' -v class="$class" '
            NR == 1 { next }
            class == "red" && $3 >= 160 && $4 <= 96 && $5 <= 96 { print $1, $2 }
            class == "black" && $3 < 24 && $4 < 24 && $5 < 24 { print $1, $2 }'
}

# "COUNT LEFT RIGHT TOP BOTTOM" of a pixel list (a file, or standard input).
extent() {
    awk '{ if (!n || $1 < l) l = $1; if (!n || $1 > r) r = $1
           if (!n || $2 < t) t = $2; if (!n || $2 > b) b = $2; n++ }
         END { print n + 0, l + 0, r + 0, t + 0, b + 0 }' "${1:--}"
}

# ink of TEXT as a label of the window would draw it: SIZE pixels of bold Noto Sans
# CJK SC in COLOUR, aligned (left or center) in the box X Y W H and centred
# vertically, on a white canvas of the window's client size.
rendered_ink() {
    local class="$1" colour="$2" text="$3" size="$4" align="$5" x="$6" y="$7" w="$8" h="$9"
    local canvas="${10}" region="${11}" label="$E2E_TMP/label.png" picture="$E2E_TMP/rendered.png"
    "$convert_tool" -background white -fill "$colour" -font "$font_file" -pointsize "$size" "label:$text" "$label"
    local lw lh left top
    read -r lw lh < <("$identify_tool" -format '%w %h\n' "$label")
    left="$x"
    [ "$align" = center ] && left=$((x + (w - lw) / 2))
    top=$((y + (h - lh) / 2))
    "$convert_tool" -size "$canvas" xc:white "$label" -geometry "$(printf '%+d%+d' "$left" "$top")" \
        -composite "$picture"
    ink "$class" "$picture" "$region"
}

# How many pixels of list A have no pixel of list B within 2 pixels: small shifts
# of a glyph between two renderers are no fault, another glyph is.
strays() {
    awk 'NR == FNR { b[$1 " " $2] = 1; next }
         { for (dx = -2; dx <= 2; dx++) for (dy = -2; dy <= 2; dy++) if (($1 + dx) " " ($2 + dy) in b) next; n++ }
         END { print n + 0 }' "$2" "$1"
}

# Whether two pixel lists show the same text: counts within 12 %, and at most 4 %
# of either without a counterpart in the other.
alike() {
    local a="$1" b="$2" na nb d
    na="$(wc -l <"$a")"; nb="$(wc -l <"$b")"
    [ "$nb" -gt 0 ] || return 1
    d=$((na - nb)); [ $((d < 0 ? -d : d)) -le $((nb * 12 / 100)) ] || return 1
    [ $(($(strays "$a" "$b") * 25)) -le "$na" ] && [ $(($(strays "$b" "$a") * 25)) -le "$nb" ]
}

# expect_text WHAT WINDOW SHOT CLASS COLOUR REGION CANVAS TEXT SIZE ALIGN X Y W H:
# screenshots WINDOW into SHOT (for up to 3 s, until it shows TEXT) and fails
# unless the text pixels of REGION match the rendering of TEXT.
expect_text() {
    local what="$1" id="$2" shot="$E2E_TMP/$3.png" class="$4" colour="$5" region="$6" canvas="$7"
    shift 7
    local expected="$E2E_TMP/expected.txt" actual="$E2E_TMP/actual.txt" i
    rendered_ink "$class" "$colour" "$@" "$canvas" "$region" >"$expected"
    for i in $(seq 15); do
        e2e_capture "$id" "$shot"
        ink "$class" "$shot" "$region" >"$actual"
        alike "$actual" "$expected" && return 0
        sleep 0.2
    done
    e2e_fail "$what does not show \"$1\": text pixels (count left right top bottom)" \
        "$(extent "$actual") ($(strays "$actual" "$expected") astray), expected about" \
        "$(extent "$expected") ($(strays "$expected" "$actual") astray)"
}

width_of() {
    local n l r t b
    read -r n l r t b <<<"$1"
    echo $((r - l + 1))
}

e2e_start_xvfb
e2e_launch "$bpdesk"
desk="$(e2e_find_window '后台')"
banpick="$(e2e_find_window 'bp前台')"

# The labels, with their regions: the hunter window's text left of its logo (256),
# the survivor window's right of its logo (210); hx and sx on "bp前台".
hunter_ss=(red red 256x211+0+0 464x211)
hunter_ss_box=(133 center 0 56 72 104)
survivor_ss=(red red 248x211+216+0 464x211)
survivor_ss_box=(133 center 384 56 72 104)
bp_hx=(black black 130x80+800+0 1440x810)
bp_hx_box=(56 left 805 6 48 64)
bp_sx=(black black 130x80+595+0 1440x810)
bp_sx_box=(56 left 600 7 48 64)

expect_text "hx on bp前台" "$banpick" bp0 "${bp_hx[@]}" 0 "${bp_hx_box[@]}"
sx_before="$(ink black "$E2E_TMP/bp0.png" "${bp_sx[2]}" | extent)"

# 打开比分面板 at 840,224 (104x40).
e2e_click "$desk" $((840 + 52)) $((224 + 20))
panel="$(e2e_find_window '比分面板')"
survivor="$(e2e_find_window '游戏内比分求生者')"
hunter="$(e2e_find_window '游戏内比分监管者')"
# Framed windows lose 3+3 x 26+3 to the frame; without a window manager the client
# area is the whole window.
e2e_expect_size "$panel" '比分面板' 562x239
e2e_expect_size "$survivor" '游戏内比分求生者' 464x211
e2e_expect_size "$hunter" '游戏内比分监管者' 464x211
expect_text "ss on 游戏内比分监管者" "$hunter" h0 "${hunter_ss[@]}" 0 "${hunter_ss_box[@]}"
expect_text "ss on 游戏内比分求生者" "$survivor" s0 "${survivor_ss[@]}" 0 "${survivor_ss_box[@]}"

# 四抓 at 272,32 (120x48): the home team plays Survivor, so the away team scores.
e2e_click "$panel" $((272 + 60)) $((32 + 24))
expect_text "ss on 游戏内比分监管者 after one 四抓" "$hunter" h1 "${hunter_ss[@]}" 5 "${hunter_ss_box[@]}"
e2e_click "$panel" $((272 + 60)) $((32 + 24))
expect_text "ss on 游戏内比分监管者 after two 四抓" "$hunter" h2 "${hunter_ss[@]}" 10 "${hunter_ss_box[@]}"
expect_text "ss on 游戏内比分求生者 after two 四抓" "$survivor" s2 "${survivor_ss[@]}" 0 "${survivor_ss_box[@]}"
expect_text "hx on bp前台 after two 四抓" "$banpick" bp2 "${bp_hx[@]}" 10 "${bp_hx_box[@]}"

# Two digits are much wider than one, and a score wider than its box is not cut.
one="$(width_of "$(ink red "$E2E_TMP/h1.png" "${hunter_ss[2]}" | extent)")"
two="$(width_of "$(ink red "$E2E_TMP/h2.png" "${hunter_ss[2]}" | extent)")"
[ $((two * 10)) -ge $((one * 14)) ] || e2e_fail "\"10\" in ss is $two pixels wide, \"5\" $one"
read -r _ _ hx_right _ _ <<<"$(ink black "$E2E_TMP/bp2.png" "${bp_hx[2]}" | extent)"
[ $((800 + hx_right)) -ge $((805 + 48)) ] || e2e_fail "\"10\" in hx ends at $((800 + hx_right)), inside its box"
sx_after="$(ink black "$E2E_TMP/bp2.png" "${bp_sx[2]}" | extent)"
[ "$sx_after" = "$sx_before" ] || e2e_fail "sx on bp前台 changed: $sx_before before, $sx_after after"
expect_text "sx on bp前台 after two 四抓" "$banpick" bp2 "${bp_sx[@]}" 0 "${bp_sx_box[@]}"

# 一键关闭 at 1036,2 (88x32), then 确定 at 16,32 (72x40).
e2e_click "$desk" $((1036 + 44)) $((2 + 16))
confirm="$(e2e_find_window '确认关闭')"
e2e_click "$confirm" $((16 + 36)) $((32 + 20))
e2e_wait_exit 20
[ "$E2E_EXIT_CODE" = 0 ] || { e2e_show_app_output; e2e_fail "bpdesk ended with $E2E_EXIT_CODE"; }
echo "PASS"
