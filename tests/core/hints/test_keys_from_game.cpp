// The voice chats a player bound in the game, as the boxes pick them up.
#include "Boxes.h"
#include "TestSupport.h"
#include "core/commands/Catalogue.h"
#include "core/hints/KeysFromGame.h"

using namespace talvane;
using talvane::test::boxOf;

namespace {

// Each line of a config alone: the box it fills with which key, or none.
TEST(KeysFromGame, OnlyAPlainVoiceChatOfTheCatalogueFillsItsBox) {
    struct Case {
        QByteArray line;
        int box; // -1: no box
        const char* key;
    };
    const Case cases[] = {
        {"bind F5 \"vsay_team Medic\"", boxOf("Requests", "Medic!"), "F5"},
        {"bind KP_END \"vsay_team PathCleared\"", boxOf("Statements", "Path Cleared"), "kp_end"},
        {"bind SPACE \"vsay Hi\"", boxOf("Global", "Hi"), "space"},
        {"bind MOUSE4 \"VSAY_TEAM needammo\"", boxOf("Requests", "Ammo!"), "MOUSE4"},
        {"bind 1 \"vsay Thanks\"", boxOf("Global", "Thanks"), "1"},
        {"bind t \"vsay_team Thanks\"", boxOf("Talk", "Thanks"), "t"},
        {"bind F9 \"vsay_team  IamLieutenant \"", boxOf("Class", "I'm a Lieutenant"), "F9"},
        {"bind F10 vsay_team Sorry", boxOf("Talk", "Sorry"), "F10"}, // the game joins the words
        {"bind F11 \"vsay_team\tDisarmDynamite\"", boxOf("Commands", "Disarm dynamite"), "F11"},
        {"bind F5 \"vsay_team Medic now\"", -1, ""},
        {"bind F5 \"vsay_team Medic; vsay Hi\"", -1, ""},
        {"bind F5 \"weaponbank 1; vsay Hi\"", -1, ""},
        {"bind F5 \"vsay_team Custom\"", -1, ""},
        {"bind F5 \"say_team Medic\"", -1, ""},
        {"bind F5 \"vsay_teamMedic\"", -1, ""},
        {"bind F5 \"vsay_team HoldYourFire2\"", -1, ""},
        {"bind F5 \"+forward\"", -1, ""},
        {"bind F5 \"vsay_team Medic\"\nunbind F5", -1, ""},
        // Key names a hand-edited config may hold that no engine binds, or Save refuses.
        {"bind \"F9;quit\" \"vsay_team Medic\"", -1, ""},
        {"bind \"a b\" \"vsay_team Medic\"", -1, ""},
        {"bind /* \"vsay_team Medic\"", -1, ""},
        {"bind \"\x01\" \"vsay_team Medic\"", -1, ""},
        {"bind \"\xc3\xbc\" \"vsay_team Medic\"", -1, ""},
        {"bind F99 \"vsay_team Medic\"", -1, ""},
    };
    for (const Case& c : cases) {
        const QStringList keys = hints::keysFromGame(game::parseBindings(c.line));
        ASSERT_EQ(keys.size(), commands::kBoxCount);
        for (int box = 0; box < commands::kBoxCount; ++box)
            EXPECT_EQ(keys[box], box == c.box ? QString::fromLatin1(c.key) : QString())
                << c.line << " box " << box;
    }
}

// A voice chat on several keys takes the first the config binds, whatever the later ones' spelling.
TEST(KeysFromGame, TheFirstKeyOfAVoiceChatOnSeveralWins) {
    const QStringList keys = hints::keysFromGame(game::parseBindings("bind F6 \"vsay_team Medic\"\n"
                                                                     "bind KP_END \"vsay_team medic\"\n"
                                                                     "bind F5 \"vsay_team Medic\"\n"
                                                                     "bind F6 \"vsay_team Medic\"\n"));
    EXPECT_EQ(keys[boxOf("Requests", "Medic!")], "F6");
}

} // namespace
