#!/usr/bin/env bash
# How long a large copy costs the clipboard spice on the X clipboard: xclip
# offers a text of the given size, bench_clipboard_read reads and classifies it.
#   bench/clipboard-read.sh [build dir] [megabytes]   (in a desktop: scripts/desktop start)
set -euo pipefail
build=${1:-build}
megabytes=${2:-32}
file=$(mktemp)
trap 'rm -f "$file"; [ -n "${owner:-}" ] && kill "$owner" 2>/dev/null || true' EXIT
head -c $((megabytes * 1024 * 1024)) /dev/zero | tr '\0' 'a' | fold -w 79 >"$file"
"$build/bench/bench_clipboard_read" &
reader=$!
sleep 0.5
xclip -selection clipboard -quiet "$file" >/dev/null 2>&1 &
owner=$!
wait "$reader"
