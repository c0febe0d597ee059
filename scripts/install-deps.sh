#!/usr/bin/env bash
# Installs the Debian packages that bpdesk needs:
#   install-deps.sh run    what building and running the program needs
#   install-deps.sh test   that, and what building and running the tests needs (default)
#   install-deps.sh --list run|test   prints the list and installs nothing
set -euo pipefail
run_packages=(
  build-essential cmake ninja-build pkg-config
  libgtk-3-dev libcairo2-dev libpango1.0-dev libgdk-pixbuf-2.0-dev
  fonts-noto-cjk
  # linked directly: pixman's version keys the stretched backgrounds, Xlib presents to X windows
  libpixman-1-dev libx11-dev
)
# Only for the tests: GoogleTest, Google Benchmark, the fuzzer's compiler, the real-window tools.
test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  xvfb xdotool imagemagick x11-utils bc
  # real-window tests under a window manager and on Wayland; GStreamer records a window by name
  openbox wmctrl weston xwayland gstreamer1.0-tools gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  # the start-up bench's window probe (X11 and Composite; libgtk-3-dev brings them too)
  libx11-dev libxcomposite-dev
  # the decode benchmarks' floor: zlib inflating a picture's rows alone
  zlib1g-dev
  # the capture tools of the capture guide, and python3 for scripts/count_keyed.py
  ffmpeg python3
)
list_only=no
if [ "${1:-}" = --list ]; then list_only=yes; shift; fi
case "${1:-test}" in
  run) packages=("${run_packages[@]}") ;;
  test) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
  *) echo "usage: install-deps.sh [--list] run|test" >&2; exit 2 ;;
esac
if [ "$list_only" = yes ]; then
  printf '%s\n' "${packages[@]}"
  exit 0
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
