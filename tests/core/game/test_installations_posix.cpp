// What only POSIX systems have for the game's folders: symbolic links (Steam's
// folders are links to each other), loops of links, and folders and files a
// player may not read.
#include "InstallationsTest.h"
#include "core/game/GameConfig.h"
#include "core/game/GameFiles.h"

using namespace talvane;
using namespace talvane::game;

namespace {

class InstallationsPosix : public talvane::test::InstallationsTest {
protected:
    static void link(const QString& target, const QString& linkPath) {
        QDir().mkpath(QFileInfo(linkPath).path());
        ASSERT_TRUE(QFile::link(target, linkPath)) << linkPath;
    }
    static QByteArray vdfLibraries(const QStringList& paths) {
        QByteArray text = "\"libraryfolders\"\n{\n";
        for (qsizetype i = 0; i < paths.size(); ++i)
            text += "\t\"" + QByteArray::number(i) + "\"\n\t{\n\t\t\"path\"\t\t\"" + paths[i].toUtf8() +
                    "\"\n\t}\n";
        return text + "}\n";
    }
    // Lets an unprivileged user into the test's folder (created for its owner only).
    void openToOthers() {
        QFile::setPermissions(root(),
                              QFile::permissions(root()) | QFileDevice::ReadOther | QFileDevice::ExeOther);
    }
};

TEST_F(InstallationsPosix, SteamFoldersLinkedToEachOtherListEachGameOnce) {
    const SearchRoots roots = linuxRoots();
    const QString steam = roots.home + "/.local/share/Steam";
    const QString library = real(root()) + "/disk/SteamLibrary";
    makeFolder(steam + "/steamapps/common/Return to Castle Wolfenstein/Main");
    makeFile(steam + "/steamapps/common/Return to Castle Wolfenstein/WolfMP.exe");
    makeFolder(library + "/steamapps/common/Return to Castle Wolfenstein/Main");
    link(steam, roots.home + "/.steam/root");
    link(roots.home + "/.steam/root", roots.home + "/.steam/steam");
    link(library, roots.home + "/games-link");
    // The library list names the client through a link, and the second library twice.
    makeFile(steam + "/steamapps/libraryfolders.vdf",
             vdfLibraries({roots.home + "/.steam/steam", roots.home + "/games-link", library}));
    makeFile(steam + "/config/libraryfolders.vdf", vdfLibraries({roots.home + "/.steam/root", library}));

    const QList<Installation> found = find(roots);
    ASSERT_EQ(found.size(), 2);
    EXPECT_EQ(found[0].folder, steam + "/steamapps/common/Return to Castle Wolfenstein");
    EXPECT_EQ(found[0].builds, EngineBuild::OriginalWindows);
    EXPECT_EQ(found[1].folder, library + "/steamapps/common/Return to Castle Wolfenstein");
    EXPECT_EQ(found[1].builds, EngineBuild::OriginalWindows | EngineBuild::IortcwWindows);
    EXPECT_EQ(found[1].foldersSearched[0].mainFolders,
              QStringList{library + "/steamapps/common/Return to Castle Wolfenstein/Main"});
}

TEST_F(InstallationsPosix, LoopsAndLinksToNothingAreSkipped) {
    const SearchRoots roots = linuxRoots();
    link(roots.home + "/.steam/root", roots.home + "/.steam/steam");
    link(roots.home + "/.steam/steam", roots.home + "/.steam/root");
    link(roots.home + "/.wolf", roots.home + "/.wolf");
    link(roots.winePrefix + "/drive_c", roots.winePrefix + "/drive_c");
    link(roots.systemRoot + "/usr/lib/rtcw", roots.systemRoot + "/usr/lib/rtcw");
    // Libraries that are a loop and a link to nothing, and a game folder whose main is a loop.
    const QString client = roots.home + "/.local/share/Steam";
    makeFile(client + "/steamapps/libraryfolders.vdf",
             vdfLibraries({roots.home + "/.steam/steam", roots.home + "/gone"}));
    link(roots.home + "/gone", roots.home + "/gone-link");
    const QString game = client + "/steamapps/common/Return to Castle Wolfenstein";
    link(game + "/main", game + "/main");

    EXPECT_TRUE(find(roots).isEmpty());
    EXPECT_EQ(game::mainFolderName(game), "main");
}

TEST_F(InstallationsPosix, UnreadableFoldersAndListsAreSkipped) {
    const SearchRoots roots = linuxRoots();
    const QString locked = roots.home + "/.steam/steam";
    makeFolder(locked + "/steamapps/common/Return to Castle Wolfenstein/Main");
    const QString client = roots.home + "/.local/share/Steam";
    const QString library = real(root()) + "/SteamLibrary";
    makeFolder(client + "/steamapps/common/Return to Castle Wolfenstein/Main");
    makeFile(client + "/steamapps/libraryfolders.vdf", vdfLibraries({library}));
    makeFolder(library + "/steamapps/common/Return to Castle Wolfenstein/Main");
    makeFolder(roots.home + "/.wolf/main");
    openToOthers();
    QFile::setPermissions(locked, {});
    QFile::setPermissions(client + "/steamapps/libraryfolders.vdf", {});

    const QStringList before = snapshot();
    const QString expected = client + "/steamapps/common/Return to Castle Wolfenstein";
    const int status = talvane::test::runAsOtherUser([&] {
        const QList<Installation> found = findInstallations(roots);
        return found.size() == 2 && found[0].kind == Kind::HomeFolder && found[1].folder == expected ? 0 : 1;
    });
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile::setPermissions(client + "/steamapps/libraryfolders.vdf",
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (status == talvane::test::kNoChildProcess)
        GTEST_SKIP() << "no unprivileged user to look as";
    EXPECT_EQ(status, 0);
    EXPECT_EQ(snapshot().join('\n'), before.join('\n'));
}

TEST_F(InstallationsPosix, AnUnreadableGameConfigGivesNoBindings) {
    const QString config = mainFolder() + "/wolfconfig_mp.cfg";
    talvane::test::writeBytes(config, "unbindall\nbind w \"+forward\"\n");
    QFile::setPermissions(config, {});
    openToOthers();
    QFile::setPermissions(game(),
                          QFile::permissions(game()) | QFileDevice::ReadOther | QFileDevice::ExeOther);
    QFile::setPermissions(mainFolder(),
                          QFile::permissions(mainFolder()) | QFileDevice::ReadOther | QFileDevice::ExeOther);
    const int status =
        talvane::test::runAsOtherUser([&] { return game::readBindings(config).isEmpty() ? 0 : 1; });
    QFile::setPermissions(config, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (status == talvane::test::kNoChildProcess)
        GTEST_SKIP() << "no unprivileged user to read as";
    EXPECT_EQ(status, 0);
}

} // namespace
