#!/usr/bin/env bash
# Brings every catalogue in translations/ up to date with the interface's texts: new texts are
# added as unfinished, texts no longer in the sources are dropped.
#   tools/update-translations.sh
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
/usr/lib/qt6/bin/lupdate -silent -no-obsolete -locations none qml CustomComponents -ts translations/*.ts
