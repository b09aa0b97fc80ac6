// Damaged settings files at start-up: Talvane starts, acts as if the value
// were absent, says so once, and never writes over what it could not read.
#include "DamagedInput.h"

using talvane::test::DamagedInputTest;

namespace {

TEST_F(DamagedInputTest, DamagedSettingsFile) {
    for (Damage kind : {Damage::Garbage, Damage::Huge, Damage::Folder})
        startWithDamagedSettings(kind);
}

} // namespace
