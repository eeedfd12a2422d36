#!/usr/bin/env bash
# Whole-process figures of an optimised build, measured from outside the game: the headless start-up of a
# returning player to the interactive menu (the play button takes a tap), and the headless play-through of
# main/testdata/first-level.script at 1080 x 1920 with its peak resident memory. Each game runs as the
# play-through tests run it (main/PlayScript.cmake: the sample content compiled for and served by the content
# server on a loopback port, a fresh data folder each time); only the game's own process is timed.
#
#   scripts/figures.sh [--runs N] [--against GAME]
#
# Prints each measure's median wall time and peak resident memory (GNU time's maximum resident set size) over
# N runs (default 5). --against GAME measures another build of the game (for example a copy of an earlier
# build, with LD_LIBRARY_PATH naming its libraries) by turns with this one, so that both meet the same load.
# Builds in BUILD (default build/bench, the README's benchmark tree, made as it says when missing) with JOBS jobs
# (default 6).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" test

runs=5
against=""
while [[ $# -gt 0 ]]; do
  case "$1" in
    --runs) runs="$2"; shift 2 ;;
    --against) against=$(realpath "$2"); shift 2 ;;
    *) echo "usage: figures.sh [--runs N] [--against GAME]" >&2; exit 2 ;;
  esac
done
[[ -x /usr/bin/time ]] || { echo "figures.sh: GNU time (/usr/bin/time) is needed for the peak memory" >&2; exit 1; }

build=$(realpath -m "${BUILD:-$root/build/bench}")
# An existing tree keeps its options (configuring again would drop a warnings-as-errors choice and rebuild all).
if [[ ! -f "$build/CMakeCache.txt" ]]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUINTAVO_TESTS=OFF -DQUINTAVO_BENCH=ON >/dev/null
elif ! grep -q '^CMAKE_BUILD_TYPE:STRING=Release$' "$build/CMakeCache.txt"; then
  echo "figures.sh: $build is not a Release build; set BUILD to another folder" >&2
  exit 1
fi
cmake --build "$build" -j "${JOBS:-6}" --target quintavo quintavo-content quintavo-content-server

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The start-up's script: the run ends with the first tap the menu's play button takes.
printf 'tap **/MenuWindow(Clone)/**/PlayButton\n' >"$work/menu.script"

# The game behind a wrapper that appends its wall time in milliseconds and its peak memory in KiB to a file.
cat >"$work/timed-game.sh" <<'EOF'
#!/usr/bin/env bash
start=$(date +%s%N)
status=0
/usr/bin/time -f %M -o "$FIGURES_RSS" "$FIGURES_GAME" "$@" || status=$?
end=$(date +%s%N)
echo "$(( (end - start) / 1000000 )) $(tail -n 1 "$FIGURES_RSS")" >>"$FIGURES_OUT"
exit $status
EOF
chmod +x "$work/timed-game.sh"

# One run of a script by one game; its figures join $work/<label>-<measure>.txt.
play() {
  local label=$1 game=$2 measure=$3 script=$4
  env -u LC_ALL -u LC_MESSAGES LANG=en_GB.UTF-8 FIGURES_GAME="$game" FIGURES_RSS="$work/rss" \
    FIGURES_OUT="$work/$label-$measure.txt" cmake -DGAME="$work/timed-game.sh" -DCOMPILER="$build/tools/content/cli/quintavo-content" \
      -DSERVER="$build/tools/content-server/cli/quintavo-content-server" -DSOURCES="$root/content" \
      -DRESOURCES="$root/resources" -DSCRIPT="$script" -DWORK="$work/play" -DARGS=--headless \
      -DREMOTE_CONFIG="$root/content/remote-config.json" -DTUTORIAL_DONE=1 -DPROTOC="$(command -v protoc)" \
      -DPROTO_ROOT="$root/model/proto" -P "$root/main/PlayScript.cmake" >"$work/last.log" 2>&1 ||
    { cat "$work/last.log" >&2; echo "figures.sh: the run of $script by $game failed" >&2; exit 1; }
}

games=("this:$build/main/quintavo")
[[ -n "$against" ]] && games+=("against:$against")
for ((run = 1; run <= runs; ++run)); do
  for entry in "${games[@]}"; do
    play "${entry%%:*}" "${entry#*:}" start-up "$work/menu.script"
    play "${entry%%:*}" "${entry#*:}" play-through "$root/main/testdata/first-level.script"
  done
done

# The median of a column of numbers (the upper one of an even count).
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int(NR / 2) + 1] }'; }
for entry in "${games[@]}"; do
  label=${entry%%:*}
  echo "${entry#*:} ($runs runs):"
  for measure in start-up play-through; do
    file="$work/$label-$measure.txt"
    printf '  %-13s %6s ms, peak RSS %6s MiB\n' "$measure" "$(cut -d' ' -f1 "$file" | median)" \
      "$(cut -d' ' -f2 "$file" | median | awk '{ printf "%.1f", $1 / 1024 }')"
  done
done
