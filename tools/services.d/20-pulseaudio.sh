# Sourced by tools/test-env.sh: the run's sound server (tools/sound-server.sh). Clients find it
# through PULSE_SERVER.
pa_dir="$OB_TEST_RUNTIME/pulse"
export PULSE_SERVER="unix:$pa_dir/native"
"$here/sound-server.sh" "$pa_dir" &
ob_track_pid $!
for _ in $(seq 1 100); do
  pactl info >/dev/null 2>&1 && break
  sleep 0.1
done
pactl info >/dev/null 2>&1 || { ob_log "PulseAudio did not start"; cat "$pa_dir/pulse.log" >&2; return 1; }
ob_log "PulseAudio at $PULSE_SERVER"
