#include "Threads.h"

#include <atomic>
#include <condition_variable>
#include <list>
#include <memory>
#include <mutex>
#include <thread>

namespace talvane::platform {

namespace {

struct Tracked {
    std::thread thread;
    bool done = false; // under State::mutex
};

// What the threads and the list share: a thread left behind at exit still
// reports its end to it, after the list has gone.
struct State {
    std::mutex mutex;
    std::condition_variable ended;
    std::list<std::shared_ptr<Tracked>> threads; // started, not yet joined or left behind
};

// Every thread started, until it is joined. Destroyed at exit, after main has
// returned: joins what can be joined then.
class Threads {
public:
    ~Threads() { joinAll(kThreadEndGrace); }

    void start(std::function<void()> work) {
        joinFinished();
        auto tracked = std::make_shared<Tracked>();
        const std::lock_guard lock(m_state->mutex);
        tracked->thread =
            std::thread([state = m_state, self = std::weak_ptr(tracked), work = std::move(work)]() mutable {
                work();
                work = nullptr; // what it held goes on this thread, before it counts as done
                const std::lock_guard lock(state->mutex);
                if (const std::shared_ptr<Tracked> me = self.lock())
                    me->done = true;
                state->ended.notify_all();
            });
        m_state->threads.push_back(std::move(tracked));
    }

    void joinFinished() {
        std::list<std::shared_ptr<Tracked>> finished;
        {
            const std::lock_guard lock(m_state->mutex);
            auto& threads = m_state->threads;
            for (auto it = threads.begin(); it != threads.end();)
                if ((*it)->done) {
                    finished.push_back(std::move(*it));
                    it = threads.erase(it);
                } else {
                    ++it;
                }
        }
        for (const std::shared_ptr<Tracked>& tracked : finished)
            tracked->thread.join();
    }

    int joinAll(std::chrono::milliseconds grace) {
        {
            std::unique_lock lock(m_state->mutex);
            m_state->ended.wait_for(lock, grace, [this] {
                for (const std::shared_ptr<Tracked>& tracked : m_state->threads)
                    if (!tracked->done)
                        return false;
                return true;
            });
        }
        joinFinished();
        const std::lock_guard lock(m_state->mutex);
        const int left = int(m_state->threads.size());
        // Held up by a drive: it ends by itself whenever the drive answers, or with the process.
        for (const std::shared_ptr<Tracked>& tracked : m_state->threads)
            tracked->thread.detach();
        m_state->threads.clear();
        return left;
    }

private:
    std::shared_ptr<State> m_state = std::make_shared<State>();
};

Threads& threads() {
    static Threads all;
    return all;
}

} // namespace

void startThread(std::function<void()> work) {
    threads().start(std::move(work));
}

int joinThreads(std::chrono::milliseconds grace) {
    return threads().joinAll(grace);
}

} // namespace talvane::platform
