// What the player's layout means for a box: where its name lands in each
// engine that may run, against the key the player meant, and the one-click
// name that binds that key everywhere.
#include "Boxes.h"
#include "LayoutFixture.h"
#include "TestSupport.h"
#include "core/commands/Catalogue.h"
#include "core/game/EngineFolders.h"
#include "core/hints/BoxHints.h"
#include "core/hints/LayoutHints.h"

#include <gtest/gtest.h>

using namespace talvane;
using layouts::EngineBuild;

namespace {

// The fixture is read once, on the first call, and shared by the tests after that. Each call hands
// back a copy, so a test may change its layout, as the unknown-layout test does with the id,
// without touching the others. A name the fixture does not hold gives a default layout instead of
// an error.
layouts::PlayerLayout fixtureLayout(const char* name) {
    static const layoutfixture::LayoutFixture fixture = layoutfixture::readLayoutFixture();
    return fixture.layouts.value(QString::fromLatin1(name));
}

// Builds is a set of flags, so one map can stand for several engines at once. The language matters
// to the original game: in the table below 0 goes with the English game and 2 with the German one,
// and the same z on the same German keyboard gets a hint under 0 and none under 2.
layouts::KeyMap keyMap(const layouts::PlayerLayout& layout, game::EngineBuilds builds, int language = 0) {
    layouts::FolderKeyboard keyboard;
    keyboard.layout = layout;
    keyboard.builds = builds;
    keyboard.gameLanguage = language;
    return layouts::KeyMap(keyboard);
}

// Each row is one layout, set of engines, game language and box text. On a German keyboard Z and Y
// are swapped against the US one, so the English original runs z on the key labelled Y, and a
// player who means the Z key has to write y. The German original and iortcw both agree with the
// label, so those rows expect silence.
TEST(LayoutHints, whereANameLandsAgainstTheKeyMeant) {
    const layouts::PlayerLayout german = fixtureLayout("de"), french = fixtureLayout("fr"),
                                russian = fixtureLayout("ru");
    // The id is the name the sentences quote, and a layout with an empty id gets no sentence at
    // all, so the US layout needs one before it can appear in the expected text.
    layouts::PlayerLayout namedUs = layouts::usLayout();
    namedUs.id = QStringLiteral("English (US)");
    // Two engines that read z differently on a German keyboard: y would put the original on the Z
    // key but move iortcw to the Y key, so the row using both expects the sentence and no
    // suggestion.
    const game::EngineBuilds windows = EngineBuild::OriginalWindows | EngineBuild::IortcwWindows;
    struct Case {
        const char* what;
        layouts::PlayerLayout layout;
        game::EngineBuilds builds;
        int language;
        // Both this and the suggestion are read as UTF-8, because a row holds ü.
        const char* text;
        // The full list in order, compared word for word; an empty list means the layout gives
        // nothing to say.
        QStringList lines;
        const char* suggestion;
    } cases[] = {
        {"German keys, English original on Windows",
         german,
         EngineBuild::OriginalWindows,
         0,
         "z",
         {"With your German keyboard, the original game (1.4) runs z on the key labelled Y. Use y for your Z "
          "key."},
         "y"},
        {"the German original agrees with the keyboard",
         german,
         EngineBuild::OriginalWindows,
         2,
         "z",
         {},
         ""},
        {"iortcw goes by the character", german, EngineBuild::IortcwLinux, 0, "z", {}, ""},
        {"engines that disagree get no one-click fix",
         german,
         windows,
         0,
         "z",
         {"With your German keyboard, the original game (1.4) runs z on the key labelled Y. Use y for your Z "
          "key."},
         ""},
        {"a character on no key",
         german,
         EngineBuild::IortcwLinux,
         0,
         "[",
         {"With your German keyboard, no key sends [ to iortcw."},
         ""},
        {"a character the game cannot read",
         german,
         EngineBuild::IortcwLinux,
         0,
         "ü",
         {"With your German keyboard, iortcw calls your Ü key WORLD_47."},
         "WORLD_47"},
        {"what the other engine calls a WORLD key",
         german,
         EngineBuild::IortcwLinux | EngineBuild::OriginalLinux,
         0,
         "WORLD_47",
         {"With your German keyboard, the original game (1.4) calls your Ü key 0xfc."},
         ""},
        {"AZERTY, English original",
         french,
         EngineBuild::OriginalWindows,
         0,
         "a",
         {"With your French keyboard, the original game (1.4) runs a on the key labelled Q. Use q for your A "
          "key."},
         "q"},
        {"AZERTY digits are the top row's", french, EngineBuild::IortcwWindows, 0, "1", {}, ""},
        {"Russian letters under iortcw on X11",
         russian,
         EngineBuild::IortcwLinux,
         0,
         "q",
         {"With your Russian keyboard, no key sends q to iortcw. Use WORLD_20 for your Й key."},
         "WORLD_20"},
        {"Russian letters under iortcw on Windows", russian, EngineBuild::IortcwWindows, 0, "q", {}, ""},
        {"a German game on a US keyboard",
         namedUs,
         EngineBuild::OriginalWindows,
         2,
         "z",
         {"With your English (US) keyboard, the original game (1.4) runs z on the key labelled Y. Use y for "
          "your "
          "Z key."},
         "y"},
        {"a US keyboard and the English game", namedUs, windows | EngineBuild::OriginalLinux, 0, "z", {}, ""},
        {"keys outside the main block", german, EngineBuild::OriginalWindows, 0, "F5", {}, ""},
    };
    for (const Case& c : cases) {
        // The map is built anew for every row, so no engine or language carries over from the row
        // before.
        const hints::LayoutHint hint =
            hints::layoutHint(QString::fromUtf8(c.text), keyMap(c.layout, c.builds, c.language));
        EXPECT_EQ(hint.lines, c.lines) << c.what;
        EXPECT_EQ(hint.suggestion, QString::fromUtf8(c.suggestion)) << c.what;
    }
}

// The layout keeps all its German keys and loses only its name. A named German layout does get a
// sentence for z under this same engine, so the empty result here can come only from the missing
// id.
TEST(LayoutHints, anUnknownLayoutClaimsNothing) {
    layouts::PlayerLayout unnamed = fixtureLayout("de");
    unnamed.id.clear();
    for (const char* text : {"z", "ü", "[", "WORLD_47"})
        EXPECT_TRUE(hints::layoutHint(QString::fromUtf8(text), keyMap(unnamed, EngineBuild::OriginalWindows))
                        .lines.isEmpty())
            << text;
}

// Three boxes show how the layout's hints combine with the other checks on a box: a layout problem
// alone, a name that Save refuses as well, and a name with a problem that has nothing to do with
// the layout.
TEST(LayoutHints, boxHintsMarkTheBoxAndOfferTheFix) {
    constexpr int kPathCleared = test::boxOf("Statements", "Path Cleared");
    constexpr int kEnemyWeak = test::boxOf("Statements", "Enemy Weak!");
    constexpr int kAllClear = test::boxOf("Statements", "All Clear");
    // One empty text per box, since the hints come back under the same box numbers as the texts.
    QStringList texts(commands::kBoxCount);
    texts[kPathCleared] = QStringLiteral("z");
    texts[kEnemyWeak] = QStringLiteral("ü");
    texts[kAllClear] = QStringLiteral("Q"); // the console's own problem comes first
    const layouts::KeyMap keys = keyMap(fixtureLayout("de"), EngineBuild::OriginalWindows);
    const QList<hints::BoxHints> all = hints::boxHints(texts, hints::BoundKeys(), keys);
    EXPECT_TRUE(all[kPathCleared].isProblem());
    EXPECT_EQ(all[kPathCleared].suggestion, QStringLiteral("y"));
    // The refusal leads the problems and the layout's sentence closes the lines, so both reach the
    // player. The English original calls the Ü key [, as that key sits where a US keyboard has its
    // bracket, and this becomes the suggestion.
    EXPECT_TRUE(all[kEnemyWeak].problems.first().contains(QStringLiteral("Save will refuse it")));
    EXPECT_EQ(all[kEnemyWeak].lines.last(),
              QStringLiteral("With your German keyboard, the original game (1.4) calls your Ü key [."));
    EXPECT_EQ(all[kEnemyWeak].suggestion, QStringLiteral("["));
    EXPECT_EQ(all[kAllClear].suggestion, QStringLiteral("q"));
    // The only suggestion slot is taken by the lower-case q, so no sentence about the keyboard may
    // appear beside it.
    EXPECT_FALSE(all[kAllClear].lines.join('\n').contains(QStringLiteral("keyboard")))
        << all[kAllClear].lines.join('\n');
    // Without the key map, nothing of the layout.
    EXPECT_TRUE(hints::boxHints(texts, hints::BoundKeys())[kPathCleared].lines.isEmpty())
        << hints::boxHints(texts, hints::BoundKeys())[kPathCleared].lines.join('\n');
}

} // namespace
