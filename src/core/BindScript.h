#pragma once

#include "platform/Clock.h"
#include "platform/Files.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The bind script Kestrune.cfg and the line that hooks it into autoexec.cfg.
namespace talvane::script {

// The script's bytes: three comment lines, two empty lines, then one bind line
// per filled box (keys[0] is the first box's text), every line ending in CR LF.
QByteArray bindScriptText(const QStringList& keys, const QString& timeText, const QString& dateText);

// Writes gameDir + "\main\Kestrune.cfg", replacing the old script only once
// the new one is complete. The time is read before the date.
platform::FileResult writeBindScript(const QString& gameDir, const QStringList& keys,
                                     const platform::Clock& clock = platform::clock());

// Appends an empty line and "exec Kestrune.cfg" to gameDir + "\main\autoexec.cfg",
// creating it when missing; what is there is never read or changed.
platform::FileResult appendExecLine(const QString& gameDir);

QString scriptPath(const QString& gameDir);
QString autoexecPath(const QString& gameDir);

} // namespace talvane::script
