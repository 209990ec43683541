#!/usr/bin/env bash
# The storage scan's rate in entries a second, beside `du -s` over the same
# folders of one generated home, and beside gdu and ncdu when they are
# installed (Debian's gdu and ncdu; this script installs neither), warm (the
# tree in the page cache) and, with --cold, also after dropping the page
# cache before each run (root).
#   bench/drummet-scan.sh [--cold] [entries]     (build first: scripts/build)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup" bench
build=${ORVIK_BUILD:-$root/build}
cold=
if [ "${1:-}" = --cold ]; then cold=1; shift; fi
entries=${1:-500000}
command -v hyperfine >/dev/null || { echo "drummet-scan: needs hyperfine (apt-get install hyperfine)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
home="$work/home"
scan="$build/bench/bench_drummet_scan"

made=$("$scan" generate "$home" "$entries")
echo "generated home: $made entries"

# The home holds only the scanned folders, so du, gdu and ncdu walk what the scan walks.
commands=()
for workers in 1 2 4 8; do
  label="scan, $workers thread"
  if [ "$workers" -gt 1 ]; then label+=s; fi
  commands+=(-n "$label" "$scan scan $home $workers")
done
commands+=(-n "du -s" "du -s --apparent-size $home")
if command -v gdu >/dev/null; then commands+=(-n "gdu" "gdu -n -p -s -a $home"); fi
if command -v ncdu >/dev/null; then commands+=(-n "ncdu" "ncdu -0 -o /dev/null $home"); fi
echo "$(date -u +%F), $(nproc) processors"
run() {  # run <label> <hyperfine options...>
  local label=$1; shift
  hyperfine --style none --export-json "$work/$label.json" "$@" "${commands[@]}" >/dev/null 2>&1
  echo "$label:"
  python3 - "$work/$label.json" "$made" <<'PY'
import json, sys
data, entries = json.load(open(sys.argv[1])), int(sys.argv[2])
for r in data["results"]:
    print(f"  {r['command']:<18} {r['mean'] * 1000:8.1f} ms ± {r['stddev'] * 1000:5.1f}  {entries / r['mean'] / 1e6:6.2f} M entries/s")
PY
}
run warm --warmup 2 --runs 10
if [ -n "$cold" ]; then run cold --prepare 'sync; echo 3 > /proc/sys/vm/drop_caches' --runs 5; fi
