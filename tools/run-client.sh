#!/usr/bin/env bash
# Installs what is missing, builds, and starts the client from build/bin.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/tools/install-deps.sh"
"$root/tools/build.sh"
cd "${BUILD_DIR:-$root/build}/bin"
exec ./client "$@"
