#!/bin/sh
# Installs what building CelvariConfig needs on Debian/Ubuntu (Qt 6 >= 6.4, CMake, a compiler),
# a font (the headless tests measure texts), Qt's own catalogues, the desktop's checkers of the
# desktop entry, store description and file type, dpkg-dev, lintian and mandoc for the Debian package,
# clang with its sanitizer runtime and clang-format for the CI, and strace for the test of what a
# save flushes.
#   setup-deps.sh windows   adds the Windows cross build's: the MinGW-w64 compilers, Ninja, NSIS,
#                           Wine and Xvfb to run the Windows suite.
set -eu

packages="cmake g++ make qt6-base-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
          libgl-dev libegl-dev libvulkan-dev libxkbcommon-dev fontconfig fonts-dejavu-core
          qt6-translations-l10n desktop-file-utils appstream shared-mime-info dpkg-dev file lintian mandoc
          clang clang-format libclang-rt-14-dev strace"
if [ "${1:-}" = windows ]; then
    packages="$packages g++-mingw-w64-x86-64-posix mingw-w64-tools ninja-build nsis
              wine wine64 xvfb xauth"
fi

missing=""
for package in $packages; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
        missing="$missing $package"
done
[ -z "$missing" ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    as_root=""
else
    as_root="sudo"
fi
echo "Installing:$missing"
$as_root apt-get update
# shellcheck disable=SC2086
DEBIAN_FRONTEND=noninteractive $as_root apt-get install -y --no-install-recommends $missing
