/*
 * Holds the one table that ties each key's XKB name, evdev code, SDL number and US character
 * together, and searches it from the front by name or by code. The index of a row is the place
 * itself, and usLayout() pairs its string of shifted characters with the rows by that index and
 * takes the last row for the ISO key, so the rows cannot be reordered alone.
 */
#include "core/layouts/KeyPlaces.h"

#include <cstring>

namespace talvane::layouts {

// SDL numbers letters from A = 4 in alphabet order, the digits 1-9 from 30 and
// 0 as 39; the rest of the block from 45 on, the ISO key beside Shift as 100.
const std::array<KeyPlace, kPlaceCount> kKeyPlaces = {{
    {"TLDE", 41, 53, u'`'},  {"AE01", 2, 30, u'1'},  {"AE02", 3, 31, u'2'},  {"AE03", 4, 32, u'3'},
    {"AE04", 5, 33, u'4'},   {"AE05", 6, 34, u'5'},  {"AE06", 7, 35, u'6'},  {"AE07", 8, 36, u'7'},
    {"AE08", 9, 37, u'8'},   {"AE09", 10, 38, u'9'}, {"AE10", 11, 39, u'0'}, {"AE11", 12, 45, u'-'},
    {"AE12", 13, 46, u'='},  {"AD01", 16, 20, u'q'}, {"AD02", 17, 26, u'w'}, {"AD03", 18, 8, u'e'},
    {"AD04", 19, 21, u'r'},  {"AD05", 20, 23, u't'}, {"AD06", 21, 28, u'y'}, {"AD07", 22, 24, u'u'},
    {"AD08", 23, 12, u'i'},  {"AD09", 24, 18, u'o'}, {"AD10", 25, 19, u'p'}, {"AD11", 26, 47, u'['},
    {"AD12", 27, 48, u']'},  {"AC01", 30, 4, u'a'},  {"AC02", 31, 22, u's'}, {"AC03", 32, 7, u'd'},
    {"AC04", 33, 9, u'f'},   {"AC05", 34, 10, u'g'}, {"AC06", 35, 11, u'h'}, {"AC07", 36, 13, u'j'},
    {"AC08", 37, 14, u'k'},  {"AC09", 38, 15, u'l'}, {"AC10", 39, 51, u';'}, {"AC11", 40, 52, u'\''},
    {"BKSL", 43, 49, u'\\'}, {"AB01", 44, 29, u'z'}, {"AB02", 45, 27, u'x'}, {"AB03", 46, 6, u'c'},
    {"AB04", 47, 25, u'v'},  {"AB05", 48, 5, u'b'},  {"AB06", 49, 17, u'n'}, {"AB07", 50, 16, u'm'},
    {"AB08", 51, 54, u','},  {"AB09", 52, 55, u'.'}, {"AB10", 53, 56, u'/'}, {"LSGT", 86, 100, 0},
}};

// Compares only the evdev column: 30 gives place 25 (AC01), though 30 is also SDL's number for
// AE01. An X11 keycode needs its 8 taken off first.
int placeOfCode(int code) {
    for (int place = 0; place < kPlaceCount; ++place)
        if (kKeyPlaces[place].code == code)
            return place;
    // Not an index: callers must test for it before using the result on an array of keys.
    return -1;
}

// The match is exact and case-sensitive, and strcmp needs a non-null, zero-terminated name.
int placeOfXkbName(const char* name) {
    for (int place = 0; place < kPlaceCount; ++place)
        if (std::strcmp(kKeyPlaces[place].xkbName, name) == 0)
            return place;
    return -1;
}

} // namespace talvane::layouts
