#!/usr/bin/env bash
# Lists every include in src/ that points the wrong way, and fails if there is one.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# A folder may include itself and those of a lower rank.
declare -A rank=([host]=0 [framework]=1 [core]=2 [battle]=3 [publisher]=3 [ui]=4 [content]=5
  [desktop]=6)
status=0

# forbid FOLDER PATTERN REASON
forbid() {
  if grep -rnE "^#include $2" "src/$1"; then
    echo "  ^ $3"
    status=1
  fi
}

for folder in "${!rank[@]}"; do
  for other in "${!rank[@]}"; do
    if [[ $other != "$folder" ]] && ((rank[$other] >= rank[$folder])); then
      forbid "$folder" "\"$other/" "$folder does not lie above $other"
    fi
  done
  forbid "$folder" '"\.\./' "includes start at src/"
  case $folder in
  desktop) ;;
  host) forbid host '[<"](SDL|curl/)' "only desktop may use SDL or curl" ;;
  *) forbid "$folder" '(<[^>]*[./]|"SDL|"curl/)' "$folder may use no library but the standard one" ;;
  esac
done
exit $status
