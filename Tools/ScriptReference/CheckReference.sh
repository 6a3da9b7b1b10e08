#!/usr/bin/env bash
# Checks the scripting reference in $1: each type named after it has its page, linked from the
# index, with a summary of its own and at least one member with a summary.
set -euo pipefail
dir="$1"
shift
status=0
for type in "$@"; do
  page="$dir/TarnuEngine.$type.html"
  if [ ! -f "$page" ]; then
    echo "no page for $type"; status=1; continue
  fi
  grep -q "href=\"TarnuEngine.$type.html\"" "$dir/index.html" || { echo "$type is not in the index"; status=1; }
  # The type's summary is the first paragraph after the namespace line; members' follow in <dd>.
  [[ "$(sed -n '/class="where"/{n;p;q}' "$page")" == "<p>"[^\<]* ]] || { echo "$type has no summary"; status=1; }
  grep -q '^<dd><p>[^<]' "$page" || { echo "no member of $type has a summary"; status=1; }
done
exit $status
