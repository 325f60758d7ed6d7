#!/usr/bin/env bash
# The game on its data folder, on the demo data through the real game (real devices, headless):
# - a second copy of the game (the game's own program, beside the data folder) started while the
#   replay plays on that folder ends at once with its message and status 1, and nothing under the
#   data folder changes (each entry's type, size, file number, change and modification times);
#   the first copy plays on;
# - a start right after the running copy was killed outright (SIGKILL) starts and plays;
# - a read-only data folder ends with the message that names the first file the game must write, and
#   a read-only save folder refuses a quick save with a message that names the file, each with the
#   system's cause; the README quotes each message as the game gives it, and the second copy's too;
# - a program folder whose name holds a backslash starts and plays with nothing missing.
#   data_folder.sh DATAKIT REPLAY GAME SOURCE WORK
set -euo pipefail
datakit=$1 replay=$2 program=$3 source=$4 work=$5
label=data_folder
source "$(dirname "$0")/demo_work.sh"
# The first copy quick-saves once the level has faded in: data/temp then holds the level's state.
printf '6 party\n6 play mapa1 1058 2\n45 keydown 81\n60 capture\n100 capture\n' >"$work/playing"
printf '6 party\n6 play mapa1 1058 2\n20 capture\nend 30\n' >"$work/short"

# Waits until the replay started as $pid has shown frame $2 into the frames folder $1.
wait_for_frame() {
  for ((i = 0; i < 1200; i++)); do
    [ -f "$1/frame-$(printf %04d "$2").png" ] && return 0
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# Every entry under the folder with what a write, a removal or a replacement changes.
stamps() { find "$1" -printf '%P %y %s %i %T@ %C@\n' | sort; }

# The message of the game's line $1 on standard error ("J.O.V Velmorath: ..."), which the README must
# quote whole (its lines joined), with the folder $2 of this run written as the README's example $3.
readme=$(tr -s ' \n' '  ' <"$source/README.md")
readme_quotes() {
  local message=${1#J.O.V Velmorath: }
  [ -z "${2:-}" ] || message=${message//"$2"/"$3"}
  [[ "$readme" == *"\"$message\""* ]] || fail "the README does not quote \"$message\""
}

# --- Two copies on one data folder.
game=$work/game
cp -r "$work/demo" "$game"
cp "$program" "$game/"
"$replay" --game "$game" --script "$work/playing" --frames "$work/first-frames" 2>"$work/first.stderr" &
pid=$!
if wait_for_frame "$work/first-frames" 60; then
  # The first copy stands still meanwhile, so that whatever changes is the second copy's doing.
  kill -s STOP "$pid"
  stamps "$game/data" >"$work/before"
  status=0
  timeout 60 "$game/$(basename "$program")" 2>"$work/second.stderr" || status=$?
  stamps "$game/data" >"$work/after"
  kill -s CONT "$pid"
  [ "$status" -eq 1 ] || fail "the second copy ended with status $status, not 1"
  grep -qx 'J.O.V Velmorath: The game is already running from this folder.' "$work/second.stderr" ||
    fail "the second copy did not say that the game is already running: $(cat "$work/second.stderr")"
  readme_quotes "$(cat "$work/second.stderr")"
  diff "$work/before" "$work/after" >&2 || fail "the second copy changed the data folder"
  grep -q '^temp/.*mapa1' "$work/after" || fail "the first copy's state of the first level is not in data/temp"
  grep -q '^fablemill/.*\.dlg ' "$work/after" || fail "the first copy's unpacked scripts are not there"
  wait_for_frame "$work/first-frames" 100 || fail "the first copy did not play on to frame 100"
  kill -s KILL "$pid"
  wait "$pid" || true

  # --- At once after the kill: the start takes the folder and plays.
  status=0
  "$replay" --game "$game" --script "$work/short" --frames "$work/after-kill-frames" \
    2>"$work/after-kill.stderr" || status=$?
  [ "$status" -eq 0 ] || fail "the start after the kill ended with status $status: $(cat "$work/after-kill.stderr")"
  [ -f "$work/after-kill-frames/frame-0020.png" ] || fail "the start after the kill showed no frame 20"
else
  fail "the first copy never reached frame 60: $(cat "$work/first.stderr")"
  kill -s KILL "$pid" 2>/dev/null || true
fi

# --- A read-only data folder, as a user who cannot write it (not root, who writes any folder).
readonly_game=$work/readonly
cp -r "$work/demo" "$readonly_game"
mkdir -p "$work/readonly-frames"
chmod -R a+rX "$work"
chmod a+w "$work/readonly-frames"
chmod a-w "$readonly_game/data"
as_user=()
if [ "$(id -u)" -eq 0 ]; then as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups); fi
status=0
"${as_user[@]}" "$replay" --game "$readonly_game" --script "$work/short" --frames "$work/readonly-frames" \
  2>"$work/readonly.stderr" || status=$?
[ "$status" -eq 1 ] || fail "the read-only folder ended with status $status"
grep -qx 'J.O.V Velmorath: The file _str.dat cannot be written: Permission denied.' "$work/readonly.stderr" ||
  fail "the read-only folder's message changed: $(cat "$work/readonly.stderr")"
readme_quotes "$(head -n 1 "$work/readonly.stderr")"
chmod u+w "$readonly_game/data"

# --- A read-only save folder: the quick save is refused and says which file and why.
saves_game=$work/readonly-saves
cp -r "$work/demo" "$saves_game"
chmod -R a+rwX "$saves_game"
chmod a-w "$saves_game/data/save"
printf '6 party\n6 play mapa1 1058 2\n45 keydown 81\n60 capture\nend 70\n' >"$work/quick-save"
chmod a+r "$work/quick-save"
status=0
"${as_user[@]}" "$replay" --game "$saves_game" --script "$work/quick-save" --frames "$work/readonly-frames" \
  2>"$work/readonly-saves.stderr" || status=$?
[ "$status" -eq 0 ] || fail "the game on a read-only save folder ended with status $status"
refusal="J.O.V Velmorath: The game cannot be saved: $saves_game/data/save/save012.qxs cannot be written: Permission denied."
[ "$(head -n 1 "$work/readonly-saves.stderr")" = "$refusal" ] ||
  fail "the refused quick save said: $(cat "$work/readonly-saves.stderr")"
readme_quotes "$refusal" "$saves_game" /home/me/velmorath/build-release
chmod u+w "$saves_game/data/save"

# --- A program folder whose name holds a backslash.
named=$work/'back\slash'
cp -r "$work/demo" "$named"
status=0
"$replay" --game "$named" --script "$work/short" --frames "$work/named-frames" --missing fail \
  2>"$work/named.stderr" || status=$?
[ "$status" -eq 0 ] || fail "the folder with a backslash ended with status $status: $(cat "$work/named.stderr")"

[ "$failures" -eq 0 ] && echo "data_folder: every run went as it should"
exit $((failures > 0))
