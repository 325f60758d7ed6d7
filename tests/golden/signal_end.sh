#!/usr/bin/env bash
# The game ended by a signal while a game is in progress, on the demo data through the replay tool
# (real devices, headless): a hang-up (SIGHUP) and SIGTERM each end it as the display's end does,
# with the emergency save written, the working folders cleared and the saved-before-the-end message
# told once, status 0; a save that cannot be written says why once; SIGQUIT keeps its default
# meaning and ends the program on the spot.
#   signal_end.sh DATAKIT REPLAY SOURCE WORK
set -euo pipefail
datakit=$1 replay=$2 source=$3 work=$4
# A failure is told under the signal whose run failed.
declare -n label=signal
source "$(dirname "$0")/demo_work.sh"
ulimit -c 0  # SIGQUIT's default leaves no core file behind
# Without job control a script starts its background commands with SIGINT and SIGQUIT ignored.
set -m

printf '6 party\n6 play mapa1 1058 2\n20 capture\n' >"$work/script"

# Starts the game on a fresh copy of the demo data into play on the first level and waits until
# frame 20 has been shown.
start_playing() {
  game=$work/$signal
  cp -r "$work/demo" "$game"
  "$replay" --game "$game" --script "$work/script" --frames "$game/frames" --dump "$game/end.txt" \
    --dump-saves yes 2>"$game/stderr" &
  pid=$!
  for ((i = 0; i < 1200; i++)); do
    [ -f "$game/frames/frame-0020.png" ] && return 0
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  fail "the game never reached frame 20"
  cat "$game/stderr" >&2
  return 1
}

saved=$(sed -n 's/^ *"5": "\(.*\)",$/\1/p' "$source/demo/strings.json")
for signal in HUP TERM; do
  start_playing || continue
  kill -s "$signal" "$pid"
  status=0
  wait "$pid" || status=$?
  [ "$status" -eq 0 ] || fail "the replay ended with status $status"
  grep -q '"\* Nouzov' "$game/end.txt" || fail "no emergency save in the save list"
  [ ! -e "$game/data/temp" ] || fail "data/temp is still there"
  unpacked=$(find "$game/data/fablemill" -type f ! -iname '*.jov' | wc -l)
  [ "$unpacked" -eq 0 ] || fail "$unpacked unpacked scripts are still there"
  [ "$(grep -cF "$saved" "$game/stderr")" -eq 1 ] || fail "the saved-before-the-end message is not told once"
done

# A save that cannot be written at a signal (a file where data/temp belongs) says why, once, and
# never that the game was saved.
signal=TERM_unsaved
if start_playing; then
  rm -rf "$game/data/temp"
  echo "in the way" >"$game/data/temp"
  kill -s TERM "$pid"
  status=0
  wait "$pid" || status=$?
  [ "$status" -eq 0 ] || fail "the replay ended with status $status"
  [ "$(grep -c 'cannot be saved' "$game/stderr")" -eq 1 ] || fail "the failed save is not told once"
  ! grep -qF "$saved" "$game/stderr" || fail "a failed save was told as saved"
fi

signal=QUIT
if start_playing; then
  saves_before=$(ls "$game/data/save" | wc -l)
  kill -s QUIT "$pid"
  status=0
  wait "$pid" || status=$?
  [ "$status" -eq $((128 + 3)) ] || fail "ended with status $status, not by the signal"
  [ "$(ls "$game/data/save" | wc -l)" -eq "$saves_before" ] || fail "a save was written"
fi

[ "$failures" -eq 0 ] && echo "signal_end: every signal ended the game as it should"
exit $((failures > 0))
