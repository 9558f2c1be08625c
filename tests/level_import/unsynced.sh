#!/usr/bin/env bash
# Where the directory of the level table cannot be synced, the import writes the table whole and
# says that a power cut may yet take it back.
# usage: unsynced.sh LEVEL_IMPORT UNSYNCABLE_DIRECTORIES SOURCE_DIR
set -euo pipefail

project=$(mktemp -d)
trap 'rm -rf "$project"' EXIT
mkdir -p "$project/Assets/Data/CSV" "$project/Assets/Data/SOData"
cp "$3"/Assets/Data/CSV/*.csv "$project/Assets/Data/CSV/"
table=$project/Assets/Data/SOData/SOData_Level.json

# The preloaded library comes before the sanitizers' own where the import is built with them.
ASAN_OPTIONS=verify_asan_link_order=0 LD_PRELOAD=$2 "$1" "$project" 2>"$project/errors"
cat "$project/errors"
cmp -s "$table" "$3/Assets/Data/SOData/SOData_Level.json"
[[ $(cat "$project/errors") == "$table: written, but a power cut may yet take it back, since its directory cannot be synced (Input/output error)" ]]
