#!/usr/bin/env bash
# Time from process start to the first frame of the player in batch mode on the sample data:
# runs `tarnu -batchmode -frames 1` repeatedly and prints the median and the spread in
# milliseconds. Usage: Benchmarks/StartupLatency.sh [build dir] [runs]
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${1:-$ROOT/build}"
RUNS="${2:-15}"
times=()
for _ in $(seq "$RUNS"); do
  start=$(date +%s%N)
  "$BUILD/tarnu" -data "$BUILD/Data" -batchmode -frames 1 >/dev/null 2>&1
  end=$(date +%s%N)
  times+=($(( (end - start) / 1000000 )))
done
printf '%s\n' "${times[@]}" | sort -n | awk '{ v[NR] = $1 } END { printf "runs %d  median %d ms  min %d ms  max %d ms\n", NR, v[int((NR + 1) / 2)], v[1], v[NR] }'
