#pragma once

// A game folder whose engines keep their config in ~/.wolf (Linux roots on
// every system: both engines share the home, and so its config), with Save
// taking the Medic and Hold Fire boxes' keys.
#include "Boxes.h"
#include "FixedClock.h"
#include "GameStart.h"
#include "InstallationsTest.h"
#include "core/commands/Catalogue.h"
#include "core/save/Save.h"

#include <QDir>

namespace talvane::test {

class KeyClearingTest : public InstallationsTest {
protected:
    void SetUp() override {
        InstallationsTest::SetUp();
        QDir().mkpath(homeMain());
    }
    game::SearchRoots scratchRoots() const { return linuxRoots(); }
    QString game() const { return real(root()) + "/rtcw"; }
    QString mainFolder() const { return game() + "/main"; }
    QString homeMain() const { return scratchRoots().home + "/.wolf/main"; }
    QString memoryFile() const { return homeMain() + "/TalvaneKeys.txt"; }
    save::Outcome saveKeys(const QString& medic, const QString& holdFire, const QString& folder = {}) {
        QStringList keys(commands::kBoxCount);
        keys[kMedic] = medic;
        keys[kHoldFire] = holdFire;
        return save::writeScript(folder.isEmpty() ? game() : folder, true, keys, FixedClock(),
                                 scratchRoots());
    }
    // "File Created", then the home's config that Save hooked the script into.
    QString createdAndConfigHooked() const {
        return "File Created\n\nAlso written, so that the game runs the new keys:\n" +
               QDir::toNativeSeparators(homeMain()) + ": wolfconfig_mp.cfg";
    }
    QByteArray script(const QString& folder = {}) const {
        return readBytes((folder.isEmpty() ? game() : folder) + "/main/Kestrune.cfg");
    }
};

} // namespace talvane::test
