// A pipe where the memory of the keys goes: Save never opens it to wait for a
// writer, leaves it as it is, says so, and still frees the keys it took.
#include "KeyClearingTest.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

using namespace talvane;
using talvane::test::GameStart;

namespace {

using KeyClearingPosix = talvane::test::KeyClearingTest;

TEST_F(KeyClearingPosix, APipeWhereTheMemoryGoesIsLeftAlone) {
    GameStart gameStart(game(), scratchRoots());
    const console::Engine engine = gameStart.engines().last();
    gameStart.start(engine);
    gameStart.play(engine);
    saveKeys({}, "w");
    gameStart.start(engine);
    gameStart.play(engine);
    QFile::remove(memoryFile());
    ASSERT_EQ(mkfifo(QFile::encodeName(memoryFile()).constData(), 0644), 0);
    const QString message = saveKeys({}, "F8").message;
    EXPECT_TRUE(message.contains("what w did before is not known: it is left unbound")) << message;
    EXPECT_TRUE(message.contains("Talvane could not remember the keys its script binds")) << message;
    EXPECT_TRUE(script().contains("unbind w\r\nBind F8")) << script();
    struct stat info {};
    ASSERT_EQ(lstat(QFile::encodeName(memoryFile()).constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    EXPECT_FALSE(QFileInfo::exists(memoryFile() + ".damaged"));
}

} // namespace
