#pragma once

// How the file layer opens a name and judges what stands there, per platform
// (files_posix.cpp, files_win32.cpp). Only Files.cpp uses it.
//
// Nothing here blocks: a pipe, device or socket is opened without waiting (or
// not at all) and refused, and the kind of file is judged on the open handle,
// so a pipe swapped in after any earlier look is refused all the same. Only
// the name itself is judged as a link: links among its folders are followed.
// A link to an ordinary file stands for that file; a link to nothing, a loop
// of links or a link to anything else is refused, and nothing is created
// where it points.
#include "Files.h"

#include <QFile>

namespace talvane::platform::opening {

// Opens an existing ordinary file for reading. A name where nothing stands
// gives success with *exists false and the file left closed.
FileResult openToRead(const QString& path, QFile& file, bool* exists);

// Opens an ordinary file for appending, creating it when nothing stands at
// the name. A file without its owner's write permission is refused as read-only.
FileResult openToAppend(const QString& path, QFile& file);

// The file a replacement of path goes to: path itself (an ordinary file, or
// nothing yet), or the ordinary file a link at path leads to, by its real path.
FileResult replacementTarget(const QString& path, QString* target);

} // namespace talvane::platform::opening
