# Sourced by tools/test-env.sh: a PulseAudio server of our own, in user mode, with two null
# sinks as speakers and a sine source as microphone. Clients find it through PULSE_SERVER.
pa_dir="$OB_TEST_RUNTIME/pulse"
mkdir -p "$pa_dir/home" "$pa_dir/runtime"
chmod 700 "$pa_dir/runtime"
export PULSE_SERVER="unix:$pa_dir/native"
cat > "$pa_dir/default.pa" <<PA
load-module module-native-protocol-unix auth-anonymous=1 socket=$pa_dir/native
load-module module-null-sink sink_name=speakers sink_properties=device.description=Speakers
load-module module-null-sink sink_name=headphones sink_properties=device.description=Headphones
load-module module-sine-source source_name=microphone frequency=440
set-default-sink speakers
set-default-source microphone
PA
HOME="$pa_dir/home" XDG_RUNTIME_DIR="$pa_dir/runtime" \
  pulseaudio --daemonize=no --system=false --exit-idle-time=-1 --disable-shm=true \
  -n -F "$pa_dir/default.pa" --log-target=file:"$pa_dir/pulse.log" >/dev/null 2>&1 &
ob_track_pid $!
for _ in $(seq 1 100); do
  pactl info >/dev/null 2>&1 && break
  sleep 0.1
done
pactl info >/dev/null 2>&1 || { ob_log "PulseAudio did not start"; cat "$pa_dir/pulse.log" >&2; return 1; }
ob_log "PulseAudio at $PULSE_SERVER"
