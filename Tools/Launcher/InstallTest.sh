#!/usr/bin/env bash
# The package as a user gets it: CPack makes the .deb from the build, it is unpacked into a scratch
# root, the files a desktop needs are there, the installed player starts on the installed data, and
# a play reaches the town on the installed data against the installed game server.
#   InstallTest.sh <build folder> <source folder> <tarnu-play> <data writer> <assembly folder> <work folder>
set -euo pipefail
BUILD=$1 SOURCE=$2 PLAY=$3 WRITER=$4 MANAGED=$5 WORK=$6
rm -rf "$WORK"
mkdir -p "$WORK/package" "$WORK/root" "$WORK/home"
(cd "$BUILD" && cpack -G DEB -B "$WORK/package" >"$WORK/cpack.log" 2>&1) || { cat "$WORK/cpack.log"; echo "install: cpack failed"; exit 1; }
DEB="$(ls "$WORK"/package/*.deb)"
dpkg-deb --info "$DEB" >"$WORK/info.txt"
grep -E "Package|Depends" "$WORK/info.txt"
# Debian's policy: a long description under the summary line, and the copyright file.
[ "$(sed -n '/^ Description:/,$p' "$WORK/info.txt" | grep -c '^  ')" -ge 3 ] ||
  { cat "$WORK/info.txt"; echo "install: the package has no long description"; exit 1; }
dpkg-deb -x "$DEB" "$WORK/root"
ROOT="$WORK/root/usr"
for file in bin/tarnu bin/tarnu-gameserver bin/tarnu-accountservice bin/tarnu-game share/tarnu/launch.cfg \
  share/tarnu/Default.png share/tarnu/Data/mainData share/tarnu/Data/Managed/GameScripts.dll share/tarnu/Tables/table007.txt \
  share/doc/tarnu/copyright share/applications/tarnu.desktop share/icons/hicolor/128x128/apps/tarnu.png; do
  [ -e "$ROOT/$file" ] || { echo "install: the package has no $file"; exit 1; }
done
if find "$ROOT/share/tarnu/Data/Managed" -name '*.exe' -o -name '*Fixtures*' | grep -q .; then
  echo "install: the package carries build tools or test fixtures"; exit 1
fi
# The installed player on the installed data, offscreen, until the sign-in level: in a network of its
# own where the machine allows it, as the installed data signs in at the sample's fixed port.
HOME="$WORK/home" XDG_DATA_HOME="$WORK/home" bash "$SOURCE/Tests/Native/Support/OwnNetwork.sh" \
  "$ROOT/bin/tarnu" -data "$ROOT/share/tarnu/Data" -offscreen 480x320 -frames 40 >"$WORK/player.log" 2>&1 ||
  { cat "$WORK/player.log"; echo "install: the installed player failed"; exit 1; }
grep -q "Level 1 (Second) loaded" "$WORK/player.log" || { cat "$WORK/player.log"; echo "install: the installed player did not reach the sign-in level"; exit 1; }
# A play on the installed data against the installed game server.
bash "$SOURCE/Tests/Native/Play/RunPlay.sh" "$PLAY" "$ROOT/bin/tarnu-gameserver" "$WRITER" "$MANAGED" "$ROOT/share/tarnu/Data" \
  "$SOURCE/Data/Sample" "$WORK/play" "$SOURCE/Tests/Native/Play/References" --channel 21 --server-options "--timed-task-seconds 0" \
  "$SOURCE/Tools/Launcher/Plays/InstalledTown.play"
echo "install: the package installs and plays"
