#pragma once

#include "Seam.h"

#include <QString>

#include <functional>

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

// The system's clock, or the one a ScopedClock put in its place.
const Clock& clock();

// Puts a clock in place of the system's while it lives.
class ScopedClock : public Override<std::reference_wrapper<const Clock>> {
public:
    explicit ScopedClock(const Clock& replacement);
};

// A time format without its time-zone field ("h:mm:ss AP t" -> "h:mm:ss AP").
QString withoutTimeZone(const QString& format);

} // namespace talvane::platform
