#!/usr/bin/env bash
# What the steaming glass costs: Orvik with "steam.alwaysOn" under a busy
# processor (a /proc/stat of ours that turns busy once the program has read its
# baseline: measuring.sh), so the glass steams from the first load tick on and
# never cools. Beside it the floor with --frames, a bare Qt tray icon that
# sets a new icon twelve times a second. Prints the wake-ups a second of each
# thread, the X requests and the waits for a reply (synchronous round trips)
# per frame, counted by bench_xcb_count in the program (LD_PRELOAD), and the
# resident memory of both at every minute.
#
#   bench/steam.sh [minutes]      (30 by default; runs as root)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ORVIK_BUILD:-$root/build}
minutes=${1:-30}
# shellcheck source=bench/measuring.sh
source "$root/bench/measuring.sh"
private_namespace "$0" "$@"

bench_build orvik bench_floor_tray bench_dock_time bench_xcb_count
work=$(mktemp -d)
orvik= floor=
cleanup() {
  for p in $orvik $floor; do stop "$p"; done
  desktop_stop
  umount /proc/stat 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
freeze_processor
desktop_start
configure "$work/orvik" '{ "app.hasLaunched": true, "steam.alwaysOn": true }'
configure "$work/floor" '{}'

export LD_PRELOAD=$build/bench/libbench_xcb_count.so
launched_at=$(date +%s)  # the counters' second 0, give or take the second it falls in
ORVIK_XCB_COUNT=$work/xcb-orvik launch orvik "$work/orvik" "$build/app/orvik"
orvik=$launched; docked_ms "$dock_file" "$orvik" >/dev/null
ORVIK_XCB_COUNT=$work/xcb-floor launch bench_floor_tray "$work/floor" "$build/bench/bench_floor_tray" --frames
floor=$launched; docked_ms "$dock_file" "$floor" >/dev/null
unset LD_PRELOAD
processor_busy  # the next load tick (on the 15 s grid) reads a busy processor

# Steaming: the main thread wakes for every frame.
steaming() { tasks "$orvik" >"$work/a"; sleep 1; tasks "$orvik" >"$work/b"; [ "$(span_figures "$work/a" "$work/b" 1 | awk '/^wakeups/ { print ($2 >= 10) }')" = 1 ]; }
poll 30 steaming || { echo "steam: the glass did not steam" >&2; exit 1; }
started=$(date +%s)
sleep 5  # into the steady state: part of the measuring

tasks "$orvik" >"$work/o0"; t0=$(date +%s%N)
sleep 60
tasks "$orvik" >"$work/o1"; t1=$(date +%s%N)
span=$(awk -v a="$t0" -v b="$t1" 'BEGIN { print (b - a) / 1e9 }')
echo "steaming glass: wake-ups a second over ${span%.*} s (12 frames a second)"
span_figures "$work/o0" "$work/o1" "$span" | sed 's/^/  /'

echo "resident memory (MB): minute, Orvik steaming, floor setting a new icon 12 times a second"
minute=1
while [ "$minute" -le "$minutes" ]; do
  wait=$((started + 60 * minute - $(date +%s)))
  if [ "$wait" -gt 0 ]; then sleep "$wait"; fi  # the measuring span: to the next minute
  read -r orss _ <<<"$(memory "$orvik")"; read -r frss _ <<<"$(memory "$floor")"
  printf '  %3d  %7.2f  %7.2f\n' "$minute" "$(echo "$orss / 1024" | bc -l)" "$(echo "$frss / 1024" | bc -l)" | tee -a "$work/rss"
  minute=$((minute + 1))
done
awk 'NR == 1 { o = $2; f = $3 } END { printf "growth from the first minute: Orvik %+.2f MB, floor %+.2f MB\n", $2 - o, $3 - f }' "$work/rss"

# The counts are written at exit, a line a second of the program's life: the
# frames' seconds run from the steady state to the one before the stop.
stop "$orvik"; orvik=
stop "$floor"; floor=
for p in orvik floor; do
  awk -v from=$((started + 6 - launched_at)) -v p="$p" '
    /^#/ { waits = waits "\n    " substr($0, 3); next }
    { r[$1] = $2; w[$1] = $3; last = $1 }
    END {
      for (s = from; s < last; s++) { n++; requests += r[s]; replies += w[s] }
      printf "%s: %.2f X requests and %.3f waits for a reply a frame, over %d s%s\n", p, requests / n / 12, replies / n / 12, n, waits
    }' "$work/xcb-$p"
done
