#!/usr/bin/env bash
# The monkey passes a game without faults and fails, naming the fault and the seed, on each kind of
# fault the fake game can carry.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
monkey="$here/../../../tools/automation/monkey"
fake="$here/fake-game"
keep=$(mktemp -d)
trap 'rm -rf "$keep"' EXIT
status=0

run() {  # fault, expected exit status, words the report must contain
  local out
  out=$(FAKE_FAULT=$1 FAKE_AT=150 "$monkey" --game "$fake" --level Fake --events 400 --seed 11 --stuck 5 \
        --answer-timeout 2 --keep "$keep" 2>&1)
  local rc=$?
  if [ "$rc" != "$2" ] || ! grep -q -- "$3" <<<"$out" || ! grep -q -- "seed 11" <<<"$out"; then
    echo "FAIL: fault '$1' gave status $rc (expected $2), report:"; echo "$out" | sed 's/^/  /'
    status=1
  else
    echo "ok: $1"
  fi
}

run none 0 "events on Fake"
# Random keys may end the program through the gate on purpose: the monkey starts it again.
run leave 0 "[1-9] restarts after a grown-up left"
# A started-again game is a new process: the memory log marks where, and the summary gives the
# last process's own figures, so a drop at a restart is not read as memory given back.
rss="$keep/rss.log"
out=$(FAKE_FAULT=leave FAKE_AT=150 "$monkey" --game "$fake" --level Fake --events 400 --seed 11 --rss-log "$rss" \
      --rss-every 0 --keep "$keep" 2>&1)
if ! grep -q "the game was started again: a new process from here" "$rss" 2>/dev/null ||
   ! grep -q "resident memory of the last start of the game ([1-9] restarts)" <<<"$out"; then
  echo "FAIL: restarts are not told apart in the memory figures:"; echo "$out" | sed 's/^/  /'; status=1
else
  echo "ok: restarts in the memory figures"
fi
# --stay keeps one process: the back key is held back in the menu, where it opens the gate that ends
# the game, and still reaches the games. The same seed without --stay does leave, so the fake's flow
# meets the gate; a leave under --stay is a failure of its own. The seed is one whose draws press
# Escape in the menu several times (7 leaves in 30,000 events with today's gestures), so a change to
# the monkey's mix of gestures does not leave the flow untested by chance.
gate() {  # extra option, expected exit status, words the report must contain, game Escapes at least
  local log="$keep/gate.log" out rc
  out=$(FAKE_FAULT=gate "$monkey" --game "$fake" --level Fake --events 30000 --seed 4 --log "$log" \
        --keep "$keep" $1 2>&1)
  rc=$?
  if [ "$rc" != "$2" ] || ! grep -q -- "$3" <<<"$out" || [ "$(grep -c 'Escape in the game' "$log")" -lt "$4" ]; then
    echo "FAIL: the gate flow ${1:-without --stay} gave status $rc (expected $2), report:"; echo "$out" | sed 's/^/  /'
    status=1
  else
    echo "ok: the gate flow ${1:-without --stay}"
  fi
}
gate "" 0 "[1-9] restarts after a grown-up left" 0
gate --stay 0 " 0 restarts after a grown-up left" 1
out=$(FAKE_FAULT=leave FAKE_AT=150 "$monkey" --game "$fake" --level Fake --events 400 --seed 11 --stay --keep "$keep" 2>&1)
if [ $? != 1 ] || ! grep -q "left: the game ended through the grown-ups' gate" <<<"$out"; then
  echo "FAIL: a leave under --stay is not a failure:"; echo "$out" | sed 's/^/  /'; status=1
else
  echo "ok: a leave under --stay"
fi
run crash 1 "crash: the game ended"
run error 1 "error line in the log: \[error\] Could not find bone"
run sanitizer 1 "sanitizer: ==1==ERROR: AddressSanitizer"
run stuck 1 "stuck: the scene 'Fake'"
# A round that stands while the things in it are counted on is a long round, not a stuck one.
run busy 0 "events on Fake"
run refuse 1 "the channel answered command"
run fault 1 "crash: the game failed: boom"
run hang 1 "hang: no answer within 2 s"
# A failure shows the events that led there.
out=$(FAKE_FAULT=crash FAKE_AT=150 "$monkey" --game "$fake" --level Fake --events 400 --seed 11 --keep "$keep" 2>&1)
if ! grep -q "the last events:" <<<"$out" || ! grep -q -- '--seed 11' <<<"$out"; then
  echo "FAIL: the report lacks the last events or the line to repeat the run"; status=1
fi

# A failure keeps the game's recording and names the command that replays it; the replay, with no
# monkey and no fault chosen from outside, meets the same fault.
replays() {  # fault, what the replay must show
  rm -rf "$keep/Fake-seed11"
  local out
  out=$(FAKE_FAULT=$1 FAKE_AT=150 "$monkey" --game "$fake" --level Fake --events 400 --seed 11 --keep "$keep" 2>&1)
  local command
  command=$(sed -n 's/^  replay (or run [^)]*): //p' <<<"$out")
  if [ -z "$command" ] || [ ! -s "$keep/Fake-seed11/run.rec" ] || [ ! -x "$keep/Fake-seed11/replay" ]; then
    echo "FAIL: fault '$1' left no recording or no replay command:"; echo "$out" | sed 's/^/  /'; status=1; return
  fi
  local replayed rc
  replayed=$(bash -c "$command" 2>&1)
  rc=$?
  case $2 in
    status*) [ "$rc" = "${2#status }" ] ;;
    *) grep -q -- "$2" <<<"$replayed" ;;
  esac || { echo "FAIL: the replay of '$1' did not meet it (status $rc): $replayed"; status=1; return; }
  # The kept script is the same command.
  "$keep/Fake-seed11/replay" >/dev/null 2>&1
  [ $? = "$rc" ] || { echo "FAIL: $keep/Fake-seed11/replay differs from the printed command"; status=1; return; }
  echo "ok: $1 replays"
}
replays crash "status 134"
replays error "\[error\] Could not find bone"
replays sanitizer "ERROR: AddressSanitizer"
exit $status
