/*
 * Passes reads and writes of settings straight on to the platform's profile functions, adding only
 * a fixed limit on the length of a value read.
 */
#include "ModINI.h"

namespace talvane {

namespace {
constexpr int kBufferSize = 2048;
}

platform::FileResult INIPut(const QString& section, const QString& key, const QString& value,
                            const QString& file) {
    return platform::writeProfileString(section, key, value, file);
}

QString INIGet(const QString& section, const QString& key, const QString& defaultValue, const QString& file) {
    QString buffer;
    const int n = platform::getProfileString(section, key, defaultValue, &buffer, kBufferSize, file);
    // n counts the characters read; 0 gives a null string, whatever buffer holds.
    return n != 0 ? buffer.left(n) : QString();
}

platform::FileResult INIPutAll(const QList<platform::ProfileEntry>& entries, const QString& file) {
    return platform::writeProfileStrings(entries, file);
}

} // namespace talvane
