#include "Files.h"

#include "FileOpening.h"
#include "WriteGate.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <limits>

namespace talvane::platform {

QString comparablePath(const QString& designPath) {
    return QDir::cleanPath(QDir::fromNativeSeparators(nativePath(designPath)));
}

namespace {

QString plainReason(const QFileDevice& file) {
    QString reason = file.errorString();
    if (reason.isEmpty())
        reason = QCoreApplication::translate("Platform", "unknown error");
    return reason;
}

FileResult asReadFailure(FileResult result) {
    result.readFailed = true;
    return result;
}

QString tooLarge(qint64 size) {
    // A count for the plural forms is an int; a file of more than 2 GiB is said in a text of its own.
    if (size <= std::numeric_limits<int>::max())
        return QCoreApplication::translate("Platform", "the file is too large (%n bytes)", nullptr,
                                           int(size));
    //: %1 is a number of bytes above two thousand million.
    return QCoreApplication::translate("Platform", "the file is too large (%1 bytes)").arg(size);
}

// Work on a folder that was given up (it did not answer in time) changes no
// file any more, whenever its drive answers again.
FileResult givenUp() {
    return FileResult::failure(FileError::WriteFailed,
                               QCoreApplication::translate("Platform", "the folder did not answer in time"));
}

} // namespace

FileResult replaceFile(const QString& designPath, const QByteArray& bytes) {
    QString target;
    if (FileResult check = opening::replacementTarget(nativePath(designPath), &target); !check.ok())
        return check;
    QSaveFile file(target);
    // Unbuffered, so a write that does not fit fails here rather than in a
    // final flush whose error would go unnoticed.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return FileResult::failure(FileError::AccessDenied, plainReason(file));
    if (file.write(bytes) != bytes.size()) {
        const QString reason = plainReason(file);
        file.cancelWriting();
        return FileResult::failure(FileError::WriteFailed, reason);
    }
    if (writegate::closed()) {
        file.cancelWriting();
        return givenUp();
    }
    if (!file.commit())
        return FileResult::failure(FileError::WriteFailed, plainReason(file));
    return {};
}

FileResult appendToFile(const QString& designPath, const QByteArray& bytes) {
    QFile file;
    if (FileResult opened = opening::openToAppend(nativePath(designPath), file); !opened.ok())
        return opened;
    if (writegate::closed())
        return givenUp();
    const qint64 before = file.size();
    const bool written = file.write(bytes) == bytes.size();
    if (!written) {
        const QString reason = plainReason(file);
        // Take back a partial line so the game never reads half a command.
        file.resize(before);
        return FileResult::failure(FileError::WriteFailed, reason);
    }
    file.close();
    if (file.error() != QFileDevice::NoError)
        return FileResult::failure(FileError::WriteFailed, plainReason(file));
    return {};
}

bool isOrdinaryFile(const QString& designPath) {
    const QFileInfo info(nativePath(designPath));
    return info.isFile() && !info.isHidden();
}

FileResult readFile(const QString& designPath, qint64 maxBytes, QByteArray* bytes, bool* exists) {
    bytes->clear();
    bool found = false;
    QFile file;
    const FileResult opened = opening::openToRead(nativePath(designPath), file, &found);
    if (exists)
        *exists = found;
    if (!opened.ok())
        return asReadFailure(opened);
    if (!found)
        return {};
    // The size of the open file, so that one swapped in after a look cannot pass.
    if (file.size() > maxBytes)
        return FileResult::readFailure(FileError::TooLarge, tooLarge(file.size()));
    *bytes = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return FileResult::readFailure(FileError::AccessDenied, plainReason(file));
    if (bytes->size() > maxBytes) {
        bytes->clear();
        return FileResult::readFailure(FileError::TooLarge,
                                       QCoreApplication::translate("Platform", "the file is too large"));
    }
    return {};
}

FileResult copyFile(const QString& from, const QString& to, qint64 maxBytes) {
    QByteArray bytes;
    if (FileResult read = readFile(from, maxBytes, &bytes); !read.ok())
        return read;
    return replaceFile(to, bytes);
}

} // namespace talvane::platform
