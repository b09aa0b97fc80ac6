#pragma once

#include <QObject>
#include <QString>

namespace talvane {

namespace keys {
class KeySet;
}

class AboutBox;
class FolderDialog;
class HelpWindow;
class KeyboardWindow;
class MainWindow;
class MainWindowModel;

// One window of the program: created hidden on first use, shown modeless,
// and closed, which runs its close handler and destroys it.
// A window reports its close through its closed() signal; a later load creates
// a fresh one.
template <class W> class WindowSlot {
public:
    W* get() const { return m_window; }
    // Makes the window, hidden, when there is none; true when it made one.
    template <class... Args> bool createHidden(Args&&... args);
    // Closes the window (its close handler runs) and destroys it.
    void closeAndDestroy();
    // The window closed itself and goes: the slot lets go of it.
    void forget(W* window);

private:
    W* m_window = nullptr;
};

// The program: owns its five windows, one each, creates each on first use and
// connects them. The windows never reach each other; they ask through signals
// and this object answers. It is not the main window's, because at a first
// start and after Set Dir the game folder dialog outlives the main window and
// starts it again. It also owns the model the main window shows and edits: each
// load of the main window gets a new one, which goes when that window has gone.
class Program : public QObject {
    Q_OBJECT
public:
    Program();
    ~Program() override;

    // Loads the main window (its start-up runs) and shows it, unless start-up
    // hid it to ask for the game folder first.
    void start();

    // The windows now loaded, or nullptr.
    MainWindow* mainWindow() const { return m_main.get(); }
    FolderDialog* folderDialog() const { return m_folderDialog.get(); }
    HelpWindow* helpWindow() const { return m_help.get(); }
    AboutBox* aboutBox() const { return m_about.get(); }
    KeyboardWindow* keyboardWindow() const { return m_keyboard.get(); }
    // The player's keys the main window now loaded shows, or nullptr.
    keys::KeySet* keys() const;
    // The model the main window now loaded shows, or nullptr.
    MainWindowModel* mainWindowModel() const { return m_mainModel; }

    // Closes every window.
    void closeAll();

private:
    MainWindow* loadMainWindow();
    void releaseMainWindow(MainWindow* main);
    void showMainWindow();
    FolderDialog* loadFolderDialog();
    KeyboardWindow* loadKeyboardWindow();
    void showFolderDialog();
    void chooseGameFolder(const QString& current);
    void useChosenFolder(const QString& folder, bool autoLoad);
    void markKey(const QString& name);
    void showKeyboard();
    void markBoxKeys(KeyboardWindow* keyboard);
    void enterKeyboardKey(int key);
    void showHelp();
    void showAbout();
    void closeHelperWindows();

    WindowSlot<MainWindow> m_main;
    MainWindowModel* m_mainModel = nullptr; // the loaded main window's; a child of this object
    WindowSlot<FolderDialog> m_folderDialog;
    WindowSlot<HelpWindow> m_help;
    WindowSlot<AboutBox> m_about;
    WindowSlot<KeyboardWindow> m_keyboard;
};

} // namespace talvane
