#!/bin/sh
# Redraws the README's pictures headless from the real window on the fixture device file: the
# logging page at the top, the units and acoustics pages, and those two pages in German and French.
set -eu
cd "$(dirname "$0")/.."
CELVARI_TOOLS=ON scripts/build.sh
cmake --build build --target celvari_screenshots
export QT_QPA_PLATFORM=offscreen
device=tests/gui/data/CVxPILOT.cfg
pages=$(mktemp -d)
trap 'rm -r "$pages"' EXIT
for language in en de fr; do
    build/tools/screenshots/celvari_screenshots "$device" "$pages" "$language"
done
cp "$pages/page-logging.png" docs/images/mainwindow.png
cp "$pages/page-units.png" "$pages/page-acoustics.png" docs/images/
for language in de fr; do
    cp "$pages/lang-$language-acoustics.png" "$pages/lang-$language-logging.png" docs/images/
done
