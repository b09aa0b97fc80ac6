// What the player's layout is for keymaps compiled from the system's keymap
// files, as the X server would hand them over: the characters on the places,
// the dead keys in their spacing form, the name, the group. Needs the keymap
// files (xkb-data); no display. Off X11 (here Qt's offscreen platform) the
// program reads no layout and claims nothing, but still knows a key's place.
#include "LayoutFixture.h"
#include "TestSupport.h"

#include "gui/system/SystemLayoutReader.h"
#include "gui/system/XkbLayout.h"

#include <QFileInfo>
#include <QKeyEvent>

using namespace talvane;
using layouts::kKeyPlaces;
using layouts::placeOfXkbName;

namespace {

bool haveKeymapFiles() {
    const QByteArray root = qgetenv("XKB_CONFIG_ROOT");
    return QFileInfo::exists(QString::fromLocal8Bit(root.isEmpty() ? "/usr/share/X11/xkb" : root) +
                             QStringLiteral("/symbols/de"));
}

layouts::PlayerLayout compiled(const char* layout, xkb_layout_index_t group) {
    xkb_rule_names names{};
    names.layout = layout;
    return layoutFromXkbNames(names, group);
}

class XkbLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!haveKeymapFiles())
            GTEST_SKIP() << "needs the XKB keymap files (package xkb-data; scripts/deps.sh installs it)";
    }
};

TEST_F(XkbLayoutTest, PlacesTypeWhatTheirLabelsSay) {
    struct Case {
        const char* layout;
        xkb_layout_index_t group;
        const char* place;
        char32_t character;
        bool dead;
        char32_t shifted;
    };
    // What the key caps of each layout show: lower case, then with Shift.
    // clang-format off
    const Case cases[] = {
        {"de", 0, "AD06", U'z', false, U'Z'},      {"de", 0, "AB01", U'y', false, U'Y'},
        {"de", 0, "AE11", U'ß', false, U'?'},      {"de", 0, "AE12", U'\u00b4', true, U'`'},
        {"de", 0, "AD11", U'ü', false, U'Ü'},      {"de", 0, "AD12", U'+', false, U'*'},
        {"de", 0, "AC10", U'ö', false, U'Ö'},      {"de", 0, "AC11", U'ä', false, U'Ä'},
        {"de", 0, "BKSL", U'#', false, U'\''},     {"de", 0, "TLDE", U'^', true, U'°'},
        {"de", 0, "LSGT", U'<', false, U'>'},      {"de", 0, "AB10", U'-', false, U'_'},
        {"de", 0, "AE01", U'1', false, U'!'},      {"de", 0, "AE03", U'3', false, U'§'},
        {"de", 0, "AC01", U'a', false, U'A'},

        {"fr", 0, "AD01", U'a', false, U'A'},      {"fr", 0, "AD02", U'z', false, U'Z'},
        {"fr", 0, "AC01", U'q', false, U'Q'},      {"fr", 0, "AC10", U'm', false, U'M'},
        {"fr", 0, "AB01", U'w', false, U'W'},      {"fr", 0, "AE01", U'&', false, U'1'},
        {"fr", 0, "AE02", U'é', false, U'2'},      {"fr", 0, "AE03", U'"', false, U'3'},
        {"fr", 0, "AE04", U'\'', false, U'4'},     {"fr", 0, "AE05", U'(', false, U'5'},
        {"fr", 0, "AE11", U')', false, U'°'},      {"fr", 0, "AD11", U'^', true, U'\u00a8'},
        {"fr", 0, "AD12", U'$', false, U'£'},      {"fr", 0, "AC11", U'ù', false, U'%'},
        {"fr", 0, "BKSL", U'*', false, U'µ'},      {"fr", 0, "AB07", U',', false, U'?'},
        {"fr", 0, "AB08", U';', false, U'.'},      {"fr", 0, "AB09", U':', false, U'/'},
        {"fr", 0, "AB10", U'!', false, U'§'},      {"fr", 0, "TLDE", U'²', false, U'~'},

        {"ru", 0, "AD01", U'й', false, U'Й'},      {"ru", 0, "AD11", U'х', false, U'Х'},
        {"ru", 0, "AC10", U'ж', false, U'Ж'},      {"ru", 0, "AB08", U'б', false, U'Б'},
        {"ru", 0, "AB10", U'.', false, U','},      {"ru", 0, "TLDE", U'ё', false, U'Ё'},
        {"ru", 0, "AE01", U'1', false, U'!'},      {"ru", 0, "AE03", U'3', false, U'№'},

        // The second group of a keymap with two.
        {"us,ru", 1, "AD01", U'й', false, U'Й'},   {"us,ru", 1, "AB08", U'б', false, U'Б'},
        {"us,ru", 0, "AD01", U'q', false, U'Q'},
    };
    // clang-format on
    for (const Case& c : cases) {
        const int place = placeOfXkbName(c.place);
        ASSERT_GE(place, 0) << c.place;
        const layouts::LayoutKey key = compiled(c.layout, c.group).keys[place];
        EXPECT_EQ(key.character, c.character) << c.layout << " group " << c.group << " " << c.place;
        EXPECT_EQ(key.dead, c.dead) << c.layout << " group " << c.group << " " << c.place;
        EXPECT_EQ(key.shifted, c.shifted)
            << c.layout << " group " << c.group << " " << c.place << " with Shift";
    }
}

TEST_F(XkbLayoutTest, LayoutsAreNamedAsTheSystemNamesThem) {
    const struct {
        const char* layout;
        xkb_layout_index_t group;
        const char* name;
    } cases[] = {{"us", 0, "English (US)"}, {"de", 0, "German"},          {"fr", 0, "French"},
                 {"ru", 0, "Russian"},      {"us,ru", 0, "English (US)"}, {"us,ru", 1, "Russian"}};
    for (const auto& c : cases)
        EXPECT_EQ(compiled(c.layout, c.group).id, QString::fromUtf8(c.name))
            << c.layout << " group " << c.group;
}

TEST_F(XkbLayoutTest, UsKeymapTypesWhatTheTableSaysOnEveryPlace) {
    // Every place's key code and US characters at once: a slip in any shows here.
    const layouts::PlayerLayout us = compiled("us", 0);
    const layouts::PlayerLayout expected = layouts::usLayout();
    for (int place = 0; place < layouts::kPlaceCount; ++place)
        EXPECT_EQ(us.keys[place], expected.keys[place]) << kKeyPlaces[place].xkbName;
    EXPECT_TRUE(layouts::typesAsUs(us));
    EXPECT_FALSE(layouts::typesAsUs(compiled("de", 0)));
}

TEST_F(XkbLayoutTest, WhatCannotBeReadIsTheUsLayoutUnnamed) {
    // A layout the keymap files do not have, a group the keymap does not have, no keymap.
    EXPECT_EQ(compiled("no-such-layout", 0), layouts::usLayout());
    EXPECT_EQ(compiled("de", 1), layouts::usLayout());
    EXPECT_EQ(layoutFromXkb(nullptr, 0), layouts::usLayout());
    EXPECT_FALSE(layouts::usLayout().isKnown());
}

TEST(SystemLayoutReaderOffX11, IsTheUsLayoutUnnamedButPlacesKeys) {
    SystemLayoutReader keyboard;
    EXPECT_EQ(keyboard.layout(), layouts::usLayout());
    // Qt on Linux gives every platform's key events XKB's key numbers: evdev code plus 8.
    const QKeyEvent event(QEvent::KeyPress, Qt::Key_Y, Qt::NoModifier, 29, 0, 0);
    EXPECT_EQ(placeOfKeyEvent(event), placeOfXkbName("AD06"));
}

// The layouts the engines' table is checked with are the ones the keymap files give.
TEST(XkbLayout, theKeymapFilesTypeWhatTheEnginesTableAssumes) {
    if (!haveKeymapFiles())
        GTEST_SKIP() << "needs the keymap files (xkb-data)";
    const layoutfixture::LayoutFixture fixture = layoutfixture::readLayoutFixture();
    ASSERT_EQ(fixture.layouts.size(), 3);
    for (auto it = fixture.layouts.cbegin(); it != fixture.layouts.cend(); ++it) {
        const layouts::PlayerLayout xkb = compiled(it.key().toLatin1().constData(), 0);
        EXPECT_EQ(xkb.id, it.value().id);
        for (int place = 0; place < layouts::kPlaceCount; ++place)
            EXPECT_EQ(xkb.keys[place], it.value().keys[place])
                << it.key().toStdString() << " " << kKeyPlaces[place].xkbName;
    }
}

} // namespace
