#!/usr/bin/env bash
# The real redblue-solve links no GUI library: --picture loads the toolkit from the module
# beside the program, and a program without its module says so before it reads the table. The
# table it reads on standard input is not the picture's to replace. A module that another user
# could have put or changed is refused, a module cut short is refused with a message, and the
# toolkit draws offscreen whatever platform the environment asks for, with nothing of its own
# on standard error, under any address-space limit. A background named on the command line is
# drawn on as ./1.bmp is.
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

# The background named on the command line crosses into the module: the same picture from a
# folder without 1.bmp.
mkdir "$work/elsewhere"
(cd "$work/elsewhere" && "$solve" --picture plane.png --background "$assets/1.bmp" \
  "$assets/startup-table.txt" >/dev/null 2>"$work/err") || fail "--background: $(cat "$work/err")"
cmp -s "$work/plane.png" "$work/elsewhere/plane.png" || fail "--background drew another picture"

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

# The program with its module in a folder of its own, moved where the case says.
module=$(dirname "$solve")/libredblue-picture.so
refused() {  # FOLDER EXPECTED-MESSAGE-START
  local status=0
  (cd "$work" && "$1/redblue-solve" --picture refused.png "$assets/startup-table.txt") \
    >"$work/out" 2>"$work/err" || status=$?
  [ "$status" = 1 ] && grep -qF "redblue-solve: $2" "$work/err" && [ ! -s "$work/out" ] ||
    fail "$1: status $status, '$(cat "$work/err")', expected '$2'"
}
copy_program() {  # FOLDER
  mkdir -p "$1"
  cp "$solve" "$module" "$1/"
}
copy_program "$work/shared"
chmod 0777 "$work/shared"
refused "$work/shared" "Refusing the picture module $work/shared/libredblue-picture.so: $work/shared can be written by every user"
copy_program "$work/cut"
head -c 20000 "$module" >"$work/cut/libredblue-picture.so"
refused "$work/cut" "Cannot load the picture module $work/cut/libredblue-picture.so: it is cut short"
if [ "$(id -u)" = 0 ]; then
  copy_program "$work/planted"
  chown nobody "$work/planted/libredblue-picture.so"
  refused "$work/planted" "Refusing the picture module $work/planted/libredblue-picture.so: $work/planted/libredblue-picture.so belongs to another user"
fi
for platform in xcb wayland eglfs bogus; do
  rm -f "$work/plane.png"
  answer=$(cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR QT_QPA_PLATFORM=$platform \
    "$solve" --picture plane.png "$assets/startup-table.txt" 2>"$work/err")
  [ "$answer" = $'1-3;2-1;3-2;\n233.24555320336759' ] && [ -s "$work/plane.png" ] && [ ! -s "$work/err" ] ||
    fail "QT_QPA_PLATFORM=$platform without a display: '$answer', '$(cat "$work/err")'"
done

# Under an address-space limit the toolkit's libraries crash or abort as they start: every
# limit gives the picture the program draws without one, or "Out of memory." and status 1.
if ! grep -q __asan_init "$solve"; then
  (cd "$work" && "$solve" --picture free.png "$assets/startup-table.txt") >/dev/null
  for limit in $(seq 8000 1499 260000); do
    status=0
    rm -f "$work/capped.png"
    (cd "$work" && ulimit -v "$limit" && exec "$solve" --picture capped.png \
      "$assets/startup-table.txt") >"$work/out" 2>"$work/err" || status=$?
    case "$status" in
      0) cmp -s "$work/free.png" "$work/capped.png" || fail "at $limit KB: another picture" ;;
      1) [ "$(cat "$work/err")" = "redblue-solve: Out of memory." ] && [ ! -s "$work/out" ] ||
        fail "at $limit KB: $(head -c 300 "$work/err")" ;;
      127) ;;  # the system's loader could not map the program's own libraries
      *) fail "at $limit KB: status $status, $(head -c 300 "$work/err")" ;;
    esac
  done
fi

[ "$failed" = 0 ] && echo "ok: no GUI library, pictures through the module"
exit "$failed"
