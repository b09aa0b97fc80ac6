/*
 * Turns a KeyMemory into tab-separated text and back, and moves that text to and from disk.
 * keyMemoryText and parseKeyMemory are two halves of one format: a change to what one writes needs
 * the same change in what the other accepts. Line order carries meaning, since a folder line
 * applies to the key entries after it, while the "before unknown", "cleared" and "earlier" lines
 * change the entry just above them. A Save calls readKeyMemory first and hands its result to
 * writeKeyMemory, whose flags there decide whether the file is left alone, copied aside or
 * replaced.
 */
#include "core/save/KeyMemory.h"

#include "core/filenames/FileNames.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace talvane::save {

namespace {

const QByteArray kComment = QByteArrayLiteral("//");
// Lines an older Talvane skips as comments: the config as the last Save saw
// it, the game folder of the entries below, and more about the entry above.
const QByteArray kConfigTag = QByteArrayLiteral("//config\t");
// The trailing tab is part of the tag, and these are matched as prefixes; "//before unknown" and
// "//cleared" must be the whole line, so "//cleared x" is just a comment.
const QByteArray kFolderTag = QByteArrayLiteral("//folder\t");
const QByteArray kEarlierTag = QByteArrayLiteral("//earlier\t");
const QByteArray kBeforeUnknownTag = QByteArrayLiteral("//before unknown");
const QByteArray kClearedTag = QByteArrayLiteral("//cleared");
const QByteArray kNoConfig = QByteArrayLiteral("none");

// Tabs separate the fields and lines the entries, so both are written escaped
// (a binding the game had may hold a tab); a backslash escapes itself.
QByteArray escaped(const QString& text) {
    QByteArray out;
    // Going byte by byte is sound in UTF-8: the four characters escaped are ASCII and never occur
    // inside a longer sequence.
    for (const char c : text.toUtf8()) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\t')
            out += "\\t";
        else if (c == '\r')
            out += "\\r";
        else if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out;
}

// Undoes escaped(). A backslash at the end or before any other letter gives nullopt, which makes
// the parser give up on the whole file. Callers split at real tabs first, so an escaped tab stays
// inside its field.
std::optional<QString> unescaped(const QByteArray& field) {
    QByteArray out;
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (field[i] != '\\') {
            out += field[i];
            continue;
        }
        if (++i >= field.size())
            return std::nullopt;
        switch (field[i]) {
        case '\\':
            out += '\\';
            break;
        case 't':
            out += '\t';
            break;
        case 'r':
            out += '\r';
            break;
        case 'n':
            out += '\n';
            break;
        default:
            return std::nullopt;
        }
    }
    return QString::fromUtf8(out);
}

// CR LF, LF and a lone CR each end a line: an editor may have saved the file with any of them.
QList<QByteArray> linesOf(const QByteArray& bytes) {
    QList<QByteArray> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n')
            continue;
        lines << bytes.mid(start, i - start);
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    // What follows the last line end counts as a line too, often an empty one; the parser skips
    // those.
    lines << bytes.mid(start);
    return lines;
}

// "size<TAB>time" or "none", then the mod folder's name for a mod's config.
bool parseStamp(const QByteArray& fields, QMap<QString, ConfigStamp>* configs) {
    QList<QByteArray> parts = fields.split('\t');
    ConfigStamp stamp;
    // For "none" the default stamp stays, and whatever follows can only be the folder name.
    if (parts.value(0) == kNoConfig) {
        parts.removeFirst();
    } else {
        bool sizeRead = false;
        bool timeRead = false;
        // value() gives an empty array past the end, so a short line fails the number check
        // instead of reading out of range. "2048<TAB>90<TAB>mymod" gives size 2048 and time 90,
        // and leaves "mymod" as the folder.
        stamp = {true, parts.value(0).toLongLong(&sizeRead), parts.value(1).toLongLong(&timeRead)};
        if (parts.size() < 2 || !sizeRead || !timeRead || stamp.size < 0)
            return false;
        parts.remove(0, 2);
    }
    if (parts.size() > 1)
        return false;
    const std::optional<QString> folder = parts.isEmpty() ? QString() : unescaped(parts.first());
    // Main's config is written without a name field, under the empty key, so a name field that is
    // there but empty is malformed.
    if (!folder || (!parts.isEmpty() && folder->isEmpty()))
        return false;
    configs->insert(*folder, stamp);
    return true;
}

// A name beside the file that nothing holds yet, a link to nothing included.
QString freeName(const QString& path) {
    const auto taken = [](const QString& name) {
        const QFileInfo info(platform::nativePath(name));
        return info.exists() || info.isSymLink();
    };
    QString target = path + QStringLiteral(".damaged");
    // Tries ".damaged", then ".damaged-2" up to ".damaged-99"; an empty result tells the caller
    // that no name was free.
    for (int n = 2; taken(target); ++n) {
        if (n > 99)
            return {}; // a hundred copies kept aside already: none is ever written over
        target = path + QStringLiteral(".damaged-%1").arg(n);
    }
    return target;
}

} // namespace

// homeMain must be known: an empty one would give a path right under the root.
QString keyMemoryPath(const QString& homeMain) {
    return homeMain + QLatin1Char('/') + QLatin1String(filenames::kKeyMemoryFile);
}

QByteArray keyMemoryText(const KeyMemory& memory) {
    // The space after the slashes keeps these heading lines from matching any tag when the file is
    // read back.
    QByteArray out =
        kComment +
        " The keys Talvane's bind scripts bound for the game that keeps its files here. Talvane\r\n" +
        kComment +
        " rewrites this file at every Save: key, command, and what the game bound the key to "
        "before.\r\n";
    for (auto it = memory.configs.cbegin(); it != memory.configs.cend(); ++it)
        out += kConfigTag +
               (it->exists ? QByteArray::number(it->size) + '\t' + QByteArray::number(it->modified)
                           : kNoConfig) +
               (it.key().isEmpty() ? QByteArray() : '\t' + escaped(it.key())) + "\r\n";
    std::optional<QString> folder;
    // A folder line is written where the folder changes, not per key: two keys of folder A
    // followed by one of B take two folder lines. The lines about a key must come after its entry,
    // because the parser applies them to the last key it has read.
    for (const RememberedKey& key : memory.keys) {
        if (folder != key.folder && !key.folder.isEmpty())
            out += kFolderTag + escaped(key.folder) + "\r\n";
        folder = key.folder;
        out += escaped(key.word) + '\t' + escaped(key.command);
        // Without a third field the key reads back as having done nothing before, which is not the
        // same as "before unknown".
        if (!key.before.isEmpty())
            out += '\t' + escaped(key.before);
        out += "\r\n";
        if (!key.beforeKnown)
            out += kBeforeUnknownTag + "\r\n";
        if (key.cleared)
            out += kClearedTag + "\r\n";
        if (!key.earlier.isEmpty()) {
            out += kEarlierTag;
            for (qsizetype i = 0; i < key.earlier.size(); ++i)
                out += (i ? "\t" : "") + escaped(key.earlier[i]);
            out += "\r\n";
        }
    }
    return out;
}

// All or nothing: one malformed line rejects the whole file, so a half-read memory is never taken
// for a full one. Empty input is valid and gives a memory without keys.
std::optional<KeyMemory> parseKeyMemory(const QByteArray& bytes) {
    KeyMemory memory;
    // Text resaved as UTF-16 has zero bytes beside its ASCII letters and is turned away here.
    if (bytes.contains('\0'))
        return std::nullopt;
    QString folder;
    for (const QByteArray& line : linesOf(bytes)) {
        if (line.isEmpty())
            continue;
        if (line.startsWith(kComment)) {
            if (line.startsWith(kConfigTag)) {
                if (!parseStamp(line.mid(kConfigTag.size()), &memory.configs))
                    return std::nullopt;
            } else if (line.startsWith(kFolderTag)) {
                const std::optional<QString> named = unescaped(line.mid(kFolderTag.size()));
                if (!named || named->isEmpty())
                    return std::nullopt;
                folder = *named;
            } else if (line == kBeforeUnknownTag) {
                if (memory.keys.isEmpty())
                    return std::nullopt;
                memory.keys.last().beforeKnown = false;
                // An unknown past overrides a third field the entry may have had.
                memory.keys.last().before.clear();
            } else if (line == kClearedTag) {
                if (memory.keys.isEmpty())
                    return std::nullopt;
                memory.keys.last().cleared = true;
            } else if (line.startsWith(kEarlierTag)) {
                if (memory.keys.isEmpty())
                    return std::nullopt;
                for (const QByteArray& field : line.mid(kEarlierTag.size()).split('\t')) {
                    const std::optional<QString> command = unescaped(field);
                    if (!command || command->isEmpty())
                        return std::nullopt;
                    memory.keys.last().earlier << *command;
                }
            }
            continue; // any other "//" line is a comment
        }
        const QList<QByteArray> fields = line.split('\t');
        if (fields.size() < 2 || fields.size() > 3)
            return std::nullopt;
        std::optional<QString> word = unescaped(fields[0]);
        std::optional<QString> command = unescaped(fields[1]);
        std::optional<QString> before = fields.size() > 2 ? unescaped(fields[2]) : QString();
        if (!word || !command || !before || word->isEmpty() || command->isEmpty())
            return std::nullopt;
        // Starts with a known past, no earlier commands and not cleared; the tag lines that follow
        // change that.
        memory.keys.append({*word, *command, *before, true, {}, folder, false});
    }
    return memory;
}

// Tells four cases apart: a failed read (not readable, with a reason), no file (not present), a
// file that does not parse (present and damaged, with its bytes kept), and a good one. Only the
// last can carry keys.
KeyMemory readKeyMemory(const QString& file) {
    KeyMemory memory;
    QByteArray bytes;
    bool exists = false;
    if (const platform::FileResult read = platform::readFile(file, kMaxMemoryBytes, &bytes, &exists);
        !read.ok()) {
        memory.readable = false;
        memory.reason = read.reason;
        return memory;
    }
    if (!exists)
        return memory;
    memory.present = true;
    if (std::optional<KeyMemory> parsed = parseKeyMemory(bytes)) {
        parsed->present = true;
        return *parsed;
    }
    memory.damaged = true;
    memory.reason = QCoreApplication::translate("Save", "it could not be understood");
    memory.bytes = bytes;
    return memory;
}

// read must be what readKeyMemory gave for this same file, and memory is what it should hold now.
platform::FileResult writeKeyMemory(const QString& file, const KeyMemory& read, const KeyMemory& memory) {
    if (!read.readable)
        return platform::FileResult::failure(
            platform::FileError::AccessDenied,
            //: %1 is why the file could not be read ("the file is too large").
            QCoreApplication::translate("Save", "%1, so Talvane leaves it as it is").arg(read.reason));
    if (read.damaged) {
        // From the bytes already read: whatever stands at the name now is never opened again.
        const QString aside = freeName(file);
        // The copy must succeed before the file itself is replaced; if it fails, the damaged file
        // stays as it was.
        if (aside.isEmpty() || !platform::replaceFile(aside, read.bytes).ok())
            return platform::FileResult::failure(
                platform::FileError::WriteFailed,
                QCoreApplication::translate(
                    "Save", "it could not be understood, and no copy of it could be kept aside"));
    }
    // Skips a write that would change nothing, and creates no file just for config stamps when
    // there are no keys. A damaged file reads as having no keys, so without the first test an
    // empty new memory could leave it in place, to be copied aside again at the next Save.
    if (!read.damaged &&
        (read.present ? read.keys == memory.keys && read.configs == memory.configs : memory.keys.isEmpty()))
        return {};
    return platform::replaceFile(file, keyMemoryText(memory));
}

} // namespace talvane::save
