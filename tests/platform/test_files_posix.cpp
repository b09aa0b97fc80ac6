// What may stand where a file goes on a system with pipes, devices, sockets and
// links: every reader and writer refuses all but an ordinary file, names what
// it found, never blocks, and leaves it as it was. Each operation runs on a
// thread of its own, so that one that blocks fails the test instead of hanging it.
#include "TestSupport.h"
#include "core/game/GameConfig.h"
#include "platform/Files.h"
#include "platform/Profile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <thread>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

using namespace talvane::platform;
using talvane::test::readBytes;
using talvane::test::writeBytes;

namespace {

// Far longer than any of these operations takes; only a blocked one reaches it.
constexpr auto kHang = std::chrono::seconds(30);

QByteArray encoded(const QString& path) {
    return QFile::encodeName(path);
}

bool isFifo(const QString& path) {
    struct stat st {};
    return ::lstat(encoded(path).constData(), &st) == 0 && S_ISFIFO(st.st_mode);
}

// Runs op on a thread of its own. Should it block on a pipe, opening the pipe's
// other end lets it go, so that the test fails instead of hanging.
FileResult withoutBlocking(const std::function<FileResult()>& op, const QString& pipe) {
    std::future<FileResult> done = std::async(std::launch::async, op);
    if (done.wait_for(kHang) == std::future_status::ready)
        return done.get();
    ADD_FAILURE() << "blocked on " << pipe;
    const int fd = ::open(encoded(pipe).constData(), O_RDWR | O_NONBLOCK);
    done.wait();
    if (fd >= 0)
        ::close(fd);
    return FileResult::failure(FileError::AccessDenied, "blocked");
}

class FilesPosix : public talvane::test::TempFolders {
protected:
    QString file() const { return mainFolder() + "/Kestrune.cfg"; }
};

// Every way Talvane reads or writes a file, each as a player's Save or keystroke reaches it.
struct Operation {
    const char* name;
    std::function<FileResult(const QString&)> run;
};

const Operation kOperations[] = {
    {"readFile",
     [](const QString& path) {
         QByteArray bytes;
         return readFile(path, 1024, &bytes);
     }},
    {"appendToFile", [](const QString& path) { return appendToFile(path, "\r\nexec Kestrune.cfg\r\n"); }},
    {"replaceFile", [](const QString& path) { return replaceFile(path, "new\r\n"); }},
    {"writeProfileStrings (Talvane.ini)",
     [](const QString& path) {
         return writeProfileStrings({{"Options", "ini", "1"}}, path);
     }},
    {"copyFile (a damaged registry store kept)",
     [](const QString& path) { return copyFile(path, path + ".damaged", 1024); }},
};

TEST_F(FilesPosix, WhatIsNoOrdinaryFileIsRefusedNamedAndLeftAsItWas) {
    struct Kind {
        const char* name;
        std::function<bool(const QString& path)> make; // false: this system cannot make it
        QString reason;                                // '@' stands for the test's folder
    };
    const QString pipe = root() + "/pipe";
    const Kind kinds[] = {
        {"a pipe", [](const QString& path) { return ::mkfifo(encoded(path).constData(), 0644) == 0; },
         "it is a pipe (FIFO), not an ordinary file"},
        {"a device",
         [](const QString& path) {
             return ::mknod(encoded(path).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0; // as /dev/null
         },
         "it is a device, not an ordinary file"},
        {"a socket",
         [](const QString& path) {
             const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             const QByteArray name = encoded(path);
             if (fd < 0 || size_t(name.size()) >= sizeof(address.sun_path))
                 return false;
             std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
             const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
             ::close(fd);
             return bound;
         },
         "it is a socket, not an ordinary file"},
        {"a folder", [](const QString& path) { return QDir().mkdir(path); },
         "a folder of that name is in the way"},
        {"a link to a device", [](const QString& path) { return QFile::link("/dev/zero", path); },
         "it is a link to /dev/zero, which is a device, not an ordinary file"},
        {"a link to a pipe",
         [pipe](const QString& path) {
             return ::mkfifo(encoded(pipe).constData(), 0644) == 0 && QFile::link(pipe, path);
         },
         "it is a link to @/pipe, which is a pipe (FIFO), not an ordinary file"},
        {"a link to a folder", [this](const QString& path) { return QFile::link(root(), path); },
         "it is a link to @, which is a folder"},
        {"a link to nothing",
         [this](const QString& path) { return QFile::link(root() + "/gone/x.cfg", path); },
         "it is a link to @/gone/x.cfg, which does not exist"},
        {"a loop of links",
         [this](const QString& path) {
             return QFile::link(root() + "/b", path) && QFile::link(path, root() + "/b");
         },
         "it is a link that leads round in a loop"},
    };
    for (const Kind& kind : kinds) {
        for (const Operation& op : kOperations) {
            SCOPED_TRACE(std::string(kind.name) + " / " + op.name);
            if (!kind.make(file())) {
                ASSERT_STREQ(kind.name, "a device") << "only making a device may need privileges";
                continue; // an unprivileged user cannot make a device node
            }
            const QStringList before =
                QDir(mainFolder()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden);
            const QString target = QFileInfo(file()).symLinkTarget();
            const FileResult result =
                withoutBlocking([&] { return op.run(file()); }, isFifo(file()) ? file() : pipe);
            EXPECT_EQ(result.error, FileError::AccessDenied);
            EXPECT_EQ(result.reason, QString(kind.reason).replace('@', root()));
            EXPECT_EQ(QDir(mainFolder()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden), before)
                << "nothing made beside it, nothing replaced";
            EXPECT_EQ(QFileInfo(file()).symLinkTarget(), target);
            EXPECT_FALSE(QFileInfo::exists(root() + "/gone")) << "nothing made where the link points";
            EXPECT_TRUE(QFileInfo(pipe).exists() ? isFifo(pipe) : true);
            QFile::remove(file());
            QDir().rmdir(file());
            QFile::remove(pipe);
            QFile::remove(root() + "/b");
        }
    }
}

// A device at a path of the system's own, which no test may replace: the readers refuse it too.
TEST_F(FilesPosix, TheSystemsDevicesAreNotRead) {
    for (const char* device : {"/dev/null", "/dev/zero"}) {
        QByteArray bytes;
        const FileResult read = readFile(device, 1024, &bytes);
        EXPECT_EQ(read.reason, "it is a device, not an ordinary file") << device;
        EXPECT_TRUE(read.readFailed);
        QString value;
        EXPECT_EQ(getProfileString("Options", "ini", "none", &value, 64, device), 4);
        EXPECT_TRUE(talvane::game::readBindings(device).isEmpty());
    }
}

// A file that turns into a pipe and back while Talvane reads and writes it: the
// kind is judged on the opened handle, so no moment between a look and the
// opening lets a pipe through.
TEST_F(FilesPosix, APipeSwappedInAtAnyMomentNeverBlocks) {
    const QString path = file();
    writeBytes(path, "bind a b\r\n");
    std::atomic<bool> stop{false};
    std::thread swapper([&] {
        const QByteArray name = encoded(path);
        while (!stop) {
            ::unlink(name.constData());
            ::mkfifo(name.constData(), 0644);
            ::unlink(name.constData());
            const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
            if (fd >= 0)
                ::close(fd);
        }
    });
    int refused = 0;
    for (int round = 0; round < 300; ++round)
        for (const Operation& op : kOperations)
            if (!withoutBlocking([&] { return op.run(path); }, path).ok())
                ++refused;
    stop = true;
    swapper.join();
    EXPECT_GT(refused, 0) << "the pipe was met at least once";
}

TEST_F(FilesPosix, ALinkToAnOrdinaryFileIsWrittenThroughAndStays) {
    const QString elsewhere = root() + "/dotfiles/Kestrune.cfg";
    writeBytes(elsewhere, "old\r\n");
    ASSERT_TRUE(QFile::link(elsewhere, file()));
    ASSERT_TRUE(replaceFile(file(), "new\r\n").ok());
    ASSERT_TRUE(appendToFile(file(), "more\r\n").ok());
    EXPECT_EQ(QFileInfo(file()).symLinkTarget(), elsewhere);
    EXPECT_EQ(readBytes(elsewhere), "new\r\nmore\r\n");
    QByteArray bytes;
    ASSERT_TRUE(readFile(file(), 1024, &bytes).ok());
    EXPECT_EQ(bytes, "new\r\nmore\r\n");
    EXPECT_EQ(QDir(root() + "/dotfiles").entryList(QDir::Files | QDir::Hidden), QStringList{"Kestrune.cfg"});
    EXPECT_EQ(
        QDir(mainFolder()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList{"Kestrune.cfg"})
        << "no temporary file left beside the link";

    // A read-only file behind the link is read-only.
    QFile::setPermissions(elsewhere, QFileDevice::ReadOwner);
    EXPECT_EQ(replaceFile(file(), "x").reason, "the file is read-only");
    EXPECT_EQ(appendToFile(file(), "x").reason, "the file is read-only");
    EXPECT_EQ(readBytes(elsewhere), "new\r\nmore\r\n");
}

// Links among the folders are followed: a player's ~/.wolf on another disk.
TEST_F(FilesPosix, FolderLinksAlongThePathAreFollowed) {
    const QString disk = root() + "/disk/wolf";
    QDir().mkpath(disk + "/main");
    ASSERT_TRUE(QFile::link(disk, root() + "/wolf"));
    const QString autoexec = root() + "/wolf/main/autoexec.cfg";
    ASSERT_TRUE(appendToFile(autoexec, "a\r\n").ok());
    ASSERT_TRUE(replaceFile(root() + "/wolf/main/Kestrune.cfg", "k\r\n").ok());
    EXPECT_EQ(readBytes(disk + "/main/autoexec.cfg"), "a\r\n");
    EXPECT_EQ(readBytes(disk + "/main/Kestrune.cfg"), "k\r\n");
    EXPECT_TRUE(QFileInfo(root() + "/wolf").isSymLink());
}

} // namespace
