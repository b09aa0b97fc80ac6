/*
 * Lists a folder's subfolders in one pass over its entries: real folders go straight into the
 * result, while each link is probed on a thread of its own. Those threads and the listing share
 * one LinkAnswers, whose count and names change only under its mutex. The listing waits until no
 * probe is pending or the deadline passes, then takes the names that have arrived and sorts them
 * with the rest.
 */
#include "FolderListing.h"

#include "Threads.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <condition_variable>
#include <memory>
#include <mutex>

namespace talvane::platform {

namespace {

constinit Seam<LinkProbe> g_linkProbe;

LinkProbe linkProbe() {
    if (const LinkProbe* replacement = g_linkProbe.replacement())
        return *replacement;
    return [](const QString& link) { return QFileInfo(link).isDir(); };
}

// The answers of the links of one listing, which the links' threads keep
// after the listing has stopped waiting for them.
struct LinkAnswers {
    std::mutex mutex;
    std::condition_variable given;
    int pending = 0;
    QStringList folders;
};

} // namespace

ScopedLinkProbe::ScopedLinkProbe(LinkProbe probe) : Override(g_linkProbe, std::move(probe)) {}

FolderListing listSubfolders(const QString& folder, std::chrono::milliseconds linkWait) {
    // Fixed before the folder is read, so the listing itself uses up part of the wait: with 500 ms
    // given and 200 ms spent reading, the links have 300 ms left.
    const auto deadline = std::chrono::steady_clock::now() + linkWait;
    const LinkProbe probe = linkProbe();
    FolderListing listing;
    const QFileInfo info(folder);
    if (!info.exists() || !info.isDir()) {
        listing.opened = FileResult::failure(
            FileError::PathNotFound,
            QCoreApplication::translate("Platform", "the folder %1 does not exist").arg(folder));
        return listing;
    }
    if (!info.isReadable() || !QDir(folder).isReadable()) {
        listing.opened = FileResult::failure(
            FileError::AccessDenied,
            QCoreApplication::translate("Platform", "the folder %1 cannot be read").arg(folder));
        return listing;
    }
    // Every entry but the hidden ones: the listing tells folders and links
    // apart without following a link (filtering it by Dirs would).
    auto links = std::make_shared<LinkAnswers>();
    QDirIterator entries(folder, QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    while (entries.hasNext()) {
        const QFileInfo entry = entries.nextFileInfo();
        if (!entry.isSymLink()) {
            if (entry.isDir())
                listing.subfolders << entry.fileName();
            continue;
        }
        {
            const std::lock_guard lock(links->mutex);
            // Counted here and not on the new thread, so that the wait below cannot find zero
            // while a probe has yet to start.
            ++links->pending;
        }
        startThread([links, probe, path = entry.filePath(), name = entry.fileName()] {
            // Runs without the lock, so a link that hangs blocks neither the other answers nor the
            // listing's wait.
            const bool isFolder = probe(path);
            const std::lock_guard lock(links->mutex);
            if (isFolder)
                links->folders << name;
            --links->pending;
            links->given.notify_all();
        });
    }
    {
        std::unique_lock lock(links->mutex);
        links->given.wait_until(lock, deadline, [&links] { return links->pending == 0; });
        // Still under the lock, since a late thread may append to the shared list at any time; its
        // name misses this listing.
        listing.subfolders << links->folders;
    }
    listing.subfolders.sort(Qt::CaseInsensitive);
    return listing;
}

} // namespace talvane::platform
