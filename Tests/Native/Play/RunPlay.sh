#!/usr/bin/env bash
# Plays one or more play scripts against the game server on a fresh database: the server takes a
# free port, a copy of the sample data folder has its main data written with that sign-in port, and
# each script runs in its own offscreen player (with its own user folder) at the same time as the
# others; they share a mark folder and the server's transcript. Status 0 when every player's steps
# held. TARNU_PLAY_RECORD=1 writes the captures as the new references instead of comparing them.
# A player that sets the mark "stop-server" stops the server (the link lost), and one that sets
# "start-server" then starts it again on the same port and world; with --server-late the server is
# stopped so before the players start; with --no-server no server runs and the sign-in port is one
# nothing listens on.
#   RunPlay.sh <tarnu-play> <game server> <data writer> <assembly folder> <sample data folder>
#              <sample source folder> <work folder> <reference folder> [--time-limit <s>] [--size <w>x<h>] [--no-server]
#              [--server-late] [--fixture-level <level .content>] [--channel <n>]
#              [--world <sql file>] [--scene-data <copy id> <json file>] [--server-options "<options>"]
#              [--account-service <account service>] <script>...
# --time-limit is the seconds the servers live at most (300 unless given): the test's own limit, so
# that a run slowed by a loaded machine keeps its server to the end.
# --size is the players' window (1024x768 unless given); the captures are compared with the
# references of that size, <reference folder>/<w>x<h>/<name>.png.
# --fixture-level plays that level source (named as the sample's level it replaces, level0.content
# for the sign-in level) in place of the sample's own.
# --channel signs in on that channel's route (the server checks the proof of the stand-in's member
# on that channel, signed as the launcher signs it with the run's channel key, which only the
# server reads; the players get the proof).
# --world runs the SQL on the server's fresh database once it listens (its schema made), so that
# a play starts from a world further on (a trigger can give each new role its progress).
# --scene-data gives the copy of that id the stage of the JSON file in place of its own (a crowded
# stage for a benchmark).
# --account-service starts that account service beside the game server, over HTTPS with a
# certificate made for the run that the players trust (TARNU_HTTP_CA_FILE, verification on), with
# fresh signing and token keys: the client's settings get its address and the signing key in place
# of the sample's, the game server the token key.
# --server-options are more options of the game server (new roles' --start-level, --start-gold,
# --start-diamonds). The server's reward draws repeat from run to run (a fixed seed), so that a
# checkpoint shows the same rewards.
set -euo pipefail
PLAYER=$(realpath "$1") SERVER=$2 WRITER=$3 MANAGED=$4 SAMPLE=$(realpath "$5") SOURCES=$(realpath "$6") WORK=$7
REFERENCES=$(realpath "$8")
shift 8

SERVE=1 CHANNEL="" SERVER_OPTIONS=() LATE=0 SIZE=1024x768 TIME_LIMIT=300
if [ "${1:-}" = --time-limit ]; then
  TIME_LIMIT=$2
  shift 2
fi
if [ "${1:-}" = --size ]; then
  SIZE=$2
  shift 2
fi
if [ "${1:-}" = --no-server ]; then
  SERVE=0
  shift
fi
if [ "${1:-}" = --server-late ]; then
  LATE=1
  shift
fi
FIXTURE_LEVEL=""
if [ "${1:-}" = --fixture-level ]; then
  FIXTURE_LEVEL=$(realpath "$2")
  shift 2
fi
if [ "${1:-}" = --channel ]; then
  CHANNEL=$2
  shift 2
fi
WORLD=""
if [ "${1:-}" = --world ]; then
  WORLD=$(realpath "$2")
  shift 2
fi
SCENE_COPY="" SCENE_DATA=""
if [ "${1:-}" = --scene-data ]; then
  SCENE_COPY=$2 SCENE_DATA=$(realpath "$3")
  shift 3
fi
if [ "${1:-}" = --server-options ]; then
  read -r -a SERVER_OPTIONS <<<"$2"
  shift 2
fi
ACCOUNTS=""
if [ "${1:-}" = --account-service ]; then
  ACCOUNTS=$2
  shift 2
fi

rm -rf "$WORK"
mkdir -p "$WORK/Data" "$WORK/marks"
# The run's keys and worlds are its own user's alone, as the servers require of their key files.
umask 077
od -An -N24 -tx1 /dev/urandom | tr -d ' \n' >"$WORK/channel.key"
PORT=1
PIDS=()
trap 'for pid in "${PIDS[@]}" $(cat "$WORK/restarted-server.pid" 2>/dev/null); do kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; done' EXIT
# The first port the log of a starting server names; empty when none came within 10 s.
listening_port() {
  for _ in $(seq 100); do
    sed -n 's/^listening on 127\.0\.0\.1:\([0-9]*\)$/\1/p' "$1" | head -1 | grep . && return
    sleep 0.1
  done
}
if [ -n "$ACCOUNTS" ]; then
  mkdir -p "$WORK/accounts"
  "$ACCOUNTS" --make-certificate "$WORK/accounts/service.pem" "$WORK/accounts/service.key"
  for key in signing token; do
    od -An -N24 -tx1 /dev/urandom | tr -d ' \n' >"$WORK/accounts/$key.key"
  done
  : >"$WORK/accounts.log"
  "$ACCOUNTS" --port 0 --db "$WORK/accounts/accounts.db" --certificate "$WORK/accounts/service.pem" \
    --key "$WORK/accounts/service.key" --signing-key-file "$WORK/accounts/signing.key" \
    --token-key-file "$WORK/accounts/token.key" --time-limit "$TIME_LIMIT" >"$WORK/accounts.log" 2>&1 &
  PIDS+=($!)
  ACCOUNTS_PORT=$(listening_port "$WORK/accounts.log")
  [ -n "$ACCOUNTS_PORT" ] || { echo "the account service did not start:"; cat "$WORK/accounts.log"; exit 1; }
  SERVER_OPTIONS+=(--account-token-key-file "$WORK/accounts/token.key")
  export TARNU_HTTP_CA_FILE="$WORK/accounts/service.pem"
fi
if [ "$SERVE" = 1 ]; then
  # The log exists before the server starts: the background job opens its redirection itself, so
  # the first look at the log could come before the file does.
  : >"$WORK/server.log"
  "$SERVER" --port 0 --db "$WORK/world.db" --data "$SOURCES/Tables" --time-limit "$TIME_LIMIT" --transcript "$WORK/transcript.txt" \
    --channel-key-file "$WORK/channel.key" --draw-seed 1 "${SERVER_OPTIONS[@]}" >"$WORK/server.log" 2>&1 &
  SERVER_PID=$!
  PIDS+=("$SERVER_PID")
  PORT=$(listening_port "$WORK/server.log")
  [ -n "$PORT" ] || { echo "the game server did not start:"; cat "$WORK/server.log"; exit 1; }
  if [ -n "$WORLD" ]; then
    sqlite3 "$WORK/world.db" <"$WORLD" || { echo "the world $WORLD could not be set up"; exit 1; }
  fi
  # The mark "start-server" then starts it again on the same port and world (the link found again).
  ( while kill -0 "$SERVER_PID" 2>/dev/null && [ ! -e "$WORK/marks/stop-server" ]; do sleep 0.1; done
    kill "$SERVER_PID" 2>/dev/null || true
    while kill -0 "$SERVER_PID" 2>/dev/null; do sleep 0.1; done
    while [ -e "$WORK/marks/stop-server" ] && [ ! -e "$WORK/marks/start-server" ]; do sleep 0.1; done
    if [ -e "$WORK/marks/start-server" ]; then
      "$SERVER" --port "$PORT" --db "$WORK/world.db" --data "$SOURCES/Tables" --time-limit "$TIME_LIMIT" --transcript "$WORK/transcript.txt" \
        --channel-key-file "$WORK/channel.key" --draw-seed 1 "${SERVER_OPTIONS[@]}" >>"$WORK/server.log" 2>&1 &
      echo $! >"$WORK/restarted-server.pid"
    fi ) &
  PIDS+=($!)
  # --server-late: the server has made its world and port, and is gone before the players start.
  if [ "$LATE" = 1 ]; then
    : >"$WORK/marks/stop-server"
    while kill -0 "$SERVER_PID" 2>/dev/null; do sleep 0.1; done
  fi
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
  MEMBER="$(sed -n 's/^testMemberId *= *//p' "$SAMPLE/channel.cfg")"
  "$SERVER" --channel-proof "$WORK/channel.key" "$CHANNEL" "$MEMBER" >"$WORK/channel.proof" ||
    { echo "no channel proof for the member $MEMBER"; exit 1; }
  export TARNU_CHANNEL_PROOF_FILE="$WORK/channel.proof"
  sed -i "s/signInChannel = [0-9]*/signInChannel = $CHANNEL/" "$WORK/mainData.content"
  grep -q "signInChannel = $CHANNEL" "$WORK/mainData.content" || { echo "no sign-in channel in $SOURCES/mainData.content"; exit 1; }
fi
if [ -n "$ACCOUNTS" ]; then
  sed -i -e "s|accountServiceAddress = [^\\\\]*|accountServiceAddress = https://127.0.0.1:$ACCOUNTS_PORT/account|" \
    -e "s|accountSigningKey = [^\\\\]*|accountSigningKey = $(cat "$WORK/accounts/signing.key")|" "$WORK/mainData.content"
  grep -q "accountServiceAddress = https://127.0.0.1:$ACCOUNTS_PORT/account" "$WORK/mainData.content" ||
    { echo "no account service address in $SOURCES/mainData.content"; exit 1; }
fi
grep -q "loginPort = $PORT" "$WORK/mainData.content" || { echo "no sign-in port in $SOURCES/mainData.content"; exit 1; }
if [ -n "$SCENE_COPY" ]; then
  resource="shared/scenedata/copy $SCENE_COPY"
  grep -q "first = \"$resource\"" "$WORK/mainData.content" || { echo "no resource $resource in $SOURCES/mainData.content"; exit 1; }
  sed -i "s|{ first = \"$resource\", second = [^}]*}|{ first = \"$resource\", second = ref \"replaced scene data\" }|" "$WORK/mainData.content"
  escaped=$(sed 's/\\/\\\\/g; s/"/\\"/g' "$SCENE_DATA" | tr -d '\n')
  printf '\nTextAsset "replaced scene data" {\n  m_Script = "%s\\n"\n}\n' "$escaped" >>"$WORK/mainData.content"
fi
bash "$(dirname "$0")/../Support/WriteSampleMainData.sh" "$WRITER" "$MANAGED" "$SOURCES" "$WORK/mainData.content" "$WORK/Data" \
  ${FIXTURE_LEVEL:+"$FIXTURE_LEVEL"}

record=()
if [ "${TARNU_PLAY_RECORD:-0}" = 1 ]; then
  record=(-play-record)
  mkdir -p "$REFERENCES/$SIZE"
fi
pids=() names=()
for script in "$@"; do
  name=$(basename "$script" .play)
  mkdir -p "$WORK/$name"
  HOME="$WORK/$name" XDG_DATA_HOME="$WORK/$name" "$PLAYER" -play "$(realpath "$script")" -play-references "$REFERENCES/$SIZE" "${record[@]}" \
    -play-transcript "$WORK/transcript.txt" -play-marks "$WORK/marks" -data "$WORK/Data" -offscreen "$SIZE" \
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
  # A long log is cut in the middle when shown: the driver's own lines (the failed step) go last.
  for i in "${!names[@]}"; do
    echo "--- ${names[$i]}'s steps:"
    grep '^play: ' "$WORK/${names[$i]}.log" | tail -n 12 || true
  done
fi
exit "$status"
