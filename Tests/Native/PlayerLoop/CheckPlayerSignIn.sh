#!/usr/bin/env bash
# The player on the sample data signs in at the test game server's play scenario: the server takes a
# free port, a copy of the sample data folder has its main data written with that gateway port and
# the channel route (the sample's own form route needs typing), and the player runs in batch mode
# for the frames given. The boot level's "Global" must load the sign-in level, whose entry scene
# asks the gateway for the game server and whose sign-in panel opens the channel's sign-in, and the
# channel's test account must sign in, with no collider of its interface refused: the server's
# transcript shows the gateway asked, then the sign-in request answered, not refused.
#   CheckPlayerSignIn.sh <player> <test server> <data writer> <assembly folder> <sample data folder>
#                        <sample source folder> <work folder> <frames>
set -euo pipefail
PLAYER=$1 SERVER=$2 WRITER=$3 MANAGED=$4 SAMPLE=$5 SOURCES=$6 WORK=$7 FRAMES=$8

rm -rf "$WORK"
mkdir -p "$WORK/Data"
# The channel stand-in hands its member the proof of this file (the scenario server takes any).
printf '10001@21.9999999999.%s\n' "$(od -An -N32 -tx1 /dev/urandom | tr -d ' \n')" >"$WORK/channel.proof"
export TARNU_CHANNEL_PROOF_FILE="$WORK/channel.proof"
# The log exists before the server's shell opens it, so that the first look for the port never
# fails on a missing file.
: >"$WORK/server.log"
"$SERVER" --scenario play --port 0 --time-limit 120 --transcript "$WORK/transcript.txt" >"$WORK/server.log" 2>&1 &
SERVER_PID=$!
trap 'kill "$SERVER_PID" 2>/dev/null || true; wait "$SERVER_PID" 2>/dev/null || true' EXIT
PORT=""
for _ in $(seq 100); do
  PORT=$(sed -n 's/^port \([0-9]*\)$/\1/p' "$WORK/server.log" | head -1)
  [ -n "$PORT" ] && break
  sleep 0.1
done
[ -n "$PORT" ] || { echo "the test server did not start:"; cat "$WORK/server.log"; exit 1; }

for file in "$SAMPLE"/*; do
  [ "$(basename "$file")" = mainData ] || ln -s "$file" "$WORK/Data/"
done
sed "s/loginPort = [0-9]*/loginPort = $PORT/; s/signInChannel = [0-9]*/signInChannel = 21/" "$SOURCES/mainData.content" >"$WORK/mainData.content"
grep -q "loginPort = $PORT" "$WORK/mainData.content" || { echo "no sign-in port in $SOURCES/mainData.content"; exit 1; }
grep -q "signInChannel = 21" "$WORK/mainData.content" || { echo "no sign-in channel in $SOURCES/mainData.content"; exit 1; }
bash "$(dirname "$0")/../Support/WriteSampleMainData.sh" "$WRITER" "$MANAGED" "$SOURCES" "$WORK/mainData.content" "$WORK/Data"

status=0
"$PLAYER" -batchmode -data "$WORK/Data" -frames "$FRAMES" >"$WORK/player.log" 2>&1 || status=$?
fail() { echo "$1"; echo "--- player:"; cat "$WORK/player.log"; echo "--- transcript:"; cat "$WORK/transcript.txt" 2>/dev/null; exit 1; }
[ "$status" -eq 0 ] || fail "the player ended with status $status"
grep -q "Level 1 (Second) loaded" "$WORK/player.log" || fail "the sign-in level was not loaded"
grep -q "Exception" "$WORK/player.log" && fail "a script failed"
# The interface the gateway's answer opens is built under a screen without pixels: its colliders
# must still be whole.
grep -q "illegal parameters" "$WORK/player.log" && fail "the interface built colliders the physics refused"
gateway=$(grep -n " id=10103 " "$WORK/transcript.txt" | head -1 | cut -d: -f1)
[ -n "$gateway" ] || fail "the entry scene did not ask the gateway for the game server"
line=$(grep " id=10102 " "$WORK/transcript.txt" || true)
[ -n "$line" ] || fail "no sign-in request reached the server"
case "$line" in
  *refused*) fail "the sign-in was refused: $line" ;;
  *'field3: "***"'*'field5: "10001"'*) ;;
  *) fail "the sign-in request does not carry the test account: $line" ;;
esac
grep -q "$(sed 's/.*\.//' "$WORK/channel.proof")" "$WORK/player.log" && fail "the member's proof reached the player's log"
echo "signed in: $line"
