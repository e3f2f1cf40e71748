#!/usr/bin/env bash
# The window and call tests, and the tests that free sinks while frames flow (the capture's, a
# received track's, a session's), under AddressSanitizer, freed memory filled: builds them into
# build-asan/ (as tools/asan-closes.sh does) and runs each ROUNDS times (default 10), each run in
# a test environment of its own. Freed blocks are filled with a byte pattern over their whole
# size (up to 64 MiB) and held back from reuse longer, so that code the sanitizer does not
# instrument (the graphics driver, GStreamer) reading a block after it was freed reads garbage and
# fails where it would read stale pictures.
# Any sanitizer report, a crash or a time-out fails the run; the logs stay in
# build-asan/window-tests/.
# Leaks are not looked for (the libraries the program loads hold memory to the end), nor the
# mismatched delete inside log4cxx's own appenders, which it reports at every exit.
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-asan"
rounds="${1:-10}"
time_limit="${TIME_LIMIT:-900}"
# name, then the test functions to run (none: all of them). The functions that bound the
# resident size (the long shared list, the file transfer's peak) are left out: the sanitizer holds
# freed memory back from reuse, and they would fail on its quarantine, not on ours.
tests=(
  "tst_meetingflow windowsRenderWhereOpenGLAllows sourceDialogListsScreenAndWindow participantsPlaces participantActions presentWindowWithToolbarAndStatistics annotateSharedScreen soundButtonWhileSharingSound lostSpeakerIsTold presenterViewShowsForwardedScreen sharedItems"
  "tst_meetingjoin"
  "tst_presenting"
  "tst_call stateTableWithoutPeer callUpAndHangUp rawDataRoundTrip cancelMidTransfer partialFileHasAnotherName killedMidTransfer channelClosedMidTransfer unacceptedChunksAreNotWritten remoteStatisticsTrackBytes silentRemoteStaysConnected remoteOfferWhileOursComesOutEmpty renegotiationFromBothSides refusedDescriptionFailsTheCall shutdownEndsEveryCall"
  "tst_startup repeatedCloses"
  "tst_capturesinks"
  "tst_receivedfeeds"
  "tst_sessionfeeds"
)
flags="-fsanitize=address -fno-omit-frame-pointer"
if [[ ! -f "$build/build.ninja" ]]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS=$flags" \
    "-DCMAKE_C_FLAGS=$flags" -DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address -DCMAKE_SHARED_LINKER_FLAGS=-fsanitize=address
fi
targets=()
for t in "${tests[@]}"; do targets+=("${t%% *}"); done
if [[ "${NO_BUILD:-0}" != 1 ]]; then
  BUILD_DIR="$build" "$root/tools/build.sh" "${targets[@]}" || { echo "build failed"; exit 1; }
fi
export ASAN_OPTIONS="detect_leaks=0:new_delete_type_mismatch=0:max_free_fill_size=67108864:free_fill_byte=165"
out="${OUT_DIR:-$build/window-tests}"
mkdir -p "$out"
runs=0
reports=0
aborts=0
failures=0
for ((round = 1; round <= rounds; round++)); do
  for test in "${tests[@]}"; do
    set -- $test
    log="$out/$1-$round.log"
    runs=$((runs + 1))
    dir="$out/$1-$round"
    rm -rf "$dir" && mkdir -p "$dir"
    (cd "$dir" && QT_QPA_PLATFORM=xcb QT_ENABLE_HIGHDPI_SCALING=0 QT_SCALE_FACTOR=1 QT_FONT_DPI=96 \
       timeout -k 10 "$time_limit" "$root/tools/test-env.sh" "$build/tests/bin/$1" "${@:2}") >"$log" 2>&1
    rc=$?
    if grep -q "ERROR: AddressSanitizer\|Sanitizer:" "$log"; then
      reports=$((reports + 1))
      echo "round $round, $1: SANITIZER REPORT (see $log)"
      grep -m1 -A4 "ERROR: AddressSanitizer" "$log" | sed 's/^/    /'
    elif ((rc > 128)) || ((rc == 124)) || compgen -G "$dir/crash-*.txt" >/dev/null; then
      aborts=$((aborts + 1))
      echo "round $round, $1: ABORTED, exit $rc (see $log)"
    elif ((rc != 0)); then
      failures=$((failures + 1))
      echo "round $round, $1: failed: $(grep -oE '^FAIL!  : [A-Za-z]+::[A-Za-z]+' "$log" | sed 's/.*:://' | sort -u | tr '\n' ' ')(see $log)"
    else
      echo "round $round, $1: passed"
    fi
  done
done
echo "runs: $runs; sanitizer reports: $reports; aborts: $aborts; runs with a failed function: $failures"
echo "$((runs - reports - aborts - failures)) passed, $((reports + aborts + failures)) failed"
((reports + aborts + failures == 0))
