#!/usr/bin/env bash
# The installed kr3950 on the offscreen platform, on a demo copy: ini file under XDG_CONFIG_HOME,
# the emulator's write period, the instance lock, a second start that ends at once, and SIGTERM and
# SIGINT ending it with 0; no plug-in or library warning on its error stream.
. "$(dirname "$0")/common.sh"
unpack
demo=$scratch/demo
copy_demo "$demo"
export KR3950_ROOT=$demo QT_QPA_PLATFORM=offscreen
lock="$XDG_RUNTIME_DIR/{4B6347E2-66CB-4a29-9E75-CDC0DBDD3F74}"

# Waits up to 30 s for the command to succeed.
wait_for() {
    local i
    for ((i = 0; i < 300; i++)); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}
lock_held() { ! flock -n "$lock" true 2>/dev/null; }
# The program catches SIGTERM and SIGINT (bits 15 and 2 of the caught-signals mask) once its
# application object is up.
catches_termination() {
    local mask
    mask=$(awk '$1 == "SigCgt:" { print $2 }' "/proc/$1/status" 2>/dev/null) || return 1
    [[ -n $mask ]] && (((16#$mask & 0x4002) == 0x4002))
}

for signal in TERM INT; do
    "$root/usr/bin/kr3950" 2>"$scratch/stderr.$signal" &
    pid=$!
    wait_for test -f "$XDG_CONFIG_HOME/kr3950/kr3950.ini" || fail "$signal: no ini file under XDG_CONFIG_HOME"
    # The first start creates the ini file, inside a write period.
    if [[ $signal == TERM ]]; then
        wait_for grep -qs '^OpenWriteAccess 1' "$demo/.emulator.log" || fail "no write period in the emulator log"
    fi
    wait_for lock_held || fail "$signal: the instance lock is not held"
    [[ ! -e $root/usr/lib/kr3950/kr3950.ini ]] || fail "$signal: an ini file in the program folder"
    wait_for catches_termination "$pid" || fail "$signal: the program does not catch SIGTERM and SIGINT"

    if [[ $signal == TERM ]]; then
        start=$SECONDS
        timeout 20 "$root/usr/bin/kr3950" 2>>"$scratch/stderr.second"
        status=$?
        ((status == 0 && SECONDS - start < 10)) || fail "a second start ended with $status after $((SECONDS - start)) s"
    fi

    kill -"$signal" "$pid"
    for ((i = 0; i < 200 && $(kill -0 "$pid" 2>/dev/null && echo 1 || echo 0) == 1; i++)); do sleep 0.1; done
    if kill -0 "$pid" 2>/dev/null; then
        fail "SIG$signal did not end the program"
        kill -KILL "$pid"
    fi
    wait "$pid"
    status=$?
    ((status == 0)) || fail "SIG$signal: the program ended with $status"
    # The offscreen platform notes that it ignores size hints; anything else about plug-ins or
    # libraries is a fault of the installation.
    if grep -v '^This plugin does not support propagateSizeHints()$' "$scratch/stderr.$signal" |
        grep -iE 'plugin|librar|cannot load|could not load|failed to load|not found' >&2; then
        fail "SIG$signal run: warnings on the error stream"
    fi
done
finish
