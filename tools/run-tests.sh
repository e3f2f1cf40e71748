#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test inside the headless test environment.
# Extra arguments go to ctest (e.g. -R config).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/tools/install-deps.sh"
"$root/tools/build.sh"
cd "${BUILD_DIR:-$root/build}"
exec "$root/tools/test-env.sh" ctest --output-on-failure -j "${TEST_JOBS:-$(nproc)}" "$@"
