#!/usr/bin/env bash
# Plays copies of the game that each lack a table, or hold one that cannot be read or has no rows.
# None stalls or lets an exception out, and a table that is refused is told in one line. Without the cards,
# the levels or a card to recruit, the battle says that it cannot be fought, and the player goes
# back to the menu. Without the card of an enemy, the levels are fought without it.
# usage: without_a_table.sh AUTOPLAY ASSET_DIR
set -euo pipefail

autoplay=$1
assets=$2
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
# The program finds its files beside its own bin/.
mkdir -p "$copy/bin" "$copy/share/fenghuo"
cp "$autoplay" "$copy/bin/autoplay"
for entry in "$assets"/*; do ln -s "$(realpath "$entry")" "$copy/share/fenghuo/"; done
rm "$copy/share/fenghuo/Data"
cp -r "$assets/Data" "$copy/share/fenghuo/Data"
tables=$copy/share/fenghuo/Data/SOData

outcome_of() { grep -o '"outcome":"[a-z]*"' <<<"$1" | cut -d'"' -f4; }

# The rules read none of these, so without any of them the campaign goes as with all.
whole=$(outcome_of "$("$copy/bin/autoplay" --player careful --seeds 1 || true)")

failures=0
# usage: play TABLE missing|cut|empty|enemies|renamed OUTCOME_OF_THE_CAREFUL_PLAYER
play() {
  local table=$tables/$1.json player expected line refused
  cp "$table" "$copy/kept"
  case $2 in
  missing) rm "$table" ;;
  cut) head -c 20 "$copy/kept" >"$table" ;;
  empty) grep -m1 -o '^ *"[A-Za-z_]*"' "$copy/kept" | sed 's/$/: []}/; s/^ */{/' >"$table" ;;
  enemies) sed -E 's/"Camp": "[^"]*"/"Camp": "敌人"/' "$copy/kept" >"$table" ;;
  renamed) sed 's/"Name": "黄巾_长枪兵",/"Name": "改名的长枪兵",/' "$copy/kept" >"$table" ;;
  esac

  for player in careful careless monkey; do
    # Who plays carelessly plays a whole campaign otherwise than the careful one.
    [[ $player == careless && $3 != unplayable ]] && continue
    line=$("$copy/bin/autoplay" --player "$player" --seeds 1 2>"$copy/errors") || true
    expected=$3
    # A battle that cannot be fought ends every player's game alike; any other the monkey survives.
    [[ $player == monkey && $3 != unplayable ]] && expected=survived
    refused=0
    [[ $2 == missing || $2 == cut ]] && refused=1
    if [[ $(outcome_of "$line") != "$expected" ]] || grep -q '\[Exception\]' "$copy/errors" ||
      ((refused && $(grep -c "$1" "$copy/errors") != 1)); then
      echo "$1 $2, $player: $line"
      grep "Exception\|$1" "$copy/errors" || true
      failures=$((failures + 1))
    fi
  done
  mv "$copy/kept" "$table"
}

for table in SOData_Achievement SOData_Audio SOData_Enemy SOData_Map SOData_ObjectPoolElement \
  SOData_ObjectSpawn SOData_Shop; do
  play "$table" missing "$whole"
done
for damage in missing cut empty; do
  play SOData_Card "$damage" unplayable
  play SOData_Level "$damage" unplayable
done
play SOData_Card enemies unplayable
play SOData_Card renamed won
((failures == 0))
