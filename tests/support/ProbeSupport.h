#pragma once

// The two sides of a probe: a small program of the tests' own that runs under
// a real X server and says what happened, one line on standard output at a
// time, and the test reading those lines.

#include <QApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <functional>

#include <unistd.h>

namespace talvane::probe {

// The probe's side: one line on standard output.
inline void report(const QString& line) {
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

// The probe's side: says "window <id>" once the window is on screen, then
// calls shown; runs until standard input closes, or two minutes at most.
inline int run(QApplication& app, QWidget& window, const std::function<void()>& shown = {}) {
    QTimer exposed;
    QObject::connect(&exposed, &QTimer::timeout, [&] {
        if (!window.windowHandle()->isExposed())
            return;
        exposed.stop();
        report(QStringLiteral("window %1").arg(window.winId()));
        if (shown)
            shown();
    });
    exposed.start(10);
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&app] {
        char byte = 0;
        if (read(STDIN_FILENO, &byte, 1) <= 0)
            app.quit();
    });
    QTimer::singleShot(120000, &app, &QApplication::quit);
    return app.exec();
}

// The test's side: the probe's next line that starts with this text
// (skipping others, all kept in seen), or an empty text when none comes in time.
inline QString waitForLine(QProcess& probe, QStringList& seen, const QString& start, int milliseconds) {
    const QDeadlineTimer deadline(milliseconds);
    while (!deadline.hasExpired()) {
        while (probe.canReadLine()) {
            const QString line = QString::fromUtf8(probe.readLine()).chopped(1);
            seen << line;
            if (line.startsWith(start))
                return line;
        }
        probe.waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime())));
    }
    return {};
}

} // namespace talvane::probe
