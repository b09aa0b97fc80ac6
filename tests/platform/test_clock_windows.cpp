// On Windows the bind script's time and date are the texts the Windows
// functions give for the user's regional settings.
#include "TestSupport.h"
#include "platform/Clock.h"

#include <windows.h>

using namespace talvane::platform;

namespace {

QString windowsText(bool time) {
    char buffer[128] = {};
    if (time)
        ::GetTimeFormatA(LOCALE_USER_DEFAULT, 0, nullptr, nullptr, buffer, sizeof buffer);
    else
        ::GetDateFormatA(LOCALE_USER_DEFAULT, DATE_SHORTDATE, nullptr, nullptr, buffer, sizeof buffer);
    return QString::fromLocal8Bit(buffer);
}

TEST(ClockWindows, TimeAndDateAreTheWindowsTexts) {
    // Read around the clock's own reading, so a second that passes between them shows.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const QString before = windowsText(true);
        const QString time = talvane::platform::clock().longTime();
        if (before == windowsText(true)) {
            EXPECT_EQ(time, before);
            EXPECT_FALSE(time.isEmpty());
            break;
        }
    }
    EXPECT_EQ(talvane::platform::clock().shortDate(), windowsText(false));
    EXPECT_FALSE(talvane::platform::clock().shortDate().isEmpty());
}

} // namespace
