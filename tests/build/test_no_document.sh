#!/bin/sh
# Nobody but the door holds the whole document: no file of the window (its
# start-up and the screenshot run included: they make a door) names the
# document or includes its header, and the screen and calibration procedures
# take the narrow interfaces they need (the device, the session, the
# installer's access), not the document. Only the door and the window's
# facade over it, which the door makes from the document, name it.
# test_no_document.sh SOURCE_DIR
src=$1
status=0
# check WHAT FILES...: none of the files (there must be some) names the document.
check() {
  what=$1
  shift
  if [ $# -eq 0 ]; then
    echo "no sources for: $what"
    status=1
    return
  fi
  found=$(grep -nHE 'CLPGDevDoc|app/lpgdevdoc\.h' "$@")
  if [ -n "$found" ]; then
    echo "$what names the document:"
    echo "$found"
    status=1
  fi
}
check "the window" $(find "$src/src/gui" -name '*.h' -o -name '*.cpp' | sort)
check "a screen procedure" $(find "$src/src/core/screens" "$src/src/core/calib" -name '*.h' -o -name '*.cpp' |
  grep -vE '/screens/(devicedoor|docdevice)\.(h|cpp)$' | sort)
exit $status
