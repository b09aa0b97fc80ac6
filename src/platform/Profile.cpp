#include "Profile.h"

#include "ProfileText.h"

#include <QCoreApplication>

namespace talvane::platform {

namespace {

// Keeps a surrogate pair whole when the text is cut.
QString leftCharacters(const QString& text, int count) {
    if (count < text.size() && count > 0 && text.at(count - 1).isHighSurrogate())
        --count;
    return text.left(count);
}

} // namespace

int getProfileString(const QString& section, const QString& key, const QString& defaultValue, QString* out,
                     int size, const QString& file) {
    if (size <= 0)
        return 0;
    QByteArray bytes;
    std::optional<QByteArray> found;
    if (readFile(file, kMaxProfileBytes, &bytes).ok())
        found = ProfileText(std::move(bytes)).value(section.toLocal8Bit(), key.toLocal8Bit());
    QString text;
    if (found) {
        text = QString::fromLocal8Bit(*found);
    } else {
        // The default loses its trailing blanks, as on Windows.
        text = defaultValue;
        while (!text.isEmpty() && (text.back() == QLatin1Char(' ') || text.back() == QLatin1Char('\t')))
            text.chop(1);
    }
    *out = leftCharacters(text, size - 1);
    return int(out->size());
}

FileResult writeProfileStrings(const QList<ProfileEntry>& entries, const QString& file) {
    QList<QByteArray> encoded;
    for (const ProfileEntry& e : entries) {
        const QByteArray s = e.section.toLocal8Bit(), k = e.key.toLocal8Bit(), v = e.value.toLocal8Bit();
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
    for (qsizetype i = 0; i < encoded.size(); i += 3)
        text.setValue(encoded[i], encoded[i + 1], encoded[i + 2]);
    if (exists && text.bytes() == bytes)
        return {};
    return replaceFile(file, text.bytes());
}

FileResult writeProfileString(const QString& section, const QString& key, const QString& value,
                              const QString& file) {
    return writeProfileStrings({{section, key, value}}, file);
}

} // namespace talvane::platform
