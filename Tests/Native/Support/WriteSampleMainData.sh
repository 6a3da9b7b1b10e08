#!/usr/bin/env bash
# Writes an edited copy of the sample's main data into a data folder: the copy is compiled together
# with the sample's other content sources (and templates) and the build's drawn skin (Art/ beside the
# writer's Tools/ folder), whose prefabs and atlases it names, and only its mainData is kept. A
# level source given last is compiled in place of the sample's own of its name and kept as well.
#   WriteSampleMainData.sh <data writer> <assembly folder> <sample source folder> <edited mainData.content> <data folder>
#                          [<level .content>]
set -euo pipefail
WRITER=$1 MANAGED=$2 SOURCES=$3 EDITED=$4 DATA=$5 LEVEL=${6:-}

compiled=$(mktemp -d)
trap 'rm -rf "$compiled"' EXIT
level_name=$([ -n "$LEVEL" ] && basename "$LEVEL" || echo mainData.content)
mapfile -t others < <(find "$SOURCES" \( -name '*.content' -o -name '*.templates' \) ! -name mainData.content ! -name "$level_name" | sort)
[ -n "$LEVEL" ] && others+=("$LEVEL")
others+=("$(dirname "$WRITER")/../Art/interface.assets.content")
# A level given in place of the sample's is a fixture, which may show the missing-sprite fallback.
allow=()
[ -n "$LEVEL" ] && allow=(--allow missing-sprites)
"$WRITER" --managed "$MANAGED" "${allow[@]}" "$compiled" "$EDITED" "${others[@]}" >"$compiled/writer.log" 2>&1 \
  || { cat "$compiled/writer.log"; exit 1; }
cp "$compiled/mainData" "$DATA/mainData"
if [ -n "$LEVEL" ]; then
  # The data folder may hold a link to the sample's own level: it is replaced, not written through.
  rm -f "$DATA/${level_name%.content}"
  cp "$compiled/${level_name%.content}" "$DATA/"
fi
