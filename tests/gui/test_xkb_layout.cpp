// What the player's layout is for keymaps compiled from the system's keymap
// files, as the X server would hand them over: the characters on the places,
// the dead keys in their spacing form, the name, the group. Needs the keymap
// files (xkb-data); no display. Off X11 (here Qt's offscreen platform) the
// program reads nothing and claims nothing.
#include "TestSupport.h"

#include "gui/PlayerKeyboard.h"
#include "gui/XkbLayout.h"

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
    };
    // What the key caps of each layout show, lower case.
    const Case cases[] = {
        {"de", 0, "AD06", U'z', false},
        {"de", 0, "AB01", U'y', false},
        {"de", 0, "AE11", U'ß', false},
        {"de", 0, "AE12", U'\u00b4', true},
        {"de", 0, "AD11", U'ü', false},
        {"de", 0, "AD12", U'+', false},
        {"de", 0, "AC10", U'ö', false},
        {"de", 0, "AC11", U'ä', false},
        {"de", 0, "BKSL", U'#', false},
        {"de", 0, "TLDE", U'^', true},
        {"de", 0, "LSGT", U'<', false},
        {"de", 0, "AB10", U'-', false},
        {"de", 0, "AE01", U'1', false},
        {"de", 0, "AC01", U'a', false},

        {"fr", 0, "AD01", U'a', false},
        {"fr", 0, "AD02", U'z', false},
        {"fr", 0, "AC01", U'q', false},
        {"fr", 0, "AC10", U'm', false},
        {"fr", 0, "AB01", U'w', false},
        {"fr", 0, "AE01", U'&', false},
        {"fr", 0, "AE02", U'é', false},
        {"fr", 0, "AE03", U'"', false},
        {"fr", 0, "AE04", U'\'', false},
        {"fr", 0, "AE05", U'(', false},
        {"fr", 0, "AE11", U')', false},
        {"fr", 0, "AD11", U'^', true},
        {"fr", 0, "AD12", U'$', false},
        {"fr", 0, "AC11", U'ù', false},
        {"fr", 0, "BKSL", U'*', false},
        {"fr", 0, "AB07", U',', false},
        {"fr", 0, "AB08", U';', false},
        {"fr", 0, "AB09", U':', false},
        {"fr", 0, "AB10", U'!', false},
        {"fr", 0, "TLDE", U'²', false},

        {"ru", 0, "AD01", U'й', false},
        {"ru", 0, "AD11", U'х', false},
        {"ru", 0, "AC10", U'ж', false},
        {"ru", 0, "AB08", U'б', false},
        {"ru", 0, "AB10", U'.', false},
        {"ru", 0, "TLDE", U'ё', false},
        {"ru", 0, "AE01", U'1', false},

        // The second group of a keymap with two.
        {"us,ru", 1, "AD01", U'й', false},
        {"us,ru", 1, "AB08", U'б', false},
        {"us,ru", 0, "AD01", U'q', false},
    };
    for (const Case& c : cases) {
        const int place = placeOfXkbName(c.place);
        ASSERT_GE(place, 0) << c.place;
        const layouts::LayoutKey key = compiled(c.layout, c.group).keys[place];
        EXPECT_EQ(key.character, c.character) << c.layout << " group " << c.group << " " << c.place;
        EXPECT_EQ(key.dead, c.dead) << c.layout << " group " << c.group << " " << c.place;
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
        EXPECT_EQ(compiled(c.layout, c.group).name, QString::fromUtf8(c.name))
            << c.layout << " group " << c.group;
}

TEST_F(XkbLayoutTest, UsKeymapTypesWhatTheTableSaysOnEveryPlace) {
    // Every place's key code and US character at once: a slip in either shows here.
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

TEST(PlayerKeyboardOffX11, IsTheUsLayoutUnnamedAndPlacesNoKey) {
    PlayerKeyboard keyboard;
    EXPECT_EQ(keyboard.layout(), layouts::usLayout());
    // The X key code of AD06: on another platform the same number means something else.
    const QKeyEvent event(QEvent::KeyPress, Qt::Key_Y, Qt::NoModifier, 29, 0, 0);
    EXPECT_EQ(placeOfKeyEvent(event), -1);
}

} // namespace
