#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test inside the headless test environment.
# Extra arguments go to ctest (e.g. -R config).
# A test that fails is run once more; the tests that passed only on that second try are listed
# at the end, since each of them is a fault to find.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/tools/install-deps.sh"
# A build folder made here carries only functions and line tables as debug information
# (CMakeLists.txt): what a failing test's stack shows, in less compile time.
CMAKE_ARGS="-DOB_DEBUG_LINES_ONLY=ON ${CMAKE_ARGS:-}" "$root/tools/build.sh"
cd "${BUILD_DIR:-$root/build}"
# Most tests spend their time waiting (on the network, a peer, a timer): twice as many tests as
# cores keep the cores busy. A test that keeps a core busy by itself counts as two
# (its PROCESSORS), so no more of those run at once than there are cores.
exec "$root/tools/test-env.sh" "$root/tools/ctest-twice.sh" -j "${TEST_JOBS:-$((2 * $(nproc)))}" "$@"
