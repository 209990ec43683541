#!/usr/bin/env bash
# The window placer's look every 2 s, on a headless desktop of its own: the
# processor time of one look on the main thread, read in one go (one wait on
# the X server) beside the same asked of each backend in turn, with forty
# windows on the desktop and a probe window in front.
#   bench/placer-look.sh     (build first: scripts/build)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ORVIK_BUILD:-$root/build}
# shellcheck source=bench/measuring.sh
source "$root/bench/measuring.sh"

bench_build probeprogram bench_windowlayer
work=$(mktemp -d)
cleanup() { desktop_stop; rm -rf "$work"; }
trap cleanup EXIT
desktop_start
echo "the placer's look ($(date -u +%F)):"
"$build/bench/bench_windowlayer" placerLookProcessorTime 2>&1 | sed -n 's/^QINFO.*) /  /p'
