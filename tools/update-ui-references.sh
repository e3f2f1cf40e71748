#!/usr/bin/env bash
# Writes new reference pictures of the interface tests into tests/ui/reference/ (the window's
# states, the meeting screens, the control gallery, the update panel, the receiver list), after a deliberate change of the look.
# Review the pictures (git diff --stat tests/ui/reference) before committing them.
#   tools/update-ui-references.sh [ctest -R pattern]   (default: every picture test)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
pattern="${1:-^(tst_mainwindow|tst_meetingpanels|tst_meetingflow|tst_gallery|tst_updatepanel|tst_discoverypanel|tst_everyscreen)$}"
"$root/tools/build.sh"
cd "$build"
OB_UPDATE_REFERENCE=1 "$root/tools/test-env.sh" ctest --output-on-failure -R "$pattern"
git -C "$root" status --short -- tests/ui/reference
