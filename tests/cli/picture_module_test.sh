#!/usr/bin/env bash
# The real redblue-solve links no GUI library: --picture loads the toolkit from the module
# beside the program, and a program without its module says so before it reads the table. The
# table it reads on standard input is not the picture's to replace.
# Usage: picture_module_test.sh REDBLUE_SOLVE ASSETS_FOLDER
set -uo pipefail
solve=$1 assets=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() {
  echo "FAILED: $*"
  failed=1
}

if ldd "$solve" | grep -E 'libQt|libX11|libxcb|libGL|libfontconfig'; then
  fail "redblue-solve links a GUI library"
fi

cp "$assets/1.bmp" "$work/"
answer=$(cd "$work" && "$solve" --picture plane.png "$assets/startup-table.txt" 2>"$work/err")
[ "$answer" = $'1-3;2-1;3-2;\n233.24555320336759' ] || fail "--picture answered: $answer"
[ "$(head -c 4 "$work/plane.png" | od -An -tx1 | tr -d ' ')" = 89504e47 ] ||
  fail "no PNG written: $(cat "$work/err")"

cp "$assets/startup-table.txt" "$work/table.txt"
status=0
(cd "$work" && "$solve" --picture table.txt <table.txt) >"$work/out" 2>"$work/err" || status=$?
[ "$status" = 1 ] && [ "$(cat "$work/err")" = \
  "redblue-solve: Cannot write file table.txt: it is the input." ] ||
  fail "standard input as the picture: status $status, $(cat "$work/err")"
cmp -s "$work/table.txt" "$assets/startup-table.txt" || fail "the table read was replaced"

mkdir "$work/alone"
cp "$solve" "$work/alone/redblue-solve"
status=0
(cd "$work" && printf 'not a table\n' | alone/redblue-solve --picture lone.png) \
  >"$work/out" 2>"$work/err" || status=$?
[ "$status" = 1 ] || fail "without its module: status $status"
grep -q '^redblue-solve: Cannot find the picture module ' "$work/err" ||
  fail "without its module: $(cat "$work/err")"
[ ! -s "$work/out" ] && [ ! -e "$work/lone.png" ] || fail "without its module: an answer"
[ "$("$work/alone/redblue-solve" "$assets/startup-table.txt")" = \
  $'1-3;2-1;3-2;\n233.24555320336759' ] || fail "without its module, a plain solve"

[ "$failed" = 0 ] && echo "ok: no GUI library, pictures through the module"
exit "$failed"
