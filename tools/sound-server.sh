#!/usr/bin/env bash
# The tests' sound server: PulseAudio in user mode with two null sinks as speakers and headphones
# and a sine source as microphone, the speakers and the microphone the defaults.
#   tools/sound-server.sh <folder>
# Runs in the foreground (it becomes the server: its PID is the server's), off the session bus,
# with its socket at
# <folder>/native (clients take PULSE_SERVER=unix:<folder>/native) and its log at
# <folder>/pulse.log.
set -euo pipefail
dir="${1:?usage: sound-server.sh <folder>}"
mkdir -p "$dir/home" "$dir/runtime"
chmod 700 "$dir/runtime"
cat > "$dir/default.pa" <<PA
load-module module-native-protocol-unix auth-anonymous=1 socket=$dir/native
load-module module-null-sink sink_name=speakers sink_properties=device.description=Speakers
load-module module-null-sink sink_name=headphones sink_properties=device.description=Headphones
load-module module-sine-source source_name=microphone frequency=440
set-default-sink speakers
set-default-source microphone
PA
# Off the session bus: servers started in one session would claim the same bus name there.
HOME="$dir/home" XDG_RUNTIME_DIR="$dir/runtime" DBUS_SESSION_BUS_ADDRESS="unix:path=$dir/no-bus" \
  exec pulseaudio --daemonize=no --system=false --exit-idle-time=-1 --disable-shm=true \
  -n -F "$dir/default.pa" --log-target=file:"$dir/pulse.log" >/dev/null 2>&1
