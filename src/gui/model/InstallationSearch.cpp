#include "gui/model/InstallationSearch.h"

#include <QDeadlineTimer>
#include <QMetaObject>
#include <QThread>

#include <atomic>
#include <mutex>

namespace talvane {

namespace {

// How long closing the dialog waits for the thread: looking takes a few
// milliseconds unless a drive does not answer, and then waiting longer does not help.
constexpr int kStopWaitMs = 500;

} // namespace

// What the thread and the search object share. The thread reports only while
// holding the lock and while the search object is there to receive it.
struct InstallationSearch::Shared {
    std::mutex mutex;
    InstallationSearch* receiver = nullptr;
    std::atomic_bool stop{false};
};

InstallationSearch::InstallationSearch(const game::SearchRoots& roots, QObject* parent)
    : QObject(parent), m_shared(std::make_shared<Shared>()) {
    m_shared->receiver = this;
    m_thread = QThread::create([shared = m_shared, roots] {
        game::findInstallations(
            roots,
            [&shared](const game::Installation& installation) {
                const std::lock_guard lock(shared->mutex);
                if (InstallationSearch* receiver = shared->receiver)
                    QMetaObject::invokeMethod(
                        receiver, [receiver, installation] { emit receiver->found(installation); },
                        Qt::QueuedConnection);
            },
            &shared->stop);
    });
    connect(m_thread, &QThread::finished, this, [this] {
        m_finished = true;
        emit finished();
    });
    m_thread->start();
}

InstallationSearch::~InstallationSearch() {
    {
        const std::lock_guard lock(m_shared->mutex);
        m_shared->receiver = nullptr; // reports still queued for this object go with it
    }
    m_shared->stop = true;
    // A thread held up by a drive deletes itself once it ends, reporting nothing.
    connect(m_thread, &QThread::finished, m_thread, &QObject::deleteLater);
    if (m_thread->wait(QDeadlineTimer(kStopWaitMs)))
        delete m_thread;
}

} // namespace talvane
