#include "core/save/KeyMemory.h"

#include <QFile>
#include <QFileInfo>

namespace talvane::save {

namespace {

// A few dozen lines; anything much larger is not Talvane's.
constexpr qint64 kMaxMemoryBytes = 256 * 1024;

const QByteArray kComment = QByteArrayLiteral("//");

// Tabs separate the fields and lines the entries, so both are written escaped
// (a binding the game had may hold a tab); a backslash escapes itself.
QByteArray escaped(const QString& text) {
    QByteArray out;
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

bool keepDamagedCopy(const QString& path) {
    QString target = path + QStringLiteral(".damaged");
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = path + QStringLiteral(".damaged-%1").arg(n);
    return QFile::copy(path, target);
}

} // namespace

QString keyMemoryPath(const QString& homeMain) {
    return homeMain + QLatin1Char('/') + QLatin1String(kKeyMemoryFile);
}

QByteArray keyMemoryText(const QList<RememberedKey>& keys) {
    QByteArray out =
        kComment +
        " The keys Talvane's bind scripts bound for the game that keeps its files here. Talvane\r\n" +
        kComment +
        " rewrites this file at every Save: key, command, and what the game bound the key to "
        "before.\r\n";
    for (const RememberedKey& key : keys) {
        out += escaped(key.word) + '\t' + escaped(key.command);
        if (!key.before.isEmpty())
            out += '\t' + escaped(key.before);
        out += "\r\n";
    }
    return out;
}

std::optional<QList<RememberedKey>> parseKeyMemory(const QByteArray& bytes) {
    QList<RememberedKey> keys;
    if (bytes.contains('\0'))
        return std::nullopt;
    for (QByteArray line : bytes.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty() || line.startsWith(kComment))
            continue;
        const QList<QByteArray> fields = line.split('\t');
        if (fields.size() < 2 || fields.size() > 3)
            return std::nullopt;
        std::optional<QString> word = unescaped(fields[0]);
        std::optional<QString> command = unescaped(fields[1]);
        std::optional<QString> before = fields.size() > 2 ? unescaped(fields[2]) : QString();
        if (!word || !command || !before || word->isEmpty() || command->isEmpty())
            return std::nullopt;
        keys.append({*word, *command, *before});
    }
    return keys;
}

KeyMemory readKeyMemory(const QString& file) {
    KeyMemory memory;
    QByteArray bytes;
    bool exists = false;
    const platform::FileResult read = platform::readFile(file, kMaxMemoryBytes, &bytes, &exists);
    if (read.error == platform::FileError::TooLarge) {
        memory.damaged = true;
        return memory;
    }
    if (!read.ok()) {
        memory.readable = false;
        return memory;
    }
    if (!exists)
        return memory;
    if (std::optional<QList<RememberedKey>> keys = parseKeyMemory(bytes))
        memory.keys = *keys;
    else
        memory.damaged = true;
    return memory;
}

platform::FileResult writeKeyMemory(const QString& file, const KeyMemory& read,
                                    const QList<RememberedKey>& keys) {
    if (!read.readable)
        return platform::FileResult::failure(
            platform::FileError::AccessDenied,
            QStringLiteral("it could not be read, so Talvane leaves it as it is"));
    if (read.damaged && !keepDamagedCopy(file))
        return platform::FileResult::failure(
            platform::FileError::WriteFailed,
            QStringLiteral("it could not be understood, and no copy of it could "
                           "be kept aside"));
    if (!read.damaged && read.keys == keys && (keys.isEmpty() || QFileInfo::exists(file)))
        return {};
    return platform::replaceFile(file, keyMemoryText(keys));
}

} // namespace talvane::save
