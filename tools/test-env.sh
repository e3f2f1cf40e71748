#!/usr/bin/env bash
# Runs a command inside the headless test environment:
#   tools/test-env.sh <command> [args...]
# Starts an X server (Xvfb 1920x1080x24) with openbox, a session D-Bus, and every service
# script in tools/services.d/ (sourced in name order; each starts its service, exports what
# clients need and registers the PIDs to stop). Everything is stopped when the command ends.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"

OB_TEST_RUNTIME="$(mktemp -d /tmp/ob-test-env.XXXXXX)"
export OB_TEST_RUNTIME
OB_PIDS=()
OB_CLEANUPS=()

# ob_track_pid PID: stop this process when the environment ends.
ob_track_pid() { OB_PIDS+=("$1"); }
# ob_on_exit "command": run this command when the environment ends (after stopping PIDs).
ob_on_exit() { OB_CLEANUPS+=("$1"); }
ob_log() { echo "[test-env] $*" >&2; }

ob_stop_all() {
  local i pid
  for ((i=${#OB_PIDS[@]}-1; i>=0; i--)); do
    pid="${OB_PIDS[$i]}"
    kill "$pid" 2>/dev/null
  done
  sleep 0.3
  for pid in "${OB_PIDS[@]}"; do
    kill -9 "$pid" 2>/dev/null
  done
  for ((i=${#OB_CLEANUPS[@]}-1; i>=0; i--)); do
    eval "${OB_CLEANUPS[$i]}" >/dev/null 2>&1
  done
  rm -rf "$OB_TEST_RUNTIME"
}
trap ob_stop_all EXIT
trap 'exit 130' INT TERM

# --- X server and window manager -----------------------------------------------------------
# The display number is taken with the server's lock file (/tmp/.X<n>-lock). A server started with
# -displayfd takes no lock and checks only whether it can bind the number's sockets, so one in
# another network namespace sharing /tmp takes the same number, replaces this server's socket file
# and removes it when it ends; the tests that enter a network namespace of their own reach the
# server only through that file.
ob_start_xvfb() {
  local n pid
  for n in $(seq 10 99); do
    [[ -e "/tmp/.X$n-lock" ]] && continue
    Xvfb ":$n" -screen 0 1920x1080x24 -nolisten tcp +extension GLX +extension RANDR \
         >"$OB_TEST_RUNTIME/xvfb.log" 2>&1 &
    pid=$!
    for _ in $(seq 1 100); do
      kill -0 "$pid" 2>/dev/null || break          # the number was taken meanwhile
      if [[ "$(tr -d '[:space:]' 2>/dev/null < "/tmp/.X$n-lock")" == "$pid" ]] &&
         xdpyinfo -display ":$n" >/dev/null 2>&1; then
        ob_track_pid "$pid"
        export DISPLAY=":$n"
        return 0
      fi
      sleep 0.1
    done
    kill "$pid" 2>/dev/null
  done
  return 1
}
ob_start_xvfb || { ob_log "Xvfb did not start"; cat "$OB_TEST_RUNTIME/xvfb.log" >&2; exit 1; }
openbox >"$OB_TEST_RUNTIME/openbox.log" 2>&1 &
ob_track_pid $!
ob_log "X display $DISPLAY"

# --- session bus -------------------------------------------------------------------------------
eval "$(dbus-launch --sh-syntax)"
ob_track_pid "$DBUS_SESSION_BUS_PID"
export DBUS_SESSION_BUS_ADDRESS

export XDG_RUNTIME_DIR="$OB_TEST_RUNTIME/xdg-runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
export QTWEBENGINE_DISABLE_SANDBOX=1
# Programs built with different QML under one application name would share the compiled-QML
# cache in $HOME and load each other's files.
export QML_DISABLE_DISK_CACHE=1
# Tests that serve on a fixed port (the receiver's 8443) take their loopback addresses from
# 127.<net>.0.0/16, one <net> per run, so that runs side by side, and servers left over by an
# aborted run, do not meet on one address.
export OB_LOOPBACK_NET="${OB_LOOPBACK_NET:-$(( RANDOM % 250 + 2 ))}"
ob_log "loopback network 127.$OB_LOOPBACK_NET.0.0/16"

# --- further services ------------------------------------------------------------------------
for svc in "$here"/services.d/*.sh; do
  [[ -e "$svc" ]] || continue
  # shellcheck source=/dev/null
  source "$svc" || { ob_log "service script $svc failed"; exit 1; }
done

"$@"
exit $?
