#include "core/game/GameConfig.h"

#include "core/filenames/FileNames.h"
#include "core/game/GameFiles.h"
#include "core/game/ModFolders.h"
#include "platform/Files.h"

#include <QDateTime>
#include <QFileInfo>

#include <algorithm>

namespace talvane::game {

namespace {

// The console counts every byte up to the space, and every byte of 128 and
// above (a signed char on the machines the game runs on), as a blank.
bool isBlank(char c) {
    return static_cast<signed char>(c) <= ' ';
}

// The commands of config text: a line end always ends one; ';' ends one outside quotes.
// Bytes are taken in runs between the places that end a command or start a comment.
QList<QByteArray> splitCommands(const QByteArray& text) {
    QList<QByteArray> commands;
    QByteArray current;
    const char* bytes = text.constData();
    const qsizetype size = text.size();
    qsizetype runStart = 0;
    bool quoted = false;
    for (qsizetype i = 0; i < size; ++i) {
        const char c = bytes[i];
        if (c == '\n' || c == '\r' || (c == ';' && !quoted)) {
            current.append(bytes + runStart, i - runStart);
            commands << current;
            current.clear();
            runStart = i + 1;
            quoted = false;
            continue;
        }
        if (!quoted && c == '/' && i + 1 < size && bytes[i + 1] == '/') {
            current.append(bytes + runStart, i - runStart);
            while (i + 1 < size && bytes[i + 1] != '\n' && bytes[i + 1] != '\r')
                ++i; // a comment runs to the line end, ';' included
            runStart = i + 1;
            continue;
        }
        if (c == '"')
            quoted = !quoted;
    }
    current.append(bytes + runStart, size - runStart);
    commands << current;
    return commands;
}

// One command's words: quoted words keep their blanks and end at the next quote.
QList<QByteArray> words(const QByteArray& command) {
    QList<QByteArray> result;
    qsizetype i = 0;
    for (;;) {
        while (i < command.size() && isBlank(command[i]))
            ++i;
        if (i >= command.size())
            break;
        if (command[i] == '"') {
            const qsizetype start = ++i;
            while (i < command.size() && command[i] != '"')
                ++i;
            result << command.mid(start, i - start);
            ++i;
        } else {
            const qsizetype start = i;
            while (i < command.size() && !isBlank(command[i]) && command[i] != '"')
                ++i;
            result << command.mid(start, i - start);
        }
    }
    return result;
}

} // namespace

namespace {

QString indexKey(const QString& key, const QString& folder = {}) {
    return folder.isEmpty() ? key.toCaseFolded() : (folder + QLatin1Char('/') + key).toCaseFolded();
}

} // namespace

QString Bindings::command(const QString& key) const {
    const auto found = m_index.constFind(indexKey(key));
    return found == m_index.cend() ? QString() : m_bindings[*found].command;
}

const QList<Binding>& Bindings::all() const {
    closeGaps();
    return m_bindings;
}

void Bindings::bind(const QString& key, const QString& command) {
    if (command.isEmpty()) { // the game keeps no empty binding
        unbind(key);
        return;
    }
    const QString folded = indexKey(key);
    if (const auto found = m_index.constFind(folded); found != m_index.cend()) {
        m_bindings[*found] = {key, command, {}};
        return;
    }
    m_index.insert(folded, m_bindings.size());
    m_bindings.append({key, command, {}});
}

void Bindings::unbind(const QString& key) {
    const auto found = m_index.constFind(indexKey(key));
    if (found == m_index.cend())
        return;
    m_bindings[*found] = {{}, {}, {}};
    m_index.erase(found);
    // Closing the gaps once they outnumber the bindings keeps each removal's share of the work constant.
    if (++m_gaps > m_index.size() + 64)
        closeGaps();
}

void Bindings::unbindAll() {
    m_bindings.clear();
    m_index.clear();
    m_gaps = 0;
}

void Bindings::closeGaps() const {
    if (m_gaps == 0)
        return;
    m_bindings.removeIf([](const Binding& b) { return b.command.isEmpty(); });
    for (qsizetype i = 0; i < m_bindings.size(); ++i)
        m_index[indexKey(m_bindings[i].key, m_bindings[i].folder)] = i;
    m_gaps = 0;
}

void Bindings::addFolder(const QString& folder, const Bindings& other) {
    closeGaps();
    for (const Binding& binding : other.all()) {
        m_index.insert(indexKey(binding.key, folder), m_bindings.size());
        m_bindings.append({binding.key, binding.command, folder});
    }
}

namespace {

// A setting's value as the engine reads it as a number (atoi): leading blanks,
// a sign, then digits up to the first other character; 0 when there are none.
int cvarInteger(const QByteArray& value) {
    bool ok = false;
    QByteArray digits = value.trimmed();
    qsizetype end = (digits.startsWith('-') || digits.startsWith('+')) ? 1 : 0;
    while (end < digits.size() && end < 10 && digits.at(end) >= '0' && digits.at(end) <= '9')
        ++end;
    const int number = digits.left(end).toInt(&ok);
    return ok ? number : 0;
}

} // namespace

Bindings parseBindings(const QByteArray& text) {
    Bindings bindings;
    if (text.contains('\0'))
        return bindings;
    for (const QByteArray& command : splitCommands(text)) {
        const QList<QByteArray> w = words(command);
        if (w.isEmpty())
            continue;
        const QByteArray name = w[0].toLower();
        if (name == "unbindall") {
            bindings.unbindAll();
        } else if (name == "unbind" && w.size() >= 2) {
            bindings.unbind(QString::fromLocal8Bit(w[1]));
        } else if (name == "bind" && w.size() >= 3 && !w[1].isEmpty()) {
            // More than one word after the key: the game joins them with blanks.
            bindings.bind(QString::fromLocal8Bit(w[1]), QString::fromLocal8Bit(w.mid(2).join(' ')));
        } else if ((name == "seta" || name == "set") && w.size() >= 3 && w[1].toLower() == "cl_language") {
            bindings.setGameLanguage(cvarInteger(w[2]));
        }
    }
    bindings.all(); // closes the gaps, so that reading the result never changes it
    return bindings;
}

Bindings readBindings(const QString& configFile) {
    QByteArray text;
    if (!platform::readFile(configFile, kMaxConfigBytes, &text).ok())
        return {};
    return parseBindings(text);
}

bool isVoiceChat(const QString& command) {
    const QList<QByteArray> first = words(splitCommands(command.toLocal8Bit()).value(0));
    if (first.isEmpty())
        return false;
    const QByteArray name = first[0].toLower();
    return name == "vsay" || name == "vsay_team";
}

QString lastWrittenConfig(const QList<game::EngineFolders>& engines) {
    return lastWrittenConfigVersion(engines).file;
}

ConfigVersion lastWrittenConfigVersion(const QList<game::EngineFolders>& engines) {
    ConfigVersion newest;
    QList<ConfigVersion::ModConfig> mods;
    for (const game::EngineFolders& engine : engines) {
        if (engine.homeMain.isEmpty())
            continue;
        // A Windows build finds the file in any letter case, as the player's system may spell it.
        const NameRule rule = nameRule(EngineBuilds(engine.build));
        const QFileInfo config(fileIn(engine.homeMain, QLatin1String(filenames::kConfigFile), rule));
        if (config.isFile()) {
            const QDateTime modified = config.lastModified();
            if (newest.file.isEmpty() || modified > newest.modified)
                newest = {config.filePath(), config.size(), modified, {}, {}};
        }
        for (const ModFolder& mod : modFoldersOf(engine)) {
            if (mod.homeFolder.isEmpty())
                continue;
            const QFileInfo modConfig(fileIn(mod.homeFolder, QLatin1String(filenames::kConfigFile), rule));
            const bool listed = std::any_of(mods.begin(), mods.end(), [&](const ConfigVersion::ModConfig& m) {
                return m.file == modConfig.filePath();
            });
            if (modConfig.isFile() && !listed)
                mods.append({mod.name, modConfig.filePath(), modConfig.size(), modConfig.lastModified()});
        }
    }
    newest.mods = mods;
    return newest;
}

Bindings liveBindings(const ConfigVersion& version,
                      const std::function<Bindings(const QString& file)>& read) {
    Bindings bindings = version.file.isEmpty() ? Bindings() : read(version.file);
    for (const ConfigVersion::ModConfig& mod : version.mods)
        bindings.addFolder(mod.folder, read(mod.file));
    return bindings;
}

} // namespace talvane::game
