#pragma once

#include "core/commands/Catalogue.h"
#include "core/game/Installations.h"
#include "platform/Clock.h"
#include "platform/Programs.h"
#include "talvane/version.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

// Readable failure output for Qt's text types: bytes as C-style escapes.
inline void PrintTo(const QByteArray& bytes, std::ostream* os) {
    *os << '"';
    for (char c : bytes) {
        if (c == '\r')
            *os << "\\r";
        else if (c == '\n')
            *os << "\\n";
        else if (c == '"' || c == '\\')
            *os << '\\' << c;
        else if (quint8(c) < 32 || quint8(c) > 126)
            *os << "\\x"
                << "0123456789abcdef"[quint8(c) >> 4] << "0123456789abcdef"[quint8(c) & 15];
        else
            *os << c;
    }
    *os << '"';
}
inline void PrintTo(const QString& text, std::ostream* os) {
    PrintTo(text.toUtf8(), os);
}
// For messages after an assertion (EXPECT_EQ(...) << text).
inline std::ostream& operator<<(std::ostream& os, const QString& text) {
    PrintTo(text, &os);
    return os;
}
inline std::ostream& operator<<(std::ostream& os, const QByteArray& bytes) {
    PrintTo(bytes, &os);
    return os;
}

namespace talvane::test {

// What a player types, box by box in catalogue order, tab by tab: the keys
// behind tests/data/expected/Kestrune.cfg and Talvane.ini.
inline constexpr const char* kTypedKeys[] = {
    "1",  "2",  "3",   "4",   "5",   "6",  "7",  "8",                                  // Statements
    "9",  "0",  "-",   "+",   "/",   ".",  "F1",                                       // Requests
    "F2", "F3", "F4",  "F5",  "F6",  "F7",                                             // Commands
    "F8", "F9", "F10", "F11", "F12",                                                   // Talk
    "q",  "w",  "e",   "r",   "t",   "y",  "u",  "i", "o", "p", "space", "\"1\"", ";", // Global
    "",   "",   "",    "",                                                             // Class
};
static_assert(std::size(kTypedKeys) == commands::kBoxCount, "a key, or nothing, for every box");

// A box as the player finds it: the tab it stands on and its caption (captions
// repeat across tabs, as "Thanks" on Talk and on Global). Gives its catalogue
// index, the one numbering of boxes in every test: 0 is the first box of the
// first tab, commands::kBoxCount - 1 the last box of the last tab. A name that is no box
// does not compile where the index is a constant, and throws (failing the test) elsewhere.
constexpr int boxOf(std::string_view tab, std::string_view caption) {
    for (int box = 0; box < commands::kBoxCount; ++box)
        if (tab == commands::kCatalogue[box].section() && caption == commands::kCatalogue[box].caption)
            return box;
    throw std::invalid_argument("no box \"" + std::string(caption) + "\" on the tab \"" + std::string(tab) +
                                '"');
}

// Every box has a name of its own.
constexpr bool everyBoxNamedOnce() {
    for (int box = 0; box < commands::kBoxCount; ++box)
        if (boxOf(commands::kCatalogue[box].section(), commands::kCatalogue[box].caption) != box)
            return false;
    return true;
}
static_assert(everyBoxNamedOnce(), "two boxes on one tab share a caption");

// The boxes many tests type into.
inline constexpr int kPathCleared = boxOf("Statements", "Path Cleared");
inline constexpr int kEnemyWeak = boxOf("Statements", "Enemy Weak!");
inline constexpr int kMedic = boxOf("Requests", "Medic!");
inline constexpr int kIncoming = boxOf("Statements", "Incoming");
inline constexpr int kThanks = boxOf("Talk", "Thanks");
inline constexpr int kGreatShot = boxOf("Global", "Great Shot!");
inline constexpr int kAmmo = boxOf("Requests", "Ammo!");
inline constexpr int kAllClear = boxOf("Statements", "All Clear");
inline constexpr int kHoldFire = boxOf("Global", "Hold Fire");

// Every box's text, as Save and the hints take them: empty but for these boxes.
inline QStringList boxTexts(std::initializer_list<std::pair<int, QString>> filled) {
    QStringList texts(commands::kBoxCount);
    for (const auto& [box, text] : filled)
        texts[box] = text;
    return texts;
}

QByteArray readBytes(const QString& path);

// The checked-in list of the game's key names (data/game-key-names.txt), in
// the game's spelling, with their key numbers: those both engines know, and
// those only iortcw knows.
struct FixtureNames {
    QMap<QString, int> both;
    QMap<QString, int> iortcwOnly;
};
const FixtureNames& fixtureNames();
void writeBytes(const QString& path, const QByteArray& bytes);

// Gives the running test a registry of its own while it lives: on systems
// without a registry a store in the test's configuration folder; on Windows a
// key of its own under Software, removed again at the end.
class OwnRegistry {
public:
    explicit OwnRegistry(const QString& configFolder);
    ~OwnRegistry();
    OwnRegistry(const OwnRegistry&) = delete;
    OwnRegistry& operator=(const OwnRegistry&) = delete;

private:
    struct Held; // per platform
    std::unique_ptr<Held> m_held;
};

// A fresh temporary folder for each test, holding a game folder with its
// "main" subfolder and the configuration folder the registry store lives in;
// the test's own registry, and search roots under the folder, for its lifetime.
class TempFolders : public ::testing::Test {
protected:
    TempFolders();
    void SetUp() override;
    void TearDown() override;

    QString root() const { return m_dir.path(); }
    QString game() const { return m_dir.path() + QStringLiteral("/rtcw"); }
    QString mainFolder() const { return game() + QStringLiteral("/main"); }
    QString iniPath() const { return mainFolder() + QStringLiteral("/Talvane.ini"); }
    // The registry key the program uses in this test (its own on Windows).
    QByteArray testKey() const;
    // Where Save and the folder dialog look for the game during the test: a
    // home, system root and Documents folder under the test's folder, which
    // start out empty, and installers' registry keys under the test's own key.
    game::SearchRoots scratchRoots() const;
    // The main folder of the engines' home under those roots, where the game
    // writes its config: Documents/RTCW/main on Windows, ~/.wolf/main elsewhere.
    QString homeMain() const;
    // The config the game wrote last, in that folder.
    QString gameConfig() const { return homeMain() + QStringLiteral("/wolfconfig_mp.cfg"); }
    // The file-backed registry store (systems without a registry) and a way to seed it with REGEDIT4 text.
    QString storePath() const { return m_dir.path() + QStringLiteral("/config/Talvane/registry.reg"); }
    void writeStore(const QByteArray& text) const;

private:
    // In this order: the roots name the folder and the registry key.
    QTemporaryDir m_dir;
    OwnRegistry m_registry;
    game::ScopedSearchRoots m_roots;
    // Only the programs this test started count as running: a game another
    // test starts at the same time is not this test's.
    platform::ScopedProgramList m_programs{[] {
        QList<platform::RunningProgram> own = platform::systemPrograms();
        own.removeIf([](const platform::RunningProgram& p) { return p.parent != platform::ownProgramId(); });
        return own;
    }};
};

// The clock of every test that writes a bind script: 3:07:45 PM on 3/17/2002.
class FixedClock : public platform::Clock {
public:
    QString longTime() const override { return QStringLiteral("3:07:45 PM"); }
    QString shortDate() const override { return QStringLiteral("3/17/2002"); }
};

// A FixedClock in place of the system's while it lives.
class ScopedFixedClock {
    FixedClock m_clock;
    platform::ScopedClock m_inForce{m_clock};
};

// The bind script's first five lines under FixedClock.
inline const QByteArray kScriptHeader =
    QByteArray("// File Created with Talvane by Pellwright\r\n// Version ") + kVersionText +
    "\r\n// 3:07:45 PM 3/17/2002\r\n\r\n\r\n";

inline constexpr int kNoChildProcess = -2;

// Runs body in a child process that cannot write files larger than maxBytes,
// as on a full disk. Returns the child's exit status, or kNoChildProcess where
// the platform cannot (the caller then skips).
int runWithFileSizeLimit(qint64 maxBytes, const std::function<int()>& body);

// Runs body as a user whom file permissions bind: this one, or, for root, an
// unprivileged user in a child process. Returns body's result.
int runAsOtherUser(const std::function<int()>& body);

} // namespace talvane::test
