#!/usr/bin/env bash
# Installs what is missing, builds the client (not the tests), and starts it from build/bin.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/tools/install-deps.sh"
"$root/tools/build.sh" client
cd "${BUILD_DIR:-$root/build}/bin"
exec ./client "$@"
