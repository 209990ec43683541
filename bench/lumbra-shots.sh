#!/usr/bin/env bash
# What whole-screen shots cost with the screenshot tool's pane open: resident
# memory after every 20 shots up to 80, and the longest turn of the event loop
# (the watchdog's own figure) over the run. maim is a script that hands over
# one whole screen of the test desktop each time.
#
#   bench/lumbra-shots.sh [shots]     (build first: scripts/build)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ORVIK_BUILD:-$root/build}
shots=${1:-80}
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

mkdir -p "$work/config/orvik" "$work/runtime" "$work/bin"
chmod 700 "$work/runtime"
printf '{ "app.hasLaunched": true, "stall.selection": "lumbra", "spice.lumbra.enabled": true }\n' \
  >"$work/config/orvik/defaults.json"
convert -size 1280x800 xc:'#F4F1EC' "$work/screen.png"
cat >"$work/bin/maim" <<SCRIPT
#!/bin/sh
for file; do :; done
cat '$work/screen.png' > "\$file"
echo >> '$work/runs'
SCRIPT
chmod +x "$work/bin/maim"
touch "$work/runs"

PATH="$work/bin:$PATH" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" ORVIK_OPEN_DASHBOARD= \
  ORVIK_WATCHDOG_MS=50 "$build/app/orvik" 2>"$work/stderr" &
pid=$!

ticks_of() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
rss_of() { awk '/^Rss:/ { print $2 }' "/proc/$1/smaps_rollup"; }
settle() {  # until a second passes with next to no processor time spent
  local last now
  last=$(ticks_of "$pid")
  while sleep 1; now=$(ticks_of "$pid"); [ $((now - last)) -gt 5 ]; do last=$now; done
}

dashboard=
for _ in $(seq 1 200); do
  dashboard=$(xwininfo -root -tree | awk '/\("orvik" "Orvik"\) +960x640/ && !found { print $1; found = 1 }')
  [ -n "$dashboard" ] && break
  sleep 0.05
done
[ -n "$dashboard" ] || { echo "lumbra-shots: the dashboard did not open" >&2; exit 1; }
settle
# "Whole screen", found as a reader finds it (the page is read at twice its size).
import -window "$dashboard" "$work/pane.png"
convert "$work/pane.png" -colorspace gray -resize 200% -negate "$work/page.png"
read -r x y < <(tesseract "$work/page.png" stdout tsv 2>/dev/null |
  awk -F'\t' '$12 == "Whole" && !found { print int(($7 + $9 / 2) / 2), int(($8 + $10 / 2) / 2); found = 1 }')
read -r left top < <(xwininfo -id "$dashboard" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { print x, $4 }')

echo "resident at start: $(rss_of "$pid") kB"
for ((taken = 1; taken <= shots; ++taken)); do
  xdotool mousemove $((left + x)) $((top + y)) click 1
  while [ "$(wc -l <"$work/runs")" -lt "$taken" ]; do sleep 0.02; done
  if ((taken % 20 == 0)); then
    settle
    echo "resident after $taken shots: $(rss_of "$pid") kB"
  fi
done
kill -TERM "$pid"
wait "$pid" || true
pid=
grep '^event-loop turns' "$work/stderr"
