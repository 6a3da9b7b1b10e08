#!/usr/bin/env bash
# The player's tests pass beside a game someone plays on this machine: a game server listens on the
# sample data's sign-in port, started as the launcher starts it, while the tests that run the player
# on the sample's data run (through ctest, each as the suite runs it). It runs in a network of its
# own (OwnNetwork.sh), where that server disturbs nobody; where the machine allows none, the port is
# only held by a test server that answers no gateway request (or by whatever holds it already: the
# same condition), so that no other player on the machine is answered.
#   BesideASignInServer.sh <game server> <test server> <tables folder> <work folder> <build folder> <test regex>
set -euo pipefail
GAME_SERVER=$1 TEST_SERVER=$2 TABLES=$3 WORK=$4 BUILD=$5 TESTS=$6
if [ "${7:-}" != --inside ]; then
  rm -rf "$WORK"
  mkdir -p "$WORK"
  exec bash "$(dirname "$0")/../Support/OwnNetwork.sh" bash "$0" "$@" --inside
fi
PORT=$(sed -n 's/^loginPort = //p' "$BUILD/launch.cfg")
[ -n "$PORT" ] || { echo "no sign-in port in $BUILD/launch.cfg"; exit 1; }
: >"$WORK/server.log"
if [ "$TARNU_OWN_NETWORK" = 1 ]; then
  od -An -N24 -tx1 /dev/urandom | tr -d ' \n' >"$WORK/server.key"
  "$GAME_SERVER" --port "$PORT" --db "$WORK/world.db" --data "$TABLES" --channel-key-file "$WORK/server.key" \
    --account-token-key-file "$WORK/server.key" --time-limit 600 >"$WORK/server.log" 2>&1 &
else
  "$TEST_SERVER" --port "$PORT" --silent 10103 --time-limit 600 >"$WORK/server.log" 2>&1 &
fi
SERVER_PID=$!
trap 'kill "$SERVER_PID" 2>/dev/null || true; wait "$SERVER_PID" 2>/dev/null || true' EXIT
for _ in $(seq 100); do
  grep -q "listening on\|^port " "$WORK/server.log" && break
  kill -0 "$SERVER_PID" 2>/dev/null || break
  sleep 0.1
done
echo "beside: $(head -1 "$WORK/server.log")"
ctest --test-dir "$BUILD" -R "$TESTS" --output-on-failure
