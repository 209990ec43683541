#!/usr/bin/env bash
# What a large drop costs the file shelf: Orvik with the shelf on screen, and
# another program (the shelf's drag partner) dragging 1,000, 3,000 and 10,000
# files onto it through XDND. For each, the watchdog's longest turn of the
# whole run (with when it began, beside when the drop was let go, to tell the
# drop from the start-up) and the resident memory after the drop.
#
#   bench/shelf-drop.sh [counts...]     (build first: scripts/build)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ORVIK_BUILD:-$root/build}
counts=("$@")
[ ${#counts[@]} -gt 0 ] || counts=(0 1000 3000 10000)
# shellcheck source=bench/measuring.sh
source "$root/bench/measuring.sh"

bench_build orvik drag_partner
orvik= partner=
on_a_desktop_of_its_own orvik partner

# window_of <size> <class>: the id of the first viewable window of that size and class.
window_of() {
  xwininfo -root -tree | awk -v size="$1" -v class="$2" 'index($0, class) && $0 ~ (" " size "\\+") { print $1 }' |
    while read -r id; do xwininfo -id "$id" | grep -q IsViewable && { echo "$id"; break; }; done
}
shelf_window() { window_of 340x128 '"orvik" "Orvik"'; }
shelf_shows() { [ -n "$(shelf_window)" ]; }
centre() {  # centre <window id>: "x y" of its middle on the root
  xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
    /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x + int(w / 2), y + int(h / 2) }'
}

echo "files dropped, longest turn of the run (ms, at s), turns over 50 ms, drop let go at (s), resident memory after (MB)"
for n in "${counts[@]}"; do
  rm -rf "$work/files" "$work/config" "$work/runtime"
  mkdir -p "$work/files" "$work/runtime"
  chmod 700 "$work/runtime"
  (cd "$work/files" && seq -f 'file-%05g.txt' 1 "$n" | xargs -r touch)
  seq -f "$work/files/file-%05g.txt" 1 "$n" >"$work/list"
  configure "$work/config" '{ "app.hasLaunched": true, "spice.crimble.enabled": true }'

  started=$(date +%s%N)
  ORVIK_WATCHDOG_MS=50 XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" \
    "$build/app/orvik" 2>"$work/stderr" &
  orvik=$!
  poll 20 shelf_shows || { echo "shelf-drop: no shelf" >&2; exit 1; }
  shelf=$(shelf_window)
  sleep 1  # past start-up

  dropped=$started
  if [ "$n" -gt 0 ]; then
    "$build/spices/Crimble/tests/drag_partner" source copy "@$work/list" >"$work/partner" &
    partner=$!
    poll 20 grep -q '^ready' "$work/partner" || { echo "shelf-drop: no drag partner" >&2; exit 1; }
    read -r fx fy < <(centre "$(awk '/^ready/ { printf "0x%x", $2 }' "$work/partner")")
    read -r tx ty < <(centre "$shelf")
    steps=(mousemove "$fx" "$fy" sleep 0.2 mousedown 1)
    for i in 1 2 3 4 5 6 7 8; do
      steps+=(sleep 0.1 mousemove $((fx + (tx - fx) * i / 8)) $((fy + (ty - fy) * i / 8)))
    done
    steps+=(sleep 0.4 mousemove $((tx + 1)) "$ty" sleep 0.4)
    xdotool "${steps[@]}"
    dropped=$(date +%s%N)
    xdotool mouseup 1
    poll 30 grep -q '^dragged' "$work/partner" || { echo "shelf-drop: the drag did not end" >&2; exit 1; }
  fi
  sleep 2  # the sizes read, the strip redrawn
  read -r rss _ _ < <(memory "$orvik")
  [ -z "$partner" ] || { stop "$partner"; partner=; }
  stop "$orvik"; orvik=
  [ "$n" -eq 0 ] || grep -q 'dragged copy' "$work/partner" || { echo "shelf-drop: the drop was not taken" >&2; exit 1; }
  awk -v n="$n" -v at="$(((dropped - started) / 1000000))" -v rss="$rss" '
    /^event-loop turns/ { match($0, /longest [0-9.]+ ms at [0-9.]+ s, [0-9]+ over/); split(substr($0, RSTART, RLENGTH), f, "[ ,]+")
      printf "%6d  %7s ms at %5s s  %3d  %6.2f s  %5.1f MB\n", n, f[2], f[5], f[7], at / 1000, rss / 1024 }' "$work/stderr"
done
