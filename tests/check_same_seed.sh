#!/usr/bin/env bash
# check_same_seed.sh DRIVER: a seed gives one match, to the last unit's position and health, whether or not it is drawn.
set -euo pipefail
driver=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

# play SEED COMMAND: two minutes of battle, with COMMAND and then the state after every ten seconds.
play() {
  {
    printf '%s\n' "level Level3" "wait 1" "click StartOfGameScroll.Close" "bot balanced"
    for _ in $(seq 12); do printf '%s\n' "wait 10" "$2" "state"; done
  } | "$driver" --seed "$1" --clock 1700000000 - | grep '^{'
}

play 3 "#" >"$folder/undrawn"
play 3 "shot $folder/frame.png" >"$folder/drawn"
play 4 "#" >"$folder/other"

grep -q '"type":"ZUDIREDUVE"' "$folder/undrawn" || { echo "Nobody fought."; exit 1; }
cmp "$folder/undrawn" "$folder/drawn"
if cmp -s "$folder/undrawn" "$folder/other"; then
  echo "Another seed gave the same match."
  exit 1
fi
