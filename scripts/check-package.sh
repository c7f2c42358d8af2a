#!/usr/bin/env bash
# Checks the Debian package: its control fields and file list, lintian, the desktop entry's and
# the metainfo's validators and the manual page; then unpacks it into a scratch root (dpkg -x),
# runs redblue-solve from there on the start-up table (linking no GUI library, and drawing its
# picture through the module it loads for --picture), and starts the desktop entry's Exec in
# its Path on a virtual X display: the window must open with the plane drawn and no error box.
# Usage: scripts/check-package.sh [DEB]   (default: the one in build/package)
set -euo pipefail
cd "$(dirname "$0")/.."
deb=${1:-$(ls build/package/redblue_*.deb | head -1)}
source tests/support/virtual_display.sh
field() { dpkg-deb -f "$deb" "$1"; }

echo "package: $deb"
[ "$(field Package)" = redblue ] || fail "Package is $(field Package)"
version=$(head -n 1 VERSION)
[ "$(field Version)" = "$version" ] || fail "Version is $(field Version)"
[ "$(field Section)" = education ] || fail "Section is $(field Section)"
[[ "$(field Depends)" == *libqt6widgets6* ]] || fail "Depends lacks Qt: $(field Depends)"
[[ "$(field Recommends)" == *fonts-wine* ]] || fail "Recommends lacks fonts-wine"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[[ "$deb" == */redblue_${version}_$(field Architecture).deb ]] || fail "file name $deb"

dpkg-deb -c "$deb" | awk '{ print $6 }' >"$work/files"
for file in usr/bin/redblue usr/bin/redblue-solve usr/share/applications/redblue.desktop \
  usr/share/redblue/1.bmp usr/share/metainfo/io.github.redblue.metainfo.xml \
  usr/share/man/man1/redblue.1.gz usr/share/man/man1/redblue-solve.1.gz \
  usr/share/doc/redblue/copyright usr/share/doc/redblue/changelog.gz \
  "usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/redblue/libredblue-picture.so" \
  usr/share/icons/hicolor/{32x32,48x48,64x64,128x128,256x256}/apps/redblue.png; do
  grep -qx "./$file" "$work/files" || fail "the package lacks /$file"
done

lintian --fail-on error "$deb" || fail "lintian"

root="$work/root"
dpkg -x "$deb" "$root"
desktop-file-validate "$root/usr/share/applications/redblue.desktop" || fail "desktop entry"
appstreamcli validate --no-net "$root/usr/share/metainfo/io.github.redblue.metainfo.xml" ||
  fail "metainfo"
if command -v man >/dev/null; then
  man -l "$root/usr/share/man/man1/redblue-solve.1.gz" 2>/dev/null | grep -q -- '--picture' ||
    fail "the manual page of redblue-solve does not show"
fi
for page in redblue redblue-solve; do
  zcat "$root/usr/share/man/man1/$page.1.gz" | head -n 1 | grep -qF "\"redblue $version\"" ||
    fail "the manual page $page.1 is not of version $version"
done
grep -qF "<release version=\"$version\"" "$root/usr/share/metainfo/io.github.redblue.metainfo.xml" ||
  fail "the metainfo does not list version $version"
for size in 48 64 128 256; do
  identify -format '%w %h\n' "$root/usr/share/icons/hicolor/${size}x${size}/apps/redblue.png" |
    grep -qx "$size $size" || fail "the ${size}x${size} icon"
done

solved=$("$root/usr/bin/redblue-solve" assets/startup-table.txt)
[ "$solved" = $'1-3;2-1;3-2;\n233.24555320336759' ] || fail "redblue-solve printed: $solved"
! ldd "$root/usr/bin/redblue-solve" | grep -E 'libQt|libX11|libxcb|libGL' ||
  fail "redblue-solve links a GUI library"
table=$PWD/assets/startup-table.txt
(cd "$root/usr/share/redblue" && "$root/usr/bin/redblue-solve" --picture "$work/plane.png" "$table") \
  >/dev/null 2>"$work/picture.log" || fail "redblue-solve --picture: $(cat "$work/picture.log")"
[ "$(identify -format '%w %h' "$work/plane.png")" = "401 401" ] || fail "the picture's size"
# Elsewhere it names the installed background, and draws on it when told to.
mkdir "$work/elsewhere"
status=0
(cd "$work/elsewhere" && "$root/usr/bin/redblue-solve" --picture plane.png "$table") \
  >/dev/null 2>"$work/picture.log" || status=$?
[ "$status" = 1 ] || fail "without 1.bmp: status $status"
[ "$(cat "$work/picture.log")" = "redblue-solve: Cannot open file 1.bmp.
use --background FILE; the installed background is /usr/share/redblue/1.bmp." ] ||
  fail "without 1.bmp: $(cat "$work/picture.log")"
(cd "$work/elsewhere" && "$root/usr/bin/redblue-solve" --picture plane.png \
  --background "$root/usr/share/redblue/1.bmp" "$table") >/dev/null 2>"$work/picture.log" &&
  cmp -s "$work/plane.png" "$work/elsewhere/plane.png" ||
  fail "--background: $(cat "$work/picture.log")"

entry="$root/usr/share/applications/redblue.desktop"
exec_line=$(sed -n 's/^Exec=//p' "$entry") path_line=$(sed -n 's/^Path=//p' "$entry")
[ "$exec_line" = /usr/bin/redblue ] || fail "Exec=$exec_line"
[ "$path_line" = /usr/share/redblue ] || fail "Path=$path_line"
start_virtual_display 1280x1024
(cd "$root$path_line" && exec "$root$exec_line") >"$work/program.log" 2>&1 &
program_pid=$!
title='Задача о красно-синих точках'
wait_for xdotool search --onlyvisible --name "^$title\$" ||
  fail "no window from the menu entry"
sleep 1
if xdotool search --onlyvisible --name '^Redblue$' >/dev/null 2>&1; then
  fail "an error box opened"
fi
window=$(xdotool search --onlyvisible --name "^$title\$" | head -1)
screen_plane "$window" "$work/plane.png"
black=$(colour_count "$work/plane.png" '#000000')
[ "$black" -gt 800 ] || fail "the plane is not drawn ($black black pixels)"
echo "PASSED: the package is complete, lintian-clean, and its menu entry opens the window"
