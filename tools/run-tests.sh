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
exec "$root/tools/test-env.sh" "$root/tools/ctest-twice.sh" -j "${TEST_JOBS:-$(nproc)}" "$@"
