// Save from the main window: the script, the hook, the messages, then the keys stored.
#include "Boxes.h"
#include "FixedClock.h"
#include "GuiSupport.h"
#include "core/commands/Catalogue.h"
#include "core/game/SearchRoots.h"
#include "core/stores/Settings.h"
#include "gui/Program.h"
#include "gui/widgets/KeyBox.h"
#include "gui/widgets/TabControl.h"
#include "gui/windows/MainWindow.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace talvane;
using talvane::test::boxOf;
using talvane::test::kPathCleared;
using talvane::test::kScriptHeader;
using talvane::test::readBytes;
using talvane::test::writeBytes;

namespace {

const QByteArray kExec = "\r\nexec Kestrune.cfg\r\n";

class SaveTest : public talvane::test::StartedGuiTest {
protected:
    QString script() const { return mainFolder() + "/Kestrune.cfg"; }
    QString autoexec() const { return mainFolder() + "/autoexec.cfg"; }

private:
    talvane::test::ScopedFixedClock m_fixedClock;
};

// What a player types (kTypedKeys: the 14 keypad characters among them,
// translated as typing translates them), and the two files the game and the
// next start read, compared whole with checked-in copies. The Class boxes stay
// empty: the script is the one earlier versions wrote for the same keys, and
// the settings file holds the Class section's entries empty.
TEST_F(SaveTest, TypedKeysGiveExactlyTheseFiles) {
    for (int i = 0; i < commands::kBoxCount; ++i) {
        if (!box(i)->isVisible())
            QTest::mouseClick(m_main->tabs()->tab(commands::kCatalogue[i].tab), Qt::LeftButton);
        ASSERT_TRUE(box(i)->isVisible()) << i;
        QTest::mouseClick(box(i), Qt::LeftButton);
        QTest::keyClicks(box(i), talvane::test::kTypedKeys[i]);
    }
    clickSave();
    EXPECT_EQ(messages, QStringList{"File Created"});
    EXPECT_EQ(readBytes(script()), readBytes(TALVANE_TEST_DATA "/expected/Kestrune.cfg"));
    EXPECT_EQ(readBytes(iniPath()), readBytes(TALVANE_TEST_DATA "/expected/Talvane.ini"));
}

// The same player moves a few voice chats to other keys and empties two boxes:
// the script clears the keys the first Save bound that no box holds now, in a
// fixed order, the words as the first script wrote them.
TEST_F(SaveTest, MovedKeysAreClearedInExactlyThisScript) {
    const auto type = [this](int index, const char* text) {
        if (!box(index)->isVisible())
            QTest::mouseClick(m_main->tabs()->tab(commands::kCatalogue[index].tab), Qt::LeftButton);
        QTest::mouseClick(box(index), Qt::LeftButton);
        box(index)->selectAll();
        if (*text)
            QTest::keyClicks(box(index), text);
        else
            QTest::keyClick(box(index), Qt::Key_Delete);
    };
    type(kPathCleared, "F1");
    type(boxOf("Requests", "Medic!"), "F2");
    type(boxOf("Global", "Hold Fire"), ";");
    type(boxOf("Global", "Good Game"), "\"1\"");
    type(boxOf("Talk", "Sorry"), "w");
    clickSave();
    type(kPathCleared, "F3");
    type(boxOf("Requests", "Medic!"), "f1"); // the key Path Cleared had, in other letters: held, not cleared
    type(boxOf("Global", "Hold Fire"), "");
    type(boxOf("Global", "Good Game"), "");
    clickSave();
    EXPECT_EQ(readBytes(script()), readBytes(TALVANE_TEST_DATA "/expected/Kestrune-cleared.cfg"));
    ASSERT_EQ(messages.size(), 1);
    // The game has written no config yet: what the keys did before Talvane took them was never seen.
    EXPECT_TRUE(
        messages[0].startsWith("File Created\n\nKeys freed of what earlier Saves bound to them:\n"
                               "\"1\" no longer sends GoodGame, and what \"1\" did before is not known: "
                               "it is left unbound."))
        << messages[0];
    // Nothing moved since: the bytes stay the same.
    clickSave();
    EXPECT_EQ(readBytes(script()), readBytes(TALVANE_TEST_DATA "/expected/Kestrune-cleared.cfg"));
}

// A key the script clears that the player has bound in the game since: the
// window says so at start, in a line a screen reader reads, until the next Save.
TEST_F(SaveTest, ANoticeWhenTheScriptClearsTheKeyThePlayerBoundSince) {
    EXPECT_TRUE(m_main->noticeLine()->isHidden());
    const QString home = homeMain();
    writeBytes(home + "/TalvaneKeys.txt", "F5\tvsay_team Medic\r\n");
    writeBytes(script(), kScriptHeader + "unbind F5\r\nBind F6 \"vsay_team Medic\"\r\n");
    writeBytes(home + "/wolfconfig_mp.cfg", "unbindall\nbind F5 \"+zoom\"\nbind F6 \"vsay_team Medic\"\n");
    writeBytes(iniPath(), "[Requests]\r\nMedic!=\r\n"); // saved from: no box is filled from the game
    unloadAll();
    m_main = start();
    // Read beside the window, as the game's config is.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !m_main->notice().isEmpty(); }, 10000));
    EXPECT_TRUE(m_main->noticeLine()->isVisible());
    EXPECT_EQ(m_main->noticeLine()->text(), "Save again to stop clearing F5");
    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(m_main->noticeLine());
    ASSERT_NE(access, nullptr);
    EXPECT_EQ(access->role(), QAccessible::StaticText);
    EXPECT_EQ(access->text(QAccessible::Name), "Save again to stop clearing F5");
    box(boxOf("Requests", "Medic!"))->assign("F6");
    clickSave();
    EXPECT_TRUE(m_main->noticeLine()->isHidden());
    EXPECT_FALSE(readBytes(script()).contains("unbind F5"));
    unloadAll();
    m_main = start();
    EXPECT_TRUE(m_main->noticeLine()->isHidden()) << "the player's binding of F5 now stands";
}

TEST_F(SaveTest, NothingFilled) {
    clickSave();
    EXPECT_EQ(readBytes(script()), kScriptHeader);
    EXPECT_EQ(messages, QStringList{"File Created"});
    const QByteArray ini = readBytes(iniPath());
    EXPECT_EQ(ini.count("=\r\n"), commands::kBoxCount);
    EXPECT_TRUE(ini.contains("[Global]\r\nYes=\r\nNo=\r\nEnemy Weak=\r\n"));
    EXPECT_FALSE(QFile::exists(autoexec()));
}

TEST_F(SaveTest, FilledBoxesThenStoredKeys) {
    box(kPathCleared)->assign("kp_end");
    box(boxOf("Global", "Good Game"))->assign("F5");
    box(boxOf("Requests", "Need a Engineer!"))->assign(" ");
    box(boxOf("Class", "I'm an Engineer"))->assign("F6");
    clickSave();
    EXPECT_EQ(readBytes(script()),
              kScriptHeader + "Bind kp_end \"vsay_team PathCleared\"\r\nBind   \"vsay_team NeedEngineer\"\r\n"
                              "Bind F5 \"vsay GoodGame\"\r\nBind F6 \"vsay_team IamEngineer\"\r\n");
    EXPECT_EQ(stores::settings::read("Statements", "Path Cleared", "", iniPath()), "kp_end");
    EXPECT_EQ(stores::settings::read("Requests", "Need a Engineer!", "", iniPath()), " ");
    EXPECT_EQ(stores::settings::read("Global", "Good Game", "", iniPath()), "F5");
    EXPECT_EQ(stores::settings::read("Class", "I'm an Engineer", "", iniPath()), "F6");
}

TEST_F(SaveTest, AutoLoadOnlyWhenChosen) {
    clickSave(); // auto-load is off until the folder dialog says otherwise
    EXPECT_FALSE(QFile::exists(autoexec()));
    chooseGameFolder(game(), false);
    clickSave();
    EXPECT_FALSE(QFile::exists(autoexec()));
    chooseGameFolder(game(), true);
    writeBytes(autoexec(), "bind x y");
    clickSave();
    clickSave();
    EXPECT_EQ(readBytes(autoexec()), "bind x y" + kExec) << "hooked once, however often Save runs";
    EXPECT_EQ(messages, QStringList{"File Created"});
}

TEST_F(SaveTest, MissingMainFolderChangesNothing) {
    // A folder that is gone by the time of Save: the dialog could not open it, so it is handed over directly.
    program().keys()->useGameFolder(root() + "/elsewhere", true);
    const QByteArray iniBefore = readBytes(iniPath());
    clickSave();
    EXPECT_EQ(messages, QStringList{"Correct RTCW dir not Set. Reset under Options"});
    EXPECT_FALSE(QDir(root() + "/elsewhere").exists());
    EXPECT_EQ(readBytes(iniPath()), iniBefore);
}

TEST_F(SaveTest, ReadOnlyScriptIsNamedAndKept) {
    writeBytes(script(), "old binds\r\n");
    QFile::setPermissions(script(), QFileDevice::ReadOwner);
    box(kPathCleared)->assign("q");
    const QByteArray iniBefore = readBytes(iniPath());
    clickSave();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith("File not Created\n")) << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains(QDir::toNativeSeparators(script()))) << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains("read-only"));
    EXPECT_EQ(readBytes(script()), "old binds\r\n");
    EXPECT_EQ(readBytes(iniPath()), iniBefore) << "the keys are not stored after a failure";
}

TEST_F(SaveTest, ReadOnlyAutoexecIsNamedAndKept) {
    chooseGameFolder(game(), true);
    writeBytes(autoexec(), "exec other.cfg\r\n");
    QFile::setPermissions(autoexec(), QFileDevice::ReadOwner);
    box(kPathCleared)->assign("q");
    clickSave();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith("autoexec.cfg not updated\n")) << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains(QDir::toNativeSeparators(autoexec())));
    EXPECT_EQ(readBytes(autoexec()), "exec other.cfg\r\n");
    EXPECT_EQ(readBytes(script()), kScriptHeader + "Bind q \"vsay_team PathCleared\"\r\n")
        << "the script was already written";
    EXPECT_EQ(stores::settings::read("Statements", "Path Cleared", "", iniPath()), "q")
        << "the keys the script holds are remembered";

    // When storing fails too, that is said after the hook's message.
    QFile::setPermissions(iniPath(), QFileDevice::ReadOwner);
    box(kPathCleared)->assign("w");
    clickSave();
    ASSERT_EQ(messages.size(), 2);
    EXPECT_TRUE(messages[0].startsWith("autoexec.cfg not updated\n"));
    EXPECT_TRUE(messages[1].startsWith("Keys not remembered\n")) << messages[1];
}

TEST_F(SaveTest, AKeyNameTheGameCannotReadSavesNothing) {
    box(kPathCleared)->assign("q");
    clickSave();
    chooseGameFolder(game(), true);
    const QByteArray scriptBefore = readBytes(script()), iniBefore = readBytes(iniPath());
    const int backup = boxOf("Requests", "I need backup!");
    QTest::mouseClick(m_main->tabs()->tab(commands::kRequests), Qt::LeftButton);
    QTest::mouseClick(box(backup), Qt::LeftButton);
    QTest::keyClicks(box(backup), "k;quit");
    clickSave();
    EXPECT_EQ(messages,
              QStringList{QString::fromUtf8(
                  "Requests \u2192 \"I need backup!\": the key name \"k;quit\" contains \";\", which the "
                  "game reads as the end of a command. Nothing was saved.")});
    EXPECT_EQ(readBytes(script()), scriptBefore);
    EXPECT_EQ(readBytes(iniPath()), iniBefore);
    EXPECT_FALSE(QFile::exists(autoexec()));
    // A lone semicolon binds the semicolon key by its name and is remembered as typed.
    box(backup)->selectAll();
    QTest::keyClicks(box(backup), ";");
    clickSave();
    EXPECT_EQ(messages, QStringList{"File Created"});
    EXPECT_TRUE(readBytes(script()).endsWith("Bind SEMICOLON \"vsay_team NeedBackup\"\r\n"));
    EXPECT_EQ(stores::settings::read("Requests", "I Need Backup!", "", iniPath()), ";");
}

TEST_F(SaveTest, SettingsThatCannotBeStoredAreReported) {
    writeBytes(iniPath(), "[Options]\r\nini=1\r\n");
    QFile::setPermissions(iniPath(), QFileDevice::ReadOwner);
    clickSave();
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[0], "File Created");
    EXPECT_TRUE(messages[1].contains(QDir::toNativeSeparators(iniPath()))) << messages[1].toStdString();
    EXPECT_EQ(readBytes(iniPath()), "[Options]\r\nini=1\r\n");
}

TEST_F(SaveTest, AFolderChosenDuringTheRunIsUsedAtTheNextSave) {
    const QString other = root() + "/other";
    QDir().mkpath(other + "/main");
    // With a trailing separator, which the dialog never gives: handed over directly.
    program().keys()->useGameFolder(other + "/", false);
    clickSave();
    EXPECT_EQ(readBytes(other + "/main/Kestrune.cfg"), kScriptHeader);
    EXPECT_EQ(program().keys()->settingsFile(), other + "/\\main\\Talvane.ini");
    EXPECT_TRUE(QFile::exists(other + "/main/Talvane.ini"));
}

} // namespace

namespace {

class SavePlacesTest : public SaveTest {
protected:
    // Types into a box as a player does: its tab's header, the box, the keys.
    void type(int index, const char* text) {
        QTest::mouseClick(m_main->tabs()->tab(commands::kCatalogue[index].tab), Qt::LeftButton);
        QTest::mouseClick(box(index), Qt::LeftButton);
        QTest::keyClicks(box(index), text);
    }
    static QString native(const QString& path) { return QDir::toNativeSeparators(path); }
};

// The engines run the first autoexec.cfg they find, and they look in their
// home first: the home folder's gets the exec line (on Windows, where the
// original game's home is the game folder, that one's too).
TEST_F(SavePlacesTest, TheHookLandsInTheHomeFoldersAutoexec) {
    const bool windows = scratchRoots().platform == game::Platform::Windows;
    writeBytes(homeMain() + "/autoexec.cfg", "seta r_gamma \"1.2\"");
    chooseGameFolder(game(), true);
    type(boxOf("Requests", "Medic!"), "F6");
    clickSave();
    EXPECT_EQ(messages, QStringList{"File Created\n\nAlso written, so that the game runs the new keys:\n" +
                                    native(homeMain()) + ": autoexec.cfg"});
    EXPECT_EQ(readBytes(homeMain() + "/autoexec.cfg"), "seta r_gamma \"1.2\"" + kExec);
    EXPECT_EQ(readBytes(script()), kScriptHeader + "Bind F6 \"vsay_team Medic\"\r\n");
    EXPECT_EQ(readBytes(autoexec()), windows ? kExec : QByteArray("<missing>"));
    EXPECT_EQ(readBytes(homeMain() + "/Kestrune.cfg"), "<missing>");
    EXPECT_EQ(stores::settings::read("Requests", "Medic!", "", iniPath()), "F6")
        << "the settings stay in the game folder";
    EXPECT_FALSE(QFile::exists(homeMain() + "/Talvane.ini"));
}

// A Windows install seen from Linux names its main folder Main.
TEST_F(SavePlacesTest, AMainFolderKeepsItsSpelling) {
    const QString windowsGame = root() + "/drive_c/GOG Games/Return to Castle Wolfenstein";
    writeBytes(windowsGame + "/WolfMP.exe", "");
    QDir().mkpath(windowsGame + "/Main");
    chooseGameFolder(windowsGame, true);
    type(boxOf("Requests", "Medic!"), "F6");
    clickSave();
    EXPECT_EQ(messages, QStringList{"File Created"});
    EXPECT_EQ(readBytes(windowsGame + "/Main/Kestrune.cfg"),
              kScriptHeader + "Bind F6 \"vsay_team Medic\"\r\n");
    EXPECT_EQ(readBytes(windowsGame + "/Main/autoexec.cfg"), kExec);
    EXPECT_EQ(stores::settings::read("Requests", "Medic!", "", windowsGame + "/Main/Talvane.ini"), "F6");
    EXPECT_EQ(QDir(windowsGame).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{"Main"});
}

} // namespace
