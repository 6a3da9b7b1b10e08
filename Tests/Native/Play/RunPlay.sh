#!/usr/bin/env bash
# Plays one or more play scripts against the game server on a fresh database: the server takes a
# free port, a copy of the sample data folder has its main data written with that sign-in port, and
# each script runs in its own offscreen player (with its own user folder) at the same time as the
# others; they share a mark folder and the server's transcript. Status 0 when every player's steps
# held. TARNU_PLAY_RECORD=1 writes the captures as the new references instead of comparing them.
# A player that sets the mark "stop-server" stops the server (the link lost); with --no-server no
# server runs and the sign-in port is one nothing listens on.
#   RunPlay.sh <tarnu-play> <game server> <data writer> <assembly folder> <sample data folder>
#              <sample source folder> <work folder> <reference folder> [--no-server] [--channel <n>]
#              [--start-level <n>] <script>...
# --channel signs in on that channel's route (the server trusts the channel stand-in's token);
# --start-level makes the server's new roles start at that level.
set -euo pipefail
PLAYER=$(realpath "$1") SERVER=$2 WRITER=$3 MANAGED=$4 SAMPLE=$(realpath "$5") SOURCES=$(realpath "$6") WORK=$7
REFERENCES=$(realpath "$8")
shift 8

SERVE=1 CHANNEL=""
if [ "${1:-}" = --no-server ]; then
  SERVE=0
  shift
fi
if [ "${1:-}" = --channel ]; then
  CHANNEL=$2
  shift 2
fi
SERVER_OPTIONS=()
if [ "${1:-}" = --start-level ]; then
  SERVER_OPTIONS+=(--start-level "$2")
  shift 2
fi
CHANNEL_TOKEN="$(grep -o 'testToken = .*' "$SOURCES/channel.cfg" | sed 's/^testToken = //')"

rm -rf "$WORK"
mkdir -p "$WORK/Data" "$WORK/marks"
PORT=1
if [ "$SERVE" = 1 ]; then
  # The log exists before the server starts: the background job opens its redirection itself, so
  # the first look at the log could come before the file does.
  : >"$WORK/server.log"
  "$SERVER" --port 0 --db "$WORK/world.db" --data "$SOURCES/Tables" --time-limit 300 --transcript "$WORK/transcript.txt" \
    --channel-token "$CHANNEL_TOKEN" "${SERVER_OPTIONS[@]}" >"$WORK/server.log" 2>&1 &
  SERVER_PID=$!
  trap 'kill "$SERVER_PID" 2>/dev/null || true; wait "$SERVER_PID" 2>/dev/null || true' EXIT
  PORT=""
  for _ in $(seq 100); do
    PORT=$(sed -n 's/^listening on 127\.0\.0\.1:\([0-9]*\)$/\1/p' "$WORK/server.log" | head -1)
    [ -n "$PORT" ] && break
    sleep 0.1
  done
  [ -n "$PORT" ] || { echo "the game server did not start:"; cat "$WORK/server.log"; exit 1; }
  ( while kill -0 "$SERVER_PID" 2>/dev/null && [ ! -e "$WORK/marks/stop-server" ]; do sleep 0.1; done
    kill "$SERVER_PID" 2>/dev/null || true ) &
fi

# The interface font stands beside the data folder.
for font in "$(dirname "$SAMPLE")"/*.ttf; do
  [ -e "$font" ] && ln -s "$font" "$WORK/"
done
for file in "$SAMPLE"/*; do
  [ "$(basename "$file")" = mainData ] || ln -s "$file" "$WORK/Data/"
done
sed "s/loginPort = [0-9]*/loginPort = $PORT/" "$SOURCES/mainData.content" >"$WORK/mainData.content"
if [ -n "$CHANNEL" ]; then
  sed -i "s/signInChannel = [0-9]*/signInChannel = $CHANNEL/" "$WORK/mainData.content"
  grep -q "signInChannel = $CHANNEL" "$WORK/mainData.content" || { echo "no sign-in channel in $SOURCES/mainData.content"; exit 1; }
fi
grep -q "loginPort = $PORT" "$WORK/mainData.content" || { echo "no sign-in port in $SOURCES/mainData.content"; exit 1; }
bash "$(dirname "$0")/../Support/WriteSampleMainData.sh" "$WRITER" "$MANAGED" "$SOURCES" "$WORK/mainData.content" "$WORK/Data"

record=()
[ "${TARNU_PLAY_RECORD:-0}" = 1 ] && record=(-play-record)
pids=() names=()
for script in "$@"; do
  name=$(basename "$script" .play)
  mkdir -p "$WORK/$name"
  XDG_DATA_HOME="$WORK/$name" "$PLAYER" -play "$(realpath "$script")" -play-references "$REFERENCES" "${record[@]}" \
    -play-transcript "$WORK/transcript.txt" -play-marks "$WORK/marks" -data "$WORK/Data" -offscreen 1280x720 \
    >"$WORK/$name.log" 2>&1 &
  pids+=($!) names+=("$name")
done
status=0
for i in "${!pids[@]}"; do
  if wait "${pids[$i]}"; then
    grep '^play: ' "$WORK/${names[$i]}.log" || true
  else
    status=1
    echo "--- ${names[$i]} failed:"
    cat "$WORK/${names[$i]}.log"
  fi
done
if [ "$status" -ne 0 ]; then
  echo "--- game server:"
  cat "$WORK/server.log" 2>/dev/null || true
  echo "--- transcript:"
  tail -n 40 "$WORK/transcript.txt" 2>/dev/null || true
fi
exit "$status"
