#!/bin/sh
# Builds the Debian package into ./build-deb as Debian builds its packages, with the compiler and
# linker flags dpkg-buildflags gives (hardening included: stack protector, _FORTIFY_SOURCE, read-only
# relocations bound at start); checks its files, the hardening of its programs and its manual page;
# has Debian's checker lintian pass it without a tag, pedantic ones included; and as root unpacks
# it into a scratch root and starts the unpacked programs headless, as on a first start.
set -eu
cd "$(dirname "$0")/.."
scripts/setup-deps.sh
# As debhelper passes them: the preprocessor's flags with the compiler's, the build type None, so
# that the flags are Debian's alone.
eval "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
CXXFLAGS="$CXXFLAGS $CPPFLAGS" cmake -S . -B build-deb -DCMAKE_BUILD_TYPE=None -DBUILD_TESTING=OFF \
    -DCELVARI_WERROR="${CELVARI_WERROR:-OFF}"
cmake --build build-deb --parallel "${JOBS:-$(nproc)}"
rm -f build-deb/celvariconfig_*_*.deb
(cd build-deb && cpack -G DEB)
deb=$(ls build-deb/celvariconfig_*_*.deb)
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
            ./usr/share/man/man1/celvariconfig-cli.1.gz \
            ./usr/share/doc/celvariconfig/copyright \
            ./usr/share/doc/celvariconfig/changelog.gz \
            ./usr/share/lintian/overrides/celvariconfig; do
    echo "$listing" | grep -qE " $path( -> .*)?\$" || { echo "missing in $deb: $path" >&2; exit 1; }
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
lintian --pedantic --display-info --fail-on error,warning,info,pedantic "$deb" ||
    { echo "lintian finds something to say about $deb" >&2; exit 1; }

contents=$(mktemp -d)
trap 'rm -rf "$contents"' EXIT
dpkg-deb -x "$deb" "$contents"
for program in CelvariConfig celvariconfig-cli; do
    binary=$contents/usr/bin/$program
    readelf -d "$binary" | grep -qE 'BIND_NOW|FLAGS.*NOW' ||
        { echo "$program is not linked with -z now" >&2; exit 1; }
    readelf -lW "$binary" | grep -q GNU_RELRO || { echo "$program has no RELRO" >&2; exit 1; }
    readelf --dyn-syms -W "$binary" | grep -q '__stack_chk_fail' ||
        { echo "$program has no stack protector" >&2; exit 1; }
    if readelf -SW "$binary" | grep -qE '\.comment|\.note '; then
        echo "$program keeps the compiler's notes" >&2
        exit 1
    fi
done
# No call of the programs' own code gives the checked functions a size known at compile time
# (packaging/debian/lintian-overrides), so the flags are what shows the fortification.
grep -q '^CMAKE_CXX_FLAGS:STRING=.*-D_FORTIFY_SOURCE=' build-deb/CMakeCache.txt ||
    { echo "the package was not built with _FORTIFY_SOURCE" >&2; exit 1; }
zcat "$contents/usr/share/man/man1/CelvariConfig.1.gz" > "$contents/CelvariConfig.1"
mandoc -T lint -W warning "$contents/CelvariConfig.1" ||
    { echo "mandoc finds faults in the manual page" >&2; exit 1; }

if [ "$(id -u)" -ne 0 ]; then
    echo "$deb checked; not root, so not unpacked and started"
    exit 0
fi
root=$(mktemp -d)
trap 'rm -rf "$root" "$contents"' EXIT
dpkg-deb -x "$deb" "$root"
home=$root/home
# No settings file is prepared: the window starts as after a fresh install, with the question for
# the language, and writes nothing beside itself.
HOME="$home" XDG_CONFIG_HOME="$home/.config" QT_QPA_PLATFORM=offscreen \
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
# The console program needs no display and speaks the language of the window's settings file.
mkdir -p "$home/.config/CelvariConfig"
printf '[Global]\nLanguage=de\n' > "$home/.config/CelvariConfig/CelvariConfig.ini"
HOME="$home" XDG_CONFIG_HOME="$home/.config" LC_ALL=C "$root/usr/bin/celvariconfig-cli" --help |
    grep -q "Zeigt diese Hilfe" ||
    { echo "the unpacked console program does not answer in German" >&2; exit 1; }
echo "$deb checked, unpacked and started"
