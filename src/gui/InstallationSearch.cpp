#include "InstallationSearch.h"

#include <QMetaObject>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace talvane {

namespace {

// How long closing the dialog waits for the thread: looking takes a few
// milliseconds unless a drive does not answer, and then waiting longer does not help.
constexpr std::chrono::milliseconds kStopWait{500};

} // namespace

// What the thread and the search object share. The thread reports only while
// holding the lock and while the search object is there to receive it.
struct InstallationSearch::Shared {
    std::mutex mutex;
    std::condition_variable ended;
    bool done = false;
    InstallationSearch* receiver = nullptr;
    std::atomic_bool stop{false};
};

InstallationSearch::InstallationSearch(const installations::SearchRoots& roots, QObject* parent)
    : QObject(parent), m_shared(std::make_shared<Shared>()) {
    m_shared->receiver = this;
    m_thread = std::thread([shared = m_shared, roots] {
        installations::findInstallations(
            roots,
            [&shared](const installations::Installation& installation) {
                const std::lock_guard lock(shared->mutex);
                if (InstallationSearch* receiver = shared->receiver)
                    QMetaObject::invokeMethod(
                        receiver, [receiver, installation] { emit receiver->found(installation); },
                        Qt::QueuedConnection);
            },
            &shared->stop);
        const std::lock_guard lock(shared->mutex);
        shared->done = true;
        if (InstallationSearch* receiver = shared->receiver)
            QMetaObject::invokeMethod(
                receiver,
                [receiver] {
                    receiver->m_finished = true;
                    emit receiver->finished();
                },
                Qt::QueuedConnection);
        shared->ended.notify_all();
    });
}

InstallationSearch::~InstallationSearch() {
    std::unique_lock lock(m_shared->mutex);
    m_shared->receiver = nullptr; // reports still queued for this object go with it
    m_shared->stop = true;
    const bool ended = m_shared->ended.wait_for(lock, kStopWait, [this] { return m_shared->done; });
    lock.unlock();
    if (ended)
        m_thread.join();
    else
        m_thread.detach();
}

} // namespace talvane
