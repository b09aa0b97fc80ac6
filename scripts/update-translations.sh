#!/usr/bin/env bash
# Brings the translation files (translations/talvane_<language>.ts) up to date
# with the texts in the sources: new texts arrive unfinished, changed ones are
# marked for a translator's look, texts no longer in the sources are dropped.
# No source locations are written, so moving a text within a file changes nothing.
# tests/translations/update_check.cmake runs the same update on copies in the tests.
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
for ts in translations/talvane_*.ts; do
  language=$(basename "$ts" .ts)
  language=${language#talvane_}
  "$lupdate" -silent -locations none -no-obsolete -source-language en -target-language "$language" src -ts "$ts"
done
