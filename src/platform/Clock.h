#pragma once

#include <QString>

namespace talvane::platform {

// The current local time and date as the user's regional settings write
// them: the long time format (without a time-zone name) and the short date
// format. Tests put a fixed clock in its place.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QString longTime() const;
    virtual QString shortDate() const;
};

const Clock& clock();
// Replaces the clock; nullptr brings back the system's.
void setClock(const Clock* replacement);

// A time format without its time-zone field ("h:mm:ss AP t" -> "h:mm:ss AP").
QString withoutTimeZone(const QString& format);

} // namespace talvane::platform
