/*
 * Asks a drive whether it is ready under a time limit, through QStorageInfo or a replacement
 * probe; no answer in time counts as not ready.
 */
#include "Drives.h"

#include "Threads.h"

#include <QStorageInfo>

namespace talvane::platform {

namespace {

constinit Seam<DriveProbe> g_probe;

} // namespace

ScopedDriveProbe::ScopedDriveProbe(DriveProbe probe) : Override(g_probe, std::move(probe)) {}

DriveProbe driveProbe() {
    if (const DriveProbe* replacement = g_probe.replacement())
        return *replacement;
    return [](const QString& root) { return QStorageInfo(root).isReady(); };
}

bool driveAnswers(const QString& root, std::chrono::milliseconds timeout, const DriveProbe& probe) {
    // The lambda holds its own copies, so a probe that outlasts the timeout uses nothing of the
    // caller's.
    return runWithin<bool>(timeout, [probe, root] { return probe(root); }).value_or(false);
}

} // namespace talvane::platform
