#!/usr/bin/env bash
# What Orvik costs while it waits in the tray: CPU over 60 s with the default
# spices steeping and no window open, and resident memory before and after the
# dashboard has been opened once.
#
#   bench/idle.sh [seconds]     (build first: scripts/build)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ORVIK_BUILD:-$root/build}
span=${1:-60}
work=$(mktemp -d)
pid=

cleanup() {
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill -TERM "$pid"; wait "$pid" 2>/dev/null || true; fi
  if [ -n "${own_desktop:-}" ]; then ORVIK_DESKTOP_STATE="$work/desktop" "$root/scripts/desktop" stop >/dev/null 2>&1 || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

if [ -z "${DISPLAY:-}" ]; then
  own_desktop=1
  eval "$(ORVIK_DESKTOP_STATE="$work/desktop" "$root/scripts/desktop" start)"
fi

# A configuration of its own that has seen the onboarding, so no window opens.
mkdir -p "$work/config/orvik" "$work/runtime"
chmod 700 "$work/runtime"
printf '{ "app.hasLaunched": true }\n' >"$work/config/orvik/defaults.json"

XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" "$build/app/orvik" 2>"$work/stderr" &
pid=$!

ticks_of() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }  # utime + stime
rss_of() { awk '/^Rss:/ { print $2 }' "/proc/$1/smaps_rollup"; }  # kB
icon() {  # the shell's docked tray icon's centre, "x y": made before any spice's, so the lowest id
  xwininfo -root -tree | awk '/\("orvik" "Orvik"\)/ {
    split($0, a, /\) +/); split(a[2], g, /[x+ ]+/);
    if (g[1] <= 64 && g[2] <= 64 && g[1] > 4 && g[6] < 40) print $1, g[5] + int(g[1] / 2), g[6] + int(g[2] / 2) }' |
    while read -r id x y; do echo "$((id)) $x $y"; done | sort -n | head -n1 | cut -d' ' -f2-
}

for _ in $(seq 1 200); do [ -n "$(icon)" ] && break; sleep 0.05; done
[ -n "$(icon)" ] || { echo "idle: the tray icon did not dock" >&2; cat "$work/stderr" >&2; exit 1; }
sleep 2  # past start-up and the first redraw

hz=$(getconf CLK_TCK)
t0=$(ticks_of "$pid"); s0=$(date +%s.%N)
sleep "$span"
t1=$(ticks_of "$pid"); s1=$(date +%s.%N)
rss_idle=$(rss_of "$pid")

read -r x y <<<"$(icon)"
xdotool mousemove "$x" "$y" click 3
for _ in $(seq 1 200); do xwininfo -root -tree | grep "960x640" >/dev/null && break; sleep 0.05; done
xwininfo -root -tree | grep "960x640" >/dev/null || { echo "idle: the dashboard did not open" >&2; exit 1; }
sleep 2
rss_dashboard=$(rss_of "$pid")

awk -v t0="$t0" -v t1="$t1" -v s0="$s0" -v s1="$s1" -v hz="$hz" -v a="$rss_idle" -v b="$rss_dashboard" 'BEGIN {
  printf "cpu while idle:          %.3f %% of one core over %.0f s (%d ticks)\n", 100 * (t1 - t0) / hz / (s1 - s0), s1 - s0, t1 - t0
  printf "resident, tray only:     %.1f MB\n", a / 1024
  printf "resident, dashboard once: %.1f MB\n", b / 1024
}'
