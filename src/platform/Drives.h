#pragma once

#include "Seam.h"

#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>

// Drives, told apart from the folders on them without touching them: a
// network or removable drive that never answers must not hold up whoever
// lists the drives, so only asking a drive whether it is ready touches it,
// and that runs on a thread of its own.
namespace talvane::platform {

// The drives worth offering in the folder dialog, as the folder list writes
// their roots: drive letters on Windows; elsewhere the root, the home
// folders and removable media, never pseudo file systems. Read from the
// system's own list of drives; no drive is asked anything.
QStringList drives();

// The drive a path lies on, written as drives() writes it, worked out from
// the path's text (and the list of mounts), asking no drive.
QString driveOf(const QString& path);

// Whether a drive answers when asked for its size. The asking runs on a
// thread of its own: a drive that has not answered within the timeout counts
// as not ready, and its thread is left to end by itself whenever the drive
// answers (never waited for, not even when the program quits).
// probe is the way of asking in force (driveProbe()), taken on the thread
// that starts the asking.
using DriveProbe = std::function<bool(const QString& root)>;
DriveProbe driveProbe();
bool driveAnswers(const QString& root, std::chrono::milliseconds timeout, const DriveProbe& probe);

// How long the folder dialog waits for a drive to answer.
inline constexpr std::chrono::milliseconds kDriveAnswerTimeout{2000};

// Puts another way of asking a drive whether it is ready in place of the
// system's while it lives (it runs on the asking thread).
class ScopedDriveProbe : public Override<DriveProbe> {
public:
    explicit ScopedDriveProbe(DriveProbe probe);
};

} // namespace talvane::platform
