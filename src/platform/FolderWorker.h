#pragma once

#include "Seam.h"

#include <QString>

#include <chrono>
#include <functional>
#include <memory>

// The files of one folder, touched on a thread of that folder's own, so that a
// drive that stops answering holds up that thread and never the window's.
namespace talvane::platform {

// One thread per folder, shared by every FolderWorker of that folder and
// ending with the last of them; work runs there one piece after the other, in
// the order it was handed over.
//
// The window's thread may wait for a piece of work (run()), but only a bounded
// time: a folder whose work has not ended by then does not answer, for the
// rest of the run. From then on no more work runs for it (run() refuses at
// once, work handed over earlier is dropped), and the work given up writes
// nothing more when its drive answers again: replaceFile() and appendToFile()
// refuse on its thread from that moment (a write the system had already begun
// may still land; nothing after it does).
class FolderWorker {
public:
    // folder: as the program names it; the same text gives the same thread.
    // A lane of its own gives the folder a second thread, for work that must
    // not hold up the first (work given up there still gives up the folder).
    explicit FolderWorker(const QString& folder, const QString& lane = {});
    ~FolderWorker();
    FolderWorker(const FolderWorker&) = delete;
    FolderWorker& operator=(const FolderWorker&) = delete;

    const QString& folder() const { return m_folder; }
    // False once a wait for this folder ran out, in this run.
    bool answers() const;

    // Runs work on the folder's thread and waits for it at most wait. False
    // when it did not run (the folder does not answer) or did not end in time.
    bool run(std::chrono::milliseconds wait, std::function<void()> work);
    // Hands work to the folder's thread and returns at once. done then runs on
    // the thread that made this object, if the object is still there.
    void post(std::function<void()> work, std::function<void()> done = nullptr);

    // Whether a folder does not answer in this run (a wait for it ran out).
    static bool givenUp(const QString& folder);

    struct Queue; // a folder's thread and its work, kept in FolderWorker.cpp

private:
    struct Inbox;
    QString m_folder;
    QString m_key; // of the thread: the lane and the folder
    std::shared_ptr<Queue> m_queue;
    std::shared_ptr<Inbox> m_inbox;
};

// Called on a folder's thread before each piece of work for it (and by the
// other readers of a game folder's files that run off the window's thread,
// with the folder they read for): a test holds it up to stand for a drive that
// does not answer. Taken when the work is handed over, on the handing thread.
using FolderStall = std::function<void(const QString& folder)>;
FolderStall folderStall(); // the one in force, or an empty function
class ScopedFolderStall : public Override<FolderStall> {
public:
    explicit ScopedFolderStall(FolderStall stall);
};

} // namespace talvane::platform
