#!/usr/bin/env bash
# Installs what building and running bpdesk needs, builds the program and its sample
# picture folder (nothing of the tests) in build/run, and starts it.
#   run.sh --configure DIR   only sets up such a build in DIR, building nothing
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
configuration=(-DCMAKE_BUILD_TYPE=Release -DBP_TESTS=OFF -DBP_BENCH=OFF)
if [ "${1:-}" = --configure ]; then
  cmake -S "$root" -B "$2" -G Ninja "${configuration[@]}" >/dev/null
  exit 0
fi
bash "$root/scripts/install-deps.sh" run
bash "$root/scripts/build.sh" "$root/build/run" "${configuration[@]}"
exec "$root/build/run/bpdesk"
