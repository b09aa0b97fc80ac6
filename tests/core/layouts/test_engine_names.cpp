// The names each engine build gives the keys of German, French and Russian
// keyboards, against the checked-in table; where a name puts a binding; what
// a pressed key or a clicked cap writes.
#include "LayoutFixture.h"
#include "TestSupport.h"
#include "core/game/EngineFolders.h"
#include "core/layouts/EngineNames.h"

#include <gtest/gtest.h>

using namespace talvane;
using namespace talvane::layouts;

namespace {

// Checks key naming in both directions: from a place on the keyboard to the name an engine build
// gives it, and from a name or character back to the place. Places are indexes into kKeyPlaces,
// looked up by XKB names such as AD11; -1 means no such key. The expected table is read once, on
// first use, and shared through a function-local static. The last test goes on to what gets
// written for a folder's set of builds, or the sentence saying why nothing is.
const layoutfixture::LayoutFixture& fixture() {
    static const layoutfixture::LayoutFixture table = layoutfixture::readLayoutFixture();
    return table;
}

// A layout other than de or fr, here ru, counts as English, so its own-language column asks the
// same as the English one.
int languageOf(const QString& layout) {
    return layout == QLatin1String("de") ? kGerman : layout == QLatin1String("fr") ? kFrench : kEnglish;
}

// Folds the three kinds of answer into one text that compares directly with a table cell. The
// switch has no default, so a compiler can warn when a kind is added.
QString shown(const PlaceName& name) {
    switch (name.kind) {
    case PlaceName::Kind::Name:
        return name.name;
    case PlaceName::Kind::Nothing:
        return QStringLiteral("none");
    case PlaceName::Kind::Unknown:
        break;
    }
    return QStringLiteral("unknown");
}

TEST(EngineNames, everyCellOfTheTable) {
    // Guards against a table read empty or short, with which the loop below would pass without
    // comparing anything.
    ASSERT_EQ(fixture().layouts.size(), 3);
    ASSERT_GE(fixture().rows.size(), 50);
    for (const layoutfixture::LayoutRow& row : fixture().rows) {
        const PlayerLayout& layout = fixture().layouts[row.layout];
        const int place = placeOfXkbName(row.place.toLatin1().constData());
        ASSERT_GE(place, 0) << row.place.toStdString();
        EXPECT_EQ(placeLabel(layout, place), row.label)
            << row.layout.toStdString() << " " << row.place.toStdString();
        // The order here is the order of row.names: entry c is compared with names[c], so a column
        // moved or added must change in both.
        const struct {
            EngineBuild build;
            int language;
            const char* column;
        } columns[] = {
            {EngineBuild::OriginalWindows, kEnglish, "original Windows, English"},
            {EngineBuild::OriginalWindows, languageOf(row.layout), "original Windows, own language"},
            {EngineBuild::OriginalLinux, kEnglish, "original Linux"},
            {EngineBuild::IortcwWindows, kEnglish, "iortcw Windows"},
            {EngineBuild::IortcwLinux, kEnglish, "iortcw X11"},
        };
        for (int c = 0; c < 5; ++c)
            EXPECT_EQ(shown(nameAt(columns[c].build, place, layout, columns[c].language)), row.names[c])
                << row.layout.toStdString() << " " << row.place.toStdString() << " " << columns[c].column;
    }
}

TEST(EngineNames, aUsKeyboardGetsTheNamesOfItsCharacters) {
    const PlayerLayout us = usLayout();
    EXPECT_TRUE(typesAsUs(us));
    EXPECT_FALSE(typesAsUs(fixture().layouts[QStringLiteral("de")]));
    for (int place = 0; place < kPlaceCount - 1; ++place) {
        const char16_t c = kKeyPlaces[place].us;
        // A semicolon cannot stand for itself, because the game reads it as the end of a command.
        const QString expected = c == u';' ? QStringLiteral("SEMICOLON") : QString(QChar(c));
        for (const EngineBuild build : {EngineBuild::OriginalWindows, EngineBuild::OriginalLinux,
                                        EngineBuild::IortcwWindows, EngineBuild::IortcwLinux})
            EXPECT_EQ(shown(nameAt(build, place, us, kEnglish)), expected) << kKeyPlaces[place].xkbName;
    }
}

// SDL numbers the letter keys by USB HID usage: A is 4, Z is 29, by the US letter.
TEST(EngineNames, iortcwNamesEveryCyrillicLetterKeyByItsUsbNumber) {
    const PlayerLayout& russian = fixture().layouts[QStringLiteral("ru")];
    int letters = 0;
    for (int place = 0; place < kPlaceCount; ++place) {
        const char16_t us = kKeyPlaces[place].us;
        if (us < u'a' || us > u'z')
            continue;
        ++letters;
        // Q comes 16 letters after A, so its key must be WORLD_20 on X11, whatever Cyrillic letter
        // it types. The Windows build names the same key by its US letter.
        EXPECT_EQ(shown(nameAt(EngineBuild::IortcwLinux, place, russian, kEnglish)),
                  QStringLiteral("WORLD_%1").arg(4 + (us - u'a')))
            << kKeyPlaces[place].xkbName;
        EXPECT_EQ(shown(nameAt(EngineBuild::IortcwWindows, place, russian, kEnglish)), QString(QChar(us)));
    }
    // The loop skips what is not a letter, so a letter missing from the place table would
    // otherwise go unnoticed.
    EXPECT_EQ(letters, 26);
}

TEST(EngineNames, theItalianAndSpanishTablesAreNotClaimed) {
    const PlayerLayout us = usLayout();
    // Place 5 has a name in the US table, yet the answer must be Unknown rather than that name.
    for (const int language : {3, 4})
        EXPECT_EQ(nameAt(EngineBuild::OriginalWindows, 5, us, language).kind, PlaceName::Kind::Unknown);
    // Any other value keeps the US table, as the engine does.
    EXPECT_EQ(shown(nameAt(EngineBuild::OriginalWindows, placeOfXkbName("AD06"), us, 7)),
              QStringLiteral("y"));
}

TEST(EngineNames, whereANameBindsAndWhichKeyACharacterIs) {
    FolderKeyboard german;
    german.layout = fixture().layouts[QStringLiteral("de")];
    // German keyboards swap two letters: AB01, the US Z key, is labelled Y, and AD06, the US Y
    // key, is labelled Z.
    const int yLabelled = placeOfXkbName("AB01"), zLabelled = placeOfXkbName("AD06");
    // The original Windows game goes by position here, so z lands on the key labelled Y; iortcw on
    // X11 goes by the typed letter.
    EXPECT_EQ(placeOfName(EngineBuild::OriginalWindows, QStringLiteral("z"), german), yLabelled);
    EXPECT_EQ(placeOfName(EngineBuild::IortcwLinux, QStringLiteral("z"), german), zLabelled);
    EXPECT_EQ(placeOfName(EngineBuild::IortcwLinux, QStringLiteral("Z"), german), zLabelled);
    // USB usage 47 is the US left bracket key, which types ü on a German keyboard. The bracket
    // itself needs AltGr there, so no key carries it as a name.
    EXPECT_EQ(placeOfName(EngineBuild::IortcwLinux, QStringLiteral("WORLD_47"), german),
              placeOfXkbName("AD11"));
    EXPECT_EQ(placeOfName(EngineBuild::IortcwLinux, QStringLiteral("["), german), -1);
    EXPECT_EQ(placeOfName(EngineBuild::OriginalWindows, QStringLiteral("SEMICOLON"), german),
              placeOfXkbName("AC10"));
    EXPECT_EQ(placeOfCharacter(german.layout, U'z'), zLabelled);
    EXPECT_EQ(placeOfCharacter(german.layout, U'Ü'), placeOfXkbName("AD11"));
    EXPECT_EQ(placeOfCharacter(german.layout, U'['), -1);
    // Russian keyboards print the Latin letters on the keys a US keyboard has them on.
    EXPECT_EQ(placeOfCharacter(fixture().layouts[QStringLiteral("ru")], U'q'), placeOfXkbName("AD01"));
    EXPECT_EQ(placeOfCharacter(german.layout, U'^'), -1) << "a dead key types no character of its own";
}

TEST(EngineNames, aPressedKeyWritesTheNameOfTheFoldersEngine) {
    FolderKeyboard keyboard;
    keyboard.layout = fixture().layouts[QStringLiteral("de")];
    // The ü key suits this test because the builds disagree on its name. Where iortcw shares a
    // folder with the original game, iortcw's name is written: both mixed cases expect WORLD_47,
    // though the original alone gets 0xfc, the Latin-1 code of ü, on Linux and = in the German
    // Windows game.
    const int u = placeOfXkbName("AD11");
    struct Case {
        game::EngineBuilds builds;
        int language;
        const char* name;
    } cases[] = {
        {EngineBuild::IortcwLinux | EngineBuild::OriginalLinux, kEnglish, "WORLD_47"},
        {EngineBuild::OriginalWindows, kEnglish, "["},
        {EngineBuild::OriginalWindows, kGerman, "="},
        {EngineBuild::OriginalLinux, kEnglish, "0xfc"},
        {EngineBuild::OriginalWindows | EngineBuild::IortcwWindows, kGerman, "WORLD_47"},
    };
    for (const Case& c : cases) {
        keyboard.builds = c.builds;
        keyboard.gameLanguage = c.language;
        EXPECT_EQ(placeWrite(u, keyboard).name, QLatin1String(c.name));
    }
    // The dead acute: iortcw on X11 gets no key; the original game on Linux gets MOUSE3's number.
    keyboard.builds = EngineBuild::IortcwLinux;
    const PlaceWrite acute = placeWrite(placeOfXkbName("AE12"), keyboard);
    EXPECT_TRUE(acute.name.isEmpty());
    EXPECT_EQ(acute.whyNothing,
              QStringLiteral("With your German keyboard, this key reaches the game as no key "
                             "at all, so nothing can be bound to it."));
    keyboard.builds = EngineBuild::OriginalWindows;
    // Place 0 is the console key. The language is still German from the last case, until the ISO
    // key's check sets English.
    EXPECT_EQ(placeWrite(0, keyboard).whyNothing,
              QStringLiteral("This key opens the game's console: a binding on it never runs."));
    // Keys that never run for another reason say so in a sentence of their own: the ISO key, which the
    // English game's table leaves as key 0, and the French * key, whose * iortcw never runs unshifted.
    keyboard.gameLanguage = kEnglish;
    EXPECT_EQ(placeWrite(placeOfXkbName("LSGT"), keyboard).whyNothing,
              QStringLiteral("A binding on this key never runs."));
    FolderKeyboard french;
    french.layout = fixture().layouts[QStringLiteral("fr")];
    french.builds = EngineBuild::IortcwLinux;
    const PlaceWrite star = placeWrite(placeOfXkbName("BKSL"), french);
    EXPECT_TRUE(star.name.isEmpty());
    EXPECT_EQ(star.whyNothing, QStringLiteral("A binding on this key never runs."));
}

} // namespace
