#!/usr/bin/env bash
# Installs what is missing, builds the game and runs it; arguments go to the game (see --help).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" run

build="$root/build/release"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUINTAVO_TESTS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target quintavo
exec "$build/main/quintavo" "$@"
