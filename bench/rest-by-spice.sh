#!/usr/bin/env bash
# Orvik at rest with one default spice at a time, then none and all the
# default ones, on a headless desktop of its own: the processor share and
# the wake-ups a second over each span. Shows what a wake-up costs on this
# machine, beside what each spice's work adds to it.
#   bench/rest-by-spice.sh [span seconds]     (runs as root: /proc/stat frozen, as in compare.sh)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ORVIK_BUILD:-$root/build}
span=${1:-40}
# shellcheck source=bench/measuring.sh
source "$root/bench/measuring.sh"
private_namespace "$0" "$@"
bench_build orvik bench_dock_time
orvik=
on_a_desktop_of_its_own orvik
freeze_processor
defaults=(brumel ostrel pellow vantor)
off=
for id in "${defaults[@]}"; do off+=", \"spice.$id.enabled\": false"; done
configure "$work/none" "{ \"app.hasLaunched\": true $off }"
for id in "${defaults[@]}"; do configure "$work/$id" "{ \"app.hasLaunched\": true $off, \"spice.$id.enabled\": true }"; done
configure "$work/default" '{ "app.hasLaunched": true }'
echo "at rest, ${span} s a case ($(date -u +%F)):"
for case in none "${defaults[@]}" default; do
  launch orvik "$work/$case" "$build/app/orvik"; orvik=$launched
  docked_ms "$dock_file" "$orvik" >/dev/null
  sleep 5
  tasks "$orvik" >"$work/before"; t0=$(date +%s%N)
  sleep "$span"
  tasks "$orvik" >"$work/after"; t1=$(date +%s%N)
  span_figures "$work/before" "$work/after" "$(awk -v a="$t0" -v b="$t1" 'BEGIN { print (b - a) / 1e9 }')" |
    awk -v c="$case" '/^cpu / { cpu = $2 } /^wakeups / { w = $2 }
      END { printf "  %-8s %.4f %% of a core, %.2f wake-ups a second, %s µs a wake-up\n", c, cpu, w, (w > 0 ? sprintf("%.0f", cpu * 1e4 / w) : "-") }'
  stop "$orvik"; orvik=
done
umount /proc/stat 2>/dev/null || true
