#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks that every file a
# desktop needs is there, named after the application id, and that the
# desktop entry and the AppStream metainfo pass their validators.
# Usage: check-install.sh BUILD_DIR APP_ID VERSION
set -euo pipefail
build_dir=$1 app_id=$2 version=$3

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build_dir" --prefix "$prefix" >/dev/null

status=0
fail() { echo "FAIL: $*" >&2; status=1; }

desktop=$prefix/share/applications/$app_id.desktop
metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
svg=$prefix/share/icons/hicolor/scalable/apps/$app_id.svg
png=$prefix/share/icons/hicolor/32x32/apps/$app_id.png

[ -x "$prefix/bin/brawlscope" ] || fail "bin/brawlscope missing or not executable"
for f in "$desktop" "$metainfo" "$svg" "$png"; do
  [ -s "$f" ] || fail "${f#"$prefix"/} missing or empty"
done
[ $status -eq 0 ] || exit 1

# The PNG must be a real 32x32 image, not the SVG under another name.
size=$(python3 -c '
import struct, sys
data = open(sys.argv[1], "rb").read(24)
if data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
    print("not a PNG")
else:
    print("%dx%d" % struct.unpack(">II", data[16:24]))' "$png")
[ "$size" = 32x32 ] || fail "32x32 icon is $size"

# The entry, the icon and the metainfo must point at each other by the id.
grep -qx "Icon=$app_id" "$desktop" || fail "desktop entry does not name icon $app_id"
grep -qx "Exec=brawlscope %U" "$desktop" || fail "desktop entry does not start bin/brawlscope with its addresses"
grep -qx "MimeType=text/html;application/xhtml+xml;x-scheme-handler/http;x-scheme-handler/https;" "$desktop" \
  || fail "desktop entry does not take web pages and http(s) addresses"
grep -qx "Actions=new-window;" "$desktop" || fail "desktop entry lists no New Window action"
# The action's group: its name, and a start without an address, which opens
# a new window in the running program.
sed -n '/^\[Desktop Action new-window\]$/,/^\[/p' "$desktop" | grep -qx "Name=New Window" \
  || fail "New Window action has no name"
sed -n '/^\[Desktop Action new-window\]$/,/^\[/p' "$desktop" | grep -qx "Exec=brawlscope" \
  || fail "New Window action does not start bin/brawlscope"
grep -q "<id>$app_id</id>" "$metainfo" || fail "metainfo id is not $app_id"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" \
  || fail "metainfo does not launch $app_id.desktop"
grep -q "<release version=\"$version\"" "$metainfo" || fail "metainfo lacks release $version"

desktop-file-validate "$desktop" || fail "desktop-file-validate"
# Fails on errors and warnings; infos (the validator does not know the
# reserved .example top-level domain of the id) are allowed.
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"

exit $status
