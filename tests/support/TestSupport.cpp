/*
 * Gives each test surroundings of its own below one temporary folder. Constructing TempFolders
 * redirects the registry first, then the search roots and the list of running programs; SetUp
 * makes the game's main folder, and destruction drops these in reverse, the folder last. The
 * helpers for whole files also serve the key name list, which is read once and shared.
 */
#include "TestSupport.h"

#include "core/game/SearchRoots.h"
#include "core/stores/GameFolderStore.h"
#include "platform/Programs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace talvane::test {

QByteArray readBytes(const QString& path) {
    QFile file(path);
    // The marker tells a file that cannot be opened from an empty one when a test compares bytes.
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return file.readAll();
}

const FixtureNames& fixtureNames() {
    static const FixtureNames names = [] {
        FixtureNames read;
        for (const QByteArray& line : readBytes(TALVANE_TEST_DATA "/game-key-names.txt").split('\n')) {
            if (line.isEmpty() || line.startsWith('#'))
                continue;
            const QList<QByteArray> fields = line.split('\t');
            // A line without exactly three fields fails the test that happens to read the list
            // first, and is skipped so that the indexing below stays in range.
            EXPECT_EQ(fields.size(), 3) << line;
            if (fields.size() != 3)
                continue;
            (fields[0] == "both" ? read.both : read.iortcwOnly)
                .insert(QString::fromLatin1(fields[1]), fields[2].toInt());
        }
        return read;
    }();
    return names;
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A failed assertion returns from this function only: the test is marked as failed, but the
    // caller goes on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(bytes);
}

struct TempFolders::Overrides {
    explicit Overrides(const game::SearchRoots& roots) : roots(roots) {}

    game::ScopedSearchRoots roots;
    // Only the programs this test started count as running: a game another
    // test starts at the same time is not this test's.
    platform::ScopedProgramList programs{[] {
        QList<platform::RunningProgram> own = platform::systemPrograms();
        own.removeIf([](const platform::RunningProgram& p) { return p.parent != platform::ownProgramId(); });
        return own;
    }};
};

TempFolders::TempFolders()
    : m_registry(m_dir.path() + QStringLiteral("/config")),
      m_overrides(std::make_unique<Overrides>(scratchRoots())) {}

// Defined here because unique_ptr needs the complete Overrides type to delete it.
TempFolders::~TempFolders() = default;

void TempFolders::SetUp() {
    ASSERT_TRUE(m_dir.isValid());
    QDir().mkpath(mainFolder());
}

game::SearchRoots TempFolders::scratchRoots() const {
    game::SearchRoots roots;
    roots.platform = game::defaultSearchRoots().platform;
    // Links are resolved so that paths compare as equal text. The result is empty for a folder
    // that does not exist, so m_dir must be created first.
    const QString base = QFileInfo(m_dir.path()).canonicalFilePath();
    roots.home = base + QStringLiteral("/home");
    roots.userName = QStringLiteral("player");
    roots.winePrefix = roots.home + QStringLiteral("/.wine");
    roots.systemRoot = base + QStringLiteral("/sys");
    roots.documents = base + QStringLiteral("/Documents");
    roots.registryPrefix = testKey() + '\\';
    return roots;
}

QString TempFolders::homeMain() const {
    const game::SearchRoots roots = scratchRoots();
    return roots.platform == game::Platform::Windows ? roots.documents + QStringLiteral("/RTCW/main")
                                                     : roots.home + QStringLiteral("/.wolf/main");
}

void TempFolders::TearDown() {
    // Leave nothing read-only behind, or the folder cannot be removed.
    QFile::setPermissions(mainFolder(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

QByteArray TempFolders::testKey() const {
    return stores::gamefolder::registryKey();
}

void TempFolders::writeStore(const QByteArray& text) const {
    writeBytes(storePath(), text);
}

} // namespace talvane::test
