// Opening files on POSIX: open() without waiting and without following a link
// at the name, then fstat() on the handle. A pipe opened that way never blocks,
// and what the handle is, not what a look beforehand saw, decides.
#include "FileOpening.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace talvane::platform::opening {

namespace {

// A name that changes between our own steps (a file made or removed by
// someone else meanwhile) is looked at again, a few times at most.
constexpr int kAttempts = 3;

QByteArray encoded(const QString& path) {
    return QFile::encodeName(path);
}

QString systemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

QString linkTarget(const QString& path) {
    return QDir::toNativeSeparators(QFile::symLinkTarget(path));
}

FileResult refused(const QString& why) {
    return FileResult::failure(FileError::AccessDenied, why);
}

// What stands at the name itself, when it is no ordinary file.
FileResult notOrdinary(mode_t mode) {
    if (S_ISDIR(mode))
        return refused(QCoreApplication::translate("Platform", "a folder of that name is in the way"));
    if (S_ISFIFO(mode))
        return refused(QCoreApplication::translate("Platform", "it is a pipe (FIFO), not an ordinary file"));
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return refused(QCoreApplication::translate("Platform", "it is a device, not an ordinary file"));
    if (S_ISSOCK(mode))
        return refused(QCoreApplication::translate("Platform", "it is a socket, not an ordinary file"));
    return refused(QCoreApplication::translate("Platform", "it is a special file, not an ordinary file"));
}

// What a link at path leads to, when it is no ordinary file.
FileResult badLink(const QString& path, int error, mode_t mode = 0) {
    if (error == ENOENT || error == ENOTDIR)
        //: %1 is where the link leads.
        return refused(QCoreApplication::translate("Platform", "it is a link to %1, which does not exist")
                           .arg(linkTarget(path)));
    if (error == ELOOP)
        return refused(QCoreApplication::translate("Platform", "it is a link that leads round in a loop"));
    if (error != 0)
        return refused(systemReason(error));
    const QString target = linkTarget(path);
    //: %1 is where the link leads.
    if (S_ISDIR(mode))
        return refused(
            QCoreApplication::translate("Platform", "it is a link to %1, which is a folder").arg(target));
    //: %1 is where the link leads.
    if (S_ISFIFO(mode))
        return refused(QCoreApplication::translate("Platform",
                                                   "it is a link to %1, which is a pipe (FIFO), not "
                                                   "an ordinary file")
                           .arg(target));
    //: %1 is where the link leads.
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return refused(QCoreApplication::translate(
                           "Platform", "it is a link to %1, which is a device, not an ordinary file")
                           .arg(target));
    //: %1 is where the link leads.
    if (S_ISSOCK(mode))
        return refused(QCoreApplication::translate(
                           "Platform", "it is a link to %1, which is a socket, not an ordinary file")
                           .arg(target));
    //: %1 is where the link leads.
    return refused(QCoreApplication::translate(
                       "Platform", "it is a link to %1, which is a special file, not an ordinary file")
                       .arg(target));
}

bool isLink(const QString& path) {
    struct stat st {};
    return ::lstat(encoded(path).constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

// Why opening failed with error, naming what stands at path where it is no file.
FileResult openFailure(const QString& path, int error, bool throughLink) {
    struct stat st {};
    const bool seen = ::stat(encoded(path).constData(), &st) == 0;
    // A pipe without a reader, or a device without its driver: refused by kind.
    if (error == ENXIO || error == ENODEV || error == EISDIR) {
        if (seen)
            return throughLink ? badLink(path, 0, st.st_mode) : notOrdinary(st.st_mode);
        return refused(QCoreApplication::translate("Platform", "it is not an ordinary file"));
    }
    if (throughLink && (error == ENOENT || error == ENOTDIR || error == ELOOP))
        return badLink(path, error);
    if (error == ELOOP)
        return refused(
            QCoreApplication::translate("Platform", "its folders are links that lead round in a loop"));
    return refused(systemReason(error));
}

// Takes an opened descriptor once its handle shows an ordinary file: blocking
// again from here on, and wrapped in file.
FileResult adopt(int fd, const QString& path, bool throughLink, QIODevice::OpenMode mode, QFile& file,
                 bool needsWrite) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const int error = errno;
        ::close(fd);
        return refused(systemReason(error));
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return throughLink ? badLink(path, 0, st.st_mode) : notOrdinary(st.st_mode);
    }
    // A file without its owner's write permission is read-only, as the Windows
    // read-only attribute is: honoured even for an administrator (root).
    if (needsWrite && !(st.st_mode & S_IWUSR)) {
        ::close(fd);
        return refused(QCoreApplication::translate("Platform", "the file is read-only"));
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    file.setFileName(path);
    if (!file.open(fd, mode, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return refused(file.errorString());
    }
    return {};
}

FileResult folderMissing(const QString& path) {
    return FileResult::failure(FileError::PathNotFound,
                               QCoreApplication::translate("Platform", "the folder %1 does not exist")
                                   .arg(QDir::toNativeSeparators(QFileInfo(path).absolutePath())));
}

} // namespace

FileResult openToRead(const QString& path, QFile& file, bool* exists) {
    *exists = false;
    const QByteArray name = encoded(path);
    int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    bool throughLink = false;
    if (fd < 0 && errno == ELOOP && isLink(path)) {
        throughLink = true;
        fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    }
    if (fd < 0) {
        const int error = errno;
        if (!throughLink && (error == ENOENT || error == ENOTDIR))
            return {}; // nothing there
        *exists = true;
        return openFailure(path, error, throughLink);
    }
    *exists = true;
    return adopt(fd, path, throughLink, QIODevice::ReadOnly, file, false);
}

FileResult openToAppend(const QString& path, QFile& file) {
    const QByteArray name = encoded(path);
    const QIODevice::OpenMode mode = QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        int fd = ::open(name.constData(), O_WRONLY | O_APPEND | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
        if (fd >= 0)
            return adopt(fd, path, false, mode, file, true);
        int error = errno;
        if (error == ELOOP && isLink(path)) {
            // Written through to the file it leads to, never created there.
            fd = ::open(name.constData(), O_WRONLY | O_APPEND | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0)
                return adopt(fd, path, true, mode, file, true);
            return openFailure(path, errno, true);
        }
        if (error == ENOENT) {
            // O_EXCL also refuses a link that appeared at the name meanwhile.
            fd = ::open(name.constData(), O_WRONLY | O_APPEND | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                        0666);
            if (fd >= 0)
                return adopt(fd, path, false, mode, file, false);
            error = errno;
            if (error == EEXIST)
                continue;
        }
        if (error == ENOENT || error == ENOTDIR)
            return folderMissing(path);
        return openFailure(path, error, false);
    }
    return refused(QCoreApplication::translate("Platform", "it kept changing while Talvane opened it"));
}

FileResult replacementTarget(const QString& path, QString* target) {
    *target = path;
    const QByteArray name = encoded(path);
    struct stat st {};
    if (::lstat(name.constData(), &st) != 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR)
            return QFileInfo(QFileInfo(path).absolutePath()).isDir() ? FileResult{} : folderMissing(path);
        return openFailure(path, error, false);
    }
    const bool link = S_ISLNK(st.st_mode);
    // The replacement is a new file renamed over the old, so nothing is opened
    // here: a look at what the name leads to cannot block.
    if (link && ::stat(name.constData(), &st) != 0)
        return badLink(path, errno);
    if (!S_ISREG(st.st_mode))
        return link ? badLink(path, 0, st.st_mode) : notOrdinary(st.st_mode);
    if (!(st.st_mode & S_IWUSR))
        return refused(QCoreApplication::translate("Platform", "the file is read-only"));
    if (link) {
        // The link stays; its file is replaced in its own folder.
        *target = QFileInfo(path).canonicalFilePath();
        if (target->isEmpty())
            return badLink(path, ELOOP);
    }
    return {};
}

} // namespace talvane::platform::opening
