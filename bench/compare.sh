#!/usr/bin/env bash
# Orvik beside a bare Qt tray icon (the floor, bench/FloorTray.cpp) in one
# headless desktop and one run, the rounds alternating which starts first:
# the time from exec to the docked icon; over a span at rest, the processor
# and the wake-ups a second of each thread (voluntary context switches,
# named by comm); resident, proportional, unique and anonymous memory
# (smaps_rollup).
# Cases: the default spices with no window opened; after the popover was
# opened once and closed; after the dashboard too; all ten spices steeping.
# Prints one table with the ratios to the floor, and the goals.
#
#   bench/compare.sh [--span seconds] [--rounds n] [--live-load] [--rest-only]
#
# --rest-only measures the default spices alone (for a long span at rest).
#
# Runs as root: the programs see a frozen /proc/stat of their own
# (measuring.sh), so the glass does not steam for a busy build machine;
# --live-load shows them the real processor.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ORVIK_BUILD:-$root/build}
span=60 rounds=3 load=quiet cases=all
for ((i = 1; i <= $#; i++)); do
  case "${!i}" in
    --span) i=$((i + 1)); span=${!i} ;;
    --rounds) i=$((i + 1)); rounds=${!i} ;;
    --live-load) load=live ;;
    --rest-only) cases=rest ;;
    *) echo "usage: bench/compare.sh [--span seconds] [--rounds n] [--live-load] [--rest-only]" >&2; exit 2 ;;
  esac
done
settle=5  # seconds past a start or a close before a span begins: part of the measuring
# shellcheck source=bench/measuring.sh
source "$root/bench/measuring.sh"
[ "$load" = live ] || private_namespace "$0" "$@"

bench_build orvik bench_floor_tray bench_dock_time
work=$(mktemp -d)
orvik= floor=
cleanup() {
  for p in $orvik $floor; do stop "$p"; done
  desktop_stop
  if [ "$load" = quiet ]; then umount /proc/stat 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
[ "$load" = live ] || freeze_processor
desktop_start

ids=(vantor brumel ostrel pellow hesk drummet lumbra nerrin zandor crimble)
all='"app.hasLaunched": true'
for id in "${ids[@]}"; do all+=", \"spice.$id.enabled\": true"; done
configure "$work/default" '{ "app.hasLaunched": true }'
configure "$work/all" "{ $all }"
configure "$work/floor" '{}'

record() { printf '%s|%s|%s|%s\n' "$@" >>"$work/figures"; }  # program case key value

start_floor() { launch bench_floor_tray "$work/floor" "$build/bench/bench_floor_tray"; floor=$launched; record floor "$1" docked "$(docked_ms "$dock_file" "$floor")"; }
floor_icons() { xwininfo -root -tree | grep -c '("bench_floor_tray" ' || true; }
one_floor_icon() { [ "$(floor_icons)" = 1 ]; }
start_floor_again() {  # a second floor beside the first, timed, stopped, and its icon gone again
  local again
  launch bench_floor_tray "$work/floor" "$build/bench/bench_floor_tray"; again=$launched
  record floor "$1" docked "$(docked_ms "$dock_file" "$again")"
  stop "$again"
  poll 10 one_floor_icon; sleep 1
}
start_orvik() { launch orvik "$work/$2" "$build/app/orvik"; orvik=$launched; record orvik "$1" docked "$(docked_ms "$dock_file" "$orvik")"; }

# Both programs at rest over one span, sampled together.
rest_span() {  # rest_span <case>
  sleep "$settle"
  local t0 t1
  tasks "$orvik" >"$work/o0"; tasks "$floor" >"$work/f0"; t0=$(date +%s%N)
  sleep "$span"
  tasks "$orvik" >"$work/o1"; tasks "$floor" >"$work/f1"; t1=$(date +%s%N)
  local seconds; seconds=$(awk -v a="$t0" -v b="$t1" 'BEGIN { print (b - a) / 1e9 }')
  local p
  for p in orvik floor; do
    local pid; [ $p = orvik ] && pid=$orvik || pid=$floor
    span_figures "$work/${p:0:1}0" "$work/${p:0:1}1" "$seconds" | while IFS=' ' read -r key rest; do
      record $p "$1" "$key" "$rest"
    done
    read -r rss pss uss anon <<<"$(memory "$pid")"
    record $p "$1" rss "$rss"; record $p "$1" pss "$pss"; record $p "$1" uss "$uss"; record $p "$1" anon "$anon"
  done
}

# The shell's glass: the lowest-numbered of Orvik's small windows in the tray.
icon_centre() {
  xwininfo -root -tree | awk '/\("orvik" "Orvik"\)/ {
    split($0, a, /\) +/); split(a[2], g, /[x+ ]+/);
    if (g[1] <= 64 && g[2] <= 64 && g[1] > 4 && g[6] < 40) print $1, g[5] + int(g[1] / 2), g[6] + int(g[2] / 2) }' |
    while read -r id x y; do echo "$((id)) $x $y"; done | sort -n | head -n1 | cut -d' ' -f2-
}
shown() {  # shown <WxH>: prints the id of Orvik's viewable window of that size
  local id
  for id in $(xwininfo -root -tree | awk -v s=" $1+" '/\("orvik" "Orvik"\)/ && index($0, s) { print $1 }'); do
    if xwininfo -id "$id" | grep IsViewable >/dev/null; then echo "$id"; return 0; fi
  done
  return 1
}
hidden() { ! shown "$1"; }
icon_docked() { [ -n "$(icon_centre)" ]; }
no_icon_docked() { ! icon_docked; }
escape_popover() { xdotool key Escape; hidden 328x420; }
click_icon() {  # click_icon <button>
  local x y; read -r x y <<<"$(icon_centre)"
  xdotool mousemove "$x" "$y" click "$1" mousemove 640 600
}
open_popover_once() {
  click_icon 1
  poll 10 shown 328x420 || { echo "compare: the popover did not open" >&2; return 1; }
  poll 10 escape_popover || { echo "compare: the popover did not close" >&2; return 1; }
}
open_dashboard_once() {
  click_icon 3
  poll 10 shown 960x640 || { echo "compare: the dashboard did not open" >&2; return 1; }
  wmctrl -i -c "$(shown 960x640)"
  poll 10 hidden 960x640 || { echo "compare: the dashboard did not close" >&2; return 1; }
}

for round in $(seq 1 "$rounds"); do
  echo "compare: round $round of $rounds (${span} s spans, load $load)" >&2
  if [ $((round % 2)) = 1 ]; then start_floor default; start_orvik default default
  else start_orvik default default; start_floor default; fi
  poll 10 icon_docked
  rest_span default
  if [ "$cases" = all ]; then
    open_popover_once; rest_span popover
    open_dashboard_once; rest_span dashboard
    stop "$orvik"; orvik=
    # The tray first lets go of the stopped one's icons and lays its panel out
    # again: a start meanwhile would time the tray, not the program.
    poll 10 no_icon_docked; sleep 1
    # A start at this point of a round docks later than one at its beginning,
    # whichever program it is: all ten are timed against a floor started here.
    start_floor_again all
    start_orvik all all
    rest_span all
  fi
  stop "$orvik"; orvik=
  stop "$floor"; floor=
done

"$root/bench/compare-table.awk" -v load="$load" -v span="$span" -v rounds="$rounds" "$work/figures"
