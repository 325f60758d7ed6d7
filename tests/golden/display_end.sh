#!/usr/bin/env bash
# The X server ends under a game in progress (as a logout ends it before its clients), on the demo
# data through the replay tool on a real X server (Xvfb): the game ends as the display's end does,
# with the emergency save written, the working folders cleared and the saved-before-the-end message
# on standard error, status 0, not ended by Xlib on the spot.
#   display_end.sh DATAKIT REPLAY SOURCE WORK
set -euo pipefail
datakit=$1 replay=$2 source=$3 work=$4
rm -rf "$work"
mkdir -p "$work"

"$datakit" demo "$source/demo" "$work/demo" >/dev/null
cp "$source/tests/golden/input.ini" "$work/demo/data/velmorath.ini"
printf '6 party\n6 play mapa1 1058 2\n20 capture\n' >"$work/script"
game=$work/game
cp -r "$work/demo" "$game"

label=display_end
source "$(dirname "$0")/own_x_server.sh"

SDL_VIDEODRIVER=x11 DISPLAY=:$display \
  "$replay" --game "$game" --script "$work/script" --frames "$game/frames" --dump "$game/end.txt" \
  --dump-saves yes 2>"$game/stderr" &
pid=$!
for ((i = 0; i < 1200; i++)); do
  [ -f "$game/frames/frame-0020.png" ] && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done

failures=0
fail() {
  echo "display_end: $*" >&2
  failures=$((failures + 1))
}

[ -f "$game/frames/frame-0020.png" ] || fail "the game never reached frame 20"
kill "$server"
wait "$server" || true
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || fail "the replay ended with status $status"
grep -q '"\* Nouzov' "$game/end.txt" 2>/dev/null || fail "no emergency save in the save list"
[ ! -e "$game/data/temp" ] || fail "data/temp is still there"
unpacked=$(find "$game/data/fablemill" -type f ! -iname '*.jov' | wc -l)
[ "$unpacked" -eq 0 ] || fail "$unpacked unpacked scripts are still there"
saved=$(sed -n 's/^ *"5": "\(.*\)",$/\1/p' "$source/demo/strings.json")
grep -qF "$saved" "$game/stderr" || fail "standard error lacks the message \"$saved\""

if [ "$failures" -ne 0 ]; then
  cat "$game/stderr" >&2
  exit 1
fi
echo "display_end: the end of the X server ended the game as a lost display"
