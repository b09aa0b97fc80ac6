/*
 * Runs the program inside a test and works it as a player would, with simulated clicks and keys on
 * its own widgets. A test stores the game path, starts the program and waits for the stored keys
 * before it uses the boxes, the menus or Save. Message texts go into a list the test can read, and
 * no web address or other program is opened. Waits keep the event loop running and have a time
 * limit, so work on other threads can finish and a hang becomes a failure.
 */
#include "GuiSupport.h"

#include "core/stores/GameFolderStore.h"
#include "gui/Program.h"
#include "gui/model/MainWindowModel.h"
#include "gui/system/Shell.h"
#include "gui/widgets/KeyBox.h"
#include "gui/windows/FolderDialog.h"
#include "gui/windows/KeyboardWindow.h"
#include "gui/windows/MainWindow.h"
#include "gui/windows/MessageBox.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDeadlineTimer>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>

namespace talvane::test {

// Sends the tooltip event straight to the widget, so there is no hover delay to wait for, then
// looks for Qt's tooltip label among the top-level windows. Gives the text as read on screen,
// <b>Save</b> as Save, or an empty string if no label is visible.
QString shownToolTip(QWidget* widget, QPoint at) {
    QToolTip::hideText();
    QHelpEvent hover(QEvent::ToolTip, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &hover);
    QString shown;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        const auto* label = qobject_cast<QLabel*>(top);
        if (!label || label->objectName() != QLatin1String("qtooltip_label") || !label->isVisible())
            continue;
        const QString text = label->text();
        // Follows the label's own choice between plain and rich text, so a plain text with a '<'
        // in it is not parsed as markup.
        const bool rich = label->textFormat() == Qt::RichText ||
                          (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
        if (!rich) {
            shown = text;
        } else {
            QTextDocument rendered;
            rendered.setHtml(text);
            shown = rendered.toPlainText();
        }
    }
    QToolTip::hideText();
    return shown;
}

// Popups stack, a submenu above its menu, so the topmost is closed until none is left.
void closePopups() {
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
}

struct GuiTest::Seams {
    explicit Seams(QStringList* messages)
        : recordMessages([messages](const QString& text) { *messages << text; }) {}

    ScopedMessageHandler recordMessages;
    ScopedWebAddressOpener openNoAddress{[](const QString&) {}};
    ScopedProgramStarter startNoProgram{[](const QString&) { return false; }};
};

GuiTest::GuiTest() : m_seams(std::make_unique<Seams>(&messages)), m_program(std::make_unique<Program>()) {}

// Defined here because Seams is a complete type only in this file, and destroying it needs that.
GuiTest::~GuiTest() = default;

// Popups go first, then the windows, and the base class tears down last, when the program's
// windows are closed.
void GuiTest::TearDown() {
    closePopups();
    unloadAll();
    TempFolders::TearDown();
}

void GuiTest::storeGamePath(const QString& path) const {
    platform::RegKey key = 0;
    quint32 disposition = 0;
    // Without a key there is nothing to write to, so a failure here leaves the function. A failed
    // write below is only recorded, so that the key is still closed.
    ASSERT_EQ(platform::regCreateKeyEx(platform::kHkeyLocalMachine, testKey(), 0, platform::kKeyValuesAccess,
                                       &key, &disposition),
              platform::kErrorSuccess);
    EXPECT_EQ(stores::gamefolder::putValue(key, QString::fromLatin1(stores::gamefolder::kGamePathValue),
                                           platform::kRegSz, path),
              platform::kErrorSuccess);
    platform::regCloseKey(key);
}

MainWindow* GuiTest::start() {
    MainWindow* main = startWithoutWaiting();
    // The stored keys are read on the game folder's own thread.
    EXPECT_TRUE(QTest::qWaitFor([main] { return main->keysLoaded(); }, 10000))
        << "the stored keys never came";
    return main;
}

void GuiTest::waitForKeys() const {
    const MainWindow* main = m_program->mainWindow();
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([main] { return main->keysLoaded(); }, 10000))
        << "the stored keys never came";
}

// For tests that look at the window before the stored keys arrive; waitForKeys can follow.
MainWindow* GuiTest::startWithoutWaiting() {
    m_program->start();
    return m_program->mainWindow();
}

KeyBox* GuiTest::box(int index) const {
    return m_program->mainWindow()->box(index);
}

void GuiTest::clickBox(int index) const {
    // The window is made active first, so that the click can give the box the keyboard focus.
    QApplication::setActiveWindow(m_program->mainWindow());
    QTest::mouseClick(box(index), Qt::LeftButton, {}, box(index)->rect().center());
}

void GuiTest::typeInBox(int index, const QString& text) const {
    clickBox(index);
    QTest::keyClicks(box(index), text);
}

void GuiTest::replaceText(int index, const QString& text) const {
    clickBox(index);
    box(index)->selectAll();
    // Typing an empty text would send no key and leave the selected text in place, so it is
    // deleted with a key of its own.
    if (text.isEmpty())
        QTest::keyClick(box(index), Qt::Key_Delete);
    else
        QTest::keyClicks(box(index), text);
}

void GuiTest::clickSave() {
    // Cleared before the click, so that messages then holds just what came from this Save onwards.
    messages.clear();
    QTest::mouseClick(m_program->mainWindow()->saveButton(), Qt::LeftButton);
}

// A failed ASSERT leaves only this function: callers go on, and have to check for themselves that
// the window they wanted is there.
void GuiTest::chooseMenuItem(const char* item) const {
    // As a player does: click the menu's title in the menu bar, then the item
    // in the menu that opens (an item of a submenu: its entry, then the item).
    MainWindow* main = m_program->mainWindow();
    auto* action = main->findChild<QAction*>(QString::fromLatin1(item));
    ASSERT_NE(action, nullptr) << item;
    QMenuBar* bar = main->menuBar();
    for (QAction* title : bar->actions()) {
        QMenu* menu = title->menu();
        if (!menu)
            continue;
        QAction* entry = nullptr; // the submenu's entry in the menu, if the item is in one
        // Looks one submenu deep; an item nested further counts as being in no menu.
        for (QAction* candidate : menu->actions())
            if (candidate->menu() && candidate->menu()->actions().contains(action))
                entry = candidate;
        if (!menu->actions().contains(action) && !entry)
            continue;
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(title).center());
        ASSERT_TRUE(menu->isVisible()) << "the menu opens";
        QMenu* holder = menu;
        if (entry) {
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
            holder = entry->menu();
            // A submenu opens a moment after its entry is clicked.
            for (QDeadlineTimer wait(5000); !holder->isVisible() && !wait.hasExpired();)
                QTest::qWait(10);
            ASSERT_TRUE(holder->isVisible()) << "the submenu opens";
        }
        QTest::mouseClick(holder, Qt::LeftButton, {}, holder->actionGeometry(action).center());
        EXPECT_FALSE(menu->isVisible()) << "choosing an item closes the menu";
        return;
    }
    FAIL() << item << " is in no menu";
}

KeyboardWindow* GuiTest::openKeyboard() const {
    chooseMenuItem("showKeyboardItem");
    return m_program->keyboardWindow();
}

void GuiTest::chooseGameFolder(const QString& folder, bool autoLoad) const {
    chooseMenuItem("setGameFolderItem");
    FolderDialog* dialog = m_program->folderDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->openAt(folder).ok()) << folder;
    // A click toggles the box, so it is clicked only when its state differs from the one wanted.
    if (dialog->autoLoadBox()->isChecked() != autoLoad)
        QTest::mouseClick(dialog->autoLoadBox(), Qt::LeftButton);
    QTest::mouseClick(dialog->setDirButton(), Qt::LeftButton);
    // The program is asked again, as the dialog may be gone once Set Dir is clicked.
    ASSERT_EQ(m_program->folderDialog(), nullptr) << "Set Dir closes the dialog";
}

// Returns at once when no reading is under way, so call it after the step that starts one.
void GuiTest::waitForGameConfig() const {
    const MainWindowModel* model = m_program->mainWindowModel();
    ASSERT_NE(model, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([model] { return !model->readingGameConfig(); }, 10000))
        << "the game's config is still being read";
}

void GuiTest::unloadAll() const {
    m_program->closeAll();
    // Objects left to deleteLater would otherwise wait for the event loop. Delivering those events
    // now destroys them here, so pointers to such windows or their boxes must not be used
    // afterwards.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void StartedGuiTest::SetUp() {
    GuiTest::SetUp();
    // The path has to be stored before the start, so that the program finds it when it reads its
    // settings.
    storeGamePath(game());
    m_main = start();
}

} // namespace talvane::test
