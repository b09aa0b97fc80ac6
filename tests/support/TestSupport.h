#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

namespace talvane::game {
struct SearchRoots;
} // namespace talvane::game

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
    ~TempFolders() override;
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
    // start out empty, and installers' registry keys under the test's own key
    // (core/game/SearchRoots.h has the type).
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
    // The search roots and the running programs while the test runs.
    struct Overrides;
    std::unique_ptr<Overrides> m_overrides;
};

inline constexpr int kNoChildProcess = -2;

// Runs body in a child process that cannot write files larger than maxBytes,
// as on a full disk. Returns the child's exit status, or kNoChildProcess where
// the platform cannot (the caller then skips).
int runWithFileSizeLimit(qint64 maxBytes, const std::function<int()>& body);

// Runs body as a user whom file permissions bind: this one, or, for root, an
// unprivileged user in a child process. Returns body's result.
int runAsOtherUser(const std::function<int()>& body);

} // namespace talvane::test
