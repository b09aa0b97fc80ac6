// The tab control as a player uses it, with the mouse and the keyboard, and
// what a screen reader is told about the tabs and the windows.
#include "GuiSupport.h"
#include "core/commands/Catalogue.h"
#include "gui/Program.h"
#include "gui/widgets/TabControl.h"
#include "gui/windows/AboutBox.h"
#include "gui/windows/FolderDialog.h"
#include "gui/windows/HelpWindow.h"
#include "gui/windows/KeyboardWindow.h"
#include "gui/windows/MainWindow.h"
#include "talvane/version.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>

#include <functional>

using namespace talvane;
using talvane::test::writeBytes;

namespace {

// Drives the tab control by mouse, keyboard and accessibility actions, and checks after each step
// that the drawn headers, the visible page and the state told to screen readers agree. SetUp
// starts the program and keeps its tab control in m_tabs, which the helpers query afresh at each
// call. The last test leaves the tabs alone: it starts the program again with every window open
// and checks their roles and names.
class TabsAndAccessTest : public talvane::test::GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        storeGamePath(game());
        // Taken from this first start only. A test that calls start() again has to fetch the tab
        // control anew before using the helpers.
        m_tabs = start()->tabs();
        // Qt gives a widget the keyboard focus only while its window is the active one, and the
        // key clicks below rely on setFocus().
        QApplication::setActiveWindow(program().mainWindow());
    }
    // The tabs for which a question holds.
    QList<int> tabsWhere(const std::function<bool(int)>& holds) const {
        // The indexes come in ascending order, so comparing with a list of one tab proves both
        // that this tab qualifies and that no other does.
        QList<int> found;
        for (int i = 0; i < m_tabs->count(); ++i)
            if (holds(i))
                found << i;
        return found;
    }
    // Which headers the player sees drawn selected, which pages show, what screen readers are told.
    QList<int> selectedHeaders() const {
        return tabsWhere([this](int i) { return m_tabs->tab(i)->isChecked(); });
    }
    QList<int> visiblePages() const {
        return tabsWhere([this](int i) { return m_tabs->page(i)->isVisible(); });
    }
    QList<int> selectedForScreenReaders() const {
        return tabsWhere([this](int i) {
            return QAccessible::queryAccessibleInterface(m_tabs->tab(i))->state().selected;
        });
    }
    QImage headers() const {
        // Cut off at the page offset, so that the differing contents of the pages stay out of the
        // comparison. Converted to QImage because that type compares by pixels.
        return m_tabs->grab(QRect(0, 0, m_tabs->width(), m_tabs->pageOffset())).toImage();
    }

    TabControl* m_tabs = nullptr;
};

TEST_F(TabsAndAccessTest, AClickedHeaderIsDrawnSelectedAsTheKeyboardDrawsIt) {
    // Each tab in turn, then the one already selected, then back.
    ASSERT_EQ(m_tabs->count(), commands::kTabCount);
    QList<int> order;
    for (int tab = 1; tab < m_tabs->count(); ++tab)
        order << tab;
    // With six tabs the whole order is 1, 2, 3, 4, 5, 5, 0, 3.
    order << m_tabs->count() - 1 << 0 << 3;
    for (int tab : order) {
        // What the keyboard leaves on screen for this tab...
        m_tabs->setFocus();
        // Home makes the number of steps independent of the tab selected before: for tab 3, Home
        // goes to 0 and three Rights lead to 3.
        QTest::keyClick(m_tabs, Qt::Key_Home);
        for (int i = 0; i < tab; ++i)
            QTest::keyClick(m_tabs, Qt::Key_Right);
        const QImage byKeyboard = headers();
        // Moves away from the tab, so that the click has a change to make: to the last tab when 0
        // is tested, otherwise to the first.
        QTest::keyClick(m_tabs, tab == 0 ? Qt::Key_End : Qt::Key_Home);
        // ...and what a click leaves.
        QTest::mouseClick(m_tabs->tab(tab), Qt::LeftButton);
        EXPECT_EQ(selectedHeaders(), QList<int>{tab});
        EXPECT_EQ(visiblePages(), QList<int>{tab});
        EXPECT_EQ(selectedForScreenReaders(), QList<int>{tab});
        EXPECT_EQ(headers(), byKeyboard) << "tab " << tab;
    }
    // Clicking the selected header again keeps it selected.
    QTest::mouseClick(m_tabs->tab(3), Qt::LeftButton);
    // A checkable button by itself would be switched off by a second click, leaving the list of
    // selected headers empty.
    QTest::mouseClick(m_tabs->tab(3), Qt::LeftButton);
    EXPECT_EQ(selectedHeaders(), QList<int>{3});
}

TEST_F(TabsAndAccessTest, ScreenReadersHearAPageTabListAndCanSwitchPages) {
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(m_tabs);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::PageTabList);
    EXPECT_EQ(list->text(QAccessible::Name), "Tabs");
    const QStringList captions{"Statements", "Requests", "Commands", "Talk", "Global", "Class"};
    // Stops here on a mismatch, because the loop uses the tab's index for the captions too.
    ASSERT_EQ(m_tabs->count(), captions.size());
    for (int i = 0; i < m_tabs->count(); ++i) {
        QAccessibleInterface* tab = QAccessible::queryAccessibleInterface(m_tabs->tab(i));
        EXPECT_EQ(tab->role(), QAccessible::PageTab);
        EXPECT_EQ(tab->text(QAccessible::Name), captions[i]);
        EXPECT_EQ(tab->parent()->object(), m_tabs) << "each tab is a child of the list";
        ASSERT_NE(tab->actionInterface(), nullptr);
        EXPECT_EQ(tab->actionInterface()->actionNames(),
                  QStringList{QAccessibleActionInterface::pressAction()});
    }
    // The cast gives both values one type, as the braced list needs. The second press must also
    // deselect tab 3.
    for (int tab : {3, int(commands::kClass)}) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(m_tabs->tab(tab));
        // Presses the tab the way a screen reader does, with no mouse or key event from the test.
        face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_EQ(visiblePages(), QList<int>{tab});
        EXPECT_EQ(selectedForScreenReaders(), QList<int>{tab});
        EXPECT_TRUE(face->state().selectable);
    }
}

TEST_F(TabsAndAccessTest, EveryWindowIsAWindowNamedByItsCaption) {
    // The settings are written between the two starts, so that the second one finds Show
    // KeyBoard=Yes; no menu item is chosen for the keyboard window.
    unloadAll();
    writeBytes(iniPath(), "[Options]\r\nShow KeyBoard=Yes\r\n");
    start();
    chooseMenuItem("helpItem");
    chooseMenuItem("aboutItem");
    chooseMenuItem("setGameFolderItem");
    // The pointers are read when this array is built, so every window has to be open by now.
    const std::pair<QWidget*, QString> windows[] = {
        {program().mainWindow(), "Talvane " + QString(kVersionText)},
        {program().keyboardWindow(), "KeyBoard"},
        {program().helpWindow(), "Help Using Talvane"},
        {program().aboutBox(), "About Talvane"},
        {program().folderDialog(), "RTCW Options"},
    };
    for (const auto& [window, caption] : windows) {
        ASSERT_NE(window, nullptr) << caption;
        // All five must be visible together: opening one may not close another. A failure ends the
        // test, leaving the remaining windows unchecked.
        ASSERT_TRUE(window->isVisible()) << caption;
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(window);
        EXPECT_TRUE(face->role() == QAccessible::Window || face->role() == QAccessible::Dialog)
            << caption << " is exposed as role " << int(face->role());
        EXPECT_EQ(face->text(QAccessible::Name), caption);
    }
}

} // namespace
