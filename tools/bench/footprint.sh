#!/usr/bin/env bash
# Prints the start time and the peak memory of the bare window and of the game. Needs a display.
# usage: footprint.sh BIN_DIR
set -euo pipefail
bin=${1:?usage: footprint.sh BIN_DIR}
runs=9
scratch=$(mktemp -d)
trap 'rm -r "$scratch"' EXIT
export SDL_AUDIODRIVER=dummy

peak() { /usr/bin/time -q -f %M -o "$scratch/peak" "$@"; }
last_peak() { echo "peak $(($(<"$scratch/peak") / 1024)) MB"; }
now() { echo "${EPOCHREALTIME/[.,]/}"; }

# start NAME TEXT COMMAND...: notes how long it takes until the command says the text.
start() {
  local began
  began=$(now)
  peak timeout --foreground --preserve-status 2 "${@:3}" 2>&1 | {
    grep -q "$2"
    echo $((($(now) - began) / 1000)) >>"$scratch/$1"
    cat >/dev/null
  }
  last_peak >"$scratch/$1.peak"
}

for ((run = 0; run < runs; ++run)); do
  start "bare window" shown "$bin/bare_window"
  start "main menu" "first picture" "$bin/fenghuo" --verbose --data-dir "$scratch/saves"
done
for name in "bare window" "main menu"; do
  median=$(sort -n "$scratch/$name" | sed -n "$((runs / 2 + 1))p")
  echo "$name: $median ms, $(<"$scratch/$name.peak")"
done

peak "$bin/bench" --benchmark_filter=DrawnFightFrame.*/0 &>/dev/null
echo "heaviest fight: $(last_peak)"
