#!/usr/bin/env bash
# The longest turn of the real program's event loop in the tests that drive
# it (the fault tests and the shell's desktop test, or those matching the
# pattern given), over several runs: each run logs the watchdog's summary,
# and this prints, per test function, the longest turn of every run (with
# the second of the run it began in) and the longest of all.
#
#   bench/longest-turns.sh [runs] [ctest pattern]   (build first: scripts/build;
#                                                    in a desktop: scripts/desktop start)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ORVIK_BUILD:-$root/build}
runs=${1:-3}
pattern=${2:-'^tst_(firstopening|hugecopy|trayhostloss|xserverloss|settingsfolder|killedwhilewriting|busloss|shell_desktop)$'}
if [ -z "${ORVIK_DESKTOP_STATE:-}" ]; then
  echo "needs the test desktop: eval \"\$(scripts/desktop start)\"" >&2
  exit 1
fi
log=$(mktemp)
trap 'rm -f "$log"' EXIT
for run in $(seq 1 "$runs"); do
  # A test over the limit fails; its figure is what is wanted all the same.
  (cd "$build" && rm -rf test-home && ctest -R "$pattern" -V 2>&1 || true) |
    sed -n "s/^[0-9]*: QINFO *: \(.*\) orvik: event-loop turns: [0-9]*, longest \([0-9.]*\) ms at \([0-9.]*\) s.*/$run\t\1\t\2\t\3/p" >>"$log"
done
awk -F'\t' '
  { key = $2; ms = $3 + 0; runs[key] = runs[key] " " $3 "@" $4 "s"; if (ms > worst[key]) worst[key] = ms; if (ms > all) all = ms }
  END {
    for (key in runs) printf "%-90s longest %6.1f ms  (runs:%s)\n", key, worst[key], runs[key] | "sort"
    close("sort")
    printf "longest of all: %.1f ms\n", all
  }' "$log"
