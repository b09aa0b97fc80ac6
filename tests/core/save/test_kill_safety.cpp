// Saves killed at random moments: every file is whole, the old or the new
// version, never a mix or a truncation.
#include "FixedClock.h"
#include "TestSupport.h"
#include "core/commands/Catalogue.h"
#include "core/save/BindScript.h"
#include "core/stores/GameFolderStore.h"
#include "core/stores/Settings.h"
#include "platform/Registry.h"
#include "platform/RegistryStore.h"

#include <QRandomGenerator>
#include <QThread>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using namespace talvane;
using talvane::test::FixedClock;
using talvane::test::kScriptHeader;
using talvane::test::readBytes;

namespace {

struct Version {
    QStringList keys;
    QString gamePath;
};

// The number goes into each key and the path: version(1) holds v1k0, v1k1 and so on. Versions
// share no value, so a file mixing them matches neither snapshot.
Version version(int n) {
    Version v;
    for (int i = 0; i < commands::kBoxCount; ++i)
        v.keys << QStringLiteral("v%1k%2").arg(n).arg(i);
    v.gamePath = QStringLiteral("/games/version%1").arg(n);
    return v;
}

class KillSafety : public talvane::test::TempFolders {
protected:
    // One Save's writes: the script, every box's key, the game folder in the store.
    void save(const Version& v) const {
        // The clock stands still so that a version gives the same script bytes each time it is
        // saved.
        static const FixedClock clock;
        save::writeBindScript(game(), v.keys, clock);
        QList<platform::ProfileEntry> entries;
        for (int i = 0; i < commands::kBoxCount; ++i)
            entries.append({commands::kCatalogue[i].section(), commands::kCatalogue[i].entry, v.keys[i]});
        stores::settings::writeAll(entries, iniPath());
        platform::RegKey key = 0;
        quint32 disposition = 0;
        platform::regCreateKeyEx(platform::kHkeyLocalMachine, "Software\\Talvane", 0, 0x3F, &key,
                                 &disposition);
        stores::gamefolder::putValue(key, "GamePath", platform::kRegSz, v.gamePath);
        platform::regCloseKey(key);
    }
    struct Files {
        QByteArray script, ini, store;
        bool operator==(const Files&) const = default;
    };
    Files files() const {
        return {readBytes(mainFolder() + "/Kestrune.cfg"), readBytes(iniPath()), readBytes(storePath())};
    }
};

TEST_F(KillSafety, FilesAreAlwaysOneWholeVersion) {
    // Version 2 is captured first and version 1 last, so version 1 is on disk when the rounds
    // begin, and a child killed before its first write leaves that.
    save(version(2));
    const Files two = files();
    save(version(1));
    const Files one = files();
    ASSERT_NE(one.script, two.script);

    for (int round = 0; round < 200; ++round) {
        const pid_t child = fork();
        if (child == 0) {
            // n swaps between 0 and 1, so the child saves versions 1, 2, 1, 2 until it is killed;
            // leaving the loop would make it a second copy of the test.
            for (int n = 0;; n = 1 - n)
                save(version(n + 1));
        }
        QThread::usleep(QRandomGenerator::global()->bounded(200, 3000));
        kill(child, SIGKILL);
        int status = 0;
        // The child must be gone before the files are read, or a write could still be under way.
        waitpid(child, &status, 0);
        const Files now = files();
        // Each file is judged on its own: a kill between two writes may leave the script of
        // version 2 beside the ini of version 1, and that passes.
        EXPECT_TRUE(now.script == one.script || now.script == two.script) << "round " << round;
        EXPECT_TRUE(now.ini == one.ini || now.ini == two.ini) << "round " << round;
        EXPECT_TRUE(now.store == one.store || now.store == two.store) << "round " << round;
        if (HasFailure())
            break;
    }
}

} // namespace
