#!/usr/bin/env bash
# Runs a command in a network of its own where the machine allows it (a user and network namespace
# with its loopback up), so that the fixed ports it opens or reaches are its alone: nothing else on
# the machine reaches them, and it reaches nothing else. Where the machine allows no namespace, it
# says so and runs the command as it is. Usage: OwnNetwork.sh <command> [<argument>...]
set -euo pipefail
# TARNU_OWN_NETWORK tells the command which it got: 1 in a network of its own, 0 in the machine's.
if [ "${TARNU_OWN_NETWORK:-}" != 1 ] && unshare --user --map-root-user --net true 2>/dev/null; then
  IP="$(command -v ip || echo /usr/sbin/ip)"
  exec unshare --user --map-root-user --net bash -c '"$0" link set lo up && TARNU_OWN_NETWORK=1 exec "$@"' "$IP" "$@"
fi
if [ "${TARNU_OWN_NETWORK:-}" != 1 ]; then
  echo "own network: the machine allows no network namespace; running in its own"
  export TARNU_OWN_NETWORK=0
fi
exec "$@"
