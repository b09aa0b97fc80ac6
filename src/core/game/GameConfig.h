#pragma once

#include "core/game/EngineFolders.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

#include <functional>

// The game's own config (filenames::kConfigFile), which the engine rewrites in its
// home's main folder whenever a binding or a saved setting changes: the key
// bindings it holds. Talvane reads it, never writes it.
namespace talvane::game {

// The engine's own file is a few kilobytes; a larger one is not read.
inline constexpr qint64 kMaxConfigBytes = 1024 * 1024;

struct Binding {
    QString key;     // as the file spells it
    QString command; // the text the key runs
    QString folder;  // the mod folder whose config holds it; empty for main's config
};

// The bindings the game is left with after running a config: a later bind of
// a key replaces an earlier one; unbind and unbindall remove them. Keys are
// compared without regard to letter case. Each change costs the same however
// many bindings there are, so reading a config takes time in proportion to its
// size: keys are found through an index on their case-folded spelling, and a
// removed binding leaves a gap that is closed later, all gaps at once.
class Bindings {
public:
    // What the key runs, or an empty text when it is not bound.
    QString command(const QString& key) const;
    // In the order the keys were first bound.
    const QList<Binding>& all() const;
    bool isEmpty() const { return m_index.isEmpty(); }

    void bind(const QString& key, const QString& command);
    void unbind(const QString& key);
    void unbindAll();
    // Adds the bindings of a mod folder's config after these, each naming the
    // folder; command(), bind() and unbind() go on meaning this config's own.
    void addFolder(const QString& folder, const Bindings& other);

    // The original game's language setting, cl_language, as the config sets
    // it last: the Windows build names keys by the keyboard table it picks.
    // 0 (English) when the config does not set it.
    int gameLanguage() const { return m_gameLanguage; }
    void setGameLanguage(int language) { m_gameLanguage = language; }

private:
    void closeGaps() const;

    // A removed binding stays as a gap (an empty command, which no binding
    // has) until all() or enough removals close the gaps. Closing them changes
    // no binding, so a const Bindings may do it; one shared between threads
    // has none left open (parseBindings closes them before it returns).
    mutable QList<Binding> m_bindings;
    mutable QHash<QString, qsizetype> m_index; // case-folded key -> place in m_bindings
    mutable qsizetype m_gaps = 0;
    int m_gameLanguage = 0;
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

// Which config the game wrote last, and its size and time of change when they
// were looked at: the config is read again only when one of them differs.
struct ConfigVersion {
    QString file; // empty: there is none
    qint64 size = -1;
    QDateTime modified;
    EngineBuilds builds; // the engines that may run from the game folder
    // The configs the engines saved in the mod folders of their homes: the
    // game loads one of them when a server switches it to that mod.
    struct ModConfig {
        QString folder; // the mod folder's name
        QString file;
        qint64 size = -1;
        QDateTime modified;
        friend bool operator==(const ModConfig&, const ModConfig&) = default;
    };
    QList<ModConfig> mods;
    friend bool operator==(const ConfigVersion&, const ConfigVersion&) = default;
};
ConfigVersion lastWrittenConfigVersion(const QList<game::EngineFolders>& engines);

// The bindings of the config of a version and of each of its mods' configs,
// read by read (game::readBindings), the mods' naming their folder.
Bindings liveBindings(const ConfigVersion& version, const std::function<Bindings(const QString& file)>& read);

} // namespace talvane::game
