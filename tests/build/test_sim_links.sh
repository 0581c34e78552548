#!/bin/sh
# The simulator carries the data rules and the frames of the line and nothing
# above them: no document, no calibration, no screens, no workshop database,
# no OpenSSL, neither on its link line nor in the program.
# test_sim_links.sh BUILD_DIR PROGRAM
build=$1
program=$2
status=0
above='libq385_(app|calib|screens|workshop)\.a|libcrypto|libssl|libsqlite|libSQLiteCpp|libpango|libcairo'
if [ -f "$build/build.ninja" ]; then
  line=$(awk '/^build sim\/q385-sim:/ { found = 1 } found && /LINK_LIBRARIES/ { print; exit }' "$build/build.ninja")
else
  line=$(cat "$build/sim/CMakeFiles/q385-sim.dir/link.txt")
fi
if [ -z "$line" ]; then
  echo "the link line of q385-sim was not found in $build"
  exit 1
fi
libraries=$(echo "$line" | tr ' ' '\n' | grep -E "$above")
if [ -n "$libraries" ]; then
  echo "q385-sim is linked with what lies above the link floor:"
  echo "$libraries"
  status=1
fi
classes=$(nm -C "$program" | grep -E ' [TtWw] (CLPGDevDoc|CAutoSetup|CWorkshopDb|CScreenInfo)::' | head -5)
if [ -n "$classes" ]; then
  echo "$program holds code of the document, the calibration, the workshop database or the screens:"
  echo "$classes"
  status=1
fi
exit $status
