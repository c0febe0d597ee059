# Shared by the real-window tests: a private Xvfb, finding windows by exact title,
# input through xdotool, screenshots through ImageMagick's import and our own
# pixel reader. Source it, then call e2e_start_xvfb.
# Environment: E2E_PIXEL, the path of the e2e_pixel helper; E2E_WM=openbox runs
# the test under openbox on the Xvfb display (unset or empty: no window manager);
# E2E_CLOSE_WINDOW, the path of the e2e_close_window helper (close requests
# without a window manager).

set -euo pipefail

E2E_TMP="$(mktemp -d)"
E2E_XVFB_PID=""
E2E_APP_PID=""
E2E_WM="${E2E_WM:-}"
E2E_WM_PID=""
E2E_WESTON_PID=""

e2e_cleanup() {
    if [ -n "$E2E_APP_PID" ] && kill -0 "$E2E_APP_PID" 2>/dev/null; then kill "$E2E_APP_PID" 2>/dev/null || true; fi
    if [ -n "$E2E_WM_PID" ]; then kill "$E2E_WM_PID" 2>/dev/null || true; wait "$E2E_WM_PID" 2>/dev/null || true; fi
    if [ -n "$E2E_WESTON_PID" ]; then kill "$E2E_WESTON_PID" 2>/dev/null || true; wait "$E2E_WESTON_PID" 2>/dev/null || true; fi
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
        if e2e_try_xvfb; then
            e2e_start_wm
            return 0
        fi
    done
    cat "$E2E_TMP/xvfb.log" >&2
    e2e_fail "Xvfb did not start"
}

# With E2E_WM=openbox: openbox on the display, with its stock configuration, once it
# manages the screen (it names itself in _NET_SUPPORTING_WM_CHECK).
e2e_start_wm() {
    case "$E2E_WM" in
        "") return 0 ;;
        openbox) ;;
        *) e2e_fail "unknown window manager \"$E2E_WM\"" ;;
    esac
    for tool in openbox wmctrl xprop; do
        command -v "$tool" >/dev/null || e2e_skip "$tool is not installed"
    done
    mkdir -p "$E2E_TMP/config"
    XDG_CONFIG_HOME="$E2E_TMP/config" openbox --sm-disable >"$E2E_TMP/wm.log" 2>&1 &
    E2E_WM_PID=$!
    local i
    for i in $(seq 100); do
        kill -0 "$E2E_WM_PID" 2>/dev/null || break
        if wmctrl -m >/dev/null 2>&1; then return 0; fi
        sleep 0.1
    done
    cat "$E2E_TMP/wm.log" >&2
    e2e_fail "openbox did not start"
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

# A Wayland desktop instead of Xvfb: weston with its headless backend, and XWayland
# for X clients (started by weston when the first one connects). Sets WAYLAND_DISPLAY
# and DISPLAY and leaves GDK_BACKEND unset, so a GTK program chooses for itself.
# Skips when weston cannot run here at all. Its headless backend has no input seat:
# XWayland dies on xdotool's pointer and key events, so tests only look and capture.
e2e_start_weston() {
    for tool in weston Xwayland xdotool import; do
        command -v "$tool" >/dev/null || e2e_skip "$tool is not installed"
    done
    # XWayland's socket directory; the X servers create it only when they may.
    if [ ! -d /tmp/.X11-unix ]; then
        mkdir -p /tmp/.X11-unix 2>/dev/null && chmod 1777 /tmp/.X11-unix 2>/dev/null ||
            e2e_skip "no /tmp/.X11-unix for XWayland's socket"
    fi
    export XDG_RUNTIME_DIR="$E2E_TMP/runtime"
    mkdir -m 700 -p "$XDG_RUNTIME_DIR"
    local socket="bpdesk-e2e-$$" i display=""
    weston --backend=headless-backend.so --xwayland --no-config --idle-time=0 --width=1920 --height=1200 \
        --socket="$socket" >"$E2E_TMP/weston.log" 2>&1 &
    E2E_WESTON_PID=$!
    for i in $(seq 100); do
        kill -0 "$E2E_WESTON_PID" 2>/dev/null || break
        display="$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$E2E_TMP/weston.log" | head -n1)"
        [ -n "$display" ] && [ -S "$XDG_RUNTIME_DIR/$socket" ] && break
        sleep 0.1
    done
    if [ -z "$display" ]; then
        cat "$E2E_TMP/weston.log" >&2
        e2e_skip "weston with its headless backend and XWayland does not start here"
    fi
    export WAYLAND_DISPLAY="$socket" DISPLAY="$display"
    unset GDK_BACKEND
    export GSETTINGS_BACKEND=memory NO_AT_BRIDGE=1
    for i in $(seq 100); do
        xwininfo -root >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    cat "$E2E_TMP/weston.log" >&2
    e2e_fail "XWayland did not answer on $display"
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
    if [ -n "$E2E_WM" ]; then echo "--- $E2E_WM log" >&2; cat "$E2E_TMP/wm.log" >&2 || true; fi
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

# Under a window manager the window is reparented into a frame: raising the client
# alone leaves the frame where it is, so ask the manager to activate it.
e2e_raise() {
    if [ -n "$E2E_WM" ]; then
        # The active window is the manager's topmost already.
        [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ] && return 0
        # --sync waits for the activation, which never comes for a window that a
        # dialog blocks (the dialog takes it): wait a little, not forever.
        timeout 2 xdotool windowactivate --sync "$1" >/dev/null 2>&1 || true
    else
        xdotool windowraise "$1"
    fi
    xdotool sync >/dev/null 2>&1 || true
    sleep 0.2
}

# Keyboard input under Xvfb goes to the focused window; events sent to a window
# directly never reach GTK.
e2e_focus() {
    e2e_raise "$1"
    xdotool windowfocus --sync "$1"
}

# A close request as a window manager's close box sends it.
e2e_request_close() {
    if [ -n "$E2E_WM" ]; then
        wmctrl -i -c "$1"
    else
        [ -n "${E2E_CLOSE_WINDOW:-}" ] || e2e_fail "E2E_CLOSE_WINDOW is not set"
        "$E2E_CLOSE_WINDOW" "$1"
    fi
}

# The ids (decimal, as xdotool prints them) of the managed top-level windows,
# bottom of the stacking order first. A window manager lists its clients; without
# one they are the root's children.
e2e_stacking() {
    if [ -n "$E2E_WM" ]; then
        xprop -root _NET_CLIENT_LIST_STACKING | sed -n 's/.*# //p' | tr ',' '\n' |
            while read -r id; do [ -n "$id" ] && printf '%d\n' "$id"; done
    else
        # xwininfo lists the top first.
        xwininfo -root -children | awk '$1 ~ /^0x/ { print $1 }' | tac |
            while read -r id; do printf '%d\n' "$id"; done
    fi
}

# The place of a window in the stacking order, bottom 0; -1 when it is not listed.
e2e_stack_index() {
    local index
    index="$(e2e_stacking | grep -nx -- "$1" | cut -d: -f1 | head -n1)"
    echo $((${index:-0} - 1))
}

# Waits up to 5 s until window ABOVE stands above every window in the rest.
e2e_wait_above() {
    local above="$1" what="$2" i other ok
    shift 2
    for i in $(seq 50); do
        ok=1
        for other in "$@"; do
            [ "$(e2e_stack_index "$above")" -gt "$(e2e_stack_index "$other")" ] || ok=0
        done
        [ "$ok" = 1 ] && return 0
        sleep 0.1
    done
    echo "--- stacking, bottom first:" >&2
    e2e_stacking | while read -r id; do echo "$id $(xdotool getwindowname "$id" 2>/dev/null)"; done >&2
    e2e_fail "$what"
}

# Whether the pointer is over window ID (its client area or, under a window
# manager, its frame) with nothing of another window above it there.
# Needs E2E_POINTER_WINDOWS, the path of the e2e_pointer_windows helper.
e2e_pointer_over() {
    [ -n "${E2E_POINTER_WINDOWS:-}" ] || e2e_fail "E2E_POINTER_WINDOWS is not set"
    "$E2E_POINTER_WINDOWS" | grep -qx -- "$1"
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

# The windows that start-up opens, by title: sets desk, banpick, cutscene and names.
e2e_find_start_windows() {
    desk="$(e2e_find_window '后台')"
    banpick="$(e2e_find_window 'bp前台')"
    cutscene="$(e2e_find_window '过场画面')"
    names="$(e2e_find_window 'name')"
}

# Their client sizes: the desk's framed client area and the three frameless overlays.
e2e_expect_start_sizes() {
    e2e_expect_size "$desk" '后台' 1129x381
    e2e_expect_size "$banpick" 'bp前台' 1440x810
    e2e_expect_size "$cutscene" '过场画面' 1440x810
    e2e_expect_size "$names" 'name' 1440x810
}
