#!/usr/bin/env bash
# The page that runs redblue-solve's command in a browser (SolvesInAPage.cpp), opened from
# file:// in headless Chromium, must print what the native redblue-solve prints for the same
# tables; what the page printed is read back from its DOM. Skipped (77) without Debian's chromium.
# Usage: page_test.sh PAGE.html NATIVE_REDBLUE_SOLVE TABLE...   (the tables built into the page)
set -euo pipefail
page=$(realpath "$1")
native=$2
shift 2
command -v chromium >/dev/null || { echo "chromium is missing: skipped"; exit 77; }
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
{
  for table in "$@"; do echo "$(basename "$table") $table"; done | sort | while read -r name table; do
    status=0
    "$native" --threads 1 "$table" >"$folder/out" 2>"$folder/err" || status=$?
    echo "== $name"
    cat "$folder/out" "$folder/err"
    echo "status $status"
  done
  echo "== done"
} >"$folder/expected"
# The program runs while the page loads (its WebAssembly compiled at once), so the DOM is whole
# once the page has loaded and Chromium prints it. Root (CI) needs --no-sandbox.
chromium --headless=new --no-sandbox --disable-gpu --no-first-run \
  --user-data-dir="$folder/profile" --dump-dom "file://$page" 2>/dev/null >"$folder/dom"
python3 -c '
import html, re, sys
match = re.search(r"<pre id=\"output\">(.*?)</pre>", open(sys.argv[1]).read(), re.S)
sys.stdout.write(html.unescape(match.group(1)) if match else "")' "$folder/dom" >"$folder/printed"
if ! cmp -s "$folder/expected" "$folder/printed"; then
  echo "the page printed otherwise than the native redblue-solve:" >&2
  diff "$folder/expected" "$folder/printed" >&2 || true
  exit 1
fi
echo "the page in Chromium printed what the native redblue-solve prints for $# tables"
