#!/usr/bin/env bash
# A recorded run and its replays end in the same state; a recording with a tap in it replays the
# same twice and ends elsewhere; a damaged recording is refused with its file and line.
# usage: record-replay.sh GRINWICK WORK_DIR
set -euo pipefail
game=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
cd "$work"
hash() { sed -n 's/.*state hash \([0-9a-f]*\).*/\1/p'; }

# Each run starts from fresh settings: they are part of what the game does, not of the recording.
recorded=$("$game" --headless --seed 7 --duration 6 --record plain.rec --data data-0 2>/dev/null | hash)
first=$("$game" --replay plain.rec --data data-1 2>/dev/null | hash)
second=$("$game" --replay plain.rec --data data-2 2>/dev/null | hash)
echo "recorded $recorded, replays $first $second"
[ -n "$recorded" ] && [ "$recorded" = "$first" ] && [ "$first" = "$second" ] || { echo "FAIL: a replay ended elsewhere"; exit 1; }

# A tap in the middle of the menu, as the event pump would record it (y up, screen pixels).
awk '/^frame/ { n++ } { print } n == 330 && !done { print "event 0 0 0 640 360"; print "event 1 0 1 640 360"; done = 1 }
     /^frame/ && n == 332 { print "event 1 0 0 640 360" }' plain.rec > tapped.rec
grep -c '^event' tapped.rec
tap1=$("$game" --replay tapped.rec --data data-3 2>/dev/null | hash)
tap2=$("$game" --replay tapped.rec --data data-4 2>/dev/null | hash)
echo "tapped replays $tap1 $tap2"
[ -n "$tap1" ] && [ "$tap1" = "$tap2" ] || { echo "FAIL: a recording with input replayed differently"; exit 1; }
[ "$tap1" != "$first" ] || { echo "FAIL: the tap changed nothing"; exit 1; }

# Damaged recordings: the program says which file and line, and runs nothing.
printf 'grinwick-recording 1\nseed 1\nevent 0 0 0 1 1\n' > early.rec
printf 'grinwick-recording 1\nframe nan\n' > nan.rec
printf 'not a recording\n' > other.rec
for bad in early nan other; do
  if out=$("$game" --replay $bad.rec --data data-bad 2>&1); then echo "FAIL: $bad.rec was played"; exit 1; fi
  grep -q "$bad.rec line" <<<"$out" || { echo "FAIL: $bad.rec: $out"; exit 1; }
done
echo "record and replay: ok"
