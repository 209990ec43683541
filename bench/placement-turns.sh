#!/usr/bin/env bash
# What setting a window down costs the main thread, on a headless desktop of
# its own. First the window layer alone: ten placements of a window that takes
# any size, one of a fixed size (minimum = maximum size hints) and one that
# grows in steps (a terminal), each until the window manager has answered,
# with the longest turn of the event loop meanwhile. Then the real program:
# the placer alone in the popover, the same windows set down four times from
# its glyphs, the watchdog's longest turn of the whole run (with when it began,
# beside when the popover showed, to tell the placements from the start-up
# and the popover's first build) and its turns over 50 ms.
#
#   bench/placement-turns.sh     (build first: scripts/build)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ORVIK_BUILD:-$root/build}
# shellcheck source=bench/measuring.sh
source "$root/bench/measuring.sh"

bench_build orvik probeprogram bench_windowlayer
orvik= probe=
on_a_desktop_of_its_own orvik probe

echo "the window layer alone:"
"$build/bench/bench_windowlayer" longestTurnOfPlacements 2>&1 | sed -n 's/^QINFO.*) /  /p'

# glass_centre: "x y" of the glass, the first of our icons the tray holds.
glass_centre() {
  local at
  at=$(xwininfo -root -tree | awk '/"orvik" "Orvik"/ && / 22x26\+/ { print $1, $NF }' | sort | head -n 1 |
    awk '{ split($2, p, "+"); print p[2] + 11, p[3] + 13 }')
  [ -n "$at" ] && echo "$at"
}
popover_at() {  # "x y" of the viewable popover
  local id
  for id in $(xwininfo -root -tree | awk '/"orvik" "Orvik"/ && / 328x420\+/ { print $1 }'); do
    xwininfo -id "$id" | grep -q IsViewable &&
      xwininfo -id "$id" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 } END { print x, y }' &&
      return 0
  done
  return 1
}
left_at() {  # left_at <window> <x>: the window's client stands at x (a border of 1 to the left)
  [ "$(xwininfo -id "$1" | awk '/Absolute upper-left X/ { print $4 }')" = "$(($2 + 1))" ]
}

echo "the real program, four placements from the popover:"
echo "  window, longest turn of the run (ms, at s), turns over 50 ms, popover shown at (s)"
for hints in "" "--fixed-size" "--increments 7,13"; do
  rm -rf "$work/config" "$work/runtime"
  mkdir -p "$work/runtime"
  chmod 700 "$work/runtime"
  configure "$work/config" '{ "app.hasLaunched": true, "spice.vantor.enabled": false,
    "spice.brumel.enabled": false, "spice.pellow.enabled": false, "spice.ostrel.enabled": true }'
  # The probe keeps its window while its input is open.
  rm -f "$work/hold"
  mkfifo "$work/hold"
  # shellcheck disable=SC2086
  "$build/platform/tests/probeprogram" --class placed,Placed --geometry 300x200+400+300 $hints \
    <"$work/hold" >"$work/probe" &
  probe=$!
  exec 3>"$work/hold"
  poll 10 test -s "$work/probe" || { echo "placement-turns: no probe window" >&2; exit 1; }
  window=$(head -n 1 "$work/probe")

  started=$(date +%s%N)
  ORVIK_WATCHDOG_MS=50 XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" \
    "$build/app/orvik" 2>"$work/stderr" &
  orvik=$!
  poll 20 glass_centre || { echo "placement-turns: no tray icon" >&2; exit 1; }
  read -r gx gy < <(glass_centre)
  xdotool mousemove "$gx" "$gy" click 1
  poll 10 popover_at || { echo "placement-turns: no popover" >&2; exit 1; }
  shown=$(date +%s%N)
  read -r px py < <(popover_at)
  wmctrl -i -a "$window"
  sleep 0.5  # the placements apart from the popover's build
  for seat in 0 1 0 1; do
    xdotool mousemove $((px + 27 + 30 * seat)) $((py + 57)) click 1
    poll 5 left_at "$window" $((640 * seat)) || { echo "placement-turns: not placed" >&2; exit 1; }
  done
  stop "$orvik"; orvik=
  exec 3>&-
  stop "$probe"; probe=
  awk -v hints="${hints:-any size}" -v at="$(((shown - started) / 1000000))" '
    /^event-loop turns/ { match($0, /longest [0-9.]+ ms at [0-9.]+ s, [0-9]+ over/); split(substr($0, RSTART, RLENGTH), f, "[ ,]+")
      printf "  %-18s %7s ms at %5s s  %3d  %6.2f s\n", hints, f[2], f[5], f[7], at / 1000 }' "$work/stderr"
done
