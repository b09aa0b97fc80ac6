// Entering keys in the running program: a press in a box, a click on the
// on-screen keyboard, a name from a box's menu, and what Save makes of them.
#include "Boxes.h"
#include "FixedClock.h"
#include "GuiSupport.h"
#include "core/commands/Catalogue.h"
#include "core/keyboard/CapTable.h"
#include "core/stores/Settings.h"
#include "gui/Program.h"
#include "gui/widgets/KeyBox.h"
#include "gui/widgets/TabControl.h"
#include "gui/windows/KeyboardWindow.h"
#include "gui/windows/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QTest>

using namespace talvane;
using talvane::test::boxOf;
using talvane::test::kAllClear;
using talvane::test::kEnemyWeak;
using talvane::test::kIncoming;
using talvane::test::kPathCleared;
using talvane::test::readBytes;

namespace {

// Sends simulated presses and clicks to the running program and reads back the places that have to
// agree: the box's text, the key held by program().keys() and the mark on the keyboard window's
// cap. The last test goes on to Save and compares the script's bytes. A cap click has no box of
// its own: it goes to the box used last on the shown tab, so the order of clickBox, tab and cap
// clicks decides each result.
class EnteringKeysTest : public talvane::test::StartedGuiTest {
protected:
    // Needs the keyboard window to be open, since its pointer is used unchecked. The name must
    // match a cap exactly, which tells "1" in the top row from a keypad cap.
    void clickCap(const char* name) {
        KeyboardWindow* keyboard = program().keyboardWindow();
        QPushButton* cap = keyboard->button(keyboard::capOfExactName(QString::fromLatin1(name)));
        QTest::mouseClick(cap, Qt::LeftButton, {}, cap->rect().center());
    }
    int capIndex(const char* name) const { return keyboard::capOfExactName(QString::fromLatin1(name)); }

    // Built with the fixture, so it is in force before SetUp starts the program and lasts until
    // after TearDown.
    talvane::test::ScopedFixedClock m_fixedClock;
};

TEST_F(EnteringKeysTest, TheMenuOpensAndClosesTheKeyboard) {
    QAction* item = m_main->showKeyboardItem();
    ASSERT_TRUE(item->isEnabled());
    KeyboardWindow* keyboard = openKeyboard();
    ASSERT_NE(keyboard, nullptr);
    EXPECT_TRUE(keyboard->isVisible());
    EXPECT_TRUE(item->isChecked());
    chooseMenuItem("showKeyboardItem");
    // Qt destroys an object marked with deleteLater when its DeferredDelete event is delivered. No
    // event loop runs in the test body, so that event is sent by hand before the pointer is
    // checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(program().keyboardWindow(), nullptr);
    EXPECT_FALSE(item->isChecked());
    // Opened again, it shows the keys the boxes hold.
    clickBox(kPathCleared);
    // Pressed while the keyboard window is gone: the window opened next did not see the press and
    // has to take the mark from the keys held.
    QTest::keyClick(box(kPathCleared), Qt::Key_F5);
    keyboard = openKeyboard();
    ASSERT_NE(keyboard, nullptr);
    EXPECT_TRUE(keyboard->isMarked(capIndex("F5")));
    // Quitting with it open remembers it open, as before.
    unloadAll();
    EXPECT_EQ(stores::settings::read("Options", "Show KeyBoard", "", iniPath()), "Yes");
}

TEST_F(EnteringKeysTest, APressedKeyFillsTheBoxAndMarksItsCap) {
    clickBox(kPathCleared);
    QTest::keyClick(box(kPathCleared), Qt::Key_F5);
    EXPECT_EQ(box(kPathCleared)->text(), "F5");
    ASSERT_NE(program().keyboardWindow(), nullptr);
    EXPECT_TRUE(program().keyboardWindow()->isMarked(capIndex("F5")));
    EXPECT_EQ(program().keys()->key(kPathCleared), "F5");
    // Typed keys undo as in any text box.
    clickBox(kEnemyWeak);
    QTest::keyClicks(box(kEnemyWeak), "q");
    // Ctrl+Z has to act as undo and not be entered as a key; the held key must be emptied along
    // with the text.
    QTest::keyClick(box(kEnemyWeak), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box(kEnemyWeak)->text(), "");
    EXPECT_EQ(program().keys()->key(kEnemyWeak), "");
}

TEST_F(EnteringKeysTest, ACapClickFillsTheBoxUsedLastOnTheShownTab) {
    KeyboardWindow* keyboard = openKeyboard();
    const int f7 = capIndex("F7");
    EXPECT_TRUE(keyboard->button(f7)->toolTip().startsWith("Click a key box first"))
        << keyboard->button(f7)->toolTip();
    clickCap("F7");
    for (int i = 0; i < commands::kBoxCount; ++i)
        EXPECT_EQ(box(i)->text(), "") << "no box used yet: the click does nothing";

    clickBox(kEnemyWeak);
    clickBox(kAllClear);
    EXPECT_FALSE(keyboard->button(f7)->toolTip().startsWith("Click a key box first"));
    // Takes activation away from the main window first; otherwise finding it active after the cap
    // click would prove nothing.
    QApplication::setActiveWindow(keyboard);
    clickCap("F7");
    EXPECT_EQ(box(kAllClear)->text(), "F7");
    EXPECT_EQ(box(kEnemyWeak)->text(), "");
    EXPECT_TRUE(keyboard->isMarked(f7));
    EXPECT_TRUE(QTest::qWaitForWindowActive(m_main)) << "the main window comes back";
    EXPECT_EQ(QApplication::focusWidget(), box(kAllClear));
    // Without the selection the next cap would add to the text: "1" would give "F71" or the like,
    // where the check below wants "1".
    EXPECT_EQ(box(kAllClear)->selectedText(), "F7") << "the next click or key replaces it";

    // The top-row 1 writes 1, even while the keypad translation is on.
    ASSERT_EQ(stores::settings::read("Options", "ini", "", iniPath()), "1");
    clickCap("1");
    EXPECT_EQ(box(kAllClear)->text(), "1");
    EXPECT_TRUE(keyboard->isMarked(17));
    // A cap without a marking name writes the game's name and marks nothing.
    clickCap("kp_end");
    EXPECT_EQ(box(kAllClear)->text(), "kp_end");
    // Fetched by number, with the caption checked first, because the cap reads "Tab" while the box
    // receives "TAB".
    QPushButton* tab = keyboard->button(46);
    ASSERT_EQ(tab->text(), "Tab");
    QTest::mouseClick(tab, Qt::LeftButton, {}, tab->rect().center());
    EXPECT_EQ(box(kAllClear)->text(), "TAB");
    EXPECT_FALSE(keyboard->isMarked(46));
    // Escape writes nothing.
    QTest::mouseClick(keyboard->button(0), Qt::LeftButton, {}, keyboard->button(0)->rect().center());
    EXPECT_EQ(box(kAllClear)->text(), "TAB");

    // Another tab, where no box was used: nothing happens, and the caps say why.
    TabControl* tabs = m_main->tabs();
    QTest::mouseClick(tabs->tab(1), Qt::LeftButton, {}, tabs->tab(1)->rect().center());
    ASSERT_EQ(tabs->currentIndex(), 1);
    EXPECT_TRUE(keyboard->button(f7)->toolTip().startsWith("Click a key box first"));
    clickCap("F8");
    // Compared with "F8" and not with empty, because a box on the first tab still holds "TAB".
    for (int i = 0; i < commands::kBoxCount; ++i)
        EXPECT_NE(box(i)->text(), "F8") << i;
    // Back on the first tab, its box is the target again.
    QTest::mouseClick(tabs->tab(0), Qt::LeftButton, {}, tabs->tab(0)->rect().center());
    clickCap("F8");
    EXPECT_EQ(box(kAllClear)->text(), "F8");
}

TEST_F(EnteringKeysTest, EnteredNamesAreSavedAsTyped) {
    clickBox(kPathCleared);
    QTest::keyClick(box(kPathCleared), Qt::Key_PageUp);
    clickBox(kEnemyWeak);
    // The keypad modifier is what sets this Home apart from the one in the navigation block: it is
    // saved as kp_home.
    QTest::keyClick(box(kEnemyWeak), Qt::Key_Home, Qt::KeypadModifier);
    clickBox(kAllClear);
    QTest::keyClick(box(kAllClear), Qt::Key_Delete);
    // A name from the box's menu.
    clickBox(kIncoming);
    QTest::keyClick(box(kIncoming), Qt::Key_F10, Qt::ShiftModifier);
    // Reached only if the menu opens without a loop of its own; a blocking menu would hold the key
    // press above.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    auto* wheel = menu->findChild<QAction*>("MWHEELDOWN");
    ASSERT_NE(wheel, nullptr);
    wheel->trigger();
    menu->close();
    EXPECT_EQ(box(kIncoming)->text(), "MWHEELDOWN");
    clickSave();
    EXPECT_EQ(messages, QStringList{"File Created"});
    // The whole file is compared, so boxes left empty must add no line. Each name stands as its
    // box holds it, pgup in small letters and MWHEELDOWN in capitals.
    EXPECT_EQ(readBytes(mainFolder() + "/Kestrune.cfg"), talvane::test::kScriptHeader +
                                                             "Bind pgup \"vsay_team PathCleared\"\r\n"
                                                             "Bind kp_home \"vsay_team EnemyWeak\"\r\n"
                                                             "Bind del \"vsay_team AllClear\"\r\n"
                                                             "Bind MWHEELDOWN \"vsay_team Incoming\"\r\n");
}

} // namespace
