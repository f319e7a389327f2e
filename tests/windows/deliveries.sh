#!/bin/sh
# deliveries.sh PORTABLE.zip INSTALLER.exe DEVICE.cfg EXPECTED.dump
# Each delivery runs in a Wine prefix of its own, fresh as a new computer, and without WINEPATH:
# everything the program needs must come with it.
set -u
zip=$1 installer=$2 device=$3 expected=$4
scratch=$(mktemp -d "${TMPDIR:-/tmp}/celvari-deliveries-XXXXXX")
trap 'WINEPREFIX=$scratch/prefix wineserver -k 2>/dev/null; rm -rf "$scratch"' EXIT
export WINEPREFIX=$scratch/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
unset WINEPATH QT_PLUGIN_PATH QT_QPA_PLATFORM
failures=0

check() { # description, then the command that must succeed
    what=$1
    shift
    if "$@"; then echo "PASS   $what"; else echo "FAIL!  $what"; failures=$((failures + 1)); fi
}
# The dump must match the expected one, whatever line ends the console gives.
dumps_device_file() {
    timeout 60 wine "$1" --expert --dump "$(winepath -w "$device")" </dev/null 2>/dev/null | tr -d '\r' \
        >"$scratch/dump.txt"
    diff -u "$expected" "$scratch/dump.txt"
}
# The window comes up and stays until it is closed (the time limit ends it).
starts_window() {
    timeout 8 wine "$1" </dev/null >/dev/null 2>&1
    [ $? -eq 124 ]
}
# The console program from cmd.exe: its output shows, a refused call ends with its exit code.
console_works() {
    # As a user types it in the program's folder (cd takes a path with blanks without quotes).
    at="cd /d $(winepath -w "$(dirname "$1")") &&"
    version=$(timeout 60 wine cmd /c "$at celvariconfig-cli.exe --version" </dev/null 2>/dev/null |
        tr -d '\r')
    [ "$version" = "CelvariConfig 1.01" ] || return 1
    refused=$(timeout 60 wine cmd /c "$at celvariconfig-cli.exe --bogus || echo exit %ERRORLEVEL%" \
        </dev/null 2>&1 | tr -d '\r')
    printf '%s\n' "$refused" | grep -q "^Unknown option 'bogus'.$" &&
        printf '%s\n' "$refused" | grep -q "exit 2" &&
        dumps_device_file "$(dirname "$1")/celvariconfig-cli.exe"
}

registry_mentions() { grep -qi "$1" "$WINEPREFIX/system.reg" "$WINEPREFIX/user.reg"; }

mkdir -p "$WINEPREFIX"
wineboot --init >/dev/null 2>&1
wineserver -w
drive_c=$WINEPREFIX/drive_c

# The portable folder: unpacked anywhere, it runs as it is.
mkdir -p "$drive_c/Portable"
(cd "$drive_c/Portable" && cmake -E tar xf "$zip")
portable=$(find "$drive_c/Portable" -name CelvariConfig.exe | head -n 1)
check "portable zip holds the program" test -n "$portable"
for file in Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll platforms/qwindows.dll libstdc++-6.dll \
    libgcc_s_seh-1.dll libwinpthread-1.dll; do
    check "portable zip holds $file" test -f "$(dirname "$portable")/$file"
done
check "portable zip has a style plugin" sh -c "ls '$(dirname "$portable")'/styles/*.dll"
for qm in CelvariConfig_de CelvariConfig_fr qtbase_de qtbase_fr; do
    check "portable zip holds $qm.qm" sh -c "find '$drive_c/Portable' -name $qm.qm | grep -q ."
done
check "portable program reads a device file" dumps_device_file "$portable"
check "portable program opens its window" starts_window "$portable"
check "portable console program works from cmd.exe" console_works "$portable"

# The installer, silently into Program Files.
timeout 120 wine "$installer" /S </dev/null >/dev/null 2>&1
wineserver -w
installed=$(find "$drive_c/Program Files" -path '*CelvariConfig/bin/CelvariConfig.exe' | head -n 1)
check "installer puts the program into Program Files" test -n "$installed"
check "installer adds a Start-menu entry" \
    sh -c "find '$drive_c' -path '*Start Menu*' -name 'CelvariConfig.lnk' | grep -q ."
check "installer offers the program to open .cfg files" registry_mentions 'CelvariConfig.SettingsFile'
check "installed program reads a device file" dumps_device_file "$installed"
check "installed program opens its window" starts_window "$installed"
check "installed console program works from cmd.exe" console_works "$installed"

# The uninstaller copies itself away and returns at once; wineserver -w waits for the copy.
folder=$(dirname "$(dirname "$installed")")
timeout 120 wine "$folder/Uninstall.exe" /S </dev/null >/dev/null 2>&1
sleep 2
wineserver -w
check "uninstaller removes the program's folder" test ! -e "$folder"
check "uninstaller removes the Start-menu entry" \
    sh -c "! find '$drive_c' -path '*Start Menu*' -name 'CelvariConfig*' | grep -q ."
check "uninstaller leaves nothing in the registry" sh -c "! grep -qi 'Celvari' '$WINEPREFIX/system.reg' '$WINEPREFIX/user.reg'"

[ "$failures" -eq 0 ]
