#!/usr/bin/env bash
# How long a large copy costs the clipboard spice on the X clipboard: xclip
# offers a text of the given size, bench_clipboard_read reads and classifies it
# and says how long the event loop was held at the most.
#   bench/clipboard-read.sh [build dir] [megabytes]   (in a desktop: scripts/desktop start)
set -euo pipefail
build=${1:-build}
megabytes=${2:-32}
dir=$(mktemp -d)
trap 'rm -rf "$dir"; [ -n "${owner:-}" ] && kill "$owner" 2>/dev/null || true' EXIT
head -c $((megabytes * 1024 * 1024)) /dev/zero | tr '\0' 'a' | fold -w 79 >"$dir/text"
"$build/bench/bench_clipboard_read" >"$dir/out" &
reader=$!
for _ in $(seq 1 200); do grep watching "$dir/out" >/dev/null && break; sleep 0.05; done
xclip -selection clipboard -quiet "$dir/text" >/dev/null 2>&1 &
owner=$!
wait "$reader"
grep -v watching "$dir/out"
