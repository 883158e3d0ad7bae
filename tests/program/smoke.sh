#!/usr/bin/env bash
# Installs the release build into a temporary folder, starts it on a display of its own, and takes
# it with real keys and clicks to the menu and out again. A second copy must be turned away.
# Usage: tests/program/smoke.sh [BUILD_FOLDER]    torvela and torvela_campione must be built there
set -euo pipefail
cd "$(dirname "$0")/../.."

build=${1:-build/release}
patience=30 # seconds, for each thing that is waited for
scratch=$(mktemp -d)
folder="$scratch/program folder"

clean_up() {
    local running
    mapfile -t running < <(jobs -pr)
    ((${#running[@]} == 0)) || kill "${running[@]}" 2>/dev/null || true
    wait
    rm -rf "$scratch"
}
trap clean_up EXIT

fail() {
    echo "FAILED: $*" >&2
    tail -n 20 "$scratch"/*.log >&2
    exit 1
}

# wait_until WHAT COMMAND...
wait_until() {
    local deadline=$((SECONDS + patience))
    until "${@:2}" &>/dev/null; do
        ((SECONDS < deadline)) || fail "waited in vain until $1"
        sleep 0.05
    done
}

xdo() { timeout "$patience" xdotool "$@"; }
has_keyboard() { [[ $(xdo getwindowfocus getwindowname) == "$1" ]]; }
wait_for_window() { wait_until "the window $1 had the keyboard" has_keyboard "$1"; }
has_ended() { ! kill -0 "$1"; }

# Every window has its way out in the bottom right corner.
click_exit() {
    local WINDOW WIDTH HEIGHT
    eval "$(xdo getwindowfocus getwindowgeometry --shell | grep -E '^(WINDOW|WIDTH|HEIGHT)=')"
    xdo mousemove --window "$WINDOW" $((WIDTH - 40)) $((HEIGHT - 25)) click 1
}

install_program() { cmake --install "$build" --prefix "$folder" >"$scratch/install.log"; }

check_the_folder_is_whole() {
    [[ -x $folder/torvela ]] || fail "the program was not installed"
    diff -r --exclude=torvela resources/programma "$folder" || fail "the folder is not whole"
}

check_installing_again_keeps_the_agencys_files() {
    # The agency changes its logo and a template, and saves another under a name in upper case.
    echo >>"$folder/ICONA.BMP"
    echo >>"$folder/stampe/fattura.xls"
    touch -d yesterday "$folder/ICONA.BMP" "$folder/stampe/fattura.xls"
    mv "$folder/stampe/prenotazione.xls" "$folder/stampe/PRENOTAZIONE.XLS"
    cp -r "$folder" "$scratch/before"
    install_program
    diff -r "$scratch/before" "$folder" || fail "installing again changed the agency's files"
}

start_display() {
    export XAUTHORITY=$scratch/Xauthority
    # The server takes any cookie in the file, and tells its number only once it is running.
    local cookie
    cookie=$(mcookie)
    touch "$XAUTHORITY"
    xauth add :0 . "$cookie"
    Xvfb -displayfd 3 -auth "$XAUTHORITY" -screen 0 1366x768x24 -nolisten tcp -noreset \
        3>"$scratch/display" &>"$scratch/xvfb.log" &
    wait_until "the display was up" grep -q . "$scratch/display"
    DISPLAY=:$(<"$scratch/display")
    export DISPLAY
    xauth add "$DISPLAY" . "$cookie"

    openbox --sm-disable --startup "touch '$scratch/managed'" &>"$scratch/openbox.log" &
    wait_until "the window manager was up" test -e "$scratch/managed"
}

start_program() { QT_QPA_PLATFORM=xcb env --chdir="$HOME" "$folder/torvela" &>>"$scratch/torvela.log" & }

check_a_second_copy_is_turned_away() {
    start_program
    local first=$!
    wait_for_window TORVELA
    start_program
    local second=$!
    wait_for_window "CARTELLA IN USO"
    xdo key Escape
    wait_until "the second copy ended" has_ended "$second"
    kill -KILL "$first"
    wait "$first" 2>/dev/null || true
}

# The copy that was killed must have left nothing in the way.
go_to_the_menu_and_out() {
    start_program
    local program=$!
    wait_for_window TORVELA
    xdo key Return
    wait_for_window "CONTROLLO INGRESSI" # The sample agency always has an arrival due.
    click_exit
    wait_for_window MENU
    click_exit
    wait_until "the program ended" has_ended "$program"
    wait "$program" || fail "the program ended with status $?"
}

install_program
check_the_folder_is_whole

# Nothing of the user's is read or written, the desktop's secret store included.
export HOME=$scratch/home XDG_RUNTIME_DIR=$scratch/run DBUS_SESSION_BUS_ADDRESS=disabled:
export XDG_CONFIG_HOME=$HOME/config XDG_DATA_HOME=$HOME/data XDG_CACHE_HOME=$HOME/cache
mkdir -m 700 "$HOME" "$XDG_RUNTIME_DIR"

timeout "$patience" "$build/bin/torvela_campione" "$folder" || fail "no sample agency was made"
check_installing_again_keeps_the_agencys_files
start_display
check_a_second_copy_is_turned_away
go_to_the_menu_and_out
echo "The installed program went to the menu and out again."
