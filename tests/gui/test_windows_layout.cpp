// The player's layout as the program reads it from Windows: the thread's
// keyboard layout, its language's name, and the places of the scan codes Qt
// reports. Under Wine without a display the keys are those of the US layout.
#include "TestSupport.h"

#include "gui/system/SystemLayoutBackend.h"
#include "gui/system/SystemLayoutReader.h"

#include <QKeyEvent>

#include <windows.h>

using namespace talvane;

namespace {

TEST(WindowsLayoutTest, TheThreadsLayoutIsReadAndNamed) {
    SystemLayoutReader keyboard;
    const layouts::PlayerLayout& layout = keyboard.layout();
    // Wine takes the thread's layout from the user's locale: US English where none is set.
    if (LOWORD(reinterpret_cast<quintptr>(GetKeyboardLayout(0))) == 0x0409)
        EXPECT_EQ(layout.id, QStringLiteral("English"));
    else
        EXPECT_TRUE(layout.isKnown());
    // Every place but the ISO key types what the US table says, with Shift and without.
    const layouts::PlayerLayout us = layouts::usLayout();
    for (int place = 0; place < layouts::kPlaceCount; ++place) {
        if (place == layouts::placeOfXkbName("LSGT"))
            continue;
        EXPECT_EQ(layout.keys[place], us.keys[place]) << layouts::kKeyPlaces[place].xkbName;
    }
}

TEST(WindowsLayoutTest, ScanCodesArePlaces) {
    const struct {
        quint32 scanCode;  // as Qt reports it: bit 8 marks an extended key
        const char* place; // nullptr: none
    } cases[] = {{0x29, "TLDE"},   {0x02, "AE01"}, {0x15, "AD06"}, {0x1a, "AD11"},
                 {0x2c, "AB01"},   {0x56, "LSGT"}, {0x35, "AB10"}, {0x135, nullptr}, // the keypad's /
                 {0x11c, nullptr},                                                   // the keypad's Enter
                 {0x1c, nullptr},  {0x3f, nullptr}};                                 // Enter, F5
    for (const auto& c : cases) {
        const QKeyEvent event(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, c.scanCode, 0, 0);
        EXPECT_EQ(placeOfKeyEvent(event), c.place ? layouts::placeOfXkbName(c.place) : -1) << c.scanCode;
    }
}

} // namespace
