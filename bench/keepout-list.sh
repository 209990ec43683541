#!/usr/bin/env bash
# The keep-out list at the most the settings file holds: with the dashboard
# open on the focus pane, the longest turn of the event loop and the resident
# memory for 3 stored entries and for 20,000 (the fault test's two runs).
#
#   bench/keepout-list.sh     (build first: scripts/build)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ORVIK_BUILD:-$root/build}
work=$(mktemp -d)

cleanup() {
  if [ -n "${own_desktop:-}" ]; then ORVIK_DESKTOP_STATE="$work/desktop" "$root/scripts/desktop" stop >/dev/null 2>&1 || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

if [ -z "${ORVIK_DESKTOP_STATE:-}" ]; then
  own_desktop=1
  export ORVIK_DESKTOP_STATE="$work/desktop"
  eval "$("$root/scripts/desktop" start)" >/dev/null
fi

# Each run's memory with the pane shown, then its watchdog's summary.
ORVIK_SOURCE_DIR=$root "$build/app/tests/faults/tst_longkeepout" 2>&1 |
  grep -E 'entries: RSS|event-loop turns|^Totals' | sed 's/^Q[A-Z]* *: [^ ]* //'
