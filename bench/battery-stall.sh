#!/usr/bin/env bash
# The longest turn of the real program while its battery is slow to answer,
# under the watchdog at 50 ms with the battery read every second: a FIFO as
# the battery's capacity in a mount namespace of the program's own (as root),
# then a UPower stopped with SIGSTOP. Prints the watchdog's summary of each
# run, as tst_batterystall logs it.
#   bench/battery-stall.sh [build dir]   (in a desktop: scripts/desktop start)
set -euo pipefail
build=${1:-build}
ORVIK_SOURCE_DIR=$(cd "$(dirname "$0")/.." && pwd) "$build/app/tests/faults/tst_batterystall" 2>&1 |
  grep -E "event-loop turns|^(PASS|FAIL|SKIP)" | sed -E 's/^QINFO *: *//'
