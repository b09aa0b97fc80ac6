// The main window's start-up, shutdown and menus, through the real widgets.
#include "Boxes.h"
#include "GuiSupport.h"
#include "core/commands/Catalogue.h"
#include "core/stores/Settings.h"
#include "gui/Program.h"
#include "gui/widgets/FolderList.h"
#include "gui/widgets/KeyBox.h"
#include "gui/widgets/TabControl.h"
#include "gui/windows/AboutBox.h"
#include "gui/windows/FolderDialog.h"
#include "gui/windows/HelpWindow.h"
#include "gui/windows/KeyboardWindow.h"
#include "gui/windows/MainWindow.h"
#include "platform/Registry.h"
#include "talvane/version.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMap>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

using namespace talvane;
using talvane::test::boxOf;
using talvane::test::readBytes;
using talvane::test::writeBytes;

namespace {

// Runs the whole program against a settings file and a stored game path that each test prepares
// first. The order is the same throughout: store the path, write the file, call start(), then look
// at the windows or at the file. Tests that start more than once call unloadAll() in between, so
// each start reads its settings afresh.
class MainWindowTest : public talvane::test::GuiTest {
protected:
    // Reads one entry straight from the file on disk instead of asking the running program, so a
    // test sees what was really stored.
    QString ini(const char* section, const char* key) {
        return stores::settings::read(section, key, "", iniPath());
    }
};

// Loads a settings file whose names differ from the captions in case, punctuation and spelling,
// then closes the window to see what shutdown writes back.
TEST_F(MainWindowTest, StartsWithTheStoredFolderAndKeys) {
    storeGamePath(game());
    // Both spellings of the dynamite entry are present with different values, so the result shows
    // which one is read: y reaches the box and x is ignored. In the same way Yes has one value
    // under Talk and another under Global, which proves that the section takes part in the lookup.
    writeBytes(iniPath(), "[Options]\r\nini=1\r\nShow KeyBoard=No\r\n[statements]\r\npath cleared=1\r\n"
                          "taking fire=F5\r\n[Commands]\r\nDisarm dynamite=x\r\nDisarm dynmite=y\r\n"
                          "[Talk]\r\nYes=t\r\n[Global]\r\nYes=g\r\n");
    MainWindow* main = start();
    EXPECT_EQ(main->windowTitle(), QString("Talvane ") + kVersionText);
    EXPECT_TRUE(main->isVisible());
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(program().keys()->gameFolder(), game());
    EXPECT_FALSE(program().keys()->autoLoad());
    EXPECT_EQ(program().keys()->settingsFile(), game() + "\\main\\Talvane.ini");
    // A file of an earlier version, without the Class section: those boxes stay empty, as every other.
    const QMap<int, QString> loaded = {
        {boxOf("Statements", "Path Cleared"), "1"},  // in small letters; the flag was reset before loading
        {boxOf("Statements", "Taking Fire!"), "F5"}, // stored as "Taking Fire"
        {boxOf("Commands", "Disarm dynamite"), "y"}, // stored as "Disarm dynmite"
        {boxOf("Talk", "Yes (Team)"), "t"},          // "Yes" on Talk...
        {boxOf("Global", "Yes (Global)"), "g"},      // ...and on Global
    };
    // QMap::value() gives an empty string for an index that is not in the map, so this loop also
    // proves that no value strayed into a box outside the five listed.
    for (int i = 0; i < commands::kBoxCount; ++i)
        EXPECT_EQ(box(i)->text(), loaded.value(i))
            << commands::kCatalogue[i].section() << " " << commands::kCatalogue[i].caption;
    // The flag is 1 while the program runs and goes back to 0 when the main window closes, as the
    // check after close() shows.
    EXPECT_EQ(ini("Options", "ini"), "1");
    EXPECT_FALSE(main->showKeyboardItem()->isChecked());
    EXPECT_TRUE(main->showKeyboardItem()->isEnabled()) << "the menu opens and closes the keyboard";
    // The keys were marked on a keyboard window that stays hidden.
    ASSERT_NE(program().keyboardWindow(), nullptr);
    EXPECT_FALSE(program().keyboardWindow()->isVisible());

    main->close();
    EXPECT_EQ(ini("Options", "ini"), "0");
    EXPECT_EQ(ini("Options", "Show KeyBoard"), "No");
    EXPECT_EQ(program().keyboardWindow(), nullptr);
}

// The comparison is exact: "yes" in small letters and an empty value both count as no. Closing
// then writes the setting in its plain form, so a stored "yes" ends up as "No" in the file.
TEST_F(MainWindowTest, ShowKeyboardOnlyForAnExactYes) {
    storeGamePath(game());
    for (const char* stored : {"Yes", "yes", "No", ""}) {
        // The entry Thanks=q matters here. Marking its key loads the keyboard window even when the
        // setting is not Yes, so the visibility check below has a window to ask.
        writeBytes(iniPath(),
                   QByteArray("[Options]\r\nShow KeyBoard=") + stored + "\r\n[Talk]\r\nThanks=q\r\n");
        MainWindow* main = start();
        const bool yes = QByteArray(stored) == "Yes";
        EXPECT_EQ(main->showKeyboardItem()->isChecked(), yes) << stored;
        KeyboardWindow* keyboard = program().keyboardWindow();
        ASSERT_NE(keyboard, nullptr);
        EXPECT_EQ(keyboard->isVisible(), yes) << stored;
        // Closing the main window takes the keyboard window down too, yet a stored Yes must stay
        // Yes. The shutdown must therefore not be taken for the player closing the keyboard, which
        // is remembered as No.
        main->close();
        EXPECT_EQ(ini("Options", "Show KeyBoard"), yes ? "Yes" : "No") << stored;
        unloadAll();
    }
}

TEST_F(MainWindowTest, ClosingTheKeyboardIsRememberedAsNo) {
    storeGamePath(game());
    // No key is stored, so it is the Yes alone that brings up the keyboard window used below.
    writeBytes(iniPath(), "[Options]\r\nShow KeyBoard=Yes\r\n");
    MainWindow* main = start();
    ASSERT_TRUE(main->showKeyboardItem()->isChecked());
    // Closing the keyboard by itself clears the menu item at once, but the test looks for No in
    // the file only after the main window has closed too.
    program().keyboardWindow()->close();
    EXPECT_FALSE(main->showKeyboardItem()->isChecked());
    main->close();
    EXPECT_EQ(ini("Options", "Show KeyBoard"), "No");
}

// No game path is stored before start(), which is what makes this a first start. The main window
// is still created, but stays hidden behind the message and the folder dialog.
TEST_F(MainWindowTest, FirstStartOpensTheFolderDialog) {
    MainWindow* main = start();
    EXPECT_TRUE(main->hiddenAtStart());
    EXPECT_FALSE(main->isVisible());
    EXPECT_EQ(messages, QStringList{"Please Select RTCW Directory"});
    ASSERT_NE(program().folderDialog(), nullptr);
    EXPECT_TRUE(program().folderDialog()->isVisible());
    EXPECT_EQ(program().keys()->gameFolder(), std::nullopt);
    // With no folder chosen the settings path is still built, with the text Label40 standing where
    // the folder would be. The last check makes sure that this start leaves no settings file in
    // the game folder.
    EXPECT_EQ(program().keys()->settingsFile(), "Label40\\main\\Talvane.ini");
    for (int i = 0; i < commands::kBoxCount; ++i)
        EXPECT_EQ(box(i)->text(), "");
    EXPECT_FALSE(QFile::exists(iniPath()));
}

// Shows which registry types count as a game path. A number is turned into text and accepted,
// while expandable text and binary data are refused even though they hold a usable "/". A refused
// or empty value leads to the same dialog as a first start.
TEST_F(MainWindowTest, GamePathOfOtherTypes) {
    struct Case {
        const char* value;
        quint32 type;
        QByteArray data;
        bool dialog;
        std::optional<QString> folder;
    };
    // The sizes are given explicitly because the data contains zero bytes, at which a QByteArray
    // built from a plain literal would stop. The four bytes 05 00 00 00 are the little-endian
    // number 5, hence the folder "5". No such folder is needed: start-up accepts the value without
    // asking for another.
    const Case cases[] = {
        {"a number", platform::kRegDword, QByteArray("\x05\0\0\0", 4), false, "5"},
        {"empty text", platform::kRegSz, QByteArray("\0", 1), true, std::nullopt},
        {"expandable text", platform::kRegExpandSz, QByteArray("/\0", 2), true, std::nullopt},
        {"bytes", platform::kRegBinary, "/", true, std::nullopt},
        {"text of no bytes", platform::kRegSz, "", true, std::nullopt}};
    for (const Case& c : cases) {
        platform::RegKey key = 0;
        quint32 disposition = 0;
        ASSERT_EQ(platform::regCreateKeyEx(platform::kHkeyLocalMachine, testKey(), 0,
                                           platform::kKeyValuesAccess, &key, &disposition),
                  0);
        // Every round writes the same value name, so each case replaces both the type and the data
        // of the one before.
        ASSERT_EQ(platform::regSetValueEx(key, "GamePath", c.type,
                                          reinterpret_cast<const quint8*>(c.data.constData()),
                                          quint32(c.data.size())),
                  0);
        platform::regCloseKey(key);
        // Messages collect across starts, so the list is emptied here; otherwise a dialog from an
        // earlier case would count for this one.
        messages.clear();
        start();
        EXPECT_EQ(program().keys()->gameFolder(), c.folder) << c.value;
        EXPECT_EQ(!messages.isEmpty(), c.dialog) << c.value;
        EXPECT_EQ(program().folderDialog() != nullptr, c.dialog) << c.value;
        unloadAll();
    }
}

// Forty letters are no key name, yet they must come through loading and saving uncut and
// unchanged.
TEST_F(MainWindowTest, ALongStoredValueSurvivesLoadAndStore) {
    storeGamePath(game());
    const QString forty(40, QLatin1Char('w'));
    writeBytes(iniPath(), "[Requests]\r\nMedic!=" + forty.toLatin1() + "\r\n");
    MainWindow* main = start();
    EXPECT_EQ(box(boxOf("Requests", "Medic!"))->text(), forty);
    QTest::mouseClick(main->saveButton(), Qt::LeftButton);
    EXPECT_EQ(ini("Requests", "Medic!"), forty);
}

TEST_F(MainWindowTest, SaveStoresEveryEntryInOrderAndTheNextStartLoadsThem) {
    storeGamePath(game());
    // Starting from an empty file means that the order of sections and entries checked below comes
    // from Save alone.
    writeBytes(iniPath(), "");
    MainWindow* main = start();
    box(boxOf("Global", "Good Game"))->assign("F9");
    box(boxOf("Class", "I'm a Medic"))->assign("F10");
    QTest::mouseClick(main->saveButton(), Qt::LeftButton);
    const QByteArray bytes = readBytes(iniPath());
    // Statements follows directly after ini=1: Show KeyBoard is not there yet, because Save leaves
    // it out and closing the main window writes it.
    EXPECT_TRUE(bytes.startsWith("[Options]\r\nini=1\r\n[Statements]\r\nPath Cleared=\r\nEnemy Weak!=\r\n"));
    EXPECT_TRUE(bytes.contains("[Commands]\r\nFollow me!=\r\n"));
    EXPECT_TRUE(bytes.contains("Disarm dynmite=\r\n[Talk]\r\nYes=\r\nNo=\r\n"));
    EXPECT_TRUE(
        bytes.endsWith("Hold Fire=\r\nGood Game=F9\r\n[Class]\r\nI'm a Soldier=\r\nI'm a Medic=F10\r\n"
                       "I'm an Engineer=\r\nI'm a Lieutenant=\r\n"))
        << bytes;
    // An empty entry ends in "=" and a line break, so counting that pair counts the empty boxes.
    // Two boxes were filled, which leaves kBoxCount - 2; the line ini=1 does not match.
    EXPECT_EQ(bytes.count("=\r\n"), commands::kBoxCount - 2) << "every other box is stored empty";

    unloadAll();
    start();
    for (int i = 0; i < commands::kBoxCount; ++i)
        EXPECT_EQ(box(i)->text(), i == boxOf("Global", "Good Game")    ? "F9"
                                  : i == boxOf("Class", "I'm a Medic") ? "F10"
                                                                       : "")
            << commands::kCatalogue[i].section() << " " << commands::kCatalogue[i].caption;
}

TEST_F(MainWindowTest, LayoutNamesAndFocusOrder) {
    storeGamePath(game());
    MainWindow* main = start();
    auto* tabs = main->findChild<TabControl*>("tabs");
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(main->centralWidget()->size(), QSize(451, 375));
    ASSERT_EQ(tabs->count(), commands::kTabCount);
    EXPECT_EQ(tabs->currentIndex(), 0);
    // Three headers to a row, all of one size: Statements, Requests, Commands; Talk, Global, Class.
    for (int i = 0; i < tabs->count(); ++i) {
        EXPECT_EQ(tabs->tab(i)->size(), tabs->tab(0)->size()) << i;
        // The remainder gives the column and the quotient the row: header 4 is in column 1 of row
        // 1, one width across and one height down.
        EXPECT_EQ(tabs->tab(i)->pos(), QPoint(i % 3 * tabs->tab(0)->width(), i / 3 * tabs->tab(0)->height()))
            << i;
    }
    EXPECT_EQ(tabs->tab(5)->text(), "Class");
    EXPECT_EQ(tabs->pageOffset(), 2 * tabs->tab(0)->height()) << "two header rows";
    EXPECT_LE(tabs->tab(5)->geometry().right(), tabs->width());
    for (int i = 0; i < commands::kBoxCount; ++i) {
        QLabel* label = nullptr;
        // The label is found through its buddy, the box it is tied to, so the check does not
        // depend on the order in which the widgets were created.
        for (QLabel* each : main->findChildren<QLabel*>())
            if (each->buddy() == box(i))
                label = each;
        ASSERT_NE(label, nullptr) << i;
        EXPECT_EQ(label->text(), commands::kCatalogue[i].caption);
        EXPECT_EQ(box(i)->accessibleName(), label->text());
        EXPECT_EQ(box(i)->size(), QSize(49, 19));
        EXPECT_LE(label->x() + label->width(), box(i)->x()) << "label " << i << " runs into its box";
        EXPECT_EQ(box(i)->parentWidget(), tabs->page(commands::kCatalogue[i].tab));
    }
    EXPECT_EQ(box(boxOf("Global", "Welcome"))->x(), 296);
    EXPECT_EQ(box(boxOf("Global", "Good Game"))->y(), box(boxOf("Global", "Bye"))->y());
    // The Class tab's four rows stand where the first four of Statements do.
    for (int row = 0; row < commands::boxCountOf(commands::kClass); ++row)
        EXPECT_EQ(box(commands::firstBoxOf(commands::kClass) + row)->geometry(), box(row)->geometry()) << row;
    QStringList menus;
    // Each menu's title is followed by its own entries, one level deep, so the expected list is
    // flat. Every entry in the bar must have a menu, since menu() is used without a check.
    for (QAction* menu : main->menuBar()->actions()) {
        menus << menu->text();
        for (QAction* item : menu->menu()->actions())
            menus << item->text();
    }
    EXPECT_EQ(menus, (QStringList{"Options", "Set RTCW Dir...", "Show Keyboard", "Language", "Help",
                                  "Help...", "About..."}));
    // On every tab, Tab runs from the tab control through the tab's boxes in order to Save.
    QApplication::setActiveWindow(main);
    for (int tab = 0; tab < commands::kTabCount; ++tab) {
        QTest::mouseClick(tabs->tab(tab), Qt::LeftButton);
        ASSERT_EQ(QApplication::focusWidget(), tabs);
        // Each key press goes to whichever widget has the focus at that moment, so the steps build
        // on each other, beginning at the tab control that the click on the header focused.
        for (int i = commands::firstBoxOf(tab); i < commands::firstBoxOf(tab) + commands::boxCountOf(tab);
             ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), box(i)) << commands::kCatalogue[i].caption;
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), main->saveButton()) << commands::kTabCaptions[tab];
    }
    // Ctrl+Tab moves to the next tab from inside it.
    QTest::mouseClick(tabs->tab(0), Qt::LeftButton);
    // The click left the focus on the tab control, so it is moved into a box first to make the
    // shortcut start from within the page.
    box(0)->setFocus();
    QTest::keyClick(box(0), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(tabs->currentIndex(), 1);
}

// The help window and the about box go away with the main window, while the folder dialog must
// outlive it and stay visible.
TEST_F(MainWindowTest, ClosingTheMainWindowClosesItsCompanionsButNotTheFolderDialog) {
    storeGamePath(game());
    MainWindow* main = start();
    chooseMenuItem("helpItem");
    chooseMenuItem("aboutItem");
    chooseMenuItem("setGameFolderItem");
    ASSERT_NE(program().helpWindow(), nullptr);
    ASSERT_NE(program().aboutBox(), nullptr);
    main->close();
    EXPECT_EQ(program().helpWindow(), nullptr);
    EXPECT_EQ(program().aboutBox(), nullptr);
    ASSERT_NE(program().folderDialog(), nullptr);
    EXPECT_TRUE(program().folderDialog()->isVisible());
}

// Covers a stored folder that exists and one that does not. For the missing one the list falls
// back to the current directory, and no message appears, because start-up asks for a folder only
// when no usable path is stored.
TEST_F(MainWindowTest, SetRtcwDirOpensAtTheFolderOrWhereItWas) {
    storeGamePath(game());
    start();
    chooseMenuItem("setGameFolderItem");
    FolderDialog* dialog = program().folderDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->folderList()->path(), QDir::toNativeSeparators(game()));
    EXPECT_TRUE(dialog->isVisible());
    unloadAll();

    storeGamePath(root() + "/deleted");
    start();
    chooseMenuItem("setGameFolderItem");
    ASSERT_NE(program().folderDialog(), nullptr);
    EXPECT_EQ(program().folderDialog()->folderList()->path(), QDir::toNativeSeparators(QDir::currentPath()));
    EXPECT_TRUE(messages.isEmpty());
}

} // namespace
