#!/usr/bin/env bash
# Builds the Debian package of the build into a temporary folder, as
# `make package` does, and has lintian judge it: an error fails the test, the
# warnings and the rest are printed. The installed programs carry no path of
# the source or the build tree (they find their files from where they are).
# Usage: test_package.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$(cd "$1" && pwd -P)
src=$(cd "$2" && pwd -P)
skip=77

command -v lintian > /dev/null || { echo "SKIP: lintian is not installed (make deps installs it)"; exit $skip; }

tmp=$(mktemp -d /tmp/q385-package.XXXXXX)
trap 'rm -rf "$tmp"' EXIT

(cd "$build" && cpack -G DEB -B "$tmp/package" > "$tmp/cpack.log" 2>&1) \
  || { cat "$tmp/cpack.log"; echo "cpack failed"; exit 1; }
debs=("$tmp"/package/*.deb)
[ -f "${debs[0]}" ] || { cat "$tmp/cpack.log"; echo "no package was made"; exit 1; }
deb=${debs[0]}
echo "package: $(basename "$deb")"

# What the package holds, as lintian sees it.
dpkg-deb -x "$deb" "$tmp/root"
status=0
for f in usr/share/doc/orbina-q385/copyright usr/share/doc/orbina-q385/changelog.gz \
         usr/share/man/man1/q385ctl.1.gz usr/share/man/man1/q385-sim.1.gz; do
  [ -f "$tmp/root/$f" ] || { echo "not in the package: $f"; status=1; }
done
for program in "$tmp"/root/usr/bin/*; do
  for tree in "$src" "$build"; do
    # Its texts in 8 bits and in UTF-16 (Qt's string literals).
    found=$({ strings -a "$program"; strings -a -el "$program"; } | grep -F "$tree" | head -5 || true)
    if [ -n "$found" ]; then
      echo "$(basename "$program") names $tree:"
      echo "$found"
      status=1
    fi
  done
done
dpkg-deb --field "$deb" Suggests | grep -qw qt6-translations-l10n \
  || { echo "the package does not suggest qt6-translations-l10n"; status=1; }

# Run as root (CI is), lintian only warns about it; --allow-root says it is meant.
root=()
[ "$(id -u)" = 0 ] && root=(--allow-root)
set +e
lintian "${root[@]}" --fail-on error -I --tag-display-limit 0 "$deb" > "$tmp/lintian.log" 2>&1
judged=$?
set -e
sed 's/^/lintian: /' "$tmp/lintian.log"
errors=$(grep -c '^E: ' "$tmp/lintian.log" || true)
warnings=$(grep -c '^W: ' "$tmp/lintian.log" || true)
echo "lintian: $errors errors, $warnings warnings"
if [ "$judged" != 0 ] || [ "$errors" != 0 ]; then
  echo "lintian does not accept the package"
  status=1
fi
[ $status = 0 ] && echo "the package is clean of lintian errors"
exit $status
