#!/usr/bin/env bash
# Starts the real program on a virtual screen with a window manager, as a player meets it, and
# plays one stroke: the options window's Toss Coin, the toss, a ball chosen, placed and struck.
# Fails when the main window's frame does not fit the screen or when the program writes anything
# to standard error.  With a third argument, screenshots of the main window go into that folder.
#   play_a_stroke.sh PROGRAM WIDTHxHEIGHT [SCREENSHOT_FOLDER]
set -euo pipefail
program="$1"
screen_size="$2"
shots="${3:-}"
screen_width="${screen_size%x*}"
screen_height="${screen_size#*x}"

work="$(mktemp -d)"
pids=()
finish() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap finish EXIT
fail() {
    echo "FAILED: $*" >&2
    if [ -s "$work/stderr" ]; then
        echo "--- standard error of the program:" >&2
        cat "$work/stderr" >&2
    fi
    exit 1
}

# A display of our own: Xvfb reports the number it took.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 "${screen_size}x24" -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(cat "$work/display")"
openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
sleep 1

export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export TAVELIN_DATA_DIR="$work/data"
mkdir "$TAVELIN_DATA_DIR"
export TAVELIN_NO_INSTANCE_LOCK=1
unset QT_QPA_PLATFORM
"$program" >"$work/stdout" 2>"$work/stderr" &
program_pid=$!
pids+=("$program_pid")

# The id of the visible window whose title matches, once it is there.
window_named() {
    for _ in $(seq 100); do
        local id
        id="$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 || true)"
        if [ -n "$id" ]; then
            echo "$id"
            return
        fi
        kill -0 "$program_pid" 2>/dev/null || fail "the program ended before \"$1\" showed"
        sleep 0.1
    done
    fail "no window \"$1\""
}
# Sets X, Y, WIDTH and HEIGHT to the window's client area on the screen.
client_geometry() {
    local info
    info="$(xwininfo -id "$1")"
    X="$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")"
    Y="$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")"
    WIDTH="$(sed -n 's/.*Width: *//p' <<<"$info")"
    HEIGHT="$(sed -n 's/.*Height: *//p' <<<"$info")"
}

# A window whose size the window manager may not change: it offers no resizing or maximising.
fixed_size() {
    ! xprop -id "$1" _NET_WM_ALLOWED_ACTIONS | grep -qE '_NET_WM_ACTION_(RESIZE|MAXIMIZE)'
}

options="$(window_named "Set Options for Croquet Game")"
sleep 0.5
fixed_size "$options" || fail "the options window may be resized or maximised"
xdotool windowactivate --sync "$options" key --clearmodifiers alt+t
toss="$(window_named "Toss of the Coin")"
sleep 0.5
fixed_size "$toss" || fail "the toss window may be resized or maximised"
# The winner of the toss chooses a pair of colours and the loser going first or second: the
# first button that can be pressed is pressed each time.
xdotool windowactivate --sync "$toss" key space
sleep 0.5
xdotool key space
main="$(window_named "TAVELIN Version")"
sleep 1

# The whole frame, title bar included, lies on the screen, once the window manager has framed
# the window and the program has fitted it.
frame_fits() {
    read -r left right top bottom < <(xprop -id "$main" _NET_FRAME_EXTENTS |
        sed -e 's/.*= //' -e 's/,//g')
    client_geometry "$main"
    [ -n "$bottom" ] && [ "$((X - left))" -ge 0 ] && [ "$((Y - top))" -ge 0 ] &&
        [ "$((X + WIDTH + right))" -le "$screen_width" ] &&
        [ "$((Y + HEIGHT + bottom))" -le "$screen_height" ]
}
for _ in $(seq 50); do
    frame_fits && break
    sleep 0.1
done
frame_fits ||
    fail "the main window's frame ($((X - left)),$((Y - top)) $((WIDTH + left + right))x$((HEIGHT + top + bottom))) is not inside the screen ($screen_size)"
outer_size="$((WIDTH + left + right))x$((HEIGHT + top + bottom))"

# The window may not be made larger or smaller.
xdotool windowsize "$main" 1000 700
sleep 0.5
client_geometry "$main"
[ "$((WIDTH + left + right))x$((HEIGHT + top + bottom))" = "$outer_size" ] ||
    fail "the main window was resized to ${WIDTH}x${HEIGHT}"

# The lawn's green begins below the menu bar.
import -window root "$work/start.png"
menu_height=0
while [ "$menu_height" -lt 80 ]; do
    colour="$(convert "$work/start.png" -format "%[pixel:p{$((X + 3)),$((Y + menu_height))}]" info:)"
    [ "$colour" = "srgb(0,128,0)" ] && break
    menu_height=$((menu_height + 1))
done
lawn_top=$((Y + menu_height))
lawn_height=$((HEIGHT - menu_height))

# The ball buttons of the score board, beside the lawn below the log, where the layout puts
# them for an Association game on this screen (twips, 15 to the pixel).
read -r first_ball_x ball_y < <(awk -v sw="$((WIDTH * 15))" -v sh="$((lawn_height * 15))" \
    -v screen="$((screen_height * 15))" 'BEGIN {
        gap = 0.005 * sh
        h1 = screen - 2490 - 4110 - 1200
        room = int(sh - 2490 - 4110 - 5 * gap)
        if (room < h1) h1 = room
        if (h1 < 1500) h1 = 1500
        left = 0.99 * sw - 3975
        top = gap + h1 + gap
        printf "%d %d\n", (left + 120 + 450) / 15, (top + 1260 + 172) / 15
    }')
# A button that may not be pressed takes no click; once a ball is chosen, the others are not
# to be chosen.
for b in 0 1 2 3; do
    xdotool mousemove $((X + first_ball_x + 63 * b)) $((lawn_top + ball_y)) sleep 0.2 click 1
    sleep 0.3
done

# Placed in the south of the lawn (left of the frames), confirmed, and struck northwards.
lawn_x=$((X + WIDTH * 30 / 100))
xdotool mousemove "$lawn_x" $((lawn_top + lawn_height * 85 / 100)) sleep 0.3 click 1 sleep 0.5 \
    click 3
sleep 0.5
import -window root "$work/placed.png"
xdotool mousemove "$lawn_x" $((lawn_top + lawn_height * 40 / 100)) sleep 0.3 click 1
sleep 8
import -window root "$work/struck.png"
[ "$(compare -metric AE "$work/placed.png" "$work/struck.png" null: 2>&1 || true)" != 0 ] ||
    fail "no stroke was played"
if [ -n "$shots" ]; then
    mkdir -p "$shots"
    cp "$work/struck.png" "$shots/main_window_${screen_size}.png"
fi
kill -0 "$program_pid" 2>/dev/null || fail "the program ended during the stroke"
[ -s "$work/stderr" ] && fail "the program wrote to standard error"
echo "The main window fits the ${screen_size} screen and a stroke left standard error empty."
