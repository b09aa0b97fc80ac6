#pragma once

#include "gui/model/MainWindowModel.h"

#include <QList>
#include <QMainWindow>
#include <QString>

#include <functional>

class QAction;
class QLabel;
class QMenu;
class QPushButton;

namespace talvane {

class KeyBox;
class TabControl;

// The main window: a key box for every command on its tab, Save, and the
// menus. It shows and edits the player's keys (a KeySet, which also holds the
// run's game folder, auto-load choice and settings file) and shows what the
// game's own config binds; the program makes that model for it and keeps it
// until the window is gone. It asks the program for every other window
// through its signals.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(MainWindowModel& model);

    // The start-up sequence, run once, after the program has connected the signals.
    void startUp();
    // Whether start-up left the window hidden for the game folder dialog.
    bool hiddenAtStart() const { return m_hiddenAtStart; }
    // Whether the stored keys have been read (off the window's thread): until
    // then the boxes and Save are disabled.
    bool keysLoaded() const { return m_keysLoaded; }

    KeyBox* box(int index) const { return m_boxes.at(index); } // index 0 is the first box
    QAction* showKeyboardItem() const { return m_showKeyboardItem; }
    TabControl* tabs() const { return m_tabs; }
    QPushButton* saveButton() const { return m_saveButton; }

    // A line at the foot of the window that tells the player something without
    // stopping them (no message box), read by screen readers when it appears:
    // shown until they next edit a box or Save stores the keys, or until
    // another notice takes its place; an empty text takes it away.
    void showNotice(const QString& text);
    void clearNotice();
    // The notice shown now, or an empty text.
    QString notice() const;
    QLabel* noticeLine() const { return m_notice; }

    // The keyboard window was closed: the menu entry no longer shows it open.
    void keyboardClosed();

    // The box a click on the on-screen keyboard writes into: the one the
    // player used last on the tab shown now, or -1 when none was used there.
    int keyTarget() const;
    // A click on a key of the on-screen keyboard: its name goes into the
    // target box as if typed, untranslated, and that box takes the focus with
    // the name selected, so the next click or key press replaces it.
    void enterKeyboardKey(int key);

    // What the player does.
    void save();
    void chooseGameFolder();
    // Speaks the language at once, in every window, and from the next start
    // on: "en", "de" or "fr".
    void chooseLanguage(const QString& language);
    // The Options menu's entry for a language.
    QAction* languageItem(const QString& language) const;

signals:
    void keyNamed(const QString& name);    // a box names a key, as the engines read its name
    void keyboardWanted();                 // the settings or the player want the keyboard window open
    void keyboardUnwanted();               // the player closes it from the menu
    void keyTargetChanged(bool available); // whether a keyboard click has a box to write into
    void gameFolderWanted();               // no game folder is stored
    void chooseGameFolderRequested(const QString& current);
    void helpRequested();
    void aboutRequested();
    void storedKeysLoaded(); // the stored keys are in the boxes, which the player may now edit
    void closing();          // shutting down: the keyboard, help and about windows close too
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override; // the shutdown sequence
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    void buildRows();
    void setTexts();
    // A notice whose text is made again in another language.
    void showNoticeOf(std::function<QString()> text);
    void showClearingNotice();
    void readGameFolder();
    void loadKeys(const MainWindowModel::StoredSettings& stored);
    void enableKeys(bool enabled);
    QString noAnswerMessage() const;
    void showKey(int box, const QString& text);
    void showHints();
    QList<bool> namedByKey() const;
    void nameKey(const QString& name);
    void playerEdited();

    MainWindowModel& m_model;
    keys::KeySet& m_keys;
    const hints::BoundKeys& m_gameBindings; // what the game's own config binds
    TabControl* m_tabs = nullptr;
    QList<KeyBox*> m_boxes;
    QPushButton* m_saveButton = nullptr;
    QLabel* m_notice = nullptr;
    std::function<QString()> m_noticeText; // what the notice line says now
    QList<QLabel*> m_captions;
    QMenu* m_optionsMenu = nullptr;
    QMenu* m_languageMenu = nullptr;
    QMenu* m_helpMenu = nullptr;
    QAction* m_setGameFolderItem = nullptr;
    QAction* m_showKeyboardItem = nullptr;
    QAction* m_helpItem = nullptr;
    QAction* m_aboutItem = nullptr;
    bool m_hiddenAtStart = false;
    bool m_keysLoaded = false;
    bool m_showingKey = false;
    bool m_waitNoticeShown = false; // the notice line says the keys are still being read
    QList<int> m_lastBoxOfTab;      // the box used last on each tab, or -1
};

} // namespace talvane
