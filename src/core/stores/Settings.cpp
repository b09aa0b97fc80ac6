/*
 * Reads and writes the settings file through the platform's profile functions, either one entry at
 * a time or all the boxes' keys together. loadKeys() and storeKeys() both go through
 * commands::kCatalogue in order, so a key's position in the list is its box number. No state is
 * kept between calls: the file's path comes in with each one.
 */
#include "core/stores/Settings.h"

#include "core/commands/Catalogue.h"
#include "core/filenames/FileNames.h"
#include "core/game/GameFiles.h"
#include "platform/ProfileText.h"

namespace talvane::stores::settings {

namespace {

constexpr int kBufferSize = 2048;

QString options() {
    return QString::fromLatin1(kOptionsSection);
}

} // namespace

QString pathFor(const std::optional<QString>& gameFolder) {
    return game::pathInMain(gameFolder, filenames::kSettingsFile);
}

// Reads the file only for the result; the bytes are dropped.
platform::FileResult checkReadable(const QString& file) {
    QByteArray bytes;
    return platform::readFile(file, platform::kMaxProfileBytes, &bytes);
}

QString read(const QString& section, const QString& entry, const QString& defaultValue, const QString& file) {
    QString buffer;
    const int n = platform::getProfileString(section, entry, defaultValue, &buffer, kBufferSize, file);
    // n is the length of the text found, and 0 gives an empty text whatever the buffer holds.
    return n != 0 ? buffer.left(n) : QString();
}

platform::FileResult write(const QString& section, const QString& entry, const QString& value,
                           const QString& file) {
    return platform::writeProfileString(section, entry, value, file);
}

platform::FileResult writeAll(const QList<platform::ProfileEntry>& entries, const QString& file) {
    return platform::writeProfileStrings(entries, file);
}

QStringList loadKeys(const QString& file) {
    // Each entry as read() gives it, from one read of the file.
    QList<platform::ProfileKey> entries;
    for (const commands::CatalogueRow& row : commands::kCatalogue)
        entries.append({QString::fromLatin1(row.section()), QString::fromLatin1(row.entry)});
    return platform::getProfileStrings(entries, QString(), kBufferSize, file);
}

bool holdsKeys(const QString& file) {
    QByteArray bytes;
    // A file that cannot be read might hold keys, so the answer is true rather than a wrong "no
    // keys".
    if (!platform::readFile(file, platform::kMaxProfileBytes, &bytes).ok())
        return true;
    const platform::ProfileText text(std::move(bytes));
    for (const commands::CatalogueRow& row : commands::kCatalogue)
        if (text.value(QByteArray(row.section()), QByteArray(row.entry)))
            return true;
    return false;
}

platform::FileResult storeKeys(const QStringList& keys, const QString& file) {
    QList<platform::ProfileEntry> entries;
    // value() gives an empty text past the end of the list: with 3 keys, box 3 and those after it
    // are written empty. One call then writes all the entries.
    for (int box = 0; box < commands::kBoxCount; ++box)
        entries.append({QString::fromLatin1(commands::kCatalogue[box].section()),
                        QString::fromLatin1(commands::kCatalogue[box].entry), keys.value(box)});
    return writeAll(entries, file);
}

// Only "1" means on; a missing entry reads as empty and so means off.
bool editingFlagOn(const QString& file) {
    return read(options(), QString::fromLatin1(kEditingFlagEntry), QString(), file) == QLatin1String("1");
}

platform::FileResult setEditingFlag(bool on, const QString& file) {
    return write(options(), QString::fromLatin1(kEditingFlagEntry),
                 on ? QStringLiteral("1") : QStringLiteral("0"), file);
}

// Compares letter for letter with the word storeKeyboardShown() writes, so a missing entry or
// another spelling means not shown.
bool keyboardShownAtStart(const QString& file) {
    return read(options(), QString::fromLatin1(kShowKeyboardEntry), QString(), file) == QLatin1String(kYes);
}

platform::FileResult storeKeyboardShown(bool shown, const QString& file) {
    return write(options(), QString::fromLatin1(kShowKeyboardEntry), QString::fromLatin1(shown ? kYes : kNo),
                 file);
}

} // namespace talvane::stores::settings
