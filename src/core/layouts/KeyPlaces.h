#pragma once

#include <QString>

#include <array>

// The keys of the keyboard's main block that type characters, by their place
// on the keyboard: the names a key gets in the game depend on the player's
// layout only for these. A place is the same key whatever the layout says it
// types: XKB names it (AE01 is the key a US layout types 1 with), Linux and
// Windows give it one number (the evdev code, which is also the PC scan code
// Windows reports for these keys), SDL gives it another.
namespace talvane::layouts {

struct KeyPlace {
    const char* xkbName; // "TLDE", "AE01" ... "LSGT"
    int code;            // evdev key code = Windows scan code (X11 reports code + 8)
    int sdlScancode;     // SDL's number for the place (USB HID usage)
    char16_t us;         // what a US layout types there without Shift; 0 for the ISO key beside left Shift
};

inline constexpr int kPlaceCount = 48;
extern const std::array<KeyPlace, kPlaceCount> kKeyPlaces;

// The place with this evdev code / Windows scan code, or -1.
int placeOfCode(int code);
// The place with this XKB key name, or -1.
int placeOfXkbName(const char* name);

} // namespace talvane::layouts
