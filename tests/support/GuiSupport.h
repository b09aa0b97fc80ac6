#pragma once

#include "TestSupport.h"

#include <QPoint>
#include <QString>
#include <QStringList>

#include <memory>

namespace talvane {
class KeyBox;
class KeyboardWindow;
class MainWindow;
class Program;
} // namespace talvane

class QWidget;

namespace talvane::test {

// Hovers over the widget at a point and gives the tooltip that appears as the
// player reads it: its text, rendered the way the tooltip renders it (as HTML
// when Qt takes it for rich text). Empty when no tooltip shows.
QString shownToolTip(QWidget* widget, QPoint at);

// Closes every menu that is open, the innermost first.
void closePopups();

// A GUI test: its own game folder and registry store, messages recorded
// instead of shown, no browser opened and no program started, and every window
// and menu closed afterwards.
class GuiTest : public TempFolders {
protected:
    GuiTest();
    ~GuiTest() override;
    void TearDown() override;

    // Stores the game folder as GamePath, as the folder dialog does.
    void storeGamePath(const QString& path) const;
    // Starts the program: the main window loads (its start-up runs) and shows
    // unless it stays hidden for the folder dialog; returns once the stored
    // keys, read off the window's thread, are in the boxes.
    MainWindow* start();
    // The same, returning as soon as the window is there.
    MainWindow* startWithoutWaiting();
    // Waits until the loaded main window has its stored keys (a few seconds at most).
    void waitForKeys() const;
    Program& program() const { return *m_program; }
    // The loaded main window's box with this catalogue index: box(boxOf("Requests", "Medic!")).
    KeyBox* box(int index) const;
    // Activates the main window and clicks the middle of the box, as a player
    // does before typing: a click that brings the focus selects the whole text.
    void clickBox(int index) const;
    // Clicks the box and types the text where the click left it.
    void typeInBox(int index, const QString& text) const;
    // Clicks the box, selects its whole text and types the text over it; an
    // empty text presses Delete, which empties the box.
    void replaceText(int index, const QString& text) const;
    // Clicks Save; messages then holds only what Save said.
    void clickSave();
    // Triggers one of the main window's menu items, named by its object name.
    void chooseMenuItem(const char* item) const;
    // Options → Show Keyboard; gives the keyboard window it opened.
    KeyboardWindow* openKeyboard() const;
    // Options → Set RTCW Dir..., the folder opened in the list, "Auto Load Radio CFG"
    // ticked or not, and Set Dir: as a player chooses the game folder.
    void chooseGameFolder(const QString& folder, bool autoLoad) const;
    // Waits (a few seconds at most) until the game's config, read on a thread
    // of its own, has been read and the boxes show what it binds.
    void waitForGameConfig() const;
    // Closes every window and lets their deletion happen.
    void unloadAll() const;

    QStringList messages;

private:
    // The message box, the browser and the program starter, replaced.
    struct Seams;
    std::unique_ptr<Seams> m_seams;
    // Ends before the seams above, which its windows may still use.
    std::unique_ptr<Program> m_program;
};

// A GUI test that starts the program on its game folder, stored as the folder
// dialog stores it: the main window shows with the stored keys in it.
class StartedGuiTest : public GuiTest {
protected:
    void SetUp() override;

    MainWindow* m_main = nullptr;
};

} // namespace talvane::test
