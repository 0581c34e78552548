#!/usr/bin/env bash
# Installs into a temporary prefix and runs the installed programs with the
# source tree hidden (a private mount namespace puts an empty file system over
# it), so they must find their languages and manual in the installed share.
# Usage: test_install.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1
src=$2
skip=77

tmp=$(mktemp -d /tmp/q385-install.XXXXXX)
trap 'rm -rf "$tmp"' EXIT
prefix=$tmp/prefix

cmake --install "$build" --prefix "$prefix" > "$tmp/install.log"

for f in bin/q385ctl bin/q385-sim share/orbina-q385/OB_Lang/PORTUGAL.csv \
         share/orbina-q385/OB_Lang/CHINESSE.csv share/orbina-q385/Doc/index.html \
         share/orbina-q385/Firmware share/man/man1/q385ctl.1.gz share/man/man1/q385-sim.1.gz \
         share/doc/orbina-q385/copyright share/doc/orbina-q385/changelog.gz; do
  [ -e "$prefix/$f" ] || { echo "not installed: $f"; exit 1; }
done
# The manual pages name the folder the shared files went to, not a fixed one.
page=$(gzip -dc "$prefix/share/man/man1/q385ctl.1.gz")
grep -q "$prefix/share/orbina-q385/" <<< "$page" \
  || { echo "q385ctl.1 does not name $prefix/share/orbina-q385/"; exit 1; }
if grep -q "@Q385_\|/usr/share/orbina-q385" <<< "$page"; then
  echo "q385ctl.1 names another prefix"; exit 1
fi
gui=0
if [ -x "$prefix/bin/q385" ]; then
  gui=1
  for f in share/applications/orbina-q385.desktop share/icons/hicolor/scalable/apps/orbina-q385.svg \
           share/man/man1/q385.1.gz; do
    [ -e "$prefix/$f" ] || { echo "not installed: $f"; exit 1; }
  done
fi

# The manual in each language, and its pictures where the build drew them.
for f in share/orbina-q385/Doc/en/index.html share/orbina-q385/Doc/pl/index.html \
         share/orbina-q385/Doc/th/index.html; do
  [ -e "$prefix/$f" ] || { echo "not installed: $f"; exit 1; }
done
if [ $gui = 1 ] && [ -d "$build/src/gui/Doc/pictures" ]; then
  for f in share/orbina-q385/Doc/pictures/display_en_1024x746.png share/orbina-q385/Doc/pictures/settings_pl_1024x746.png; do
    [ -e "$prefix/$f" ] || { echo "not installed: $f"; exit 1; }
  done
fi

if ! unshare -m true 2>/dev/null; then
  echo "SKIP: no private mount namespace here, the installed programs were not run"
  exit $skip
fi

mkdir -p "$tmp/home" "$tmp/shots"
cat > "$tmp/run.sh" <<INNER
set -euo pipefail
mount -t tmpfs none "$src"
[ -z "\$(ls -A "$src")" ] || { echo "source tree still visible"; exit 1; }
export HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/home/.config" XDG_DATA_HOME="$tmp/home/.local/share"
cd "$tmp"
# Portuguese comes from the installed language file.
"$prefix/bin/q385ctl" --sim --no-scan --lang pt info > info.txt
grep -q "ORB1000001" info.txt
grep -q "Vers" info.txt
if [ $gui = 1 ]; then
  QT_QPA_PLATFORM=offscreen "$prefix/bin/q385" --lang zh --screenshots "$tmp/shots" > shots.log 2>&1
  ls "$tmp/shots"/*.png > /dev/null
  # Drawn off screen without the platform's warnings about windows it cannot
  # raise, nor the run's own workshop database going before its last drive.
  if grep -E "This plugin does not support|is not kept" shots.log; then
    echo "the pictures' run warns"; exit 1
  fi
fi
INNER
unshare -m bash "$tmp/run.sh"
echo "installed programs ran from $prefix"
