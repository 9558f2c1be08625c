#!/usr/bin/env bash
# A seed plays out alike alone and after another one, and two seeds do not.
# usage: same_digest.sh AUTOPLAY PLAYER
set -euo pipefail

digests() { "$1" --player "$2" --seeds "$3" --fps 20 | grep -o '"digest":"[0-9a-f]*"'; }

range=$(digests "$1" "$2" 7-8)
alone=$(digests "$1" "$2" 8)
printf 'seeds 7 and 8:\n%s\nseed 8 alone:\n%s\n' "$range" "$alone"
[[ $(tail -n 1 <<<"$range") == "$alone" && $(head -n 1 <<<"$range") != "$alone" ]]
