#!/usr/bin/env bash
# Two games on one data folder: the second says so and saves nothing, so it cannot undo what the
# first one saved; once the first is gone (killed, here), its lock goes with it.
# usage: two-games.sh GRINWICK WORK_DIR
set -euo pipefail
game=$1
work=$2
rm -rf "$work"
mkdir -p "$work/data"
cd "$work"

# The first game, held open on the channel: its answer to the first command means it has started.
coproc first { exec "$game" --headless --control --data data 2>first.log; }
first_pid=$first_PID
echo '{"cmd":"frames","n":2}' >&"${first[1]}"
read -r answer <&"${first[0]}"
grep -q '"ok":true' <<<"$answer" || { echo "FAIL: the first game did not start: $answer"; exit 1; }

# What the first game saved last, as the test writes it: the music off.
settings='{"ints": {"isPlayMusic": 0}, "strings": {"currentLanguage": "de"}}'
printf '%s\n' "$settings" > data/settings.json

"$game" --headless --duration 2 --data data 2>second.log || { echo "FAIL: the second game failed"; cat second.log; exit 1; }
grep -q "another game (process $first_pid) is using" second.log || { echo "FAIL: the second game said nothing"; cat second.log; exit 1; }
[ "$(cat data/settings.json)" = "$settings" ] || { echo "FAIL: the second game wrote the settings:"; cat data/settings.json; exit 1; }
if ls data | grep -q '\.tmp-'; then echo "FAIL: the second game left temporaries"; ls data; exit 1; fi

# Killed, the first game holds nothing: the next game takes the folder and saves.
kill -KILL "$first_pid"
wait "$first_pid" 2>/dev/null || true
"$game" --headless --duration 2 --data data 2>third.log || { echo "FAIL: the third game failed"; cat third.log; exit 1; }
if grep -q "another game" third.log; then echo "FAIL: the lock outlived its game"; cat third.log; exit 1; fi
[ "$(cat data/settings.json)" != "$settings" ] || { echo "FAIL: the third game saved nothing"; exit 1; }
grep -q '"isPlayMusic": 0' data/settings.json || { echo "FAIL: the music came back on"; cat data/settings.json; exit 1; }
echo "two games: ok"
