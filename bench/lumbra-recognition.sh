#!/usr/bin/env bash
# Shot to text in the screenshot spice's recogniser beside the tesseract
# command, on a region-sized and a full-screen picture, with word errors.
#   bench/lumbra-recognition.sh [rounds] [--show]     (build first: scripts/build)
# --show also prints what each read the first time.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup" bench
build=${ORVIK_BUILD:-$root/build}
command -v tesseract >/dev/null || { echo "lumbra-recognition: the tesseract command is missing" >&2; exit 1; }
QT_QPA_PLATFORM=offscreen exec "$build/bench/bench_lumbra_recognition" "$@"
