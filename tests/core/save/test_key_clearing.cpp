// Save clears the keys its earlier scripts bound: each sequence of Saves and
// matches runs through both engines' start-up (default binds, the game's
// config, autoexec.cfg and the script), and what each engine binds after each
// start is checked.
#include "Boxes.h"
#include "FixedClock.h"
#include "KeyClearingTest.h"
#include "core/save/BindScript.h"
#include "core/save/KeyClearing.h"
#include "core/save/KeyMemory.h"
#include "core/save/Save.h"
#include "core/save/SaveMessage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace talvane;
using console::Engine;
using talvane::test::boxOf;
using talvane::test::FixedClock;
using talvane::test::GameStart;
using talvane::test::KeyBindings;
using talvane::test::kHoldFire;
using talvane::test::kMedic;
using talvane::test::kScriptHeader;
using talvane::test::readBytes;
using talvane::test::writeBytes;

namespace {

struct Step {
    enum Kind {
        Save,    // Save with the Medic and Hold Fire boxes holding these keys
        Match,   // a match with the engine: the player's binds, then the game rewrites its config
        Idle,    // a match that changes no binding: the config is not written
        Running, // a match the game began before the last Save: it rewrites its config from that start
    };
    Kind kind;
    QString medic;
    QString holdFire;
    QList<std::pair<QString, QString>> binds;
    // After the step, each engine starts; the watched keys it binds, "KEY=command" apart by blanks.
    QString original;
    QString iortcw;
};

Step save(const QString& medic, const QString& holdFire, const QString& original,
          const QString& iortcw = "=") {
    return {Step::Save, medic, holdFire, {}, original, iortcw == "=" ? original : iortcw};
}
Step match(const QString& original, const QString& iortcw = "=",
           const QList<std::pair<QString, QString>>& binds = {}) {
    return {Step::Match, {}, {}, binds, original, iortcw == "=" ? original : iortcw};
}
Step idle(const QString& both) {
    return {Step::Idle, {}, {}, {}, both, both};
}

struct Sequence {
    const char* name;
    QStringList watched; // the keys whose bindings are compared
    QList<Step> steps;
    const char* program = nullptr; // a program in the game folder: only that engine runs from it
};

const QString kMedicCmd = "vsay_team Medic";

using KeyClearing = talvane::test::KeyClearingTest;

QString watchedBindings(const GameStart& game, Engine engine, const QStringList& watched) {
    QStringList parts;
    for (const QString& key : watched) {
        const console::Reading reading = console::readWord(key, engine);
        if (reading.bindsAKey() && game.bound(engine).contains(reading.key))
            parts << key + "=" + game.bound(engine).value(reading.key);
    }
    return parts.join(' ');
}

TEST_F(KeyClearing, SequencesThroughBothEnginesStartUp) {
    const QString medic = "=" + kMedicCmd;
    const QString hold = "=vsay HoldYourFire";
    const Sequence sequences[] = {
        {"a voice chat moved from key to key",
         {"F5", "F6", "F7"},
         {save("F5", {}, "F5" + medic), match("F5" + medic), save("F6", {}, "F6" + medic), idle("F6" + medic),
          // The game has not written its config since: F6 is known from Talvane's memory alone.
          save("F7", {}, "F7" + medic), match("F7" + medic), save("F7", {}, "F7" + medic)}},
        {"Save while the game runs",
         {"F5", "F6"},
         {save("F5", {}, "F5" + medic),
          match("F5" + medic),
          save("F6", {}, "F6" + medic),
          // The running game knows only the earlier script, and writes its config from that.
          {Step::Running, {}, {}, {}, "F6" + medic, "F6" + medic}}},
        {"a revert",
         {"F5", "F6"},
         {save("F5", {}, "F5" + medic), match("F5" + medic), save("F6", {}, "F6" + medic),
          match("F6" + medic), save("F5", {}, "F5" + medic), match("F5" + medic)}},
        {"the player re-binds the old key to +zoom",
         {"F5", "F6", "F7"},
         {save("F5", {}, "F5" + medic), match("F5" + medic), save("F6", {}, "F6" + medic),
          // Until the next Save, the script's unbind clears the player's new binding at every start.
          match("F6" + medic, "=", {{"F5", "+zoom"}}), save("F6", {}, "F5=+zoom F6" + medic),
          match("F5=+zoom F6" + medic), save("F7", {}, "F5=+zoom F7" + medic)}},
        {"the player re-binds the old key to another voice chat",
         {"F5", "F6"},
         {save("F5", {}, "F5" + medic), match("F5" + medic), save("F6", {}, "F6" + medic),
          match("F6" + medic, "=", {{"F5", "vsay_team Cheers"}}),
          save("F6", {}, "F5=vsay_team Cheers F6" + medic)}},
        {"a voice chat moved off w",
         {"w", "x"},
         {match("w=+forward x=+movedown", "=", {{"x", "+movedown"}}),
          save({}, "w", "w" + hold + " x=+movedown"), match("w" + hold + " x=+movedown"),
          save({}, "F8", "w=+forward x=+movedown"), match("w=+forward x=+movedown"),
          save({}, "F8", "w=+forward x=+movedown"),
          // Taken again from the game, and moved on again: the binding from before comes back.
          save({}, "x", "w=+forward x" + hold), match("w=+forward x" + hold),
          save({}, "F8", "w=+forward x=+movedown")}},
        {"two keys the engines read differently",
         {"F13", "F6"},
         {save("F13", {}, "", "F13" + medic), match("", "F13" + medic),
          // The original game knows no F13: no unbind for it, and the voice chat stays in iortcw.
          save("F6", {}, "F6" + medic, "F13" + medic + " F6" + medic)}},
        {"only iortcw runs from the folder",
         {"F13", "F6"},
         {save("F13", {}, "", "F13" + medic), match("", "F13" + medic), save("F6", {}, "", "F6" + medic)},
         "iowolfmp.x86_64"},
    };
    for (const Sequence& sequence : sequences) {
        SCOPED_TRACE(sequence.name);
        QDir(root() + "/home").removeRecursively();
        QDir(game()).removeRecursively();
        QDir().mkpath(mainFolder());
        QDir().mkpath(homeMain());
        if (sequence.program)
            writeBytes(game() + "/" + sequence.program, "");
        GameStart gameStart(game(), scratchRoots());
        const QList<Engine> engines = gameStart.engines();
        for (const Engine engine : engines)
            gameStart.start(engine);
        Engine lastPlayed = engines.first();
        GameStart beforeSave = gameStart;
        int number = 0;
        for (const Step& step : sequence.steps) {
            SCOPED_TRACE(testing::Message() << "step " << ++number);
            switch (step.kind) {
            case Step::Save:
                beforeSave = gameStart;
                ASSERT_EQ(saveKeys(step.medic, step.holdFire).message.split('\n').first(), "File Created");
                break;
            case Step::Match:
                // Both engines share the home: the one played last writes the config.
                lastPlayed = engines.last();
                gameStart.play(lastPlayed, step.binds);
                break;
            case Step::Idle:
                gameStart.play(lastPlayed, {}, false);
                break;
            case Step::Running:
                lastPlayed = engines.last();
                beforeSave.play(lastPlayed, step.binds);
                break;
            }
            for (const Engine engine : engines) {
                gameStart.start(engine);
                EXPECT_EQ(watchedBindings(gameStart, engine, sequence.watched),
                          engine == Engine::Original ? step.original : step.iortcw)
                    << console::engineName(engine) << "\n"
                    << script();
            }
        }
    }
}

// The words as the earlier Bind lines wrote them, in a fixed order, before the first Bind line.
TEST_F(KeyClearing, ScriptLinesKeepTheEarlierWords) {
    ASSERT_TRUE(saveKeys(";", "\"1\"").storeKeys);
    saveKeys("F5", {});
    EXPECT_EQ(script(),
              kScriptHeader + "unbind \"1\"\r\nunbind SEMICOLON\r\nBind F5 \"vsay_team Medic\"\r\n");
    // The same key in another spelling is still held: it is bound anew, not cleared.
    saveKeys("f5", "x");
    EXPECT_EQ(script(), kScriptHeader + "unbind \"1\"\r\nunbind SEMICOLON\r\nBind f5 \"vsay_team Medic\"\r\n"
                                        "Bind x \"vsay HoldYourFire\"\r\n");
    // A box's key that one of the earlier keys names differently: "0x78" is x.
    saveKeys("f5", "0x78");
    EXPECT_FALSE(script().contains("unbind x")) << script();
}

// What Save says about the keys it clears, and what Talvane says at the next
// start once the player has bound one of them in the game.
TEST_F(KeyClearing, MessageAndNoticeNameTheKeys) {
    GameStart gameStart(game(), scratchRoots());
    const Engine engine = gameStart.engines().last();
    gameStart.start(engine);
    gameStart.play(engine); // the player has played: the config shows what w did before
    saveKeys("F5", "w");
    gameStart.start(engine);
    gameStart.play(engine);
    const QString message = saveKeys("F6", {}).message;
    EXPECT_TRUE(
        message.contains("Keys freed of what earlier Saves bound to them:\n"
                         "F5 no longer sends Medic. Until the next Save, a binding you give F5 in the "
                         "game is cleared too."))
        << message;
    EXPECT_FALSE(message.contains("still sends")) << message;

    const auto notice = [&] {
        return save::clearingNotice(
            game::foldersSearched(game(), game::buildsIn(game(), scratchRoots()), scratchRoots()),
            mainFolder() + "/Kestrune.cfg");
    };
    gameStart.start(engine);
    gameStart.play(engine); // the game writes F5 as cleared: nothing to say
    EXPECT_EQ(notice(), std::nullopt);
    gameStart.play(engine, {{"F5", "vsay_team Cheers"}});
    EXPECT_EQ(notice(), "Save again to stop clearing F5");
    const QString again = saveKeys("F6", {}).message;
    EXPECT_FALSE(again.contains("F5 no longer")) << again;
    EXPECT_TRUE(again.contains("F5 still sends Cheers in the game: unbind F5\n") ||
                again.endsWith("unbind F5"))
        << again;
    EXPECT_FALSE(again.contains("earlier Save\n")) << again;
    EXPECT_EQ(notice(), std::nullopt) << "the new script no longer clears F5";
}

TEST_F(KeyClearing, GivingBackIsSaidAndSeenAtStart) {
    GameStart gameStart(game(), scratchRoots());
    const Engine engine = gameStart.engines().last();
    gameStart.start(engine);
    gameStart.play(engine); // the config now holds the default binds
    saveKeys({}, "w");
    gameStart.start(engine);
    gameStart.play(engine);
    const QString message = saveKeys({}, "F8").message;
    EXPECT_TRUE(
        message.contains("w runs +forward again instead of HoldYourFire. Until the next Save, a binding "
                         "you give w in the game is set back too."))
        << message;
    EXPECT_TRUE(script().contains("\r\n\r\nbind w \"+forward\"\r\nBind F8")) << script();
    gameStart.start(engine);
    gameStart.play(engine, {{"w", "+zoom"}});
    EXPECT_EQ(save::clearingNotice(
                  game::foldersSearched(game(), game::buildsIn(game(), scratchRoots()), scratchRoots()),
                  mainFolder() + "/Kestrune.cfg"),
              "Save again to stop setting w back");
}

// A memory file that cannot be understood loses nothing: Save goes on as if
// nothing were remembered, keeps the file's bytes aside and writes a new one.
TEST_F(KeyClearing, DamagedMemoryIsKeptAside) {
    const QString memory = homeMain() + "/TalvaneKeys.txt";
    const QByteArray damaged = "F5\tvsay_team Medic\tbefore\textra\r\n";
    GameStart gameStart(game(), scratchRoots());
    gameStart.start(Engine::Iortcw);
    gameStart.play(Engine::Iortcw);
    writeBytes(memory, damaged);
    const save::Outcome outcome = saveKeys("F6", {});
    EXPECT_EQ(outcome.message, createdAndConfigHooked());
    EXPECT_EQ(readBytes(memory + ".damaged"), damaged);
    EXPECT_TRUE(readBytes(memory).endsWith("\r\nF6\tvsay_team Medic\r\n")) << readBytes(memory);
    // Something that is not a file where the memory goes is left alone, and the player is told.
    QFile::remove(memory);
    QDir().mkpath(memory);
    const QString message = saveKeys("F7", {}).message;
    EXPECT_TRUE(
        message.startsWith("File Created\n\nTalvane could not remember the keys its script binds, so a "
                           "later Save cannot clear them:\n"))
        << message;
    EXPECT_TRUE(QFileInfo(memory).isDir());
    EXPECT_TRUE(script().contains("unbind F6\r\nBind F7")) << "the earlier script still tells what it bound";
    // Fields round-trip, tabs and backslashes in them included.
    save::KeyMemory remembered;
    remembered.configs = {{"", save::ConfigStamp{true, 120, 1734567890123}},
                          {"osp", save::ConfigStamp{}},
                          {"rtcw\tpro", save::ConfigStamp{true, 0, 0}}};
    remembered.keys = {{"w", "vsay x", "+forward\t\\", true, {"vsay z", "vsay\tq"}, "C:\\Games\\RTCW"},
                       {"\"1\"", "vsay y", {}, false, {}, "/home/p/rtcw"},
                       {"F5", "vsay y", {}, true, {}, "/home/p/rtcw"}};
    const std::optional<save::KeyMemory> parsed = save::parseKeyMemory(save::keyMemoryText(remembered));
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->keys, remembered.keys);
    EXPECT_EQ(parsed->configs, remembered.configs);
    for (const QByteArray& bad : {QByteArray("F5\r\n"), QByteArray("F5\tx\\q\r\n"), QByteArray("\tx\r\n"),
                                  QByteArray("F5\tx\0\r\n", 7)})
        EXPECT_EQ(save::parseKeyMemory(bad), std::nullopt) << bad;
}

// Two Saves before the game runs: the config still holds the first script's
// voice chat on w, which is Talvane's, not the player's; what w did before survives.
TEST_F(KeyClearing, SavesBeforeTheGameRunsKeepWhatAKeyDidBefore) {
    GameStart gameStart(game(), scratchRoots());
    const Engine engine = gameStart.engines().last();
    gameStart.start(engine);
    gameStart.play(engine); // w runs +forward
    saveKeys({}, "w");
    gameStart.start(engine);
    gameStart.play(engine); // the config now holds w = Hold Fire
    saveKeys("w", {});      // the voice chat on w changes: Medic
    saveKeys("w", {});      // and Save again, the game not started since
    saveKeys("F6", {});
    EXPECT_TRUE(script().contains("\r\n\r\nbind w \"+forward\"\r\nBind F6")) << script();
    EXPECT_EQ(gameStart.start(engine).value('w'), "+forward");
}

// Once the game has run a clearing and written its config, the next Save
// drops the line: a binding the player then gives the key stays.
TEST_F(KeyClearing, AClearingEndsOnceTheGameWroteItsConfig) {
    GameStart gameStart(game(), scratchRoots());
    const Engine engine = gameStart.engines().last();
    gameStart.start(engine);
    gameStart.play(engine);
    saveKeys("F5", {});
    gameStart.start(engine);
    gameStart.play(engine);
    saveKeys("F6", {});
    EXPECT_TRUE(script().contains("unbind F5")) << script();
    // A Save before the game has run the clearing keeps it.
    EXPECT_TRUE(saveKeys("F6", {}).message.contains("F5 no longer sends Medic"));
    EXPECT_TRUE(script().contains("unbind F5")) << script();
    gameStart.start(engine);
    gameStart.play(engine); // the game writes its config without F5
    EXPECT_EQ(saveKeys("F6", {}).message, createdAndConfigHooked());
    EXPECT_FALSE(script().contains("unbind F5")) << script();
    gameStart.start(engine);
    gameStart.play(engine, {{"F5", "+zoom"}});
    EXPECT_EQ(gameStart.start(engine).value(GameStart::keyOf("F5", engine)), "+zoom");
    saveKeys("F7", {});
    EXPECT_EQ(gameStart.start(engine).value(GameStart::keyOf("F5", engine)), "+zoom") << script();
    EXPECT_EQ(gameStart.start(engine).value(GameStart::keyOf("F6", engine)), QString()) << script();
}

// Two game folders whose engines share ~/.wolf: each Save keeps the other
// folder's keys, clears them where its own boxes do not hold them, and gives
// back what the key did before the other folder's script took it.
TEST_F(KeyClearing, TwoGameFoldersShareOneHome) {
    const QString other = real(root()) + "/other";
    makeFolder(other + "/main");
    GameStart first(game(), scratchRoots());
    GameStart second(other, scratchRoots());
    const Engine engine = first.engines().last();
    first.start(engine);
    first.play(engine);
    saveKeys("F5", "w");
    first.start(engine);
    first.play(engine); // the shared config: F5 = Medic, w = Hold Fire
    saveKeys("F7", {}, other);
    EXPECT_TRUE(script(other).contains("\r\n\r\nunbind F5\r\nbind w \"+forward\"\r\nBind F7"))
        << script(other);
    const QByteArray memory = readBytes(memoryFile());
    EXPECT_TRUE(memory.contains("//folder\t" + game().toUtf8() +
                                "\r\nF5\tvsay_team Medic\r\nw\tvsay HoldYourFire\t+forward"))
        << memory;
    const KeyBindings fromOther = second.start(engine);
    EXPECT_EQ(fromOther.value(GameStart::keyOf("F5", engine)), QString());
    EXPECT_EQ(fromOther.value('w'), "+forward");
    EXPECT_EQ(fromOther.value(GameStart::keyOf("F7", engine)), "vsay_team Medic");
    second.play(engine); // the shared config: F7 = Medic, w = +forward
    // The first folder's next Save still knows what w did before its script took it.
    saveKeys("F5", {});
    EXPECT_TRUE(script().contains("\r\n\r\nunbind F7\r\nbind w \"+forward\"\r\nBind F5")) << script();
    const KeyBindings fromFirst = first.start(engine);
    EXPECT_EQ(fromFirst.value('w'), "+forward");
    EXPECT_EQ(fromFirst.value(GameStart::keyOf("F7", engine)), QString());
}

// What Save does with a memory that is not one it can use: the keys it took
// are still freed, said so where what they did before is lost, and nothing of
// the file is lost.
TEST_F(KeyClearing, AMemoryItCannotUseLosesNothing) {
    const QByteArray large(save::kMaxMemoryBytes + 1, 'x');
    struct Case {
        const char* name;
        std::function<void(const QString& file)> spoil;
        bool beforeKnown; // the memory still tells that w ran +forward
        const char* left; // what stands at the name afterwards: "kept" (the file as it was), "new"
        bool keptAside;   // its bytes are kept beside it
    };
    const Case cases[] = {
        {"lone CRs end its lines",
         [](const QString& file) { writeBytes(file, readBytes(file).replace("\r\n", "\r")); }, true, "new",
         false},
        {"damaged", [](const QString& file) { writeBytes(file, readBytes(file) + "F5\r\n"); }, false, "new",
         true},
        {"binary", [](const QString& file) { writeBytes(file, QByteArray("w\tvsay x\0\r\n", 12)); }, false,
         "new", true},
        {"deleted", [](const QString& file) { QFile::remove(file); }, false, "new", false},
        {"a folder",
         [](const QString& file) {
             QFile::remove(file);
             QDir().mkpath(file);
         },
         false, "kept", false},
        {"too large", [&](const QString& file) { writeBytes(file, large); }, false, "kept", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(root() + "/home").removeRecursively();
        QDir(game()).removeRecursively();
        makeFolder(mainFolder());
        makeFolder(homeMain());
        GameStart gameStart(game(), scratchRoots());
        const Engine engine = gameStart.engines().last();
        gameStart.start(engine);
        gameStart.play(engine);
        saveKeys({}, "w");
        gameStart.start(engine);
        gameStart.play(engine);
        c.spoil(memoryFile());
        const QByteArray spoilt = QFileInfo(memoryFile()).isFile() ? readBytes(memoryFile()) : QByteArray();
        const QString message = saveKeys({}, "F8").message;
        EXPECT_EQ(script().contains("bind w \"+forward\""), c.beforeKnown) << script();
        EXPECT_EQ(message.contains("what w did before is not known: it is left unbound"), !c.beforeKnown)
            << message;
        EXPECT_EQ(gameStart.start(engine).value('w'), c.beforeKnown ? "+forward" : QString());
        EXPECT_EQ(QFileInfo::exists(memoryFile() + ".damaged"), c.keptAside);
        if (c.keptAside) {
            EXPECT_EQ(readBytes(memoryFile() + ".damaged"), spoilt);
        }
        if (QString(c.left) == "kept") {
            EXPECT_TRUE(message.contains("Talvane could not remember the keys its script binds")) << message;
            EXPECT_TRUE(message.contains(QDir::toNativeSeparators(memoryFile()))) << message;
            if (QFileInfo(memoryFile()).isFile()) {
                EXPECT_EQ(readBytes(memoryFile()), spoilt);
            }
        } else {
            EXPECT_TRUE(readBytes(memoryFile()).contains("\r\nF8\tvsay HoldYourFire\r\n"))
                << readBytes(memoryFile());
        }
    }
}

// What Talvane 0.2.4 left: its memory (no folders, no config noted) and a
// script with clearing lines. The first Save after the upgrade reads both
// as that version meant them.
TEST_F(KeyClearing, WhatTalvane024LeftReadsRight) {
    const QString fixtures = TALVANE_TEST_DATA "/v0.2.4/";
    writeBytes(memoryFile(), readBytes(fixtures + "TalvaneKeys.txt"));
    writeBytes(mainFolder() + "/Kestrune.cfg", readBytes(fixtures + "Kestrune.cfg"));
    writeBytes(homeMain() + "/wolfconfig_mp.cfg", readBytes(fixtures + "wolfconfig_mp.cfg"));
    const std::optional<save::KeyMemory> read = save::parseKeyMemory(readBytes(fixtures + "TalvaneKeys.txt"));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->keys,
              (QList<save::RememberedKey>{{"F5", "vsay_team Medic", {}, true, {}, {}, false},
                                          {"F6", "vsay_team Medic", {}, true, {}, {}, false},
                                          {"w", "vsay HoldYourFire", "+forward", true, {}, {}, false}}));
    EXPECT_TRUE(read->configs.isEmpty());
    const QString message = saveKeys("F6", "F8").message;
    // F5 stays cleared until a config written after this Save shows it free; w gets +forward back.
    EXPECT_EQ(script(), kScriptHeader + "unbind F5\r\nbind w \"+forward\"\r\nBind F6 \"vsay_team Medic\"\r\n"
                                        "Bind F8 \"vsay HoldYourFire\"\r\n");
    EXPECT_TRUE(message.contains("w runs +forward again instead of HoldYourFire.")) << message;
    GameStart gameStart(game(), scratchRoots());
    const Engine engine = gameStart.engines().last();
    gameStart.start(engine);
    gameStart.play(engine);
    saveKeys("F6", "F8");
    EXPECT_EQ(script(), kScriptHeader + "Bind F6 \"vsay_team Medic\"\r\nBind F8 \"vsay HoldYourFire\"\r\n");
}

} // namespace
