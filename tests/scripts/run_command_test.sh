#!/usr/bin/env bash
# The run command (scripts/run.sh) installs only what building and running needs and
# builds only the program, its stretched backgrounds and its sample pictures; the test
# list holds the rest.
# Checked against a build set up exactly as the run command sets it up: every library,
# tool and font that build uses comes from the run list or what its packages pull in,
# and its default target makes nothing of the tests.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
command -v dpkg >/dev/null && command -v apt-cache >/dev/null || { echo "SKIP: no dpkg"; exit 77; }
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

mapfile -t run < <(bash "$root/scripts/install-deps.sh" --list run)
mapfile -t test < <(bash "$root/scripts/install-deps.sh" --list test)
[ ${#run[@]} -gt 0 ] || fail "empty run list"
for p in "${run[@]}"; do
    printf '%s\n' "${test[@]}" | grep -qxF "$p" || fail "$p is on the run list but not on the test list"
done

# The package that owns a file, or nothing.
owner() {
    local path="$1" found
    found="$(dpkg -S "$path" 2>/dev/null || dpkg -S "${path#/usr}" 2>/dev/null || true)"
    found="${found%%: *}"
    echo "${found%%:*}"
}

# What the test tools come from must not be installed by the run command.
for tool in /usr/include/gtest/gtest.h /usr/include/benchmark/benchmark.h "$(command -v Xvfb || true)" \
            "$(command -v xdotool || true)" "$(command -v clang || true)"; do
    [ -n "$tool" ] && [ -e "$tool" ] || continue
    package="$(owner "$(readlink -f "$tool")")"
    [ -n "$package" ] || continue
    if printf '%s\n' "${run[@]}" | grep -qxF "$package"; then fail "the run list installs $package ($tool)"; fi
done

bash "$root/scripts/run.sh" --configure "$tmp/build"
cache="$tmp/build/CMakeCache.txt"
if grep -qE '^(GTest_DIR|benchmark_DIR|GTEST_INCLUDE_DIR)[:=]' "$cache"; then fail "the run build looks for GoogleTest or Benchmark"; fi

# Everything the default target builds: object files, static libraries, and links of
# the program, of the background stretcher and of the sample-picture writer; nothing more.
commands="$(ninja -C "$tmp/build" -t commands)"
if grep -qiE 'gtest|benchmark|/tests/|/bench/' <<<"$commands"; then fail "the run build compiles tests or benchmarks"; fi
linked="$(grep -oE ' -o [^ ]+' <<<"$commands" | awk '{ print $2 }' | grep -vE '\.o$' | sort | tr '\n' ' ')"
[ "$linked" = "bpdesk tools/make_sample_pictures tools/stretch_backgrounds " ] || fail "the run build links: $linked"
grep -q 'sample_pictures.stamp' <<<"$commands" || fail "the run build writes no sample picture folder"
grep -q 'stretched.stamp' <<<"$commands" || fail "the run build stretches no backgrounds"

# Every file that build uses from the system belongs to a run package or to what it depends on.
apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts --no-breaks --no-replaces --no-enhances \
    "${run[@]}" 2>/dev/null | grep -v '^ ' | tr -d '<>' | sort -u >"$tmp/closure"
# No package lists (apt-get update never ran here): nothing to check against.
[ -s "$tmp/closure" ] || { echo "SKIP: apt-cache knows no packages; run apt-get update"; exit 77; }
printf '%s\n' "${run[@]}" >>"$tmp/closure"
used=()
while IFS= read -r line; do used+=("${line#*=}"); done < <(grep -E '^pkgcfg_lib_[^:]+:FILEPATH=/' "$cache")
for key in CMAKE_CXX_COMPILER CMAKE_C_COMPILER CMAKE_MAKE_PROGRAM PKG_CONFIG_EXECUTABLE CMAKE_AR; do
    used+=("$(grep -E "^$key:[A-Z]+=" "$cache" | head -n1 | cut -d= -f2-)")
done
used+=("$(command -v cmake)")
font="$(fc-match -f '%{file}' 'Noto Sans CJK SC:bold' 2>/dev/null || true)"
[ -n "$font" ] && used+=("$font")
[ ${#used[@]} -gt 10 ] || fail "found only ${#used[@]} files that the run build uses"
for file in "${used[@]}"; do
    [ -n "$file" ] || continue
    real="$(readlink -f "$file")"
    package="$(owner "$file")"
    [ -n "$package" ] || package="$(owner "$real")"
    [ -n "$package" ] || fail "no package owns $file"
    grep -qxF "$package" "$tmp/closure" || fail "$file comes from $package, which the run list does not install"
done
echo "PASS: run list of ${#run[@]} packages, ${#used[@]} files checked"
