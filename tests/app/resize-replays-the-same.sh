#!/bin/sh
# A scripted run that changes the window's shape twice (16:9 -> 4:3 -> 20:9) replays to the same
# state from its recording alone: the sizes are recorded like any other input.
#   resize-replays-the-same.sh GAME WORK_DIR
set -eu
game=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
work=$2
rm -rf "$work" && mkdir -p "$work"
cd "$work"
printf '%s\n' '{"cmd":"wait_scene","name":"Menu","timeout":30}' '{"cmd":"frames","n":30}' \
  '{"cmd":"window","width":1024,"height":768}' '{"cmd":"frames","n":30}' \
  '{"cmd":"window","width":1600,"height":720}' '{"cmd":"tap","x":800,"y":400}' '{"cmd":"frames","n":60}' \
  '{"cmd":"quit"}' |
  "$game" --headless --control --seed 3 --data recorded --record-links links.txt --record run.rec > answers.txt 2> record.log
recorded=$(sed -n 's/^record: state hash //p' record.log)
replayed=$("$game" --replay run.rec --data replayed 2> replay.log | sed -n 's/^replay: .* state hash //p')
grep -q '"screen":\[1024,768\]' answers.txt || { echo "the window command did not answer 1024x768"; exit 1; }
[ -n "$recorded" ] && [ "$recorded" = "$replayed" ] || { echo "recorded $recorded, replayed $replayed"; exit 1; }
echo "resize replay: OK ($recorded)"
