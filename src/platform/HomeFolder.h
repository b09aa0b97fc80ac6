#pragma once

#include <QString>

namespace talvane::platform {

// The user's home folder, or an empty text when there is none to use. On
// POSIX that is $HOME when it is an absolute path: an unset, empty or
// relative HOME names no home, so that nothing is ever looked for or written
// relative to the current folder (as the engines, which would then make
// their home there, do).
QString homeFolder();

} // namespace talvane::platform
