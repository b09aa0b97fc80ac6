#pragma once

#include "TestSupport.h"
#include "core/game/Installations.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace talvane::test {

// Scratch trees standing for a computer's game installations: a home folder,
// a system root and a Documents folder under the test's temporary folder.
class InstallationsTest : public TempFolders {
protected:
    // Roots with every base folder under the test's folder (links resolved, so
    // the paths the search gives back compare as they are).
    game::SearchRoots linuxRoots() const {
        game::SearchRoots roots;
        roots.platform = game::Platform::Linux;
        roots.home = real(root()) + "/home";
        roots.userName = "player";
        roots.winePrefix = roots.home + "/.wine";
        roots.systemRoot = real(root()) + "/sys";
        return roots;
    }
    game::SearchRoots windowsRoots() const {
        game::SearchRoots roots;
        roots.platform = game::Platform::Windows;
        roots.home = real(root()) + "/home";
        roots.documents = real(root()) + "/Documents";
        roots.registryPrefix = testKey() + "\\";
        return roots;
    }

    static QString real(const QString& path) { return QFileInfo(path).canonicalFilePath(); }
    static void makeFolder(const QString& path) { ASSERT_TRUE(QDir().mkpath(path)) << path; }
    static void makeFile(const QString& path, const QByteArray& bytes = {}) { writeBytes(path, bytes); }

    // Every entry under the test's folder with its size, time and link target:
    // looking for installations must leave all of it as it was.
    QStringList snapshot() const {
        QStringList entries;
        QDirIterator it(root(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo info(it.next());
            entries << QStringLiteral("%1 %2 %3 %4")
                           .arg(info.filePath())
                           .arg(info.size())
                           .arg(info.lastModified().toMSecsSinceEpoch())
                           .arg(info.symLinkTarget());
        }
        entries.sort();
        return entries;
    }

    // Looks, checking that nothing changed on disk and that each installation
    // was reported as it was found, in the order of the result.
    QList<game::Installation> find(const game::SearchRoots& roots) const {
        const QStringList before = snapshot();
        QList<game::Installation> reported;
        const auto found =
            game::findInstallations(roots, [&reported](const game::Installation& i) { reported << i; });
        EXPECT_EQ(snapshot().join('\n'), before.join('\n')) << "looking changed the folders";
        EXPECT_EQ(reported.size(), found.size());
        for (qsizetype i = 0; i < qMin(reported.size(), found.size()); ++i)
            EXPECT_EQ(reported[i].folder, found[i].folder);
        return found;
    }
};

} // namespace talvane::test
