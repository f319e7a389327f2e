#!/bin/sh
# Builds the Debian package from the release build in ./build, checks its files, has Debian's
# checker lintian pass it without an error or a warning, and as root unpacks it into a scratch
# root and starts the unpacked program headless, as on a first start: without a settings file.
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
            ./usr/share/icons/hicolor/256x256/apps/io.github.celvari.CelvariConfig.png \
            ./usr/share/icons/hicolor/scalable/apps/io.github.celvari.CelvariConfig.svg \
            ./usr/share/icons/hicolor/scalable/mimetypes/application-x-celvari-settings.svg \
            ./usr/share/man/man1/CelvariConfig.1.gz \
            ./usr/share/doc/celvariconfig/copyright \
            ./usr/share/doc/celvariconfig/changelog.gz; do
    echo "$listing" | grep -q " $path\$" || { echo "missing in $deb: $path" >&2; exit 1; }
done
if echo "$listing" | grep -q '\./usr/bin/.*\.qm$'; then
    echo "catalogues in usr/bin of $deb" >&2
    exit 1
fi
# The program runs without Qt's catalogues (in English there): recommended, not required.
dpkg-deb -f "$deb" Recommends | grep -q qt6-translations-l10n ||
    { echo "$deb does not recommend qt6-translations-l10n" >&2; exit 1; }
if dpkg-deb -f "$deb" Depends | grep -q qt6-translations-l10n; then
    echo "$deb depends on qt6-translations-l10n" >&2
    exit 1
fi
lintian --fail-on error,warning "$deb" ||
    { echo "lintian finds errors or warnings in $deb" >&2; exit 1; }

if [ "$(id -u)" -ne 0 ]; then
    echo "$deb checked; not root, so not unpacked and started"
    exit 0
fi
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
# The console program needs no display and speaks the language of the settings file; the file
# is removed again before the window's start.
printf '[Global]\nLanguage=de\n' > "$root/usr/bin/CelvariConfig.ini"
LC_ALL=C "$root/usr/bin/celvariconfig-cli" --help | grep -q "Zeigt diese Hilfe" ||
    { echo "the unpacked console program does not answer in German" >&2; exit 1; }
rm "$root/usr/bin/CelvariConfig.ini"
# No settings file is prepared: the program starts as after a fresh install, with the question
# for the language, and writes nothing beside itself.
HOME="$root/home" XDG_CONFIG_HOME="$root/home/.config" QT_QPA_PLATFORM=offscreen \
    "$root/usr/bin/CelvariConfig" &
program=$!
sleep 2
if ! kill "$program" 2>/dev/null; then
    echo "the unpacked program ended by itself" >&2
    exit 1
fi
wait "$program" 2>/dev/null || true
if [ -e "$root/usr/bin/CelvariConfig.ini" ]; then
    echo "the program wrote its settings beside itself" >&2
    exit 1
fi
echo "$deb checked, unpacked and started"
