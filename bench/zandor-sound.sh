#!/usr/bin/env bash
# The sound switcher beside pactl, in one run: a refresh of the spice (the
# device list with the default output's volume and mute) and a switch of the
# default output with the refresh after it, both answered from the backend's
# picture of the server; the switch again, timed until the server's change
# event is back; and `pactl list sinks` and `pactl set-default-sink`, each a
# process that connects, asks and waits for the server's answer.
#   bench/zandor-sound.sh [build dir]   (in a desktop: eval "$(scripts/desktop start)")
set -euo pipefail
"$(dirname "$0")/../scripts/setup" bench
build=${1:-build}
out=$(mktemp -d)
trap 'pactl set-default-sink speakers >/dev/null 2>&1 || true; rm -rf "$out"' EXIT

"$build/bench/bench_zandor" -csv refresh switchDefault >"$out/bench.csv"
told=$("$build/bench/bench_zandor" switchDefaultUntilTheServerSays 2>&1 | sed -n 's/^QINFO.*until told: //p')
hyperfine --shell=none --warmup 5 --runs 100 --export-json "$out/pactl.json" \
  'pactl list sinks' 'pactl set-default-sink headphones' >/dev/null 2>&1

# Qt Test's csv: "function","tag","metric",value,iterations,total; walltime in ms.
ours() { awk -F, -v f="\"$1\"" '$1 == f { gsub(/"/, "", $4); printf "%.2f µs", $4 * 1000 }' "$out/bench.csv"; }
theirs() {
  python3 - "$out/pactl.json" "$1" <<'PY'
import json, sys
r = json.load(open(sys.argv[1]))["results"][int(sys.argv[2])]
print("%.0f µs ± %.0f" % (r["mean"] * 1e6, r["stddev"] * 1e6))
PY
}

printf '%-16s %-21s %s\n' "" "Orvik (main thread)" "pactl (whole process)"
printf '%-16s %-21s %s\n' "refresh / list" "$(ours refresh)" "$(theirs 0)"
printf '%-16s %-21s %s\n' "switch default" "$(ours switchDefault)" ""
printf '%-16s %-21s %s\n' "  until told" "$told (median)" "$(theirs 1)"
echo "($(date -u +%F))"
