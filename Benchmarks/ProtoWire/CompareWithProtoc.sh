#!/usr/bin/env bash
# The wire level, the model's contracts and the generated codecs of ProtoWireBenchmark.exe against protoc-generated C++
# (ProtocEncodeBenchmark), the two programs taking turns round by round so that the machine's
# load falls on both alike. Prints each row's median messages per second and its ratio to protoc
# (encode to BM_ProtocEncode, decode and merge rows to BM_ProtocDecode, which reuses its message, and to
# BM_ProtocDecodeFresh). Usage: Benchmarks/ProtoWire/CompareWithProtoc.sh [build dir] [rounds]
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
BUILD="${1:-$ROOT/build}"
ROUNDS="${2:-5}"
results=$(mktemp)
trap 'rm -f "$results"' EXIT
for _ in $(seq "$ROUNDS"); do
  "$BUILD/Benchmarks/ProtoWire/ProtocEncodeBenchmark" --benchmark_min_time=1 2>/dev/null \
    | awk '/^BM_Protoc/ { for (i = 1; i <= NF; i++) if ($i ~ /^items_per_second=/) { v = substr($i, 18); m = 1;
        if (v ~ /k\/s$/) m = 1e3; if (v ~ /M\/s$/) m = 1e6; sub(/[kM]?\/s$/, "", v); print $1, v * m } }' >>"$results"
  mono "$BUILD/Data/Managed/ProtoWireBenchmark.exe" \
    | awk '/wire level/ { part = "wire" } /contracts/ { part = "contract" } /generated codecs/ { part = "generated" }
           /messages\/s/ { rate = $(NF - 1); gsub(/,/, "", rate); name = $0; sub(/ +[0-9,]+ messages\/s/, "", name); gsub(/ /, "_", name);
                           print part "_" name, rate }' >>"$results"
done
sort -k1,1 -k2,2n "$results" | awk '
  { v[$1, ++n[$1]] = $2 }
  END {
    for (k in n) med[k] = v[k, int((n[k] + 1) / 2)]
    split("wire_encode wire_decode wire_decode_reused contract_encode contract_decode contract_merge generated_encode generated_decode", rows, " ")
    printf "%-22s %14s %12s %14s\n", "row (median)", "messages/s", "protoc/this", "fresh/this"
    for (p in med) if (p ~ /^BM_/) printf "%-22s %14.0f\n", p, med[p]
    for (i = 1; i <= 8; i++) {
      r = rows[i]; base = r ~ /encode/ ? med["BM_ProtocEncode"] : med["BM_ProtocDecode"]
      fresh = r ~ /decode/ ? sprintf("%14.2f", med["BM_ProtocDecodeFresh"] / med[r]) : ""
      printf "%-22s %14.0f %12.2f %s\n", r, med[r], base / med[r], fresh
    }
  }'
