// The game folder dialog: choosing a folder, storing it, handing it to the main window.
#include "GuiSupport.h"
#include "app/Form1.h"
#include "app/KeyBox.h"
#include "app/Windows.h"
#include "dialogs/DirList.h"
#include "dialogs/Form2.h"
#include "platform/Clock.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace talvane;
using talvane::test::readBytes;
using talvane::test::writeBytes;

namespace {

// Drives the game folder dialog with mouse clicks and checks what reaches the store file and the
// main window. start() brings the program up: without a stored folder the dialog is there at once,
// otherwise openFromMenu() opens it from the main window. Set Dir then writes the folder and the
// auto-load flag to the store, shows both in the main window's labels and closes the dialog.
// Window<T>::loaded() is null once a window is gone, so a pointer has to be fetched again after
// Set Dir or a close.
class FolderDialogTest : public talvane::test::GuiTest {
protected:
    Form2* openFromMenu() {
        // The main window has to be loaded already; there is no check for null here.
        Window<Form1>::loaded()->mnuRTCWDiritem_Click();
        return Window<Form2>::loaded();
    }
    // Opens a folder the way a player does: a double-click on its entry.
    static void doubleClick(DirList* list, const QString& name) {
        const QList<QListWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
        // A failed ASSERT leaves this helper but not the test that called it, so the caller checks
        // the path afterwards.
        ASSERT_FALSE(found.isEmpty()) << name.toStdString();
        QCoreApplication::processEvents(); // let the list lay its entries out
        // The entry's rectangle is in viewport coordinates, so an entry further down has to be
        // scrolled into view or the click would land outside the list.
        list->scrollToItem(found.last());
        const QPoint at = list->visualItemRect(found.last()).center();
        // A real double-click starts with a single click, which highlights the entry before it is
        // opened.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    }
    static void setDir(Form2* dialog) { QTest::mouseClick(dialog->Command1, Qt::LeftButton); }
    QByteArray store() const { return readBytes(storePath()); }
};

TEST_F(FolderDialogTest, LayoutAndDefaults) {
    start();
    Form2* dialog = Window<Form2>::loaded();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "RTCW Options");
    EXPECT_EQ(dialog->size(), QSize(306, 225));
    EXPECT_EQ(dialog->findChild<QGroupBox*>("Frame1")->title(), "RTCW Directory");
    EXPECT_EQ(dialog->findChild<QGroupBox*>("Frame2")->title(), "");
    EXPECT_EQ(dialog->Command1->text(), "Set Dir");
    EXPECT_EQ(dialog->Check1->text(), "Auto Load Radio CFG");
    EXPECT_GE(dialog->Check1->width(), dialog->Check1->sizeHint().width()) << "caption cut";
    EXPECT_FALSE(dialog->Check1->isChecked());
    EXPECT_EQ(dialog->Dir1->path(), QDir::currentPath());
    EXPECT_GE(dialog->Drive1->count(), 1);
}

TEST_F(FolderDialogTest, SetDirStoresTheOpenedFolderNotTheHighlightedOne) {
    // The extra folder inside the game's gives the list something to highlight that must not end
    // up in the store.
    QDir().mkpath(game() + "/zzz");
    Form1* main = start();
    Form2* dialog = Window<Form2>::loaded();
    ASSERT_TRUE(dialog->Dir1->setPath(root()).ok());
    doubleClick(dialog->Dir1, "rtcw");
    EXPECT_EQ(dialog->Dir1->path(), game());
    // A single click only highlights.
    const QList<QListWidgetItem*> zzz = dialog->Dir1->findItems("zzz", Qt::MatchExactly);
    ASSERT_EQ(zzz.size(), 1);
    QTest::mouseClick(dialog->Dir1->viewport(), Qt::LeftButton, {},
                      dialog->Dir1->visualItemRect(zzz[0]).center());
    EXPECT_EQ(dialog->Dir1->path(), game());
    // On a first start the main window stays hidden until a folder is set.
    EXPECT_FALSE(main->isVisible());
    setDir(dialog);
    // The whole file is compared, so the path must be the opened folder without "/zzz", and the
    // box left unticked must be stored as "No".
    EXPECT_EQ(store(), "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\Software\\Talvane]\n\"GamePath\"=\"" +
                           game().toLocal8Bit() + "\"\n\"AutoLoad\"=\"No\"\n");
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(main->Label40->text(), game());
    EXPECT_EQ(main->Label41->text(), "No");
    EXPECT_EQ(Window<Form2>::loaded(), nullptr);
    // This path was put together at start-up, while Label40 still showed its own name. Set Dir
    // changes the label but does not build the path again.
    EXPECT_EQ(main->INIPath, "Label40\\main\\Talvane.ini")
        << "boxes and flag stay with the start-up's folder";
}

TEST_F(FolderDialogTest, TickedAutoLoadHooksTheNextSave) {
    storeGamePath(game());
    Form1* main = start();
    Form2* dialog = openFromMenu();
    ASSERT_TRUE(dialog->isVisible());
    QTest::mouseClick(dialog->Check1, Qt::LeftButton);
    ASSERT_TRUE(dialog->Check1->isChecked());
    setDir(dialog);
    EXPECT_EQ(main->Label41->text(), "Yes");
    EXPECT_TRUE(store().contains("\"AutoLoad\"=\"Yes\""));
    // The tick alone does not touch the game's files; the hook is written by this Save in the main
    // window.
    QTest::mouseClick(main->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    EXPECT_EQ(readBytes(mainFolder() + "/autoexec.cfg"), "\r\nexec Kestrune.cfg\r\n");
    // The next opening starts unticked and stores "No".
    dialog = openFromMenu();
    // The box does not show the stored "Yes", so pressing Set Dir without ticking it again turns
    // the flag back to "No".
    EXPECT_FALSE(dialog->Check1->isChecked());
    setDir(dialog);
    EXPECT_EQ(main->Label41->text(), "No");
    EXPECT_TRUE(store().contains("\"AutoLoad\"=\"No\""));
}

TEST_F(FolderDialogTest, ADriveRootKeepsItsSeparator) {
    start();
    Form2* dialog = Window<Form2>::loaded();
    ASSERT_TRUE(dialog->Dir1->setPath("/").ok());
    EXPECT_EQ(dialog->Dir1->path(), "/");
    setDir(dialog);
    EXPECT_EQ(Window<Form1>::loaded()->Label40->text(), "/");
}

TEST_F(FolderDialogTest, TheCloseBoxStoresNothing) {
    storeGamePath(game());
    const QByteArray before = store();
    Form1* main = start();
    Form2* dialog = openFromMenu();
    // The list is moved to another folder first, so that storing on close would show up as a
    // changed file.
    dialog->Dir1->setPath(root());
    dialog->close();
    EXPECT_EQ(store(), before);
    EXPECT_EQ(main->Label40->text(), game());
    // Start-up fills Label40 from the store, while Label41 still has the caption it was made with.
    EXPECT_EQ(main->Label41->text(), "Label41");
}

TEST_F(FolderDialogTest, FirstStartEndsWhenTheDialogIsClosed) {
    start();
    // The program's event loop ends by itself: no window is left.
    QTimer::singleShot(0, [] { Window<Form2>::loaded()->close(); });
    // A way out if the loop does not end by itself: after five seconds it stops with 7, and the
    // comparison with 0 fails instead of the test hanging.
    QTimer::singleShot(5000, [] { QCoreApplication::exit(7); });
    EXPECT_EQ(QApplication::exec(), 0);
}

TEST_F(FolderDialogTest, SetDirAfterTheMainWindowClosedStartsItAgain) {
    // The store names a folder other than the one with the settings file, so start-up has no key
    // to show until Set Dir stores the right one.
    storeGamePath(root() + "/old");
    writeBytes(iniPath(), "[Talk]\r\nThanks=t\r\n");
    Form1* main = start();
    Form2* dialog = openFromMenu();
    main->close();
    // Closing only schedules the deletion, and no event loop is running here to carry it out, so
    // it is delivered by hand. From here on the old pointer must not be used.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(Window<Form1>::loaded(), nullptr);
    ASSERT_TRUE(dialog->Dir1->setPath(game()).ok());
    setDir(dialog);
    main = Window<Form1>::loaded();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(main->box(23)->text(), "t") << "start-up found the folder just stored";
}

TEST_F(FolderDialogTest, AMissingOrUnreadableFolderIsRefused) {
    start();
    Form2* dialog = Window<Form2>::loaded();
    ASSERT_TRUE(dialog->Dir1->setPath(game()).ok());
    EXPECT_EQ(dialog->Dir1->setPath(root() + "/gone").error, platform::FileError::PathNotFound);
    // A refused path leaves the list in the folder it was in.
    EXPECT_EQ(dialog->Dir1->path(), game());
    EXPECT_EQ(dialog->Dir1->setPath(iniPath()).error, platform::FileError::PathNotFound)
        << "a file is no folder";
}

} // namespace

namespace {

TEST_F(FolderDialogTest, ADriveThatCannotBeOpenedKeepsTheDialogWhereItWas) {
    start();
    Form2* dialog = Window<Form2>::loaded();
    ASSERT_TRUE(dialog->Dir1->setPath(game()).ok());
    const int before = dialog->Drive1->currentIndex();
    dialog->Drive1->addItem(root() + "/unplugged"); // a drive whose medium is gone
    // Choosing the entry runs the dialog's own handler, which fails to open the folder and puts
    // the earlier index back before this call returns.
    dialog->Drive1->setCurrentIndex(dialog->Drive1->count() - 1);
    EXPECT_EQ(dialog->Dir1->path(), game());
    EXPECT_EQ(dialog->Drive1->currentIndex(), before);
    // The drive's message is the last of exactly two, so putting the index back does not bring up
    // another.
    ASSERT_EQ(messages.size(), 2);
    EXPECT_TRUE(messages[1].contains("cannot be opened")) << messages[1].toStdString();
    EXPECT_TRUE(dialog->isVisible());
    // The root drive moves the list to its root (or to the current folder when it is on it).
    dialog->Drive1->setCurrentIndex(0);
    // Choosing index 0 sends no signal if it is the current one already, so the handler is called
    // directly to make sure it runs.
    dialog->Drive1_Change();
    EXPECT_TRUE(dialog->Dir1->path() == "/" || dialog->Dir1->path() == QDir::currentPath());
}

} // namespace
