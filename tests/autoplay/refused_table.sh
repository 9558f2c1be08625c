#!/usr/bin/env bash
# A run on a copy of the game whose level table cannot be read ends in an outcome, not a crash.
# usage: refused_table.sh AUTOPLAY ASSET_DIR
set -euo pipefail

copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
# The program finds its files beside its own bin/.
mkdir -p "$copy/bin" "$copy/share/fenghuo"
cp "$1" "$copy/bin/autoplay"
for entry in "$2"/*; do ln -s "$(realpath "$entry")" "$copy/share/fenghuo/"; done
rm "$copy/share/fenghuo/Data"
cp -r "$2/Data" "$copy/share/fenghuo/Data"
printf '{"Level_Data_List": [' >"$copy/share/fenghuo/Data/SOData/SOData_Level.json"

status=0
line=$("$copy/bin/autoplay" --player monkey --seeds 1 --fps 20) || status=$?
echo "$line (exit $status)"
[[ $status == 1 && $line == *'"outcome":"unreadable"'* ]]
