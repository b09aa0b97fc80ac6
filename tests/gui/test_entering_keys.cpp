// Entering a key without spelling it: pressing it in a key box, choosing it
// from the box's menu, clicking its cap on the on-screen keyboard.
#include "GuiSupport.h"
#include "TestSupport.h"
#include "core/keyboard/CapTable.h"
#include "core/keyboard/KeyEntry.h"
#include "gui/widgets/KeyBox.h"
#include "gui/windows/KeyboardWindow.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <string>

using namespace talvane;

namespace {

// Two key boxes in a small window of their own, the first one focused.
class KeyBoxPressTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* layout = new QVBoxLayout(&m_window);
        m_box = new KeyBox(&m_window);
        m_next = new KeyBox(&m_window);
        layout->addWidget(m_box);
        layout->addWidget(m_next);
        m_window.show();
        QApplication::setActiveWindow(&m_window);
        m_box->setFocus(Qt::TabFocusReason);
    }
    void TearDown() override { talvane::test::closePopups(); }
    // The box holding this text, wholly selected, as it is when it gets the focus.
    void holding(const QString& text) {
        m_box->assign(text);
        m_box->selectAll();
    }
    bool wholeTextSelected() const {
        return m_box->selectionStart() == 0 && m_box->selectedText() == m_box->text();
    }
    QMenu* openMenuByMouse() {
        // Through the window: it turns a right click into a context menu request.
        QTest::mouseClick(m_window.windowHandle(), Qt::RightButton, {},
                          m_box->mapTo(&m_window, QPoint(5, 5)));
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }

    QWidget m_window;
    KeyBox* m_box = nullptr;
    KeyBox* m_next = nullptr;
};

TEST_F(KeyBoxPressTest, APressedKeyPutsItsNameInPlaceOfTheText) {
    struct Case {
        const char* before; // wholly selected
        int key;
        Qt::KeyboardModifiers modifiers;
        const char* after;
    };
    const std::string forty(40, 'w');
    const Case cases[] = {
        {"", Qt::Key_F5, {}, "F5"},
        {"kp_end", Qt::Key_PageUp, {}, "pgup"},
        {"", Qt::Key_F5, Qt::ShiftModifier, "F5"},
        {"F5", Qt::Key_Home, Qt::KeypadModifier, "kp_home"},
        {"", Qt::Key_Clear, Qt::KeypadModifier, "kp_5"},
        {"", Qt::Key_Enter, Qt::KeypadModifier, "kp_enter"},
        {"", Qt::Key_Delete, {}, "del"},
        {"", Qt::Key_Delete, Qt::KeypadModifier, "kp_del"},
        {"", Qt::Key_Down, Qt::KeypadModifier, "kp_downarrow"},
        {"", Qt::Key_NumLock, {}, "kp_numlock"},
        {"x", Qt::Key_Left, {}, "leftarrow"},
        {"x", Qt::Key_End, Qt::ShiftModifier, "end"},
        {"", Qt::Key_Pause, {}, "PAUSE"},
        {"", Qt::Key_F13, {}, "F13"},
        // Longer than typing allows, and replaced by the longest name a key writes.
        {forty.c_str(), Qt::Key_Right, Qt::KeypadModifier, "kp_rightarrow"},
    };
    for (const Case& c : cases) {
        holding(QString::fromLatin1(c.before));
        QSignalSpy edited(m_box, &QLineEdit::textEdited);
        QSignalSpy entered(m_box, &KeyBox::keyNameEntered);
        QTest::keyClick(m_box, Qt::Key(c.key), c.modifiers);
        EXPECT_EQ(m_box->text(), c.after) << c.after;
        EXPECT_EQ(edited.count(), 1) << c.after << ": as if typed";
        ASSERT_EQ(entered.count(), 1) << c.after;
        EXPECT_EQ(entered.at(0).at(0).toString(), c.after);
        EXPECT_TRUE(wholeTextSelected()) << c.after << ": the next key replaces it";
    }
    // A name is never cut to the typing limit.
    m_box->enterKeyName("PAD0_RIGHTSTICK_CLICK");
    EXPECT_EQ(m_box->text(), "PAD0_RIGHTSTICK_CLICK");
    // A second key replaces the first; undo brings the earlier name back.
    holding(QString());
    QTest::keyClick(m_box, Qt::Key_F5);
    QTest::keyClick(m_box, Qt::Key_F6);
    EXPECT_EQ(m_box->text(), "F6");
    QTest::keyClick(m_box, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(m_box->text(), "F5");
}

TEST_F(KeyBoxPressTest, EditingKeysKeepTheirMeaning) {
    QSignalSpy entered(m_box, &KeyBox::keyNameEntered);
    // Delete on a selected text clears it.
    holding("F5");
    QTest::keyClick(m_box, Qt::Key_Delete);
    EXPECT_EQ(m_box->text(), "");
    // With the caret inside a text the arrows, Home and End move it.
    QTest::keyClicks(m_box, "kp_en");
    QTest::keyClick(m_box, Qt::Key_Left);
    EXPECT_EQ(m_box->text(), "kp_en");
    EXPECT_EQ(m_box->cursorPosition(), 4);
    QTest::keyClick(m_box, Qt::Key_Home);
    EXPECT_EQ(m_box->cursorPosition(), 0);
    QTest::keyClick(m_box, Qt::Key_Right, Qt::KeypadModifier);
    EXPECT_EQ(m_box->cursorPosition(), 1);
    QTest::keyClick(m_box, Qt::Key_End);
    EXPECT_EQ(m_box->cursorPosition(), 5);
    // Delete at the caret deletes as usual; F5 with part of the text selected does nothing.
    QTest::keyClick(m_box, Qt::Key_Home);
    QTest::keyClick(m_box, Qt::Key_Delete);
    EXPECT_EQ(m_box->text(), "p_en");
    m_box->setSelection(1, 2);
    QTest::keyClick(m_box, Qt::Key_F5);
    EXPECT_EQ(m_box->text(), "p_en");
    // Ctrl and Alt combinations are the box's and the window's.
    QTest::keyClick(m_box, Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(wholeTextSelected());
    QTest::keyClick(m_box, Qt::Key_F5, Qt::ControlModifier);
    QTest::keyClick(m_box, Qt::Key_F4, Qt::AltModifier);
    QTest::keyClick(m_box, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(m_box->text(), "p_en");
    // Keys that type, Backspace, and Shift+Insert, which pastes.
    holding("F5");
    QTest::keyClick(m_box, Qt::Key_Backspace);
    EXPECT_EQ(m_box->text(), "");
    QTest::keyClick(m_box, Qt::Key_1, Qt::KeypadModifier, '1');
    EXPECT_EQ(m_box->text(), "1");
    QApplication::clipboard()->setText("MOUSE2");
    m_box->selectAll();
    QTest::keyClick(m_box, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(m_box->text(), "MOUSE2");
    EXPECT_EQ(entered.count(), 0);
}

TEST_F(KeyBoxPressTest, TabMovesBetweenBoxes) {
    QTest::keyClick(m_box, Qt::Key_Tab);
    EXPECT_TRUE(m_next->hasFocus());
    EXPECT_EQ(m_next->text(), "");
    QTest::keyClick(m_next, Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_TRUE(m_box->hasFocus());
    EXPECT_EQ(m_box->text(), "");
}

TEST_F(KeyBoxPressTest, TheMenuKeepsItsEntriesAndWritesMouseNames) {
    holding("F5");
    QMenu* menu = openMenuByMouse();
    ASSERT_NE(menu, nullptr) << "a right click opens the menu";
    EXPECT_EQ(menu->objectName(), "keyBoxMenu");
    // QLineEdit's own entries first, as they always were.
    QStringList entries;
    for (QAction* action : menu->actions())
        if (!action->isSeparator())
            entries << action->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
    EXPECT_EQ(entries, (QStringList{"Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All",
                                    "Mouse and modifier keys"}));
    auto* names = menu->findChild<QMenu*>("keyNameMenu");
    ASSERT_NE(names, nullptr);
    QStringList labels;
    for (QAction* action : names->actions())
        if (!action->isSeparator())
            labels << action->text();
    QStringList expected;
    for (const keyboard::MenuKeyName& key : keyboard::kMenuKeyNames)
        expected << QString::fromLatin1(key.label);
    expected << "Clear";
    EXPECT_EQ(labels, expected);

    // With the mouse: the submenu, then its entry.
    QSignalSpy entered(m_box, &KeyBox::keyNameEntered);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(names->menuAction()).center());
    ASSERT_TRUE(QTest::qWaitFor([names] { return names->isVisible(); }));
    QAction* wheel = names->findChild<QAction*>("MWHEELDOWN");
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(wheel->text(), "Mouse wheel down");
    QTest::mouseClick(names, Qt::LeftButton, {}, names->actionGeometry(wheel).center());
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(m_box->text(), "MWHEELDOWN");
    EXPECT_EQ(entered.count(), 1);
    EXPECT_TRUE(wholeTextSelected());
}

// Chooses an entry of the open menu's name submenu with the keyboard alone.
void chooseByKeyboard(const QString& label) {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr) << "a menu is open";
    QTest::keyClick(menu, Qt::Key_Up); // the last entry: the submenu
    QTest::keyClick(menu, Qt::Key_Right);
    auto* names = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_TRUE(names && names->objectName() == "keyNameMenu");
    for (int i = 0; i < 20 && (!names->activeAction() || names->activeAction()->text() != label); ++i)
        QTest::keyClick(names, Qt::Key_Down);
    ASSERT_EQ(names->activeAction()->text(), label);
    QTest::keyClick(names, Qt::Key_Return);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST_F(KeyBoxPressTest, ShiftF10AndTheMenuKeyOpenTheMenu) {
    QTest::keyClick(m_box, Qt::Key_F10, Qt::ShiftModifier);
    chooseByKeyboard("Mouse wheel down");
    EXPECT_EQ(m_box->text(), "MWHEELDOWN");
    // The platform turns the Menu key into a keyboard context menu request.
    QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(5, 5), m_box->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(m_box, &request);
    chooseByKeyboard("Clear");
    EXPECT_EQ(m_box->text(), "");
    QCoreApplication::processEvents(); // the closed menus go, as between two clicks of a player
    QMenu* menu = openMenuByMouse();
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->findChild<QAction*>("clearItem")->isEnabled()) << "nothing to clear";
}

// The keyboard window on its own.
class KeyCapClickTest : public ::testing::Test {
protected:
    void SetUp() override { m_keyboard.show(); }
    QPushButton* cap(const char* name) const { return m_keyboard.button(keyboard::capOfExactName(name)); }
    QPushButton* capSpoken(const char* spoken) const {
        for (int i = 0; i < keyboard::kCapCount; ++i)
            if (m_keyboard.button(i)->accessibleName() == QLatin1String(spoken))
                return m_keyboard.button(i);
        return nullptr;
    }
    QList<int> marked() const {
        QList<int> keys;
        for (int i = 0; i < keyboard::kCapCount; ++i)
            if (m_keyboard.isMarked(i))
                keys << i;
        return keys;
    }

    KeyboardWindow m_keyboard;
};

TEST_F(KeyCapClickTest, AClickReportsTheKeyEscapeAndConsoleDoNothing) {
    QSignalSpy clicked(&m_keyboard, &KeyboardWindow::keyClicked);
    QTest::mouseClick(cap("F7"), Qt::LeftButton);
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.at(0).at(0).toInt(), keyboard::capOfExactName("F7"));
    // Caps without a marking name report their click too.
    QTest::mouseClick(capSpoken("Print Screen"), Qt::LeftButton);
    QTest::mouseClick(capSpoken("Left Shift"), Qt::LeftButton);
    ASSERT_EQ(clicked.count(), 3);
    EXPECT_EQ(keyboard::capWrite(clicked.at(1).at(0).toInt()).name, "PRINT");
    EXPECT_EQ(keyboard::capWrite(clicked.at(2).at(0).toInt()).name, "SHIFT");
    QTest::mouseClick(capSpoken("Escape"), Qt::LeftButton);
    QTest::mouseClick(capSpoken("Backquote"), Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 3);
    EXPECT_EQ(marked(), QList<int>{}) << "a click marks nothing by itself";
}

TEST_F(KeyCapClickTest, TooltipsSayWhatAClickDoes) {
    EXPECT_EQ(cap("F7")->toolTip(), "Click a key box first; then a click here puts F7 into it.");
    m_keyboard.setTargetAvailable(true);
    EXPECT_EQ(cap("F7")->toolTip(), "Click to put F7 into the key box you used last.");
    EXPECT_EQ(capSpoken("Scroll Lock")->toolTip(),
              "Click to put SCROLLOCK into the key box you used last.\n"
              "Only iortcw knows SCROLLOCK; the original game says it isn't a valid key.");
    EXPECT_FALSE(capSpoken("Caps Lock")->toolTip().contains("iortcw"));
    EXPECT_EQ(capSpoken("Escape")->toolTip(), "Escape opens the game's menu: a binding on it never runs.");
    EXPECT_EQ(capSpoken("Backquote")->toolTip(),
              "This key opens the game's console: a binding on it never runs.");
    m_keyboard.setTargetAvailable(false);
    EXPECT_EQ(capSpoken("Escape")->toolTip(), "Escape opens the game's menu: a binding on it never runs.");
    EXPECT_TRUE(capSpoken("Left Windows")->toolTip().startsWith("Click a key box first;"));
}

TEST_F(KeyCapClickTest, ScreenReadersPressTheCapsAsButtons) {
    QPushButton* f7 = cap("F7");
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(f7);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::Button);
    EXPECT_EQ(face->text(QAccessible::Name), "F7");
    QAccessibleActionInterface* actions = face->actionInterface();
    ASSERT_NE(actions, nullptr);
    EXPECT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));

    // The press shows on the drawn cap while it lasts, and reports the click.
    const QImage up = f7->grab().toImage();
    QSignalSpy clicked(&m_keyboard, &KeyboardWindow::keyClicked);
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_NE(f7->grab().toImage(), up) << "drawn pressed";
    ASSERT_TRUE(clicked.wait(2000));
    EXPECT_EQ(clicked.at(0).at(0).toInt(), keyboard::capOfExactName("F7"));
    EXPECT_EQ(f7->grab().toImage(), up);

    QAccessible::queryAccessibleInterface(capSpoken("Escape"))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    QTest::qWait(300);
    EXPECT_EQ(clicked.count(), 1) << "Escape writes nothing";
}

} // namespace
