#!/usr/bin/env bash
# The whole meeting test under load: runs tests/bin/tst_meetingflow RUNS times (default 30),
# PARALLEL at once (default 3), each in a test environment of its own, while the project compiles
# beside them from nothing in build-stress-load/ (LOAD_JOBS jobs, default 3, no compiler cache),
# over and over until the runs end. Each run has a folder of its own, build/stress/run-<n>/, with
# its output (output.txt) and, after a crash, the crashed thread's stack (crash-*.txt) and a core
# where CORES=1 lifts the core size limit. BUILD_DIR names another build to run (NO_BUILD=1 runs
# it as it is), OUT_DIR another folder for the runs.
#
# RENDER_LOOP=threaded|basic sets Qt Quick's render loop of the runs (QSG_RENDER_LOOP): threaded
# renders each window on a thread of its own, as on every computer whose OpenGL is not Mesa's
# llvmpipe; basic renders on the GUI thread. Unset, the test chooses as the program does (basic on
# llvmpipe, the test machines' OpenGL).
#
# A run aborts when the program ends by a signal, the C library reports a damaged heap, or it runs
# past its time (TIME_LIMIT seconds, default 600). The last lines give the runs, the aborts, the
# runs with a failed test function and the functions that failed, each crash with its class and
# the top of its stack (inside Mesa's llvmpipe, swrast_dri.so, counted apart from a crash in the
# project's code), and "N passed, N failed".
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
runs="${1:-30}"
parallel="${PARALLEL:-3}"
load_jobs="${LOAD_JOBS:-3}"
time_limit="${TIME_LIMIT:-600}"
out="${OUT_DIR:-$build/stress}"
render_loop="${RENDER_LOOP:-}"
case "$render_loop" in
  "" | threaded | basic) ;;
  *) echo "RENDER_LOOP must be threaded or basic (or unset), not '$render_loop'"; exit 2 ;;
esac

if [[ "${NO_BUILD:-0}" != 1 ]]; then
  BUILD_DIR="$build" "$root/tools/build.sh" tst_meetingflow >/dev/null || { echo "build failed"; exit 1; }
fi
rm -rf "$out"
mkdir -p "$out"

# The compile beside the runs, in a process group of its own so that it ends with them.
load="$root/build-stress-load"
load_pid=""
if ((load_jobs > 0)); then
  setsid bash -c '
    load="$1"; root="$2"; jobs="$3"
    export CCACHE_DISABLE=1
    [[ -f "$load/build.ninja" ]] || cmake -S "$root" -B "$load" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    while true; do
      cmake --build "$load" --target clean >/dev/null 2>&1
      cmake --build "$load" -j "$jobs" >/dev/null 2>&1
    done' load "$load" "$root" "$load_jobs" &
  load_pid=$!
fi
stop_load() {
  [[ -n "$load_pid" ]] && kill -- -"$load_pid" 2>/dev/null
  load_pid=""
}
trap stop_load EXIT
trap 'exit 130' INT TERM

# One run: its own folder, loopback network and test environment. The runs' networks follow one
# another from a base drawn at random, so that the stress runs of others on the machine, beside
# this one, do not take the same addresses (the receiver simulator's port on one of them).
net_base=$((RANDOM % 240))
run_one() {
  local n="$1"
  local dir="$out/run-$n"
  mkdir -p "$dir"
  (
    cd "$dir" || exit 1
    if [[ "${CORES:-0}" == 1 ]]; then ulimit -c unlimited; fi
    if [[ -n "$render_loop" ]]; then export QSG_RENDER_LOOP="$render_loop"; fi
    OB_LOOPBACK_NET=$(((net_base + n) % 240 + 10)) QT_QPA_PLATFORM=xcb QT_ENABLE_HIGHDPI_SCALING=0 QT_SCALE_FACTOR=1 \
      QT_FONT_DPI=96 timeout -k 10 "$time_limit" "$root/tools/test-env.sh" "$build/tests/bin/tst_meetingflow" \
      >output.txt 2>&1
    echo $? >rc
  )
}

started=0
finished=0
declare -A running=()
start=$SECONDS
while ((finished < runs)); do
  while ((started < runs && ${#running[@]} < parallel)); do
    started=$((started + 1))
    run_one "$started" &
    running[$!]=$started
  done
  wait -n
  for pid in "${!running[@]}"; do
    if ! kill -0 "$pid" 2>/dev/null; then
      n=${running[$pid]}
      unset "running[$pid]"
      finished=$((finished + 1))
      dir="$out/run-$n"
      rc=$(cat "$dir/rc" 2>/dev/null || echo "?")
      verdict=passed
      if [[ "$rc" == 124 || "$rc" == 137 ]]; then
        verdict="ABORTED (past ${time_limit} s)"
      elif [[ "$rc" == "?" ]] || ((rc > 128)) || compgen -G "$dir/crash-*.txt" >/dev/null ||
           grep -qE "malloc\(\)|free\(\)|corrupted|double free|Received signal|\*\*\* .*: SIG" "$dir/output.txt"; then
        verdict="ABORTED (exit $rc)"
      elif [[ "$rc" != 0 ]]; then
        verdict="failed: $(grep -oE '^FAIL!  : TestMeetingFlow::[A-Za-z]+' "$dir/output.txt" | sed 's/.*:://' | sort -u | tr '\n' ' ')"
      fi
      echo "run $n: $verdict ($((SECONDS - start)) s into the stress)"
    fi
  done
done
stop_load

aborted=0
failed=0
declare -A functions=()
for ((n = 1; n <= runs; n++)); do
  dir="$out/run-$n"
  rc=$(cat "$dir/rc" 2>/dev/null || echo "?")
  if [[ "$rc" == "?" ]] || ((rc > 128)) || [[ "$rc" == 124 ]] || compgen -G "$dir/crash-*.txt" >/dev/null ||
     grep -qE "malloc\(\)|free\(\)|corrupted|double free|Received signal|\*\*\* .*: SIG" "$dir/output.txt"; then
    aborted=$((aborted + 1))
  elif [[ "$rc" != 0 ]]; then
    failed=$((failed + 1))
  fi
  while read -r f; do
    [[ -n "$f" ]] && functions[$f]=$((${functions[$f]:-0} + 1))
  done < <(grep -oE '^FAIL!  : TestMeetingFlow::[A-Za-z]+' "$dir/output.txt" | sed 's/.*:://' | sort -u)
done
# Each crash's stack: inside Mesa's software rasteriser (a frame in swrast_dri.so, llvmpipe's
# driver) or in the project's code. The stack is the crashed thread's, from the crash file, with
# the test program's own frames named (addr2line). An abort without a crash file is listed with
# its cause.
mesa=0
project=0
crash_lines=()
frame_name() {
  local line="$1" folder="$2" path offset
  if [[ "$line" =~ ^([^\(]+)\(\+(0x[0-9a-f]+)\) ]]; then
    path="${BASH_REMATCH[1]}"
    offset="${BASH_REMATCH[2]}"
    # A program started by a relative path: from the folder it started in, the crash file's.
    [[ "$path" == /* ]] || path="$folder/$path"
    if [[ "$path" == *"/tests/bin/"* && -x "$path" ]]; then
      echo "$(addr2line -f -C -e "$path" "$(printf '0x%x' $((offset - 1)))" 2>/dev/null | head -1) ($(basename "$path"))"
      return
    fi
  fi
  echo "${line%%\[0x*}"
}
for ((n = 1; n <= runs; n++)); do
  dir="$out/run-$n"
  crashed=0
  for file in "$dir"/crash-*.txt; do
    [[ -f "$file" ]] || continue
    crashed=1
    if grep -q "swrast_dri\.so" "$file"; then
      mesa=$((mesa + 1))
      class="inside Mesa's llvmpipe (swrast_dri.so)"
    else
      project=$((project + 1))
      class="in the project's code"
    fi
    crash_lines+=("run $n: $(grep -m1 -oE 'SIG[A-Z]+' "$file") $class; $file")
    while read -r frame; do
      crash_lines+=("    $(frame_name "$frame" "$(dirname "$file")")")
    done < <(grep -E '^[^ ]+\(' "$file" | head -12)
  done
  rc=$(cat "$dir/rc" 2>/dev/null || echo "?")
  if ((crashed == 0)); then
    if [[ "$rc" == 124 || "$rc" == 137 ]]; then
      crash_lines+=("run $n: aborted past ${time_limit} s, no crash")
    elif [[ "$rc" == "?" ]] || ((rc > 128)); then
      cause=$(grep -m1 -E "Received signal|malloc\(\)|free\(\)|corrupted|double free" "$dir/output.txt")
      crash_lines+=("run $n: aborted (exit $rc), no crash file: ${cause:-no cause in its output}")
    fi
  fi
done

echo "runs: $runs, $parallel at once beside a compile of $load_jobs jobs, render loop ${render_loop:-as the test chooses}, $((SECONDS - start)) s"
echo "aborts: $aborted; runs with a failed function: $failed"
for f in "${!functions[@]}"; do
  echo "  $f failed in ${functions[$f]} runs"
done
echo "crashes in the project's code: $project; crashes inside Mesa's llvmpipe (swrast_dri.so): $mesa"
for line in "${crash_lines[@]}"; do
  echo "  $line"
done
echo "$((runs - aborted - failed)) passed, $((aborted + failed)) failed"
((aborted + failed == 0))
