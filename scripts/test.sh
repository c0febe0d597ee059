#!/usr/bin/env bash
# Builds bpdesk twice (release, and AddressSanitizer with UBSan) and runs every test:
# the unit and headless tests, the real-window tests under Xvfb, and a short fuzz run.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/install-deps.sh" test
jobs="$(nproc)"

# The long whole-match runs count under the sanitizers; the release build runs them shorter.
bash "$root/scripts/build.sh" "$root/build/release" -DCMAKE_BUILD_TYPE=Release -DBP_MATCH_ACTIONS_PER_RUN=2000
bash "$root/scripts/build.sh" "$root/build/asan" -DCMAKE_BUILD_TYPE=Debug -DBP_SANITIZE=ON -DBP_BENCH=OFF

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$root/build/asan" --output-on-failure -j "$jobs" -LE e2e
ctest --test-dir "$root/build/release" --output-on-failure -j "$jobs" -LE e2e
# Real windows under Xvfb, each on its own display; a few at a time, since xdotool's
# typing can lose keys on a machine that is busy compiling or running the rest.
ctest --test-dir "$root/build/release" --output-on-failure -j 3 -L e2e --repeat until-pass:2
ctest --test-dir "$root/build/asan" --output-on-failure -j 3 -L e2e --repeat until-pass:2

# A short fuzz run of a picture slot's road from bytes to a drawn picture (clang's
# libFuzzer). Any CRITICAL from the libraries below stops it: bad input got through.
if [ -f "$root/fuzz/decode_fuzzer.cpp" ]; then
  bash "$root/scripts/build.sh" "$root/build/fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DBP_FUZZ=ON -DBP_BENCH=OFF \
    --target decode_fuzzer
  corpus="$(mktemp -d)"
  cp -r "$root/fuzz/corpus/." "$corpus/" 2>/dev/null || true
  G_DEBUG=fatal-criticals "$root/build/fuzz/fuzz/decode_fuzzer" -max_total_time=20 -rss_limit_mb=2048 "$corpus"
  rm -rf "$corpus"
fi
echo "all tests passed"
