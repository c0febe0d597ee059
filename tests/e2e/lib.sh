# Shared by the real-window tests: a private Xvfb, finding windows by exact title,
# input through xdotool, screenshots through ImageMagick's import and our own
# pixel reader. Source it, then call e2e_start_xvfb.
# Environment: E2E_PIXEL, the path of the e2e_pixel helper.

set -euo pipefail

E2E_TMP="$(mktemp -d)"
E2E_XVFB_PID=""
E2E_APP_PID=""

e2e_cleanup() {
    if [ -n "$E2E_APP_PID" ] && kill -0 "$E2E_APP_PID" 2>/dev/null; then kill "$E2E_APP_PID" 2>/dev/null || true; fi
    if [ -n "$E2E_XVFB_PID" ]; then kill "$E2E_XVFB_PID" 2>/dev/null || true; wait "$E2E_XVFB_PID" 2>/dev/null || true; fi
    rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT

e2e_fail() {
    echo "FAIL: $*" >&2
    exit 1
}

e2e_skip() {
    echo "SKIP: $*" >&2
    exit 77
}

# Starts Xvfb on a display number it picks itself and waits until it answers.
# Servers started side by side may lose the race for a number: then try again.
e2e_start_xvfb() {
    for tool in Xvfb xdotool import; do
        command -v "$tool" >/dev/null || e2e_skip "$tool is not installed"
    done
    local attempt
    for attempt in 1 2 3 4 5; do
        e2e_try_xvfb && return 0
    done
    cat "$E2E_TMP/xvfb.log" >&2
    e2e_fail "Xvfb did not start"
}

e2e_try_xvfb() {
    : >"$E2E_TMP/display"
    Xvfb -displayfd 3 -screen 0 1920x1200x24 -nolisten tcp 3>"$E2E_TMP/display" 2>"$E2E_TMP/xvfb.log" &
    E2E_XVFB_PID=$!
    local i
    for i in $(seq 100); do
        kill -0 "$E2E_XVFB_PID" 2>/dev/null || break
        if [ -s "$E2E_TMP/display" ]; then
            export DISPLAY=":$(head -n1 "$E2E_TMP/display")"
            unset WAYLAND_DISPLAY
            export GDK_BACKEND=x11
            # No session bus here: keep GTK's settings in memory, skip accessibility.
            export GSETTINGS_BACKEND=memory NO_AT_BRIDGE=1
            if xdotool getmouselocation >/dev/null 2>&1; then
                sleep 0.2
                kill -0 "$E2E_XVFB_PID" 2>/dev/null && return 0
                break
            fi
        fi
        sleep 0.1
    done
    kill "$E2E_XVFB_PID" 2>/dev/null || true
    wait "$E2E_XVFB_PID" 2>/dev/null || true
    E2E_XVFB_PID=""
    sleep "0.$((RANDOM % 5 + 1))"  # so that the servers racing for a number part ways
    return 1
}

# Runs a program in the background; its pid is E2E_APP_PID.
e2e_launch() {
    "$@" >"$E2E_TMP/app.out" 2>"$E2E_TMP/app.err" &
    E2E_APP_PID=$!
}

# Waits up to SECONDS for the launched program to end and sets E2E_EXIT_CODE to its
# exit code, or to "still-running". Not in a subshell: only this shell can wait for it.
e2e_wait_exit() {
    local seconds="$1" i
    for i in $(seq $((seconds * 10))); do
        kill -0 "$E2E_APP_PID" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$E2E_APP_PID" 2>/dev/null; then
        E2E_EXIT_CODE="still-running"
        return 0
    fi
    E2E_EXIT_CODE=0
    wait "$E2E_APP_PID" || E2E_EXIT_CODE=$?
    E2E_APP_PID=""
}

e2e_show_app_output() {
    echo "--- display $DISPLAY, Xvfb log" >&2; cat "$E2E_TMP/xvfb.log" >&2 || true
    echo "--- program stdout" >&2; cat "$E2E_TMP/app.out" >&2 || true
    echo "--- program stderr" >&2; cat "$E2E_TMP/app.err" >&2 || true
}

# The id of the visible window whose title is exactly TITLE, waiting up to 20 s.
e2e_find_window() {
    local title="$1" i id
    for i in $(seq 200); do
        if [ -n "$E2E_APP_PID" ] && ! kill -0 "$E2E_APP_PID" 2>/dev/null; then
            e2e_show_app_output
            e2e_fail "the program ended before a window titled \"$title\" showed"
        fi
        id="$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -n1 || true)"
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        sleep 0.1
    done
    e2e_show_app_output
    e2e_fail "no window titled \"$title\""
}

# "WIDTHxHEIGHT" of a window.
e2e_size() {
    local WIDTH HEIGHT X Y SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$1")"
    echo "${WIDTH}x${HEIGHT}"
}

e2e_expect_size() {
    local id="$1" title="$2" expected="$3" actual
    actual="$(e2e_size "$id")"
    [ "$actual" = "$expected" ] || e2e_fail "\"$title\" is $actual, expected $expected"
}

e2e_raise() {
    xdotool windowraise "$1"
    xdotool sync >/dev/null 2>&1 || true
    sleep 0.2
}

# Keyboard input under Xvfb goes to the focused window; events sent to a window
# directly never reach GTK.
e2e_focus() {
    e2e_raise "$1"
    xdotool windowfocus --sync "$1"
}

e2e_type() {
    xdotool type --delay 20 "$1"
}

# Types TEXT until LINE shows in FILE (at most 5 times). A character that is not
# on the keyboard gets a spare key bound to it first, and a busy client may read
# the key before it has seen the binding: then the character is lost, not wrong.
e2e_type_until() {
    local file="$1" line="$2" text="$3" attempt i
    for attempt in 1 2 3 4 5; do
        e2e_type "$text"
        for i in $(seq 10); do
            grep -qxF -- "$line" "$file" 2>/dev/null && return 0
            sleep 0.1
        done
    done
    e2e_wait_line "$file" "$line"
}

e2e_key() {
    xdotool key --delay 20 "$@"
}

# Clicks at client coordinates of a window (raised first, so the click lands on it).
e2e_click() {
    local id="$1" x="$2" y="$3"
    e2e_raise "$id"
    xdotool mousemove --window "$id" "$x" "$y" click 1
}

# Screenshot of a window into FILE (raised first: covered parts come back black).
e2e_capture() {
    local id="$1" file="$2"
    e2e_raise "$id"
    import -window "$id" "png:$file"
}

# "R G B" of a pixel of a PNG.
e2e_pixel() {
    "$E2E_PIXEL" "$1" "$2" "$3"
}

e2e_expect_pixel() {
    local file="$1" x="$2" y="$3" expected="$4" what="$5" actual
    actual="$(e2e_pixel "$file" "$x" "$y")"
    [ "$actual" = "$expected" ] || e2e_fail "$what: pixel $x,$y is $actual, expected $expected"
}

# Waits up to 10 s for a line in a file.
e2e_wait_line() {
    local file="$1" line="$2" i
    for i in $(seq 100); do
        grep -qxF -- "$line" "$file" 2>/dev/null && return 0
        sleep 0.1
    done
    echo "--- $file" >&2; cat "$file" >&2 || true
    e2e_fail "no line \"$line\" in $(basename "$file")"
}

# CPU ticks (user + system) the launched program has used.
e2e_cpu_ticks() {
    awk '{ print $14 + $15 }' "/proc/$E2E_APP_PID/stat"
}

# Chooses PATH in the open file chooser window CHOOSER by typing it into the location
# field. The field may drop keys while it is still being built: type the whole path
# again until the chooser has gone (at most 5 times).
e2e_choose_file() {
    local chooser="$1" path="$2" attempt i
    for attempt in 1 2 3 4 5; do
        xdotool getwindowname "$chooser" >/dev/null 2>&1 || return 0
        e2e_focus "$chooser" || return 0
        e2e_key ctrl+l
        sleep 0.5
        e2e_key ctrl+a
        e2e_type "$path"
        sleep 0.5
        e2e_key Return
        for i in $(seq 30); do
            xdotool getwindowname "$chooser" >/dev/null 2>&1 || return 0
            sleep 0.1
        done
    done
    e2e_fail "the file chooser did not take $path"
}
