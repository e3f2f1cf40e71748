#!/usr/bin/env bash
# Closes under AddressSanitizer: builds the client and two window tests into build-asan/ (a build
# of its own, instrumented) and runs, ROUNDS times each (default 10), each in a test environment
# of its own: the start-up test's loop of ten starts and closes of the client program, and the
# meeting test that presents the screen, annotates it and leaves, three times a process, then
# ends the process. Any sanitizer report fails the run; the logs stay in build-asan/closes/.
# Leaks are not looked for (the libraries the program loads hold memory to the end), nor the
# mismatched delete inside log4cxx's own appenders, which it reports at every exit.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-asan"
rounds="${1:-10}"
flags="-fsanitize=address -fno-omit-frame-pointer"
if [[ ! -f "$build/build.ninja" ]]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS=$flags" \
    "-DCMAKE_C_FLAGS=$flags" -DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address -DCMAKE_SHARED_LINKER_FLAGS=-fsanitize=address
fi
BUILD_DIR="$build" "$root/tools/build.sh" tst_startup tst_meetingflow
export ASAN_OPTIONS="detect_leaks=0:new_delete_type_mismatch=0"
mkdir -p "$build/closes"
cd "$build"
failed=0
for ((round = 1; round <= rounds; round++)); do
  for test in "tst_startup repeatedCloses" "tst_meetingflow annotateSharedScreen annotateSharedScreen annotateSharedScreen"; do
    set -- $test
    log="$build/closes/$1-$round.log"
    if "$root/tools/test-env.sh" "tests/bin/$1" "${@:2}" >"$log" 2>&1 && ! grep -q "Sanitizer" "$log"; then
      echo "round $round, $1: passed"
    else
      echo "round $round, $1: FAILED (see $log)"
      failed=$((failed + 1))
    fi
  done
done
echo "$((rounds * 2 - failed)) passed, $failed failed"
((failed == 0))
