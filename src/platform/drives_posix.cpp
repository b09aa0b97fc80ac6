// Drives on systems with one tree of folders: mounted volumes a player may keep
// a game on, read from the kernel's table of mounts, which lists them without
// asking any of them anything (asking for a volume's size waits for a network
// mount that may never answer).
#include "Drives.h"

#include <QDir>
#include <QFile>

namespace talvane::platform {

namespace {

// File systems that hold no player's folders.
bool isPseudo(const QByteArray& type, const QString& root) {
    for (const char* prefix : {"/dev", "/proc", "/sys", "/var/run", "/var/lock"})
        if (root == QLatin1String(prefix) || root.startsWith(QLatin1String(prefix) + QLatin1Char('/')))
            return true;
    return type == "tmpfs" || type == "rootfs" || type == "rpc_pipefs" || type == "proc" || type == "sysfs";
}

// The table writes a blank, tab, line end or backslash in a mount point as an octal escape (\040).
QString unescaped(const QByteArray& field) {
    QByteArray out;
    for (qsizetype i = 0; i < field.size(); ++i) {
        bool octal = false;
        const int code = field[i] == '\\' && i + 3 < field.size() ? field.mid(i + 1, 3).toInt(&octal, 8) : 0;
        if (octal) {
            out += char(code);
            i += 3;
        } else {
            out += field[i];
        }
    }
    return QFile::decodeName(out);
}

struct Mount {
    QString root;
    QByteArray type;
};

// The mounts in the order they were made; none when the table cannot be read.
QList<Mount> mounts() {
    QFile table(QStringLiteral("/proc/self/mounts"));
    if (!table.open(QIODevice::ReadOnly))
        return {};
    QList<Mount> result;
    for (const QByteArray& line : table.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() >= 3 && fields[1].startsWith('/'))
            result.append({QDir::cleanPath(unescaped(fields[1])), fields[2]});
    }
    return result;
}

bool isOnRoot(const QString& path, const QString& root) {
    return root == QLatin1String("/") || path == root || path.startsWith(root + QLatin1Char('/'));
}

QString driveIn(const QList<Mount>& table, const QString& path) {
    const QString clean =
        QDir::cleanPath(QDir::isAbsolutePath(path) ? path : QDir::current().absoluteFilePath(path));
    QString drive = QStringLiteral("/");
    for (const Mount& mount : table)
        if (isOnRoot(clean, mount.root) && mount.root.size() > drive.size())
            drive = mount.root;
    return drive;
}

} // namespace

QString driveOf(const QString& path) {
    return driveIn(mounts(), path);
}

QStringList drives() {
    const QList<Mount> table = mounts();
    const QString current = driveIn(table, QDir::currentPath());
    QStringList roots{QStringLiteral("/")};
    for (const Mount& mount : table) {
        const QString& root = mount.root;
        const bool wanted = root == current || root.startsWith(QLatin1String("/home")) ||
                            root.startsWith(QLatin1String("/media/")) ||
                            root.startsWith(QLatin1String("/mnt/")) ||
                            root.startsWith(QLatin1String("/run/media/"));
        if (wanted && !isPseudo(mount.type, root) && !roots.contains(root))
            roots << root;
    }
    return roots;
}

} // namespace talvane::platform
