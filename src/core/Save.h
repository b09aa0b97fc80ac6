#pragma once

#include "platform/Clock.h"

#include <QString>
#include <QStringList>

#include <optional>

// Save, in the order the main window runs it: write the bind script and, with
// auto-load on, hook it into autoexec.cfg; the window shows the outcome's
// message; then the keys are stored in the settings file.
namespace talvane::save {

struct Outcome {
    QString message;        // what the player is told
    bool storeKeys = false; // whether the keys are stored once the message is closed
};

// The message naming the first box whose text the game could not read as a
// key name, or nothing when every box can be saved.
std::optional<QString> checkKeys(const QStringList& keys);

// Checks every box first and writes nothing when one fails. keys[0] is the first box's text.
Outcome writeScript(const QString& gameFolder, bool autoLoad, const QStringList& keys,
                    const platform::Clock& clock = platform::clock());

// Stores the keys in settingsFile; an empty text when they landed, else the message to show.
QString storeKeys(const QStringList& keys, const QString& settingsFile);

} // namespace talvane::save
