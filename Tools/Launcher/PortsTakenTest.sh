#!/usr/bin/env bash
# The launcher never hands the player to a server it did not start: with the game server's and the
# account service's ports held by other programs (test servers on ports of their own, named in the
# launch settings), and with only the account service's held, it ends with a message naming the
# port, never starts the player, and leaves none of its servers running.
#   PortsTakenTest.sh <launcher> <test server> <game server> <account service> <tables folder> <work folder>
set -euo pipefail
LAUNCHER=$1 TEST_SERVER=$2 GAME_SERVER=$3 ACCOUNT_SERVICE=$4 TABLES=$5 WORK=$6
rm -rf "$WORK"
mkdir -p "$WORK"
pids=()
trap 'kill "${pids[@]}" 2>/dev/null || true; wait 2>/dev/null || true' EXIT

# A test server on a free port of its own, holding it for the test: prints the port.
hold_port() {
  local log="$WORK/holder-$1.log" port=""
  : >"$log"
  "$TEST_SERVER" --port 0 --time-limit 120 --transcript "$WORK/holder-$1.txt" >"$log" 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do
    port=$(sed -n 's/^port \([0-9]*\)$/\1/p' "$log" | head -1)
    [ -n "$port" ] && break
    sleep 0.1
  done
  [ -n "$port" ] || { echo "the test server did not start:"; cat "$log"; exit 1; }
  printf '%s' "$port"
}
# A port that was free a moment ago: a test server's, ended.
free_port() {
  local log="$WORK/free.log" port="" pid
  : >"$log"
  "$TEST_SERVER" --port 0 --time-limit 120 >"$log" 2>&1 &
  pid=$!
  for _ in $(seq 100); do
    port=$(sed -n 's/^port \([0-9]*\)$/\1/p' "$log" | head -1)
    [ -n "$port" ] && break
    sleep 0.1
  done
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  [ -n "$port" ] || { echo "the test server did not start:"; cat "$log"; exit 1; }
  printf '%s' "$port"
}

# The player's stand-in only marks that it was started.
cat >"$WORK/player" <<STANDIN
#!/usr/bin/env bash
: >"$WORK/player-started"
STANDIN
chmod +x "$WORK/player"

# One start with these ports: the launcher must fail naming the port that is taken.
check_refused() {
  local case=$1 game_port=$2 account_port=$3 taken=$4 status=0
  printf 'loginPort = %s\naccountServicePort = %s\naccountSigningKey = 0123456789abcdef\nsignInChannel = 0\n' "$game_port" "$account_port" \
    >"$WORK/$case.cfg"
  mkdir -p "$WORK/$case/home"
  HOME="$WORK/$case/home" XDG_DATA_HOME="$WORK/$case/home" TARNU_PLAYER="$WORK/player" TARNU_GAME_SERVER="$GAME_SERVER" \
    TARNU_ACCOUNT_SERVICE="$ACCOUNT_SERVICE" TARNU_DATA="$WORK/no-data" TARNU_TABLES="$TABLES" \
    TARNU_LAUNCH_SETTINGS="$WORK/$case.cfg" TARNU_LOGS="$WORK/$case" \
    "$LAUNCHER" -batchmode >"$WORK/$case/launcher.log" 2>&1 || status=$?
  fail() { echo "$case: $1"; cat "$WORK/$case/launcher.log"; exit 1; }
  [ "$status" -ne 0 ] || fail "the launcher ended with status 0"
  [ ! -e "$WORK/player-started" ] || fail "the player was started"
  grep -q "port $taken .*another program" "$WORK/$case/launcher.log" || fail "no message names the taken port $taken"
  if pgrep -f -- "--port ($game_port|$account_port) " >/dev/null; then fail "a server of the launcher is still running"; fi
  echo "$case: refused, naming port $taken"
}

game_port=$(hold_port game)
account_port=$(hold_port accounts)
check_refused both-taken "$game_port" "$account_port" "$game_port"
check_refused accounts-taken "$(free_port)" "$account_port" "$account_port"
# The programs that hold the ports saw no player.
for holder in game accounts; do
  if [ -s "$WORK/holder-$holder.txt" ]; then echo "the $holder port's holder was reached:"; cat "$WORK/holder-$holder.txt"; exit 1; fi
done
echo "launcher: taken ports refused"

# With both ports free it starts its servers and the player; the logs' folder, which may be the
# user's own (scripts/run gives the build folder), keeps the modes of what else it holds.
mkdir -p "$WORK/started/logs"
cp "$WORK/player" "$WORK/started/logs/tool"
printf 'loginPort = %s\naccountServicePort = %s\naccountSigningKey = 0123456789abcdef\nsignInChannel = 0\n' "$(free_port)" "$(free_port)" \
  >"$WORK/started.cfg"
HOME="$WORK/started" XDG_DATA_HOME="$WORK/started" TARNU_PLAYER="$WORK/player" TARNU_GAME_SERVER="$GAME_SERVER" \
  TARNU_ACCOUNT_SERVICE="$ACCOUNT_SERVICE" TARNU_DATA="$WORK/no-data" TARNU_TABLES="$TABLES" \
  TARNU_LAUNCH_SETTINGS="$WORK/started.cfg" TARNU_LOGS="$WORK/started/logs" \
  "$LAUNCHER" -batchmode >"$WORK/started/launcher.log" 2>&1 || { cat "$WORK/started/launcher.log"; echo "started: the launcher failed"; exit 1; }
[ -e "$WORK/player-started" ] || { cat "$WORK/started/launcher.log"; echo "started: the player was not started"; exit 1; }
[ "$(stat -c %a "$WORK/started/logs/tool")" = 755 ] || { echo "started: the launcher changed the mode of another file of the logs' folder"; exit 1; }
[ "$(stat -c %a "$WORK/started/tarnu/GameServer/world.db")" = 600 ] || { echo "started: the world is open to others"; exit 1; }
echo "launcher: free ports started, the logs' folder left as it was"
