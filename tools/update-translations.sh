#!/usr/bin/env bash
# Brings the catalogues up to date with the interface's texts: new texts are added as unfinished,
# texts no longer in the sources are dropped.
#   tools/update-translations.sh [catalogue.ts ...]   (default: every catalogue in translations/)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
if [ $# -eq 0 ]; then
  set -- "$root"/translations/*.ts
fi
/usr/lib/qt6/bin/lupdate -silent -no-obsolete -locations none "$root/qml" "$root/CustomComponents" -ts "$@" >/dev/null
