// The game's own config is read on a thread of its own, again only when it
// changed (checked when the player comes back to the window and at Save), and
// Save waits for it a few seconds at most.
#include "Boxes.h"
#include "Gate.h"
#include "GuiSupport.h"
#include "core/game/GameConfig.h"
#include "gui/Program.h"
#include "gui/model/GameConfigReader.h"
#include "gui/widgets/KeyBox.h"
#include "gui/windows/MainWindow.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

using namespace talvane;
using talvane::test::writeBytes;

namespace {

constexpr int kPathCleared = talvane::test::boxOf("Statements", "Path Cleared");

using talvane::test::Gate;

class GameConfigReadingTest : public talvane::test::GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        storeGamePath(game());
        writeBytes(iniPath(), "[Statements]\r\nPath Cleared=w\r\n");
    }
    void TearDown() override {
        m_gate->release();
        GuiTest::TearDown();
    }
    // The player goes to another program and comes back.
    void comeBack() const {
        QApplication::setActiveWindow(nullptr);
        QApplication::setActiveWindow(program().mainWindow());
        waitForGameConfig();
    }
    QString pathClearedHint() const { return box(kPathCleared)->toolTip(); }

    std::shared_ptr<std::atomic_int> m_reads = std::make_shared<std::atomic_int>(0);
    std::shared_ptr<Gate> m_gate = std::make_shared<Gate>();
    std::shared_ptr<std::atomic_bool> m_hang = std::make_shared<std::atomic_bool>(false);
    // Counts the reads of the config, and holds a read up while m_hang is on.
    GameConfigReader::ScopedReading m_reading{
        GameConfigReader::Reading{[reads = m_reads, gate = m_gate, hang = m_hang](const QString& file) {
                                      ++*reads;
                                      if (*hang)
                                          gate->wait();
                                      return game::readBindings(file);
                                  },
                                  std::chrono::milliseconds(300)}};
};

TEST_F(GameConfigReadingTest, ReadAgainOnlyWhenItsSizeOrTimeChanged) {
    writeBytes(gameConfig(), "bind w \"+forward\"\r\n");
    start();
    waitForGameConfig();
    EXPECT_EQ(*m_reads, 1);
    EXPECT_EQ(pathClearedHint(),
              "w\nw moves you forward in the game: after Save it sends Path Cleared instead.");

    comeBack();
    clickSave();
    EXPECT_EQ(*m_reads, 1) << "unchanged: neither coming back nor Save reads it again";

    writeBytes(gameConfig(), "bind w \"+attack\"\r\n"); // the game rewrote it: another size
    comeBack();
    EXPECT_EQ(*m_reads, 2);
    EXPECT_EQ(pathClearedHint(),
              "w\nw fires your weapon in the game: after Save it sends Path Cleared instead.");

    writeBytes(gameConfig(), "bind w \"+speed\"\r\n"); // the same size, a later time
    QFile config(gameConfig());
    ASSERT_TRUE(config.open(QIODevice::ReadWrite));
    ASSERT_TRUE(
        config.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
    config.close();
    comeBack();
    EXPECT_EQ(*m_reads, 3);
    EXPECT_EQ(
        pathClearedHint(),
        "w\nw switches between running and walking in the game: after Save it sends Path Cleared instead.");

    // Changed behind the window's back: Save reads it before it tells what the game kept.
    writeBytes(gameConfig(), "bind w \"+speed\"\r\nbind F5 \"vsay_team Medic\"\r\n");
    clickSave();
    EXPECT_EQ(*m_reads, 4);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("F5 still sends Medic in the game")) << messages[0];

    QFile::remove(gameConfig());
    comeBack();
    EXPECT_EQ(pathClearedHint(), "w") << "a config that is gone binds nothing";
}

// A read that never ends: the window goes on, and Save writes the script
// within its bound, saying in one line which config it could not read.
TEST_F(GameConfigReadingTest, SaveDoesNotWaitForAReadThatNeverEnds) {
    writeBytes(gameConfig(), "bind w \"+forward\"\r\nbind F5 \"vsay_team Medic\"\r\n");
    *m_hang = true;
    MainWindow* main = start();
    ASSERT_TRUE(main->isVisible()) << "the window opens while the read hangs";
    QTest::mouseClick(box(kPathCleared), Qt::LeftButton);
    box(kPathCleared)->selectAll();
    QTest::keyClicks(box(kPathCleared), "q");
    EXPECT_EQ(box(kPathCleared)->text(), "q") << "typing goes on";

    clickSave();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], "File Created\n\nThe game's config could not be read in time: " +
                               QDir::toNativeSeparators(gameConfig()) + ".");
    EXPECT_TRUE(QFile::exists(mainFolder() + "/Kestrune.cfg"));
    clickSave();
    EXPECT_EQ(messages.value(0), "File Created\n\nThe game's config could not be read in time: " +
                                     QDir::toNativeSeparators(gameConfig()) + ".")
        << "still hanging: the next Save says so again";

    // Once the drive answers, the read ends and the next Save has the config.
    *m_hang = false;
    m_gate->release();
    waitForGameConfig();
    clickSave();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith("File Created\n\nVoice chats")) << messages[0];
}

} // namespace
