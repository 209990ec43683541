#!/usr/bin/env bash
# What loading a set of libraries costs a start, apart from anything the
# program does: an empty main() linked against the libraries the program
# maps before its icon docks (build/app/orvik's DT_NEEDED), against those and
# its shell module's (what the program mapped before the shell was a module),
# against those less a group, and against the bare tray icon's
# (build/bench/bench_floor_tray), each run many times in a fresh process. The
# difference between two sets is what their libraries cost a start, before
# the first line of main.
#   bench/library-sets.sh [rounds]     (build first: scripts/build)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ORVIK_BUILD:-$root/build}
rounds=${1:-41}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The libraries a program names, as linker arguments; the C and C++ runtime stay implied.
needed() {
  readelf -d "$1" | sed -n 's/.*Shared library: \[\(.*\)\]/\1/p' |
    grep -v -E '^(ld-linux|libc\.so|libm\.so|libgcc_s|libstdc\+\+)' | sed 's/^/-l:/' | tr '\n' ' '
}

median_ms() {
  local program=$1 times=() start end
  for _ in $(seq 1 "$rounds"); do
    start=$(date +%s%N)
    "$program"
    end=$(date +%s%N)
    times+=($(((end - start) / 1000)))
  done
  printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {printf "%.1f", a[int((NR+1)/2)]/1000}'
}

echo 'int main(void) { return 0; }' >"$work/empty.c"
program=$(needed "$build/app/orvik")
shell=$(find "$build/lib" -name orvik-shell.so | head -1)
[ -n "$shell" ] || { echo "library-sets: no orvik-shell.so under $build/lib (scripts/build)" >&2; exit 1; }
whole=$( (tr ' ' '\n' <<<"$program"; tr ' ' '\n' <<<"$(needed "$shell")") | grep . | sort -u | tr '\n' ' ')
floor=$(needed "$build/bench/bench_floor_tray")
without() { tr ' ' '\n' <<<"$whole" | grep -v -E "$1" | tr '\n' ' '; }
quick='libQt6(Quick|QuickControls2|Qml|Svg)\.'
network='libQt6Network\.|libcrypto\.'

echo "an empty program linked against each set, median of $rounds starts ($(date -u +%F)):"
row() {  # row <label> <linker arguments>
  gcc -O2 "$work/empty.c" -o "$work/empty" -Wl,--no-as-needed $2
  printf '  %-62s %6s ms  (%d libraries mapped)\n' "$1" "$(median_ms "$work/empty")" \
    "$(ldd "$work/empty" | grep -c '=> /')"
}
row "the bare tray icon's" "$floor"
row "Orvik's before its icon docks" "$program"
row "Orvik's with its shell's" "$whole"
row "Orvik's with its shell's, less Qt Quick, QML and SVG" "$(without "$quick")"
row "Orvik's with its shell's, less Qt Network and libcrypto" "$(without "$network")"
row "Orvik's with its shell's, less both" "$(without "$quick|$network")"
