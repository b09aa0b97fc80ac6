// The system clock on Windows: the time and date as the user's regional
// settings write them, through GetTimeFormat and GetDateFormat.
#include "Clock.h"

#include <QByteArray>

#include <windows.h>

namespace talvane::platform {

QString Clock::longTime() const {
    // No flags: the user's time format, seconds included; the current local time.
    const int size = ::GetTimeFormatA(LOCALE_USER_DEFAULT, 0, nullptr, nullptr, nullptr, 0);
    QByteArray text(size > 0 ? size : 1, '\0');
    if (size <= 0 || ::GetTimeFormatA(LOCALE_USER_DEFAULT, 0, nullptr, nullptr, text.data(), size) <= 0)
        return {};
    return QString::fromLocal8Bit(text.constData());
}

QString Clock::shortDate() const {
    const int size = ::GetDateFormatA(LOCALE_USER_DEFAULT, DATE_SHORTDATE, nullptr, nullptr, nullptr, 0);
    QByteArray text(size > 0 ? size : 1, '\0');
    if (size <= 0 ||
        ::GetDateFormatA(LOCALE_USER_DEFAULT, DATE_SHORTDATE, nullptr, nullptr, text.data(), size) <= 0)
        return {};
    return QString::fromLocal8Bit(text.constData());
}

} // namespace talvane::platform
