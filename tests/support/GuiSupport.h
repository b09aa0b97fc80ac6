#pragma once

#include "TestSupport.h"
#include "gui/system/Shell.h"
#include "gui/windows/MessageBox.h"

#include <QPoint>
#include <QStringList>

#include <memory>

namespace talvane {
class KeyBox;
class MainWindow;
class Program;
} // namespace talvane

class QWidget;

namespace talvane::test {

// Hovers over the widget at a point and gives the tooltip that appears as the
// player reads it: its text, rendered the way the tooltip renders it (as HTML
// when Qt takes it for rich text). Empty when no tooltip shows.
QString shownToolTip(QWidget* widget, QPoint at);

// A GUI test: its own game folder and registry store, messages recorded
// instead of shown, no browser opened and no program started, and every window
// closed afterwards.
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
    // Triggers one of the main window's menu items, named by its object name.
    void chooseMenuItem(const char* item) const;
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
    ScopedMessageHandler m_recordMessages{[this](const QString& text) { messages << text; }};
    ScopedWebAddressOpener m_openNoAddress{[](const QString&) {}};
    ScopedProgramStarter m_startNoProgram{[](const QString&) { return false; }};
    // Ends before the seams above, which its windows may still use.
    std::unique_ptr<Program> m_program;
};

} // namespace talvane::test
