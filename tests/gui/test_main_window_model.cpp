// The model the main window shows and edits (the player's keys and the game's
// own bindings) belongs to the program: each load of the main window gets a
// fresh one, which goes after that window has gone.
#include "Boxes.h"
#include "GuiSupport.h"
#include "core/keys/KeySet.h"
#include "gui/Program.h"
#include "gui/widgets/KeyBox.h"
#include "gui/windows/FolderDialog.h"
#include "gui/windows/MainWindow.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace talvane;
using talvane::test::writeBytes;

namespace {

constexpr int kPathCleared = talvane::test::boxOf("Statements", "Path Cleared");
constexpr int kThanks = talvane::test::boxOf("Talk", "Thanks");

class MainWindowModelTest : public talvane::test::GuiTest {};

TEST_F(MainWindowModelTest, SetDirAfterTheMainWindowClosedStartsWithAFreshModel) {
    storeGamePath(game());
    writeBytes(iniPath(), "[Talk]\r\nThanks=t\r\n");
    const QString other = root() + "/other";
    writeBytes(other + "/main/Talvane.ini", "[Talk]\r\nThanks=u\r\n");
    QPointer<MainWindow> main = start();
    QPointer<keys::KeySet> first = program().keys();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->key(kThanks), "t");

    chooseMenuItem("setGameFolderItem");
    FolderDialog* dialog = program().folderDialog();
    ASSERT_NE(dialog, nullptr);
    main->close();
    EXPECT_EQ(program().mainWindow(), nullptr);
    EXPECT_EQ(program().keys(), nullptr) << "an unloaded main window leaves no model to the program";
    EXPECT_FALSE(first.isNull()) << "the window, deleted later, may still refer to its model";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(main.isNull());
    EXPECT_TRUE(first.isNull()) << "the model went with its window";

    ASSERT_TRUE(dialog->openAt(other).ok());
    QTest::mouseClick(dialog->autoLoadBox(), Qt::LeftButton);
    QTest::mouseClick(dialog->setDirButton(), Qt::LeftButton);
    ASSERT_NE(program().mainWindow(), nullptr);
    waitForKeys(); // read on the folder's thread
    const keys::KeySet* fresh = program().keys();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->gameFolder(), QDir::toNativeSeparators(other));
    EXPECT_TRUE(fresh->autoLoad());
    EXPECT_EQ(fresh->settingsFile(), QDir::toNativeSeparators(other) + "\\main\\Talvane.ini");
    EXPECT_EQ(fresh->key(kThanks), "u") << "start-up loaded the new folder's keys";
    EXPECT_EQ(box(kThanks)->text(), "u");

    unloadAll();
    EXPECT_EQ(program().keys(), nullptr);
}

// Set Dir with the main window open keeps its model: the keys stay, and the
// boxes' hints follow the game's bindings read again for the folder.
TEST_F(MainWindowModelTest, SetDirWithTheMainWindowOpenKeepsItsModel) {
    storeGamePath(game());
    writeBytes(iniPath(), "[Statements]\r\nPath Cleared=w\r\n");
    writeBytes(gameConfig(), "bind w \"+forward\"\r\n");
    start();
    waitForGameConfig();
    QPointer<keys::KeySet> model = program().keys();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(box(kPathCleared)->toolTip(),
              "w\nw moves you forward in the game: after Save it sends Path Cleared instead.");

    writeBytes(gameConfig(), "bind w \"+back\"\r\n");
    chooseGameFolder(game(), true);
    waitForGameConfig();
    EXPECT_EQ(program().keys(), model.data());
    EXPECT_TRUE(model->autoLoad());
    EXPECT_EQ(model->key(kPathCleared), "w");
    EXPECT_EQ(box(kPathCleared)->toolTip(),
              "w\nw moves you back in the game: after Save it sends Path Cleared instead.")
        << "the bindings are read again when the folder is set, and the box shows them once read";
}

} // namespace
