// Finding the game's installations in scratch trees laid out as each kind
// installs itself, and the main folders each engine reads for a game folder.
// The registry cases use keys of the test's own (the real registry on Windows).
#include "InstallationsTest.h"
#include "core/game/GameFiles.h"
#include "core/game/SteamFiles.h"
#include "platform/Registry.h"

using namespace talvane;
using namespace talvane::game;
using namespace talvane::platform;

namespace {

// Lays out scratch copies of the folders and registry records that the game's installers leave,
// searches them and compares the folders, kinds, engine builds and main folders found. The fixture
// adds the registry half: setText and setValue write below the test's own key, and clearRegistry
// removes that key again. Tests that loop over a table must clear one case's tree or keys before
// laying the next, since results are checked by count and position. The SteamFiles tests at the
// end need no fixture, as they hand text straight to the parsers.
class Installations : public talvane::test::InstallationsTest {
protected:
    // On Windows the keys are in the real registry and would outlast the test. Google Test calls
    // TearDown after a failed ASSERT too, so a broken test leaves no key for the next one to find.
    void TearDown() override {
        clearRegistry();
        InstallationsTest::TearDown();
    }

    // The installers' keys lie below the test's own key; those under
    // HKEY_LOCAL_MACHINE are written through the 32-bit view, as the 32-bit installers write.
    void setText(RegKey root, const char* key, const char* value, const QString& text) {
        // Registry text is stored with its closing NUL, and the size counts it: "ab" goes in as
        // three bytes. A test that wants text without the NUL calls setValue itself.
        QByteArray data = text.toLocal8Bit();
        data.append('\0');
        setValue(root, key, value, kRegSz, data);
    }
    // Writes the bytes exactly as given, under whatever type is named, so a test can store values
    // that no installer would. Calling it again for the same key and value name replaces the data,
    // and two values can share one key, as SteamPath and InstallPath do.
    void setValue(RegKey root, const char* key, const char* value, quint32 type, const QByteArray& data) {
        // Only HKEY_LOCAL_MACHINE\Software has separate 32-bit and 64-bit views, so the flag is
        // left out for the current user's keys.
        const quint32 view = root == kHkeyLocalMachine ? kKeyWow64_32Key : 0;
        RegKey opened = 0;
        quint32 disposition = 0;
        // An ASSERT leaves only this helper, not the test that called it. It still has to come
        // first here, because without an opened key there is nothing to write to or close.
        ASSERT_EQ(
            regCreateKeyEx(root, testKey() + '\\' + key, 0, kKeyValuesAccess | view, &opened, &disposition),
            kErrorSuccess);
        EXPECT_EQ(regSetValueEx(opened, value, type, reinterpret_cast<const quint8*>(data.constData()),
                                quint32(data.size())),
                  kErrorSuccess);
        regCloseKey(opened);
    }
    // Windows keeps the 32-bit view of HKEY_LOCAL_MACHINE\Software under
    // Wow6432Node; the file-backed store has no such key, and nothing happens there.
    void clearRegistry() {
        // Moves the test's key below Wow6432Node: sizeof counts the NUL, so 9 - 1 = 8 characters
        // are cut and "Software\X" becomes "Software\Wow6432Node\X". This holds only while
        // testKey() begins with "Software". The results of the three deletions are ignored, since
        // a test may have written to one root or to none.
        regDeleteTree(kHkeyLocalMachine,
                      "Software\\Wow6432Node" + testKey().mid(int(sizeof("Software")) - 1));
        regDeleteTree(kHkeyLocalMachine, testKey());
        regDeleteTree(kHkeyCurrentUser, testKey());
    }
    // A folder path written as Windows programs write it.
    static QString windowsText(const QString& path) { return QDir::toNativeSeparators(path); }
    // A path inside Steam's text files: every separator a doubled backslash.
    static QByteArray vdfText(const QString& path) {
        // On Linux toNativeSeparators leaves '/' alone, so the slashes are turned by hand there.
        // Doubling has to come last, or the separators turned after it would stay single. "/a/b"
        // ends as \\a\\b on either system.
        QString text = QDir::toNativeSeparators(path);
        text.replace(QLatin1Char('/'), QLatin1Char('\\'));
        return text.replace(QStringLiteral("\\"), QStringLiteral("\\\\")).toLocal8Bit();
    }
    // Lays the least that makes a game folder: a main folder and, unless program is null, an empty
    // program file. The program's name decides which engine build is recognised; with null the
    // folder fits more than one build.
    void makeGame(const QString& folder, const char* program = "WolfMP.exe", const char* main = "Main") {
        makeFolder(folder + '/' + main);
        if (program)
            makeFile(folder + '/' + program);
    }
    static void removeTree(const QString& path) { QDir(path).removeRecursively(); }
};

// Each place is laid out alone, so the search must return exactly one entry, and that entry must
// come from the place under test.
TEST_F(Installations, EachLinuxPlaceIsFoundWithItsKindEnginesAndOfferedFolder) {
    const SearchRoots roots = linuxRoots();
    const QString base = real(root());
    const QString wolf = "home/.wolf";
    const QString flatpakHome = "home/.var/app/com.github.iortcw.iortcw";
    // The place is relative to the scratch folder: "sys" stands for the root of the file system
    // and "home" for the player's home. More than one engine is expected where the files do not
    // settle which one is used.
    struct Case {
        QString place;
        QStringList files; // a name ending in '/' is a folder
        Kind kind;
        EngineBuilds engines;
        QString offered; // empty: the place itself
    };
    // Under Steam and Wine a program alone or a main folder alone is enough. A program's name
    // narrows the engines to one: WolfMP.exe gives the original for Windows, ioWolfMP.x86.exe
    // gives iortcw, and a bare "Main/" gives both. The two package kinds offer the engine's home
    // instead of their own folder, even though that home does not exist in these cases. Both
    // "steamapps" and "SteamApps" appear because Linux file systems tell them apart.
    const Case cases[] = {
        {"sys/usr/lib/rtcw",
         {"iowolfmp.x86_64", "main/autoexec.cfg"},
         Kind::DebianPackage,
         EngineBuild::IortcwLinux,
         wolf},
        {"home/.local/share/flatpak/app/com.github.iortcw.iortcw/current/active/files/bin",
         {"iowolfmp.x86_64"},
         Kind::Flatpak,
         EngineBuild::IortcwLinux,
         flatpakHome},
        {"sys/var/lib/flatpak/app/com.github.iortcw.iortcw/current/active/files/bin",
         {"iowolfmp.aarch64", "main/"},
         Kind::Flatpak,
         EngineBuild::IortcwLinux,
         flatpakHome},
        {flatpakHome, {"main/"}, Kind::Flatpak, EngineBuild::IortcwLinux, {}},
        {wolf, {"main/"}, Kind::HomeFolder, EngineBuild::OriginalLinux | EngineBuild::IortcwLinux, {}},
        {"sys/usr/local/games/wolf", {"iowolfmp.x86", "main/"}, Kind::Iortcw, EngineBuild::IortcwLinux, {}},
        {"sys/usr/local/games/wolfenstein",
         {"wolf.x86", "main/"},
         Kind::Retail,
         EngineBuild::OriginalLinux,
         {}},
        {"home/.steam/steam/steamapps/common/Return to Castle Wolfenstein",
         {"WolfMP.exe", "Main/"},
         Kind::Steam,
         EngineBuild::OriginalWindows,
         {}},
        {"home/.steam/root/steamapps/common/Return to Castle Wolfenstein",
         {"Main/"},
         Kind::Steam,
         EngineBuild::OriginalWindows | EngineBuild::IortcwWindows,
         {}},
        {"home/.local/share/Steam/SteamApps/common/Return to Castle Wolfenstein",
         {"WolfMP.exe"},
         Kind::Steam,
         EngineBuild::OriginalWindows,
         {}},
        {"home/.wine/drive_c/Program Files (x86)/Return to Castle Wolfenstein",
         {"WolfMP.exe", "Main/"},
         Kind::WinePrefix,
         EngineBuild::OriginalWindows,
         {}},
        {"home/.wine/drive_c/Program Files/Return to Castle Wolfenstein",
         {"ioWolfMP.x86.exe", "Main/"},
         Kind::WinePrefix,
         EngineBuild::IortcwWindows,
         {}},
        {"home/.wine/drive_c/GOG Games/Return to Castle Wolfenstein",
         {"Main/"},
         Kind::WinePrefix,
         EngineBuild::OriginalWindows | EngineBuild::IortcwWindows,
         {}},
        {"home/.wine/drive_c/Program Files (x86)/Steam/steamapps/common/Return to Castle Wolfenstein",
         {"WolfMP.exe"},
         Kind::WinePrefix,
         EngineBuild::OriginalWindows,
         {}},
        {"home/.wine/drive_c/Program Files/Steam/steamapps/common/Return to Castle Wolfenstein",
         {"WolfMP.exe"},
         Kind::WinePrefix,
         EngineBuild::OriginalWindows,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place.toStdString());
        const QString place = base + '/' + c.place;
        // Made even when the list of files would create it, so that a case does not depend on what
        // its list holds.
        makeFolder(place);
        for (const QString& file : c.files) {
            if (file.endsWith('/'))
                makeFolder(place + '/' + file);
            else
                makeFile(place + '/' + file);
        }
        const QList<Installation> found = find(roots);
        // Stops the test on a wrong count, because the checks below index the first entry.
        ASSERT_EQ(found.size(), 1);
        EXPECT_EQ(found[0].folder, real(place));
        // Comparing the names lets a failure print the kind in words.
        EXPECT_EQ(kindName(found[0].kind), kindName(c.kind));
        EXPECT_EQ(found[0].builds, c.engines);
        // The offered home may not exist, so the expected path is put together from the already
        // resolved base and not resolved itself.
        EXPECT_EQ(found[0].offeredFolder, c.offered.isEmpty() ? real(place) : base + '/' + c.offered);
        EXPECT_TRUE(found[0].writable); // a scratch folder of the test's own
        // The next case must start from an empty tree, or this place would be found again and the
        // count would be two.
        removeTree(base + "/home");
        removeTree(base + "/sys");
    }
}

// A known place counts only if it holds a known program or a main folder. Each folder here comes
// close: one is empty, one holds only Maps, and one has a file whose name merely begins with
// wolfmp.exe.
TEST_F(Installations, AHomeFolderWithoutMainAndEmptyPlacesAreNotInstallations) {
    makeFolder(linuxRoots().home + "/.wolf");
    makeFolder(linuxRoots().home + "/.wine/drive_c/GOG Games/Return to Castle Wolfenstein/Maps");
    makeFolder(linuxRoots().systemRoot + "/usr/lib/rtcw");
    makeFile(linuxRoots().home +
             "/.steam/steam/steamapps/common/Return to Castle Wolfenstein/wolfmp.exe.txt");
    makeFile(linuxRoots().systemRoot + "/usr/local/games/wolf/main"); // a file, not the folder
    EXPECT_TRUE(find(linuxRoots()).isEmpty());
    // The same tree is searched with the Windows roots as well, where neither the registry nor the
    // documents folder names a game.
    EXPECT_TRUE(find(windowsRoots()).isEmpty());
}

TEST_F(Installations, ThePackagesOfferTheHomeFolderWhichIsThenNotListedAgain) {
    const SearchRoots roots = linuxRoots();
    const QString debian = roots.systemRoot + "/usr/lib/rtcw";
    makeFile(debian + "/iowolfmp.x86_64");
    makeFile(debian + "/main/autoexec.cfg");
    // On its own this folder would be listed as Kind::HomeFolder, as the table in the first test
    // shows. Here the package already offers it, so a second entry would show the player the same
    // choice twice.
    makeFolder(roots.home + "/.wolf/main");
    const QList<Installation> found = find(roots);
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found[0].kind, Kind::DebianPackage);
    EXPECT_EQ(found[0].offeredFolder, roots.home + "/.wolf");
    ASSERT_EQ(found[0].foldersSearched.size(), 1);
    EXPECT_EQ(found[0].foldersSearched[0].build, EngineBuild::IortcwLinux);
    // The order matters: the player's home comes before the package's own files.
    EXPECT_EQ(found[0].foldersSearched[0].mainFolders,
              QStringList({roots.home + "/.wolf/main", debian + "/main"}));
    EXPECT_EQ(found[0].foldersSearched[0].homeMain, roots.home + "/.wolf/main");
}

// One value is written per case and the search must follow it to the right folder. That the kind
// differs while the folder stays the same shows that it comes from the key and not from the files.
TEST_F(Installations, EachRegistryPlaceIsReadThroughTheInstallersView) {
    const SearchRoots roots = windowsRoots();
    const QString game = real(root()) + "/Games/RtCW";
    makeGame(game);
    // Both games stay on disk through all the cases. Neither lies where the search looks unasked,
    // so whatever is found was reached through the value just written.
    const QString client = real(root()) + "/Steam";
    makeGame(client + "/steamapps/common/Return to Castle Wolfenstein");
    const QString clientGame = client + "/steamapps/common/Return to Castle Wolfenstein";
    // The text is the value as stored, the folder is the game it must lead to. They differ where
    // the value names a program or the Steam client.
    struct Case {
        RegKey root;
        const char* key;
        const char* value;
        QString text;
        Kind kind;
        QString folder;
    };
    // Value names are matched without regard to case, hence "PATH" and "path". A DisplayIcon names
    // a program with an icon number behind it, so both WolfMP.exe,-0 and the quoted form followed
    // by ,0 must be cut back to the program's folder. SteamPath is given with forward slashes and
    // InstallPath with the system's own; both name the client, and the game is then looked for
    // below its steamapps/common.
    const Case cases[] = {
        {kHkeyLocalMachine, "GOG.com\\Games\\1441704976", "PATH", windowsText(game), Kind::Gog, game},
        {kHkeyLocalMachine, "GOG.com\\Games\\1441704976", "path", windowsText(game), Kind::Gog, game},
        {kHkeyLocalMachine, "Microsoft\\Windows\\CurrentVersion\\Uninstall\\Steam App 9010",
         "InstallLocation", windowsText(game), Kind::Steam, game},
        {kHkeyLocalMachine, "Activision\\Return to Castle Wolfenstein", "InstallPath", windowsText(game),
         Kind::Retail, game},
        {kHkeyLocalMachine, "Microsoft\\Windows\\CurrentVersion\\Uninstall\\Return to Castle Wolfenstein",
         "DisplayIcon", windowsText(game + "/WolfMP.exe") + ",-0", Kind::Retail, game},
        {kHkeyLocalMachine, "Microsoft\\Windows\\CurrentVersion\\Uninstall\\Return to Castle Wolfenstein",
         "DisplayIcon", '"' + windowsText(game + "/WolfMP.exe") + "\",0", Kind::Retail, game},
        {kHkeyCurrentUser, "Valve\\Steam", "SteamPath", client, Kind::Steam, clientGame},
        {kHkeyCurrentUser, "Valve\\Steam", "InstallPath", windowsText(client), Kind::Steam, clientGame},
        {kHkeyLocalMachine, "Valve\\Steam", "InstallPath", windowsText(client), Kind::Steam, clientGame},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.value);
        setText(c.root, c.key, c.value, c.text);
        // Looking asks for no write rights: a player without administrator rights finds them too.
        const QList<Installation> found = [&] {
            // The refusal must end with the lambda: clearRegistry and the next setText need to
            // write under HKEY_LOCAL_MACHINE again.
            const ScopedMachineWriteRefusal refusal;
            return find(roots);
        }();
        ASSERT_EQ(found.size(), 1);
        EXPECT_EQ(found[0].kind, c.kind);
        EXPECT_EQ(found[0].folder, real(c.folder));
        EXPECT_EQ(found[0].builds, EngineBuild::OriginalWindows);
        // Several cases name the same game folder, so a key left behind could list it under the
        // earlier case's kind.
        clearRegistry();
    }
}

// No game folder and no registry value exist here: iortcw's home counts as an installation by
// itself, and its own main folder is then the only one to read.
TEST_F(Installations, IortcwsHomeInDocumentsIsFoundOnWindows) {
    const SearchRoots roots = windowsRoots();
    makeFolder(roots.documents + "/RTCW/main");
    const QList<Installation> found = find(roots);
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found[0].kind, Kind::HomeFolder);
    EXPECT_EQ(found[0].folder, roots.documents + "/RTCW");
    EXPECT_EQ(found[0].builds, EngineBuild::IortcwWindows);
    EXPECT_EQ(found[0].foldersSearched[0].mainFolders, QStringList{roots.documents + "/RTCW/main"});
}

// The first half stores only values that must lead nowhere, one fault to each place. The second
// half replaces two of them with readable text and leaves the others, so a bad value must not stop
// the search from going on to the next place.
TEST_F(Installations, BadRegistryValuesAreSkipped) {
    const SearchRoots roots = windowsRoots();
    const QString game = real(root()) + "/Games/RtCW";
    // This game is real and several of the bad values point at it, so accepting one of those would
    // show up as a result.
    makeGame(game);
    makeFile(real(root()) + "/Games/file.txt");
    // Stored as a single NUL byte: the value exists but names no folder.
    setText(kHkeyLocalMachine, "GOG.com\\Games\\1441704976", "PATH", "");
    // A number where text belongs. The size is passed because the bytes contain NULs, at which a
    // plain literal would end.
    setValue(kHkeyLocalMachine, "Microsoft\\Windows\\CurrentVersion\\Uninstall\\Steam App 9010",
             "InstallLocation", kRegDword, QByteArray("\x05\0\0\0", 4));
    // Begins with the path of a real game but runs on for 40000 more characters, longer than a
    // Windows path can be.
    setText(kHkeyLocalMachine, "Activision\\Return to Castle Wolfenstein", "InstallPath",
            windowsText(game) + QString(40000, 'x'));
    // The same text stored as kRegSz finds the game in the test above, so here only the type can
    // rule it out.
    setValue(kHkeyLocalMachine, "Microsoft\\Windows\\CurrentVersion\\Uninstall\\Return to Castle Wolfenstein",
             "DisplayIcon", kRegBinary, (windowsText(game + "/WolfMP.exe") + ",-0").toLocal8Bit());
    // A relative path would be taken from the current folder, which has nothing to do with where
    // Steam is installed.
    setText(kHkeyCurrentUser, "Valve\\Steam", "SteamPath", "Steam");
    // The path exists but is a file, while the next one does not exist at all.
    setText(kHkeyCurrentUser, "Valve\\Steam", "InstallPath", windowsText(real(root()) + "/Games/file.txt"));
    setText(kHkeyLocalMachine, "Valve\\Steam", "InstallPath", windowsText(real(root()) + "/Missing"));
    EXPECT_TRUE(find(roots).isEmpty());

    // Text without its NUL, and one with a NUL inside: read up to the first NUL.
    const QString retail = real(root()) + "/Games/Retail";
    makeGame(retail);
    setValue(kHkeyLocalMachine, "GOG.com\\Games\\1441704976", "PATH", kRegSz,
             windowsText(game).toLocal8Bit());
    // The explicit length of 6 keeps both NULs around "junk". The value must read as the retail
    // path alone.
    setValue(kHkeyLocalMachine, "Activision\\Return to Castle Wolfenstein", "InstallPath", kRegSz,
             windowsText(retail).toLocal8Bit() + QByteArray("\0junk\0", 6));
    // The GOG entry comes before the retail one, and the values still bad add nothing.
    const QList<Installation> found = find(roots);
    ASSERT_EQ(found.size(), 2);
    EXPECT_EQ(found[0].kind, Kind::Gog);
    EXPECT_EQ(found[1].folder, retail);
}

// One client is named by two registry values and has two library lists, which both name the second
// library. Each game must still come out once.
TEST_F(Installations, SteamLibraryListsInBothFormatsListEachGameOnce) {
    const SearchRoots roots = windowsRoots();
    const QString client = real(root()) + "/Steam";
    const QString second = real(root()) + "/Library2";
    const QString third = real(root()) + "/Library 3";
    makeFolder(client + "/steamapps");
    // The newer format: each numbered group holds a "path". This list names the client itself,
    // which has no game, and the second library.
    makeFile(client + "/steamapps/libraryfolders.vdf",
             "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"" + vdfText(client) +
                 "\"\n\t\t\"label\"\t\t\"\"\n\t\t\"apps\"\n\t\t{\n\t\t\t\"228980\"\t\t\"1\"\n\t\t}\n\t}\n"
                 "\t\"1\"\n\t{\n\t\t\"path\"\t\t\"" +
                 vdfText(second) +
                 "\"\n\t\t\"apps\"\n\t\t{\n\t\t\t\"9010\"\t\t\"734003200\"\n\t\t}\n\t}\n}\n");
    // The older format: the path is the value of the numbered name itself. The other two names
    // hold numbers as values and must not be taken for libraries.
    makeFile(client + "/config/libraryfolders.vdf",
             "\"LibraryFolders\"\n{\n\t\"TimeNextStatsReport\"\t\t\"16\"\n"
             "\t\"ContentStatsID\"\t\t\"-42\"\n\t\"1\"\t\t\"" +
                 vdfText(third) + "\"\n\t\"2\"\t\t\"" + vdfText(second) + "\"\n}\n");
    makeFile(second + "/steamapps/appmanifest_9010.acf",
             "\"AppState\"\n{\n\t\"appid\"\t\t\"9010\"\n\t\"name\"\t\t\"Return to Castle Wolfenstein\"\n"
             "\t\"installdir\"\t\t\"Return to Castle Wolfenstein\"\n}\n");
    makeGame(second + "/steamapps/common/Return to Castle Wolfenstein");
    // The folder's name comes from the manifest's "installdir", not from the usual name. The
    // single line also shows that line breaks mean nothing to the parser.
    makeFile(third + "/steamapps/appmanifest_9010.acf", "\"AppState\" { \"installdir\" \"RtCW moved\" }");
    // No program, so the main folder alone must make this a game.
    makeGame(third + "/steamapps/common/RtCW moved", nullptr);
    setText(kHkeyCurrentUser, "Valve\\Steam", "SteamPath", client);
    setText(kHkeyLocalMachine, "Valve\\Steam", "InstallPath", windowsText(client));

    const QList<Installation> found = find(roots);
    // The order expected is that of the lists: the one in steamapps gives the second library, and
    // the one in config then adds the third.
    ASSERT_EQ(found.size(), 2);
    EXPECT_EQ(found[0].folder, second + "/steamapps/common/Return to Castle Wolfenstein");
    EXPECT_EQ(found[1].folder, third + "/steamapps/common/RtCW moved");
    for (const Installation& i : found)
        EXPECT_EQ(i.kind, Kind::Steam);
}

// The third library holds two complete games but is named only by lists that must not be believed,
// so a single result proves that neither list led there.
TEST_F(Installations, DamagedSteamRecordsAreSkipped) {
    const SearchRoots roots = windowsRoots();
    const QString client = real(root()) + "/Steam";
    const QString second = real(root()) + "/Library2";
    const QString third = real(root()) + "/Library3";
    // Cut off inside the second library's path: the first is still read.
    const QByteArray whole = "\"libraryfolders\"\n{\n\t\"1\"\n\t{\n\t\t\"path\"\t\t\"" + vdfText(second) +
                             "\"\n\t}\n\t\"2\"\n\t{\n\t\t\"path\"\t\t\"" + vdfText(third) + "\"\n\t}\n}\n";
    // Cuts just before the last folder name, inside the quoted path. The string never closes, so
    // this entry must be dropped while the finished one before it is kept.
    makeFile(client + "/steamapps/libraryfolders.vdf", whole.left(whole.lastIndexOf("Library3")));
    // Over the size limit, though it names the third library.
    QByteArray huge = "\"LibraryFolders\" { \"1\" \"" + vdfText(third) + "\" }\n";
    // The list is complete and closed before the padding. Only its size, a mebibyte of blanks on
    // top of the text, can keep it from being used.
    huge.append(QByteArray(1024 * 1024, ' '));
    makeFile(client + "/config/libraryfolders.vdf", huge);
    // A manifest that is not text, and one naming a folder outside steamapps/common.
    makeFile(second + "/steamapps/appmanifest_9010.acf", QByteArray("\x00\x7f\"{{\xff", 6));
    // With an unreadable manifest the usual folder name is tried instead, which is why this game
    // is still found.
    makeGame(second + "/steamapps/common/Return to Castle Wolfenstein");
    makeFile(third + "/steamapps/appmanifest_9010.acf",
             "\"AppState\" { \"installdir\" \"..\\\\..\\\\Escape\" }");
    // From steamapps/common the two ".." steps lead up to the library itself, so the manifest's
    // text points at this folder.
    makeGame(third + "/Escape");
    makeGame(third + "/steamapps/common/Return to Castle Wolfenstein");
    setText(kHkeyCurrentUser, "Valve\\Steam", "SteamPath", windowsText(client));
    // Nested far deeper than Steam writes.
    const QString deep = real(root()) + "/DeepSteam";
    // A hundred thousand groups opened and none closed. The parser must come back from this
    // without running out of stack, and the client's other records must still be used.
    makeFile(deep + "/steamapps/libraryfolders.vdf",
             "\"libraryfolders\" {" + QByteArray("\"a\" {").repeated(100000));
    setText(kHkeyLocalMachine, "Valve\\Steam", "InstallPath", windowsText(deep));

    const QList<Installation> found = find(roots);
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found[0].folder, second + "/steamapps/common/Return to Castle Wolfenstein");
}

// Checks foldersSearched directly, with the builds taken from buildsIn: one entry per engine, its
// main folders in reading order, and its home's main folder.
TEST_F(Installations, EveryEngineReadsItsHomeFirst) {
    const QString base = real(root());
    const QString game = base + "/Games/RtCW";
    // The game folder is a full path here, and the files are relative to it. Names with ".." reach
    // places beside it, such as the documents folder.
    struct Case {
        const char* name;
        bool windows;
        QString gameFolder;
        QStringList files; // a name ending in '/' is a folder
        QList<EngineFolders> expected;
    };
    const QString documents = base + "/Documents";
    const QString home = base + "/home";
    const QString prefix = home + "/.wine/drive_c";
    const QString wineGame = prefix + "/GOG Games/Return to Castle Wolfenstein";
    const QString library = base + "/lib/steamapps";
    const QString steamGame = library + "/common/Return to Castle Wolfenstein";
    const QString flatpakHome = home + "/.var/app/com.github.iortcw.iortcw";
    const QString flatpakBin =
        home + "/.local/share/flatpak/app/com.github.iortcw.iortcw/current/active/files/bin";
    // The original on Windows has no separate home, so its homeMain is the game's own Main. Homes
    // are listed even when they are not on disk, as in the case with no files, and a missing main
    // folder is spelled "main". In a Wine prefix the documents folder is taken from the drive_c
    // that holds the game. For a Steam library it belongs to the prefix in compatdata/9010, beside
    // the common folder.
    const Case cases[] = {
        {"the original on Windows",
         true,
         game,
         {"WolfMP.exe", "Main/"},
         {{EngineBuild::OriginalWindows, {game + "/Main"}, game + "/Main"}}},
        {"iortcw on Windows",
         true,
         game,
         {"ioWolfMP.x86_64.exe", "main/", "../../Documents/RTCW/main/"},
         {{EngineBuild::IortcwWindows,
           {documents + "/RTCW/main", game + "/main"},
           documents + "/RTCW/main"}}},
        {"unknown on Windows: both",
         true,
         game,
         {},
         {{EngineBuild::OriginalWindows, {game + "/main"}, game + "/main"},
          {EngineBuild::IortcwWindows,
           {documents + "/RTCW/main", game + "/main"},
           documents + "/RTCW/main"}}},
        {"both on Linux",
         false,
         game,
         {"wolf.x86", "iowolfmp.x86_64", "main/"},
         {{EngineBuild::OriginalLinux, {home + "/.wolf/main", game + "/main"}, home + "/.wolf/main"},
          {EngineBuild::IortcwLinux, {home + "/.wolf/main", game + "/main"}, home + "/.wolf/main"}}},
        {"the home folder, with the Debian package",
         false,
         home + "/.wolf",
         {"main/", "../../sys/usr/lib/rtcw/iowolfmp.x86_64"},
         {{EngineBuild::OriginalLinux,
           {home + "/.wolf/main", base + "/sys/usr/lib/rtcw/main"},
           home + "/.wolf/main"},
          {EngineBuild::IortcwLinux,
           {home + "/.wolf/main", base + "/sys/usr/lib/rtcw/main"},
           home + "/.wolf/main"}}},
        {"the Flatpak's home",
         false,
         flatpakHome,
         {"main/", "../../../.local/share/flatpak/app/com.github.iortcw.iortcw/"
                   "current/active/files/bin/iowolfmp.x86_64"},
         {{EngineBuild::IortcwLinux, {flatpakHome + "/main", flatpakBin + "/main"}, flatpakHome + "/main"}}},
        {"iortcw for Windows in a Wine prefix",
         false,
         wineGame,
         {"ioWolfMP.x86.exe", "Main/", "../../users/player/Documents/"},
         {{EngineBuild::IortcwWindows,
           {prefix + "/users/player/Documents/RTCW/main", wineGame + "/Main"},
           prefix + "/users/player/Documents/RTCW/main"}}},
        {"an older Wine's My Documents",
         false,
         wineGame,
         {"ioWolfMP.x86.exe", "Main/", "../../users/player/My Documents/RTCW/Main/"},
         {{EngineBuild::IortcwWindows,
           {prefix + "/users/player/My Documents/RTCW/Main", wineGame + "/Main"},
           prefix + "/users/player/My Documents/RTCW/Main"}}},
        {"a Steam library seen from Linux",
         false,
         steamGame,
         {"Main/"},
         {{EngineBuild::OriginalWindows, {steamGame + "/Main"}, steamGame + "/Main"},
          {EngineBuild::IortcwWindows,
           {library + "/compatdata/9010/pfx/drive_c/users/steamuser/Documents/RTCW/main",
            steamGame + "/Main"},
           library + "/compatdata/9010/pfx/drive_c/users/steamuser/Documents/RTCW/main"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SearchRoots roots = c.windows ? windowsRoots() : linuxRoots();
        makeFolder(c.gameFolder);
        // cleanPath works out the ".." steps as text, so Games/RtCW/../../Documents becomes
        // Documents without any of those folders having to exist.
        for (const QString& file : c.files) {
            if (file.endsWith('/'))
                makeFolder(QDir::cleanPath(c.gameFolder + '/' + file));
            else
                makeFile(QDir::cleanPath(c.gameFolder + '/' + file));
        }
        const QList<EngineFolders> folders =
            foldersSearched(c.gameFolder, buildsIn(c.gameFolder, roots), roots);
        // Stops on a wrong count, since the loop indexes both lists with the same number.
        ASSERT_EQ(folders.size(), c.expected.size());
        for (qsizetype i = 0; i < folders.size(); ++i) {
            EXPECT_EQ(folders[i].build, c.expected[i].build) << i;
            EXPECT_EQ(folders[i].mainFolders.join(" | "), c.expected[i].mainFolders.join(" | ")) << i;
            EXPECT_EQ(folders[i].homeMain, c.expected[i].homeMain) << i;
        }
        // These are all the top folders that the cases use. One left over, such as a home with its
        // Debian package, would change what the next case reads.
        for (const char* top : {"/Games", "/Documents", "/home", "/sys", "/lib"})
            removeTree(base + top);
    }
}

// The registry is not cleared between the steps: each adds a value to the earlier ones, so the
// test also fixes which value wins when several are present.
TEST_F(Installations, IortcwOnWindowsAlsoReadsTheSteamAndGogInstallsTheRegistryNames) {
    const SearchRoots roots = windowsRoots();
    const QString game = real(root()) + "/Games/iortcw";
    makeGame(game, "ioWolfMP.x86.exe", "main");
    const QString gog = real(root()) + "/GOG Games/Return to Castle Wolfenstein";
    makeGame(gog);
    // Neither client folder is ever made. The path below it is put together from the registry text
    // alone, in the fixed spelling of the suffix.
    const QString installed = real(root()) + "/Steam";
    const QString current = real(root()) + "/Steam2";
    // Reads the registry afresh at each call. value(0) gives an empty entry if the list is empty,
    // so a failure shows as a difference and not as an index out of range.
    const auto mainFolders = [&] {
        return foldersSearched(game, buildsIn(game, roots), roots).value(0).mainFolders;
    };
    const QString suffix = "/SteamApps/common/Return To Castle Wolfenstein/main";

    // The Steam client's folder: where it was installed, unless it says where it is now.
    setText(kHkeyCurrentUser, "Valve\\Steam", "InstallPath", windowsText(installed));
    EXPECT_EQ(mainFolders(),
              QStringList({roots.documents + "/RTCW/main", game + "/main", installed + suffix}));
    setText(kHkeyCurrentUser, "Valve\\Steam", "SteamPath", current);
    setText(kHkeyLocalMachine, "GOG.com\\Games\\1441704976", "PATH", windowsText(gog));
    // SteamPath has taken the place of InstallPath rather than being added to it. The GOG folder
    // exists, so its main folder is spelled as on disk.
    EXPECT_EQ(mainFolders(),
              QStringList({roots.documents + "/RTCW/main", game + "/main", current + suffix, gog + "/Main"}));

    // The uninstall record names the Steam install itself, before the client's folder.
    const QString steamInstall = real(root()) + "/SteamLibrary/RtCW";
    makeGame(steamInstall);
    setText(kHkeyLocalMachine, "Microsoft\\Windows\\CurrentVersion\\Uninstall\\Steam App 9010",
            "InstallLocation", windowsText(steamInstall));
    // Still four folders: the uninstall record replaces the client's folder, and the GOG install
    // stays last.
    EXPECT_EQ(mainFolders(), QStringList({roots.documents + "/RTCW/main", game + "/main",
                                          steamInstall + "/Main", gog + "/Main"}));
}

TEST_F(Installations, MainFolderNameIsTheSpellingOnDisk) {
    struct Case {
        const char* made; // "" nothing; a trailing '/' a folder, else a file
        const char* expected;
    };
    // Without a main folder the answer is "main". The last case makes a file called "Main", whose
    // spelling must not be taken over because it is no folder.
    const Case cases[] = {{"main/", "main"}, {"Main/", "Main"}, {"", "main"}, {"Main", "main"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.made);
        const QString folder = root() + "/case";
        makeFolder(folder);
        const QString made = QString::fromLatin1(c.made);
        if (made.endsWith('/'))
            makeFolder(folder + '/' + made);
        else if (!made.isEmpty())
            makeFile(folder + '/' + made);
        EXPECT_EQ(game::mainFolderName(folder), c.expected);
        // All cases use the same folder, so an earlier spelling has to go before the next is made.
        removeTree(folder);
    }
}

// The same tree is searched twice and only the flag differs, so the empty first result comes from
// stopping and not from a lack of games.
TEST_F(Installations, LookingStopsWhenAsked) {
    makeFolder(linuxRoots().home + "/.wolf/main");
    std::atomic_bool stop{true};
    EXPECT_TRUE(findInstallations(linuxRoots(), {}, &stop).isEmpty());
    stop = false;
    EXPECT_EQ(findInstallations(linuxRoots(), {}, &stop).size(), 1);
}

TEST(SteamFiles, LibraryListsInBothFormats) {
    struct Case {
        const char* name;
        QByteArray text;
        QStringList expected;
    };
    // The text holds doubled backslashes and \" for a quote, and the paths returned hold the
    // single characters. Key names match in any case. A list cut off inside a path loses that
    // path, while one cut off after a finished path keeps it. The outer group must be called
    // libraryfolders, and stray closing braces before it do no harm.
    const Case cases[] = {
        {"new",
         "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"C:\\\\Program Files (x86)\\\\Steam\"\n"
         "\t\t\"label\"\t\t\"\"\n\t\t\"apps\"\n\t\t{\n\t\t\t\"9010\"\t\t\"1\"\n\t\t}\n\t}\n"
         "\t\"1\"\n\t{\n\t\t\"PATH\"\t\t\"/mnt/games/a \\\"b\\\"\"\n\t}\n}\n",
         {"C:\\Program Files (x86)\\Steam", "/mnt/games/a \"b\""}},
        {"old",
         "\"LibraryFolders\"\n{\n\t\"TimeNextStatsReport\"\t\t\"1\"\n\t\"ContentStatsID\"\t\t\"-1\"\n"
         "\t\"1\"\t\t\"D:\\\\Games\\\\Steam\"\n}\n",
         {"D:\\Games\\Steam"}},
        {"comments and bare words",
         "// written by Steam\nlibraryfolders { 1 /srv/steam // note\n }",
         {"/srv/steam"}},
        {"cut off in a path", "\"libraryfolders\" { \"1\" \"/a\" \"2\" \"/b", {"/a"}},
        {"cut off in a group", "\"libraryfolders\" { \"1\" { \"path\" \"/a\" ", {"/a"}},
        {"another file", "\"AppState\" { \"1\" \"/a\" }", {}},
        {"empty", "", {}},
        {"closing braces only", "}}}} \"libraryfolders\" { \"1\" \"/a\" }", {"/a"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(game::steam::libraryFolders(c.text).join(" | "), c.expected.join(" | ")) << c.name;
}

// The name is later joined to steamapps/common, so it must be one plain folder name. Parents,
// either separator, a drive prefix, an empty name, a group in place of a text, a missing entry and
// a wrong outer group each give an empty string.
TEST(SteamFiles, ManifestsFolderName) {
    EXPECT_EQ(game::steam::installFolderName("\"AppState\"\n{\n\t\"appid\"\t\t\"9010\"\n"
                                             "\t\"installdir\"\t\t\"Return to Castle Wolfenstein\"\n}\n"),
              "Return to Castle Wolfenstein");
    for (const char* bad :
         {"\"AppState\" { \"installdir\" \"..\" }", "\"AppState\" { \"installdir\" \"a\\\\b\" }",
          "\"AppState\" { \"installdir\" \"a/b\" }", "\"AppState\" { \"installdir\" \"C:x\" }",
          "\"AppState\" { \"installdir\" \"\" }", "\"AppState\" { \"installdir\" { } }",
          "\"AppState\" { \"name\" \"x\" }", "\"Other\" { \"installdir\" \"x\" }"})
        EXPECT_EQ(game::steam::installFolderName(bad), "") << bad;
}

} // namespace
