#pragma once

#include <QString>
#include <QStringList>

namespace talvane::platform {

// The drives worth offering in the folder dialog, as the folder list writes
// their roots: drive letters on Windows; elsewhere the root, the home
// folders and removable media, never pseudo file systems.
QStringList drives();

// The drive a path lies on, written as drives() writes it.
QString driveOf(const QString& path);

} // namespace talvane::platform
