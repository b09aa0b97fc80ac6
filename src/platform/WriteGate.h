#pragma once

#include <atomic>

// Between a FolderWorker and the file functions: on a folder's thread, the
// flag that says its work was given up. A replacement or an append checks it
// just before the file changes, so that work given up writes nothing more.
namespace talvane::platform::writegate {

// The flag of the work running on this thread, or nullptr for none.
void set(const std::atomic_bool* givenUp);
// Whether the work running on this thread was given up.
bool closed();

} // namespace talvane::platform::writegate
