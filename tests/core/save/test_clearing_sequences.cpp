// Random sequences of what a player does, walked through a model of the game:
// boxes changed, one or two Saves, zero to two game starts, joins of a server
// that switches the game to a mod's folder, the player's own binds in the
// game, a game left running across a Save (which Save sees running). After
// every game start and every join the keys must be as the player meant them:
// every box's key plays its command, no voice chat of Talvane's stays on a key
// no box holds, and every other key has what it had before Talvane, or what
// the player last gave it in that folder.
//
// The suite runs fixed seeds; TALVANE_SEEDS=N runs N seeds per setting instead
// (TALVANE_FIRST_SEED picks the first), for a longer search.
#include "Boxes.h"
#include "FixedClock.h"
#include "GameStart.h"
#include "InstallationsTest.h"
#include "core/commands/Catalogue.h"
#include "core/filenames/FileNames.h"
#include "core/game/GameFiles.h"
#include "core/save/KeyClearing.h"
#include "core/save/Save.h"
#include "platform/Programs.h"

#include <QDir>
#include <QFile>
#include <QSet>

#include <random>

using namespace talvane;
using console::Engine;
using talvane::test::boxOf;
using talvane::test::FixedClock;
using talvane::test::GameStart;
using talvane::test::KeyBindings;
using talvane::test::readBytes;
using talvane::test::writeBytes;

namespace {

// The boxes the player moves keys between, and the keys tried: some the game
// binds by default (w, c, MOUSE2), one in two spellings (F5, f5).
const int kBoxes[] = {boxOf("Requests", "Medic!"), boxOf("Global", "Hold Fire"), boxOf("Talk", "Thanks"),
                      boxOf("Statements", "Path Cleared")};
const QStringList kKeys = {"F5", "f5", "F6", "F7", "F8", "w", "c", "x", "MOUSE2", "kp_end"};
// What the player binds by hand in the game.
const QStringList kOwnCommands = {"+zoom", "+speed", "weapalt", "+reload", ""};

struct Setting {
    const char* name;
    const char* program; // put into the game folder: only that engine runs from it; none: both
    bool underWine;      // the game folder lies in a Wine prefix, where files are found in any letter case
    const char* config;  // the config's name as the engine first wrote it
    int folders = 1;     // game folders sharing the home
};

class ClearingSequences : public talvane::test::InstallationsTest {
protected:
    game::SearchRoots roots() const { return linuxRoots(); }

    QString folder(int n) const {
        if (m_setting->underWine)
            return roots().winePrefix + "/drive_c/Games/RTCW" + QString::number(n);
        return real(root()) + "/games/rtcw" + QString::number(n);
    }
    QString mainOf(int n) const { return folder(n) + (m_setting->underWine ? "/Main" : "/main"); }

    void setUp(const Setting& setting) {
        m_setting = &setting;
        QDir(root() + "/games").removeRecursively();
        QDir(root() + "/home").removeRecursively();
        m_games.clear();
        m_boxes.clear();
        for (int n = 0; n < setting.folders; ++n) {
            makeFolder(mainOf(n));
            if (setting.program)
                writeBytes(folder(n) + "/" + setting.program, "");
            m_games << GameStart(folder(n), roots());
            m_boxes << QStringList(commands::kBoxCount);
        }
        for (const game::EngineFolders& engine :
             game::foldersSearched(folder(0), game::buildsIn(folder(0), roots()), roots()))
            makeFolder(engine.homeMain);
        m_given.clear();
        m_visited.clear();
        // The player has played before using Talvane: the config holds the default binds.
        for (const Engine engine : m_games[0].engines()) {
            const KeyBindings bound = m_games[0].start(engine);
            const QString file = m_games[0].configFile(engine);
            m_games[0].writeConfig(engine, bound);
            // The engine's first write names the file; later writes keep the name on disk.
            if (!file.endsWith(setting.config))
                QFile::rename(file, QFileInfo(file).path() + "/" + setting.config);
        }
    }

    // The game folder's script, as the game finds it.
    QByteArray script(int n) const {
        return readBytes(
            game::fileIn(mainOf(n), filenames::kScriptFile,
                         m_setting->underWine ? game::NameRule::AnyLetterCase : game::NameRule::Exact));
    }

    // A Save; with a game running, Save sees its program among the user's.
    // Folder n's script, and the scripts of its own that Save put beside a mod's config.
    QList<QByteArray> scripts(int n) const {
        QList<QByteArray> texts{script(n)};
        for (const game::EngineFolders& engine :
             game::foldersSearched(folder(n), game::buildsIn(folder(n), roots()), roots())) {
            const QDir home = QFileInfo(engine.homeMain).dir();
            for (const QString& mod : home.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
                if (QFileInfo(home.filePath(mod)) != QFileInfo(engine.homeMain))
                    for (const QString& file : QDir(home.filePath(mod)).entryList({"*.cfg"}, QDir::Files))
                        if (file.compare("Kestrune.cfg", Qt::CaseInsensitive) == 0)
                            texts << readBytes(home.filePath(mod) + "/" + file);
        }
        return texts;
    }

    void save(int n, bool gameRunning = false) {
        const platform::ScopedProgramList programs(
            gameRunning ? platform::ProgramList([] {
                return QList<platform::RunningProgram>{{1, 0, {QStringLiteral("wolf.x86")}}};
            })
                        : platform::ProgramList([] { return QList<platform::RunningProgram>(); }));
        const save::Outcome outcome = save::writeScript(folder(n), true, m_boxes[n], FixedClock(), roots());
        ASSERT_EQ(outcome.message.split('\n').first(), "File Created") << outcome.message;
        m_log << QString("Save %1: %2%3").arg(n).arg(shownBoxes(n), gameRunning ? " (game running)" : "");
    }

    QString shownBoxes(int n) const {
        QStringList parts;
        for (const int box : kBoxes)
            parts << m_boxes[n][box];
        return parts.join(',');
    }

    static std::optional<int> keyOf(const QString& word, Engine engine) {
        const console::Reading reading = console::readWord(word, engine);
        return reading.bindsAKey() ? std::optional<int>(reading.key) : std::nullopt;
    }

    // Whether any folder's boxes hold the key, or any folder's script clears it:
    // the player was told that a binding given to such a key is undone.
    bool isFree(const QString& word) const {
        for (int n = 0; n < m_boxes.size(); ++n) {
            for (const Engine engine : m_games[n].engines()) {
                for (const int box : kBoxes)
                    if (!m_boxes[n][box].isEmpty() && keyOf(m_boxes[n][box], engine) == keyOf(word, engine))
                        return false;
                for (const QByteArray& text : scripts(n))
                    for (const save::Clearing& line : save::scriptLines(text).clearing)
                        if (keyOf(line.word, engine) == keyOf(word, engine))
                            return false;
            }
        }
        return true;
    }

    // What a key did before Talvane: the model's default binds.
    static QString defaultOf(const QString& word) {
        static const QMap<QString, QString> defaults = {
            {"w", "+forward"}, {"c", "+movedown"}, {"MOUSE2", "weapnext"}};
        return defaults.value(word);
    }

    // Checks the keys after a start of the engine from folder n, or a join of a mod's server.
    void check(int n, Engine engine, const KeyBindings& bound, const QString& mod = {}) {
        const QMap<int, QString>& given = m_given[mod];
        const QString trace = m_log.join('\n');
        QMap<int, QString> held; // key -> the command of the last box holding it, as the script binds them
        QList<int> boxes(std::begin(kBoxes), std::end(kBoxes));
        std::sort(boxes.begin(), boxes.end());
        for (const int box : boxes)
            if (const std::optional<int> key = keyOf(m_boxes[n][box], engine))
                held[*key] = QString::fromLatin1(commands::kCatalogue[box].command);
        for (auto it = held.cbegin(); it != held.cend(); ++it)
            EXPECT_EQ(bound.value(it.key()), it.value()) << "a box's key does not play its command\n"
                                                         << trace << "\n"
                                                         << script(n);
        QSet<QString> voiceChats;
        for (const commands::CatalogueRow& row : commands::kCatalogue)
            voiceChats.insert(QString::fromLatin1(row.command));
        for (auto it = bound.cbegin(); it != bound.cend(); ++it)
            EXPECT_TRUE(held.contains(it.key()) || !voiceChats.contains(it.value()))
                << GameStart::keyName(it.key(), engine) << " keeps " << it.value()
                << " though no box holds it\n"
                << trace << "\n"
                << script(n);
        for (const QString& word : kKeys) {
            const std::optional<int> key = keyOf(word, engine);
            if (!key || held.contains(*key))
                continue;
            const QString expected = given.contains(*key) ? given[*key] : defaultOf(word);
            EXPECT_EQ(bound.value(*key), expected) << word << " lost what the player gave it\n"
                                                   << trace << "\n"
                                                   << script(n);
        }
    }

    // One game session: the start (checked), then the engine's own writes.
    struct Session {
        int folder;
        Engine engine;
        KeyBindings bound;
        bool changed = false; // a binding or setting changed since the engine last wrote its config
        QString mod;          // the folder a server switched the game to
    };
    Session begin(int n, Engine engine, std::mt19937& random) {
        GameStart& game = m_games[n];
        const KeyBindings configured = game.start(engine, false);
        Session session{n, engine, game.start(engine), false, {}};
        m_log << QString("start %1 from %2").arg(console::engineName(engine)).arg(n);
        check(n, engine, session.bound);
        // Whether the binds the start-up ran count as a change, written at the
        // next frame, is left open: both ways are walked. Either way the next
        // write holds every binding the game has.
        session.changed = session.bound != configured && random() % 2;
        if (session.changed)
            write(session);
        return session;
    }
    // The player joins a server that runs a mod: the game switches to its
    // folder (and stays there until it quits). A first visit finds no config
    // of the mod's and runs main's: the mod starts out with main's binds.
    void join(Session& session, std::mt19937& random) {
        GameStart& game = m_games[session.folder];
        const QString mod = QStringLiteral("osp");
        if (session.changed && random() % 2)
            write(session);
        const bool firstVisit = !m_visited.contains(mod);
        session.bound = game.join(session.engine, mod);
        session.mod = mod;
        if (firstVisit) {
            m_given[mod] = m_given[QString()];
            m_visited.insert(mod);
        }
        m_log << QString("join %1").arg(mod);
        check(session.folder, session.engine, session.bound, mod);
        // The switch changes settings: the engine writes its config into the mod's folder.
        session.changed = true;
        if (random() % 2)
            write(session);
    }
    void write(Session& session) {
        m_games[session.folder].writeConfig(session.engine, session.bound);
        session.changed = false;
        m_log << "config written";
    }
    // The player binds free keys in the console, or changes a setting; the
    // engine writes its config after the change.
    void playerBinds(Session& session, std::mt19937& random) {
        const int count = int(random() % 3);
        for (int i = 0; i < count; ++i) {
            const QString word = kKeys[random() % kKeys.size()];
            const QString command = kOwnCommands[random() % kOwnCommands.size()];
            if (!isFree(word))
                continue;
            const std::optional<int> key = keyOf(word, session.engine);
            if (command.isEmpty())
                session.bound.remove(*key);
            else
                session.bound.insert(*key, command);
            m_given[session.mod][*key] = command;
            session.changed = true;
            m_log << QString("bind %1 \"%2\"").arg(word, command);
        }
        if (random() % 4 == 0) {
            session.changed = true;
            m_log << "a setting changed";
        }
        if (session.changed)
            write(session);
    }
    // iortcw writes its config at quit too; the original only after a change.
    void end(Session& session) {
        if (session.engine == Engine::Iortcw || session.changed)
            write(session);
        m_log << "quit";
    }

    void changeBoxes(int n, std::mt19937& random) {
        const int count = 1 + int(random() % 3);
        for (int i = 0; i < count; ++i) {
            const int box = kBoxes[random() % std::size(kBoxes)];
            const bool empty = random() % 4 == 0;
            m_boxes[n][box] = empty ? QString() : kKeys[random() % kKeys.size()];
        }
    }

    void run(unsigned seed) {
        std::mt19937 random(seed);
        m_log = {QString("seed %1").arg(seed)};
        const int steps = 20 + int(random() % 6);
        for (int step = 0; step < steps && !HasFailure(); ++step) {
            const int n = int(random() % m_games.size());
            const QList<Engine> engines = m_games[n].engines();
            const Engine engine = engines[random() % engines.size()];
            switch (random() % 4) {
            case 0: // boxes changed, then one or two Saves
                changeBoxes(n, random);
                save(n);
                if (random() % 2) {
                    if (random() % 2)
                        changeBoxes(n, random);
                    save(n);
                }
                break;
            case 1:
            case 2: // one or two games, the player's binds in each, a mod's server joined in some
                for (int games = 1 + int(random() % 2); games > 0; --games) {
                    Session session = begin(n, engine, random);
                    playerBinds(session, random);
                    if (random() % 3 == 0) {
                        join(session, random);
                        playerBinds(session, random);
                    }
                    end(session);
                }
                break;
            case 3: { // a game running while the player changes boxes and saves
                Session session = begin(n, engine, random);
                changeBoxes(n, random);
                save(n, true);
                playerBinds(session, random);
                end(session);
                // As the message asks: the game quit, Save again.
                save(n);
                break;
            }
            }
        }
        // And the last state, from every folder with every engine.
        for (int n = 0; n < m_games.size(); ++n)
            for (const Engine engine : m_games[n].engines())
                if (!HasFailure()) {
                    Session session = begin(n, engine, random);
                    end(session);
                }
    }

    const Setting* m_setting = nullptr;
    QList<GameStart> m_games;
    QList<QStringList> m_boxes;
    // Per folder the game ran in (main: ""), key -> what the player last bound it to there ("" unbound).
    QMap<QString, QMap<int, QString>> m_given;
    QSet<QString> m_visited; // the mods the game has saved a config in
    QStringList m_log;
};

const Setting kSettings[] = {
    {"both engines share ~/.wolf", nullptr, false, "wolfconfig_mp.cfg"},
    {"the original game alone", "wolf.x86", false, "wolfconfig_mp.cfg"},
    {"iortcw alone", "iowolfmp.x86_64", false, "wolfconfig_mp.cfg"},
    {"the Windows game under Wine, its config in another letter case", "WolfMP.exe", true,
     "WolfConfig_MP.cfg"},
};

TEST_F(ClearingSequences, KeysStayAsThePlayerMeantThem) {
    const unsigned first = qEnvironmentVariableIntValue("TALVANE_FIRST_SEED");
    // Under Wine every file operation is many times slower: the Windows run
    // walks half the sequences, which the Linux runs walk in full.
#ifdef Q_OS_WIN
    constexpr int kSeeds = 4;
#else
    constexpr int kSeeds = 8;
#endif
    const int seeds =
        qEnvironmentVariableIsSet("TALVANE_SEEDS") ? qEnvironmentVariableIntValue("TALVANE_SEEDS") : kSeeds;
    for (const Setting& setting : kSettings) {
        SCOPED_TRACE(setting.name);
        for (unsigned seed = first; seed < first + unsigned(seeds); ++seed) {
            setUp(setting);
            run(seed);
            if (HasFailure())
                return; // the first sequence that fails, with its steps, is the one to read
        }
    }
}

} // namespace
