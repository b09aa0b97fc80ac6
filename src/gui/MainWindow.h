#pragma once

#include <QList>
#include <QMainWindow>
#include <QString>

class QAction;
class QPushButton;

namespace talvane {

class KeyBox;
class TabControl;

// The main window: the 39 key boxes on five tabs, Save, and the menus. It
// holds the run's game folder, auto-load choice and settings file; it asks the
// program for every other window through its signals.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // The game folder until one is stored or chosen: a relative name that
    // normally names no folder, so settings read from it are empty.
    static constexpr char kUnsetGameFolder[] = "Label40";

    MainWindow();

    // The start-up sequence, run once, after the program has connected the signals.
    void startUp();
    // Whether start-up left the window hidden for the game folder dialog.
    bool hiddenAtStart() const { return m_hiddenAtStart; }

    const QString& gameFolder() const { return m_gameFolder; }
    bool autoLoad() const { return m_autoLoad; }
    const QString& settingsFile() const { return m_settingsFile; }

    KeyBox* box(int index) const { return m_boxes.at(index); } // index 0 is the first box
    QAction* showKeyboardItem() const { return m_showKeyboardItem; }
    TabControl* tabs() const { return m_tabs; }
    QPushButton* saveButton() const { return m_saveButton; }

    // The folder and auto-load choice the player set in the folder dialog; the
    // settings file follows the folder at the next Save.
    void useGameFolder(const QString& folder, bool autoLoad);
    // The keyboard window was closed: the menu entry no longer shows it open.
    void keyboardClosed();

    // What the player does.
    void save();
    void chooseGameFolder();

signals:
    void keyNamed(int key);  // a box names this key of the on-screen keyboard
    void keyboardWanted();   // the settings say the keyboard window is open
    void gameFolderWanted(); // no game folder is stored
    void chooseGameFolderRequested(const QString& current);
    void helpRequested();
    void aboutRequested();
    void closing(); // shutting down: the keyboard, help and about windows close too
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override; // the shutdown sequence

private:
    void buildMenus();
    void buildRows();
    void readGameFolder();
    void boxChanged(KeyBox* box);
    QStringList keys() const;

    QString m_gameFolder = QString::fromLatin1(kUnsetGameFolder);
    bool m_autoLoad = false;
    QString m_settingsFile;
    TabControl* m_tabs = nullptr;
    QList<KeyBox*> m_boxes;
    QPushButton* m_saveButton = nullptr;
    QAction* m_showKeyboardItem = nullptr;
    bool m_hiddenAtStart = false;
};

} // namespace talvane
