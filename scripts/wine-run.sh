#!/bin/sh
# Runs one Windows program of the cross build under Wine; CTest's emulator for the Windows build.
#   wine-run.sh PROGRAM.exe [ARGUMENTS...]
# A Qt Test program (tst_*) writes its results with -o file,txt, because its redirected standard
# output stays empty under Wine; the file is printed afterwards for CTest. Qt's offscreen platform
# fails under Wine, so the windows platform runs instead, each run on an X display of its own (Xvfb).
# CELVARI_WINE_TIMEOUT limits one run (seconds), so that nothing hangs the suite.
set -u
program=$1
shift

: "${CELVARI_QT_WIN:=${XDG_CACHE_HOME:-$HOME/.cache}/celvari/qt-win-6.4.2}"
# The build's own prefix (scripts/build-windows.sh), so that checkouts side by side never share a
# Wine server, whose end at the start of a run would end the other's tests.
: "${WINEPREFIX:=$(cd "$(dirname "$0")/.." && pwd)/build-windows/wine}"
export WINEPREFIX WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=;winemenubuilder.exe=d}
mingw_runtime="$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")"
export WINEPATH="$CELVARI_QT_WIN/bin;$mingw_runtime;/usr/x86_64-w64-mingw32/lib"
export QT_PLUGIN_PATH="$CELVARI_QT_WIN/plugins"
# Drives E: and F: of the prefix are a removable and a network drive on scratch folders
# (scripts/build-windows.sh).
export CELVARI_TEST_REMOVABLE_DRIVE=${CELVARI_TEST_REMOVABLE_DRIVE:-E:}
export CELVARI_TEST_NETWORK_DRIVE=${CELVARI_TEST_NETWORK_DRIVE:-F:}
screen=1280x1024
own_prefix=
case ${QT_QPA_PLATFORM:-} in
offscreen*configfile=*screen-*x*.json*)
    # A test on an offscreen screen of a given size (screen-WIDTHxHEIGHT.json) gets a desktop of
    # that size, in a prefix of its own, since a program's desktop has one size in a prefix.
    screen=$(printf '%s' "$QT_QPA_PLATFORM" | sed 's/.*screen-\([0-9]*x[0-9]*\)\.json.*/\1/')
    export WINEPREFIX="$WINEPREFIX-$screen" QT_QPA_PLATFORM=windows
    own_prefix=1
    ;;
offscreen*) export QT_QPA_PLATFORM=windows ;;
esac
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    mkdir -p "$WINEPREFIX"
    wineboot --init >/dev/null 2>&1
    wineserver -w
fi

# Each program in a virtual desktop of its own, on an X display of its own: there Wine activates
# and focuses windows as Windows does, and programs side by side take neither each other's
# activation (on a bare X display it came late or went to another's window) nor the clipboard
# (the desktops' bridges to the X clipboard of one display emptied it now and then).
name=$(basename "$program" .exe)
if ! grep -q "^\"$name\"=\"$screen\"" "$WINEPREFIX/user.reg" 2>/dev/null; then
    wine reg add "HKCU\\Software\\Wine\\AppDefaults\\$name.exe\\Explorer" /v Desktop /d "$name" /f \
        >/dev/null 2>&1
    wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v "$name" /d "$screen" /f >/dev/null 2>&1
fi
. "$(dirname "$0")/xvfb.sh"
start_xvfb "$screen"
# Also when CTest stops the run at its time limit.
trap 'kill "$xvfb_pid" 2>/dev/null' EXIT
trap 'exit 143' HUP INT TERM

limit=${CELVARI_WINE_TIMEOUT:-280}
case $(basename "$program") in
tst_*)
    results=$(mktemp "${TMPDIR:-/tmp}/celvari-wine-XXXXXX.txt")
    timeout -k 10 "$limit" wine "$program" -o "$results,txt" "$@" &
    run=$!
    # Under Wine a test program now and then does not end after its last test, its results
    # complete: it gets 30 seconds to end, then its results tell how it went.
    finished=0
    while kill -0 "$run" 2>/dev/null && [ "$finished" -le 30 ]; do
        grep -q '^\*\*\*\*\*\*\*\*\* Finished testing' "$results" && finished=$((finished + 1))
        sleep 1
    done
    if [ "$finished" -gt 30 ]; then
        kill "$run"
        wait "$run"
        echo "Ended by $0: still running 30 seconds after its last test" >&2
        failed=$(sed -n 's/^Totals: [0-9]* passed, \([0-9]*\) failed.*/\1/p' "$results")
        status=${failed:-1}
    else
        wait "$run"
        status=$?
    fi
    cat "$results"
    rm -f "$results"
    ;;
*)
    timeout -k 10 "$limit" wine "$program" "$@"
    status=$?
    ;;
esac
# A program's desktop ends a moment after the program; in a prefix of its own, where the same
# program runs next at another size, it ends now.
[ -n "$own_prefix" ] && wineserver -k 2>/dev/null
[ "$status" -eq 124 ] && echo "Killed after $limit seconds under Wine" >&2
exit "$status"
