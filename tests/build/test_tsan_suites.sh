#!/bin/sh
# Every suite named for the ThreadSanitizer stage still has tests that carry
# the label tsan: a suite renamed or gone would otherwise leave the stage
# quietly. The tests are those ctest lists in the build directory.
# test_tsan_suites.sh BUILD_DIR SUITE...
build=$1
shift
listed=$(cd "$build" && ctest -N -L tsan) || { echo "ctest -N failed in $build"; exit 1; }
status=0
for suite in "$@"; do
  if ! printf '%s\n' "$listed" | grep -qE "Test +#[0-9]+: $suite\."; then
    echo "no test of the suite $suite carries the label tsan"
    status=1
  fi
done
exit $status
