#pragma once

// A model of how the two engines start and what they write back, for tests
// that follow the player's keys through the game: the default binds, the
// game's config in the engine's home, then the first autoexec.cfg in the
// engine's search order, which runs the first Kestrune.cfg it finds. Words
// become keys by the console's rules of each engine (console::readWord), so
// "A" and "a" are two keys in the original game and one in iortcw.
// The configs the model writes are what the game writes after a match: every
// binding, as bind KEY "command" lines after unbindall.

#include "core/console/KeyWords.h"
#include "core/game/EngineFolders.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

#include <utility>

namespace talvane::test {

// The bindings one engine holds: key number to command.
using KeyBindings = QMap<int, QString>;

// The few default binds the model starts every engine with (the game's
// default.cfg binds many more; these are the keys a player moves and shoots with).
QByteArray defaultBinds();

class GameStart {
public:
    // The engines that may run from the game folder, as Save sees them.
    GameStart(const QString& gameFolder, const game::SearchRoots& roots);

    QList<console::Engine> engines() const;

    // Starts the engine: default binds, its home's config, then autoexec.cfg.
    // Gives what it has bound after the start. Without autoexec, what the
    // config alone leaves bound: what the engine compares with to tell a change.
    const KeyBindings& start(console::Engine engine, bool autoexec = true);
    // The player binds keys in the game's console during a match (a command
    // of "" unbinds); with rewrite, the game then writes its config, as it
    // does after any change of a binding and (iortcw) at quit.
    void play(console::Engine engine, const QList<std::pair<QString, QString>>& binds = {},
              bool rewrite = true);

    const KeyBindings& bound(console::Engine engine) const { return m_bound[int(engine)]; }
    // Writes the config as the engine does: every binding after unbindall, under
    // the name the file already has where the engine finds files in any letter case.
    void writeConfig(console::Engine engine, const KeyBindings& bound);
    // The config the engine writes, in its home's main folder.
    QString configFile(console::Engine engine) const;
    // The key a word names in the engine, as the console reads it; -1 for none.
    static int keyOf(const QString& word, console::Engine engine);
    // The key's name as the engine writes it into its config.
    static QString keyName(int key, console::Engine engine);
    // The bindings readably, "F5=vsay_team Medic, w=+forward", keys by their config names, in key order.
    QString shown(console::Engine engine) const;

private:
    void run(const QByteArray& text, console::Engine engine, int depth);
    void exec(const QString& file, console::Engine engine, int depth);

    QList<game::EngineFolders> m_folders;
    KeyBindings m_bound[2];
};

} // namespace talvane::test
