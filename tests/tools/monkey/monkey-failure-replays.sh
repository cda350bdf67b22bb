#!/usr/bin/env bash
# A monkey failure on the real game leaves a recording that replays, without the monkey, to the very
# state the failure was seen in. The failure here is a stuck verdict with a limit far too short (a
# second: two looks in a row that find nothing moved), so it comes within seconds and at the same
# place for the same seed.
# usage: monkey-failure-replays.sh GRINWICK WORK_DIR
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
game=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
out=$("$here/../../../tools/automation/monkey" --game "$game" --level FindItem --events 3000 --stuck 1 --seed 5 \
      --keep "$work" 2>&1)
rc=$?
folder="$work/FindItem-seed5"
if [ "$rc" != 1 ] || ! grep -q "stuck: the scene '" <<<"$out" || [ ! -x "$folder/replay" ]; then
  echo "FAIL: expected a stuck failure with its recording kept (status $rc):"; echo "$out" | sed 's/^/  /'; exit 1
fi
seen=$(sed -n 's/.*the replay ends in state hash \([0-9a-f]*\).*/\1/p' <<<"$out")
replayed=$("$folder/replay" 2>/dev/null | sed -n 's/^replay: .*state hash \([0-9a-f]*\)$/\1/p')
again=$("$folder/replay" 2>/dev/null | sed -n 's/^replay: .*state hash \([0-9a-f]*\)$/\1/p')
echo "failure seen in $seen; replays end in $replayed and $again ($(grep -c '^event' "$folder/run.rec") events recorded)"
if [ -z "$seen" ] || [ "$seen" != "$replayed" ] || [ "$replayed" != "$again" ]; then
  echo "FAIL: the replay ended elsewhere"; exit 1
fi
echo "monkey failure replays: ok"
