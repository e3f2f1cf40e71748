#!/usr/bin/env bash
# Runs a command with a sound server of its own (tools/sound-server.sh), stopped when it ends:
#   tools/with-sound-server.sh <command> [args...]
# For tests that change the server's devices. Every client of a server follows its device changes,
# and they all list the devices again at once; on a server shared by a whole test run that crowd
# fills the server's queue of connections to be accepted (five), and a test's own request was
# refused. A server of its own has the test's clients only, and its changes reach no other test.
# The command's exit status is passed on; a command ended by a signal ends this script by it too.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
dir="$(mktemp -d /tmp/ob-sound.XXXXXX)"
"$here/sound-server.sh" "$dir" &
server=$!
stop() {
  kill "$server" 2>/dev/null
  wait "$server" 2>/dev/null
  rm -rf "$dir"
}
trap stop EXIT
trap 'exit 130' INT TERM
export PULSE_SERVER="unix:$dir/native"
until pactl info >/dev/null 2>&1; do
  if ! kill -0 "$server" 2>/dev/null; then
    echo "the sound server did not start" >&2
    cat "$dir/pulse.log" >&2 2>/dev/null
    exit 1
  fi
  sleep 0.1
done
"$@"
status=$?
if ((status > 128)); then
  stop
  trap - EXIT
  trap - "$((status - 128))" 2>/dev/null
  kill -s "$((status - 128))" $$
fi
exit "$status"
