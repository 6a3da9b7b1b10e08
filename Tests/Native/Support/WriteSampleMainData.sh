#!/usr/bin/env bash
# Writes an edited copy of the sample's main data into a data folder: the copy is compiled together
# with the sample's other content sources (and templates) and the build's drawn skin (Art/ beside the
# writer's Tools/ folder), whose prefabs and atlases it names, and only its mainData is kept.
#   WriteSampleMainData.sh <data writer> <assembly folder> <sample source folder> <edited mainData.content> <data folder>
set -euo pipefail
WRITER=$1 MANAGED=$2 SOURCES=$3 EDITED=$4 DATA=$5

compiled=$(mktemp -d)
trap 'rm -rf "$compiled"' EXIT
mapfile -t others < <(find "$SOURCES" \( -name '*.content' -o -name '*.templates' \) ! -name mainData.content | sort)
others+=("$(dirname "$WRITER")/../Art/interface.assets.content")
"$WRITER" --managed "$MANAGED" "$compiled" "$EDITED" "${others[@]}" >"$compiled/writer.log" 2>&1 \
  || { cat "$compiled/writer.log"; exit 1; }
cp "$compiled/mainData" "$DATA/mainData"
