// The system clock where the user's regional settings are a locale: Qt's, the
// one source for both texts (the C library may lack the generated locale).
#include "Clock.h"

#include <QDateTime>
#include <QLocale>

namespace talvane::platform {

QString Clock::longTime() const {
    const QLocale locale = QLocale::system();
    return locale.toString(QTime::currentTime(), withoutTimeZone(locale.timeFormat(QLocale::LongFormat)));
}

QString Clock::shortDate() const {
    return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
}

} // namespace talvane::platform
