#include "Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace talvane::platform {

namespace {

QString notOrdinary() {
    return QStringLiteral("it is not an ordinary file");
}

FileResult checkWritableTarget(const QString& path) {
    const QFileInfo info(path);
    const QFileInfo folder(info.absolutePath());
    if (!folder.exists() || !folder.isDir())
        return FileResult::failure(
            FileError::PathNotFound,
            QStringLiteral("the folder %1 does not exist").arg(QDir::toNativeSeparators(folder.filePath())));
    if (info.isDir())
        return FileResult::failure(FileError::AccessDenied,
                                   QStringLiteral("a folder of that name is in the way"));
    // A pipe, socket or device (or a link to one) would block or swallow the
    // write; only ordinary files, or links to them, are written.
    if (info.exists() && !info.isFile())
        return FileResult::failure(FileError::AccessDenied, notOrdinary());
    // A file without its owner's write permission is read-only, as the Windows
    // read-only attribute is: honoured even for an administrator (root).
    if (info.exists() && !(info.permissions() & QFileDevice::WriteOwner))
        return FileResult::failure(FileError::AccessDenied, QStringLiteral("the file is read-only"));
    return {};
}

QString plainReason(const QFileDevice& file) {
    QString reason = file.errorString();
    if (reason.isEmpty())
        reason = QStringLiteral("unknown error");
    return reason;
}

} // namespace

FileResult replaceFile(const QString& designPath, const QByteArray& bytes) {
    const QString path = nativePath(designPath);
    if (FileResult check = checkWritableTarget(path); !check.ok())
        return check;
    QSaveFile file(path);
    // Unbuffered, so a write that does not fit fails here rather than in a
    // final flush whose error would go unnoticed.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return FileResult::failure(FileError::AccessDenied, plainReason(file));
    if (file.write(bytes) != bytes.size()) {
        const QString reason = plainReason(file);
        file.cancelWriting();
        return FileResult::failure(FileError::WriteFailed, reason);
    }
    if (!file.commit())
        return FileResult::failure(FileError::WriteFailed, plainReason(file));
    return {};
}

FileResult appendToFile(const QString& designPath, const QByteArray& bytes) {
    const QString path = nativePath(designPath);
    if (FileResult check = checkWritableTarget(path); !check.ok())
        return check;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return FileResult::failure(FileError::AccessDenied, plainReason(file));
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
    const QString path = nativePath(designPath);
    const QFileInfo info(path);
    if (exists)
        *exists = info.exists();
    if (!info.exists() && !info.isSymLink())
        return {};
    if (info.isSymLink() && !info.exists())
        return FileResult::failure(FileError::AccessDenied, QStringLiteral("the link points to nothing"));
    if (!info.isFile())
        return FileResult::failure(FileError::AccessDenied, notOrdinary());
    if (info.size() > maxBytes)
        return FileResult::failure(FileError::TooLarge,
                                   QStringLiteral("the file is too large (%1 bytes)").arg(info.size()));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return FileResult::failure(FileError::AccessDenied, plainReason(file));
    *bytes = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return FileResult::failure(FileError::AccessDenied, plainReason(file));
    if (bytes->size() > maxBytes) {
        bytes->clear();
        return FileResult::failure(FileError::TooLarge, QStringLiteral("the file is too large"));
    }
    return {};
}

} // namespace talvane::platform
