#include "gui/model/GameConfigReader.h"

#include "core/filenames/FileNames.h"
#include "platform/Threads.h"

#include <QMetaObject>

#include <condition_variable>
#include <mutex>

namespace talvane {

namespace {

constinit platform::Seam<GameConfigReader::Reading> g_reading;

// Long enough for any config on a drive that answers; short enough that a
// player who clicked Save does not think Talvane hung.
constexpr std::chrono::milliseconds kSaveWait{3000};

GameConfigReader::Reading reading() {
    if (const GameConfigReader::Reading* replacement = g_reading.replacement())
        return *replacement;
    return {game::readBindings, kSaveWait};
}

} // namespace

GameConfigReader::ScopedReading::ScopedReading(Reading reading) : Override(g_reading, std::move(reading)) {}

// One read or check: what it was asked, and what it found, under the lock.
struct GameConfigReader::Job {
    std::optional<QString> folder;
    game::SearchRoots roots;
    game::ConfigVersion previous;
    bool force = false;
    std::function<game::Bindings(const QString&)> read;

    std::mutex mutex;
    std::condition_variable ended;
    bool finished = false;
    QString file; // the config being read, once known
    game::ConfigVersion version;
    std::optional<hints::BoundKeys> bindings; // none: the config did not change

    // On systems without a registry the engines' folders are found without
    // it, so the file-backed store, which is not for two threads, is not read here.
    void run() {
        const game::ConfigVersion found = hints::configVersionFor(folder, roots);
        {
            const std::lock_guard lock(mutex);
            file = found.file;
        }
        std::optional<hints::BoundKeys> laidOut;
        if (force || found != previous)
            laidOut = hints::BoundKeys(game::liveBindings(found, read)); // main's config, then the mods'

        const std::lock_guard lock(mutex);
        version = found;
        bindings = std::move(laidOut);
        finished = true;
        ended.notify_all();
    }
};

// The reader a thread reports to: gone once the reader is.
struct GameConfigReader::Receiver {
    std::mutex mutex;
    GameConfigReader* reader = nullptr;
};

GameConfigReader::GameConfigReader(QObject* parent)
    : QObject(parent), m_receiver(std::make_shared<Receiver>()) {
    m_receiver->reader = this;
}

GameConfigReader::~GameConfigReader() {
    const std::lock_guard lock(m_receiver->mutex);
    m_receiver->reader = nullptr;
}

void GameConfigReader::readFor(const std::optional<QString>& gameFolder) {
    m_folder = gameFolder;
    m_folderSet = true;
    m_checkAgain = false;
    start(true);
}

void GameConfigReader::check() {
    if (!m_folderSet)
        return;
    if (m_job) {
        m_checkAgain = true;
        return;
    }
    start(false);
}

void GameConfigReader::start(bool force) {
    auto job = std::make_shared<Job>();
    // Everything the thread needs is taken here, on the window's thread.
    job->folder = m_folder;
    job->roots = game::searchRoots();
    job->previous = m_version;
    job->force = force;
    job->read = reading().read;
    m_job = job;
    platform::startThread([job, receiver = m_receiver] {
        job->run();
        const std::lock_guard lock(receiver->mutex);
        if (GameConfigReader* reader = receiver->reader)
            QMetaObject::invokeMethod(
                reader, [reader, job] { reader->finish(job); }, Qt::QueuedConnection);
    }); // one held up by a drive ends by itself, reporting to no one
}

void GameConfigReader::finish(const std::shared_ptr<Job>& job) {
    if (job != m_job)
        return; // dropped for a later folder, or already taken by Save
    m_job.reset();
    {
        const std::lock_guard lock(job->mutex);
        m_version = job->version;
        if (job->bindings)
            m_bindings = *job->bindings;
    }
    if (job->bindings)
        emit changed();
    if (std::exchange(m_checkAgain, false))
        start(false);
}

save::GameConfigBindings GameConfigReader::waitForSave() {
    if (!m_folderSet)
        return {};
    if (!m_job)
        start(false);
    const std::shared_ptr<Job> job = m_job;
    QString unread;
    {
        std::unique_lock lock(job->mutex);
        if (!job->ended.wait_for(lock, reading().saveWait, [&job] { return job->finished; }))
            unread = !job->file.isEmpty()        ? job->file
                     : !m_version.file.isEmpty() ? m_version.file
                                                 : QString::fromLatin1(filenames::kConfigFile);
    }
    if (!unread.isEmpty())
        return {hints::BoundKeys(), unread};
    finish(job);
    return {m_bindings, {}};
}

} // namespace talvane
