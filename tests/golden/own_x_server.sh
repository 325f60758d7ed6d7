# Starts an X server of the test's own (Xvfb) on the first free display number, for the scripts
# that run the game on a real X server. Sourced once the script has set $work and $label (the name
# its failures are told under). It sets $server, the server's process, and $display, its number; a
# server that does not start ends the script with status 1.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
server=$!
for ((i = 0; i < 100; i++)); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
if [ ! -s "$work/display" ]; then
  echo "$label: Xvfb did not start" >&2
  cat "$work/xvfb.log" >&2
  kill "$server" 2>/dev/null || true
  exit 1
fi
display=$(cat "$work/display")
