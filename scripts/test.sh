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
