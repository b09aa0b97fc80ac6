#pragma once

#include "TestSupport.h"

#include <QStringList>

namespace talvane {
class Form1;
class KeyBox;
} // namespace talvane

namespace talvane::test {

// A GUI test: its own game folder and registry store, messages recorded
// instead of shown, and every window unloaded afterwards.
class GuiTest : public TempFolders {
protected:
    void SetUp() override;
    void TearDown() override;

    // Stores the game folder as GamePath, as the folder dialog does.
    void storeGamePath(const QString& path) const;
    // Loads the main window (its start-up runs) and shows it unless it stays hidden.
    Form1* start();
    KeyBox* box(int number) const; // Text1 ... Text39 of the loaded main window
    // Unloads every window and lets their deletion happen.
    static void unloadAll();

    QStringList messages;
};

} // namespace talvane::test
