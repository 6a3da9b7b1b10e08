#!/usr/bin/env bash
# Damages one file of a copy of the player's data folder and checks that the player refuses it: exit
# status 1 (no abort) and a refusal line that names the file.
#   CheckDamagedDataFile.sh <tarnu> <data folder> <scratch folder> <file> <damage>
# damage: missing; cut (its first half); metadata (16 bytes changed after a serialized file's header,
# in its object table); data (16 bytes changed at the start of its first object's data); typeref (an
# assembly's first type reference named by a string index beyond the string heap).
set -euo pipefail
player=$1 data=$2 scratch=$3 file=$4 damage=$5
rm -rf "$scratch"
mkdir -p "$scratch/home"
cp -a "$data" "$scratch/Data"
target="$scratch/Data/$file"
python3 - "$target" "$damage" <<'EOF'
import os, sys
path, damage = sys.argv[1], sys.argv[2]
if damage == "missing":
    os.remove(path)
    sys.exit(0)
data = bytearray(open(path, "rb").read())
u32 = lambda at: int.from_bytes(data[at:at + 4], "little")
def flip(at):
    for i in range(at, at + 16):
        data[i] ^= 0x5A
if damage == "cut":
    data = data[:len(data) // 2]
elif damage == "metadata":
    flip(40)
elif damage == "data":
    flip(int.from_bytes(data[12:16], "big"))
elif damage == "typeref":
    root = data.index(b"BSJB")
    at = root + 16 + u32(root + 12) + 2
    streams = int.from_bytes(data[at:at + 2], "little")
    at += 2
    for _ in range(streams):
        offset, name = u32(at), data[at + 8:data.index(0, at + 8)]
        if name == b"#~":
            tables = root + offset
            wide = data[tables + 6]
            string, guid = (4 if wide & 1 else 2), (4 if wide & 2 else 2)
            valid = int.from_bytes(data[tables + 8:tables + 16], "little")
            rows = tables + 24 + 4 * bin(valid).count("1")
            # Past the Module row, and past the TypeRef row's resolution scope (2 bytes in these).
            name_index = rows + 2 + string + 3 * guid + 2
            data[name_index:name_index + string] = b"\xff" * string
            break
        at = (at + 8 + len(name) + 4) & ~3
    else:
        sys.exit("no metadata tables in " + path)
else:
    sys.exit("unknown damage " + damage)
open(path, "wb").write(data)
EOF
# A home and, where the machine allows it, a network of its own: the sample signs in at a fixed port.
status=0
HOME="$scratch/home" XDG_DATA_HOME="$scratch/home/data" XDG_CONFIG_HOME="$scratch/home/config" \
  timeout 120 bash "$(dirname "$0")/../Support/OwnNetwork.sh" "$player" -batchmode -data "$scratch/Data" -frames 40 \
  > "$scratch/output.txt" 2>&1 || status=$?
name=$(basename "$file")
if [ "$status" != 1 ]; then
  cat "$scratch/output.txt"
  echo "FAIL: exit status $status with $file $damage, expected 1"
  exit 1
fi
if ! grep -E "damaged|could not be read|is missing|corrupted|failed|can not be loaded" "$scratch/output.txt" | grep -q -F "$name"; then
  cat "$scratch/output.txt"
  echo "FAIL: no refusal names $name ($damage)"
  exit 1
fi
rm -rf "$scratch"
