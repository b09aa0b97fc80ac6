#include "Programs.h"

#include <QByteArray>
#include <QList>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace talvane::platform {

namespace {

// A small file of /proc, read at once (it never blocks: the kernel makes it).
QByteArray readProcFile(int folder, const char* name, qsizetype limit) {
    const int fd = ::openat(folder, name, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {};
    QByteArray bytes(limit, Qt::Uninitialized);
    qsizetype size = 0;
    while (size < limit) {
        const ssize_t got = ::read(fd, bytes.data() + size, size_t(limit - size));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        size += got;
    }
    ::close(fd);
    bytes.truncate(size);
    return bytes;
}

// A path's last part, folders written either way ('/' or a Windows program's '\').
QString fileNameOf(const QByteArray& path) {
    const qsizetype slash = std::max(path.lastIndexOf('/'), path.lastIndexOf('\\'));
    return QString::fromLocal8Bit(path.mid(slash + 1));
}

// The kernel keeps 15 bytes of a program's name; Wine's and Proton's loaders
// run Windows programs under names of their own.
bool nameMayHide(const QByteArray& name) {
    return name.size() >= 15 || name.startsWith("wine") || name.contains("preloader") ||
           name.startsWith("proton") || name == "start.exe";
}

} // namespace

QList<RunningProgram> systemPrograms() {
    QList<RunningProgram> programs;
    DIR* proc = ::opendir("/proc");
    if (!proc)
        return programs;
    const uid_t user = ::getuid();
    while (const dirent* entry = ::readdir(proc)) {
        char* end = nullptr;
        const long id = std::strtol(entry->d_name, &end, 10);
        if (id <= 0 || *end != '\0')
            continue;
        const int folder = ::openat(::dirfd(proc), entry->d_name, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folder < 0)
            continue;
        struct stat info {};
        if (::fstat(folder, &info) == 0 && info.st_uid == user) {
            RunningProgram program;
            program.id = id;
            // "id (name) state parent …": the name may hold blanks and parentheses.
            const QByteArray stat = readProcFile(folder, "stat", 512);
            const qsizetype close = stat.lastIndexOf(')');
            const qsizetype open = stat.indexOf('(');
            if (open >= 0 && close > open) {
                const QByteArray name = stat.mid(open + 1, close - open - 1);
                program.names << QString::fromLocal8Bit(name);
                const QList<QByteArray> rest = stat.mid(close + 2).split(' ');
                if (rest.size() > 1)
                    program.parent = rest[1].toLongLong();
                if (nameMayHide(name)) {
                    const QList<QByteArray> words = readProcFile(folder, "cmdline", 4096).split('\0');
                    for (qsizetype i = 0; i < words.size() && i < 3; ++i)
                        if (!words[i].isEmpty())
                            program.names << fileNameOf(words[i]);
                }
                programs << program;
            }
        }
        ::close(folder);
    }
    ::closedir(proc);
    return programs;
}

qint64 ownProgramId() {
    return ::getpid();
}

} // namespace talvane::platform
