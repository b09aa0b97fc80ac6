// Opening files on Windows. Pipes and devices live outside the folders there,
// so what Qt opens in a folder is a file or nothing; the handle is still asked
// what it is (GetFileType, GetFileInformationByHandle) before it is used.
#include "FileOpening.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <io.h>
#include <windows.h>

namespace talvane::platform::opening {

namespace {

FileResult refused(const QString& why) {
    return FileResult::failure(FileError::AccessDenied, why);
}

QString linkTarget(const QString& path) {
    return QDir::toNativeSeparators(QFileInfo(path).symLinkTarget());
}

// What stands at path, judged before opening: a folder, or a link that leads
// to no file. Empty when it may be an ordinary file or nothing at all.
FileResult judgeName(const QString& path) {
    const QFileInfo info(path);
    if (info.isSymbolicLink() || info.isJunction()) {
        const QFileInfo target(info.canonicalFilePath());
        if (info.canonicalFilePath().isEmpty() || !target.exists())
            //: %1 is where the link leads.
            return refused(QCoreApplication::translate("Platform", "it is a link to %1, which does not exist")
                               .arg(linkTarget(path)));
        if (!target.isFile())
            //: %1 is where the link leads.
            return refused(
                QCoreApplication::translate("Platform", "it is a link to %1, which is not an ordinary file")
                    .arg(linkTarget(path)));
        return {};
    }
    if (info.isDir())
        return refused(QCoreApplication::translate("Platform", "a folder of that name is in the way"));
    return {};
}

// The open handle is a file on a disk, not a folder.
FileResult judgeHandle(QFile& file) {
    const HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(file.handle()));
    BY_HANDLE_FILE_INFORMATION about{};
    if (handle == INVALID_HANDLE_VALUE || GetFileType(handle) != FILE_TYPE_DISK ||
        !GetFileInformationByHandle(handle, &about) || (about.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        file.close();
        return refused(QCoreApplication::translate("Platform", "it is not an ordinary file"));
    }
    return {};
}

FileResult folderMissing(const QString& path) {
    return FileResult::failure(FileError::PathNotFound,
                               QCoreApplication::translate("Platform", "the folder %1 does not exist")
                                   .arg(QDir::toNativeSeparators(QFileInfo(path).absolutePath())));
}

bool folderExists(const QString& path) {
    return QFileInfo(QFileInfo(path).absolutePath()).isDir();
}

bool readOnly(const QString& path) {
    return QFileInfo::exists(path) && !(QFile::permissions(path) & QFileDevice::WriteOwner);
}

} // namespace

FileResult openToRead(const QString& path, QFile& file, bool* exists) {
    *exists = false;
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymbolicLink())
        return {};
    *exists = true;
    if (FileResult judged = judgeName(path); !judged.ok())
        return judged;
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (!QFileInfo::exists(path)) {
            *exists = false;
            return {};
        }
        return refused(file.errorString());
    }
    return judgeHandle(file);
}

FileResult openToAppend(const QString& path, QFile& file) {
    if (!folderExists(path))
        return folderMissing(path);
    if (FileResult judged = judgeName(path); !judged.ok())
        return judged;
    if (readOnly(path))
        return refused(QCoreApplication::translate("Platform", "the file is read-only"));
    file.setFileName(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return refused(file.errorString());
    return judgeHandle(file);
}

FileResult replacementTarget(const QString& path, QString* target) {
    *target = path;
    if (!folderExists(path))
        return folderMissing(path);
    if (FileResult judged = judgeName(path); !judged.ok())
        return judged;
    if (readOnly(path))
        return refused(QCoreApplication::translate("Platform", "the file is read-only"));
    if (QFileInfo(path).isSymbolicLink())
        *target = QFileInfo(path).canonicalFilePath();
    return {};
}

} // namespace talvane::platform::opening
