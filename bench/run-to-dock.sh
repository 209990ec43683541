#!/usr/bin/env bash
# Times a second scripts/run from its start to Orvik's icon docked in the tray,
# on a headless desktop of its own (so the program, not the desktop, is timed).
#   bench/run-to-dock.sh [rounds]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
rounds=${1:-5}
work=$(mktemp -d)
export ORVIK_DESKTOP_STATE=$work/desktop
eval "$("$root/scripts/desktop" start)" >/dev/null
export XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$XDG_CONFIG_HOME/orvik" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
echo '{"app.hasLaunched": true}' >"$XDG_CONFIG_HOME/orvik/defaults.json"  # no onboarding window
run_pid=
cleanup() {
  if [ -n "$run_pid" ]; then stop_run; fi
  "$root/scripts/desktop" stop
  rm -rf "$work"
}
trap cleanup EXIT

panel() { xwininfo -root -tree | awk '/"panel": \("panel" "trayer"\)/ {print $1; exit}'; }
docked() { xwininfo -tree -id "$(panel)" | grep '("orvik" "Orvik")' >/dev/null; }
stop_run() {
  local child
  child=$(ps -o pid= --ppid "$run_pid" | tr -d ' ')
  [ -n "$child" ] && kill "$child" 2>/dev/null || true
  wait "$run_pid" 2>/dev/null || true
  run_pid=
}
once() {  # prints the milliseconds to the docked icon
  local start end
  start=$(date +%s%N)
  "$root/scripts/run" >"$work/run.log" 2>&1 &
  run_pid=$!
  until docked; do
    kill -0 "$run_pid" 2>/dev/null || { cat "$work/run.log" >&2; return 1; }
    sleep 0.01
  done
  end=$(date +%s%N)
  stop_run
  until ! docked; do sleep 0.01; done
  echo $(((end - start) / 1000000))
}

once >/dev/null  # the first run may build and set up
for _ in $(seq 1 "$rounds"); do echo "second scripts/run to the docked icon: $(once) ms"; done
