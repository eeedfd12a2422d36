#!/usr/bin/env bash
# Installs what is missing and builds the game, compiles the content under content/, serves it from a free
# loopback port with the local content server, and runs the game with its host list pointed at that server;
# the server stops when the game ends. --offline runs the game with no server, on what is packaged or cached.
# Other arguments go to the game (see --help). Builds with JOBS jobs when set, else one per processor.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" run

offline=0
game_args=()
for argument in "$@"; do
  if [[ "$argument" == "--offline" ]]; then offline=1; else game_args+=("$argument"); fi
done

build="$root/build/release"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUINTAVO_TESTS=OFF >/dev/null
cmake --build "$build" -j "${JOBS:-$(nproc)}" --target quintavo quintavo-content quintavo-content-server
if [[ $offline -eq 1 ]]; then
  exec "$build/main/quintavo" "${game_args[@]}"
fi

run=$(mktemp -d)
server_pid=""
stop_server() {
  if [[ -n "$server_pid" ]]; then kill "$server_pid" 2>/dev/null || true; wait "$server_pid" 2>/dev/null || true; fi
  rm -rf "$run"
}
trap stop_server EXIT

# The server starts first, on a free port, so that the content can be compiled for its address; it serves the
# folder by name, so the compiled tree that replaces the folder is what it serves.
mkdir -p "$build/content"
"$build/tools/content-server/cli/quintavo-content-server" --root "$build/content" --resources "$root/resources" \
  --port-file "$run/port" >"$run/server.log" 2>&1 &
server_pid=$!
for _ in $(seq 100); do [[ -s "$run/port" ]] && break; sleep 0.05; done
[[ -s "$run/port" ]] || { cat "$run/server.log" >&2; echo "run.sh: the content server did not start" >&2; exit 1; }
host="http://127.0.0.1:$(tr -d '[:space:]' <"$run/port")/"
(cd "$root" && "$build/tools/content/cli/quintavo-content" --out "$build/content" --base-url "$host")
echo "Content server at $host (log: build/release/content-server.log)"

# The game reads its host list from the packaged core configuration: a copy of the resources names the server,
# which also stands in for the cross-promotion service, with the sample creatives.
cp -r "$root/resources" "$run/resources"
cmake -DRESOURCES="$run/resources" -DHOST="$host" -DCROSSPROMO=1 -P "$root/main/PointResources.cmake"

# The game's remote defaults name production content groups; the sample content's are in its remote values.
remote_args=(--remote-config "$root/content/remote-config.json")
for argument in "${game_args[@]}"; do
  if [[ "$argument" == "--remote-config" ]]; then remote_args=(); fi
done

status=0
"$build/main/quintavo" --resources "$run/resources" "${remote_args[@]}" "${game_args[@]}" || status=$?
cp "$run/server.log" "$build/content-server.log"
exit $status
