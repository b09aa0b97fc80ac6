#include "gui/Program.h"

#include "core/keyboard/CapTable.h"
#include "core/keyboard/LayoutCaps.h"
#include "gui/model/MainWindowModel.h"
#include "gui/windows/AboutBox.h"
#include "gui/windows/FolderDialog.h"
#include "gui/windows/HelpWindow.h"
#include "gui/windows/KeyboardWindow.h"
#include "gui/windows/MainWindow.h"
#include "platform/Files.h"

#include <QCoreApplication>

#include <utility>

namespace talvane {

namespace {

void showModeless(QWidget* window) {
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

template <class W> template <class... Args> bool WindowSlot<W>::createHidden(Args&&... args) {
    if (m_window)
        return false;
    m_window = new W(std::forward<Args>(args)...);
    return true;
}

template <class W> void WindowSlot<W>::closeAndDestroy() {
    if (m_window)
        m_window->close();
}

template <class W> void WindowSlot<W>::forget(W* window) {
    if (m_window == window) {
        m_window = nullptr;
        window->deleteLater();
    }
}

Program::Program() = default;

Program::~Program() {
    closeAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

keys::KeySet* Program::keys() const {
    return m_mainModel ? &m_mainModel->keys() : nullptr;
}

void Program::start() {
    MainWindow* main = loadMainWindow();
    if (!main->hiddenAtStart())
        showModeless(main);
}

void Program::closeAll() {
    m_main.closeAndDestroy();
    m_folderDialog.closeAndDestroy();
    m_help.closeAndDestroy();
    m_about.closeAndDestroy();
    m_keyboard.closeAndDestroy();
}

MainWindow* Program::loadMainWindow() {
    if (!m_main.get()) {
        // Every load starts afresh: no key, folder or binding of an earlier load is left.
        m_mainModel = new MainWindowModel(this);
        m_main.createHidden(*m_mainModel);
        MainWindow* main = m_main.get();
        connect(main, &MainWindow::closed, this, [this, main] { releaseMainWindow(main); });
        connect(main, &MainWindow::keyNamed, this, &Program::markKey);
        connect(main, &MainWindow::keyboardWanted, this, &Program::showKeyboard);
        connect(main, &MainWindow::keyboardUnwanted, this, [this] { m_keyboard.closeAndDestroy(); });
        connect(main, &MainWindow::keyTargetChanged, this, [this](bool available) {
            if (KeyboardWindow* keyboard = m_keyboard.get())
                keyboard->setTargetAvailable(available);
        });
        // Another layout, or other engines for the folder: the keyboard shows
        // the keys anew, each name it marked on the cap that now has it.
        connect(m_mainModel, &MainWindowModel::keyMapChanged, this, [this] {
            if (KeyboardWindow* keyboard = m_keyboard.get())
                keyboard->showKeyMap();
        });
        connect(main, &MainWindow::gameFolderWanted, this, &Program::showFolderDialog);
        connect(main, &MainWindow::chooseGameFolderRequested, this, &Program::chooseGameFolder);
        connect(main, &MainWindow::helpRequested, this, &Program::showHelp);
        connect(main, &MainWindow::aboutRequested, this, &Program::showAbout);
        connect(main, &MainWindow::closing, this, &Program::closeHelperWindows);
        main->startUp();
    }
    return m_main.get();
}

void Program::releaseMainWindow(MainWindow* main) {
    if (m_main.get() != main)
        return;
    m_main.forget(main);
    // The window is deleted later and refers to its model until then: the
    // model goes right after it, so the window never holds a dangling
    // reference, and nothing the model reports can reach a deleted window.
    MainWindowModel* model = std::exchange(m_mainModel, nullptr);
    if (KeyboardWindow* keyboard = m_keyboard.get())
        keyboard->setKeyMap(nullptr);
    connect(main, &QObject::destroyed, this, [model] { delete model; });
}

void Program::showMainWindow() {
    showModeless(loadMainWindow());
}

FolderDialog* Program::loadFolderDialog() {
    if (m_folderDialog.createHidden()) {
        FolderDialog* dialog = m_folderDialog.get();
        connect(dialog, &FolderDialog::closed, this, [this, dialog] { m_folderDialog.forget(dialog); });
        connect(dialog, &FolderDialog::folderChosen, this, &Program::useChosenFolder);
    }
    return m_folderDialog.get();
}

void Program::showFolderDialog() {
    showModeless(loadFolderDialog());
}

void Program::chooseGameFolder(const QString& current) {
    const platform::FileResult opened = loadFolderDialog()->openAt(current);
    // A folder that is gone, or whose drive does not answer, opens the dialog
    // where it was; anything else ends quietly.
    if (!opened.ok() && opened.error != platform::FileError::PathNotFound &&
        opened.error != platform::FileError::NoAnswer)
        return;
    showFolderDialog();
}

void Program::useChosenFolder(const QString& folder, bool autoLoad) {
    showMainWindow();
    m_mainModel->keys().useGameFolder(folder, autoLoad);
    m_folderDialog.closeAndDestroy();
}

KeyboardWindow* Program::loadKeyboardWindow() {
    if (m_keyboard.createHidden()) {
        KeyboardWindow* keyboard = m_keyboard.get();
        connect(keyboard, &KeyboardWindow::closed, this, [this, keyboard] {
            m_keyboard.forget(keyboard);
            if (MainWindow* main = m_main.get())
                main->keyboardClosed();
        });
        connect(keyboard, &KeyboardWindow::keyClicked, this, &Program::enterKeyboardKey);
        if (m_mainModel)
            keyboard->setKeyMap(&m_mainModel->keyMap());
        if (MainWindow* main = m_main.get())
            keyboard->setTargetAvailable(main->keyTarget() >= 0);
    }
    return m_keyboard.get();
}

// The first name that marks a cap loads the keyboard window, hidden; from then
// on it keeps every name.
void Program::markKey(const QString& name) {
    if (!m_keyboard.get() && (!m_mainModel || keyboard::capOfName(name, m_mainModel->keyMap()) < 0))
        return;
    loadKeyboardWindow()->markName(name);
}

void Program::showKeyboard() {
    // A keyboard window opened anew (from the menu, after the player closed
    // one) marks the keys the boxes hold now, as one loaded at start-up does.
    const bool fresh = !m_keyboard.get();
    KeyboardWindow* keyboard = loadKeyboardWindow();
    if (fresh)
        markBoxKeys(keyboard);
    showModeless(keyboard);
}

// Marks the keys the boxes hold now.
void Program::markBoxKeys(KeyboardWindow* keyboard) {
    if (!m_mainModel)
        return;
    for (const QString& name : m_mainModel->keys().keys())
        keyboard->markName(name);
}

void Program::enterKeyboardKey(int key) {
    if (MainWindow* main = m_main.get())
        main->enterKeyboardKey(key);
}

void Program::showHelp() {
    if (m_help.createHidden()) {
        HelpWindow* help = m_help.get();
        connect(help, &HelpWindow::closed, this, [this, help] { m_help.forget(help); });
    }
    showModeless(m_help.get());
}

void Program::showAbout() {
    if (m_about.createHidden()) {
        AboutBox* about = m_about.get();
        connect(about, &AboutBox::closed, this, [this, about] { m_about.forget(about); });
    }
    showModeless(m_about.get());
}

void Program::closeHelperWindows() {
    m_keyboard.closeAndDestroy();
    m_about.closeAndDestroy();
    m_help.closeAndDestroy();
}

} // namespace talvane
