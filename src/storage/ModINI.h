#pragma once

#include "platform/Files.h"
#include "platform/Profile.h"

#include <QList>
#include <QString>

// The only way to the settings file: one value per call, nothing kept in memory.
namespace talvane {

// Stores one value. Reports nothing to the user; the result says whether it
// landed, for callers that want to know.
platform::FileResult INIPut(const QString& section, const QString& key, const QString& value,
                            const QString& file);

// Reads one value, at most 2047 characters; whatever cannot be read gives the default.
QString INIGet(const QString& section, const QString& key, const QString& defaultValue, const QString& file);

// Several INIPut calls in one replacement of the file: the same bytes in the
// end, and on failure none of them lands.
platform::FileResult INIPutAll(const QList<platform::ProfileEntry>& entries, const QString& file);

} // namespace talvane
