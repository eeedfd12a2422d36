#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and with
# warnings as errors, and runs the tests; arguments go to ctest. Without arguments (the whole suite, as CI runs
# it) it then builds the fuzz targets with clang and runs each for a few seconds. Uses JOBS jobs when set,
# else one per processor.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" fuzz

build="$root/build/test"
# Shared libraries keep the test build small and quick to link: each test program links the libraries once
# instead of holding its own copy of them.
jobs=${JOBS:-$(nproc)}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUINTAVO_SANITIZE=ON -DQUINTAVO_TESTS=ON \
  -DQUINTAVO_BENCH=ON -DBUILD_SHARED_LIBS=ON -DQUINTAVO_WERROR=ON >/dev/null
cmake --build "$build" -j "$jobs"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir "$build" -j "$jobs" --output-on-failure "$@"
if [[ $# -eq 0 ]]; then
  "$root/scripts/fuzz.sh" --jobs "$jobs" --smoke --werror
fi
