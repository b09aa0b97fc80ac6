#pragma once

#include <QByteArray>
#include <QString>

namespace talvane::platform {

// Why a file operation failed. Only PathNotFound (the folder is missing) has a
// message of its own in the program, so it is told apart from everything else;
// NoAnswer is a folder whose drive did not answer in time.
enum class FileError { None, PathNotFound, AccessDenied, TooLarge, WriteFailed, NoAnswer };

struct FileResult {
    FileError error = FileError::None;
    QString reason;          // plain words, for a message box
    bool readFailed = false; // the file could not be read (so it was not written either)

    bool ok() const { return error == FileError::None; }
    static FileResult failure(FileError e, const QString& why) { return {e, why, false}; }
    static FileResult readFailure(FileError e, const QString& why) { return {e, why, true}; }
};

// Paths are built the Windows way, by joining text with '\'. On POSIX the
// file layer reads '\' as a folder separator.
QString nativePath(const QString& designPath);
// A path as folders are compared and remembered: the native path with '/'
// between folders, and no ".", ".." or doubled separator.
QString comparablePath(const QString& designPath);

// Every file is opened without waiting and judged on the open handle: a pipe,
// device, socket or folder at the name is refused, with a reason naming what
// it is, whenever it appears. Only the name itself is judged as a link (links
// among its folders are followed): a link to an ordinary file stands for that
// file and stays a link; a link to nothing, a loop or a link to anything else
// is refused, and nothing is created where it points.

// Creates or replaces a file with the given bytes. The old file stays whole
// when anything fails: the new content goes to a temporary file first, in the
// folder of the file replaced (a link's file, where the name is a link).
FileResult replaceFile(const QString& designPath, const QByteArray& bytes);

// Appends bytes to a file, creating it when missing. A failed write leaves the
// file as it was.
FileResult appendToFile(const QString& designPath, const QByteArray& bytes);

// An ordinary file: exists, is not a folder, is not hidden.
bool isOrdinaryFile(const QString& designPath);

// Reads a whole file of at most maxBytes. A missing file reads as empty with
// FileError::None and *exists false; anything unreadable gives an error.
// Failures are marked readFailed.
FileResult readFile(const QString& designPath, qint64 maxBytes, QByteArray* bytes, bool* exists = nullptr);

// Makes to hold the bytes of from (read as readFile reads, at most maxBytes).
FileResult copyFile(const QString& from, const QString& to, qint64 maxBytes);

} // namespace talvane::platform
