#!/usr/bin/env bash
# cmake/wine-run.sh over a stand-in Wine whose runs go as each case says: which runs are made
# again, and that what the program prints and its status come through.
set -euo pipefail
wine_run=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
# The stand-in: run K (counted in $work/runs) does what word K of $RUNS says.
cat >"$work/bin/wine" <<'STAND_IN'
#!/usr/bin/env bash
[ "$1" = reg ] && exit 0
echo x >>"$WORK/runs"
run=$(wc -l <"$WORK/runs")
read -ra plan <<<"$RUNS"
case "${plan[run - 1]}" in
  silent) exit 3 ;;
  loud) echo "run $run failed" >&2; exit 4 ;;
  passes) echo "run $run passed"; exit 0 ;;
  echoes) cat; exit 0 ;;
esac
STAND_IN
printf '#!/bin/sh\nexit 0\n' >"$work/bin/wineboot"
cp "$work/bin/wineboot" "$work/bin/wineserver"
chmod +x "$work/bin"/*
export PATH=$work/bin:$PATH WORK=$work
mkdir "$work/prefix"
touch "$work/prefix/system.reg"

failures=0
# check NAME OPTION RUNS INPUT STATUS RUNS-MADE STDOUT STDERR-PATTERN (empty: says nothing)
check() {
  local name=$1 option=$2 status=0
  rm -f "$work/runs"
  RUNS=$3 "$wine_run" $option "$work/prefix" program.exe <<<"$4" >"$work/out" 2>"$work/err" ||
    status=$?
  local made
  made=$(wc -l <"$work/runs")
  if [ "$status" != "$5" ] || [ "$made" != "$6" ] || [ "$(cat "$work/out")" != "$7" ] ||
    { [ -n "$8" ] && ! grep -Eq "$8" "$work/err"; } || { [ -z "$8" ] && [ -s "$work/err" ]; }; then
    echo "FAILED: $name: status $status, $made runs, printed '$(cat "$work/out")'," \
      "said '$(cat "$work/err")'"
    failures=$((failures + 1))
  fi
}
check "a silent failure is made again" --again-if-silent "silent passes" "" 0 2 "run 2 passed" \
  "status 3 and printed nothing \(run 1\); again"
check "a failure that says why is not" --again-if-silent "loud passes" "" 4 1 "" "run 1 failed"
check "three silent failures end it" --again-if-silent "silent silent silent passes" "" 3 3 "" \
  "\(run 2\); again"
check "a passing run is made once" --again-if-silent "passes passes" "" 0 1 "run 1 passed" ""
check "without the option, input goes through" "" "echoes" "a table" 0 1 "a table" ""
check "without the option, a silent failure stands" "" "silent passes" "" 3 1 "" ""
[ "$failures" -eq 0 ] && echo "wine-run.sh: every case as expected"
exit "$failures"
