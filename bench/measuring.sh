# Shared by compare.sh and steam.sh (sourced, not run): a headless desktop of
# their own, programs started with a configuration of their own, and the
# figures of a running program from procfs.
#
# Needs: $root, $build and $work set by the caller.

# The processor the programs see. The shell's load timer steams the glass
# whenever the machine is busier than its threshold, so on a loaded build
# machine "at rest" would include the steam. In a private mount namespace
# /proc/stat is a file of ours: frozen, it shows no busy share at all;
# processor_busy makes the next reading a busy one.
private_namespace() {  # private_namespace "$0" "$@": re-runs the script in one, once
  [ -n "${ORVIK_BENCH_NAMESPACE:-}" ] && return 0
  ORVIK_BENCH_NAMESPACE=1 exec unshare --mount --propagation private -- "$@"
}
freeze_processor() {
  cp /proc/stat "$work/stat"
  mount --bind "$work/stat" /proc/stat
}

processor_busy() {  # every tick since the last reading was a busy one
  awk 'NR == 1 { $2 += 100000 } { print }' "$work/stat" >"$work/stat.next"
  cat "$work/stat.next" >"$work/stat"  # in place: the bind mount holds this inode
}

# bench_build <targets...>: builds what the script runs, before it measures.
bench_build() { ORVIK_BUILD=$build ORVIK_JOBS=${ORVIK_JOBS:-4} "$root/scripts/build" "$@" >/dev/null; }

# on_a_desktop_of_its_own <pid variables...>: a fresh $work and a headless
# desktop, and at exit the programs whose ids those variables hold stopped,
# the desktop stopped and $work removed.
on_a_desktop_of_its_own() {
  work=$(mktemp -d)
  bench_programs="$*"
  trap 'for v in $bench_programs; do [ -n "${!v:-}" ] && stop "${!v}"; done; desktop_stop; rm -rf "$work"' EXIT
  desktop_start
}

desktop_start() {
  eval "$(ORVIK_DESKTOP_STATE="$work/desktop" "$root/scripts/desktop" start)" >/dev/null
}
desktop_stop() { ORVIK_DESKTOP_STATE="$work/desktop" "$root/scripts/desktop" stop >/dev/null 2>&1 || true; }

# poll <seconds> <command...>: true as soon as the command is, false at the deadline.
poll() {
  local deadline=$(($(date +%s%N) + $1 * 1000000000)); shift
  until "$@" >/dev/null 2>&1; do
    [ "$(date +%s%N)" -lt "$deadline" ] || return 1
    sleep 0.05
  done
}

gone() { local st; st=$(ps -o stat= -p "$1" 2>/dev/null) || return 0; [ -z "$st" ] || [ "${st#Z}" != "$st" ]; }
stop() {  # stop <pid>: SIGTERM, then waits for it to go
  kill -TERM "$1" 2>/dev/null || true
  poll 10 gone "$1" || kill -KILL "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}

# configure <folder> <json>: a configuration folder holding Orvik's settings file.
configure() {
  mkdir -p "$1/orvik"
  printf '%s\n' "$2" >"$1/orvik/defaults.json"
}

# launch <instance> <config folder> <program> [arguments...]: starts the
# program timed to its docked icon; sets $launched (its pid) and $dock_file.
launch() {
  local instance=$1 config=$2; shift 2
  dock_file=$(mktemp "$work/dock.XXXXXX")
  rm -f "$dock_file"
  XDG_CONFIG_HOME="$config" "$build/bench/bench_dock_time" "$instance" "$dock_file" "$@" \
    >>"$work/programs.log" 2>&1 &
  launched=$!
}
docked_ms() {  # docked_ms <dock file> <pid>: waits for the icon, prints the milliseconds
  poll 20 test -s "$1" || { echo "measuring: pid $2 did not dock its icon" >&2; tail -n 20 "$work/programs.log" >&2; return 1; }
  cat "$1"
}

# tasks <pid>: a line per thread: tid, voluntary and involuntary context
# switches, nanoseconds on a processor, name.
tasks() {
  local t
  for t in /proc/"$1"/task/*; do
    awk -v tid="${t##*/}" -v run="$(cut -d' ' -f1 "$t/schedstat" 2>/dev/null || echo 0)" -F'\t' '
      /^Name:/ { name = $2 } /^voluntary_ctxt_switches:/ { v = $2 } /^nonvoluntary_ctxt_switches:/ { n = $2 }
      END { printf "%s\t%d\t%d\t%s\t%s\n", tid, v, n, run, name }' "$t/status" 2>/dev/null || true
  done
}

# memory <pid>: "rss pss uss anon" in kB. Anonymous memory is what the
# program holds for itself (heap, stacks, pixmaps): unlike the shared share
# of PSS it does not swing with what other programs map.
memory() {
  awk '/^Rss:/ { r = $2 } /^Pss:/ { p = $2 } /^Private_(Clean|Dirty):/ { u += $2 } /^Anonymous:/ { a = $2 }
    END { print r, p, u, a }' "/proc/$1/smaps_rollup"
}

# span_figures <before> <after> <seconds>: from two task samples, the
# program's processor share ("cpu <percent of a core>"), its wake-ups a second
# ("wakeups <n>") and each thread's ("thread <name> <n>"); a thread that
# started during the span counts from zero, one that ended is lost.
span_figures() {
  awk -F'\t' -v span="$3" '
    NR == FNR { v[$1] = $2; run[$1] = $4; next }
    { dv = $2 - v[$1]; cpu += $4 - run[$1]; total += dv; byName[$5] += dv }
    END {
      printf "cpu %.4f\nwakeups %.3f\n", 100 * cpu / 1e9 / span, total / span
      for (n in byName) printf "thread %s\t%.3f\n", n, byName[n] / span
    }' "$1" "$2"
}
