// The clock the program asks, which tests replace; the system clock itself is
// a backend chosen in CMake (clock_locale.cpp, clock_win32.cpp).
#include "Clock.h"

namespace talvane::platform {

namespace {
constinit Seam<std::reference_wrapper<const Clock>> g_clock;
} // namespace

const Clock& clock() {
    static const Clock system;
    const auto* replacement = g_clock.replacement();
    return replacement ? replacement->get() : system;
}

ScopedClock::ScopedClock(const Clock& replacement) : Override(g_clock, std::cref(replacement)) {}

QString withoutTimeZone(const QString& format) {
    QString out;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (c == QLatin1Char('\'')) {
            quoted = !quoted;
        } else if (!quoted && c == QLatin1Char('t')) {
            while (i + 1 < format.size() && format.at(i + 1) == QLatin1Char('t'))
                ++i;
            while (!out.isEmpty() && out.back().isSpace())
                out.chop(1);
            continue;
        }
        out += c;
    }
    return out.trimmed();
}

} // namespace talvane::platform
