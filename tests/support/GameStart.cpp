/*
 * Replays config text as console commands against one key map per engine, and writes such a map
 * back out as a config. exec looks for a file in the engine's folders and hands its text to run,
 * which splits it into commands and words, changes the map and calls exec again for a nested file.
 * The mod name kept per engine decides both the search order and the config written, so start and
 * join set it before running anything. start clears the map first; play and the original engine's
 * join build on what is already bound.
 */
#include "GameStart.h"

#include "core/game/GameFiles.h"
#include "core/layouts/EngineNames.h"

#include <QFile>

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <optional>

namespace talvane::test {

using console::Engine;

namespace {

using layouts::engineOf;

game::NameRule ruleOf(game::EngineBuild build) {
    return game::nameRule(game::EngineBuilds(build));
}

// The signed comparison makes bytes from 0x80 up blank as well as control characters and the
// space: 0xE9 reads as -23. Outside quotes such a byte therefore parts two words.
bool isBlank(char c) {
    return static_cast<signed char>(c) <= ' ';
}

// Commands end at a line end or a ';' outside quotes. The original game splits
// at a ';' inside a "//" comment too; iortcw keeps a comment whole.
QList<QByteArray> commandsOf(const QByteArray& text, Engine engine) {
    QList<QByteArray> commands;
    QByteArray current;
    bool quoted = false;
    bool comment = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // A line end closes the command even inside quotes, so an unclosed quote cannot swallow
        // the next line. "\r\n" gives an empty command between its two characters, which run
        // skips.
        if (c == '\n' || c == '\r' || (c == ';' && !quoted && !(comment && engine == Engine::Iortcw))) {
            commands << current;
            current.clear();
            quoted = comment = false;
            continue;
        }
        // The slashes stay in the command, and wordsOf stops at them. From here on quotes are not
        // counted, so an odd quote in a comment does not hide a later ';' from the original
        // engine's split.
        if (!quoted && c == '/' && i + 1 < text.size() && text[i + 1] == '/')
            comment = true;
        if (c == '"' && !comment)
            quoted = !quoted;
        current += c;
    }
    // The last command needs no line end; empty text gives one empty command.
    commands << current;
    return commands;
}

// Quotes are dropped and their content is one word: bind F5 "say hi" gives bind, F5 and say hi. An
// empty pair of quotes gives an empty word, which run needs to tell an unbinding from a missing
// command. A comment counts only where a word would begin, so a//b stays one word.
QList<QByteArray> wordsOf(const QByteArray& command) {
    QList<QByteArray> words;
    qsizetype i = 0;
    for (;;) {
        while (i < command.size() && isBlank(command[i]))
            ++i;
        if (i >= command.size() || command.mid(i, 2) == "//")
            break;
        QByteArray word;
        if (command[i] == '"') {
            for (++i; i < command.size() && command[i] != '"'; ++i)
                word += command[i];
            // Steps over the closing quote. After an unclosed one this lands one past the end,
            // which the range checks above allow for.
            ++i;
        } else {
            while (i < command.size() && !isBlank(command[i]) && command[i] != '"')
                word += command[i++];
        }
        words << word;
    }
    return words;
}

std::optional<int> keyNumber(const QByteArray& word, Engine engine) {
    const console::Reading reading = console::readWord(QString::fromLocal8Bit(word), engine);
    if (!reading.bindsAKey())
        return std::nullopt;
    return reading.key;
}

} // namespace

QByteArray defaultBinds() {
    return "unbindall\n"
           "bind TAB \"+scores\"\n"
           "bind w \"+forward\"\n"
           "bind s \"+back\"\n"
           "bind a \"+moveleft\"\n"
           "bind d \"+moveright\"\n"
           "bind SPACE \"+moveup\"\n"
           "bind c \"+movedown\"\n"
           "bind MOUSE1 \"+attack\"\n"
           "bind MOUSE2 \"weapnext\"\n"
           "bind 1 \"weaponbank 1\"\n"
           "bind t \"messagemode\"\n";
}

// The folders are worked out once, here, while files are looked up again at each exec. A config
// written between two starts is therefore seen by the second.
GameStart::GameStart(const QString& gameFolder, const game::SearchRoots& roots)
    : m_folders(game::foldersSearched(gameFolder, game::buildsIn(gameFolder, roots), roots)) {}

// Several builds can share one engine, so each engine is listed once, at the place of its first
// build.
QList<Engine> GameStart::engines() const {
    QList<Engine> engines;
    for (const game::EngineFolders& folders : m_folders)
        if (!engines.contains(engineOf(folders.build)))
            engines << engineOf(folders.build);
    return engines;
}

// Takes the first entry of the engine and looks no further. A mod's folder stands beside main, so
// a home of H/main with the mod osp gives H/osp. Empty when the engine is not among the folders.
QString GameStart::configFile(Engine engine) const {
    for (const game::EngineFolders& folders : m_folders) {
        if (engineOf(folders.build) != engine)
            continue;
        const QString& mod = m_mod[int(engine)];
        const QString folder =
            mod.isEmpty() ? folders.homeMain
                          : game::fileIn(QFileInfo(folders.homeMain).path(), mod, ruleOf(folders.build));
        return game::fileIn(folder, QStringLiteral("wolfconfig_mp.cfg"), ruleOf(folders.build));
    }
    return {};
}

// With the mod osp and main folders H/main and I/main, the order is H/osp, I/osp, H/main, I/main:
// a file in either mod folder wins over one of that name in main.
QStringList GameStart::searched(const game::EngineFolders& folders, Engine engine) const {
    const QString& mod = m_mod[int(engine)];
    if (mod.isEmpty())
        return folders.mainFolders;
    QStringList order;
    for (const QString& main : folders.mainFolders)
        order << game::fileIn(QFileInfo(main).path(), mod, ruleOf(folders.build));
    return order + folders.mainFolders;
}

// The defaults run first, so they last only if no config is found or the config does not unbind
// them. The result refers to the live map, which later calls change: copy it to compare two
// starts.
const KeyBindings& GameStart::start(Engine engine, bool autoexec, const QString& mod) {
    m_mod[int(engine)] = mod;
    m_bound[int(engine)].clear();
    run(defaultBinds(), engine, 0);
    exec(QStringLiteral("wolfconfig_mp.cfg"), engine, 0);
    if (autoexec)
        exec(QStringLiteral("autoexec.cfg"), engine, 0);
    return m_bound[int(engine)];
}

// The original engine's map is not cleared here, so the earlier binds stay when no config is found
// in the new search order.
const KeyBindings& GameStart::join(Engine engine, const QString& mod) {
    m_mod[int(engine)] = mod;
    if (engine == Engine::Iortcw)
        return start(engine, true, mod);
    // The saved config begins with unbindall: the binds are that file's.
    exec(QStringLiteral("wolfconfig_mp.cfg"), engine, 0);
    return m_bound[int(engine)];
}

void GameStart::play(Engine engine, const QList<std::pair<QString, QString>>& binds, bool rewrite) {
    for (const auto& [key, command] : binds) {
        const std::optional<int> number = keyNumber(key.toLocal8Bit(), engine);
        // A word that names no key fails the test but is then skipped, so the other binds are
        // still made.
        EXPECT_TRUE(number.has_value()) << key.toStdString();
        if (!number)
            continue;
        if (command.isEmpty())
            m_bound[int(engine)].remove(*number);
        else
            m_bound[int(engine)].insert(*number, command);
    }
    if (rewrite)
        writeConfig(engine, m_bound[int(engine)]);
}

// The leading unbindall makes the file replace the defaults when it is read back, so a key the
// player unbound stays unbound. The mod's folder may not exist yet, hence the mkpath.
void GameStart::writeConfig(Engine engine, const KeyBindings& bound) {
    QByteArray config = "// generated by RTCW, do not modify\nunbindall\n";
    for (auto it = bound.cbegin(); it != bound.cend(); ++it)
        config += "bind " + keyName(it.key(), engine).toLatin1() + " \"" + it.value().toLocal8Bit() + "\"\n";
    config += "seta name \"Player\"\n";
    const QString file = configFile(engine);
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(config);
}

int GameStart::keyOf(const QString& word, Engine engine) {
    const console::Reading reading = console::readWord(word, engine);
    return reading.bindsAKey() ? reading.key : -1;
}

// A bare ';' would end the bind command and a bare quote would open a quoted word, so neither
// could be read back. A key without a name is written in at least two hex digits, as 0x09 for 9.
QString GameStart::keyName(int key, Engine engine) {
    // Printable characters by themselves, but for the quote and ';'; then the table's names; else the number.
    if (key > 32 && key < 127 && key != '"' && key != ';')
        return QString(QChar(key));
    for (const console::KeyName& name : console::keyNames(engine))
        if (name.key == key)
            return name.name;
    return QStringLiteral("0x%1").arg(key, 2, 16, QLatin1Char('0'));
}

QString GameStart::shown(Engine engine) const {
    QStringList parts;
    for (auto it = m_bound[int(engine)].cbegin(); it != m_bound[int(engine)].cend(); ++it)
        parts << keyName(it.key(), engine) + QLatin1Char('=') + it.value();
    return parts.join(QStringLiteral(", "));
}

void GameStart::exec(const QString& file, Engine engine, int depth) {
    // Each nested file runs one level deeper, from 0 to 8, so nine levels run and a tenth is
    // ignored. This ends a config that executes itself.
    if (depth > 8)
        return;
    for (const game::EngineFolders& folders : m_folders) {
        if (engineOf(folders.build) != engine)
            continue;
        // The first folder in the engine's search order that holds the file; a
        // Windows build finds it in any letter case.
        for (const QString& folder : searched(folders, engine)) {
            QFile in(game::fileIn(folder, file, ruleOf(folders.build)));
            if (!QFileInfo(in.fileName()).isFile() || !in.open(QIODevice::ReadOnly))
                continue;
            run(in.readAll(), engine, depth + 1);
            return;
        }
        // Only the engine's first entry is searched; a further build of the same engine is not
        // tried.
        return;
    }
}

void GameStart::run(const QByteArray& text, Engine engine, int depth) {
    // A nested exec changes this same map, so commands after it in the file apply on top of what
    // it bound.
    KeyBindings& bound = m_bound[int(engine)];
    for (const QByteArray& command : commandsOf(text, engine)) {
        const QList<QByteArray> words = wordsOf(command);
        if (words.isEmpty())
            continue;
        // Command names match in any letter case. Key words keep theirs, since the engines differ
        // on it.
        const QByteArray name = words[0].toLower();
        if (name == "unbindall") {
            bound.clear();
        } else if (name == "unbind" && words.size() >= 2) {
            if (const std::optional<int> key = keyNumber(words[1], engine))
                bound.remove(*key);
        } else if (name == "bind" && words.size() >= 3) {
            if (const std::optional<int> key = keyNumber(words[1], engine)) {
                // Unquoted words are joined by single spaces, so bind F5 say hi binds the same as
                // the quoted form. An empty command unbinds the key, while bind F5 alone has too
                // few words and changes nothing.
                const QByteArray joined = words.mid(2).join(' ');
                if (joined.isEmpty())
                    bound.remove(*key);
                else
                    bound.insert(*key, QString::fromLocal8Bit(joined));
            }
        } else if (name == "exec" && words.size() >= 2) {
            QString file = QString::fromLocal8Bit(words[1]);
            // A name without a suffix gets one: Kestrune becomes Kestrune.cfg, and autoexec.cfg
            // stays as it is.
            if (QFileInfo(file).suffix().isEmpty())
                file += QStringLiteral(".cfg");
            exec(file, engine, depth);
        }
    }
}

} // namespace talvane::test
