// Entering keys in the running program: a press in a box, a click on the
// on-screen keyboard, a name from a box's menu, and what Save makes of them.
#include "GuiSupport.h"
#include "core/KeyNames.h"
#include "core/Settings.h"
#include "gui/KeyboardWindow.h"
#include "gui/MainWindow.h"
#include "gui/Program.h"
#include "gui/widgets/KeyBox.h"
#include "gui/widgets/TabControl.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QTest>

using namespace talvane;
using talvane::test::readBytes;

namespace {

class EnteringKeysTest : public talvane::test::GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        storeGamePath(game());
        m_main = start();
    }
    void TearDown() override {
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        GuiTest::TearDown();
    }
    void clickBox(int number) {
        QApplication::setActiveWindow(m_main);
        QTest::mouseClick(box(number), Qt::LeftButton, {}, box(number)->rect().center());
    }
    KeyboardWindow* openKeyboard() {
        chooseMenuItem("showKeyboardItem");
        return program().keyboardWindow();
    }
    void clickCap(const char* name) {
        KeyboardWindow* keyboard = program().keyboardWindow();
        QPushButton* cap = keyboard->button(keyboardKeyIndex(QString::fromLatin1(name)));
        QTest::mouseClick(cap, Qt::LeftButton, {}, cap->rect().center());
    }
    int capIndex(const char* name) const { return keyboardKeyIndex(QString::fromLatin1(name)); }

    MainWindow* m_main = nullptr;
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
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(program().keyboardWindow(), nullptr);
    EXPECT_FALSE(item->isChecked());
    // Opened again, it shows the keys the boxes hold.
    clickBox(1);
    QTest::keyClick(box(1), Qt::Key_F5);
    keyboard = openKeyboard();
    ASSERT_NE(keyboard, nullptr);
    EXPECT_TRUE(keyboard->isMarked(capIndex("F5")));
    // Quitting with it open remembers it open, as before.
    unloadAll();
    EXPECT_EQ(settings::read("Options", "Show KeyBoard", "", iniPath()), "Yes");
}

TEST_F(EnteringKeysTest, APressedKeyFillsTheBoxAndMarksItsCap) {
    clickBox(1);
    QTest::keyClick(box(1), Qt::Key_F5);
    EXPECT_EQ(box(1)->text(), "F5");
    ASSERT_NE(program().keyboardWindow(), nullptr);
    EXPECT_TRUE(program().keyboardWindow()->isMarked(capIndex("F5")));
    EXPECT_EQ(m_main->keys().key(0), "F5");
    // Typed keys undo as in any text box.
    clickBox(2);
    QTest::keyClicks(box(2), "q");
    QTest::keyClick(box(2), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box(2)->text(), "");
    EXPECT_EQ(m_main->keys().key(1), "");
}

TEST_F(EnteringKeysTest, ACapClickFillsTheBoxUsedLastOnTheShownTab) {
    KeyboardWindow* keyboard = openKeyboard();
    const int f7 = capIndex("F7");
    EXPECT_TRUE(keyboard->button(f7)->toolTip().startsWith("Click a key box first"))
        << keyboard->button(f7)->toolTip();
    clickCap("F7");
    for (int number = 1; number <= 8; ++number)
        EXPECT_EQ(box(number)->text(), "") << "no box used yet: the click does nothing";

    clickBox(2);
    clickBox(3);
    EXPECT_FALSE(keyboard->button(f7)->toolTip().startsWith("Click a key box first"));
    QApplication::setActiveWindow(keyboard);
    clickCap("F7");
    EXPECT_EQ(box(3)->text(), "F7");
    EXPECT_EQ(box(2)->text(), "");
    EXPECT_TRUE(keyboard->isMarked(f7));
    EXPECT_TRUE(QTest::qWaitForWindowActive(m_main)) << "the main window comes back";
    EXPECT_EQ(QApplication::focusWidget(), box(3));
    EXPECT_EQ(box(3)->selectedText(), "F7") << "the next click or key replaces it";

    // The top-row 1 writes 1, even while the keypad translation is on.
    ASSERT_EQ(settings::read("Options", "ini", "", iniPath()), "1");
    clickCap("1");
    EXPECT_EQ(box(3)->text(), "1");
    EXPECT_TRUE(keyboard->isMarked(17));
    // A cap without a marking name writes the game's name and marks nothing.
    clickCap("kp_end");
    EXPECT_EQ(box(3)->text(), "kp_end");
    QPushButton* tab = keyboard->button(46);
    ASSERT_EQ(tab->text(), "Tab");
    QTest::mouseClick(tab, Qt::LeftButton, {}, tab->rect().center());
    EXPECT_EQ(box(3)->text(), "TAB");
    EXPECT_FALSE(keyboard->isMarked(46));
    // Escape writes nothing.
    QTest::mouseClick(keyboard->button(0), Qt::LeftButton, {}, keyboard->button(0)->rect().center());
    EXPECT_EQ(box(3)->text(), "TAB");

    // Another tab, where no box was used: nothing happens, and the caps say why.
    TabControl* tabs = m_main->tabs();
    QTest::mouseClick(tabs->tab(1), Qt::LeftButton, {}, tabs->tab(1)->rect().center());
    ASSERT_EQ(tabs->currentIndex(), 1);
    EXPECT_TRUE(keyboard->button(f7)->toolTip().startsWith("Click a key box first"));
    clickCap("F8");
    for (int number = 1; number <= 15; ++number)
        EXPECT_NE(box(number)->text(), "F8") << number;
    // Back on the first tab, its box is the target again.
    QTest::mouseClick(tabs->tab(0), Qt::LeftButton, {}, tabs->tab(0)->rect().center());
    clickCap("F8");
    EXPECT_EQ(box(3)->text(), "F8");
}

TEST_F(EnteringKeysTest, EnteredNamesAreSavedAsTyped) {
    clickBox(1);
    QTest::keyClick(box(1), Qt::Key_PageUp);
    clickBox(2);
    QTest::keyClick(box(2), Qt::Key_Home, Qt::KeypadModifier);
    clickBox(3);
    QTest::keyClick(box(3), Qt::Key_Delete);
    // A name from the box's menu.
    clickBox(4);
    QTest::keyClick(box(4), Qt::Key_F10, Qt::ShiftModifier);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    auto* wheel = menu->findChild<QAction*>("MWHEELDOWN");
    ASSERT_NE(wheel, nullptr);
    wheel->trigger();
    menu->close();
    EXPECT_EQ(box(4)->text(), "MWHEELDOWN");
    messages.clear();
    QTest::mouseClick(m_main->saveButton(), Qt::LeftButton);
    EXPECT_EQ(messages, QStringList{"File Created"});
    EXPECT_EQ(readBytes(mainFolder() + "/Kestrune.cfg"), talvane::test::kScriptHeader +
                                                             "Bind pgup \"vsay_team PathCleared\"\r\n"
                                                             "Bind kp_home \"vsay_team EnemyWeak\"\r\n"
                                                             "Bind del \"vsay_team AllClear\"\r\n"
                                                             "Bind MWHEELDOWN \"vsay_team Incoming\"\r\n");
}

} // namespace
