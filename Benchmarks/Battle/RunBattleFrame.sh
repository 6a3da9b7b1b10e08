#!/usr/bin/env bash
# Runs the battle frame benchmark (BattleFrame.play) against the game server in the world of the
# second chapter, through the play tests' runner, and prints its measure line. From a built tree:
#   Benchmarks/Battle/RunBattleFrame.sh [build folder]        (all cores)
#   taskset -c 0 Benchmarks/Battle/RunBattleFrame.sh          (one core: Mesa shares it)
set -euo pipefail
SOURCE=$(cd "$(dirname "$0")/../.." && pwd)
BUILD=$(realpath "${1:-$SOURCE/build}")
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
bash "$SOURCE/Tests/Native/Play/RunPlay.sh" "$BUILD/Tests/Native/Play/tarnu-play" "$BUILD/Tools/GameServer/tarnu-gameserver" \
  "$BUILD/Tools/tarnu-datawriter" "$BUILD/Data/Managed" "$BUILD/Data" "$SOURCE/Data/Sample" "$WORK/run" "$WORK/references" \
  --world "$SOURCE/Tests/Native/Play/Battle/ChapterTwoWorld.sql" --scene-data 1203 "$SOURCE/Benchmarks/Battle/CrowdedThrone.json" \
  "$SOURCE/Benchmarks/Battle/BattleFrame.play" | grep '^play: measure'
