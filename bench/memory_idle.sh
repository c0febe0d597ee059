#!/usr/bin/env bash
# Prints the memory and idle figures of the real bpdesk under Xvfb: resident memory
# after start-up, CPU time over 10 s of idle, the same while ffmpeg captures "bp前台"
# at 60 frames a second (when ffmpeg is there), and (headless) resident memory across
# 10,000 picture loads. Budgets: at most 80 MB after start-up, no CPU while idle,
# captured or not, flat within 2 MB over the loads. A script that prints figures, not a test.
# Usage: bench/memory_idle.sh BUILD_DIR   (holding bpdesk and bench/bench_picture_loads_memory)
set -euo pipefail
build="${1:?usage: memory_idle.sh BUILD_DIR}"
bpdesk="$build/bpdesk"
loads="$build/bench/bench_picture_loads_memory"
export E2E_PIXEL=/bin/true
source "$(dirname "$0")/../tests/e2e/lib.sh"

e2e_start_xvfb
e2e_launch "$bpdesk"
e2e_find_window 'bp前台' >/dev/null
sleep 3  # let the first paints settle and the freed picture memory go back (2 s after the last)
rss_kb="$(awk '/^VmRSS:/ { print $2 }' "/proc/$E2E_APP_PID/status")"
ticks_per_second="$(getconf CLK_TCK)"
before="$(e2e_cpu_ticks)"
sleep 10
after="$(e2e_cpu_ticks)"
printf 'bpdesk resident after start-up: %.1f MB (budget 80 MB)\n' "$(echo "$rss_kb / 1024" | bc -l)"
printf 'bpdesk CPU over 10 s idle: %d ticks = %.2f s (budget 0)\n' "$((after - before))" \
    "$(echo "($after - $before) / $ticks_per_second" | bc -l)"
if command -v ffmpeg >/dev/null; then
    # A capture reads the window's pixels from the server: bpdesk must not notice.
    banpick="$(e2e_find_window 'bp前台')"
    e2e_raise "$banpick"
    ffmpeg -hide_banner -loglevel error -f x11grab -draw_mouse 0 -framerate 60 -window_id "$banpick" \
        -i "$DISPLAY" -t 12 -f null - 2>/dev/null &
    capture=$!
    sleep 1
    before="$(e2e_cpu_ticks)"
    sleep 10
    after="$(e2e_cpu_ticks)"
    wait "$capture" || true
    printf 'bpdesk CPU over 10 s idle while captured at 60 fps: %d ticks = %.2f s (budget 0)\n' \
        "$((after - before))" "$(echo "($after - $before) / $ticks_per_second" | bc -l)"
fi
kill "$E2E_APP_PID"; wait "$E2E_APP_PID" 2>/dev/null || true; E2E_APP_PID=""

if [ -x "$loads" ]; then
    "$loads" 10000
else
    echo "($loads is not built: no figures for the picture loads)"
fi
