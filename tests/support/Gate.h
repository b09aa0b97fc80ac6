#pragma once

// A drive that does not answer, for tests: every thread that waits on the gate
// is held until the test releases it (at the latest when the test ends).

#include <condition_variable>
#include <mutex>

namespace talvane::test {

struct Gate {
    std::mutex mutex;
    std::condition_variable opened;
    bool open = false;
    void wait() {
        std::unique_lock lock(mutex);
        opened.wait(lock, [this] { return open; });
    }
    void release() {
        const std::lock_guard lock(mutex);
        open = true;
        opened.notify_all();
    }
};

} // namespace talvane::test
