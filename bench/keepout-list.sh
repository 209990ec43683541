#!/usr/bin/env bash
# The keep-out list at the most the settings file holds (20,000 entries):
#  - with the dashboard open on the focus pane, the longest turn of the event
#    loop and the resident memory, for 3 stored entries and for 20,000 (the
#    fault test's two runs);
#  - without a window, the longest turn of a start that decodes the list,
#    next to one whose list has 3 entries.
#
#   bench/keepout-list.sh [starts]     (build first: scripts/build)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ORVIK_BUILD:-$root/build}
starts=${1:-3}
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

echo "The dashboard on the focus pane:"
ORVIK_SOURCE_DIR=$root "$build/app/tests/faults/tst_longkeepout" 2>&1 |
  grep -E 'entries: RSS|event-loop turns|^Totals' | sed 's/^Q[A-Z]* *: [^ ]* /  /'

# settings <count>: a returning user's settings (nothing is written at the
# start) with <count> entries on the list.
settings() {
  python3 - "$1" <<'PY'
import base64, sys
n = int(sys.argv[1])
entries = ",".join('{"bundleID":"p%05d","name":"P%05d"}' % (i, i) for i in range(n))
print('{"app.hasLaunched": true, "crimble.showShelf": true, "spice.brumel.enabled": true, '
      '"spice.nerrin.enabled": true, "spice.ostrel.enabled": true, "spice.pellow.enabled": true, '
      '"spice.vantor.enabled": true, "stall.selection": "nerrin", "vantor.collapsed": false, '
      '"nerrin.blocked": {"data": "%s"}}' % base64.b64encode(("[" + entries + "]").encode()).decode())
PY
}

echo "A start, no window (the longest turn, under a watchdog of 50 ms):"
for count in 3 20000; do
  for run in $(seq "$starts"); do
    home="$work/start-$count-$run"
    mkdir -p "$home/config/orvik" "$home/runtime"
    chmod 700 "$home/runtime"
    settings "$count" >"$home/config/orvik/defaults.json"
    XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home/runtime" ORVIK_WATCHDOG_MS=50 \
      "$build/app/orvik" 2>"$home/err" &
    pid=$!
    sleep 3  # the start and the seconds after it
    kill -TERM "$pid"
    wait "$pid" || true
    echo "  $count entries: $(sed -n 's/^event-loop turns: [0-9]*, \(longest [0-9.]* ms\).*/\1/p' "$home/err")"
  done
done
