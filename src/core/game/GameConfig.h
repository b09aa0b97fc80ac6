#pragma once

#include "core/game/EngineFolders.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The game's own config (game::kConfigFile), which the engine rewrites in its
// home's main folder whenever a binding or a saved setting changes: the key
// bindings it holds. Talvane reads it, never writes it.
namespace talvane::game {

// The engine's own file is a few kilobytes; a larger one is not read.
inline constexpr qint64 kMaxConfigBytes = 1024 * 1024;

struct Binding {
    QString key;     // as the file spells it
    QString command; // the text the key runs
};

// The bindings the game is left with after running a config: a later bind of
// a key replaces an earlier one; unbind and unbindall remove them. Keys are
// compared without regard to letter case.
class Bindings {
public:
    // What the key runs, or an empty text when it is not bound.
    QString command(const QString& key) const;
    // In the order the keys were first bound.
    const QList<Binding>& all() const { return m_bindings; }
    bool isEmpty() const { return m_bindings.isEmpty(); }

    void bind(const QString& key, const QString& command);
    void unbind(const QString& key);
    void unbindAll() { m_bindings.clear(); }

private:
    QList<Binding> m_bindings;
};

// The bindings of config text, read the way the game's console reads it:
// commands end at a line end or at a ';' outside quotes; "//" starts a comment.
// Text holding a NUL byte is not a config and gives none.
Bindings parseBindings(const QByteArray& text);

// The bindings of a config file. A missing, unreadable, oversized or damaged
// file gives none, and no error: the caller has nothing to warn about.
Bindings readBindings(const QString& configFile);

// Whether a binding sends a voice chat: its first command is vsay or vsay_team.
bool isVoiceChat(const QString& command);

// The config the game wrote last for a game folder: the newest
// wolfconfig_mp.cfg in the engines' home main folders, or an empty text when
// none of them holds one.
QString lastWrittenConfig(const QList<game::EngineFolders>& engines);

} // namespace talvane::game
