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
    // With a mod (a client that starts in its own folder, +set fs_game osp),
    // each file is the first in the mod's search order: <home>/<mod>,
    // <install>/<mod>, then the main folders.
    const KeyBindings& start(console::Engine engine, bool autoexec = true, const QString& mod = {});
    // The client joins a server that switches it to a mod (an empty name: a
    // server without one). The original engine runs only the first
    // wolfconfig_mp.cfg of the new search order; iortcw runs the default
    // binds, that config, then the first autoexec.cfg. From then on the engine
    // writes its config into <home>/<mod>.
    const KeyBindings& join(console::Engine engine, const QString& mod);
    // The player binds keys in the game's console during a match (a command
    // of "" unbinds); with rewrite, the game then writes its config, as it
    // does after any change of a binding and (iortcw) at quit.
    void play(console::Engine engine, const QList<std::pair<QString, QString>>& binds = {},
              bool rewrite = true);

    const KeyBindings& bound(console::Engine engine) const { return m_bound[int(engine)]; }
    // Writes the config as the engine does: every binding after unbindall, under
    // the name the file already has where the engine finds files in any letter case.
    void writeConfig(console::Engine engine, const KeyBindings& bound);
    // The config the engine writes, in its home's main folder, or its home's
    // folder of the mod it runs in.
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
    // The folders the engine searches now, in its order.
    QStringList searched(const game::EngineFolders& folders, console::Engine engine) const;

    QList<game::EngineFolders> m_folders;
    KeyBindings m_bound[2];
    QString m_mod[2]; // the folder beside main each engine runs in; empty: main
};

} // namespace talvane::test
