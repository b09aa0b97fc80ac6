/*
 * Reads and writes single values of a settings file, converting between QString and the local
 * 8-bit encoding around ProfileText. Reading loads the file once per call and falls back to the
 * default for a value that is not found. Writing checks the whole batch, applies it to the file's
 * present text and replaces the file only if that changed something or the file was missing.
 */
#include "Profile.h"

#include "ProfileText.h"

#include <QCoreApplication>

#include <optional>

namespace talvane::platform {

namespace {

// Keeps a surrogate pair whole when the text is cut.
QString leftCharacters(const QString& text, int count) {
    // A cut right after a high surrogate would part it from its other half, so it moves back by
    // one: with a pair at positions 3 and 4, a count of 4 keeps three units.
    if (count < text.size() && count > 0 && text.at(count - 1).isHighSurrogate())
        --count;
    return text.left(count);
}

} // namespace

namespace {

// What GetPrivateProfileString copies of one value found in text (or not).
QString copiedValue(const std::optional<ProfileText>& text, const QString& section, const QString& key,
                    const QString& defaultValue, int size) {
    std::optional<QByteArray> found;
    if (text)
        found = text->value(section.toLocal8Bit(), key.toLocal8Bit());
    QString value;
    if (found) {
        value = QString::fromLocal8Bit(*found);
    } else {
        // The default loses its trailing blanks, as on Windows.
        value = defaultValue;
        while (!value.isEmpty() && (value.back() == QLatin1Char(' ') || value.back() == QLatin1Char('\t')))
            value.chop(1);
    }
    // One unit of size is set aside for the terminating null of a Windows buffer, so size 5 gives
    // at most four units and size 1 an empty text.
    return leftCharacters(value, size - 1);
}

std::optional<ProfileText> readProfile(const QString& file) {
    QByteArray bytes;
    // A missing file reads as empty and still succeeds; only a failed read gives nullopt, and
    // every lookup then takes the default.
    if (!readFile(file, kMaxProfileBytes, &bytes).ok())
        return std::nullopt;
    return ProfileText(std::move(bytes));
}

} // namespace

int getProfileString(const QString& section, const QString& key, const QString& defaultValue, QString* out,
                     int size, const QString& file) {
    // Leaves before *out is touched, so the caller's text keeps its old content.
    if (size <= 0)
        return 0;
    *out = copiedValue(readProfile(file), section, key, defaultValue, size);
    return int(out->size());
}

QStringList getProfileStrings(const QList<ProfileKey>& keys, const QString& defaultValue, int size,
                              const QString& file) {
    QStringList values;
    if (size <= 0) {
        // One null string per key, so the result still lines up with keys by index.
        values.fill(QString(), keys.size());
        return values;
    }
    const std::optional<ProfileText> text = readProfile(file);
    for (const ProfileKey& key : keys)
        values << copiedValue(text, key.section, key.key, defaultValue, size);
    return values;
}

FileResult writeProfileStrings(const QList<ProfileEntry>& entries, const QString& file) {
    QList<QByteArray> encoded;
    for (const ProfileEntry& e : entries) {
        const QByteArray s = e.section.toLocal8Bit(), k = e.key.toLocal8Bit(), v = e.value.toLocal8Bit();
        // Every entry is checked before the file is read, so a single bad one refuses the whole
        // batch and leaves the file as it was.
        if (!ProfileText::isWritable(s, k, v))
            return FileResult::failure(FileError::WriteFailed,
                                       //: %1 is the name of a settings entry.
                                       QCoreApplication::translate(
                                           "Platform", "the entry \"%1\" cannot be stored in a settings file")
                                           .arg(e.key));
        encoded << s << k << v;
    }
    QByteArray bytes;
    bool exists = false;
    if (FileResult read = readFile(file, kMaxProfileBytes, &bytes, &exists); !read.ok())
        return read; // never write over what could not be read
    ProfileText text(bytes);
    // The list is flat, three items to an entry: two entries make six items, taken at 0 and 3.
    for (qsizetype i = 0; i < encoded.size(); i += 3)
        text.setValue(encoded[i], encoded[i + 1], encoded[i + 2]);
    // A missing file also reads as empty bytes, so comparing the text alone could take it for
    // unchanged and never create it.
    if (exists && text.bytes() == bytes)
        return {};
    return replaceFile(file, text.bytes());
}

FileResult writeProfileString(const QString& section, const QString& key, const QString& value,
                              const QString& file) {
    return writeProfileStrings({{section, key, value}}, file);
}

} // namespace talvane::platform
