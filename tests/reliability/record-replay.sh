#!/usr/bin/env bash
# A recorded run and its replays end in the same state, from the settings the recording holds and
# with no data folder; a recording with a tap in it replays the same twice and ends elsewhere; a
# damaged or cut recording is refused with its file and line.
# usage: record-replay.sh GRINWICK WORK_DIR
set -euo pipefail
game=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
cd "$work"
hash() { sed -n 's/.*state hash \([0-9a-f]*\).*/\1/p'; }

# The recorded run starts from settings of its own (the rate prompt due at the menu): the recording
# holds them, so a replay needs no folder, and a folder it is given does not change the run.
mkdir -p data-0 data-1 home tmp
printf '%s' '{"ints":{"EventsUntilPrompt":4,"UsesUntilPrompt":4},"strings":{}}' > data-0/settings.json
printf '%s' '{"ints":{"RateNotShow":1},"strings":{}}' > data-1/settings.json
recorded=$("$game" --headless --seed 7 --duration 6 --record plain.rec --data data-0 2>/dev/null | hash)
first=$(HOME=$PWD/home XDG_DATA_HOME=$PWD/home/data TMPDIR=$PWD/tmp "$game" --replay plain.rec 2>/dev/null | hash)
second=$("$game" --replay plain.rec --data data-1 2>/dev/null | hash)
echo "recorded $recorded, replays $first $second"
[ -n "$recorded" ] && [ "$recorded" = "$first" ] && [ "$first" = "$second" ] || { echo "FAIL: a replay ended elsewhere"; exit 1; }
[ -z "$(find home tmp -mindepth 1)" ] || { echo "FAIL: a replay without --data left files:"; find home tmp; exit 1; }
[ "$(cat data-1/settings.json)" = '{"ints":{"RateNotShow":1},"strings":{}}' ] || { echo "FAIL: a replay wrote the settings"; exit 1; }
grep -q '^end [0-9]*$' plain.rec || { echo "FAIL: no end line"; exit 1; }

# A tap in the middle of the menu, as the event pump would record it (y up, screen pixels).
awk '/^frame/ { n++ } { print } n == 330 && !done { print "event 0 0 0 640 360"; print "event 1 0 1 640 360"; done = 1 }
     /^frame/ && n == 332 { print "event 1 0 0 640 360" }' plain.rec > tapped.rec
grep -c '^event' tapped.rec
tap1=$("$game" --replay tapped.rec --data data-3 2>/dev/null | hash)
tap2=$("$game" --replay tapped.rec --data data-4 2>/dev/null | hash)
echo "tapped replays $tap1 $tap2"
[ -n "$tap1" ] && [ "$tap1" = "$tap2" ] || { echo "FAIL: a recording with input replayed differently"; exit 1; }
[ "$tap1" != "$first" ] || { echo "FAIL: the tap changed nothing"; exit 1; }

# Damaged recordings: the program says which file and line, with bytes escaped, and runs nothing.
printf 'grinwick-recording 2\nseed 1\nevent 0 0 0 1 1\n' > early.rec
printf 'grinwick-recording 2\nframe nan\n' > nan.rec
printf 'not a recording\n' > other.rec
printf 'grinwick-recording 2\nseed -5\n' > negative.rec
printf 'grinwick-recording 2\nseed 1\n\001\377 junk\n' > bytes.rec
printf 'grinwick-recording 1\nseed 1\n' > old.rec
sed '$d' plain.rec > cut.rec                       # the end line gone
head -c -3 cut.rec > torn.rec                      # and the last line torn
sed 's/^end .*/end 3/' plain.rec > miscounted.rec
check() {  # check NAME WHAT-THE-ERROR-SAYS ARGS...
  local name=$1 says=$2 out
  shift 2
  if out=$("$game" "$@" 2>&1); then echo "FAIL: $name was played"; exit 1; fi
  grep -qF -- "$says" <<<"$out" || { echo "FAIL: $name: $out"; exit 1; }
}
for bad in early nan other negative old; do check $bad.rec "$bad.rec line" --replay $bad.rec; done
check bytes.rec 'line 3: unknown line "\x01\xFF junk"' --replay bytes.rec
check miscounted.rec "the end line counts 3 frames" --replay miscounted.rec
last=$(tail -1 cut.rec)
check cut.rec "cut short (no end line); its last whole line is line $(wc -l < cut.rec), \"$last\"" --replay cut.rec
check torn.rec "its last whole line is line $(($(wc -l < cut.rec) - 1))" --replay torn.rec
sed 's/^settings .*/settings {"ints":{"a":"x"}}/' plain.rec > settings.rec
check settings.rec 'settings to start from are not usable: ints "a" is not an integer' --replay settings.rec
check /dev/zero "it is a character device, not a regular file" --replay /dev/zero
check '--replay ""' "--replay needs a value, not an empty one" --replay ""
check '--look-sheet ""' "--look-sheet needs a value, not an empty one" --look-sheet ""
# Every file a run writes refuses what is not a file in its place, before the run: a FIFO (writing
# would block), a link to /dev/null (only looked at: it stays a character device).
mkfifo pipe
ln -s /dev/null null-link
for option in --record --record-links --stats --screenshot; do
  check "$option pipe" "cannot replace pipe: it is a FIFO, not a regular file" --headless --duration 1 $option pipe --data data-x
  check "$option null-link" "cannot replace null-link: it is a character device" --headless --duration 1 $option null-link --data data-x
done
[ -p pipe ] && [ -L null-link ] && [ -c /dev/null ] || { echo "FAIL: a target was replaced"; exit 1; }
# A crashed run's recording is cut short too: asked to, the replay plays what it holds.
"$game" --replay cut.rec --unfinished 2>/dev/null | grep -q "cut short), state hash" || { echo "FAIL: --unfinished"; exit 1; }
echo "record and replay: ok"
