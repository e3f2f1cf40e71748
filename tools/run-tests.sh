#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test inside the headless test environment.
# Extra arguments go to ctest (e.g. -R config).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/tools/install-deps.sh"
"$root/tools/build.sh"
cd "${BUILD_DIR:-$root/build}"
# Tests start real servers and X clients; under a loaded machine a timing-sensitive case can
# miss once, so a failing test is run a second time before it counts as failed.
exec "$root/tools/test-env.sh" ctest --output-on-failure -j "${TEST_JOBS:-$(nproc)}" --repeat until-pass:2 "$@"
