#!/usr/bin/env bash
# Checks the messages page $1, linked from the index beside it, against the engine's sources under
# $2: every name in the script message slots, every component message that scripts receive and
# every mouse message has its entry on the page.
set -euo pipefail
page="$1"
root="$2"
[ -f "$page" ] || { echo "no messages page $page"; exit 1; }
grep -q "href=\"$(basename "$page")\"" "$(dirname "$page")/index.html" || { echo "the index does not link the messages page"; exit 1; }
slots=$(grep -o 'kScriptMessageCount = [0-9]*' "$root/Runtime/Mono/MonoScriptCache.h" | grep -o '[0-9]*$')
names=$(
  # The slot names: the first $slots texts of the name table (the namespace texts follow).
  sed -n '/kScriptMessageNames\[.*=/,/};/p' "$root/Runtime/Mono/MonoScriptCache.cpp" | grep -o '"[^"]*"' | head -n "$slots"
  # Component messages with the scripts option.
  grep '^MessageDescriptor .*MessageOptionScripts' "$root/Runtime/BaseClasses/MessageIdentifiers.cpp" | grep -o '("[^"]*"' | tr -d '('
  # The mouse messages of the managed sender.
  grep -o 'const string k\w* = "On\w*"' "$root/Managed/TarnuEngine/Input/SendMouseEvents.cs" | grep -o '"[^"]*"'
)
count=0
missing=0
for name in $(echo "$names" | tr -d '"' | sort -u); do
  count=$((count + 1))
  grep -q "<dt id=\"$name\">" "$page" || { echo "message $name is not on the messages page"; missing=$((missing + 1)); }
done
[ "$count" -ge 40 ] || { echo "only $count messages found in the engine's sources: the tables moved?"; exit 1; }
[ "$missing" -eq 0 ] || { echo "$missing messages missing"; exit 1; }
