#!/usr/bin/env bash
# Checks the web release: the zip, unpacked in a folder of its own, holds the page, redblue-solve.js
# and the licence; the page opened from that folder, and served from it by a static web server,
# works as the window does (the page test), and redblue-solve.js solves the start-up table under
# node.
# Usage: scripts/check-web-package.sh NATIVE_REDBLUE_SOLVE [DIR]   (default: build/web)
set -euo pipefail
cd "$(dirname "$0")/.."
native=$(realpath "$1")
dir=$(realpath "${2:-build/web}")
version=$(head -n 1 VERSION)
zip=$dir/redblue-$version-web.zip
[ -f "$zip" ] || { echo "no zip $zip" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 -c 'import sys, zipfile; zipfile.ZipFile(sys.argv[1]).extractall(sys.argv[2])' "$zip" "$work"
folder=$work/redblue-$version-web
listed=$(cd "$folder" && find . -type f | sort | tr '\n' ' ')
[ "$listed" = "./LICENSE.txt ./redblue-solve.js ./redblue.html " ] ||
  { echo "the zip holds: $listed" >&2; exit 1; }
node tests/web/window_test.js "$folder/redblue.html" "$native"
# And from a static web server: Python's, on a free port of the loopback interface.
python3 -u -m http.server --bind 127.0.0.1 --directory "$folder" 0 >"$work/server.log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null; rm -rf "$work"' EXIT
until port=$(grep -o 'port [0-9]*' "$work/server.log" | grep -o '[0-9]*'); do
  kill -0 "$server" 2>/dev/null || { cat "$work/server.log" >&2; exit 1; }
  sleep 0.1
done
node tests/web/window_test.js "http://127.0.0.1:$port/redblue.html" "$native"
answer=$(node "$folder/redblue-solve.js" assets/startup-table.txt | head -n 1)
[ "$answer" = "1-3;2-1;3-2;" ] || { echo "redblue-solve.js answered '$answer'" >&2; exit 1; }
echo "the web release: the page works from its unpacked folder and a web server, and redblue-solve.js under node"
