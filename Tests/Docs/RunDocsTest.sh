#!/usr/bin/env bash
# Runs one example of a document as a reader would: the indented block after each marker
# "<!-- docs-test <example> file <name> -->" is written to that file, the block after each
# "<!-- docs-test <example> run -->" runs in bash (stopping at the first failing command), in order,
# in a new folder where $TARNU is a checkout (the source tree's entries, with the build folder as
# its build/), and the block after "<!-- docs-test <example> run in checkout -->" in that checkout;
# the user's home and data folder ($HOME, $XDG_DATA_HOME) are the test's own, and so is its network
# where the machine allows it (Tests/Native/Support/OwnNetwork.sh: the servers an example starts on
# the sample's ports neither meet nor disturb another program there); then every
# "<!-- docs-test <example> expect <text> -->" must appear in what the commands printed, and no
# "<!-- docs-test <example> reject <text> -->".
# Usage: RunDocsTest.sh <document.md> <example> <build folder> <source folder>
set -euo pipefail
document="$1" example="$2" build="$3" source="$4"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/checkout" "$work/run" "$work/data" "$work/home"
ln -s "$build" "$work/checkout/build"
for entry in "$source"/*; do
  [ "$(basename "$entry")" = build ] || ln -s "$entry" "$work/checkout/"
done

# Splits the document into steps: "file <name>", "run" or "expect <text>", each with its block
# (its lines without their common indentation) in steps/<n>.
mkdir -p "$work/steps"
awk -v example="$example" -v dir="$work/steps" '
  function flush() { if (out != "") close(out); out = ""; blank = ""; }
  match($0, "^<!-- docs-test " example " (file [^ ]+|run|run in checkout|expect .*|reject .*) -->$") {
    flush();
    step = substr($0, length("<!-- docs-test " example " ") + 1);
    sub(/ -->$/, "", step);
    n++;
    print step > (dir "/" n ".kind"); close(dir "/" n ".kind");
    if (step !~ /^(expect|reject) /) { out = dir "/" n; printf "" > out; indent = -1; started = 0; }
    next;
  }
  out != "" {
    if ($0 ~ /^[ \t]*$/) { if (started) blank = blank "\n"; next; }
    match($0, /^ */);
    if (indent < 0) { if (RLENGTH < 4) { flush(); next; } indent = RLENGTH; }
    if (RLENGTH < indent) { flush(); next; }
    printf "%s%s\n", blank, substr($0, indent + 1) > out;
    blank = ""; started = 1;
  }
' "$document"

count=$(find "$work/steps" -name "*.kind" | wc -l)
if [ "$count" -eq 0 ]; then
  echo "docs: $document has no example \"$example\""
  exit 1
fi
log="$work/output.txt"
: > "$log"
for n in $(seq 1 "$count"); do
  kind="$(cat "$work/steps/$n.kind")"
  case "$kind" in
    file\ *) cp "$work/steps/$n" "$work/run/${kind#file }" ;;
    run|run\ in\ checkout)
      folder="$work/run"
      [ "$kind" = run ] || folder="$work/checkout"
      echo "docs: running step $n:"; sed 's/^/  | /' "$work/steps/$n"
      if ! (cd "$folder" && HOME="$work/home" XDG_DATA_HOME="$work/data" TARNU="$work/checkout" \
              bash "$source/Tests/Native/Support/OwnNetwork.sh" bash -e "$work/steps/$n") >>"$log" 2>&1; then
        cat "$log"
        echo "docs: step $n of \"$example\" in $document failed"
        exit 1
      fi ;;
    expect\ *)
      if ! grep -qF -- "${kind#expect }" "$log"; then
        cat "$log"
        echo "docs: \"$example\" in $document did not print \"${kind#expect }\""
        exit 1
      fi ;;
    reject\ *)
      if grep -qF -- "${kind#reject }" "$log"; then
        cat "$log"
        echo "docs: \"$example\" in $document printed \"${kind#reject }\""
        exit 1
      fi ;;
  esac
done
echo "docs: \"$example\" in $document ran as written"
