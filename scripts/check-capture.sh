#!/usr/bin/env bash
# Checks how the overlays of a running bpdesk key: captures "bp前台", "过场画面" and
# "name" by title with ffmpeg, as the README's capture guide does, keys each frame
# with the guide's settings and prints, per overlay and key, how many green pixels
# stay opaque and how many artwork pixels the key takes.
#
# Usage: scripts/check-capture.sh          (on the X display of the running bpdesk)
#
# Each overlay is raised before its capture: a capture that is not composited takes
# what is on the screen, and all three overlays open at the same place. Pictures
# that stand over green with soft edges of their own (a large pick on "过场画面")
# count as green left: the built-in artwork itself leaves none.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"

for tool in ffmpeg xdotool python3; do
    command -v "$tool" >/dev/null ||
        { echo "check-capture: $tool is missing (scripts/install-deps.sh installs it)" >&2; exit 2; }
done
[ -n "${DISPLAY:-}" ] || { echo "check-capture: no DISPLAY: run it on bpdesk's X display" >&2; exit 2; }

# The guide's keys: colorkey takes exactly the key colour; chromakey averages each
# pixel with its neighbours, so it softens a one-pixel rim of the artwork.
keys=("colorkey=0x00FF00:0.1:0" "chromakey=0x00FF00:0.25:0.1")

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
status=0
for title in bp前台 过场画面 name; do
    id="$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -n1 || true)"
    if [ -z "$id" ]; then
        echo "$title: no such window (is bpdesk running on $DISPLAY?)"
        status=1
        continue
    fi
    xdotool windowraise "$id"
    sleep 0.3
    ffmpeg -hide_banner -loglevel error -y -f x11grab -draw_mouse 0 -window_id "$id" -i "$DISPLAY" \
        -frames:v 1 -f rawvideo -pix_fmt rgb0 "$work/capture.rgb0"
    size="$(xdotool getwindowgeometry "$id" | awk '/Geometry/ { print $2 }')"
    width="${size%x*}" height="${size#*x}"
    for key in "${keys[@]}"; do
        ffmpeg -hide_banner -loglevel error -y -f rawvideo -pix_fmt rgb0 -s "${width}x${height}" \
            -i "$work/capture.rgb0" -vf "$key,format=rgba" -f rawvideo "$work/keyed.rgba"
        read -r _ tinted _ left _ opaque _ lost < <(python3 "$here/count_keyed.py" "$width" "$height" \
            "$work/capture.rgb0" "$work/keyed.rgba")
        printf '%s (%sx%s) with %s: %s green pixels left opaque (%s with any opacity, %s green-tinted), %s artwork pixels lost\n' \
            "$title" "$width" "$height" "$key" "$opaque" "$left" "$tinted" "$lost"
    done
done
exit "$status"
