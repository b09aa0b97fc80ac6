#pragma once

#include "Files.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace talvane::platform {

// The largest settings file that is read; a larger one reads as empty and is
// never written over.
inline constexpr qint64 kMaxProfileBytes = 8 * 1024 * 1024;

// GetPrivateProfileString: copies at most size - 1 characters of the value (or
// of the default when the file, section or key is missing) into *out and
// returns how many it copied.
int getProfileString(const QString& section, const QString& key, const QString& defaultValue, QString* out,
                     int size, const QString& file);

struct ProfileKey {
    QString section;
    QString key;
};

// getProfileString() for several values of one file, read once: what each
// call would copy, in the order asked.
QStringList getProfileStrings(const QList<ProfileKey>& keys, const QString& defaultValue, int size,
                              const QString& file);

struct ProfileEntry {
    QString section;
    QString key;
    QString value;
};

// WritePrivateProfileString for one or more values: every value lands, or the
// file is left exactly as it was. A file that is unchanged is not rewritten.
FileResult writeProfileStrings(const QList<ProfileEntry>& entries, const QString& file);
FileResult writeProfileString(const QString& section, const QString& key, const QString& value,
                              const QString& file);

} // namespace talvane::platform
