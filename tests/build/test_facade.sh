#!/bin/sh
# The window reaches the device only through its facade (IDeviceActions and the
# interfaces it hands out): neither the facade's headers nor the screens and
# the frame name the document or the device, include their headers or the
# document's implementation of the facade, and the facade's old accessors of
# the document and the device stay gone. Only the program's start-up
# (lpgdevapp.*) and the screenshot run, which make the door and the facade
# over it, know the facade's implementation.
# test_facade.sh SOURCE_DIR
src=$1
status=0
concrete='CLPGDevDoc|CLPGDevice|CDocDeviceActions|CDocWorkshopActions|app/lpgdevdoc\.h|link/lpgdevice\.h|screens/docdevice\.h'
facade="$src/src/core/screens/deviceactions.h $src/src/core/screens/workshopactions.h"
for f in $facade; do
  if [ ! -f "$f" ]; then
    echo "missing: $f"
    status=1
  fi
done
found=$(grep -nE "$concrete" $facade)
if [ -n "$found" ]; then
  echo "the facade names the document or the device:"
  echo "$found"
  status=1
fi
views=$(find "$src/src/gui" -name '*.h' -o -name '*.cpp' | grep -vE '/(lpgdevapp\.(h|cpp)|screenshots\.cpp)$' | sort)
if [ -z "$views" ]; then
  echo "no window sources under $src/src/gui"
  exit 1
fi
found=$(grep -nE "$concrete" $views)
if [ -n "$found" ]; then
  echo "the window's screens name the document or the device:"
  echo "$found"
  status=1
fi
found=$(grep -rnE '\b(workshopDocument|mapDevice)\b' "$src/src")
if [ -n "$found" ]; then
  echo "the facade's accessors of the document and the device are back:"
  echo "$found"
  status=1
fi
exit $status
