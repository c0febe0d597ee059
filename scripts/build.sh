#!/usr/bin/env bash
# Builds one configuration: scripts/build.sh <build-dir> [cmake arguments...] [--target NAME]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dir="$1"; shift
configure=()
target=()
while [ $# -gt 0 ]; do
  if [ "$1" = "--target" ]; then target=(--target "$2"); shift 2; else configure+=("$1"); shift; fi
done
cmake -S "$root" -B "$dir" -G Ninja "${configure[@]}" >/dev/null
cmake --build "$dir" --parallel "$(nproc)" "${target[@]}"
