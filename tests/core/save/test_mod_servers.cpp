// Servers that run a mod switch the game to the mod's folder: each engine's
// mod folders, in its home and beside its program, get the hook in every
// autoexec.cfg they hold (none is ever made there), a script of Talvane's
// there gets the new keys, and the game, started in the mod or switched to
// it by a server, plays every box's voice chat.
#include "Boxes.h"
#include "FixedClock.h"
#include "GameStart.h"
#include "SaveOverLayouts.h"
#include "core/hints/GameBindings.h"
#include "core/hints/KeysFromGame.h"
#include "core/save/Save.h"

#include <QFile>

using namespace talvane;
using console::Engine;
using talvane::test::FixedClock;
using talvane::test::GameStart;
using talvane::test::kScriptHeader;
using talvane::test::readBytes;
using talvane::test::writeBytes;

namespace {

const QByteArray kPlayers = "set cg_fov 100\r\n";
const QByteArray kHooked = kPlayers + "\r\nexec Kestrune.cfg\r\n";
const QByteArray kMissing = "<missing>";
const QString kWine = "home/.wine/drive_c/GOG Games/Return to Castle Wolfenstein";

class ModServers : public talvane::test::SaveOverLayouts {
protected:
    game::SearchRoots rootsFor(bool windows) const { return windows ? windowsRoots() : linuxRoots(); }
    QString at(const QString& path) const { return real(root()) + '/' + path; }
};

TEST_F(ModServers, EveryModFolderRunsTheScript) {
    struct Case {
        const char* name;
        bool windows;
        QString game;
        QString program; // in the game folder; none: the engines of the system
        QList<std::pair<QString, QByteArray>> files;
        Engine engine;
        QString mod;
        bool joined; // the server switched the running game to the mod; else the client started in it
        QList<std::pair<QString, QByteArray>> after;
    };
    const Case cases[] = {
        {"iortcw on Linux joins an OSP server",
         false,
         "games/rtcw",
         {},
         {{"home/.wolf/osp/autoexec.cfg", kPlayers}},
         Engine::Iortcw,
         "osp",
         true,
         {{"home/.wolf/osp/autoexec.cfg", kHooked}}},
        {"the RtcwPro client starts in its own folder",
         false,
         "games/rtcw",
         "wolf.x86",
         {{"home/.wolf/rtcwpro/autoexec.cfg", kPlayers},
          {"home/.wolf/rtcwpro/wolfconfig_mp.cfg", "unbindall\n"}},
         Engine::Original,
         "rtcwpro",
         false,
         {{"home/.wolf/rtcwpro/autoexec.cfg", kHooked}}},
        {"the original game on Windows keeps mods beside its program",
         true,
         "Games/RTCW",
         "WolfMP.exe",
         {{"Games/RTCW/osp/autoexec.cfg", kPlayers}},
         Engine::Original,
         "osp",
         false,
         {{"Games/RTCW/osp/autoexec.cfg", kHooked}}},
        {"iortcw on Windows joins from Documents",
         true,
         "Games/iortcw",
         "ioWolfMP.x86_64.exe",
         {{"Documents/RTCW/osp/autoexec.cfg", kPlayers}},
         Engine::Iortcw,
         "osp",
         true,
         {{"Documents/RTCW/osp/autoexec.cfg", kHooked}}},
        {"a Wine prefix, the mod and its files in other letter case",
         false,
         kWine,
         "WolfMP.exe",
         {{kWine + "/OSP/WolfConfig_MP.cfg", "unbindall\r\n"}, {kWine + "/OSP/Autoexec.cfg", kPlayers}},
         Engine::Original,
         "osp",
         false,
         {{kWine + "/OSP/Autoexec.cfg", kHooked}, {kWine + "/OSP/autoexec.cfg", kMissing}}},
        {"two mods",
         false,
         "games/rtcw",
         "iowolfmp.x86_64",
         {{"home/.wolf/osp/autoexec.cfg", kPlayers}, {"games/rtcw/shrub/autoexec.cfg", ""}},
         Engine::Iortcw,
         "shrub",
         true,
         {{"home/.wolf/osp/autoexec.cfg", kHooked},
          {"games/rtcw/shrub/autoexec.cfg", "\r\nexec Kestrune.cfg\r\n"}}},
        {"a mod with a config only: main's autoexec.cfg runs there, and none is made",
         false,
         "games/rtcw",
         "iowolfmp.x86_64",
         {{"home/.wolf/osp/wolfconfig_mp.cfg", "unbindall\n"}},
         Engine::Iortcw,
         "osp",
         true,
         {{"home/.wolf/osp/autoexec.cfg", kMissing}}},
        {"an older script of Talvane's in a mod folder gets the new keys",
         false,
         "games/rtcw",
         "iowolfmp.x86_64",
         {{"home/.wolf/osp/autoexec.cfg", kPlayers},
          {"home/.wolf/osp/Kestrune.cfg",
           "// File Created with Talvane by Pellwright\r\nBind F5 \"vsay Hi\"\r\n"}},
         Engine::Iortcw,
         "osp",
         true,
         // Its key is Talvane's too: freed.
         {{"home/.wolf/osp/Kestrune.cfg", kScriptHeader + "unbind F5\r\nBind F6 \"vsay_team Medic\"\r\n"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* folder : {"games", "home", "Games", "Documents"})
            QDir(at(folder)).removeRecursively();
        makeFolder(at(c.game) + "/main");
        if (!c.program.isEmpty())
            makeFile(at(c.game) + '/' + c.program);
        for (const auto& [file, bytes] : c.files)
            makeFile(at(file), bytes);
        const game::SearchRoots roots = rootsFor(c.windows);
        const save::Outcome outcome = save::writeScript(at(c.game), true, keys(), FixedClock(), roots);
        EXPECT_TRUE(outcome.message.startsWith("File Created")) << outcome.message;
        for (const auto& [file, bytes] : c.after) {
            // Looked up in the listing: where names ignore letter case, another spelling would answer too.
            if (bytes == kMissing)
                EXPECT_FALSE(QDir(QFileInfo(at(file)).path())
                                 .entryList(QDir::Files)
                                 .contains(QFileInfo(file).fileName()))
                    << file;
            else
                EXPECT_EQ(readBytes(at(file)), bytes) << file;
            if (bytes != kMissing && file.contains("autoexec", Qt::CaseInsensitive)) {
                EXPECT_TRUE(outcome.message.contains(QDir::toNativeSeparators(QFileInfo(at(file)).path())))
                    << outcome.message;
            }
        }
        GameStart game(at(c.game), roots);
        game.start(c.engine, true, c.joined ? QString() : c.mod);
        const test::KeyBindings& bound = c.joined ? game.join(c.engine, c.mod) : game.bound(c.engine);
        EXPECT_EQ(bound.value(GameStart::keyOf("F6", c.engine)), "vsay_team Medic") << game.shown(c.engine);
    }
}

// What Save cannot hook in a mod folder it names and leaves as it is; a
// script there that Talvane did not write is the game's in that mod, and said so.
TEST_F(ModServers, WhatCannotBeHookedIsNamedAndLeftAsItIs) {
    makeFolder(at("games/rtcw/main"));
    makeFile(at("games/rtcw/iowolfmp.x86_64"));
    const QString readOnly = at("home/.wolf/osp/autoexec.cfg");
    makeFile(readOnly, kPlayers);
    QFile::setPermissions(readOnly, QFileDevice::ReadOwner);
    const QString others = at("home/.wolf/shrub/Kestrune.cfg");
    makeFile(at("home/.wolf/shrub/autoexec.cfg"), kPlayers);
    makeFile(others, "bind F6 \"vsay Hi\"\r\n");
    const save::Outcome outcome =
        save::writeScript(at("games/rtcw"), true, keys(), FixedClock(), linuxRoots());
    EXPECT_EQ(readBytes(readOnly), kPlayers);
    EXPECT_FALSE(QFileInfo::exists(at("home/.wolf/main/autoexec.cfg"))) << "no copy made for a mod";
    EXPECT_EQ(readBytes(others), "bind F6 \"vsay Hi\"\r\n");
    EXPECT_TRUE(outcome.message.startsWith("autoexec.cfg not updated\n\n" +
                                           QDir::toNativeSeparators(readOnly) + " could not be written"))
        << outcome.message;
    EXPECT_TRUE(outcome.message.contains(QDir::toNativeSeparators(others) +
                                         " was not written by Talvane, so Save left it as it is."))
        << outcome.message;
}

// The game saves a config in each mod folder it plays in: Save reads them
// all, so a voice chat a mod's config kept is freed, and what the player bound
// there comes back when a box lets go of the key.
TEST_F(ModServers, EveryModsConfigIsReadAsLive) {
    makeFolder(at("games/rtcw/main"));
    makeFile(at("games/rtcw/iowolfmp.x86_64"));
    makeFile(at("home/.wolf/osp/autoexec.cfg"), kPlayers);
    GameStart game(at("games/rtcw"), linuxRoots());
    const Engine engine = Engine::Iortcw;
    const auto key = [&](const char* word) { return GameStart::keyOf(word, engine); };
    const auto saveMedic = [&](const QString& word) {
        QStringList texts = keys();
        texts[talvane::test::boxOf("Requests", "Medic!")] = word;
        return save::writeScript(at("games/rtcw"), true, texts, FixedClock(), linuxRoots()).message;
    };
    game.start(engine);
    game.play(engine);
    saveMedic("F5");
    game.start(engine);
    game.join(engine, "osp");
    game.play(engine, {{"F7", "+attack"}}); // osp's config: F5 = Medic, F7 = +attack
    EXPECT_TRUE(saveMedic("F6").contains("F5 no longer sends Medic"));
    EXPECT_EQ(game.start(engine).value(key("F5")), QString());
    EXPECT_EQ(game.join(engine, "osp").value(key("F5")), QString()) << game.shown(engine);
    EXPECT_EQ(game.bound(engine).value(key("F7")), "+attack");
    game.play(engine);
    // A box takes the key the player gave +attack in osp, then lets go of it.
    saveMedic("F7");
    EXPECT_EQ(game.join(engine, "osp").value(key("F7")), "vsay_team Medic");
    game.play(engine);
    const QString message = saveMedic("F6");
    EXPECT_TRUE(message.contains("In osp: F7 runs +attack again instead of Medic.")) << message;
    EXPECT_EQ(game.join(engine, "osp").value(key("F7")), "+attack") << game.shown(engine);
}

// The hints, Save's message and the first start's fill read the mods'
// configs too, and name the mod where a binding is one of its.
TEST_F(ModServers, HintsAndFillNameTheMod) {
    makeFolder(at("games/rtcw/main"));
    makeFile(at("games/rtcw/iowolfmp.x86_64"));
    makeFile(at("home/.wolf/main/wolfconfig_mp.cfg"), "unbindall\nbind w \"+forward\"\n");
    makeFile(at("home/.wolf/osp/wolfconfig_mp.cfg"),
             "unbindall\nbind F6 \"+attack\"\nbind F5 \"vsay_team Medic\"\nbind F9 \"vsay Hi\"\n");
    const hints::BoundKeys bound(hints::bindingsFor(at("games/rtcw"), linuxRoots()));
    const QList<hints::InTheGame> inTheGame = hints::gameBindingHints(keys(), bound);
    EXPECT_EQ(inTheGame[talvane::test::boxOf("Requests", "Medic!")].taken,
              QStringList{"In osp, F6 fires your weapon in the game: after Save it sends Medic! instead."});
    EXPECT_EQ(hints::keptVoiceChats(keys(), bound),
              (QStringList{"In osp, F5 still sends Medic in the game: unbind F5 there",
                           "In osp, F9 still sends Hi in the game: unbind F9 there"}));
    const QStringList filled = hints::keysFromGame(bound.bindings());
    EXPECT_EQ(filled[talvane::test::boxOf("Requests", "Medic!")], "F5");
    EXPECT_EQ(filled[talvane::test::boxOf("Global", "Hi")], "F9");
}

} // namespace
