#!/bin/sh
# Runs the player given as arguments, sends it SIGTERM once its first level is loaded, and exits
# with the player's status, its output passed through.
out=$(mktemp)
"$@" >"$out" 2>&1 &
pid=$!
for i in $(seq 1 100); do
  grep -q "Level 0 (Boot) loaded" "$out" && break
  sleep 0.1
done
kill -TERM "$pid"
wait "$pid"
status=$?
cat "$out"
rm -f "$out"
exit $status
