#!/usr/bin/env bash
# The X server ends while a message box is up (a picture is missing at start, the sound device
# open), on the demo data through the real game on a real X server (Xvfb): the game ends as a
# lost display ends it, status 1 and its message on standard error, within a few seconds, and no
# process of it leaves the sound device to OpenAL's exit-time report ("device not closed").
#   box_display_end.sh DATAKIT GAME SOURCE WORK
# Status 77 (skipped) when the X server cannot show SDL's box (no X fonts).
set -euo pipefail
datakit=$1 game=$2 source=$3 work=$4
rm -rf "$work"
mkdir -p "$work"

"$datakit" demo "$source/demo" "$work/folder" >/dev/null
cp "$game" "$work/folder/"
printf '[System]\r\nSound=True\r\nDevice=0\r\n[General]\r\nLogo=False\r\nIntro=False\r\n' \
  >"$work/folder/data/velmorath.ini"
rm "$work/folder/data/obr/gui/maingui.plx"

label=box_display_end
source "$(dirname "$0")/own_x_server.sh"

SDL_VIDEODRIVER=x11 DISPLAY=:$display "$work/folder/$(basename "$game")" 2>"$work/stderr" &
pid=$!
# SDL shows the box in a process of its own, a child of the game's.
for ((i = 0; i < 300; i++)); do
  pgrep -P "$pid" >/dev/null && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if ! pgrep -P "$pid" >/dev/null; then
  kill "$server" "$pid" 2>/dev/null || true
  echo "box_display_end: no box came up (no X fonts?)" >&2
  cat "$work/stderr" >&2
  exit 77
fi
sleep 0.5
kill "$server"
wait "$server" || true

failures=0
fail() {
  echo "box_display_end: $*" >&2
  failures=$((failures + 1))
}
status=
for ((i = 0; i < 200; i++)); do
  if ! kill -0 "$pid" 2>/dev/null; then
    status=0
    wait "$pid" || status=$?
    break
  fi
  sleep 0.1
done
if [ -z "$status" ]; then
  fail "the game did not end within 20 s of the server's end"
  kill -9 "$pid" 2>/dev/null || true
elif [ "$status" -ne 1 ]; then
  fail "the game ended with status $status"
fi
grep -q "The picture data/obr/gui/maingui.plx cannot be loaded." "$work/stderr" ||
  fail "standard error lacks the message"
! grep -q "alc_cleanup" "$work/stderr" || fail "OpenAL reports a device not closed"

if [ "$failures" -ne 0 ]; then
  cat "$work/stderr" >&2
  exit 1
fi
echo "box_display_end: the end of the X server under a box ended the game, its sound device closed"
