#!/bin/sh
# Builds the Debian package from the release build in ./build, checks its files, and as root
# unpacks it into a scratch root and starts the unpacked program headless.
set -eu
cd "$(dirname "$0")/.."
(cd build && cpack -G DEB)
deb=$(ls build/celvariconfig_*_*.deb)
listing=$(dpkg-deb -c "$deb")
for path in ./usr/bin/CelvariConfig \
            ./usr/bin/celvariconfig-cli \
            ./usr/share/celvariconfig/translations/CelvariConfig_de.qm \
            ./usr/share/celvariconfig/translations/CelvariConfig_fr.qm \
            ./usr/share/applications/io.github.celvari.CelvariConfig.desktop \
            ./usr/share/metainfo/io.github.celvari.CelvariConfig.metainfo.xml \
            ./usr/share/mime/packages/io.github.celvari.CelvariConfig.xml \
            ./usr/share/icons/hicolor/16x16/apps/io.github.celvari.CelvariConfig.png \
            ./usr/share/icons/hicolor/256x256/apps/io.github.celvari.CelvariConfig.png; do
    echo "$listing" | grep -q " $path\$" || { echo "missing in $deb: $path" >&2; exit 1; }
done
if echo "$listing" | grep -q '\./usr/bin/.*\.qm$'; then
    echo "catalogues in usr/bin of $deb" >&2
    exit 1
fi
dpkg-deb -f "$deb" Depends | grep -q qt6-translations-l10n ||
    { echo "$deb does not depend on qt6-translations-l10n" >&2; exit 1; }

if [ "$(id -u)" -ne 0 ]; then
    echo "$deb checked; not root, so not unpacked and started"
    exit 0
fi
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
printf '[Global]\nLanguage=de\n' > "$root/usr/bin/CelvariConfig.ini"
# The console program needs no display and speaks the language of the settings file.
LC_ALL=C "$root/usr/bin/celvariconfig-cli" --help | grep -q "Zeigt diese Hilfe" ||
    { echo "the unpacked console program does not answer in German" >&2; exit 1; }
QT_QPA_PLATFORM=offscreen "$root/usr/bin/CelvariConfig" &
program=$!
sleep 2
if ! kill "$program" 2>/dev/null; then
    echo "the unpacked program ended by itself" >&2
    exit 1
fi
wait "$program" 2>/dev/null || true
echo "$deb checked, unpacked and started"
