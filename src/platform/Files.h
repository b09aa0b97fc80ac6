#pragma once

#include <QByteArray>
#include <QString>

namespace talvane::platform {

// Why a file operation failed. Only PathNotFound (the folder is missing) has a
// message of its own in the program, so it is told apart from everything else.
enum class FileError { None, PathNotFound, AccessDenied, TooLarge, WriteFailed };

struct FileResult {
    FileError error = FileError::None;
    QString reason; // plain words, for a message box

    bool ok() const { return error == FileError::None; }
    static FileResult failure(FileError e, const QString& why) { return {e, why}; }
};

// Paths are built the Windows way, by joining text with '\'. On POSIX the
// file layer reads '\' as a folder separator.
QString nativePath(const QString& designPath);

// Creates or replaces a file with the given bytes. The old file stays whole
// when anything fails: the new content goes to a temporary file first.
FileResult replaceFile(const QString& designPath, const QByteArray& bytes);

// Appends bytes to a file, creating it when missing. A failed write leaves the
// file as it was.
FileResult appendToFile(const QString& designPath, const QByteArray& bytes);

// An ordinary file: exists, is not a folder, is not hidden.
bool isOrdinaryFile(const QString& designPath);

// Reads a whole file of at most maxBytes. A missing file reads as empty with
// FileError::None and *exists false; anything unreadable gives an error.
FileResult readFile(const QString& designPath, qint64 maxBytes, QByteArray* bytes, bool* exists = nullptr);

} // namespace talvane::platform
