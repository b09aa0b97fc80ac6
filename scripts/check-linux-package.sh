#!/usr/bin/env bash
# Builds the .deb and checks it, its menu entry and its software-centre
# metadata with Debian's own tools: appstreamcli (no errors, no warnings),
# desktop-file-validate and lintian (no errors). Prints what they leave and
# the seconds it took.
set -euo pipefail
cd "$(dirname "$0")/.."
start=$SECONDS
scripts/deps.sh appstream desktop-file-utils lintian dpkg-dev

build=$PWD/build-package
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTALVANE_TESTS=OFF -DTALVANE_BENCH=OFF >/dev/null
cmake --build "$build"
id=$(grep -o 'kAppId = "[^"]*"' "$build/generated/talvane/version.h" | cut -d'"' -f2)

# What `cmake --install` lays out under /usr.
stage=$build/stage
rm -rf "$stage"
DESTDIR=$stage cmake --install "$build" --prefix /usr >/dev/null
echo "== appstreamcli validate --no-net"
appstreamcli validate --no-net --pedantic "$stage/usr/share/metainfo/$id.metainfo.xml" | tee "$build/appstream.txt"
# Pedantic notes are listed; an error or a warning fails.
if grep -Eq '^[EW]:' "$build/appstream.txt"; then
  echo "appstreamcli reports errors or warnings" >&2
  exit 1
fi
echo "== desktop-file-validate"
desktop=$stage/usr/share/applications/$id.desktop
desktop-file-validate "$desktop"
# What neither tool checks: that the names they give lead to installed files.
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$stage/usr/share/metainfo/$id.metainfo.xml" ||
  { echo "The metainfo does not launch $id.desktop" >&2; exit 1; }
icon=$(sed -n 's/^Icon=//p' "$desktop")
for size in 16x16 24x24 32x32 48x48 64x64 128x128 256x256; do
  [ -f "$stage/usr/share/icons/hicolor/$size/apps/$icon.png" ] || { echo "No $size icon named $icon" >&2; exit 1; }
done
[ -f "$stage/usr/share/icons/hicolor/scalable/apps/$icon.svg" ] || { echo "No scalable icon named $icon" >&2; exit 1; }
[ -x "$stage/usr/bin/$(sed -n 's/^Exec=//p' "$desktop")" ] || { echo "The menu entry starts no installed program" >&2; exit 1; }
# Every language Talvane speaks has its name and summary in the software
# centres, each paragraph of the description, and its name, generic name,
# comment and keywords in the menus.
metainfo=$stage/usr/share/metainfo/$id.metainfo.xml
description=$(sed -n '/^  <description>/,/^  <\/description>/p' "$metainfo")
for ts in translations/talvane_*.ts; do
  language=$(basename "$ts" .ts) && language=${language#talvane_}
  for element in name summary; do
    grep -q "<$element xml:lang=\"$language\">" "$metainfo" ||
      { echo "The metainfo has no <$element> in the language '$language'" >&2; exit 1; }
  done
  [ "$(grep -c "<p xml:lang=\"$language\">" <<<"$description")" = "$(grep -c '<p>' <<<"$description")" ] ||
    { echo "The metainfo's description has not every paragraph in the language '$language'" >&2; exit 1; }
  for key in Name GenericName Comment Keywords; do
    grep -q "^$key\[$language\]=" "$desktop" || { echo "The menu entry has no $key[$language]" >&2; exit 1; }
  done
done

echo "== lintian"
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/talvane_*.deb)
lintian --fail-on error --info "$deb" || { echo "lintian reports errors on $deb" >&2; exit 1; }
echo "Checked $(basename "$deb") in $((SECONDS - start)) s"
