#pragma once

// The fixed time and date of every test that writes a bind script, and the
// script header they give.
#include "platform/Clock.h"
#include "talvane/version.h"

#include <QByteArray>
#include <QString>

namespace talvane::test {

// The clock of every test that writes a bind script: 3:07:45 PM on 3/17/2002.
class FixedClock : public platform::Clock {
public:
    QString longTime() const override { return QStringLiteral("3:07:45 PM"); }
    QString shortDate() const override { return QStringLiteral("3/17/2002"); }
};

// A FixedClock in place of the system's while it lives.
class ScopedFixedClock {
    FixedClock m_clock;
    platform::ScopedClock m_inForce{m_clock};
};

// The bind script's first five lines under FixedClock.
inline const QByteArray kScriptHeader =
    QByteArray("// File Created with Talvane by Pellwright\r\n// Version ") + kVersionText +
    "\r\n// 3:07:45 PM 3/17/2002\r\n\r\n\r\n";

} // namespace talvane::test
