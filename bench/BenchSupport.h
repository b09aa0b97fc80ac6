#pragma once

#include "gui/windows/MessageBox.h"

#include <QString>
#include <QTemporaryDir>

#include <chrono>
#include <functional>
#include <vector>

namespace talvane::bench {

// Median wall time of one call of body, in microseconds, over runs calls
// (after a few warm-up calls).
double medianMicros(int runs, const std::function<void()>& body);

// A game config of about the given size, as a game that has been played for
// years might leave it: bindings of many keys (some bound again, some
// removed, some voice chats) among settings.
QByteArray largeGameConfig(qsizetype bytes);

// Writes a file, making its folder.
void writeFile(const QString& path, const QByteArray& bytes);

// A game folder with a main subfolder and a registry store naming it, in a
// temporary folder; messages are answered at once.
class Scene {
public:
    Scene();
    QString game() const { return m_dir.path() + QStringLiteral("/rtcw"); }
    QString iniPath() const { return game() + QStringLiteral("/main/Talvane.ini"); }
    QString home() const { return m_dir.path() + QStringLiteral("/home"); }

private:
    QTemporaryDir m_dir;
    ScopedMessageHandler m_answerMessages{[](const QString&) {}};
};

} // namespace talvane::bench
