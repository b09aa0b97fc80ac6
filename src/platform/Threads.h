#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

// The program's own threads. Each is kept track of from its start to its
// end, so that none outlives the program: when the program ends (the
// destruction of static objects, after main returns), every thread that has
// finished or finishes within a moment is joined, and only one still held up
// by a drive that does not answer is left behind, so that quitting stays
// prompt. A thread left running while the process ends is stopped wherever it
// is, possibly holding a lock of the C runtime or of the threads library that
// the end of the process then needs.
namespace talvane::platform {

// Runs work on a thread of its own. Finished threads are joined when the next
// one starts, and the rest at exit.
void startThread(std::function<void()> work);

// Joins every thread that has finished, and waits for the others at most
// grace: the ones still running then are left to end by themselves. Returns
// how many were left. Runs by itself at exit.
int joinThreads(std::chrono::milliseconds grace);

// Runs work on a thread of its own and waits for it at most wait: its result,
// or nothing when it has not ended by then. The thread is then left to end by
// itself, so work must own whatever it touches.
template <class T> std::optional<T> runWithin(std::chrono::milliseconds wait, std::function<T()> work) {
    struct Answer {
        std::mutex mutex;
        std::condition_variable given;
        std::optional<T> result;
    };
    auto answer = std::make_shared<Answer>();
    startThread([answer, work = std::move(work)] {
        T result = work();
        const std::lock_guard lock(answer->mutex);
        answer->result = std::move(result);
        answer->given.notify_all();
    });
    std::unique_lock lock(answer->mutex);
    answer->given.wait_for(lock, wait, [&answer] { return answer->result.has_value(); });
    return std::move(answer->result);
}

// How long the program's end waits for threads that are still running.
inline constexpr std::chrono::milliseconds kThreadEndGrace{300};

} // namespace talvane::platform
