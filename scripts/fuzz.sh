#!/usr/bin/env bash
# Fuzzes every reader of outside bytes for SECONDS each (default 60), then runs the long form of the kill test.
# Installs clang first when it is missing. Writes the executions of each target to build/fuzz/fuzz-report.md,
# or to docs/fuzz-report.md with --update-report. --smoke runs each target for SECONDS (default 5) and skips
# the kill test, as CI does; --werror makes compiler warnings errors. Builds with --jobs N jobs, else with JOBS
# when set, else one per processor.
# Usage: scripts/fuzz.sh [--jobs N] [--update-report] [--smoke] [--werror] [SECONDS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=${JOBS:-$(nproc)}
update_report=0
smoke=0
werror=OFF
seconds=""
while [[ $# -gt 0 ]]; do
  case "$1" in
    --jobs) jobs=${2:?"--jobs needs a number"}; shift 2 ;;
    --update-report) update_report=1; shift ;;
    --smoke) smoke=1; shift ;;
    --werror) werror=ON; shift ;;
    -*) echo "fuzz.sh: unknown option $1" >&2; exit 2 ;;
    *) seconds=$1; shift ;;
  esac
done
if [[ -z "$seconds" ]]; then
  if [[ $smoke -eq 1 ]]; then seconds=5; else seconds=60; fi
fi
"$root/scripts/install-deps.sh" fuzz

build="$root/build/fuzz"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUINTAVO_FUZZ=ON -DQUINTAVO_TESTS=OFF -DQUINTAVO_WERROR="$werror" >/dev/null
targets=(fuzz_json fuzz_encrypted fuzz_progress fuzz_prefs fuzz_state_files fuzz_host_list fuzz_http)
cmake --build "$build" -j "$jobs" --target "${targets[@]}"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
report="$build/fuzz-report.md"
[[ $update_report -eq 1 ]] && report="$root/docs/fuzz-report.md"
rows=()
for target in "${targets[@]}"; do
  # New inputs go to a work corpus in the build folder; the checked-in seeds stay as they are.
  work="$build/corpus/$target"
  mkdir -p "$work"
  log="$build/$target.log"
  echo "Fuzzing $target for $seconds s"
  if ! "$build/fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$build/$target-" \
      "$work" "$root/fuzz/corpus/$target" >"$log" 2>&1; then
    tail -n 40 "$log"
    echo "$target found a fault; the input is in $build/$target-*" >&2
    exit 1
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  rows+=("| \`$target\` | $seconds | ${runs:-?} | none |")
done

{
  echo "# Fuzzing report"
  echo
  echo "Written by \`scripts/fuzz.sh $seconds\` on $(date -u +%Y-%m-%d) with clang $(clang++ -dumpversion)," \
       "libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer. Seeds: \`fuzz/corpus/<target>\`."
  echo
  echo "| Target | Seconds | Executions | Findings |"
  echo "|---|---|---|---|"
  printf '%s\n' "${rows[@]}"
} >"$report"
echo "Report written to $report"
[[ $smoke -eq 1 ]] && exit 0

# The long form of the kill test: 50 kills per save form.
test_build="$root/build/test"
cmake -S "$root" -B "$test_build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUINTAVO_SANITIZE=ON -DQUINTAVO_TESTS=ON \
  -DQUINTAVO_BENCH=ON >/dev/null
cmake --build "$test_build" -j "$jobs" --target quintavo_save_kill_tests quintavo_save_loop
QUINTAVO_KILL_ROUNDS=50 ctest --test-dir "$test_build" -j "$jobs" -R SaveKillTest --output-on-failure
