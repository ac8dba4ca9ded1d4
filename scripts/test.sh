#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test: the unit tests and the real-window tests
# (under Xvfb) in a plain build, again under AddressSanitizer with UndefinedBehaviorSanitizer and under
# ThreadSanitizer, and a short run of the stroke-language fuzz target.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh" test

passed=0
run_suite() {
  local dir=$1
  shift
  echo "=== $(basename "$dir")"
  "$top/scripts/build.sh" "$dir" "$@"
  ctest --test-dir "$dir" --output-on-failure -j"$(nproc)" --timeout 300 | tee "$dir/ctest.log"
  local count
  count=$(sed -n 's/^100% tests passed, 0 tests failed out of \([0-9]*\)$/\1/p' "$dir/ctest.log")
  passed=$((passed + count))
}

# Each build sets its own type, so a build folder configured otherwise before is tested as it should be.
type=-DCMAKE_BUILD_TYPE=RelWithDebInfo
run_suite "$top/build" "$type" -DKESTAVIN_TESTS=ON -DKESTAVIN_BENCHMARKS=ON
run_suite "$top/build-asan" "$type" -DKESTAVIN_SANITIZE=address,undefined -DKESTAVIN_BENCHMARKS=OFF
TSAN_OPTIONS="halt_on_error=1 suppressions=$top/tests/window/tsan.supp" \
  run_suite "$top/build-tsan" "$type" -DKESTAVIN_SANITIZE=thread -DKESTAVIN_BENCHMARKS=OFF

if [[ -x "$top/scripts/fuzz.sh" ]]; then
  echo "=== fuzz"
  "$top/scripts/fuzz.sh" 20
fi
echo "tests: $passed passed, 0 failed"
