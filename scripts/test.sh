#!/usr/bin/env bash
# Builds bpdesk twice (release, and AddressSanitizer with UBSan) and runs every test:
# the unit and headless tests, the real-window tests under Xvfb, and a short fuzz run.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/install-deps.sh"
jobs="$(nproc)"

bash "$root/scripts/build.sh" "$root/build/release" -DCMAKE_BUILD_TYPE=Release
bash "$root/scripts/build.sh" "$root/build/asan" -DCMAKE_BUILD_TYPE=Debug -DBP_SANITIZE=ON -DBP_BENCH=OFF

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$root/build/asan" --output-on-failure -j "$jobs"
ctest --test-dir "$root/build/release" --output-on-failure -j "$jobs"

# A short fuzz run of picture decoding (clang's libFuzzer).
if [ -f "$root/fuzz/decode_fuzzer.cpp" ]; then
  bash "$root/scripts/build.sh" "$root/build/fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DBP_FUZZ=ON -DBP_BENCH=OFF \
    --target decode_fuzzer
  corpus="$(mktemp -d)"
  cp -r "$root/fuzz/corpus/." "$corpus/" 2>/dev/null || true
  "$root/build/fuzz/fuzz/decode_fuzzer" -max_total_time=20 -rss_limit_mb=2048 "$corpus"
  rm -rf "$corpus"
fi
echo "all tests passed"
