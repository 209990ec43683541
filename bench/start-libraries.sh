#!/usr/bin/env bash
# What the dynamic loader costs a start: for each program given (build/app/orvik
# when none is), the libraries it maps before main, the median time of
# `orvik --version` (which needs no display and does little else), and the
# libraries that only libpulse (the sound switcher), OpenSSL's libcrypto (the
# update check) or Tesseract bring with them; then, for the program's modules
# beside build/app/orvik, what each maps beyond the program and the median
# time of its load (build/bench/bench_module_load, a fresh process each round).
#   bench/start-libraries.sh [rounds] [program...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
rounds=21
if [[ ${1:-} =~ ^[0-9]+$ ]]; then rounds=$1; shift; fi
programs=("$@")
[ ${#programs[@]} -gt 0 ] || programs=("$root/build/app/orvik")

# The libraries a file brings, one path a line.
closure() { ldd "$1" | awk '/=> \// {print $3}' | sort -u; }

median_ms() {
  local program=$1 times=() start end
  for _ in $(seq 1 "$rounds"); do
    start=$(date +%s%N)
    "$program" --version >/dev/null
    end=$(date +%s%N)
    times+=($(((end - start) / 1000)))
  done
  printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {printf "%.1f", a[int((NR+1)/2)]/1000}'
}

echo "$(date -u +%F): $rounds rounds"
for program in "${programs[@]}"; do
  all=$(closure "$program")
  echo "$program: $(echo "$all" | wc -l) libraries, --version in $(median_ms "$program") ms (median)"
  needed=$(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
  for lib in libpulse.so.0 libcrypto.so.3 libtesseract.so.5; do
    path=$(echo "$all" | grep "/$lib\$" || true)
    [ -n "$path" ] || { echo "  $lib: not linked"; continue; }
    # What the program would map without it: the closures of the others it links.
    rest=$(for other in $needed; do
             [ "$other" = "$lib" ] && continue
             p=$(echo "$all" | grep "/$other\$" || true)
             if [ -n "$p" ]; then echo "$p"; closure "$p"; fi
           done | sort -u)
    only=$(comm -23 <(echo "$all") <(echo "$rest") | wc -l)
    echo "  $lib: $only libraries only through it"
  done
done

# The modules, loaded as the program loads them: the shell once the icon has
# docked, beyond what the program maps; a spice's when it first steeps, beyond
# what the program and its shell map.
modules=$root/build/lib/orvik
for entry in orvik-shell:orvik_start_shell orvik-soundserver:orvik_make_sound_connection \
             orvik-recogniser:orvik_make_text_reading; do
  module=$modules/${entry%%:*}.so
  [ -f "$module" ] || continue
  if [ "${entry%%:*}" = orvik-shell ]; then
    mapped=$(closure "$root/build/app/orvik")
    after=()
  else
    mapped=$( (closure "$root/build/app/orvik"; closure "$modules/orvik-shell.so") | sort -u)
    after=(--after "$modules/orvik-shell.so")
  fi
  beyond=$(comm -23 <(closure "$module") <(echo "$mapped") | wc -l)
  times=()
  for _ in $(seq 1 "$rounds"); do times+=("$("$root/build/bench/bench_module_load" "${after[@]}" "$module" "${entry#*:}")"); done
  load=$(printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {printf "%.1f", a[int((NR+1)/2)]/1000}')
  echo "$(basename "$module"): $((beyond + 1)) libraries mapped by its load, in $load ms (median)"
done
