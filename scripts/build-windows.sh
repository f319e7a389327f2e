#!/bin/sh
# Builds CelvariConfig for 64-bit Windows on Debian: Qt from Debian's own source once into a cache
# folder outside the repository, then the editor and its tests into ./build-windows.
#   scripts/build-windows.sh [qt|build|test|package]   (default: build)
#     qt: only the Windows Qt; build: Qt when missing, then the editor and its tests;
#     test: build, then the whole suite under Wine, which builds and tries both deliveries too;
#     package: build, then only the portable zip and the installer, into build-windows/.
# CELVARI_QT_WIN names the Windows Qt's folder (default: ~/.cache/celvari/qt-win-6.4.2), WINEPREFIX
# the Wine prefix the suite runs in (default: build-windows/wine, one per checkout);
# CELVARI_WERROR=ON makes warnings errors (CI); CELVARI_WINE_EXCLUDE is a regular expression of
# tests the run leaves out.
set -eu
cd "$(dirname "$0")/.."
repo=$(pwd)
stage=${1:-build}
jobs=${JOBS:-8}
qt_win=${CELVARI_QT_WIN:-${XDG_CACHE_HOME:-$HOME/.cache}/celvari/qt-win-6.4.2}
toolchain=$repo/cmake/mingw-w64.cmake
host_cmake=/usr/lib/x86_64-linux-gnu/cmake

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

build_qt() {
    [ -x "$qt_win/bin/qt-cmake" ] && return 0
    echo "Building the Windows Qt into $qt_win"
    # Debian's source of the Qt that the host's tools (moc, uic, Linguist) come from.
    if ! grep -q '^Types: deb deb-src' /etc/apt/sources.list.d/debian.sources; then
        as_root sed -i 's/^Types: deb$/Types: deb deb-src/' /etc/apt/sources.list.d/debian.sources
        as_root apt-get update
    fi
    work=$(dirname "$qt_win")/qt-win-work
    rm -rf "$work"
    mkdir -p "$work"
    (cd "$work" && apt-get source qt6-base)
    src=$(find "$work" -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)
    mkdir -p "$work/build"
    cd "$work/build"
    # Debian's source lacks wintab.h, hence no tablet events.
    "$src/configure" -prefix "$qt_win" -release -xplatform win32-g++ -qt-host-path /usr \
        -nomake examples -nomake tests -no-opengl -no-dbus -no-feature-sql \
        -qt-zlib -qt-pcre -qt-harfbuzz -qt-libpng -qt-libjpeg -qt-freetype -- \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DQT_HOST_PATH_CMAKE_DIR="$host_cmake" \
        -DFEATURE_tabletevent=OFF -GNinja
    cmake --build . --parallel "$jobs"
    cmake --install .
    cd "$repo"
    rm -rf "$work"
}

build_editor() {
    # qt-cmake brings Qt's own toolchain file, which loads ours from this tree.
    "$qt_win/bin/qt-cmake" -S . -B build-windows -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DQT_CHAINLOAD_TOOLCHAIN_FILE="$toolchain" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$host_cmake" \
        -DCMAKE_CROSSCOMPILING_EMULATOR="$repo/scripts/wine-run.sh" \
        -DCELVARI_WERROR="${CELVARI_WERROR:-OFF}"
    cmake --build build-windows --parallel "$jobs"
}

# The Wine prefix, with drive E: a removable drive on a folder of the build, where the tests put
# what an instrument plugged in by USB shows, and F: a network drive, which the finder passes by.
prepare_wine() {
    : "${WINEPREFIX:=$repo/build-windows/wine}"
    export WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
        mkdir -p "$WINEPREFIX"
        wineboot --init
        wineserver -w
    fi
    for drive in e:floppy f:network; do
        letter=${drive%%:*}
        mkdir -p "$repo/build-windows/drive-$letter"
        ln -sfn "$repo/build-windows/drive-$letter" "$WINEPREFIX/dosdevices/$letter:"
        wine reg add 'HKLM\Software\Wine\Drives' /v "$letter:" /d "${drive#*:}" /f >/dev/null
    done
    wineserver -w
}

# An X display for the deliveries' test, whose fresh prefixes start the program's window (the test
# programs get a display each from scripts/wine-run.sh).
start_display() {
    [ -n "${DISPLAY:-}" ] && return 0
    . scripts/xvfb.sh
    start_xvfb 1280x1024
    trap 'kill "$xvfb_pid" 2>/dev/null' EXIT
}

# A prefix left running from another run, on a display now gone, could hang a window: the prefix
# starts afresh and ends with the suite.
test_editor() {
    prepare_wine
    wineserver -k 2>/dev/null || true
    start_display
    status=0
    ctest --test-dir build-windows --output-on-failure --parallel "$jobs" \
        ${CELVARI_WINE_EXCLUDE:+--exclude-regex "$CELVARI_WINE_EXCLUDE"} || status=$?
    wineserver -k 2>/dev/null || true
    return "$status"
}

package_editor() {
    (cd build-windows && cpack -G "ZIP;NSIS")
}

scripts/setup-deps.sh windows

# One step after the other, not joined by &&, under which the shell would ignore a failing command.
case $stage in
qt | build | test | package) ;;
*) echo "usage: $0 [qt|build|test|package]" >&2; exit 2 ;;
esac
build_qt
[ "$stage" = qt ] && exit 0
build_editor
case $stage in
test) test_editor ;;
package) package_editor ;;
esac
