#!/usr/bin/env bash
# Resident memory of a small window of the kit's shared views on each Qt Quick
# renderer, under the headless desktop (xcb). Prints one line per renderer and
# the median of a few runs.
#
#   bench/renderer-memory.sh            # ORVIK_BUILD names the build folder
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ORVIK_BUILD:-$root/build}
bench=$build/bench/bench_renderer_window
runs=${RUNS:-5}

[ -x "$bench" ] || { echo "renderer-memory: build bench_renderer_window first ($bench)" >&2; exit 1; }

if [ -z "${DISPLAY:-}" ]; then
  export ORVIK_DESKTOP_STATE="${TMPDIR:-/tmp}/orvik-bench-desktop-$(id -u)"
  eval "$("$root/scripts/desktop" start)"
  trap '"$root/scripts/desktop" stop' EXIT
fi
export QT_QPA_PLATFORM=xcb
unset QT_QUICK_BACKEND QSG_RHI_BACKEND

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

measure() {  # measure <label> <env assignments...>
  local label=$1; shift
  local rss=() line
  for _ in $(seq 1 "$runs"); do
    line=$(env "$@" "$bench")
    rss+=("$(sed -n 's/.*rss_kb=\([0-9]*\).*/\1/p' <<<"$line")")
  done
  local mid
  mid=$(printf '%s\n' "${rss[@]}" | median)
  printf '%-9s %s  resident (median of %d): %d kB = %.1f MB\n' "$label" "${line%% rss_kb*}" "$runs" "$mid" "$(echo "$mid / 1024" | bc -l)"
}

measure software QT_QUICK_BACKEND=software
measure opengl QSG_RHI_BACKEND=opengl
measure default
