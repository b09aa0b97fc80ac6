#include "Drives.h"

#include <QStorageInfo>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace talvane::platform {

namespace {

constinit Seam<DriveProbe> g_probe;

// What the asking thread and the one waiting for it share; the asking thread
// keeps it alive after the waiting one has given up.
struct Answer {
    std::mutex mutex;
    std::condition_variable given;
    std::optional<bool> ready;
};

} // namespace

ScopedDriveProbe::ScopedDriveProbe(DriveProbe probe) : Override(g_probe, std::move(probe)) {}

DriveProbe driveProbe() {
    if (const DriveProbe* replacement = g_probe.replacement())
        return *replacement;
    return [](const QString& root) { return QStorageInfo(root).isReady(); };
}

bool driveAnswers(const QString& root, std::chrono::milliseconds timeout, const DriveProbe& probe) {
    auto answer = std::make_shared<Answer>();
    std::thread([answer, probe, root] {
        const bool ready = probe(root);
        const std::lock_guard lock(answer->mutex);
        answer->ready = ready;
        answer->given.notify_all();
    }).detach();
    std::unique_lock lock(answer->mutex);
    answer->given.wait_for(lock, timeout, [&answer] { return answer->ready.has_value(); });
    return answer->ready.value_or(false);
}

} // namespace talvane::platform
