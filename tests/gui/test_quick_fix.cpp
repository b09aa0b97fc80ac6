// A box whose text the game does not know as meant offers the name it
// probably meant: first in the box's menu, from a click on its problem badge,
// from the keyboard, and to screen readers. Taking it edits that box only.
#include "Boxes.h"
#include "GuiSupport.h"
#include "core/commands/Catalogue.h"
#include "core/keys/KeySet.h"
#include "gui/Program.h"
#include "gui/widgets/KeyBox.h"
#include "gui/windows/MainWindow.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace talvane;
using talvane::test::boxOf;
using talvane::test::kEnemyWeak;
using talvane::test::kPathCleared;
using talvane::test::readBytes;

namespace {

class QuickFixTest : public talvane::test::StartedGuiTest {
protected:
    void TearDown() override {
        closeMenus();
        GuiTest::TearDown();
    }
    static void closeMenus() {
        talvane::test::closePopups();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // A right click on the box's left end, through its window, as the platform delivers it.
    QMenu* rightClick(int index) {
        QTest::mouseClick(m_main->windowHandle(), Qt::RightButton, {},
                          box(index)->mapTo(m_main, QPoint(4, box(index)->height() / 2)));
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }
    static QString firstEntry(const QMenu* menu) {
        const QAction* first = menu->actions().value(0);
        return first ? first->text() : QString();
    }
};

TEST_F(QuickFixTest, TheFixStandsFirstInTheBoxMenu) {
    struct Case {
        const char* typed;
        const char* fix; // nullptr: the menu starts with the line edit's own entries
    };
    const Case cases[] = {
        {"numpad1", "Use kp_end"}, {"kp1", "Use kp_end"}, {"A", "Use a"},   {"PageUp", "Use pgup"},
        {"Return", "Use ENTER"},   {"Esc", nullptr},      {"Foo", nullptr}, {"F13", nullptr},
        {"kp_end", nullptr},       {"w", nullptr},
    };
    for (const Case& c : cases) {
        replaceText(kEnemyWeak, QString::fromLatin1(c.typed));
        QMenu* menu = rightClick(kEnemyWeak);
        ASSERT_NE(menu, nullptr) << c.typed;
        if (c.fix) {
            EXPECT_EQ(firstEntry(menu), c.fix) << c.typed;
            EXPECT_TRUE(menu->actions().value(1)->isSeparator()) << c.typed;
        } else {
            EXPECT_EQ(menu->findChild<QAction*>("useSuggestionItem"), nullptr) << c.typed;
            EXPECT_TRUE(firstEntry(menu).remove('&').startsWith("Undo")) << c.typed << firstEntry(menu);
        }
        closeMenus();
    }
}

// The fix taken with the mouse writes the name as a pressed key does: that
// box only, one undo step, no Save.
TEST_F(QuickFixTest, TakingTheFixEditsThatBoxOnceAndNothingElse) {
    replaceText(kPathCleared, "F5");
    replaceText(kEnemyWeak, "numpad1");
    ASSERT_TRUE(box(kEnemyWeak)->showsProblem());
    const QByteArray settingsBefore = readBytes(mainFolder() + "/Talvane.ini");
    QSignalSpy edited(box(kEnemyWeak), &QLineEdit::textEdited);
    QMenu* menu = rightClick(kEnemyWeak);
    ASSERT_NE(menu, nullptr);
    QAction* fix = menu->findChild<QAction*>("useSuggestionItem");
    ASSERT_NE(fix, nullptr);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(fix).center());
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(box(kEnemyWeak)->text(), "kp_end");
    EXPECT_EQ(program().keys()->key(kEnemyWeak), "kp_end");
    EXPECT_EQ(edited.count(), 1) << "one edit, as a pressed key makes";
    EXPECT_FALSE(box(kEnemyWeak)->showsProblem());
    EXPECT_EQ(box(kEnemyWeak)->toolTip(), "kp_end");
    EXPECT_EQ(box(kPathCleared)->text(), "F5");
    EXPECT_FALSE(QFile::exists(mainFolder() + "/Kestrune.cfg")) << "the fix saves nothing";
    EXPECT_EQ(readBytes(mainFolder() + "/Talvane.ini"), settingsBefore);

    QTest::keyClick(box(kEnemyWeak), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box(kEnemyWeak)->text(), "numpad1") << "one undo step takes the fix back";
    EXPECT_EQ(program().keys()->key(kEnemyWeak), "numpad1");
    EXPECT_TRUE(box(kEnemyWeak)->showsProblem());
}

// Save reports a box's problem and leaves its text as it is.
TEST_F(QuickFixTest, SaveNeverTakesTheFixItself) {
    replaceText(kEnemyWeak, "numpad1");
    QTest::mouseClick(m_main->saveButton(), Qt::LeftButton);
    EXPECT_EQ(box(kEnemyWeak)->text(), "numpad1");
    EXPECT_TRUE(readBytes(mainFolder() + "/Kestrune.cfg").contains("Bind numpad1 \"vsay_team EnemyWeak\""));
}

// Shift+F10 and the Menu key open the menu with the fix chosen: Enter takes it.
TEST_F(QuickFixTest, TheKeyboardReachesTheFix) {
    for (const bool menuKey : {false, true}) {
        replaceText(kEnemyWeak, "numpad1");
        if (menuKey) {
            // The platform turns the Menu key into a keyboard context menu request.
            const QPoint at(5, 5);
            QContextMenuEvent request(QContextMenuEvent::Keyboard, at, box(kEnemyWeak)->mapToGlobal(at));
            QApplication::sendEvent(box(kEnemyWeak), &request);
        } else {
            QTest::keyClick(box(kEnemyWeak), Qt::Key_F10, Qt::ShiftModifier);
        }
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr) << menuKey;
        ASSERT_NE(menu->activeAction(), nullptr) << menuKey;
        EXPECT_EQ(menu->activeAction()->text(), "Use kp_end") << menuKey;
        QTest::keyClick(menu, Qt::Key_Return);
        EXPECT_EQ(box(kEnemyWeak)->text(), "kp_end") << menuKey;
        closeMenus();
    }
}

// A click on the badge opens the menu and edits nothing; a click beside it
// places the caret as usual.
TEST_F(QuickFixTest, TheBadgeOpensTheMenu) {
    replaceText(kEnemyWeak, "numpad1");
    KeyBox* enemyWeak = box(kEnemyWeak);
    enemyWeak->setCursorPosition(2); // the player was editing
    const QRect badge = enemyWeak->badgeRect();
    ASSERT_FALSE(badge.isEmpty());
    EXPECT_TRUE(enemyWeak->rect().contains(badge));
    QSignalSpy edited(enemyWeak, &QLineEdit::textEdited);
    QTest::mouseClick(enemyWeak, Qt::LeftButton, {}, badge.center());
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr) << "the badge opens the box's menu";
    EXPECT_EQ(firstEntry(menu), "Use kp_end");
    ASSERT_NE(menu->activeAction(), nullptr);
    EXPECT_EQ(menu->activeAction()->text(), "Use kp_end") << "the badge was clicked for the fix";
    EXPECT_EQ(enemyWeak->text(), "numpad1");
    EXPECT_EQ(enemyWeak->cursorPosition(), 2) << "the click placed no caret";
    QTest::keyClick(menu, Qt::Key_Escape);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(enemyWeak->text(), "numpad1");
    EXPECT_EQ(edited.count(), 0);

    // Without a problem there is no badge, and the same spot is text like any other.
    replaceText(kPathCleared, "F5");
    EXPECT_TRUE(box(kPathCleared)->badgeRect().isEmpty());
    QTest::mouseClick(box(kPathCleared), Qt::LeftButton, {}, badge.center());
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

// Screen readers hear the box as editable text and get the fix as an action of the same name.
TEST_F(QuickFixTest, ScreenReadersGetTheFixAsAnAction) {
    replaceText(kEnemyWeak, "numpad1");
    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(box(kEnemyWeak));
    ASSERT_NE(access, nullptr);
    EXPECT_EQ(access->role(), QAccessible::EditableText);
    EXPECT_EQ(access->text(QAccessible::Name), "Enemy Weak!");
    EXPECT_EQ(access->text(QAccessible::Value), "numpad1");
    EXPECT_TRUE(access->state().editable);
    ASSERT_NE(access->textInterface(), nullptr);
    EXPECT_EQ(access->textInterface()->text(0, 6), "numpad");
    EXPECT_EQ(access->textInterface()->characterCount(), 7);
    ASSERT_NE(access->editableTextInterface(), nullptr);
    QAccessibleActionInterface* actions = access->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains("Use kp_end"))
        << actions->actionNames().join(", ").toStdString();
    EXPECT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::setFocusAction()));

    actions->doAction("Use kp_end");
    EXPECT_EQ(box(kEnemyWeak)->text(), "kp_end");
    EXPECT_EQ(access->text(QAccessible::Value), "kp_end");
    EXPECT_FALSE(actions->actionNames().contains("Use kp_end")) << "nothing left to fix";
    QTest::keyClick(box(kEnemyWeak), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box(kEnemyWeak)->text(), "numpad1");
}

} // namespace
