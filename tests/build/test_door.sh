#!/bin/sh
# q385ctl reaches the controller only through the core's one door (CDeviceDoor),
# the calls the window's facade makes too: no file of the command line names
# the document or the device or includes their headers, and the door's header
# does not hand the document's header on.
# test_door.sh SOURCE_DIR
src=$1
status=0
door="$src/src/core/screens/devicedoor.h"
if [ ! -f "$door" ]; then
  echo "missing: $door"
  exit 1
fi
cli=$(find "$src/src/cli" -name '*.h' -o -name '*.cpp' | sort)
if [ -z "$cli" ]; then
  echo "no command-line sources under $src/src/cli"
  exit 1
fi
found=$(grep -nE 'CLPGDevDoc|CLPGDevice\b|app/lpgdevdoc\.h|link/lpgdevice\.h|screens/docdevice\.h' $cli)
if [ -n "$found" ]; then
  echo "the command line goes around the door:"
  echo "$found"
  status=1
fi
found=$(grep -nE '#include "app/lpgdevdoc\.h"' "$door")
if [ -n "$found" ]; then
  echo "the door's header hands the document's header on:"
  echo "$found"
  status=1
fi
if ! grep -rqE 'CDeviceDoor' $cli; then
  echo "the command line does not use the door"
  status=1
fi
exit $status
