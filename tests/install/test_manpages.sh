#!/usr/bin/env bash
# Every option and command a program's --help names is in its manual page.
# Usage: test_manpages.sh MAN_DIR PROGRAM [PROGRAM ...]   (PROGRAM: a path)
set -uo pipefail
man_dir=$1
shift
status=0
for program in "$@"; do
  name=$(basename "$program")
  page="$man_dir/$name.1"
  [ -f "$page" ] || { echo "no manual page for $name"; status=1; continue; }
  help=$(QT_QPA_PLATFORM=offscreen "$program" --help 2>&1) || true
  # The page with groff's escaped hyphens made plain.
  text=$(sed 's/\\-/-/g' "$page")
  # Long options, and the names listed under "Subcommands:" (CLI11's layout).
  options=$(grep -oE -- '--[a-z][a-z0-9-]+' <<< "$help" | sort -u)
  commands=$(awk '/^Subcommands:/{on=1;next} on && /^$/{on=0} on && /^  [a-z]/{print $1}' <<< "$help")
  for word in $options $commands; do
    grep -qE -- "(^|[^a-z0-9-])$word([^a-z0-9-]|$)" <<< "$text" \
      || { echo "$name: '$word' is in --help but not in $page"; status=1; }
  done
  # Each command's own options too.
  for c in $commands; do
    sub=$("$program" "$c" --help 2>&1) || true
    for word in $(grep -oE -- '--[a-z][a-z0-9-]+' <<< "$sub" | sort -u); do
      grep -qE -- "(^|[^a-z0-9-])$word([^a-z0-9-]|$)" <<< "$text" \
        || { echo "$name $c: '$word' is in its --help but not in $page"; status=1; }
    done
  done
done
[ $status = 0 ] && echo "manual pages match --help"
exit $status
