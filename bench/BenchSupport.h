#pragma once

#include "gui/MessageBox.h"

#include <QString>
#include <QTemporaryDir>

#include <chrono>
#include <functional>
#include <vector>

namespace talvane::bench {

// Median wall time of one call of body, in microseconds, over runs calls
// (after a few warm-up calls).
double medianMicros(int runs, const std::function<void()>& body);

// A game folder with a main subfolder and a registry store naming it, in a
// temporary folder; messages are answered at once.
class Scene {
public:
    Scene();
    QString game() const { return m_dir.path() + QStringLiteral("/rtcw"); }
    QString iniPath() const { return game() + QStringLiteral("/main/Talvane.ini"); }

private:
    QTemporaryDir m_dir;
    ScopedMessageHandler m_answerMessages{[](const QString&) {}};
};

} // namespace talvane::bench
