#pragma once

#include "platform/Files.h"

#include <QList>
#include <QMainWindow>
#include <QString>

class QAction;
class QLabel;
class QPushButton;

namespace talvane {

class KeyBox;
class TabControl;

// The main window: the 39 key boxes on five tabs, Save, and the menus. It
// owns the run's state: the game folder (Label40), the auto-load choice
// (Label41), GameDir, INIPath and KeyName.
class Form1 : public QMainWindow {
    Q_OBJECT
public:
    Form1();

    // The start-up sequence, run once when the window is loaded.
    void Form_Load();
    // Whether start-up left the window hidden for the game folder dialog.
    bool hiddenAtStart() const { return m_hiddenAtStart; }

    KeyBox* box(int index) const { return m_boxes.at(index); } // index 0 is Text1
    QAction* showKeyboardItem() const { return m_mnuShowKeyboard; }
    TabControl* tabs() const { return m_tabs; }

    QLabel* Label40 = nullptr; // the game folder
    QLabel* Label41 = nullptr; // the auto-load choice
    QString GameDir;
    QString INIPath;
    QString KeyName;

    void Get_GamePath(const QString& subKey, const QString& valueName);
    void ReadINI();
    platform::FileResult WriteINI();
    void KeyPad_Check();
    void KB_Check();
    platform::FileResult Add_Autoexec();

    void Command1_Click(); // Save
    void mnuRTCWDiritem_Click();
    void mnuHelpitem_Click();
    void mnuAboutitem_Click();

protected:
    void closeEvent(QCloseEvent* event) override; // the shutdown sequence

private:
    void buildMenus();
    void buildRows();
    void Text_Change(int index);

    TabControl* m_tabs = nullptr;
    QList<KeyBox*> m_boxes;
    QPushButton* m_save = nullptr;
    QAction* m_mnuShowKeyboard = nullptr;
    bool m_hiddenAtStart = false;
};

} // namespace talvane
