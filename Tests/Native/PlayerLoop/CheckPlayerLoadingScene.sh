#!/usr/bin/env bash
# The player on the sample data enters the loading scene in batch mode: a copy of the sample data
# folder has its main data written with the loading scene as the first scene "Global" enters, and
# the player runs for the frames given. The loading level must load, its screen must come from the
# resources and run its progress, and no script may fail.
#   CheckPlayerLoadingScene.sh <player> <data writer> <assembly folder> <sample data folder>
#                              <sample source folder> <work folder> <frames>
set -euo pipefail
PLAYER=$1 WRITER=$2 MANAGED=$3 SAMPLE=$4 SOURCES=$5 WORK=$6 FRAMES=$7

rm -rf "$WORK"
mkdir -p "$WORK/Data"
for file in "$SAMPLE"/*; do
  [ "$(basename "$file")" = mainData ] || ln -s "$file" "$WORK/Data/"
done
sed "s/signInScene = [A-Za-z]*/signInScene = Loading/" "$SOURCES/mainData.content" >"$WORK/mainData.content"
grep -q "signInScene = Loading" "$WORK/mainData.content" || { echo "no sign-in scene in $SOURCES/mainData.content"; exit 1; }
bash "$(dirname "$0")/../Support/WriteSampleMainData.sh" "$WRITER" "$MANAGED" "$SOURCES" "$WORK/mainData.content" "$WORK/Data"

status=0
"$PLAYER" -batchmode -data "$WORK/Data" -frames "$FRAMES" >"$WORK/player.log" 2>&1 || status=$?
fail() { echo "$1"; echo "--- player:"; cat "$WORK/player.log"; exit 1; }
[ "$status" -eq 0 ] || fail "the player ended with status $status"
grep -q "Level 2 (Loading) loaded" "$WORK/player.log" || fail "the loading level was not loaded"
grep -q "Exception" "$WORK/player.log" && fail "a script failed"
grep -q "The child prefab" "$WORK/player.log" && fail "the loading screen is not in the resources"
echo "the loading scene ran"
