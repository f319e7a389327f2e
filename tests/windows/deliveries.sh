#!/bin/sh
# deliveries.sh PORTABLE.zip INSTALLER.exe DEVICE.cfg EXPECTED.dump INSTALLER.nsi
# Each delivery runs in a Wine prefix of its own, fresh as a new computer, and without WINEPATH:
# everything the program needs must come with it. INSTALLER.nsi is the installer's script as
# CPack wrote it, for the pages that a silent installation does not show.
set -u
zip=$1 installer=$2 device=$3 expected=$4 script=$5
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
# The value of the installation in the machine's list of programs, as regedit writes it
# (dword:00000001, "1").
uninstall_value() {
    sed -n '/^\[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\\\\CelvariConfig\]/,/^\[/p' \
        "$WINEPREFIX/system.reg" | sed -n "s/^\"$1\"=//p" | tr -d '\r'
}
is_dword() { uninstall_value "$1" | grep -qE '^dword:[0-9a-f]{8}$'; }
# Neither the programs nor the DLLs keep debugging sections.
stripped() {
    for binary in "$1"/*.exe "$1"/*.dll "$1"/platforms/*.dll "$1"/styles/*.dll; do
        if x86_64-w64-mingw32-objdump -h "$binary" | grep -q '\.debug_'; then
            echo "not stripped: $binary"
            return 1
        fi
    done
}
one_start_menu_entry() {
    entries=$(find "$drive_c" -path '*Start Menu*' -name '*.lnk' | grep -i 'celvari\|uninstall')
    [ "$(printf '%s\n' "$entries" | sed 's|.*/||')" = CelvariConfig.lnk ]
}
# The window's program opens no console window of its own (and so prints nothing into a console,
# README says); the console program is the one for a console.
subsystem_is() { x86_64-w64-mingw32-objdump -p "$1" | grep -q "^Subsystem.*($2)"; }
# A device file whose pilot has a name beyond ASCII.
named_device=$scratch/CVxNAMED.cfg
printf '[General]\nPilotName=J\303\274rgen\n' >"$named_device"
# Through a pipe the console program writes UTF-8, as on Linux.
prints_utf8() {
    printed=$(timeout 60 wine "$1" --get PilotName "$(winepath -w "$named_device")" </dev/null \
        2>/dev/null | tr -d '\r')
    [ "$printed" = "$(printf 'J\303\274rgen')" ]
}
# In a console (Wine gives one to a program on a terminal, here script's) the console program
# shows whole characters, which the terminal gets in its own UTF-8, where UTF-8 bytes written
# as they are would show through the console's code page as "JÃ¼rgen".
shows_characters_in_console() {
    shown=$(LANG=C.UTF-8 timeout 60 script -qc \
        "wine '$1' --get PilotName '$(winepath -w "$named_device")' 2>/dev/null" /dev/null \
        </dev/null | sed 's/\x1b\[[0-9;?]*[a-zA-Z]//g' | tr -d '\r')
    [ "$shown" = "$(printf 'J\303\274rgen')" ]
}
# The window's settings and the console program's are one file, named by the caller: the window's
# start stores its folder in the file that holds the language, and the console program speaks it.
shares_settings() {
    program_dir=$1 settings=$2
    mkdir -p "$(dirname "$settings")"
    printf '[Global]\r\nLanguage=de\r\n' >"$settings"
    starts_window "$program_dir/CelvariConfig.exe" &&
        grep -q '^Directory=' "$settings" &&
        timeout 60 wine "$program_dir/celvariconfig-cli.exe" --help </dev/null 2>/dev/null |
        grep -q "Zeigt diese Hilfe"
    status=$?
    rm -f "$settings"
    return $status
}

mkdir -p "$WINEPREFIX"
wineboot --init >/dev/null 2>&1
wineserver -w
drive_c=$WINEPREFIX/drive_c

# The portable folder: unpacked anywhere, it opens to the programs themselves, with what they need
# beside them, and runs as it is.
mkdir -p "$drive_c/Portable"
(cd "$drive_c/Portable" && cmake -E tar xf "$zip")
top=$(find "$drive_c/Portable" -mindepth 1 -maxdepth 1)
portable=$top/CelvariConfig.exe
check "portable zip has one top folder" test "$(printf '%s\n' "$top" | wc -l)" -eq 1 -a -d "$top"
for file in CelvariConfig.exe celvariconfig-cli.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll \
    platforms/qwindows.dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll \
    CelvariConfig_de.qm CelvariConfig_fr.qm qtbase_de.qm qtbase_fr.qm README.txt LICENSE.txt; do
    check "portable zip holds $file in its top folder" test -f "$top/$file"
done
check "portable zip has a style plugin" sh -c "ls '$top'/styles/*.dll >/dev/null"
check "portable zip has no bin folder" test ! -e "$top/bin"
check "the window's program is a GUI-subsystem program" subsystem_is "$portable" "Windows GUI"
check "the console program is a console-subsystem program" \
    subsystem_is "$top/celvariconfig-cli.exe" "Windows CUI"
check "portable zip's binaries are stripped" stripped "$top"
check "portable program reads a device file" dumps_device_file "$portable"
check "portable program opens its window" starts_window "$portable"
check "portable console program works from cmd.exe" console_works "$portable"
check "portable console program prints UTF-8 into a pipe" prints_utf8 "$top/celvariconfig-cli.exe"
check "portable console program shows whole characters in a console" \
    shows_characters_in_console "$top/celvariconfig-cli.exe"
check "portable programs share their settings beside them" shares_settings "$top" "$top/CelvariConfig.ini"

# The installer's pages (a silent installation shows none): the licence the pilot agrees to is the
# program's, the installer speaks the program's languages and offers to start it at the end.
licence=$(sed -n 's/^ *!insertmacro MUI_PAGE_LICENSE "\(.*\)"/\1/p' "$script")
check "installer shows the program's licence" cmp -s "$licence" "$top/LICENSE.txt"
for language in English German French; do
    check "installer speaks $language" grep -q "MUI_LANGUAGE \"$language\"" "$script"
done
check "installer offers to start the program at its end" grep -q '^ *!define MUI_FINISHPAGE_RUN' "$script"

# The installer, silently into Program Files; a second time over the first, which it removes
# before, so that the checks below see what an update leaves.
for run in first second; do
    timeout 120 wine "$installer" /S </dev/null >/dev/null 2>&1
    wineserver -w
done
folder="$drive_c/Program Files/CelvariConfig"
installed=$folder/CelvariConfig.exe
check "installer puts the program into Program Files" test -f "$installed"
check "installer makes one Start-menu entry, no Uninstall shortcut" one_start_menu_entry
check "installer offers the program to open .cfg files" registry_mentions 'CelvariConfig.SettingsFile'
for value in NoModify NoRepair; do
    check "installer records $value as a DWORD of 1" test "$(uninstall_value $value)" = dword:00000001
done
check "installer records the EstimatedSize as a DWORD" is_dword EstimatedSize
check "installed binaries are stripped" stripped "$folder"
check "installed program reads a device file" dumps_device_file "$installed"
check "installed program opens its window" starts_window "$installed"
check "installed console program works from cmd.exe" console_works "$installed"
local_appdata=$(winepath -u "$(wine cmd /c echo %LOCALAPPDATA% </dev/null 2>/dev/null | tr -d '\r')")
check "installed programs share their settings in the user's AppData" \
    shares_settings "$folder" "$local_appdata/CelvariConfig/CelvariConfig.ini"
check "installed programs write no settings into Program Files" test ! -e "$folder/CelvariConfig.ini"

# The uninstaller copies itself away and returns at once; wineserver -w waits for the copy.
timeout 120 wine "$folder/Uninstall.exe" /S </dev/null >/dev/null 2>&1
sleep 2
wineserver -w
check "uninstaller removes the program's folder" test ! -e "$folder"
check "uninstaller removes the Start-menu entry" \
    sh -c "! find '$drive_c' -path '*Start Menu*' -name 'CelvariConfig*' | grep -q ."
check "uninstaller leaves nothing in the registry" sh -c "! grep -qi 'Celvari' '$WINEPREFIX/system.reg' '$WINEPREFIX/user.reg'"

[ "$failures" -eq 0 ]
