// What only POSIX systems have for the game's folders: symbolic links (Steam's
// folders are links to each other), loops of links, folders and files a
// player may not read, and a HOME that names no folder.
#include "Boxes.h"
#include "FixedClock.h"
#include "InstallationsTest.h"
#include "core/game/GameConfig.h"
#include "core/game/GameFiles.h"
#include "core/save/Save.h"
#include "core/save/SaveMessage.h"
#include "platform/RegistryStore.h"

#include <functional>

using namespace talvane;
using namespace talvane::game;
using talvane::test::readBytes;

namespace {

// Covers what symbolic links and file permissions do to the search, to reading a config and to
// saving a script. The fixture adds links, Steam library lists and access for another user. The
// tests on permissions lock part of a tree, do the reading as an unprivileged user and unlock it
// before judging the result. The tests on saving compare a snapshot of the tree from before with
// one from after, to show that nothing was written where it should not be.
class InstallationsPosix : public talvane::test::InstallationsTest {
protected:
    // The target need not exist: a symbolic link stores only a path, and this is how the tests can
    // make loops and links to nothing.
    static void link(const QString& target, const QString& linkPath) {
        QDir().mkpath(QFileInfo(linkPath).path());
        ASSERT_TRUE(QFile::link(target, linkPath)) << linkPath;
    }
    // Writes Steam's newer format with groups numbered from 0. The paths go in without escaping,
    // so they must contain no quote or backslash.
    static QByteArray vdfLibraries(const QStringList& paths) {
        QByteArray text = "\"libraryfolders\"\n{\n";
        for (qsizetype i = 0; i < paths.size(); ++i)
            text += "\t\"" + QByteArray::number(i) + "\"\n\t{\n\t\t\"path\"\t\t\"" + paths[i].toUtf8() +
                    "\"\n\t}\n";
        return text + "}\n";
    }
    // Lets an unprivileged user into the test's folder (created for its owner only).
    void openToOthers() {
        // Adds to the present rights, so the owner keeps his own. On a folder the execute right is
        // what lets a user reach anything inside it.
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
    // Two links in a row: .steam/steam leads to .steam/root, which leads to the client. The
    // client's game can thus be reached by three paths in the home.
    link(steam, roots.home + "/.steam/root");
    link(roots.home + "/.steam/root", roots.home + "/.steam/steam");
    link(library, roots.home + "/games-link");
    // The library list names the client through a link, and the second library twice.
    makeFile(steam + "/steamapps/libraryfolders.vdf",
             vdfLibraries({roots.home + "/.steam/steam", roots.home + "/games-link", library}));
    makeFile(steam + "/config/libraryfolders.vdf", vdfLibraries({roots.home + "/.steam/root", library}));

    const QList<Installation> found = find(roots);
    // Both are listed by their real path and not by the link that led there, which is how the
    // repeated entries fall together.
    ASSERT_EQ(found.size(), 2);
    EXPECT_EQ(found[0].folder, steam + "/steamapps/common/Return to Castle Wolfenstein");
    EXPECT_EQ(found[0].builds, EngineBuild::OriginalWindows);
    EXPECT_EQ(found[1].folder, library + "/steamapps/common/Return to Castle Wolfenstein");
    // The library's game has a Main folder but no program, so both Windows engines remain
    // possible.
    EXPECT_EQ(found[1].builds, EngineBuild::OriginalWindows | EngineBuild::IortcwWindows);
    EXPECT_EQ(found[1].foldersSearched[0].mainFolders,
              QStringList{library + "/steamapps/common/Return to Castle Wolfenstein/Main"});
}

TEST_F(InstallationsPosix, LoopsAndLinksToNothingAreSkipped) {
    const SearchRoots roots = linuxRoots();
    // At this moment the target does not exist. The next link closes the circle, and neither ever
    // leads to a folder.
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
    // The game folder itself exists, but its only entry cannot be followed to a folder. It
    // therefore does not count as a game, and mainFolderName falls back to "main".
    link(game + "/main", game + "/main");

    EXPECT_TRUE(find(roots).isEmpty());
    EXPECT_EQ(game::mainFolderName(game), "main");
}

// Of three Steam folders and one home, only the client and the home may be found: the first folder
// is closed, and the library is named only in a list that cannot be read.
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
    // Must come before the search: if the scratch folder stayed closed to the other user, nothing
    // at all would be found.
    openToOthers();
    QFile::setPermissions(locked, {});
    QFile::setPermissions(client + "/steamapps/libraryfolders.vdf", {});

    const QStringList before = snapshot();
    const QString expected = client + "/steamapps/common/Return to Castle Wolfenstein";
    // The check is made inside the callback and comes back as a status, 0 for exactly the two
    // expected entries in order. Another user is needed because root may read files whatever their
    // permissions say.
    const int status = talvane::test::runAsOtherUser([&] {
        const QList<Installation> found = findInstallations(roots);
        return found.size() == 2 && found[0].kind == Kind::HomeFolder && found[1].folder == expected ? 0 : 1;
    });
    // Given back before the skip and the checks below, so that the tree can be read and removed
    // however the test ends.
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile::setPermissions(client + "/steamapps/libraryfolders.vdf",
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (status == talvane::test::kNoChildProcess)
        GTEST_SKIP() << "no unprivileged user to look as";
    EXPECT_EQ(status, 0);
    // Looking must not change the tree.
    EXPECT_EQ(snapshot().join('\n'), before.join('\n'));
}

TEST_F(InstallationsPosix, AnUnreadableGameConfigGivesNoBindings) {
    const QString config = mainFolder() + "/wolfconfig_mp.cfg";
    talvane::test::writeBytes(config, "unbindall\nbind w \"+forward\"\n");
    QFile::setPermissions(config, {});
    openToOthers();
    // Each folder on the way to the config is opened, so that the file's own permissions are the
    // only thing that stops the reading. Otherwise the test would pass for the wrong reason.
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

// The whole content expected of a new autoexec.cfg, compared byte by byte, including the Windows
// line ends.
const QByteArray kHook = "\r\nexec Kestrune.cfg\r\n";

QStringList medicOnF6() {
    return talvane::test::boxTexts({{talvane::test::boxOf("Requests", "Medic!"), "F6"}});
}

// Save makes the engine's home for a player who has not started the game yet,
// and nothing anywhere else: a link is followed only to a folder that exists.
TEST_F(InstallationsPosix, SaveMakesAnEngineHomeOnlyWhereOneGoes) {
    const SearchRoots roots = linuxRoots();
    const QString base = real(root());
    const QString home = roots.home + "/.wolf";
    const QString disk = base + "/disk/wolf";
    // The messages show the path with the system's own separators.
    const QString shown = QDir::toNativeSeparators(home);
    struct Case {
        const char* name;
        // Run only when the case's turn comes, since the cases put different things at the same
        // path.
        std::function<void()> lay;
        QString chosen;
        QString message;
        QString mainMade; // where the new main folder is, if anywhere
    };
    // The cases differ in what lies at the home's path: nothing, a link to a folder, a link to
    // nowhere, or a file. The last chooses an ordinary folder instead and must get the general
    // message.
    const Case cases[] = {
        {"no home yet", [&] { makeFolder(roots.home); }, home, "File Created", home + "/main"},
        {"a home linked to another disk gets its main folder there",
         [&] {
             makeFolder(disk);
             link(disk, home);
         },
         home, "File Created", disk + "/main"},
        {"a home that is a link to nowhere: nothing is made at its target",
         [&] { link(base + "/gone/wolf", home); },
         home,
         "File not Created\n\n" + shown + " could not be created: it is a link that leads to no folder.",
         {}},
        {"a file where the home goes is left as it is",
         [&] { makeFile(home, "x"); },
         home,
         "File not Created\n\n" + shown + " could not be created: a file of that name is in the way.",
         {}},
        {"a folder that is no engine's home keeps its message",
         [&] { makeFolder(base + "/games/rtcw"); },
         base + "/games/rtcw",
         save::folderMessage(),
         {}},
    };
    const talvane::test::FixedClock clock;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.lay();
        // Taken after the case is laid out, so that any difference comes from the save.
        const QStringList before = snapshot();
        const save::Outcome outcome = save::writeScript(c.chosen, true, medicOnF6(), clock, roots);
        EXPECT_EQ(outcome.message, c.message);
        EXPECT_EQ(outcome.storeKeys, !c.mainMade.isEmpty());
        if (c.mainMade.isEmpty()) {
            EXPECT_EQ(snapshot().join('\n'), before.join('\n')) << "nothing made, nothing changed";
            // Checks the link's target itself, which following the link blindly would have
            // created.
            EXPECT_FALSE(QFileInfo::exists(base + "/gone"));
        } else {
            // For the linked home this reads from the disk folder directly, which shows that the
            // files arrived at the link's target.
            EXPECT_EQ(readBytes(c.mainMade + "/autoexec.cfg"), kHook);
            EXPECT_TRUE(readBytes(c.mainMade + "/Kestrune.cfg").endsWith("Bind F6 \"vsay_team Medic\"\r\n"));
        }
        for (const char* top : {"/home", "/disk", "/gone", "/games"})
            QDir(base + top).removeRecursively();
        QFile::remove(home); // a link or a file
    }
}

// A relative HOME names no home: nothing is looked for or written below the
// current folder, where the engines would put their home.
TEST_F(InstallationsPosix, ARelativeHomeNamesNoPlace) {
    // The environment and the current folder belong to the whole process. The members read them
    // when the object is made, and the destructor puts them back even if an ASSERT ends the test
    // early. prefixSet is needed because qgetenv returns the same empty value for an unset
    // variable and an empty one.
    struct Restore {
        QByteArray home = qgetenv("HOME");
        QByteArray prefix = qgetenv("WINEPREFIX");
        bool prefixSet = qEnvironmentVariableIsSet("WINEPREFIX");
        QByteArray config = qgetenv("XDG_CONFIG_HOME");
        QString current = QDir::currentPath();
        ~Restore() {
            qputenv("HOME", home);
            prefixSet ? qputenv("WINEPREFIX", prefix) : qunsetenv("WINEPREFIX");
            qputenv("XDG_CONFIG_HOME", config);
            QDir::setCurrent(current);
        }
    } restore;
    // The current folder holds what a relative home would name, as an earlier run left it.
    const QString current = real(root()) + "/current";
    // If "rel" were taken from the current folder, this would be a complete home, and a save might
    // change it.
    makeFile(current + "/rel/.wolf/main/autoexec.cfg", "seta x 1\n");
    ASSERT_TRUE(QDir::setCurrent(current));
    // With no prefix of its own set, the Wine prefix too could come only from HOME.
    qunsetenv("WINEPREFIX");
    const talvane::test::FixedClock clock;
    for (const char* value : {"rel", "", "./rel"}) {
        SCOPED_TRACE(value);
        qputenv("HOME", value);
        SearchRoots roots = defaultSearchRoots();
        EXPECT_EQ(roots.home, "");
        EXPECT_EQ(roots.winePrefix, "");
        // The folder does exist below the current one, so it is refused for being relative and not
        // for being absent.
        EXPECT_FALSE(isEngineHome("rel/.wolf", roots));
        roots.systemRoot = real(root()) + "/sys"; // not this computer's own folders
        const QStringList before = snapshot();
        const save::Outcome outcome = save::writeScript(game(), true, medicOnF6(), clock, roots);
        EXPECT_EQ(outcome.message, "File Created");
        EXPECT_EQ(readBytes(mainFolder() + "/autoexec.cfg"), kHook);
        EXPECT_EQ(readBytes(current + "/rel/.wolf/main/autoexec.cfg"), "seta x 1\n");
        QStringList changed = snapshot();
        // Entries in the chosen main folder are expected to change, so they are taken out of both
        // lists before these are compared.
        changed.removeIf([this](const QString& entry) { return entry.startsWith(mainFolder()); });
        QStringList unchanged = before;
        unchanged.removeIf([this](const QString& entry) { return entry.startsWith(mainFolder()); });
        EXPECT_EQ(changed.join('\n'), unchanged.join('\n')) << "written only in the game folder";
        // The next value of HOME must again start without this file, as the exact comparison with
        // kHook expects a new one.
        QFile::remove(mainFolder() + "/autoexec.cfg");
        // Without XDG_CONFIG_HOME the registry's store would lie in the home: there is none.
        qunsetenv("XDG_CONFIG_HOME");
        EXPECT_EQ(platform::registryStorePath(), "");
        // Put back inside the loop, so that each value of HOME is tried under the same settings.
        qputenv("XDG_CONFIG_HOME", restore.config);
    }
}

} // namespace
