#!/usr/bin/env bash
# The overlays as broadcast software sees them, on the real bpdesk under Xvfb:
# captured by window with ffmpeg's x11grab and GStreamer's ximagesrc, exactly as the
# README's capture guide says, they equal the window pixel for pixel; every pixel is
# exactly RGB(0,255,0) or artwork with no green mixed in, at start and after bans,
# picks, the map and a logo from the sample pictures; the guide's keys then leave no
# green (colorkey: nothing at all, chromakey: nothing opaque) and colorkey takes no
# artwork. The map, chosen last, leaves the fourth pick and its player's name as
# they were.
# Usage: capture_keying_test.sh BPDESK E2E_PIXEL COUNT_KEYED
source "$(dirname "$0")/lib.sh"
bpdesk="$1"
export E2E_PIXEL="$2"
count_keyed="$3"
[ -x "$bpdesk" ] || e2e_skip "$bpdesk is not built"
sample="$(dirname "$bpdesk")/pic"
[ -d "$sample/surban" ] || e2e_skip "no sample picture folder next to $bpdesk"
for tool in ffmpeg gst-launch-1.0 python3 /usr/bin/compare /usr/bin/convert; do
    command -v "$tool" >/dev/null || e2e_skip "$tool is not installed"
done

# The guide's keys.
colorkey="colorkey=0x00FF00:0.1:0"
chromakey="chromakey=0x00FF00:0.25:0.1"

e2e_start_xvfb
e2e_launch "$bpdesk"
e2e_find_start_windows
# No pointer over what is captured (both tools are also told not to draw it).
xdotool mousemove 1900 1190

# The guide's captures of one frame, each of the window raised first: all three
# overlays open at the same place, and a capture that is not composited takes what
# is on the screen.
ffmpeg_capture() {
    e2e_raise "$1"
    ffmpeg -hide_banner -loglevel error -y -f x11grab -draw_mouse 0 -window_id "$1" -i "$DISPLAY" \
        -frames:v 1 "$2"
}
gst_capture() {  # ID-OR-TITLE FILE, by xid= for a number, by xname= for a title
    local source
    case "$1" in
        [0-9]*) e2e_raise "$1"; source="xid=$1" ;;
        *) e2e_raise "$(e2e_find_window "$1")"; source="xname=$1" ;;
    esac
    gst-launch-1.0 -q ximagesrc "$source" show-pointer=false num-buffers=1 ! videoconvert ! pngenc ! \
        filesink location="$2"
}
same_picture() {  # FILE REFERENCE: both 1440x810 and equal
    [ "$(/usr/bin/convert "$1" -format '%wx%h' info:)" = 1440x810 ] &&
        [ "$(/usr/bin/compare -metric AE "$1" "$2" null: 2>&1 || true)" = 0 ]
}
# The window as the server has it once a raise has been painted: two screenshots alike.
settled_capture() {  # ID FILE
    local attempt
    for attempt in 1 2 3 4 5 6 7 8 9 10; do
        e2e_capture "$1" "$2"
        sleep 0.3
        e2e_capture "$1" "$E2E_TMP/again.png"
        same_picture "$E2E_TMP/again.png" "$2" && return 0
    done
    e2e_fail "window $1 does not settle after a raise"
}
# Runs a capture (a raise first, so on a busy machine the window may still be repainting:
# a few tries) and expects the window's pixels.
expect_same_picture() {  # WHAT FILE REFERENCE CAPTURE-COMMAND...
    local what="$1" file="$2" reference="$3" attempt size
    shift 3
    for attempt in 1 2 3; do
        "$@" "$file"
        same_picture "$file" "$reference" && return 0
        sleep 0.5
    done
    size="$(/usr/bin/convert "$file" -format '%wx%h' info:)"
    e2e_fail "$what is $size and differs from the window in $(/usr/bin/compare -metric AE "$file" "$reference" null: 2>&1 || true) pixels"
}
# Keys a capture and checks the counts. Outside the rectangles given (where an
# operator's picture stands over green) nothing may be green-tinted.
expect_clean_key() {  # WHAT CAPTURE.png [X,Y,W,H ...]
    local what="$1" png="$2" excepted=() r counts
    shift 2
    for r in "$@"; do excepted+=(--except "$r"); done
    ffmpeg -hide_banner -loglevel error -y -i "$png" -f rawvideo -pix_fmt rgb0 "$E2E_TMP/capture.rgb0"
    ffmpeg -hide_banner -loglevel error -y -i "$png" -vf "$colorkey,format=rgba" -f rawvideo "$E2E_TMP/colorkey.rgba"
    ffmpeg -hide_banner -loglevel error -y -i "$png" -vf "$chromakey,format=rgba" -f rawvideo "$E2E_TMP/chromakey.rgba"
    counts="$(python3 "$count_keyed" 1440 810 "$E2E_TMP/capture.rgb0" "$E2E_TMP/colorkey.rgba" "${excepted[@]}")"
    [ "$counts" = "tinted 0 green-left 0 green-opaque 0 artwork-lost 0" ] ||
        e2e_fail "$what with $colorkey: $counts"
    counts="$(python3 "$count_keyed" 1440 810 "$E2E_TMP/capture.rgb0" "$E2E_TMP/chromakey.rgba" "${excepted[@]}")"
    case "$counts" in
        "tinted 0 green-left "*" green-opaque 0 artwork-lost "*) ;;
        *) e2e_fail "$what with $chromakey: $counts" ;;
    esac
}

# ximagesrc's xname= compares only a WM_NAME of type STRING, and only among the root's
# own children: it finds the ASCII "name", and only where no window manager frames it.
xname_finds() {
    [ "$1" = name ] && [ -z "${E2E_WM:-}" ]
}

declare -A overlay=([bp前台]="$banpick" [过场画面]="$cutscene" [name]="$names")
for title in bp前台 过场画面 name; do
    id="${overlay[$title]}"
    settled_capture "$id" "$E2E_TMP/window.png"
    expect_same_picture "ffmpeg's capture of \"$title\"" "$E2E_TMP/ffmpeg.png" "$E2E_TMP/window.png" \
        ffmpeg_capture "$id"
    expect_same_picture "ximagesrc xid= of \"$title\"" "$E2E_TMP/xid.png" "$E2E_TMP/window.png" gst_capture "$id"
    if xname_finds "$title"; then
        expect_same_picture "ximagesrc xname= of \"$title\"" "$E2E_TMP/xname.png" "$E2E_TMP/window.png" \
            gst_capture "$title"
    fi
    expect_clean_key "\"$title\" at start" "$E2E_TMP/ffmpeg.png"
    if [ "$title" = bp前台 ]; then cp "$E2E_TMP/window.png" "$E2E_TMP/start-banpick.png"; fi
done

# Desk places (client coordinates; a control in a group box adds the box's place).
declare -A at=(
    [ms4]="107 125" [bans11]="64 300" [bans22]="168 298" [banh11]="212 210"
    [picks11]="686 298" [picks44]="998 298" [pickh]="556 216" [地图选择]="128 218"
    [换主场队伍LOGO]="988 120" [一键关闭]="1080 18"
)
fill() {  # BOX TEXT: typed, then Enter
    e2e_click "$desk" ${at[$1]}
    e2e_focus "$desk"
    e2e_type "$2"
    e2e_key Return
    sleep 0.2
}
fill ms4 Delta  # the fourth player's name on both overlays
fill bans11 zqj; fill bans22 ys; fill banh11 hd
fill picks11 kj; fill picks44 ys; fill pickh jk

# A logo for the home team, from a sample picture under an ASCII path (xdotool types
# that reliably into the file chooser).
logo="$E2E_TMP/logo.png"
cp "$(ls "$sample"/surhalf/*.png | head -n1)" "$logo"
e2e_click "$desk" ${at[换主场队伍LOGO]}
chooser="$(e2e_find_window '打开图片文件')"
for attempt in 1 2 3 4 5; do
    xdotool getwindowname "$chooser" >/dev/null 2>&1 || break
    e2e_focus "$chooser" || break
    e2e_key ctrl+l
    sleep 0.5
    e2e_key ctrl+a
    e2e_type "$logo"
    sleep 0.5
    e2e_key Return
    sleep 1
done
xdotool getwindowname "$chooser" >/dev/null 2>&1 && e2e_fail "the file chooser did not take the logo"
xdotool mousemove 1900 1190

# Every box that was loaded shows before anything is counted.
for i in $(seq 50); do
    e2e_capture "$banpick" "$E2E_TMP/before-map.png"
    pending=0
    for p in "1408 588" "1354 588" "32 589" "70 692" "503 692" "1148 692" "85 41"; do
        [ "$(e2e_pixel "$E2E_TMP/before-map.png" $p)" != "$(e2e_pixel "$E2E_TMP/start-banpick.png" $p)" ] ||
            pending=$((pending + 1))
    done
    [ "$pending" = 0 ] && break
    sleep 0.2
done
[ "$pending" = 0 ] || e2e_fail "$pending of the loaded boxes on \"bp前台\" still show the start"

# The map last, from its list: it must leave the fourth pick and the name under it alone.
e2e_click "$desk" ${at[地图选择]}
e2e_key Down
e2e_key Return
sleep 0.5
xdotool mousemove 1900 1190
ffmpeg_capture "$banpick" "$E2E_TMP/after-map.png"
[ "$(e2e_pixel "$E2E_TMP/after-map.png" 714 748)" != "$(e2e_pixel "$E2E_TMP/before-map.png" 714 748)" ] ||
    e2e_fail "the map did not show"
for region in 140x144+433+620 144x40+434+767; do
    /usr/bin/convert "$E2E_TMP/before-map.png" -crop "$region" +repage "$E2E_TMP/a.png"
    /usr/bin/convert "$E2E_TMP/after-map.png" -crop "$region" +repage "$E2E_TMP/b.png"
    n="$(/usr/bin/compare -metric AE "$E2E_TMP/a.png" "$E2E_TMP/b.png" null: 2>&1 || true)"
    [ "$n" = 0 ] || e2e_fail "the map changed $n pixels of the fourth pick or name ($region)"
done
expect_clean_key "\"bp前台\" after bans, picks, the map and a logo" "$E2E_TMP/after-map.png"

# The cutscene's large pictures stand over green: their own soft edges are the operator's.
ffmpeg_capture "$cutscene" "$E2E_TMP/cutscene.png"
expect_clean_key "\"过场画面\" after the picks and a logo" "$E2E_TMP/cutscene.png" \
    24,240,344,456 1024,240,344,456 528,0,416,560
ffmpeg_capture "$names" "$E2E_TMP/names.png"
expect_clean_key "\"name\" with a player's name" "$E2E_TMP/names.png"

e2e_click "$desk" ${at[一键关闭]}
confirm="$(e2e_find_window '确认关闭')"
e2e_click "$confirm" $((16 + 36)) $((32 + 20))
e2e_wait_exit 20
[ "$E2E_EXIT_CODE" = 0 ] || { e2e_show_app_output; e2e_fail "bpdesk ended with $E2E_EXIT_CODE"; }
echo "PASS"
