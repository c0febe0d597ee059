#!/usr/bin/env bash
# Start-up of the real bpdesk under Xvfb, beside a floor and a browser, in one run.
# Prints medians beside the budgets:
#   - bpdesk, launch to all four windows painted (budget 200 ms) and to its first
#     overlay painted;
#   - the floor: bench_gtk_floor, a minimal GTK 3 program of our own that maps four
#     windows of the same sizes and places and paints each a colour (bpdesk within
#     1.5x of it);
#   - Debian's chromium showing the ban/pick overlay as a page made here (the same
#     background picture stretched over green in a 1440x810 window, its captions as
#     text), launch to its window painted (bpdesk's first overlay at least 3x sooner).
#
# How "painted" is timed, the same for all three: bench_startup_probe launches the
# program itself (time 0 is the fork), redirects every top-level window off screen
# through Composite so that each window's own pixels can be read even where another
# window covers it, and polls every millisecond: each window found by its title is
# sampled (eight whole rows) and hashed. When all windows have stayed unchanged for
# the settle time, a window's figure is the time of the first poll from which on its
# pixels no longer changed: painted as it finally stays. Rounds alternate between
# the programs so that a busy machine weighs on all of them alike.
#
# Usage: bench/startup.sh BUILD_DIR [ROUNDS]   (BUILD_DIR holds bpdesk and bench/)
# Installs chromium with apt-get when it is missing. A script that prints figures,
# not a test.
set -euo pipefail
build="$(cd "${1:?usage: startup.sh BUILD_DIR [ROUNDS]}" && pwd)"
rounds="${2:-7}"
here="$(cd "$(dirname "$0")" && pwd)"
probe="$build/bench/bench_startup_probe"
floor="$build/bench/bench_gtk_floor"
bpdesk="$build/bpdesk"
for program in "$probe" "$floor" "$bpdesk"; do
    [ -x "$program" ] || { echo "missing $program: build with the benchmarks" >&2; exit 1; }
done

chromium="$(command -v chromium || true)"
if [ -z "$chromium" ]; then
    apt-get install -y chromium >/dev/null
    chromium="$(command -v chromium)"
fi

export E2E_PIXEL=/bin/true
source "$here/../tests/e2e/lib.sh"
e2e_start_xvfb

# The page: what the ban/pick overlay shows at start-up, as a browser would show it.
pages="$E2E_TMP/pages"
mkdir -p "$pages"
cp "$here/../assets/ban_pick_background.png" "$pages/"
cat >"$pages/banpick.html" <<'HTML'
<!doctype html>
<html><head><meta charset="utf-8"><title>bp前台</title>
<style>
  html, body { margin: 0; width: 1440px; height: 810px; overflow: hidden; background: rgb(0,255,0); }
  body { background: rgb(0,255,0) url(ban_pick_background.png) 0 0 / 1440px 810px no-repeat;
         font-family: "Noto Sans CJK SC", sans-serif; color: white; font-weight: bold; }
  .label { position: absolute; font-size: 24px; }
</style></head>
<body>
  <div class="label" style="left: 230px; top: 24px">求生者</div>
  <div class="label" style="left: 1110px; top: 24px">监管者</div>
  <div class="label" style="left: 660px; top: 24px">0 : 0</div>
</body></html>
HTML

sandbox=()
[ "$(id -u)" -eq 0 ] && sandbox=(--no-sandbox)

settle=600
timeout=15000
: >"$E2E_TMP/bpdesk" ; : >"$E2E_TMP/bpdesk-first" ; : >"$E2E_TMP/floor" ; : >"$E2E_TMP/chromium"
for round in $(seq "$rounds"); do
    # bpdesk: all four windows, and the first of its three overlays.
    (cd "$build" && "$probe" "$settle" "$timeout" "后台" "bp前台" "过场画面" "name" -- "$bpdesk") >"$E2E_TMP/run"
    if grep -q '^- ' "$E2E_TMP/run"; then cat "$E2E_TMP/run" >&2; echo "bpdesk: a window never appeared" >&2; exit 1; fi
    awk '{ if ($1 > max) max = $1 } END { print max }' "$E2E_TMP/run" >>"$E2E_TMP/bpdesk"
    awk '$2 != "后台" { if (min == "" || $1 < min) min = $1 } END { print min }' "$E2E_TMP/run" >>"$E2E_TMP/bpdesk-first"

    "$probe" "$settle" "$timeout" "floor name" "floor cutscene" "floor banpick" "floor desk" -- "$floor" >"$E2E_TMP/run"
    awk '{ if ($1 > max) max = $1 } END { print max }' "$E2E_TMP/run" >>"$E2E_TMP/floor"

    profile="$(mktemp -d)"
    "$probe" "$settle" "$timeout" "bp前台" -- "$chromium" "${sandbox[@]}" --user-data-dir="$profile" \
        --no-first-run --no-default-browser-check --disable-extensions --disable-sync \
        --window-position=50,0 --window-size=1440,810 --app="file://$pages/banpick.html" \
        >"$E2E_TMP/run" 2>/dev/null
    rm -rf "$profile"
    awk '{ print $1 }' "$E2E_TMP/run" >>"$E2E_TMP/chromium"
done

median() { sort -n "$1" | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
range() { sort -n "$1" | awk 'NR == 1 { lo = $1 } { hi = $1 } END { printf "%s-%s", lo, hi }'; }
all="$(median "$E2E_TMP/bpdesk")"
first="$(median "$E2E_TMP/bpdesk-first")"
floor_ms="$(median "$E2E_TMP/floor")"
browser="$(median "$E2E_TMP/chromium")"
echo "rounds: $rounds (medians, ms; range in brackets)"
echo "bpdesk, launch to all four windows painted: $all [$(range "$E2E_TMP/bpdesk")] (budget 200)"
echo "floor (minimal GTK 3, four windows painted): $floor_ms [$(range "$E2E_TMP/floor")]"
echo "bpdesk / floor: $(echo "$all / $floor_ms" | bc -l | cut -c1-4)x (budget at most 1.5x)"
echo "bpdesk, first overlay painted: $first [$(range "$E2E_TMP/bpdesk-first")]"
echo "chromium, the overlay as a page painted: $browser [$(range "$E2E_TMP/chromium")]"
echo "chromium / bpdesk first overlay: $(echo "$browser / $first" | bc -l | cut -c1-4)x (budget at least 3x)"
