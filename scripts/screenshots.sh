#!/bin/sh
# Redraws the README's pictures headless: the window on the fixture device file, and two pages.
set -eu
cd "$(dirname "$0")/.."
scripts/build.sh
cmake --build build --target celvari_windowshot celvari_screenshots
export QT_QPA_PLATFORM=offscreen
build/tools/windowshot/celvari_windowshot tests/gui/data/CVxPILOT.cfg docs/images/mainwindow.png 6
pages=$(mktemp -d)
build/tools/screenshots/celvari_screenshots "$pages"
cp "$pages/page-units.png" "$pages/page-acoustics.png" docs/images/
rm -r "$pages"
