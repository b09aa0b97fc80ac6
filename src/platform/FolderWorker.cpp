#include "FolderWorker.h"

#include "Threads.h"
#include "WriteGate.h"

#include <QHash>
#include <QMetaObject>
#include <QObject>
#include <QSet>

#include <condition_variable>
#include <deque>
#include <mutex>

namespace talvane::platform {

namespace {

constinit Seam<FolderStall> g_stall;

thread_local const std::atomic_bool* t_gate = nullptr;

} // namespace

namespace writegate {

void set(const std::atomic_bool* givenUp) {
    t_gate = givenUp;
}

bool closed() {
    return t_gate && t_gate->load();
}

} // namespace writegate

ScopedFolderStall::ScopedFolderStall(FolderStall stall) : Override(g_stall, std::move(stall)) {}

FolderStall folderStall() {
    if (const FolderStall* replacement = g_stall.replacement())
        return *replacement;
    return {};
}

struct FolderWorker::Queue {
    QString folder; // the key it is registered under
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> jobs;
    int users = 0;     // FolderWorker objects of the folder; under the registry's lock
    bool stop = false; // no user is left: end once the work handed over is done
    std::atomic_bool givenUp{false};
};

// The thread a FolderWorker hands its results back on.
struct FolderWorker::Inbox {
    std::mutex mutex;
    QObject* receiver = nullptr; // lives on the thread that made the FolderWorker
};

namespace {

// The folders' threads and the folders given up. Never destroyed: a thread
// held up by a drive may come back to it at any time, even after main.
struct Registry {
    std::mutex mutex;
    QHash<QString, std::shared_ptr<FolderWorker::Queue>> queues;
    QSet<QString> givenUp;
};

Registry& registry() {
    static Registry* const all = new Registry;
    return *all;
}

} // namespace

namespace {

void serve(const std::shared_ptr<FolderWorker::Queue>& queue) {
    writegate::set(&queue->givenUp);
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(queue->mutex);
            queue->wake.wait(lock, [&queue] { return queue->stop || !queue->jobs.empty(); });
            if (queue->givenUp)
                queue->jobs.clear(); // nothing more runs for a folder given up
            if (!queue->jobs.empty()) {
                job = std::move(queue->jobs.front());
                queue->jobs.pop_front();
            }
        }
        if (job) {
            job();
            continue;
        }
        // No user left and nothing to do: the thread ends, unless a user came meanwhile.
        Registry& all = registry();
        const std::lock_guard registryLock(all.mutex);
        const std::lock_guard lock(queue->mutex);
        if ((queue->stop || queue->givenUp) && queue->jobs.empty()) {
            if (all.queues.value(queue->folder) == queue)
                all.queues.remove(queue->folder);
            return;
        }
    }
}

} // namespace

FolderWorker::FolderWorker(const QString& folder, const QString& lane)
    : m_folder(folder), m_key(lane.isEmpty() ? folder : lane + QChar(u'\0') + folder),
      m_inbox(std::make_shared<Inbox>()) {
    m_inbox->receiver = new QObject;
    Registry& all = registry();
    const std::lock_guard registryLock(all.mutex);
    m_queue = all.queues.value(m_key);
    if (!m_queue) {
        m_queue = std::make_shared<Queue>();
        m_queue->folder = m_key;
        all.queues.insert(m_key, m_queue);
        startThread([queue = m_queue] { serve(queue); });
    }
    const std::lock_guard lock(m_queue->mutex);
    ++m_queue->users;
    m_queue->stop = false;
}

FolderWorker::~FolderWorker() {
    {
        const std::lock_guard lock(m_inbox->mutex);
        delete std::exchange(m_inbox->receiver, nullptr); // results on their way go with it
    }
    const std::lock_guard registryLock(registry().mutex);
    const std::lock_guard lock(m_queue->mutex);
    if (--m_queue->users == 0) {
        m_queue->stop = true;
        m_queue->wake.notify_all();
    }
}

bool FolderWorker::givenUp(const QString& folder) {
    Registry& all = registry();
    const std::lock_guard lock(all.mutex);
    return all.givenUp.contains(folder);
}

bool FolderWorker::answers() const {
    return !givenUp(m_folder);
}

bool FolderWorker::run(std::chrono::milliseconds wait, std::function<void()> work) {
    if (givenUp(m_folder))
        return false;
    struct Done {
        std::mutex mutex;
        std::condition_variable ended;
        bool finished = false;
    };
    auto done = std::make_shared<Done>();
    {
        const std::lock_guard lock(m_queue->mutex);
        m_queue->jobs.push_back([done, work = std::move(work), stall = folderStall(), folder = m_folder] {
            if (stall)
                stall(folder);
            work();
            const std::lock_guard lock(done->mutex);
            done->finished = true;
            done->ended.notify_all();
        });
        m_queue->wake.notify_all();
    }
    std::unique_lock lock(done->mutex);
    if (done->ended.wait_for(lock, wait, [&done] { return done->finished; }))
        return true;
    // Given up: from now on the work writes nothing, and nothing more runs for the folder.
    m_queue->givenUp = true;
    Registry& all = registry();
    const std::lock_guard registryLock(all.mutex);
    all.givenUp.insert(m_folder);
    return false;
}

void FolderWorker::post(std::function<void()> work, std::function<void()> done) {
    if (givenUp(m_folder))
        return;
    const std::lock_guard lock(m_queue->mutex);
    m_queue->jobs.push_back([inbox = m_inbox, work = std::move(work), done = std::move(done),
                             stall = folderStall(), folder = m_folder]() mutable {
        if (stall)
            stall(folder);
        work();
        if (!done)
            return;
        const std::lock_guard lock(inbox->mutex);
        if (inbox->receiver)
            QMetaObject::invokeMethod(inbox->receiver, std::move(done), Qt::QueuedConnection);
    });
    m_queue->wake.notify_all();
}

} // namespace talvane::platform
