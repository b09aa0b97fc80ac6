// The game folder dialog: choosing a folder, storing it, handing it to the main window.
#include "Boxes.h"
#include "Gate.h"
#include "GuiSupport.h"
#include "core/game/EngineFolders.h"
#include "core/game/SearchRoots.h"
#include "core/stores/GameFolderStore.h"
#include "gui/Program.h"
#include "gui/widgets/FolderList.h"
#include "gui/widgets/KeyBox.h"
#include "gui/windows/FolderDialog.h"
#include "gui/windows/MainWindow.h"
#include "gui/windows/MessageBox.h"
#include "platform/Clock.h"
#include "platform/Drives.h"
#include "platform/Registry.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <condition_variable>
#include <memory>
#include <mutex>

using namespace talvane;
using talvane::test::boxOf;
using talvane::test::readBytes;
using talvane::test::writeBytes;

namespace {

// Runs the game folder dialog against scratch folders and a test registry key. Each test calls
// start() itself, after preparing the registry and files, because what is stored decides the path:
// with no game folder the dialog opens by itself and the main window stays hidden, while with one
// it is opened from the menu. Set Dir then stores the open folder, passes it to program().keys()
// and ends the dialog. Results are read back through store(), the key model and the messages
// collected.
class FolderDialogTest : public talvane::test::GuiTest {
protected:
    // Needs start() first. Set Dir ends the dialog, so after each opening work with the pointer
    // returned here and not with an earlier one.
    FolderDialog* openFromMenu() {
        chooseMenuItem("setGameFolderItem");
        return program().folderDialog();
    }
    // Opens a folder the way a player does: a double-click on its entry.
    static void doubleClick(FolderList* list, const QString& name) {
        const QList<QListWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
        // A fatal assertion leaves this helper alone; the test that called it runs on with the
        // failure recorded.
        ASSERT_FALSE(found.isEmpty()) << name.toStdString();
        QCoreApplication::processEvents(); // let the list lay its entries out
        // An entry scrolled out of view has its rectangle outside the viewport, and the click
        // would miss it. Where a name matches several entries, the last one is used.
        list->scrollToItem(found.last());
        const QPoint at = list->visualItemRect(found.last()).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    }
    static void setDir(FolderDialog* dialog) { QTest::mouseClick(dialog->setDirButton(), Qt::LeftButton); }
    // What the registry holds for the program, as "Name=value" lines, machine-wide then per user.
    QByteArray store() const {
        QByteArray held;
        for (platform::RegKey root : {platform::kHkeyLocalMachine, platform::kHkeyCurrentUser}) {
            platform::RegKey key = 0;
            // A root without the program's key adds nothing. A test that compares the whole result
            // therefore also shows that nothing was stored under the other root.
            if (platform::regOpenKeyEx(root, testKey(), 0, platform::kKeyQueryValue, &key) != 0)
                continue;
            for (const char* name : {"GamePath", "AutoLoad"}) {
                QVariant value;
                // A value that cannot be read is left out, so "GamePath=" with nothing behind it
                // means stored but empty, not missing.
                if (stores::gamefolder::queryValue(key, name, value) == 0)
                    held += QByteArray(root == platform::kHkeyLocalMachine ? "machine " : "user ") + name +
                            "=" + value.toString().toLocal8Bit() + "\n";
            }
            platform::regCloseKey(key);
        }
        return held;
    }
    // Test paths are put together with '/', while the dialog shows and stores the system's
    // separators; expected values go through here before they are compared.
    static QString native(const QString& path) { return QDir::toNativeSeparators(path); }
};

TEST_F(FolderDialogTest, LayoutAndDefaults) {
    start();
    FolderDialog* dialog = program().folderDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "RTCW Options");
    // The size without the list of installations. When installations are found the height grows
    // from this 225 by the shift of the frames.
    EXPECT_EQ(dialog->size(), QSize(306, 225));
    EXPECT_EQ(dialog->findChild<QGroupBox*>("folderFrame")->title(), "RTCW Directory");
    EXPECT_EQ(dialog->findChild<QGroupBox*>("optionsFrame")->title(), "");
    EXPECT_EQ(dialog->setDirButton()->text(), "Set Dir");
    EXPECT_EQ(dialog->autoLoadBox()->text(), "Auto Load Radio CFG");
    // Measured against the size hint, so the check holds for whatever font the system supplies.
    EXPECT_GE(dialog->autoLoadBox()->width(), dialog->autoLoadBox()->sizeHint().width()) << "caption cut";
    EXPECT_FALSE(dialog->autoLoadBox()->isChecked());
    EXPECT_EQ(dialog->folderList()->path(), native(QDir::currentPath()));
    EXPECT_GE(dialog->driveList()->count(), 1);
}

TEST_F(FolderDialogTest, SetDirStoresTheOpenedFolderNotTheHighlightedOne) {
    // Gives the game folder a subfolder, so that there is an entry to highlight once the game
    // folder is open.
    QDir().mkpath(game() + "/zzz");
    MainWindow* main = start();
    FolderDialog* dialog = program().folderDialog();
    ASSERT_TRUE(dialog->folderList()->setPath(root()).ok());
    doubleClick(dialog->folderList(), "rtcw");
    EXPECT_EQ(dialog->folderList()->path(), native(game()));
    // A single click only highlights.
    const QList<QListWidgetItem*> zzz = dialog->folderList()->findItems("zzz", Qt::MatchExactly);
    ASSERT_EQ(zzz.size(), 1);
    QTest::mouseClick(dialog->folderList()->viewport(), Qt::LeftButton, {},
                      dialog->folderList()->visualItemRect(zzz[0]).center());
    EXPECT_EQ(dialog->folderList()->path(), native(game()));
    // On a first start the main window already exists but stays hidden until Set Dir has stored a
    // folder.
    EXPECT_FALSE(main->isVisible());
    setDir(dialog);
    // Compares everything stored: both values are machine-wide, nothing is per user, and an
    // unticked box is written as "No" instead of being left out.
    EXPECT_EQ(store(), "machine GamePath=" + native(game()).toLocal8Bit() + "\nmachine AutoLoad=No\n");
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(program().keys()->gameFolder(), native(game()));
    EXPECT_FALSE(program().keys()->autoLoad());
    EXPECT_EQ(program().folderDialog(), nullptr);
    EXPECT_EQ(program().keys()->settingsFile(), "Label40\\main\\Talvane.ini")
        << "boxes and flag stay with the start-up's folder";
}

TEST_F(FolderDialogTest, TickedAutoLoadHooksTheNextSave) {
    storeGamePath(game());
    MainWindow* main = start();
    FolderDialog* dialog = openFromMenu();
    ASSERT_TRUE(dialog->isVisible());
    // The tick by itself changes nothing yet; Set Dir carries it to the key model and the
    // registry, and the next Save acts on it.
    QTest::mouseClick(dialog->autoLoadBox(), Qt::LeftButton);
    ASSERT_TRUE(dialog->autoLoadBox()->isChecked());
    setDir(dialog);
    EXPECT_TRUE(program().keys()->autoLoad());
    EXPECT_TRUE(store().contains("machine AutoLoad=Yes"));
    QTest::mouseClick(main->saveButton(), Qt::LeftButton);
    // The hook is the whole content here: an empty line, then the exec line, both ended with CRLF.
    EXPECT_EQ(readBytes(mainFolder() + "/autoexec.cfg"), "\r\nexec Kestrune.cfg\r\n");
    // The next opening starts unticked and stores "No".
    dialog = openFromMenu();
    EXPECT_FALSE(dialog->autoLoadBox()->isChecked());
    setDir(dialog);
    // Set Dir writes the box's state either way, so an unticked box replaces the "Yes" stored
    // before.
    EXPECT_FALSE(program().keys()->autoLoad());
    EXPECT_TRUE(store().contains("machine AutoLoad=No"));
}

// Cutting the last separator, harmless for other folders, would turn "/" into an empty path, and
// "C:\" into "C:", which Windows reads as the current folder of that drive.
TEST_F(FolderDialogTest, ADriveRootKeepsItsSeparator) {
    start();
    FolderDialog* dialog = program().folderDialog();
    ASSERT_TRUE(dialog->folderList()->setPath(QDir::rootPath()).ok());
    EXPECT_EQ(dialog->folderList()->path(), native(QDir::rootPath()));
    setDir(dialog);
    EXPECT_EQ(program().keys()->gameFolder(), native(QDir::rootPath()));
}

TEST_F(FolderDialogTest, TheCloseBoxStoresNothing) {
    storeGamePath(game());
    // Taken before start(), so anything start-up itself wrote would show up as a difference too.
    const QByteArray before = store();
    start();
    FolderDialog* dialog = openFromMenu();
    dialog->folderList()->setPath(root());
    dialog->close();
    EXPECT_EQ(store(), before);
    EXPECT_EQ(program().keys()->gameFolder(), game());
    EXPECT_FALSE(program().keys()->autoLoad());
}

TEST_F(FolderDialogTest, FirstStartEndsWhenTheDialogIsClosed) {
    start();
    // The program's event loop ends by itself: no window is left.
    QTimer::singleShot(0, [this] { program().folderDialog()->close(); });
    // Turns a hang into a failure: if the loop is still running after 5 seconds it ends with 7,
    // which is not the 0 expected. The close above is also put on a timer, because Qt quits on the
    // last window closed only while the loop runs.
    QTimer::singleShot(5000, [] { QCoreApplication::exit(7); });
    EXPECT_EQ(QApplication::exec(), 0);
}

TEST_F(FolderDialogTest, SetDirAfterTheMainWindowClosedStartsItAgain) {
    // Start-up is given another folder than the one holding the settings file. The "t" can then
    // reach the box only if the second start-up reads the folder Set Dir has just stored.
    storeGamePath(root() + "/old");
    writeBytes(iniPath(), "[Talk]\r\nThanks=t\r\n");
    MainWindow* main = start();
    FolderDialog* dialog = openFromMenu();
    main->close();
    // Delivers the deferred deletion of the closed window; the dialog must outlive it, since its
    // pointer is used further on.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(program().mainWindow(), nullptr);
    ASSERT_TRUE(dialog->folderList()->setPath(game()).ok());
    setDir(dialog);
    // Fetched again, because the earlier pointer belongs to the window that was destroyed.
    main = program().mainWindow();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->isVisible());
    waitForKeys(); // read on the folder's thread
    EXPECT_EQ(main->box(talvane::test::boxOf("Talk", "Thanks"))->text(), "t")
        << "start-up found the folder just stored";
}

TEST_F(FolderDialogTest, AMissingOrUnreadableFolderIsRefused) {
    start();
    FolderDialog* dialog = program().folderDialog();
    ASSERT_TRUE(dialog->folderList()->setPath(game()).ok());
    // A refusal returns the error and leaves the open folder alone, so Set Dir after a failed
    // change would still store the last folder that opened.
    EXPECT_EQ(dialog->folderList()->setPath(root() + "/gone").error, platform::FileError::PathNotFound);
    EXPECT_EQ(dialog->folderList()->path(), native(game()));
    EXPECT_EQ(dialog->folderList()->setPath(iniPath()).error, platform::FileError::PathNotFound)
        << "a file is no folder";
}

} // namespace

namespace {

TEST_F(FolderDialogTest, ADriveThatCannotBeOpenedKeepsTheDialogWhereItWas) {
    start();
    FolderDialog* dialog = program().folderDialog();
    ASSERT_TRUE(dialog->folderList()->setPath(game()).ok());
    // Kept for comparison: a failed change has to put the drive list back on this entry, so that
    // the drive shown and the folder shown go together.
    const int before = dialog->driveList()->currentIndex();
    dialog->driveList()->addItem(root() + "/unplugged",
                                 root() + "/unplugged"); // a drive whose medium is gone
    // Selecting by code goes the same way as a player's choice, and the refusal is complete when
    // the call returns.
    dialog->driveList()->setCurrentIndex(dialog->driveList()->count() - 1);
    EXPECT_EQ(dialog->folderList()->path(), native(game()));
    EXPECT_EQ(dialog->driveList()->currentIndex(), before);
    // The first is the request to select a folder that a first start shows; the second is the
    // refusal.
    ASSERT_EQ(messages.size(), 2);
    EXPECT_TRUE(messages[1].contains("cannot be opened")) << messages[1].toStdString();
    EXPECT_TRUE(dialog->isVisible());
    // The root drive moves the list to its root (or to the current folder when it is on it).
    dialog->driveList()->setCurrentIndex(0);
    // Called directly as well, because setCurrentIndex reports no change when entry 0 is already
    // the current one.
    dialog->changeDrive();
    EXPECT_TRUE(dialog->folderList()->path() == native(dialog->driveList()->itemText(0)) ||
                dialog->folderList()->path() == native(QDir::currentPath()))
        << dialog->folderList()->path();
}

// Drives that never answer (a stale network mount): the dialog opens at once
// on a first start, its folder list works, the drives are shown as not ready
// and cannot be chosen, and closing the program does not wait for them.
TEST_F(FolderDialogTest, DrivesThatNeverAnswerHoldUpNothing) {
    // Shared, because the probing threads can still be waiting on the gate when the test body has
    // ended; the copy held by the probe keeps it alive for them.
    const auto gate = std::make_shared<talvane::test::Gate>();
    // Has to be in place before start(), which opens the dialog and has the drives asked. Each
    // call blocks until the gate is released.
    const platform::ScopedDriveProbe hanging([gate](const QString&) {
        gate->wait();
        return true;
    });
    const auto release = [gate] { gate->release(); };
    start();
    FolderDialog* dialog = program().folderDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible()) << "a first start shows the dialog";
    EXPECT_EQ(messages, QStringList{"Please Select RTCW Directory"});
    QComboBox* drives = dialog->driveList();
    ASSERT_GE(drives->count(), 1);

    ASSERT_TRUE(dialog->openAt(root()).ok());
    doubleClick(dialog->folderList(), "rtcw");
    EXPECT_EQ(dialog->folderList()->path(), native(game())) << "the folder list works meanwhile";

    // The drives are marked after a wait has run out, so this polls for up to 10 seconds. Events
    // are handled meanwhile, which lets the dialog take in the result.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog->driveReady(drives->count() - 1); }, 10000));
    for (int i = 0; i < drives->count(); ++i) {
        EXPECT_TRUE(drives->itemText(i).endsWith(" (not ready)")) << drives->itemText(i);
        EXPECT_FALSE(dialog->driveReady(i));
    }
    const int shown = drives->currentIndex();
    drives->setFocus();
    QTest::keyClick(drives, Qt::Key_Down);
    QTest::keyClick(drives, Qt::Key_Up);
    EXPECT_EQ(drives->currentIndex(), shown) << "a drive that is not ready cannot be chosen";
    EXPECT_EQ(dialog->folderList()->path(), native(game()));

    // A drive chosen before it was asked (plugged in meanwhile) is asked
    // first, and refused once it has not answered in time.
    drives->addItem(root(), root());
    messages.clear();
    // Returns only when the dialog has given up on the drive: the message and the restored entry
    // are checked straight afterwards, with no wait between.
    drives->setCurrentIndex(drives->count() - 1);
    EXPECT_EQ(messages, QStringList{"The drive " + root() + " cannot be opened: it is not ready."});
    EXPECT_EQ(drives->currentIndex(), shown);
    EXPECT_EQ(dialog->folderList()->path(), native(game()));

    QTest::mouseClick(dialog->setDirButton(), Qt::LeftButton);
    ASSERT_NE(program().mainWindow(), nullptr);
    EXPECT_EQ(program().keys()->gameFolder(), native(game())) << "Set Dir works while the drives hang";
    unloadAll(); // returns: nothing waits for the threads held up
    // Comes after the unload on purpose. With the gate opened earlier, the unload could return
    // even if it did wait for the threads.
    release();
}

} // namespace

namespace {

// Adds what the list of found installations needs. Test installations have to be on disk before
// start(), because the search begins with the dialog, and waitForSearch has to come before
// anything reads the list.
class InstallationListTest : public FolderDialogTest {
protected:
    // Waits for the looking to end: it runs on a thread of its own and reports through the event loop.
    static void waitForSearch(FolderDialog* dialog) {
        QElapsedTimer waited;
        waited.start();
        // Each pass handles events for at most 10 ms, so the limit of 10 seconds is checked often.
        // Sleeping instead would keep the search's report from arriving.
        while (!dialog->installationSearchFinished() && waited.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        ASSERT_TRUE(dialog->installationSearchFinished());
    }
    static QStringList texts(const QListWidget* list) {
        QStringList shown;
        for (int i = 0; i < list->count(); ++i)
            shown << list->item(i)->text();
        return shown;
    }
};

TEST_F(InstallationListTest, AClickOnAnInstallationOpensItsFolderForSetDir) {
    // Installations of the kinds each system looks for; each system finds only its own.
    const game::SearchRoots roots = scratchRoots();
    const QString debian = roots.systemRoot + "/usr/lib/rtcw";
    // An empty file will do: the program is recognised by its name and place, not by its content.
    writeBytes(debian + "/iowolfmp.x86_64", "");
    QDir().mkpath(debian + "/main");
    QDir().mkpath(roots.home + "/.wolf/main");
    const QString wine = roots.winePrefix + "/drive_c/GOG Games/Return to Castle Wolfenstein";
    writeBytes(wine + "/WolfMP.exe", "");
    QDir().mkpath(wine + "/Main");
    QDir().mkpath(roots.documents + "/RTCW/main");
    const bool windows = roots.platform == game::Platform::Windows;
    // The Debian package's own folder cannot be written by a player: its home is offered.
    const QStringList expected = windows ? QStringList{"Home folder: " + native(roots.documents + "/RTCW")}
                                         : QStringList{"Debian package: " + native(roots.home + "/.wolf"),
                                                       "Wine prefix: " + native(wine)};
    // The folder of the last entry on either system. Under Windows the list has a single entry, so
    // it is the first one as well.
    const QString clicked = windows ? roots.documents + "/RTCW" : wine;
    QDir().mkpath(clicked + "/mods");

    start();
    FolderDialog* dialog = program().folderDialog();
    ASSERT_NE(dialog, nullptr);
    // Both frames are measured before waiting for the search, because showing its result moves
    // them.
    const QRect folderFrame = dialog->findChild<QGroupBox*>("folderFrame")->geometry();
    const QRect optionsFrame = dialog->findChild<QGroupBox*>("optionsFrame")->geometry();
    waitForSearch(dialog);
    QListWidget* list = dialog->installationList();
    EXPECT_EQ(texts(list), expected);

    // The list stands above the other frames, which moved down together; the dialog grew by as much.
    const auto* frame = dialog->findChild<QGroupBox*>("installationFrame");
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(frame->title(), "RTCW Installations Found");
    // The distance is measured, not fixed, and the checks that follow are relative to it: each
    // frame keeps its left edge and size, and the dialog grows by the same amount.
    const int shift = dialog->findChild<QGroupBox*>("folderFrame")->y() - folderFrame.y();
    // A shift larger than the new frame's bottom edge means the folder frame starts below it.
    EXPECT_GT(shift, frame->geometry().bottom());
    EXPECT_EQ(dialog->findChild<QGroupBox*>("folderFrame")->geometry(), folderFrame.translated(0, shift));
    EXPECT_EQ(dialog->findChild<QGroupBox*>("optionsFrame")->geometry(), optionsFrame.translated(0, shift));
    EXPECT_EQ(dialog->size(), QSize(306, 225 + shift));
    EXPECT_EQ(frame->x(), folderFrame.x());
    EXPECT_EQ(frame->geometry().right(), optionsFrame.right());

    // What a screen reader is told: a list with a name of its own and one child for each entry,
    // carrying the entry's text.
    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(list);
    ASSERT_NE(access, nullptr);
    EXPECT_EQ(access->role(), QAccessible::List);
    EXPECT_EQ(access->text(QAccessible::Name), "Installations found");
    ASSERT_EQ(access->childCount(), int(expected.size()));
    EXPECT_EQ(access->child(0)->text(QAccessible::Name), expected[0]);

    const auto click = [list](int row) {
        // visualItemRect counts from the viewport, so the click goes to the viewport and not to
        // the list around it.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
    };
    click(0);
    EXPECT_EQ(dialog->folderList()->path(), native(windows ? clicked : roots.home + "/.wolf"));
    // Row 1, the Wine prefix, on Linux; row 0 once more under Windows.
    click(list->count() - 1);
    EXPECT_EQ(dialog->folderList()->path(), native(clicked));
    // Browsing on from there works as ever: Set Dir stores the folder the list shows.
    doubleClick(dialog->folderList(), "mods");
    // Goes back up: the folder list also shows the folders above the open one, so the parent of
    // "mods" can be opened by its name.
    doubleClick(dialog->folderList(), QFileInfo(clicked).fileName());
    EXPECT_EQ(dialog->folderList()->path(), native(clicked));
    setDir(dialog);
    EXPECT_EQ(store(), "machine GamePath=" + native(clicked).toLocal8Bit() + "\nmachine AutoLoad=No\n");
    EXPECT_EQ(program().keys()->gameFolder(), native(clicked));
}

TEST_F(InstallationListTest, AnInstallationWhoseFolderIsGoneKeepsTheListWhereItWas) {
    // Not an engine's home, which may be chosen before it is there.
    const game::SearchRoots roots = scratchRoots();
    const QString home = roots.platform == game::Platform::Windows
                             ? roots.documents + "/RTCW"
                             : roots.winePrefix + "/drive_c/GOG Games/Return to Castle Wolfenstein";
    // The main folder alone gets this place listed; no program file is written here.
    QDir().mkpath(home + "/main");
    start();
    FolderDialog* dialog = program().folderDialog();
    waitForSearch(dialog);
    ASSERT_EQ(dialog->installationList()->count(), 1);
    // Moves the list to a known folder, so that staying there can be told from having opened the
    // installation.
    ASSERT_TRUE(dialog->folderList()->setPath(game()).ok());
    // Deleted after the search has listed it, so the entry is still there to click while its
    // folder is gone.
    QDir(home).removeRecursively();
    QListWidget* list = dialog->installationList();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    EXPECT_EQ(dialog->folderList()->path(), native(game()));
    ASSERT_EQ(messages.size(), 2); // the first start's, then this one
    EXPECT_EQ(messages[1],
              "That installation's folder cannot be opened: the folder " + home + " does not exist.");
}

// A player who installs the game and Talvane the same evening: the home the
// engine makes at its first start is not there yet. Its entry opens it as a
// folder still to be made, Set Dir takes it and Save makes it with its main
// folder; the engine's own start-up then runs the hook and finds the script.
class HomeBeforeFirstRunTest : public InstallationListTest {
protected:
    // engine: the engine's program, which makes the home offered; shipped: the
    // read-only autoexec.cfg the package brings beside it, if any.
    void chooseAndSave(const QString& engine, const QString& home, const QByteArray& shipped,
                       bool homeThere) {
        const game::SearchRoots roots = scratchRoots();
        QDir().mkpath(roots.home); // the player's own
        writeBytes(engine, "");
        // The package's script lies in the main folder beside the engine, outside the home that
        // Save writes to.
        const QString shippedFile = QFileInfo(engine).path() + "/main/autoexec.cfg";
        if (!shipped.isEmpty()) {
            writeBytes(shippedFile, shipped);
            // Read-only, as a package installs it: Save has to take over its lines in the home
            // without writing to this file.
            QFile::setPermissions(shippedFile, QFileDevice::ReadOwner | QFileDevice::ReadOther);
        }
        if (homeThere)
            QDir().mkpath(home);

        MainWindow* main = start();
        FolderDialog* dialog = program().folderDialog();
        waitForSearch(dialog);
        QListWidget* list = dialog->installationList();
        ASSERT_EQ(list->count(), 1) << texts(list).join('\n');
        EXPECT_TRUE(list->item(0)->text().endsWith(": " + native(home))) << list->item(0)->text();
        // Drops the first start's request, so that the comparison after the click sees what the
        // click itself reported.
        messages.clear();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
        EXPECT_EQ(dialog->folderList()->path(), native(home));
        EXPECT_EQ(messages, homeThere
                                ? QStringList()
                                : QStringList{"The folder " + native(home) +
                                              " is not there yet: the game creates it when it first "
                                              "starts. Choose it with Set Dir, and Save creates it with "
                                              "its main folder."});
        EXPECT_EQ(QFileInfo::exists(home), homeThere) << "a click creates nothing";
        QTest::mouseClick(dialog->autoLoadBox(), Qt::LeftButton);
        setDir(dialog);
        EXPECT_EQ(program().keys()->gameFolder(), native(home));
        ASSERT_TRUE(main->isVisible());
        // Opened again before any Save, the dialog shows the chosen home, still to be made.
        chooseMenuItem("setGameFolderItem");
        ASSERT_NE(program().folderDialog(), nullptr);
        EXPECT_EQ(program().folderDialog()->folderList()->path(), native(home));
        // The folder counts as still to be made exactly when the test did not create the home;
        // choosing it with Set Dir has not created it.
        EXPECT_EQ(program().folderDialog()->folderList()->isToBeCreated(), !homeThere);
        // Closed without Set Dir on purpose. This opening starts with the box unticked, so Set Dir
        // would store "No" and the Save below would write no hook.
        program().folderDialog()->close();
        box(boxOf("Requests", "Medic!"))->assign("F6");
        clickSave();
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].startsWith("File Created")) << messages[0];

        // Each engine runs the first autoexec.cfg in its search order; its exec line runs the first
        // Kestrune.cfg.
        const auto first = [](const QStringList& folders, const QString& name) {
            // Gives the first file of that name in search order, or an empty string when no folder
            // has one, which fails the comparison. Canonical paths make two spellings of one
            // folder equal.
            for (const QString& folder : folders)
                if (QFileInfo(folder + '/' + name).isFile())
                    return QFileInfo(folder + '/' + name).canonicalFilePath();
            return QString();
        };
        // Can be taken only after Save: for a folder that does not exist canonicalFilePath returns
        // an empty string.
        const QString homeMain = QFileInfo(home + "/main").canonicalFilePath();
        const QList<game::EngineFolders> engines =
            game::foldersSearched(home, game::buildsIn(home, roots), roots);
        // Without an engine the loop below would check nothing and the test would still pass.
        ASSERT_FALSE(engines.isEmpty());
        for (const game::EngineFolders& engine : engines) {
            EXPECT_EQ(first(engine.mainFolders, "autoexec.cfg"), homeMain + "/autoexec.cfg");
            // The hook follows the line ends already in the file. A shipped "set com_hunkmegs
            // 128\n" becomes "set com_hunkmegs 128\n\nexec Kestrune.cfg\n", while a new file gets
            // CRLF.
            EXPECT_EQ(readBytes(home + "/main/autoexec.cfg"),
                      shipped + (shipped.isEmpty() ? "\r\nexec Kestrune.cfg\r\n" : "\nexec Kestrune.cfg\n"));
            EXPECT_EQ(first(engine.mainFolders, "Kestrune.cfg"), homeMain + "/Kestrune.cfg");
        }
        EXPECT_TRUE(
            readBytes(home + "/main/Kestrune.cfg").endsWith("\r\n\r\nBind F6 \"vsay_team Medic\"\r\n"));
        if (!shipped.isEmpty()) {
            EXPECT_EQ(readBytes(shippedFile), shipped) << "the package's file is left as it is";
        }
        // Hidden entries are listed too, so a temporary or backup file left beside the main folder
        // would fail this.
        EXPECT_EQ(QDir(home).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{"main"});
    }
    // Returns the answer instead of skipping, because GTEST_SKIP leaves just the function it
    // stands in; each test has to skip in its own body.
    bool onWindows() const { return scratchRoots().platform == game::Platform::Windows; }
};

TEST_F(HomeBeforeFirstRunTest, TheDebianPackage) {
    if (onWindows()) {
        GTEST_SKIP() << "a Linux package";
    }
    const game::SearchRoots roots = scratchRoots();
    chooseAndSave(roots.systemRoot + "/usr/lib/rtcw/iowolfmp.x86_64", roots.home + "/.wolf",
                  "set com_hunkmegs 128\n", false);
}

// The home exists but lacks its main folder, so the click gives no message and Save has one folder
// to make.
TEST_F(HomeBeforeFirstRunTest, TheDebianPackageWithAHomeButNoMainFolder) {
    if (onWindows()) {
        GTEST_SKIP() << "a Linux package";
    }
    const game::SearchRoots roots = scratchRoots();
    chooseAndSave(roots.systemRoot + "/usr/lib/rtcw/iowolfmp.x86_64", roots.home + "/.wolf",
                  "set com_hunkmegs 128\n", true);
}

TEST_F(HomeBeforeFirstRunTest, AUsersFlatpak) {
    if (onWindows()) {
        GTEST_SKIP() << "a Linux package";
    }
    const game::SearchRoots roots = scratchRoots();
    ASSERT_FALSE(QFileInfo::exists(roots.home + "/.var")) << "no Flatpak has run yet";
    // No script is shipped here, so Save starts a new autoexec.cfg. With .var missing, it also has
    // to make every level from there down to the main folder.
    chooseAndSave(
        roots.home +
            "/.local/share/flatpak/app/com.github.iortcw.iortcw/current/active/files/bin/iowolfmp.x86_64",
        roots.home + "/.var/app/com.github.iortcw.iortcw", {}, false);
}

// Steam's manifest names the game's folder: a name that looks like HTML shows
// as written, in the entry's tooltip and in the message about it.
TEST_F(InstallationListTest, AFolderNameThatLooksLikeHtmlShowsAsWritten) {
    const game::SearchRoots roots = scratchRoots();
    if (roots.platform == game::Platform::Windows) {
        GTEST_SKIP() << "Steam's library is found through the registry there";
    }
    const QString name = "<font size=7 color=red>HACKED";
    const QString apps = roots.home + "/.steam/steam/steamapps";
    // The manifest's installdir gives just the folder's name; the folder itself is looked for
    // under "common" beside the manifest.
    writeBytes(apps + "/appmanifest_9010.acf",
               "\"AppState\"\n{\n\t\"appid\"\t\t\"9010\"\n\t\"installdir\"\t\t\"" + name.toUtf8() +
                   "\"\n}\n");
    const QString folder = apps + "/common/" + name;
    QDir().mkpath(folder + "/Main");
    writeBytes(folder + "/WolfMP.exe", "");
    start();
    FolderDialog* dialog = program().folderDialog();
    waitForSearch(dialog);
    QListWidget* list = dialog->installationList();
    ASSERT_EQ(list->count(), 1) << texts(list).join('\n');
    EXPECT_EQ(list->item(0)->text(), "Steam: " + native(folder));
    // Worked out once and used for both the tooltip and the click, since the row stays where it is
    // when its folder is removed.
    const QPoint at = list->visualItemRect(list->item(0)).center();
    // Tooltips guess their format from the text, and a tag in it would be taken as formatting and
    // vanish from view.
    EXPECT_EQ(talvane::test::shownToolTip(list->viewport(), at), native(folder));
    // Gone by the click: the message names the folder as written, and its box shows it so.
    QDir(folder).removeRecursively();
    messages.clear();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith("That installation's folder cannot be opened")) << messages[0];
    EXPECT_TRUE(messages[0].contains(native(folder))) << messages[0];
    // Builds the box for the same text, so that its label can be examined without showing it; the
    // pointer owns the box and destroys it at the end.
    const std::unique_ptr<QMessageBox> shownBox = messageBox(messages[0]);
    const auto* label = shownBox->findChild<QLabel*>("qt_msgbox_label");
    ASSERT_NE(label, nullptr);
    // With Qt's automatic format the tag in the folder's name could be read as markup, and the
    // player would see a different name from the one on disk.
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_EQ(label->text(), messages[0]);
}

} // namespace
